#pragma once

#include "bubbleswipe.h"
#include "clickshield.h"
#include "hotkeys.h"
#include "inputmonitor.h"
#include "optiongestures.h"
#include "optionhold.h"
#include "threefingertap.h"
#include "touchpadwatcher.h"

#include <QObject>
#include <QPointer>
#include <memory>

struct ShellHooks;
class QWindow;

// The program's input from the whole desktop: the hot keys, the monitors of
// clicks, scrolling and modifier keys in every application, the gestures
// they feed and the click shield. Owns its desktop services; the bubble
// tells it when it is on screen. Main thread.
class GlobalInput : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        std::shared_ptr<KeyGrabber> keys;
        std::shared_ptr<InputMonitor> monitor;
        std::shared_ptr<ClickShieldWindow> shield;
        std::shared_ptr<TouchpadWatcher> touchpad = std::make_shared<NoTouchpad>();
    };

    // After a three-finger tap kept the word, the bubble closes this much later.
    static constexpr qint64 kTapCloseMs = 250;

    explicit GlobalInput(Services services, QObject *parent = nullptr);
    ~GlobalInput() override;

    // The services of this desktop (X11).
    static Services desktopServices();
    // The instance alive now, if any.
    static GlobalInput *shared();

    // Fills the shell's input hooks with this object's operations.
    void fillHooks(ShellHooks &hooks);

    void registerHotKeys();
    void showHotKeyIntro();
    // The monitors, the application-activation watch, the click shield and
    // the gesture recognisers, once.
    void installMonitors();

    // The bubble host says which window is the bubble on screen and where
    // the word it shows was read (screen pixels); the shield and the
    // gestures follow that window until it hides.
    void bubbleShown(QWindow *bubble, std::optional<QRectF> wordRect);
    bool bubbleIsShown() const;

    // The actions the gestures run.
    void keep();
    void onGestureClose();
    void onGestureKeep();
    void onHold();
    void onThreeFingerTap();

signals:
    // The hot keys were registered again: a letter or an on/off choice
    // changed, and with it their labels.
    void hotKeysRegistered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onInput(const InputEvent &e);
    void onGlobalMouseDown(const InputEvent &e);
    void onShieldClick(bool passedOn);
    bool onLocalRightPress(QEvent *event);
    bool onLocalWheel(QEvent *event);

    Services m_services;
    HotKeys m_hotKeys;
    OptionGestures m_gestures;
    OptionHold m_hold;
    BubbleSwipe m_swipe;
    ThreeFingerTap m_tap;
    ClickShield m_shield;
    QPointer<QWindow> m_bubble;
    bool m_installed = false;
};
