#include "globalinput.h"

#include "appdelegate.h"
#include "debuglog.h"
#include "evdevtouchpadwatcher.h"
#include "gestureprefs.h"
#include "hotkeyprefs.h"
#include "platform.h"
#include "shellhooks.h"
#include "x11clickshieldwindow.h"
#include "x11inputmonitor.h"
#include "x11keygrabber.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>
#include <chrono>
#include <utility>

namespace {

GlobalInput *g_shared = nullptr;

qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void callHook(std::function<void()> ShellHooks::*hook)
{
    if (AppDelegate *d = AppDelegate::shared(); d && d->hooks().*hook)
        (d->hooks().*hook)();
}

void closeBubble(bool force)
{
    if (AppDelegate *d = AppDelegate::shared())
        d->closeBubble(force);
}

bool insideProgramWindow(QPoint p)
{
    for (const QRect &r : ClickShield::programWindows())
        if (r.contains(p))
            return true;
    return false;
}

// The widget under a point of the bubble that shows text with a selection.
bool selectionUnder(QPoint global)
{
    for (QWidget *w = QApplication::widgetAt(global); w; w = w->parentWidget()) {
        if (auto *edit = qobject_cast<QTextEdit *>(w))
            return edit->textCursor().hasSelection();
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->hasSelectedText();
    }
    return false;
}

// The content under a point of the bubble is at its end, or has nothing to
// scroll.
bool atBottomUnder(QPoint global)
{
    for (QWidget *w = QApplication::widgetAt(global); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            const QScrollBar *bar = area->verticalScrollBar();
            return bar->maximum() <= bar->minimum() || bar->value() >= bar->maximum() - 2;
        }
    return true;
}

// Fingers on a touchpad, not the notches of a mouse wheel: a scroll phase,
// the touchpad itself, or travel measured in pixels says so.
bool fromFingers(const QWheelEvent &e)
{
    if (e.phase() != Qt::NoScrollPhase || !e.pixelDelta().isNull())
        return true;
    const QPointingDevice *device = e.pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchPad;
}

} // namespace

GlobalInput::GlobalInput(Services services, QObject *parent)
    : QObject(parent),
      m_services(std::move(services)),
      m_hotKeys(m_services.keys),
      m_gestures([this] { onGestureClose(); }, [this] { onGestureKeep(); }),
      m_hold(*Platform::get().clock, [this] { return m_services.monitor->modifiers(); }, [this] { onHold(); }),
      m_swipe([] { closeBubble(true); }, [this] { keep(); }, [] { callHook(&ShellHooks::unkeepShownWord); }),
      m_tap([this] { onThreeFingerTap(); }),
      m_shield(m_services.shield, [this](bool passedOn) { onShieldClick(passedOn); })
{
    g_shared = this;
}

GlobalInput::~GlobalInput()
{
    m_services.monitor->stop();
    if (qApp)
        qApp->removeEventFilter(this);
    if (g_shared == this)
        g_shared = nullptr;
}

GlobalInput::Services GlobalInput::desktopServices()
{
    return {std::make_shared<X11KeyGrabber>(), std::make_shared<X11InputMonitor>(true),
            std::make_shared<X11ClickShieldWindow>(), std::make_shared<EvdevTouchpadWatcher>()};
}

GlobalInput *GlobalInput::shared()
{
    return g_shared;
}

void GlobalInput::fillHooks(ShellHooks &hooks)
{
    QPointer<GlobalInput> self(this);
    hooks.registerHotKeys = [self] {
        if (self)
            self->registerHotKeys();
    };
    hooks.showHotKeyIntro = [self] {
        if (self)
            self->showHotKeyIntro();
    };
    hooks.installMonitors = [self] {
        if (self)
            self->installMonitors();
    };
    hooks.hotKeyLabel = [](HotKey id) { return HotKeyPrefs::label(id); };
    hooks.awaitPointerMove = [self](qint64 sinceNs) {
        return self && self->m_installed && self->m_services.monitor->awaitPointerMove(sinceNs);
    };
}

void GlobalInput::registerHotKeys()
{
    m_hotKeys.registerAll();
    emit hotKeysRegistered();
}

void GlobalInput::showHotKeyIntro()
{
    HotKeyPrefs::showIntroOnce();
}

void GlobalInput::installMonitors()
{
    if (m_installed)
        return;
    m_installed = true;
    QPointer<GlobalInput> self(this);
    // One watch sees every application, this one included, so the program's
    // own key and modifier events need no second feeding.
    if (!m_services.monitor->start([self](const InputEvent &e) {
            if (self)
                self->onInput(e);
        }))
        qWarning("Orlyn: the desktop offers no global input monitoring; gestures and clicks elsewhere are not seen");
    if (qApp)
        qApp->installEventFilter(this);
    if (!m_services.touchpad->start([self](int fingers, qint64 ms) {
            if (self)
                self->m_tap.handle(fingers, ms);
        }))
        DebugLog::log(QStringLiteral("tap à trois doigts absent : aucun pavé tactile lisible dans /dev/input"));
}

void GlobalInput::bubbleShown(QWindow *bubble, std::optional<QRectF> wordRect)
{
    m_bubble = bubble;
    m_shield.cover(bubble, wordRect);
}

bool GlobalInput::bubbleIsShown() const
{
    return m_bubble && m_bubble->isVisible();
}

void GlobalInput::keep()
{
    if (AppDelegate *d = AppDelegate::shared())
        d->keepCurrentWord();
}

void GlobalInput::onGestureClose()
{
    if (bubbleIsShown() && GesturePrefs::gesturesOn())
        closeBubble(true);
}

void GlobalInput::onGestureKeep()
{
    if (bubbleIsShown() && GesturePrefs::gesturesOn())
        keep();
}

void GlobalInput::onHold()
{
    if (!bubbleIsShown() || !GesturePrefs::gesturesOn() || !GesturePrefs::isOn(Gesture::AltHold))
        return;
    m_gestures.reset();
    keep();
}

void GlobalInput::onThreeFingerTap()
{
    if (!bubbleIsShown() || !GesturePrefs::gesturesOn() || !GesturePrefs::isOn(Gesture::ThreeFingerTap))
        return;
    keep();
    // The closing is promised once the tap is seen, whatever happens to the bubble meanwhile.
    Platform::get().clock->after(kTapCloseMs, [] { closeBubble(true); });
}

void GlobalInput::onInput(const InputEvent &e)
{
    // A resting pointer-rest tick has news to look at: the pointer moved, or
    // a key or button changed what a rest there means.
    if (e.kind != InputEvent::Kind::AppActivated)
        if (AppDelegate *d = AppDelegate::shared())
            d->wakeHoverTick();
    switch (e.kind) {
    case InputEvent::Kind::ButtonDown:
        if (e.button == 1 || e.button == 3)
            onGlobalMouseDown(e);
        break;
    case InputEvent::Kind::Scroll: onGlobalMouseDown(e); break;
    case InputEvent::Kind::KeyDown:
        m_gestures.reset();
        m_hold.cancel();
        break;
    case InputEvent::Kind::ModifiersChanged:
        // Timed from when the event was read, not from when the main thread got to it.
        m_gestures.handle(e.modifiers, e.receivedNs ? e.receivedNs / 1000000 : nowMs());
        m_hold.handle(e.modifiers);
        break;
    case InputEvent::Kind::AppActivated:
        if (AppDelegate *d = AppDelegate::shared(); d && d->hooks().applicationActivated)
            d->hooks().applicationActivated(e.pid);
        break;
    case InputEvent::Kind::PointerMoved: break;
    case InputEvent::Kind::ButtonUp: break;
    }
}

void GlobalInput::onGlobalMouseDown(const InputEvent &e)
{
    // The program's own windows handle their clicks and scrolling themselves.
    if (insideProgramWindow(e.position))
        return;
    callHook(&ShellHooks::clearScreenCache);
    const bool click = e.kind == InputEvent::Kind::ButtonDown;
    // Scrolling elsewhere leaves a pinned bubble; a click closes it.
    closeBubble(click);
    if (click)
        callHook(&ShellHooks::closeShortcuts);
}

void GlobalInput::onShieldClick(bool passedOn)
{
    callHook(&ShellHooks::clearScreenCache);
    closeBubble(true);
    if (!passedOn)
        callHook(&ShellHooks::closeShortcuts);
}

bool GlobalInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bubble && m_bubble) {
        if (event->type() == QEvent::MouseButtonPress && onLocalRightPress(event))
            return true;
        if (event->type() == QEvent::Wheel && onLocalWheel(event))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool GlobalInput::onLocalRightPress(QEvent *event)
{
    auto *e = static_cast<QMouseEvent *>(event);
    if (e->button() != Qt::RightButton)
        return false;
    // Text selected under the pointer: the text's own menu acts on it.
    if (selectionUnder(e->globalPosition().toPoint()))
        return false;
    keep();
    return true;
}

bool GlobalInput::onLocalWheel(QEvent *event)
{
    if (!GesturePrefs::gesturesOn())
        return false;
    auto *e = static_cast<QWheelEvent *>(event);
    // A wheel notch (120) counts as 30 points of finger travel.
    const QPointF delta = e->pixelDelta().isNull() ? QPointF(e->angleDelta()) / 4.0 : QPointF(e->pixelDelta());
    const QPoint global = e->globalPosition().toPoint();
    return m_swipe.handleWheel(delta, e->inverted(), [global] { return atBottomUnder(global); }, nowMs(),
                               fromFingers(*e));
}
