#pragma once

// The windows mapped on the screen and the first drawing into each, watched on
// an X connection of their own: a window mapped is not yet a bubble a user
// sees, its pixels come when the program paints it. Every window made on the
// screen gets a damage record as it is made, before it can be mapped, so a
// paint that follows its map at once is never missed. Windows drawn with no
// background of their own (as Qt makes them) show nothing new until painted.

#include "x11testclient.h"

#include <QHash>
#include <optional>
#include <poll.h>
#include <xcb/damage.h>

class X11PaintWatch
{
public:
    explicit X11PaintWatch(const QByteArray &display) : m_client(display)
    {
        if (!m_client.ok())
            return;
        xcb_connection_t *c = m_client.connection();
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_damage_id);
        if (!ext || !ext->present)
            return;
        m_damageEvent = ext->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, m_client.root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
        m_ok = true;
    }

    bool ok() const { return m_ok; }

    // A window mapped and then drawn into, with the times of both on `clock`.
    struct Shown
    {
        xcb_window_t window = 0;
        double mappedMs = 0;
        double paintedMs = 0;
    };
    // The first window mapped from now on that is drawn into (windows that
    // take input only, as a click shield, are mapped but never drawn),
    // none within `ms`.
    std::optional<Shown> nextPainted(const QElapsedTimer &clock, int ms)
    {
        QHash<xcb_window_t, double> mapped;
        std::optional<Shown> shown;
        each(ms, [&](const xcb_generic_event_t *e, uint8_t type) {
            const double now = double(clock.nsecsElapsed()) / 1e6;
            if (type == XCB_MAP_NOTIFY)
                mapped.insert(reinterpret_cast<const xcb_map_notify_event_t *>(e)->window, now);
            else if (type == m_damageEvent) {
                const xcb_window_t w = reinterpret_cast<const xcb_damage_notify_event_t *>(e)->drawable;
                if (mapped.contains(w))
                    shown = Shown{w, mapped.value(w), now};
            }
            return shown.has_value();
        });
        return shown;
    }
    // Waits until `window` is unmapped; false when it is not within `ms`.
    bool unmapped(xcb_window_t window, int ms)
    {
        return each(ms, [&](const xcb_generic_event_t *e, uint8_t type) {
            return type == XCB_UNMAP_NOTIFY && reinterpret_cast<const xcb_unmap_notify_event_t *>(e)->window == window;
        });
    }

    // Forgets the events so far, keeping track of the windows made meanwhile.
    void drain()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_client.connection())) {
            track(e);
            free(e);
        }
    }

private:
    // A damage record for each window made, reporting every drawing.
    void track(const xcb_generic_event_t *e)
    {
        if ((e->response_type & 0x7f) != XCB_CREATE_NOTIFY)
            return;
        xcb_connection_t *c = m_client.connection();
        xcb_damage_create(c, xcb_generate_id(c), reinterpret_cast<const xcb_create_notify_event_t *>(e)->window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(c);
    }

    // Hands each event to `done` until it says so (true) or `ms` has passed
    // (false).
    template<typename Done>
    bool each(int ms, Done done)
    {
        xcb_connection_t *c = m_client.connection();
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            xcb_generic_event_t *e = xcb_poll_for_event(c);
            if (!e) {
                const int left = ms - int(waited.elapsed());
                if (left <= 0 || ::poll(&fd, 1, left) < 0)
                    return false;
                continue;
            }
            track(e);
            const bool over = done(e, uint8_t(e->response_type & 0x7f));
            free(e);
            if (over)
                return true;
        }
    }

    X11TestClient m_client;
    uint8_t m_damageEvent = 0;
    bool m_ok = false;
};
