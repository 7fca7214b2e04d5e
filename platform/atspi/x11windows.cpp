/*
 * Asks the X server which process owns the window at a point, what the active window is called and
 * whether the root's pixels can be read. The constructor opens a connection of its own and fills
 * in the root and the atoms that the later queries rely on; when it can't, the connection stays
 * null and the queries answer empty or false. Window properties are read through one helper, whose
 * empty result covers failure and absence alike, so the callers fall back from one source to the
 * next.
 */
#include "x11windows.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// Owns a reply that xcb allocated with malloc, hence std::free. It can't be copied, as two owners
// would free the same block twice. A failed request gives null, so test it before using the arrow.
template <typename T>
struct Reply
{
    T *p = nullptr;
    explicit Reply(T *reply) : p(reply) {}
    ~Reply() { std::free(p); }
    Reply(const Reply &) = delete;
    Reply &operator=(const Reply &) = delete;
    T *operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

} // namespace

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

    xcb_atom_t atom(const char *name)
    {
        // The 0 lets the server create a name nobody has used yet, so XCB_NONE here means the
        // request itself failed.
        Reply<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr));
        return r ? r->atom : XCB_NONE;
    }

    // `longs` counts 32-bit units: the default 4096 reads at most 16384 bytes, and a longer value
    // is cut there. A property stored under another type than `type` comes back with no bytes, so
    // it looks the same as a missing one.
    QByteArray property(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type, uint32_t longs = 4096)
    {
        Reply<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, longs), nullptr));
        if (!r || r->type == XCB_NONE)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(r.p)),
                          xcb_get_property_value_length(r.p));
    }

    std::optional<xcb_window_t> windowProperty(xcb_window_t w, xcb_atom_t prop)
    {
        const QByteArray v = property(w, prop, XCB_ATOM_WINDOW, 1);
        // An empty array also lands here, which keeps the cast below from reading past the data.
        if (v.size() < int(sizeof(xcb_window_t)))
            return std::nullopt;
        return *reinterpret_cast<const xcb_window_t *>(v.constData());
    }

    std::optional<qint64> pidOf(xcb_window_t w)
    {
        const QByteArray v = property(w, wmPid, XCB_ATOM_CARDINAL, 1);
        if (v.size() < int(sizeof(uint32_t)))
            return std::nullopt;
        return qint64(*reinterpret_cast<const uint32_t *>(v.constData()));
    }

    QList<xcb_window_t> children(xcb_window_t w)
    {
        Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!r)
            return {};
        // The ids lie inside the reply, which is freed on return, so they are copied out. The
        // server lists them bottom to top, the order topmostAt needs.
        const xcb_window_t *kids = xcb_query_tree_children(r.p);
        return QList<xcb_window_t>(kids, kids + xcb_query_tree_children_length(r.p));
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
        // Geometry is relative to the parent, which may be a window manager's frame; translating
        // the window's own 0,0 gives its place on the root.
        for (xcb_window_t w : windows)
            cookies.append({xcb_get_window_attributes(c, w), xcb_get_geometry(c, w),
                            xcb_translate_coordinates(c, w, root, 0, 0)});
        std::optional<xcb_window_t> found;
        for (qsizetype i = windows.size() - 1; i >= 0; --i) {
            Reply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(c, cookies[i].attributes, nullptr));
            Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, cookies[i].geometry, nullptr));
            Reply<xcb_translate_coordinates_reply_t> origin(
                xcb_translate_coordinates_reply(c, cookies[i].origin, nullptr));
            if (found || !attributes || !geometry || !origin)
                continue; // every reply is still read, so none is left queued
            // An input-only window shows nothing, and one that isn't viewable is unmapped or has
            // an unmapped ancestor: what the user sees at the point lies below.
            if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
                continue;
            const int x = origin->dst_x, y = origin->dst_y;
            // The far edges are excluded: x 100 with width 50 holds 100 to 149, so of two
            // adjoining windows just one matches.
            if (point.x() >= x && point.x() < x + geometry->width && point.y() >= y && point.y() < y + geometry->height)
                found = windows[i];
        }
        return found;
    }

    // Without a window manager the top-level windows are the clients; with
    // a reparenting one that sets no client list, the client is a descendant
    // that carries WM_STATE.
    std::optional<xcb_window_t> clientWithin(xcb_window_t w, int depth)
    {
        // Four bytes of any type are enough to show that WM_STATE is there. The window is tested
        // before its children, so the outermost match wins.
        if (!property(w, wmState, XCB_ATOM_ANY, 1).isEmpty() || pidOf(w))
            return w;
        if (depth == 0)
            return std::nullopt;
        for (xcb_window_t child : children(w))
            if (auto client = clientWithin(child, depth - 1))
                return client;
        return std::nullopt;
    }
};

X11Windows::X11Windows() : d(std::make_unique<Private>())
{
    int screenNumber = 0;
    d->c = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, and that object still has to be released.
    if (xcb_connection_has_error(d->c)) {
        xcb_disconnect(d->c);
        d->c = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d->c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    // `rem` reaches 0 when the screen number lies past the last root, and `it.data` is then not a
    // screen: number 1 needs two roots.
    if (!it.rem) {
        xcb_disconnect(d->c);
        d->c = nullptr;
        return;
    }
    d->root = it.data->root;
    d->clientListStacking = d->atom("_NET_CLIENT_LIST_STACKING");
    d->wmPid = d->atom("_NET_WM_PID");
    d->wmState = d->atom("WM_STATE");
    d->activeWindow = d->atom("_NET_ACTIVE_WINDOW");
    d->wmName = d->atom("_NET_WM_NAME");
    d->utf8 = d->atom("UTF8_STRING");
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
    // The window manager's list is in stacking order, bottom first, and holds
    // the clients themselves; without one, the root's children are.
    const QByteArray stacking = d->property(d->root, d->clientListStacking, XCB_ATOM_WINDOW);
    if (!stacking.isEmpty()) {
        const auto *ids = reinterpret_cast<const xcb_window_t *>(stacking.constData());
        // The byte count is turned into ids: 12 bytes make 3 windows.
        const QList<xcb_window_t> clients(ids, ids + stacking.size() / int(sizeof(xcb_window_t)));
        const auto client = d->topmostAt(clients, point);
        // A client without a process id ends the search; the windows beneath it are not tried.
        return client ? d->pidOf(*client) : std::nullopt;
    }
    const auto top = d->topmostAt(d->children(d->root), point);
    if (!top)
        return std::nullopt;
    // Depth 2 looks at the top-level window, its children and its grandchildren.
    const auto client = d->clientWithin(*top, 2);
    return client ? d->pidOf(*client) : std::nullopt;
}

QString X11Windows::activeWindowName()
{
    if (!d->c)
        return {};
    const auto active = d->windowProperty(d->root, d->activeWindow);
    if (!active || *active == XCB_NONE)
        return {};
    const QByteArray name = d->property(*active, d->wmName, d->utf8);
    if (!name.isEmpty())
        return QString::fromUtf8(name);
    // WM_CLASS holds the instance and the class, each ended by a NUL.
    const QList<QByteArray> parts = d->property(*active, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    // "term\0Term\0" splits into "term", "Term" and an empty rest, so index 1 is the class; the
    // instance serves when the class is empty.
    if (parts.size() >= 2 && !parts[1].isEmpty())
        return QString::fromLatin1(parts[1]);
    return parts.isEmpty() ? QString() : QString::fromLatin1(parts[0]);
}

bool X11Windows::canReadRoot()
{
    if (!d->c)
        return false;
    // One pixel is enough: whether a reply comes decides, and its colour is not looked at. On
    // failure xcb hands over an error to free; on success the pointer stays null, which std::free
    // accepts.
    xcb_generic_error_t *error = nullptr;
    Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        d->c, xcb_get_image(d->c, XCB_IMAGE_FORMAT_Z_PIXMAP, d->root, 0, 0, 1, 1, ~0u), &error));
    std::free(error);
    return bool(image);
}
