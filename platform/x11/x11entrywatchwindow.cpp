#include "x11entrywatchwindow.h"

#include "x11windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *toolkitConnection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A request on a window another client may destroy at any time (the window
// manager's frame): its error is dropped here rather than reported by the
// toolkit.
void discardError(xcb_connection_t *c, xcb_void_cookie_t cookie)
{
    xcb_discard_reply(c, cookie.sequence);
}

// Waits until the server has carried out every request sent so far. A flush
// only hands them over: the server may still serve other clients first, and
// their pointer and clicks would then meet the stack as it was before.
void roundTrip(xcb_connection_t *c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

X11EntryWatchWindow::X11EntryWatchWindow() : m_c(toolkitConnection())
{
    if (!m_c)
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11EntryWatchWindow::~X11EntryWatchWindow()
{
    if (!m_c)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    stop();
}

bool X11EntryWatchWindow::watch(const QRect &area, quint32 window)
{
    if (!m_c || area.isEmpty() || !window)
        return false;
    if (!m_window) {
        m_window = xcb_generate_id(m_c);
        // Entries and clicks, which are the owner's; a move over the watch
        // goes nowhere, nor a click, not to the root window, where a window
        // manager would take a click for its desktop menu.
        const uint32_t values[] = {1,
                                   XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_BUTTON_PRESS
                                       | XCB_EVENT_MASK_BUTTON_RELEASE,
                                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
                                       | XCB_EVENT_MASK_POINTER_MOTION};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK | XCB_CW_DONT_PROPAGATE, values);
    }
    m_area = area;
    m_watched = window;
    const uint32_t place[] = {uint32_t(int32_t(area.x())), uint32_t(int32_t(area.y())), uint32_t(area.width()),
                              uint32_t(area.height())};
    xcb_configure_window(m_c, m_window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         place);
    restack();
    xcb_map_window(m_c, m_window);
    // On the screen once this returns: a hand that moves or clicks right
    // after the band cut itself to its frame meets the watch already.
    roundTrip(m_c);
    return true;
}

void X11EntryWatchWindow::restack()
{
    const std::optional<quint32> frame = topLevelOf(m_watched);
    followFrame(frame.value_or(0));
    const uint32_t values[] = {frame.value_or(0), XCB_STACK_MODE_ABOVE};
    if (frame)
        discardError(m_c, xcb_configure_window_checked(m_c, m_window,
                                                       XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                                                       values));
    else
        xcb_configure_window(m_c, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &values[1]);
}

void X11EntryWatchWindow::followFrame(quint32 frame)
{
    if (frame == m_frame)
        return;
    // The toolkit asks for its own window's changes already, and its mask
    // must stay as it is; only a window manager's frame is asked here.
    const auto ask = [this](quint32 w, uint32_t mask) {
        if (w && w != m_watched)
            discardError(m_c, xcb_change_window_attributes_checked(m_c, w, XCB_CW_EVENT_MASK, &mask));
    };
    ask(m_frame, XCB_EVENT_MASK_NO_EVENT);
    ask(frame, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    m_frame = frame;
}

std::optional<quint32> X11EntryWatchWindow::topLevelOf(quint32 window) const
{
    return X11Windows::topLevelOf(m_c, m_root, window);
}

void X11EntryWatchWindow::stop()
{
    if (!m_window)
        return;
    followFrame(0);
    xcb_destroy_window(m_c, m_window);
    // Gone once this returns: the band that takes the pointer itself now,
    // or the window under a hidden band, gets the next click.
    roundTrip(m_c);
    m_removed = m_window;
    m_window = 0;
    m_watched = 0;
}

bool X11EntryWatchWindow::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || (!m_window && !m_removed))
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const auto ours = [this](quint32 w) { return w && (w == m_window || w == m_removed); };
    switch (event->response_type & 0x7f) {
    case XCB_BUTTON_PRESS: {
        // A click that came in with the pointer, before the owner took the
        // pointer (its program busy), may be queued here even after the
        // watch went: it is still the owner's.
        const auto *press = reinterpret_cast<const xcb_button_press_event_t *>(event);
        if (!ours(press->event))
            return false;
        if (press->detail == 1)
            m_pressedIn = press->event;
        return true;
    }
    case XCB_BUTTON_RELEASE: {
        const auto *release = reinterpret_cast<const xcb_button_release_event_t *>(event);
        if (!ours(release->event))
            return false;
        if (release->detail == 1 && m_pressedIn == release->event) {
            m_pressedIn = 0;
            if (clicked)
                clicked(QPoint(release->root_x, release->root_y));
        }
        return true;
    }
    case XCB_ENTER_NOTIFY: {
        if (!m_window || reinterpret_cast<const xcb_enter_notify_event_t *>(event)->event != m_window)
            return false;
        if (entered)
            entered();
        return true;
    }
    case XCB_CONFIGURE_NOTIFY: {
        // The watched window or its frame moved or was raised: the watch
        // goes back above it. Others (the toolkit, the click shield) may
        // follow the same windows: the event goes on.
        const quint32 w = reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window;
        if (m_window && (w == m_frame || w == m_watched)) {
            restack();
            xcb_flush(m_c);
        }
        return false;
    }
    case XCB_REPARENT_NOTIFY:
        if (m_window && reinterpret_cast<const xcb_reparent_notify_event_t *>(event)->window == m_watched) {
            restack();
            xcb_flush(m_c);
        }
        return false;
    default: return false;
    }
}
