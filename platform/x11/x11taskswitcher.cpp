/*
 * Sets or clears the skip-taskbar and skip-pager states on the program's windows and dialogs. An
 * event filter on the application catches native windows as they are created, and setListed() goes
 * over those that already exist; both call apply(), which follows m_listed. An unmapped window has
 * its _NET_WM_STATE property rewritten, while for a mapped one a request goes to the window
 * manager. skipsTaskbar() reads the state back from the server.
 */
#include "x11taskswitcher.h"

#include "x11atoms.h"
#include "x11property.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <memory>

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    return X11Atoms::intern(c, name);
}

bool isListable(const QWindow *w)
{
    const Qt::WindowType type = w->type();
    return w->isTopLevel() && (type == Qt::Window || type == Qt::Dialog);
}

std::vector<xcb_atom_t> states(xcb_connection_t *c, xcb_window_t win, xcb_atom_t netWmState)
{
    return X11Property::atoms(c, win, netWmState, 64);
}

// Asked of the server: a window being shown is not mapped yet when its native
// window is made.
bool isMapped(xcb_connection_t *c, xcb_window_t win)
{
    const auto cookie = xcb_get_window_attributes(c, win);
    const XcbReply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(c, cookie, nullptr));
    // A window that is mapped but hidden by an unmapped ancestor counts as mapped. A failed query
    // counts as unmapped.
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

} // namespace

X11TaskSwitcher::X11TaskSwitcher()
{
    if (qApp)
        qApp->installEventFilter(this);
}

void X11TaskSwitcher::setListed(bool listed)
{
    m_listed = listed;
    if (!qApp)
        return;
    // Windows without a handle are passed over because winId() in apply() would create their
    // native window early; eventFilter() marks them when it is made.
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->handle())
            apply(w);
}

bool X11TaskSwitcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PlatformSurface
        && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
               == QPlatformSurfaceEvent::SurfaceCreated) {
        if (auto *w = qobject_cast<QWindow *>(watched))
            apply(w);
    }
    // The filter only watches, so the event still reaches its window.
    return false;
}

void X11TaskSwitcher::apply(QWindow *window) const
{
    xcb_connection_t *c = connection();
    if (!c || !isListable(window))
        return;
    const auto win = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t netWmState = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = atom(c, "_NET_WM_STATE_SKIP_PAGER");
    if (!netWmState || !skipTaskbar || !skipPager)
        return;

    if (isMapped(c, win)) {
        // A mapped window's state belongs to the window manager: ask it.
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = win;
        ev.type = netWmState;
        ev.data.data32[0] = m_listed ? 0 : 1; // _NET_WM_STATE_REMOVE / _ADD
        // One message can carry two states, so both change together.
        ev.data.data32[1] = skipTaskbar;
        ev.data.data32[2] = skipPager;
        ev.data.data32[3] = 1; // from an application
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // The request goes to the root with the event masks a window manager selects there, so it
        // receives the message.
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&ev));
        xcb_flush(c);
        return;
    }
    // Before mapping, the window's own property is what the window manager
    // reads; the toolkit keeps states it did not set itself.
    std::vector<xcb_atom_t> list = states(c, win, netWmState);
    // Both states are taken out first, so adding them again makes no duplicates and the other
    // states survive. When not listed, {modal, skip pager} becomes {modal, skip taskbar, skip
    // pager}.
    std::erase_if(list, [&](xcb_atom_t a) { return a == skipTaskbar || a == skipPager; });
    if (!m_listed) {
        list.push_back(skipTaskbar);
        list.push_back(skipPager);
    }
    // The whole property is replaced, which is why the list had to start from the states already
    // there.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(list.size()), list.data());
    xcb_flush(c);
}

bool X11TaskSwitcher::skipsTaskbar(QWindow *window)
{
    xcb_connection_t *c = connection();
    // The handle is tested before winId() is called, so that asking does not create a native
    // window.
    if (!c || !window->handle())
        return false;
    const xcb_atom_t netWmState = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    for (xcb_atom_t a : states(c, static_cast<xcb_window_t>(window->winId()), netWmState))
        if (a == skipTaskbar)
            return true;
    return false;
}
