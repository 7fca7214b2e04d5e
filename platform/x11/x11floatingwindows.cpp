#include "x11floatingwindows.h"

#include "x11atoms.h"
#include "x11property.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr uint32_t kAllDesktops = 0xFFFFFFFF;

xcb_connection_t *connection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Atoms last as long as the server: asked once, not on the path of every
// bubble shown. Main thread, as the program's windows are.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    static X11Atoms atoms;
    static xcb_connection_t *of = nullptr;
    if (of != c) {
        atoms.reset(c);
        of = c;
    }
    return atoms.get(name);
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    return it.rem ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

bool isMapped(xcb_connection_t *c, xcb_window_t win)
{
    const XcbReply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, win), nullptr));
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

} // namespace

bool X11FloatingWindows::compositing()
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    // The program's windows are on the first screen of its display.
    const xcb_atom_t selection = atom(c, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE)
        return false;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void X11FloatingWindows::showOnAllDesktops(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const auto win = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t desktop = atom(c, "_NET_WM_DESKTOP");
    if (desktop == XCB_ATOM_NONE)
        return;
    if (isMapped(c, win)) {
        // A mapped window's desktop belongs to the window manager: ask it.
        xcb_client_message_event_t ev;
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = win;
        ev.type = desktop;
        ev.data.data32[0] = kAllDesktops;
        ev.data.data32[1] = 1; // from an application
        xcb_send_event(c, 0, rootOf(c),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&ev));
    }
    // Also the property itself: read at mapping, and the answer without a
    // window manager.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, desktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    xcb_flush(c);
}

long X11FloatingWindows::desktopOf(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return -1;
    const xcb_atom_t desktop = atom(c, "_NET_WM_DESKTOP");
    const std::optional<quint32> shown =
        X11Property::cardinal(c, static_cast<xcb_window_t>(window->winId()), desktop);
    return shown ? long(*shown) : -1;
}

QRectF X11FloatingWindows::placed(const QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window || !window->handle())
        return {};
    const auto win = static_cast<xcb_window_t>(window->winId());
    // The requests go out together and are answered in one round trip; a
    // window gone meanwhile answers with errors, taken here rather than
    // reported by the toolkit.
    const xcb_get_window_attributes_cookie_t stateCookie = xcb_get_window_attributes(c, win);
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(c, win);
    const xcb_translate_coordinates_cookie_t originCookie = xcb_translate_coordinates(c, win, rootOf(c), 0, 0);
    xcb_generic_error_t *stateError = nullptr;
    xcb_generic_error_t *geometryError = nullptr;
    xcb_generic_error_t *originError = nullptr;
    const XcbReply<xcb_get_window_attributes_reply_t> state(
        xcb_get_window_attributes_reply(c, stateCookie, &stateError));
    const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, &geometryError));
    const XcbReply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, originCookie, &originError));
    std::free(stateError);
    std::free(geometryError);
    std::free(originError);
    if (!state || !geometry || !origin || state->map_state != XCB_MAP_STATE_VIEWABLE)
        return {};
    const qreal ratio = window->devicePixelRatio() > 0 ? window->devicePixelRatio() : 1.0;
    return QRectF(QPointF(origin->dst_x, origin->dst_y) / ratio, QSizeF(geometry->width, geometry->height) / ratio);
}
