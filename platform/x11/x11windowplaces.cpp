#include "x11windowplaces.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {
// Set on events another client sent, which the toolkit takes as they are.
constexpr uint8_t kSentEvent = 0x80;
}

X11WindowPlaces::X11WindowPlaces()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (!it.rem)
        return;
    m_root = it.data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_installed = true;
}

X11WindowPlaces::~X11WindowPlaces()
{
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11WindowPlaces::isOwnTopLevel(quint32 window)
{
    for (const QWindow *w : QGuiApplication::topLevelWindows())
        if (w->handle() && quint32(w->winId()) == window)
            return true;
    return false;
}

bool X11WindowPlaces::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    switch (event->response_type & ~kSentEvent) {
    case XCB_REPARENT_NOTIFY: {
        const auto *e = static_cast<const xcb_reparent_notify_event_t *>(message);
        if (e->event != e->window)
            break; // heard by a parent, told to the window too
        if (e->parent == m_root)
            m_parents.remove(e->window);
        else
            m_parents.insert(e->window, e->parent);
        break;
    }
    case XCB_DESTROY_NOTIFY:
        m_parents.remove(static_cast<const xcb_destroy_notify_event_t *>(message)->window);
        break;
    case XCB_CONFIGURE_NOTIFY: {
        auto *e = static_cast<xcb_configure_notify_event_t *>(message);
        // The server's own event, for a window on the root window: its
        // place is relative to the root, true at the moment of the move.
        if ((event->response_type & kSentEvent) || e->event != e->window || m_parents.contains(e->window)
            || !isOwnTopLevel(e->window))
            break;
        event->response_type |= kSentEvent;
        break;
    }
    default: break;
    }
    return false;
}
