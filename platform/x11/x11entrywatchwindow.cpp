#include "x11entrywatchwindow.h"

#include "x11windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <utility>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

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

// A press or release of a mouse button, as the core protocol or the input
// extension (which the toolkit uses for its own windows and its grabs) tells
// it.
struct ButtonEvent
{
    bool press = false;
    quint32 window = 0;
    quint32 button = 0;
    QPoint root;
};

std::optional<ButtonEvent> buttonEventOf(const xcb_generic_event_t *event, quint8 xiOpcode)
{
    switch (event->response_type & 0x7f) {
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
        // Press and release share one layout.
        const auto *b = reinterpret_cast<const xcb_button_press_event_t *>(event);
        return ButtonEvent{(event->response_type & 0x7f) == XCB_BUTTON_PRESS, b->event, b->detail,
                           QPoint(b->root_x, b->root_y)};
    }
    case XCB_GE_GENERIC: {
        const auto *ge = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
        if (!xiOpcode || ge->extension != xiOpcode
            || (ge->event_type != XCB_INPUT_BUTTON_PRESS && ge->event_type != XCB_INPUT_BUTTON_RELEASE))
            return std::nullopt;
        const auto *b = reinterpret_cast<const xcb_input_button_press_event_t *>(event);
        // Screen places in 16.16 fixed point.
        return ButtonEvent{ge->event_type == XCB_INPUT_BUTTON_PRESS, b->event, b->detail,
                           QPoint(b->root_x >> 16, b->root_y >> 16)};
    }
    default: return std::nullopt;
    }
}

} // namespace

X11EntryWatchWindow::X11EntryWatchWindow() : m_c(toolkitConnection())
{
    if (!m_c)
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    const xcb_query_extension_reply_t *xi = xcb_get_extension_data(m_c, &xcb_input_id);
    m_xiOpcode = xi && xi->present ? xi->major_opcode : 0;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11EntryWatchWindow::~X11EntryWatchWindow()
{
    if (!m_c)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    stop();
    if (m_window)
        removeWindow();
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
    m_closing = false;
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
    m_watched = 0;
    // The first button went down in the watch and is still down: the
    // server keeps sending the pointer's events to the watch until it comes
    // up, and the owner cannot take them over. Removed now, the watch would
    // hand the release to the window under it. It goes as the button comes
    // up, once the click is told.
    if (firstButtonHeldInWatch()) {
        m_closing = true;
        return;
    }
    removeWindow();
}

void X11EntryWatchWindow::removeWindow()
{
    xcb_destroy_window(m_c, m_window);
    // Gone once this returns: the band that takes the pointer itself now,
    // or the window under a hidden band, gets the next click.
    roundTrip(m_c);
    m_removed = m_window;
    m_window = 0;
    m_closing = false;
    m_enterHeld = false;
}

bool X11EntryWatchWindow::firstButtonHeldInWatch() const
{
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr), &std::free);
    return pointer && (pointer->mask & XCB_KEY_BUT_MASK_BUTTON_1)
        && m_area.contains(pointer->root_x, pointer->root_y);
}

bool X11EntryWatchWindow::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || (!m_window && !m_removed))
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const auto ours = [this](quint32 w) { return w && (w == m_window || w == m_removed); };
    if (const std::optional<ButtonEvent> b = buttonEventOf(event, m_xiOpcode))
        return takeButton(b->press, b->button, b->window, ours(b->window), b->root);
    switch (event->response_type & 0x7f) {
    case XCB_ENTER_NOTIFY: {
        if (!m_window || m_closing || reinterpret_cast<const xcb_enter_notify_event_t *>(event)->event != m_window)
            return false;
        // A click already begun in the watch (the program busy when the
        // pointer came in) holds the pointer there: the owner, were it to
        // take the pointer now, would not get that click's release. The entry
        // is told once the button comes up.
        if (firstButtonHeldInWatch())
            m_enterHeld = true;
        else if (entered)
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

bool X11EntryWatchWindow::takeButton(bool press, quint32 button, quint32 window, bool inWatch, QPoint root)
{
    if (press) {
        // A click that came in with the pointer, before the owner took the
        // pointer (its program busy), may be queued here even after the
        // watch went: it is still the owner's. The first button going down
        // elsewhere means a click begun in the watch ended out of sight.
        if (button == 1)
            m_pressedIn = inWatch ? window : 0;
        return inWatch;
    }
    // Once the first button went down in the watch, the server sends its
    // release to this program alone: to the watch (kept until then), or to
    // another window of the program that took the pointer meanwhile, where
    // a server lets a grab take over. Either way it ends the click begun in
    // the watch, which is the owner's; a window of the owner's that never
    // saw the press does not see this release either.
    if (button == 1 && !m_pressedIn && m_closing) {
        // The button held there went down in a window above the watch (a
        // menu): nothing of the watch's is pending any more.
        removeWindow();
        return inWatch;
    }
    if (button == 1 && m_pressedIn) {
        m_pressedIn = 0;
        const bool enterHeld = std::exchange(m_enterHeld, false);
        if (m_closing)
            removeWindow();
        else if (enterHeld && entered)
            entered();
        if (clicked)
            clicked(root);
        return true;
    }
    return inWatch;
}
