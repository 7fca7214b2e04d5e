#include "x11activewindow.h"

#include <QByteArrayList>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// A window title longer than this is cut: the record keeps a short place.
constexpr uint32_t kMaxPropertyWords = 1024;

template<typename T>
using Reply = std::unique_ptr<T, decltype(&free)>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 1, uint16_t(strlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    const auto cookie = xcb_get_property(c, 0, w, name, type, 0, kMaxPropertyWords);
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr), &free);
}

QByteArray bytes(const xcb_get_property_reply_t *r)
{
    if (!r || r->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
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
    if (m_connection && xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }
    if (!m_connection) {
        xcb_connection_t *c = xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), nullptr);
        if (xcb_connection_has_error(c)) {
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

    const auto active = property(c, screen->root, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (!active || active->format != 32 || xcb_get_property_value_length(active.get()) < 4)
        return std::nullopt;
    const xcb_window_t w = *static_cast<const xcb_window_t *>(xcb_get_property_value(active.get()));
    if (w == XCB_WINDOW_NONE)
        return std::nullopt;

    FrontWindow f;
    QByteArray title = bytes(property(c, w, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING")).get());
    if (title.isEmpty())
        title = bytes(property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING).get());
    f.title = QString::fromUtf8(title);

    // WM_CLASS holds two NUL-terminated texts: the instance, then the class.
    const QList<QByteArray> cls = bytes(property(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).get()).split('\0');
    if (!cls.isEmpty())
        f.appId = QString::fromUtf8(cls.at(0));
    if (cls.size() > 1)
        f.appName = QString::fromUtf8(cls.at(1));

    const auto pid = property(c, w, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
    if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4)
        f.ownProgram = *static_cast<const uint32_t *>(xcb_get_property_value(pid.get())) == uint32_t(::getpid());
    return f;
}
