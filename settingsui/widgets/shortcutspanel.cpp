#include "shortcutspanel.h"

#include "hotkeyprefs.h"
#include "loc.h"
#include "settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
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

QPointer<ShortcutsPanel> &slot()
{
    static QPointer<ShortcutsPanel> panel;
    return panel;
}

QLabel *hint(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setEnabled(false);
    return l;
}

} // namespace

ShortcutsPanel::ShortcutsPanel(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_refused(nullptr),
      m_toggleRow(nullptr)
{
    setObjectName(QStringLiteral("shortcutsPanel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Loc::t(QStringLiteral("Raccourcis clavier")));
    setStyleSheet(QStringLiteral("#shortcutsPanel { border: 1px solid rgba(255, 149, 0, 128); border-radius: 16px; }"));
    setFixedWidth(470);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);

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
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(3, 1);
    int r = 0;
    for (const HotKeyPrefs::Def &d : HotKeyPrefs::all()) {
        Row row{d.id, new QCheckBox(this), new QComboBox(this), new QLabel(Loc::t(d.title), this),
                new QLabel(this)};
        row.on->setAccessibleName(Loc::t(d.title));
        row.letter->setAccessibleName(Loc::t(d.title));
        row.letter->setFixedWidth(58);
        for (const QChar c : HotKeyPrefs::letters())
            row.letter->addItem(QString(c).toUpper(), QString(c));
        row.title->setWordWrap(true);
        row.mark->setEnabled(false);
        const HotKey id = d.id;
        connect(row.on, &QCheckBox::toggled, this, [this, id](bool on) {
            HotKeyPrefs::setOn(id, on);
            follow();
        });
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
    m_refused = new QLabel(QStringLiteral("⚠️ ")
                               + Loc::t(QStringLiteral("Déjà utilisé par une autre app : choisis une autre lettre.")),
                           this);
    m_refused->setWordWrap(true);
    column->addWidget(m_refused);
    column->addWidget(hint(Loc::t(QStringLiteral("Coche / décoche pour activer un raccourci ; la lettre suit ton "
                                                 "clavier (AZERTY, QWERTY…).")),
                           this));
    m_toggleRow = new QLabel(this);
    column->addWidget(m_toggleRow);
    follow();
}

void ShortcutsPanel::showPanel()
{
    closePanel();
    auto *panel = new ShortcutsPanel;
    slot() = panel;
    panel->adjustSize();
    // Centred on the screen under the pointer.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        panel->move(screen->geometry().center() - QPoint(panel->width() / 2, panel->height() / 2));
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
        slot() = nullptr;
        panel->close(); // deleted on close
    }
}

ShortcutsPanel *ShortcutsPanel::shown()
{
    return slot();
}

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

void ShortcutsPanel::follow()
{
    for (const Row &r : std::as_const(m_rows)) {
        const bool on = HotKeyPrefs::isOn(r.id);
        {
            const QSignalBlocker quiet(r.on);
            r.on->setChecked(on);
        }
        {
            const QSignalBlocker quiet(r.letter);
            r.letter->setCurrentIndex(r.letter->findData(HotKeyPrefs::letter(r.id)));
        }
        r.letter->setEnabled(on);
        r.title->setEnabled(on);
        if (HotKeyPrefs::refused().contains(r.id)) {
            r.mark->setText(QStringLiteral("⚠️"));
            r.mark->setToolTip(Loc::t(QStringLiteral("Déjà utilisé par une autre app : choisis une autre lettre.")));
        } else if (const QString used = HotKeyPrefs::registeredLabels().value(r.id); !used.isEmpty()) {
            r.mark->setText(QStringLiteral("→ ") + HotKeyPrefs::prefix() + used.toUpper());
            r.mark->setToolTip(Loc::t(QStringLiteral("La lettre choisie est déjà prise : Orlyn utilise celle-ci.")));
        } else {
            r.mark->clear();
            r.mark->setToolTip(QString());
        }
    }
    m_refused->setVisible(!HotKeyPrefs::refused().isEmpty());
    m_toggleRow->setText(HotKeyPrefs::prefix() + Settings::shared().toggleLetter() + QStringLiteral("   ")
                         + Loc::t(QStringLiteral("Activer / désactiver Orlyn")));
}

void ShortcutsPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        closePanel();
        return;
    }
    QWidget::keyPressEvent(event);
}
