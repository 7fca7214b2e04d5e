/*
 * Tells when an area of the screen has been drawn again after a window left it. watch() subscribes
 * to the top-level window's structure events and to damage on the root, then hands the connection
 * to an X11Departure, which closes it in the end. Call watch() before hiding the window, or its
 * unmapping may be missed. waitRedrawn() reads events until the window is gone and later damage
 * has covered the area, or until the deadline passes or the connection fails.
 */
#include "x11screenredrawwatch.h"

#include "xcbreply.h"

#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

// The child of the root that holds `window`: what leaves the screen when the
// window is hidden (a window manager unmaps its frame after it).
xcb_window_t topLevelOf(xcb_connection_t *c, xcb_window_t window)
{
    xcb_window_t at = window;
    // Each level costs a round trip, so the climb is bounded. When a query fails or the bound is
    // reached, the last window found is used.
    for (int depth = 0; depth < 16; ++depth) {
        const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr));
        if (!tree || tree->parent == XCB_NONE || tree->parent == tree->root)
            return at;
        at = tree->parent;
    }
    return at;
}

class X11Departure : public ScreenRedrawWatch::Departure
{
public:
    X11Departure(xcb_connection_t *c, xcb_window_t topLevel, quint8 damageEvent, const QRegion &area)
        : m_c(c), m_topLevel(topLevel), m_damageEvent(damageEvent), m_left(area)
    {
    }
    // Closing the connection also frees the damage object made on it.
    ~X11Departure() override { xcb_disconnect(m_c); }

    bool waitRedrawn(QDeadlineTimer deadline) override
    {
        while (!(m_gone && m_left.isEmpty())) {
            // Events are drained before poll(): xcb may already have read them from the socket,
            // and poll() would then wait for data that has been consumed.
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                take(e);
                std::free(e);
            }
            if ((m_gone && m_left.isEmpty()) || xcb_connection_has_error(m_c))
                break;
            // Negative for a deadline that never expires; poll() then wakes every 1000 ms to check
            // again. With 250 ms left it waits at most 250.
            const qint64 left = deadline.remainingTime();
            if (left == 0)
                break;
            pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
            ::poll(&p, 1, int(std::min<qint64>(left < 0 ? 1000 : left, 1000)));
        }
        return m_gone && m_left.isEmpty();
    }

private:
    void take(const xcb_generic_event_t *e)
    {
        const quint8 type = e->response_type & 0x7f;
        if (type == XCB_UNMAP_NOTIFY) {
            m_gone = m_gone || reinterpret_cast<const xcb_unmap_notify_event_t *>(e)->window == m_topLevel;
        } else if (type == XCB_DESTROY_NOTIFY) {
            m_gone = m_gone || reinterpret_cast<const xcb_destroy_notify_event_t *>(e)->window == m_topLevel;
        } else if (type == m_damageEvent && m_gone) {
            // What was drawn before the departure was drawn over the window.
            const auto *d = reinterpret_cast<const xcb_damage_notify_event_t *>(e);
            // d->area is relative to the drawable and d->geometry gives the drawable's place, so
            // the sum is in the coordinates of the watched area.
            m_left -= QRect(d->geometry.x + d->area.x, d->geometry.y + d->area.y, d->area.width, d->area.height);
        }
    }

    xcb_connection_t *m_c;
    xcb_window_t m_topLevel;
    quint8 m_damageEvent;
    QRegion m_left; // not drawn again since the departure
    bool m_gone = false;
};

} // namespace

std::unique_ptr<ScreenRedrawWatch::Departure> X11ScreenRedrawWatch::watch(quint32 window, const QRegion &area)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    // xcb_connect() returns an object even on failure, and that has to be released as well.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return nullptr;
    }
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_damage_id);
    const XcbReply<xcb_damage_query_version_reply_t> version(
        ext && ext->present ? xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr) : nullptr);
    if (!version) {
        xcb_disconnect(c);
        return nullptr;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t topLevel = topLevelOf(c, window);
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, topLevel, XCB_CW_EVENT_MASK, &mask);
    // Drawing into the root's area is drawing into every window shown there.
    xcb_damage_create(c, xcb_generate_id(c), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // In place before the window is hidden: the server answers after it has
    // carried out both.
    const XcbReply<xcb_get_input_focus_reply_t> synced(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!synced || xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return nullptr;
    }
    // The server assigns each extension its first event number at run time, so the damage event's
    // code has to be computed and passed on.
    return std::make_unique<X11Departure>(c, topLevel, quint8(ext->first_event + XCB_DAMAGE_NOTIFY), area);
}
