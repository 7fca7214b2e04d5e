#include "x11windows.h"

#include "x11atoms.h"
#include "x11property.h"
#include "xcbreply.h"

#include <QByteArray>
#include <algorithm>
#include <QList>
#include <cstdlib>
#include <xcb/xcb.h>

struct X11Windows::Private
{
    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t clientListStacking = XCB_NONE;
    xcb_atom_t wmPid = XCB_NONE;
    xcb_atom_t wmState = XCB_NONE;
    xcb_atom_t activeWindow = XCB_NONE;
    xcb_atom_t wmName = XCB_NONE;
    xcb_atom_t utf8 = XCB_NONE;
    xcb_atom_t windowType = XCB_NONE;
    xcb_atom_t typeDock = XCB_NONE;
    xcb_atom_t typeDesktop = XCB_NONE;

    xcb_atom_t atom(const char *name) { return X11Atoms::intern(c, name); }

    // Whether the window carries the property at all, of any type.
    bool hasProperty(xcb_window_t w, xcb_atom_t prop)
    {
        const XcbReply<xcb_get_property_reply_t> r = X11Property::read(c, w, prop, XCB_ATOM_ANY, 1);
        return r && r->type != XCB_NONE && xcb_get_property_value_length(r.get()) > 0;
    }

    std::optional<qint64> pidOf(xcb_window_t w)
    {
        if (const auto pid = X11Property::cardinal(c, w, wmPid))
            return qint64(*pid);
        return std::nullopt;
    }

    QList<xcb_window_t> children(xcb_window_t w)
    {
        const XcbReply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!r)
            return {};
        const xcb_window_t *kids = xcb_query_tree_children(r.get());
        return QList<xcb_window_t>(kids, kids + xcb_query_tree_children_length(r.get()));
    }

    // The topmost of `windows` (bottom to top) that is viewable and holds the
    // point. The requests go out together and are answered in one round trip.
    std::optional<xcb_window_t> topmostAt(const QList<xcb_window_t> &windows, QPoint point)
    {
        struct Cookies
        {
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_geometry_cookie_t geometry;
            xcb_translate_coordinates_cookie_t origin;
        };
        QList<Cookies> cookies;
        cookies.reserve(windows.size());
        for (xcb_window_t w : windows)
            cookies.append({xcb_get_window_attributes(c, w), xcb_get_geometry(c, w),
                            xcb_translate_coordinates(c, w, root, 0, 0)});
        std::optional<xcb_window_t> found;
        for (qsizetype i = windows.size() - 1; i >= 0; --i) {
            const XcbReply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(c, cookies[i].attributes, nullptr));
            const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, cookies[i].geometry, nullptr));
            const XcbReply<xcb_translate_coordinates_reply_t> origin(
                xcb_translate_coordinates_reply(c, cookies[i].origin, nullptr));
            if (found || !attributes || !geometry || !origin)
                continue; // every reply is still read, so none is left queued
            if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
                continue;
            const int x = origin->dst_x, y = origin->dst_y;
            if (point.x() >= x && point.x() < x + geometry->width && point.y() >= y && point.y() < y + geometry->height)
                found = windows[i];
        }
        return found;
    }

    // Those of `windows` that are viewable and show something (not input
    // only), in one round trip.
    QList<xcb_window_t> viewable(const QList<xcb_window_t> &windows)
    {
        QList<xcb_get_window_attributes_cookie_t> cookies;
        cookies.reserve(windows.size());
        for (xcb_window_t w : windows)
            cookies.append(xcb_get_window_attributes(c, w));
        QList<xcb_window_t> shown;
        for (qsizetype i = 0; i < windows.size(); ++i) {
            const XcbReply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(c, cookies[i], nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
                && attributes->_class != XCB_WINDOW_CLASS_INPUT_ONLY)
                shown << windows[i];
        }
        return shown;
    }

    // Without a window manager the top-level windows are the clients; with
    // a reparenting one that sets no client list, the client is a descendant
    // that carries WM_STATE.
    std::optional<xcb_window_t> clientWithin(xcb_window_t w, int depth)
    {
        if (hasProperty(w, wmState) || pidOf(w))
            return w;
        if (depth == 0)
            return std::nullopt;
        for (xcb_window_t child : children(w))
            if (auto client = clientWithin(child, depth - 1))
                return client;
        return std::nullopt;
    }

    // The window manager's list is in stacking order, bottom first, and holds
    // the clients themselves; without one, the root's children are.
    std::optional<xcb_window_t> clientAt(QPoint point)
    {
        const XcbReply<xcb_get_property_reply_t> stacking =
            X11Property::read(c, root, clientListStacking, XCB_ATOM_WINDOW);
        const std::vector<quint32> ids = X11Property::all32(stacking.get());
        if (!ids.empty())
            return topmostAt(QList<xcb_window_t>(ids.cbegin(), ids.cend()), point);
        const auto top = topmostAt(children(root), point);
        return top ? clientWithin(*top, 2) : std::nullopt;
    }

    // Whether the client is the desktop's own furniture rather than a
    // window a user reads: a panel, a dock or a tray host, or the desktop's
    // background, as the window says of itself.
    bool furniture(xcb_window_t client)
    {
        const std::vector<xcb_atom_t> types = X11Property::atoms(c, client, windowType);
        return std::any_of(types.cbegin(), types.cend(),
                           [this](xcb_atom_t t) { return t == typeDock || t == typeDesktop; });
    }

    void internAtoms()
    {
        clientListStacking = atom("_NET_CLIENT_LIST_STACKING");
        wmPid = atom("_NET_WM_PID");
        wmState = atom("WM_STATE");
        activeWindow = atom("_NET_ACTIVE_WINDOW");
        wmName = atom("_NET_WM_NAME");
        utf8 = atom("UTF8_STRING");
        windowType = atom("_NET_WM_WINDOW_TYPE");
        typeDock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        typeDesktop = atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    }
};

X11Windows::X11Windows() : d(std::make_unique<Private>())
{
    int screenNumber = 0;
    d->c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(d->c)) {
        xcb_disconnect(d->c);
        d->c = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d->c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(d->c);
        d->c = nullptr;
        return;
    }
    d->root = it.data->root;
    d->internAtoms();
}

X11Windows::~X11Windows()
{
    if (d->c)
        xcb_disconnect(d->c);
}

bool X11Windows::isConnected() const
{
    return d->c != nullptr;
}

std::optional<qint64> X11Windows::processAt(QPoint point)
{
    if (!d->c)
        return std::nullopt;
    const auto client = d->clientAt(point);
    return client ? d->pidOf(*client) : std::nullopt;
}

bool X11Windows::furnitureAt(QPoint point)
{
    if (!d->c)
        return false;
    const auto client = d->clientAt(point);
    return client && d->furniture(*client);
}

QList<QRect> X11Windows::framesOf(const QList<quint32> &windows)
{
    QList<QRect> frames;
    if (!d->c)
        return QList<QRect>(windows.size());
    // The requests go out together and are answered in one round trip.
    QList<std::pair<xcb_get_geometry_cookie_t, xcb_translate_coordinates_cookie_t>> cookies;
    for (quint32 w : windows)
        cookies.append({xcb_get_geometry(d->c, w), xcb_translate_coordinates(d->c, w, d->root, 0, 0)});
    for (const auto &[geometryCookie, originCookie] : std::as_const(cookies)) {
        // A window gone meanwhile answers with an error, taken here rather
        // than left queued on the connection.
        xcb_generic_error_t *geometryError = nullptr;
        xcb_generic_error_t *originError = nullptr;
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(d->c, geometryCookie, &geometryError));
        const XcbReply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(d->c, originCookie, &originError));
        std::free(geometryError);
        std::free(originError);
        frames << (geometry && origin ? QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height)
                                      : QRect());
    }
    return frames;
}

QRect X11Windows::toolkitFrame(QRect frame, QRect client)
{
    return frame.united(client);
}

QRect X11Windows::placedFrame(QRect frame, QRect client, QRect server)
{
    const QRect taking = toolkitFrame(frame, client);
    if (server.isEmpty())
        return taking;
    return taking.translated(server.topLeft() - client.topLeft()).united(server);
}

std::optional<quint32> X11Windows::clientAt(xcb_connection_t *c, QPoint point)
{
    if (!c)
        return std::nullopt;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    Private p;
    p.c = c;
    p.root = screen->root;
    p.internAtoms();
    return p.clientAt(point);
}

QString X11Windows::activeWindowName()
{
    if (!d->c)
        return {};
    const auto active = X11Property::window(d->c, d->root, d->activeWindow);
    if (!active || *active == XCB_NONE)
        return {};
    const QByteArray name = X11Property::text(d->c, *active, d->wmName, d->utf8);
    if (!name.isEmpty())
        return QString::fromUtf8(name);
    // WM_CLASS holds the instance and the class, each ended by a NUL.
    const QList<QByteArray> parts = X11Property::text(d->c, *active, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    if (parts.size() >= 2 && !parts[1].isEmpty())
        return QString::fromLatin1(parts[1]);
    return parts.isEmpty() ? QString() : QString::fromLatin1(parts[0]);
}

bool X11Windows::canReadRoot()
{
    if (!d->c)
        return false;
    xcb_generic_error_t *error = nullptr;
    const XcbReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        d->c, xcb_get_image(d->c, XCB_IMAGE_FORMAT_Z_PIXMAP, d->root, 0, 0, 1, 1, ~0u), &error));
    std::free(error);
    return bool(image);
}

std::optional<quint32> X11Windows::topLevelOf(xcb_connection_t *c, quint32 root, quint32 window)
{
    xcb_window_t w = window;
    // A window manager puts a frame or two around a window, never many.
    for (int depth = 0; depth < 8; ++depth) {
        xcb_generic_error_t *error = nullptr;
        const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), &error));
        std::free(error);
        if (!tree)
            return std::nullopt;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            return w;
        w = tree->parent;
    }
    return std::nullopt;
}
