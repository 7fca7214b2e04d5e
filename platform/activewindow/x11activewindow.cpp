/*
 * Answers which window is in front or under a point, and brings a window forward, by asking the X
 * server. The three public calls share one connection, opened on first use and kept between calls.
 * Each takes the mutex before it touches that connection, and front() and at() both pass the
 * window they find to describe().
 */
#include "x11activewindow.h"

#include "x11atoms.h"
#include "x11property.h"
#include "x11windows.h"

#include <QByteArrayList>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// A window title longer than this is cut: the record keeps a short place.
constexpr uint32_t kMaxPropertyWords = 1024;

// Atoms only some client made already: a property never set reads as none.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    return X11Atoms::intern(c, name, true);
}

QByteArray text(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    return X11Property::text(c, w, name, type, kMaxPropertyWords);
}

} // namespace

X11ActiveWindow::X11ActiveWindow(QByteArray display) : m_display(std::move(display)) {}

X11ActiveWindow::~X11ActiveWindow()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

xcb_connection_t *X11ActiveWindow::connection() const
{
    // An xcb connection in error never recovers, so it is dropped here and a new one is tried at
    // once, for instance after the server restarted.
    if (m_connection && xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }
    if (!m_connection) {
        // A null name makes xcb read the DISPLAY variable.
        xcb_connection_t *c = xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            // xcb_connect returns an object even on failure, and it must still be released. The
            // member stays null, so the next call tries again.
            xcb_disconnect(c);
            return nullptr;
        }
        m_connection = c;
    }
    return m_connection;
}

std::optional<FrontWindow> X11ActiveWindow::front() const
{
    QMutexLocker lock(&m_mutex);
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;

    const std::optional<xcb_window_t> active = X11Property::window(c, screen->root, atom(c, "_NET_ACTIVE_WINDOW"));
    if (!active)
        return std::nullopt;
    // The property can be present and hold None, when no window is active.
    if (*active == XCB_WINDOW_NONE)
        return std::nullopt;
    return describe(c, *active);
}

std::optional<FrontWindow> X11ActiveWindow::at(QPoint point) const
{
    QMutexLocker lock(&m_mutex);
    xcb_connection_t *c = connection();
    const std::optional<quint32> w = X11Windows::clientAt(c, point);
    if (!w)
        return std::nullopt;
    return describe(c, *w);
}

FrontWindow X11ActiveWindow::describe(xcb_connection_t *c, quint32 window)
{
    const xcb_window_t w = window;
    FrontWindow f;
    f.window = w;
    QByteArray title = text(c, w, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
    // Clients that set no UTF-8 title may still have the older WM_NAME.
    if (title.isEmpty())
        title = text(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    f.title = QString::fromUtf8(title);

    // WM_CLASS holds two NUL-terminated texts: the instance, then the class.
    const QList<QByteArray> cls = text(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    // "xterm", NUL, "XTerm", NUL gives "xterm" as appId and "XTerm" as appName.
    if (!cls.isEmpty())
        f.appId = QString::fromUtf8(cls.at(0));
    if (cls.size() > 1)
        f.appName = QString::fromUtf8(cls.at(1));

    // A window that states no process id keeps ownProgram false.
    if (const auto pid = X11Property::cardinal(c, w, atom(c, "_NET_WM_PID")))
        f.ownProgram = *pid == uint32_t(::getpid());
    return f;
}

bool X11ActiveWindow::activate(quint64 window)
{
    QMutexLocker lock(&m_mutex);
    xcb_connection_t *c = connection();
    if (!c || window == 0)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return false;
    const auto w = static_cast<xcb_window_t>(window);
    const std::optional<xcb_window_t> manager
        = X11Property::window(c, screen->root, atom(c, "_NET_SUPPORTING_WM_CHECK"));
    // A window manager that follows EWMH keeps this property on the root window. With one running,
    // activation is a request to it; otherwise the focus is set directly.
    if (manager && *manager != XCB_WINDOW_NONE) {
        xcb_client_message_event_t ev;
        // The whole event goes over the wire, so the fields left unset below must be zero.
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        // Unlike the atom() helper, this creates the atom if no client has yet, since the message
        // needs a valid type.
        ev.type = X11Atoms::intern(c, "_NET_ACTIVE_WINDOW", false);
        ev.data.data32[0] = 2; // from a pager: the user's own choice, not focus stealing
        ev.data.data32[1] = XCB_CURRENT_TIME;
        // Sent to the root with these masks, the event reaches the window manager. No reply is
        // awaited, so true here means only that the request was sent.
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&ev));
    } else {
        // Nobody manages focus: the window must be viewable to take it.
        const xcb_void_cookie_t done
            = xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
        // Waits for the server's verdict, which is an error if the window is gone or not viewable.
        // The caller owns the error and frees it.
        if (xcb_generic_error_t *error = xcb_request_check(c, done)) {
            std::free(error);
            return false;
        }
    }
    // xcb buffers requests, and the connection stays open, so without the flush the message could
    // wait until a later call.
    xcb_flush(c);
    return true;
}
