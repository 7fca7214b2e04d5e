#include "x11activewindow.h"

#include "x11atoms.h"
#include "x11property.h"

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

    const std::optional<xcb_window_t> active = X11Property::window(c, screen->root, atom(c, "_NET_ACTIVE_WINDOW"));
    if (!active)
        return std::nullopt;
    const xcb_window_t w = *active;
    if (w == XCB_WINDOW_NONE)
        return std::nullopt;

    FrontWindow f;
    QByteArray title = text(c, w, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
    if (title.isEmpty())
        title = text(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    f.title = QString::fromUtf8(title);

    // WM_CLASS holds two NUL-terminated texts: the instance, then the class.
    const QList<QByteArray> cls = text(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    if (!cls.isEmpty())
        f.appId = QString::fromUtf8(cls.at(0));
    if (cls.size() > 1)
        f.appName = QString::fromUtf8(cls.at(1));

    if (const auto pid = X11Property::cardinal(c, w, atom(c, "_NET_WM_PID")))
        f.ownProgram = *pid == uint32_t(::getpid());
    return f;
}
