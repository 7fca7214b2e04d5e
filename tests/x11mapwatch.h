#pragma once

// The windows mapped and unmapped on the screen, watched on an X connection
// of their own: the time a bubble takes is the time until its window comes.

#include "x11testclient.h"

#include <optional>
#include <poll.h>

class X11MapWatch
{
public:
    explicit X11MapWatch(const QByteArray &display) : m_client(display)
    {
        if (!m_client.ok())
            return;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_client.connection(), m_client.root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_client.connection());
    }

    bool ok() const { return m_client.ok(); }

    // The window of the next event of `type` (XCB_MAP_NOTIFY or
    // XCB_UNMAP_NOTIFY), none when no event at all comes within `ms`.
    std::optional<xcb_window_t> next(uint8_t type, int ms)
    {
        xcb_connection_t *c = m_client.connection();
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        for (;;) {
            xcb_generic_event_t *e = xcb_poll_for_event(c);
            if (!e) {
                if (::poll(&fd, 1, ms) <= 0)
                    return std::nullopt;
                continue;
            }
            const uint8_t got = e->response_type & 0x7f;
            std::optional<xcb_window_t> w;
            if (got == type && type == XCB_MAP_NOTIFY)
                w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
            else if (got == type && type == XCB_UNMAP_NOTIFY)
                w = reinterpret_cast<xcb_unmap_notify_event_t *>(e)->window;
            free(e);
            if (w)
                return w;
        }
    }

    // Forgets the events so far.
    void drain()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_client.connection()))
            free(e);
    }

private:
    X11TestClient m_client;
};
