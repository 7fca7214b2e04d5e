/*
 * Shows a frameless card that stays on top and lists the hotkeys with their switches and letters,
 * then the bubble's actions and the gestures. HotKeyPrefs and GesturePrefs hold the state: a
 * change made in a row is written there, then follow() reads everything back into the widgets. The
 * static methods share one guarded pointer, slot(), through which a panel is opened, found and
 * closed. A panel is built anew for each opening and deletes itself once closed.
 */
#include "shortcutspanel.h"

#include "bubbleparts.h"
#include "gestureprefs.h"
#include "hotkeyprefs.h"
#include "loc.h"
#include "settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A QPointer, so it turns null by itself if the panel is deleted without going through
// closePanel(), for example after the window manager closes it.
QPointer<ShortcutsPanel> &slot()
{
    static QPointer<ShortcutsPanel> panel;
    return panel;
}

QLabel *hint(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    // Quieter than the rows, yet readable on the card: a disabled label's
    // grey nearly vanished on the card's grey.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, BubbleParts::faded(p.color(QPalette::WindowText), 0.7));
    l->setPalette(p);
    return l;
}

// A key cap at the start of a column of one width for all caps, so every
// text starts at the same place.
QWidget *keyCap(const QString &key, QWidget *parent)
{
    auto *column = new QWidget(parent);
    // A starting width only: the constructor widens all these columns together once every cap
    // exists.
    column->setFixedWidth(96);
    auto *row = new QHBoxLayout(column);
    row->setContentsMargins(0, 0, 0, 0);
    auto *cap = new QLabel(key, column);
    // The style rule below selects by this name, and the constructor finds the caps by it to
    // measure them.
    cap->setObjectName(QStringLiteral("keyCap"));
    cap->setStyleSheet(QStringLiteral("#keyCap { font-weight: 600; padding: 1px 7px; border-radius: 5px; "
                                      "background: rgba(128, 128, 128, 38); }"));
    row->addWidget(cap);
    row->addStretch(1);
    return column;
}

// The text is set at 92 % of the label's own point size, so 10 pt becomes 9.2 pt and a larger
// system font still gives larger rows.
QLabel *rowText(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.92);
    l->setFont(f);
    return l;
}

} // namespace

QList<QPair<QString, QString>> ShortcutsPanel::bubbleActions()
{
    const auto t = [](const char *text) { return Loc::t(QString::fromUtf8(text)); };
    QString bar = t("Barre du haut : la glisser déplace la orlyn. Une orlyn de zone (⌃⌥A) déplacée reste affichée.");
    // The three characters in the sentence are a marker, replaced by the label the region hotkey
    // has now. A translation has to keep them exactly, otherwise nothing is replaced.
    bar.replace(QStringLiteral("⌃⌥A"), HotKeyPrefs::label(HotKey::CaptureRegion));
    return {
        {QStringLiteral("▔▔"), bar},
        {QStringLiteral("✕"), t("Fermer la orlyn")},
        {t("Clic ailleurs"), t("Fermer la orlyn (sauf orlyn épinglée). Le clic ne touche pas ce qui est dessous.")},
        {t("Clic droit"), t("Garder le mot (★) : clic droit sur la orlyn, ou tap à deux doigts sur le pavé")},
        // This desktop's keys: Alt and Super where another desktop has Option and Command.
        {QStringLiteral("Alt Super"), t("Garder le mot (★) : Alt et Super ensemble, sans autre touche")},
        {QStringLiteral("Alt"), t("Fermer la orlyn : Alt seul, un appui bref")},
        {QStringLiteral("👆👆 → ← ↑"), t("Deux doigts sur la orlyn : vers la droite = ★, vers la gauche = retirer "
                                        "le ★, vers le haut = fermer (orlyn tout en bas)")},
        {t("Échap"), t("Fermer cette liste")},
    };
}

// The constructor makes one row with a switch for each entry here; a gesture left out gets no
// switch, and gestureSwitch() returns null for it.
QList<ShortcutsPanel::GestureText> ShortcutsPanel::gestures()
{
    const auto t = [](const char *text) { return Loc::t(QString::fromUtf8(text)); };
    // No firm click on this desktop's pointing devices: that gesture has no row.
    return {
        {Gesture::ThreeFingerTap, QStringLiteral("👆👆👆"),
         t("Tap à trois doigts sur le pavé, n'importe où : garder le mot (★) et fermer la orlyn")},
        {Gesture::AltHold, QStringLiteral("Alt 0,6 s"), t("Alt maintenue 0,6 s, orlyn ouverte : garder le mot (★)")},
    };
}

ShortcutsPanel::ShortcutsPanel(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_refused(nullptr),
      m_toggleRow(nullptr)
{
    setObjectName(QStringLiteral("shortcutsPanel"));
    // closePanel() relies on this: it only calls close() and leaves the deletion to Qt.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Loc::t(QStringLiteral("Raccourcis clavier")));
    // A rounded card over a clear window; the mask keeps the corners round
    // where no compositor draws the window's transparency.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(470);
    auto *column = new QVBoxLayout(this);
    // Every row on a 768-pixel screen: tight rows, as on a card.
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(6);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(Loc::t(QStringLiteral("Raccourcis clavier")), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title, 1);
    auto *closeButton = new QToolButton(this);
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeButton->setToolTip(Loc::t(QStringLiteral("Fermer")) + QStringLiteral(" (Échap)"));
    closeButton->setAccessibleName(Loc::t(QStringLiteral("Fermer")));
    connect(closeButton, &QToolButton::clicked, this, [] { ShortcutsPanel::closePanel(); });
    header->addWidget(closeButton);
    column->addLayout(header);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // The title column takes all the spare width, so long titles wrap there while the switch,
    // prefix, letter and mark keep their own widths.
    grid->setColumnStretch(3, 1);
    int r = 0;
    for (const HotKeyPrefs::Def &d : HotKeyPrefs::all()) {
        Row row{d.id, new QCheckBox(this), new QComboBox(this), new QLabel(Loc::t(d.title), this),
                new QLabel(this)};
        // The checkbox and the letter list have no text of their own to say which hotkey they
        // belong to, so a screen reader gets it from here.
        row.on->setAccessibleName(Loc::t(d.title));
        row.letter->setAccessibleName(Loc::t(d.title));
        row.letter->setFixedWidth(58);
        // The item shows the capital but carries the letter as HotKeyPrefs gave it. That stored
        // form is what setLetter() receives and what follow() searches for with findData().
        for (const QChar c : HotKeyPrefs::letters())
            row.letter->addItem(QString(c).toUpper(), QString(c));
        row.title->setWordWrap(true);
        row.mark->setEnabled(false);
        const HotKey id = d.id;
        // The id is captured by value because the handler outlives the loop. The whole panel is
        // read again afterwards, as the marks and the warning come from HotKeyPrefs and not from
        // this row alone.
        connect(row.on, &QCheckBox::toggled, this, [this, id](bool on) {
            HotKeyPrefs::setOn(id, on);
            follow();
        });
        // activated comes only from a choice by the user, not from setCurrentIndex(). The combo
        // pointer is copied into the handler because `row` ends with this turn of the loop.
        connect(row.letter, &QComboBox::activated, this, [this, id, combo = row.letter](int index) {
            HotKeyPrefs::setLetter(id, combo->itemData(index).toString());
            follow();
        });
        grid->addWidget(row.on, r, 0);
        grid->addWidget(new QLabel(HotKeyPrefs::prefix(), this), r, 1);
        grid->addWidget(row.letter, r, 2);
        grid->addWidget(row.title, r, 3);
        grid->addWidget(row.mark, r, 4);
        m_rows << row;
        ++r;
    }
    column->addLayout(grid);
    // One warning serves all hotkeys; follow() shows it while at least one of them is refused.
    m_refused = new QLabel(QStringLiteral("⚠️ ")
                               + Loc::t(QStringLiteral("Déjà utilisé par une autre app : choisis une autre lettre.")),
                           this);
    m_refused->setWordWrap(true);
    column->addWidget(m_refused);
    column->addWidget(hint(Loc::t(QStringLiteral("Coche / décoche pour activer un raccourci ; la lettre suit ton "
                                                 "clavier (AZERTY, QWERTY…).")),
                           this));
    // Left empty here, as follow() writes its text from the current toggle letter.
    m_toggleRow = new QLabel(this);
    column->addWidget(m_toggleRow);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);
    auto *heading = new QLabel(Loc::t(QStringLiteral("Dans la orlyn")), this);
    QFont semibold = heading->font();
    semibold.setWeight(QFont::DemiBold);
    heading->setFont(semibold);
    heading->setEnabled(false);
    column->addWidget(heading);
    // The bubble's actions and the gestures as tight lists of their own.
    auto *actions = new QVBoxLayout;
    actions->setSpacing(3);
    for (const auto &[key, text] : bubbleActions()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(keyCap(key, this), 0, Qt::AlignTop);
        row->addWidget(rowText(text, this), 1);
        actions->addLayout(row);
    }
    column->addLayout(actions);
    auto *gestureList = new QVBoxLayout;
    gestureList->setSpacing(3);
    for (const GestureText &g : gestures()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        GestureRow gestureRow{g.gesture, new QCheckBox(this), rowText(g.text, this)};
        gestureRow.on->setAccessibleName(g.text);
        const Gesture gesture = g.gesture;
        connect(gestureRow.on, &QCheckBox::toggled, this, [this, gesture](bool on) {
            GesturePrefs::setOn(gesture, on);
            follow();
        });
        row->addWidget(gestureRow.on, 0, Qt::AlignTop);
        row->addWidget(keyCap(g.label, this), 0, Qt::AlignTop);
        row->addWidget(gestureRow.text, 1);
        gestureList->addLayout(row);
        m_gestures << gestureRow;
    }
    column->addLayout(gestureList);
    // The caps' column as wide as its widest cap, never under 96 px: a
    // translated key (« Клик в другом месте », « Right-click ») shows whole.
    const QList<QLabel *> caps = findChildren<QLabel *>(QStringLiteral("keyCap"));
    // Caps wanting 60, 110 and 84 px take this from 96 to 110, and all their columns then become
    // 110 px wide.
    int capsWidth = 96;
    for (QLabel *cap : caps) {
        // Polishing applies the cap's style sheet, so its bold weight and padding count in the
        // measured width.
        cap->ensurePolished();
        capsWidth = std::max(capsWidth, cap->sizeHint().width());
    }
    for (QLabel *cap : caps)
        cap->parentWidget()->setFixedWidth(capsWidth);
    column->addWidget(hint(QStringLiteral("💡 ") + Loc::t(QStringLiteral("Guide et astuces : clic droit sur l'icône "
                                                                       "Orlyn → Aide")),
                           this));
    // Has to come after all rows are made: follow() writes to m_refused and m_toggleRow, which are
    // null until then, and gives the switches and letters their first values.
    follow();
}

QCheckBox *ShortcutsPanel::gestureSwitch(Gesture g) const
{
    for (const GestureRow &r : m_gestures)
        if (r.gesture == g)
            return r.on;
    return nullptr;
}

void ShortcutsPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // The half-pixel inset keeps the one-pixel outline whole: at a width of 470 the path runs from
    // 0.5 to 469.5, and the line drawn on it covers 0 to 470.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    QColor fill = palette().color(QPalette::Window);
    fill.setAlpha(240);
    p.fillPath(card, fill);
    p.setPen(QPen(QColor(255, 149, 0, 128), 1));
    p.drawPath(card);
}

// The mask does not follow the widget's size by itself, so it is cut again at each resize; a stale
// one would clip a panel that grew. It uses the same radius as paintEvent(), so the cut and the
// painted card agree.
void ShortcutsPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    setMask(QRegion(card.toFillPolygon().toPolygon()));
}

void ShortcutsPanel::showPanel()
{
    // An open panel is replaced rather than raised, so the new one reads the current language and
    // settings and lands on the screen where the pointer is now.
    closePanel();
    // It has no parent to own it; WA_DeleteOnClose ends its life.
    auto *panel = new ShortcutsPanel;
    slot() = panel;
    // Its whole height (a top-level's adjustSize stops at two thirds of the
    // screen), centred on the screen under the pointer.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // No screen may lie under the pointer, and there may be no primary screen either, hence the
    // null checks further down.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QSize size = panel->sizeHint();
    if (screen)
        size.setHeight(std::min(size.height(), screen->availableGeometry().height()));
    panel->resize(size);
    // Measured after the resize, so the centring uses the size the panel really took. On a free
    // area of 1920 by 1040 at the origin the centre is (959, 519), and a panel of 470 by 600 goes
    // to (724, 219).
    if (screen)
        panel->move(screen->availableGeometry().center() - QPoint(panel->width() / 2, panel->height() / 2));
    panel->show();
    panel->raise();
    panel->activateWindow();
}

void ShortcutsPanel::togglePanel()
{
    if (slot())
        closePanel();
    else
        showPanel();
}

void ShortcutsPanel::closePanel()
{
    if (ShortcutsPanel *panel = slot()) {
        // Cleared before close() because Qt deletes the panel later, from the event loop. Until
        // then the guarded pointer would still give the closing panel to shown() and
        // togglePanel(). The delay also lets the panel's own button and key handler call this
        // method.
        slot() = nullptr;
        panel->close(); // deleted on close
    }
}

ShortcutsPanel *ShortcutsPanel::shown()
{
    return slot();
}

// Returns a pointer into m_rows, good only while that list is unchanged, or null for a hotkey
// without a row. switchOf(), letterOf() and markOf() pass that null on to their callers.
const ShortcutsPanel::Row *ShortcutsPanel::row(HotKey id) const
{
    for (const Row &r : m_rows)
        if (r.id == id)
            return &r;
    return nullptr;
}

QCheckBox *ShortcutsPanel::switchOf(HotKey id) const
{
    const Row *r = row(id);
    return r ? r->on : nullptr;
}

QComboBox *ShortcutsPanel::letterOf(HotKey id) const
{
    const Row *r = row(id);
    return r ? r->letter : nullptr;
}

QLabel *ShortcutsPanel::markOf(HotKey id) const
{
    const Row *r = row(id);
    return r ? r->mark : nullptr;
}

// Brings every widget in line with the stored preferences. It runs at the end of the constructor
// and after each change, and writes no preference itself.
void ShortcutsPanel::follow()
{
    for (const Row &r : std::as_const(m_rows)) {
        const bool on = HotKeyPrefs::isOn(r.id);
        {
            // setChecked() emits toggled when the state changes, and that handler would store the
            // value again and call follow() from inside follow().
            const QSignalBlocker quiet(r.on);
            r.on->setChecked(on);
        }
        {
            const QSignalBlocker quiet(r.letter);
            // findData() gives -1 for a letter missing from the list, which leaves the combo with
            // nothing selected.
            r.letter->setCurrentIndex(r.letter->findData(HotKeyPrefs::letter(r.id)));
        }
        // The switch itself stays enabled, so a hotkey that is off can be turned on again.
        r.letter->setEnabled(on);
        r.title->setEnabled(on);
        // A refusal takes precedence over a substitute letter. If the hotkey is not refused and a
        // label such as "e" is registered for it, the mark shows an arrow, the prefix and "E"; a
        // missing or empty label means there is nothing to report.
        if (HotKeyPrefs::refused().contains(r.id)) {
            r.mark->setText(QStringLiteral("⚠️"));
            r.mark->setToolTip(Loc::t(QStringLiteral("Déjà utilisé par une autre app : choisis une autre lettre.")));
        } else if (const QString used = HotKeyPrefs::registeredLabels().value(r.id); !used.isEmpty()) {
            r.mark->setText(QStringLiteral("→ ") + HotKeyPrefs::prefix() + used.toUpper());
            r.mark->setToolTip(Loc::t(QStringLiteral("La lettre choisie est déjà prise : Orlyn utilise celle-ci.")));
        } else {
            // Both are emptied, since an earlier pass may have left a warning or an arrow here.
            r.mark->clear();
            r.mark->setToolTip(QString());
        }
    }
    m_refused->setVisible(!HotKeyPrefs::refused().isEmpty());
    for (const GestureRow &g : std::as_const(m_gestures)) {
        const bool on = GesturePrefs::isOn(g.gesture);
        // The same guard as for the hotkeys; it lasts for one turn of the loop and silences only
        // this switch.
        const QSignalBlocker quiet(g.on);
        g.on->setChecked(on);
        g.text->setEnabled(on);
    }
    // The toggle letter comes from Settings and not from HotKeyPrefs::all(), so it is shown as
    // plain text without a switch or a letter list.
    m_toggleRow->setText(HotKeyPrefs::prefix() + Settings::shared().toggleLetter() + QStringLiteral("   ")
                         + Loc::t(QStringLiteral("Activer / désactiver Orlyn")));
}

void ShortcutsPanel::keyPressEvent(QKeyEvent *event)
{
    // Goes through closePanel() rather than close(), so that slot() is cleared at once. Other keys
    // get QWidget's usual handling.
    if (event->key() == Qt::Key_Escape) {
        closePanel();
        return;
    }
    QWidget::keyPressEvent(event);
}
