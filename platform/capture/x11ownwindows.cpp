#include "x11capturerequests.h"
#include "x11property.h"

#include <unistd.h>

// The program's own windows among the root's children: a child that carries
// our process id, or holds a window that does (a window manager's frame
// around ours), and is mapped.

QList<QRect> X11ScreenCapture::ownWindows()
{
    QMutexLocker lock(&m_lock);
    if (!m_connection || !m_pidAtom)
        return {};
    // Windows that keep coming and going: the last answer is taken.
    QList<QRect> own;
    bool planned = false;
    for (int attempt = 0; attempt < 8 && !planned; ++attempt) {
        const WindowPlan plan = planWindows();
        WindowRequests requests = requestWindows(plan);
        own = readWindows(plan, requests, planned);
    }
    return own;
}

X11ScreenCapture::WindowPlan X11ScreenCapture::planWindows()
{
    WindowPlan plan;
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return plan;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    plan.top.assign(children, children + xcb_query_tree_children_length(tree.get()));
    // Each child's own children, asked in one round trip.
    std::vector<xcb_query_tree_cookie_t> cookies;
    cookies.reserve(plan.top.size());
    for (const xcb_window_t w : plan.top)
        cookies.push_back(xcb_query_tree(m_connection, w));
    plan.inner.resize(plan.top.size());
    for (size_t i = 0; i < cookies.size(); ++i) {
        const XcbReply<xcb_query_tree_reply_t> sub(xcb_query_tree_reply(m_connection, cookies[i], nullptr));
        if (sub) {
            const xcb_window_t *inner = xcb_query_tree_children(sub.get());
            plan.inner[i].assign(inner, inner + xcb_query_tree_children_length(sub.get()));
        }
    }
    return plan;
}

X11ScreenCapture::WindowRequests X11ScreenCapture::requestWindows(const WindowPlan &plan)
{
    // Every question at once: the server answers them one after the other,
    // with no answer waited for in between.
    WindowRequests r;
    r.tree = xcb_query_tree(m_connection, m_root);
    const auto pidOf = [this](xcb_window_t w) {
        return xcb_get_property(m_connection, 0, w, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    };
    for (size_t i = 0; i < plan.top.size(); ++i) {
        const xcb_window_t w = plan.top[i];
        r.attributes.push_back(xcb_get_window_attributes(m_connection, w));
        r.geometry.push_back(xcb_get_geometry(m_connection, w));
        r.subtree.push_back(xcb_query_tree(m_connection, w));
        r.pids.push_back(pidOf(w));
        for (const xcb_window_t inner : plan.inner[i])
            r.innerPids.push_back(pidOf(inner));
    }
    return r;
}

QList<QRect> X11ScreenCapture::readWindows(const WindowPlan &plan, WindowRequests &r, bool &planned)
{
    // Every answer is read, so that none is left queued.
    const quint32 pid = quint32(getpid());
    bool same = true;
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_connection, r.tree, nullptr));
    if (!tree)
        same = false;
    else {
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        same = std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get())) == plan.top;
    }
    QList<QRect> out;
    size_t nextInner = 0;
    for (size_t i = 0; i < plan.top.size(); ++i) {
        const XcbReply<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(m_connection, r.attributes[i], nullptr));
        const XcbReply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(m_connection, r.geometry[i], nullptr));
        const XcbReply<xcb_query_tree_reply_t> sub(xcb_query_tree_reply(m_connection, r.subtree[i], nullptr));
        bool ours = X11Property::first32(X11Property::reply(m_connection, r.pids[i]).get()) == pid;
        for (size_t j = 0; j < plan.inner[i].size(); ++j)
            ours |= X11Property::first32(X11Property::reply(m_connection, r.innerPids[nextInner++]).get()) == pid;
        if (sub) {
            const xcb_window_t *inner = xcb_query_tree_children(sub.get());
            same = same
                   && std::vector<xcb_window_t>(inner, inner + xcb_query_tree_children_length(sub.get()))
                          == plan.inner[i];
        }
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        if (viewable && ours && g)
            out << QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    }
    // A window that came or went since the plan was made was not asked
    // about: the answers hold only for the windows planned.
    planned = same;
    return out;
}

bool X11ScreenCapture::grabWithOwnWindows(const QRect &pixels, QImage &image, QList<QRect> &own)
{
    // The shared segment is made, and the windows learnt, before the grab;
    // inside it the server answers the pixels and the windows' state in one
    // go, and is released before any answer is read. When the windows
    // changed between the plan and the grab, it is done again.
    prepareSegment(pixels);
    for (int attempt = 0;; ++attempt) {
        const WindowPlan plan = m_pidAtom ? planWindows() : WindowPlan();
        xcb_grab_server(m_connection);
        const ImageRequest imageRequest = requestImage(pixels);
        WindowRequests windowRequests = requestWindows(plan);
        xcb_ungrab_server(m_connection);
        xcb_flush(m_connection);
        image = readImage(imageRequest, pixels);
        bool planned = false;
        own = readWindows(plan, windowRequests, planned);
        if (image.isNull())
            return false;
        if (planned || !m_pidAtom)
            return true;
        if (attempt >= 8)
            return false; // windows that keep coming and going: no capture rather than one of ours read
    }
}
