/*
 * Takes a mouse button from the whole desktop and reports its presses through `pressed`. grab()
 * places the grab and records it in m_button and m_withAlt; nativeEventFilter() matches events
 * against m_button, and release() rebuilds the same masks from both fields to undo the grab.
 * Without an X connection from the toolkit, no filter is installed and grab() returns false.
 */
#include "x11buttongrabber.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *toolkitConnection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Every modifier bit but Alt (Mod1): Shift, Lock, Control, Mod2 (usually
// NumLock), Mod3, Mod4 (Super), Mod5.
constexpr quint16 kOthers[] = {XCB_MOD_MASK_SHIFT, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_CONTROL, XCB_MOD_MASK_2,
                               XCB_MOD_MASK_3,     XCB_MOD_MASK_4,    XCB_MOD_MASK_5};

} // namespace

X11ButtonGrabber::X11ButtonGrabber() : m_c(toolkitConnection())
{
    if (!m_c)
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11ButtonGrabber::~X11ButtonGrabber()
{
    if (!m_c)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    release();
}

QList<quint16> X11ButtonGrabber::masks(bool withAlt) const
{
    if (!withAlt)
        return {quint16(XCB_MOD_MASK_ANY)};
    QList<quint16> all;
    constexpr int n = int(std::size(kOthers));
    // Each value of `set` is one subset of the seven modifiers, giving 128 masks: set 0 is Alt
    // alone, set 3 is Alt with Shift and Lock.
    for (int set = 0; set < (1 << n); ++set) {
        quint16 mask = XCB_MOD_MASK_1;
        for (int i = 0; i < n; ++i)
            if (set & (1 << i))
                mask |= kOthers[i];
        all << mask;
    }
    return all;
}

bool X11ButtonGrabber::grab(int button, bool withAlt)
{
    // An earlier grab goes first, even when the new button is then refused: m_button holds one
    // button at a time.
    release();
    if (!m_c || button < 1 || button > 255)
        return false;
    const uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE;
    // All requests are sent before the first check, so the 128 grabs do not each wait for their
    // own round trip.
    QList<xcb_void_cookie_t> cookies;
    for (quint16 mask : masks(withAlt))
        cookies << xcb_grab_button_checked(m_c, 0, m_root, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                           XCB_NONE, uint8_t(button), mask);
    bool ok = true;
    for (const xcb_void_cookie_t &cookie : std::as_const(cookies))
        if (xcb_generic_error_t *error = xcb_request_check(m_c, cookie)) {
            ok = false;
            free(error);
        }
    // Recorded before the outcome is looked at, because release() does nothing while m_button is 0
    // and needs m_withAlt to choose the masks.
    m_button = button;
    m_withAlt = withAlt;
    if (!ok)
        release(); // never half a grab: the combinations granted go back
    return ok;
}

void X11ButtonGrabber::release()
{
    if (!m_c || !m_button)
        return;
    for (quint16 mask : masks(m_withAlt))
        xcb_ungrab_button(m_c, uint8_t(m_button), m_root, mask);
    // A round trip, not just a flush: once this returns the server has let
    // the button go, so the very next click reaches the application.
    free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    m_button = 0;
}

bool X11ButtonGrabber::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_button)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by another client, so it is masked off before comparing
    // types.
    const int type = event->response_type & 0x7f;
    if (type != XCB_BUTTON_PRESS && type != XCB_BUTTON_RELEASE)
        return false;
    const auto *b = reinterpret_cast<const xcb_button_press_event_t *>(event);
    // The grab reports on the root window; presses delivered to other windows go on to the
    // toolkit.
    if (b->event != m_root || b->detail != m_button)
        return false;
    if (type == XCB_BUTTON_PRESS && pressed)
        // Acted on outside the filter: the action opens or closes a window.
        QTimer::singleShot(0, &m_context, [this] {
            if (pressed)
                pressed();
        });
    // Releases are swallowed along with presses, so the toolkit sees neither half of the click.
    return true;
}
