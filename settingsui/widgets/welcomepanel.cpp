/*
 * Runs the welcome card from the decision at start-up to its closing. showIfNeeded asks the
 * schedule and delays the opening on the platform clock; showPanel starts the accessibility watch,
 * builds a card and slides it out from the tray icon. The card holds two pages made once, and
 * follow shows the one that matches the shared WelcomeState, again at each authorizedChanged
 * signal. closePanel stops the watch, empties the slot and fades the card, which deletes itself
 * when closed. Drawing and window mask both derive from the size and the pointer's side, so they
 * must change together.
 */
#include "welcomepanel.h"

#include "appdelegate.h"
#include "clock.h"
#include "hovertextview.h"
#include "loc.h"
#include "onboardingschedule.h"
#include "platform.h"
#include "settings.h"
#include "statusitem.h"
#include "tipswindow.h"
#include "welcomecontent.h"
#include "welcomestate.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QApplication>
#include <QVBoxLayout>

namespace {

// Shared by paintEvent and updateShape: with two different values the mask would cut the painted
// corners or leave gaps around them.
constexpr qreal kRadius = 16;

// Holds the current card only. It is emptied before a card closes, so a card that is still fading
// out no longer counts as shown.
QPointer<WelcomePanel> &slot()
{
    static QPointer<WelcomePanel> panel;
    return panel;
}

QLabel *text(const QString &t, QWidget *parent, double scale = 1.0, bool secondary = false, bool bold = false)
{
    auto *l = new QLabel(t, parent);
    l->setWordWrap(true);
    QFont f = l->font();
    if (scale != 1.0)
        f.setPointSizeF(f.pointSizeF() * scale);
    if (bold)
        f.setBold(true);
    l->setFont(f);
    // A secondary line is softer than the rest, yet stays readable on the
    // card: the disabled grey would sit almost on the card's own grey.
    if (secondary) {
        QPalette p = l->palette();
        const QColor ink = p.color(QPalette::WindowText);
        const QColor card = p.color(QPalette::Window);
        // Mixes 72% of the text colour with 28% of the card's. Black text on a white card gives
        // 0.28 per channel, a dark grey; white text on black gives 0.72.
        p.setColor(QPalette::WindowText, QColor::fromRgbF(ink.redF() * 0.72f + card.redF() * 0.28f,
                                                          ink.greenF() * 0.72f + card.greenF() * 0.28f,
                                                          ink.blueF() * 0.72f + card.blueF() * 0.28f));
        l->setPalette(p);
    }
    return l;
}

QLabel *stepCircle(int n, QWidget *parent)
{
    auto *l = new QLabel(QString::number(n), parent);
    // The style's 11 px radius is half of this side, which makes the square a circle. Change both
    // together.
    l->setFixedSize(22, 22);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: rgb(255, 149, 0); "
                                    "border-radius: 11px;"));
    return l;
}

QLabel *chip(const QString &t, QWidget *parent)
{
    auto *l = new QLabel(t, parent);
    l->setObjectName(QStringLiteral("keyChip"));
    // The selector limits the style to labels with this object name.
    l->setStyleSheet(QStringLiteral("#keyChip { font-weight: 600; padding: 3px 8px; border-radius: 6px; "
                                    "background: rgba(255, 149, 0, 46); }"));
    return l;
}

// A platform without an accessibility object counts as not trusted.
bool trusted()
{
    const auto &status = Platform::get().accessibility;
    return status && status->isTrusted();
}

// Where to look: the tray icon blinks.
void pulseTrayIcon()
{
    if (AppDelegate *d = AppDelegate::shared())
        if (StatusItem *item = d->statusItem())
            item->pulse();
}

// The tray icon's rectangle when there is a usable one, otherwise an estimate from the given
// screen. The fixed rectangle serves only when no screen was found either, so callers always have
// something to place the card against.
QRect trayAnchor(QScreen *screen)
{
    if (AppDelegate *d = AppDelegate::shared())
        if (StatusItem *item = d->statusItem())
            if (const QRect r = item->geometry(); r.isValid() && !r.isEmpty())
                return r;
    return WelcomeContent::fallbackAnchor(screen ? screen->geometry() : QRect(0, 0, 1440, 860));
}

} // namespace

WelcomeState &WelcomePanel::state()
{
    // Made at the first call and owned by the application object, which must therefore exist by
    // then. The pointer is never reset, so nothing may call this once the application is
    // destroyed.
    static WelcomeState *state = new WelcomeState(qApp);
    return *state;
}

namespace {
// The answer recorded by showIfNeeded for the rest of the run; false until then.
bool &isFirstStart()
{
    static bool first = false;
    return first;
}
} // namespace

bool WelcomePanel::firstStart()
{
    // Asked before the welcome decided (a slow start), the flag it has not
    // written yet tells the same.
    return isFirstStart() || !Platform::get().defaults->boolean(QStringLiteral("welcome181"));
}

void WelcomePanel::showIfNeeded()
{
    UserDefaults &defaults = *Platform::get().defaults;
    Clock &clock = *Platform::get().clock;
    // Read before the schedule is handed the defaults, so the recorded answer is the one from
    // before the decision.
    const bool firstRun = !defaults.boolean(QStringLiteral("welcome181"));
    isFirstStart() = firstRun;
    if (!OnboardingSchedule::welcomeDue(defaults, clock.now(), trusted()))
        return;
    // A first run opens the card after 1200 ms with no further test. A later start checks the
    // trust at 1200 ms and again 1000 ms after that, so its card appears after about 2200 ms at
    // the earliest.
    clock.after(kShowDelayMs, [firstRun] {
        if (firstRun) {
            showPanel();
            return;
        }
        // Only while accessibility is still off, asked twice a moment apart,
        // and only where the desktop has an accessibility service to switch
        // on: without one the card could only be put off at every start.
        if (trusted())
            return;
        Platform::get().clock->after(kConfirmMs, [] {
            const auto &status = Platform::get().accessibility;
            if (!trusted() && status && status->hasService())
                showPanel();
        });
    });
}

void WelcomePanel::showPanel()
{
    if (WelcomePanel *old = slot()) {
        // The slot is cleared first, then the old card closes at once, without closePanel's fade
        // and without stopping the watch that the new card needs.
        slot() = nullptr;
        old->close();
    }
    // Comes before the constructor, whose follow() reads this state to choose the first page.
    state().watch();
    auto *panel = new WelcomePanel;
    slot() = panel;
    // The screen under the mouse only serves to estimate an anchor. If the anchor's centre lies on
    // a screen, that one wins; the primary screen is next, and a fixed rectangle is last.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    const QRect anchor = trayAnchor(screen);
    if (QScreen *trayScreen = QGuiApplication::screenAt(anchor.center()))
        screen = trayScreen;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1440, 860);
    // The pointer's side sets the layout margins, so it must be known before the card is sized.
    // The size is needed in turn to compute the target position.
    panel->setPointerDown(WelcomeContent::trayAtBottom(anchor, available));
    panel->adjustSize();
    const QSize size = panel->size();
    const QPoint target = WelcomeContent::origin(anchor, available, size);
    // From the tray icon into place.
    panel->move(anchor.center() - QPoint(size.width() / 2, size.height() / 2));
    // Set before show(), or the card would flash at full strength before the fade begins.
    panel->setWindowOpacity(0);
    panel->show();
    panel->raise();
    panel->activateWindow();
    // With no start value the animation begins at the current position, the one just given over
    // the tray icon. The panel is its parent, so a card destroyed midway takes its animations with
    // it.
    auto *move = new QPropertyAnimation(panel, "pos", panel);
    move->setDuration(500);
    move->setEasingCurve(QEasingCurve::OutCubic);
    move->setEndValue(target);
    move->start(QAbstractAnimation::DeleteWhenStopped);
    auto *fade = new QPropertyAnimation(panel, "windowOpacity", panel);
    fade->setDuration(500);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    pulseTrayIcon();
}

void WelcomePanel::closePanel()
{
    // Done before looking for a card, so the watch stops even when none is open.
    state().stopWatching();
    WelcomePanel *panel = slot();
    if (!panel)
        return;
    // Emptied before the 180 ms fade: a second closePanel then returns early, and a showPanel
    // during the fade makes a new card without touching this one.
    slot() = nullptr;
    auto *fade = new QPropertyAnimation(panel, "windowOpacity", panel);
    fade->setDuration(180);
    fade->setEndValue(0.0);
    // close() also frees the card, through the WA_DeleteOnClose attribute set in the constructor.
    connect(fade, &QPropertyAnimation::finished, panel, &QWidget::close);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    if (AppDelegate *d = AppDelegate::shared())
        d->updateStatusItem();
}

WelcomePanel *WelcomePanel::shown()
{
    return slot();
}

void WelcomePanel::inviteToTipsIfDue(const std::function<void(const QString &, double)> &toast)
{
    // The schedule is asked before `toast` is tested, so an empty function does not skip this
    // call.
    if (!OnboardingSchedule::takeTipsInvitation(*Platform::get().defaults, Platform::get().clock->now(),
                                                Settings::shared().enabled.get()))
        return;
    if (toast)
        toast(QStringLiteral("💡 ")
                  + Loc::t(QStringLiteral("Envie d'en voir plus ? Le guide : clic droit sur l'icône Orlyn → Aide → "
                                          "Guide et astuces")),
              kInviteSeconds);
}

WelcomePanel::WelcomePanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("welcomePanel"));
    setWindowTitle(Loc::t(QStringLiteral("Bienvenue dans Orlyn")));
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets the desktop show through where paintEvent draws nothing, and through its slightly
    // transparent fill.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(kWidth);
    // Both pages in one column, the one not shown hidden: the card takes the
    // height of the page it shows.
    auto *card = new QVBoxLayout(this);
    // Assumes a pointer on top, matching the initial m_pointerDown; setPointerDown replaces these
    // margins. Both pages must exist before follow() below, which uses them without a null test.
    card->setContentsMargins(18, 18 + WelcomeContent::kPointerHeight, 18, 18);
    m_welcome = welcomePage();
    m_ready = readyPage();
    card->addWidget(m_welcome);
    card->addWidget(m_ready);
    follow();
    // The state outlives every card. Naming `this` as the context ends the connection with the
    // card, so a late signal cannot reach a deleted one.
    connect(&state(), &WelcomeState::authorizedChanged, this, [this](bool nowOn) {
        follow();
        if (nowOn) {
            pulseTrayIcon();
            if (AppDelegate *d = AppDelegate::shared())
                d->updateStatusItem();
            raise();
            activateWindow();
        }
        // Once the page has been laid out.
        QTimer::singleShot(0, this, [this] { fit(); });
    });
}

// The page shown while accessibility is off. Its button only sends the request: the page changes
// when the watch reports the new state, not on the click.
QWidget *WelcomePanel::welcomePage()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(text(QStringLiteral("🫧 ") + Loc::t(QStringLiteral("Bienvenue dans Orlyn")), page, 1.2, false, true));
    if (Loc::lang() == u"en")
        column->addWidget(text(QStringLiteral("Orlyn: a small reading companion that opens on the words you rest on."),
                               page, 0.9, true));

    auto *step1 = new QHBoxLayout;
    step1->setSpacing(10);
    step1->addWidget(stepCircle(1, page), 0, Qt::AlignTop);
    auto *step1Texts = new QVBoxLayout;
    step1Texts->setSpacing(4);
    auto *ask = text(Loc::t(QStringLiteral("Autorise Orlyn à lire l'écran.")), page);
    QFont semibold = ask->font();
    semibold.setWeight(QFont::DemiBold);
    ask->setFont(semibold);
    step1Texts->addWidget(ask);
    step1Texts->addWidget(text(Loc::t(QStringLiteral("Le bureau le demande une seule fois : allume l'accessibilité "
                                                     "(Paramètres → Accessibilité, ou la commande gsettings set "
                                                     "org.gnome.desktop.interface toolkit-accessibility true).")),
                               page, 0.9, true));
    m_allow = new QPushButton(Loc::t(QStringLiteral("Autoriser…")), page);
    m_allow->setAutoDefault(false);
    connect(m_allow, &QPushButton::clicked, this, [] {
        // Switches the session's accessibility on; the watch sees the answer.
        if (const auto &status = Platform::get().accessibility)
            status->requestTrust();
    });
    step1Texts->addSpacing(2);
    step1Texts->addWidget(m_allow, 0, Qt::AlignLeft);
    step1->addLayout(step1Texts, 1);
    column->addLayout(step1);

    // A widget rather than a bare layout, because disabling it reaches the number and the text
    // together.
    auto *step2Box = new QWidget(page);
    auto *step2 = new QHBoxLayout(step2Box);
    step2->setContentsMargins(0, 0, 0, 0);
    step2->setSpacing(10);
    step2->addWidget(stepCircle(2, step2Box), 0, Qt::AlignTop);
    step2->addWidget(text(Loc::t(QStringLiteral("Survole un mot, n'importe où : la orlyn s'ouvre.")), step2Box), 1,
                     Qt::AlignVCenter);
    // Not yet: drawn faded.
    step2Box->setEnabled(false);
    column->addWidget(step2Box);

    auto *footer = new QHBoxLayout;
    footer->addWidget(text(Loc::t(QStringLiteral("La carte reste jusqu'à l'autorisation.")), page, 0.85, true), 1);
    m_later = new QPushButton(Loc::t(QStringLiteral("Plus tard")), page);
    m_later->setAutoDefault(false);
    connect(m_later, &QPushButton::clicked, this, [] { WelcomePanel::closePanel(); });
    footer->addWidget(m_later);
    column->addSpacing(2);
    column->addLayout(footer);
    return page;
}

// The page shown once accessibility is on. It is built with the card even if it stays hidden, so
// its language modes and toggle letter are those of the moment the card was made.
QWidget *WelcomePanel::readyPage()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(text(QStringLiteral("✅ ") + Loc::t(QStringLiteral("Orlyn est prête.")), page, 1.2, false, true));
    column->addWidget(text(Loc::t(QStringLiteral("Survole un mot, n'importe où : la orlyn s'ouvre. Essaie ici :")), page));

    const Settings &s = Settings::shared();
    m_demoText = WelcomeContent::demoText(s.zhMode.get(), s.frMode.get(), s.enMode.get(), s.jaMode.get(), Loc::lang());
    HoverTextView::Flags flags;
    flags.tapWords = true;
    flags.hoverAlways = true;
    m_demo = new HoverTextView(flags, page);
    m_demo->setObjectName(QStringLiteral("welcomeDemo"));
    m_demo->setPlain(m_demoText, 22, palette().color(QPalette::WindowText), QFont::DemiBold);
    m_demo->setStyleSheet(QStringLiteral("#welcomeDemo { background: rgba(255, 149, 0, 31); border-radius: 8px; "
                                         "padding: 4px 10px; }"));
    column->addWidget(m_demo);

    auto *keyRow = new QHBoxLayout;
    keyRow->setSpacing(10);
    m_keyChip = chip(QStringLiteral("Ctrl+Alt+") + Settings::shared().toggleLetter(), page);
    keyRow->addWidget(m_keyChip, 0, Qt::AlignTop);
    keyRow->addWidget(text(Loc::t(QStringLiteral("allume ou éteint Orlyn")), page), 1);
    column->addLayout(keyRow);

    auto *trayRow = new QHBoxLayout;
    trayRow->setSpacing(10);
    auto *icon = chip(QString(), page);
    if (AppDelegate *d = AppDelegate::shared())
        if (StatusItem *item = d->statusItem())
            icon->setPixmap(item->icon().pixmap(16, 16));
    // Without a tray icon the chip has no picture and is deleted before it enters the row, leaving
    // the sentence alone instead of beside an empty box.
    if (!icon->pixmap().isNull())
        trayRow->addWidget(icon, 0, Qt::AlignTop);
    else
        delete icon;
    trayRow->addWidget(text(Loc::t(QStringLiteral("dans la zone de notification : un clic = les Réglages, clic droit "
                                                  "= le menu.")),
                            page),
                       1);
    column->addLayout(trayRow);
    column->addWidget(text(Loc::t(QStringLiteral("Le reste se découvre en lisant. Orlyn te proposera le guide de "
                                                 "temps en temps.")),
                           page, 0.9, true));

    auto *buttons = new QHBoxLayout;
    m_guide = new QPushButton(Loc::t(QStringLiteral("Voir le guide")), page);
    m_guide->setAutoDefault(false);
    connect(m_guide, &QPushButton::clicked, this, [] {
        // The card stays above other windows, so it is sent away before the guide opens.
        WelcomePanel::closePanel();
        TipsWindow::showWindow();
    });
    buttons->addWidget(m_guide);
    buttons->addStretch(1);
    m_go = new QPushButton(Loc::t(QStringLiteral("C'est parti")), page);
    m_go->setDefault(true);
    connect(m_go, &QPushButton::clicked, this, [] { WelcomePanel::closePanel(); });
    buttons->addWidget(m_go);
    column->addSpacing(2);
    column->addLayout(buttons);
    return page;
}

bool WelcomePanel::showsReadyPage() const
{
    // isHidden() tells whether the page itself was hidden, whereas isVisible() would be false for
    // both pages until the card is on screen. The constructor's follow() relies on this.
    return !m_ready->isHidden();
}

QString WelcomePanel::demoText() const
{
    return m_demoText;
}

// Keeps exactly one page visible. It leaves the window's size alone: after a change of page, fit()
// must follow.
void WelcomePanel::follow()
{
    const bool ready = state().authorized();
    m_welcome->setVisible(!ready);
    m_ready->setVisible(ready);
    if (showsReadyPage())
        m_go->setFocus();
}

void WelcomePanel::fit()
{
    // The edge next to the tray stays: the pointer keeps pointing at the icon.
    const QRect before = geometry();
    adjustSize();
    // QRect::bottom() is top + height - 1, hence the + 1. A card at y 500 and 300 high has
    // bottom() 799; if the new page makes it 360 high, it moves to 800 - 360 = 440 and its lower
    // edge stays at 800. With the pointer on top, y is simply kept.
    move(before.x(), m_pointerDown ? before.bottom() + 1 - height() : before.y());
}

void WelcomePanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        closePanel();
        return;
    }
    // Return closes only the ready page. On the first page it goes to the base class, so the
    // request for access is not dismissed by that key; Escape closes either page.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && showsReadyPage()) {
        closePanel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WelcomePanel::setPointerDown(bool down)
{
    m_pointerDown = down;
    // The card leaves the pointer's strip free on the side facing the tray.
    const int top = down ? 0 : WelcomeContent::kPointerHeight;
    const int bottom = down ? WelcomeContent::kPointerHeight : 0;
    // The pointer's strip moves from one side to the other while the sum of the margins stays the
    // same.
    layout()->setContentsMargins(18, 18 + top, 18, 18 + bottom);
    // The same height either way: no resize comes to redraw the shape.
    updateShape();
    // A new mask does not move what is painted, so the card and pointer must be drawn again on
    // their new sides.
    update();
}

QRect WelcomePanel::cardRect() const
{
    // adjusted() adds to the edges: a positive top lowers the upper edge, a negative bottom raises
    // the lower one. Only the pointer's side loses its strip.
    return rect().adjusted(0, m_pointerDown ? 0 : WelcomeContent::kPointerHeight, 0,
                           m_pointerDown ? -WelcomeContent::kPointerHeight : 0);
}

void WelcomePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // Inset by half a pixel so that the 1 px outline, centred on the path, falls inside the card
    // and is not cut by the mask.
    card.addRoundedRect(QRectF(cardRect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    QColor fill = palette().color(QPalette::Window);
    fill.setAlpha(245);
    p.fillPath(card, fill);
    p.setPen(QPen(QColor(255, 149, 0, 153), 1));
    p.drawPath(card);
    QPainterPath pointer;
    // The same call with the same arguments as in updateShape, so the arrow drawn here fits the
    // hole left for it in the mask.
    pointer.addPolygon(WelcomeContent::pointer(size(), m_pointerDown));
    pointer.closeSubpath();
    p.fillPath(pointer, QColor(255, 149, 0, 230));
}

void WelcomePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The mask does not grow with the window: without this, a taller page would be clipped to the
    // former shape.
    updateShape();
}

void WelcomePanel::updateShape()
{
    QPainterPath card;
    card.addRoundedRect(QRectF(cardRect()), kRadius, kRadius);
    // The curve is rounded to whole pixels, since a region has no partial ones.
    QRegion shape(card.toFillPolygon().toPolygon());
    shape += QRegion(WelcomeContent::pointer(size(), m_pointerDown));
    // Besides clipping the drawing, the mask keeps mouse events outside the card and its pointer
    // from reaching this window.
    setMask(shape);
}
