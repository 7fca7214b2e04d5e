/*
 * Reads X window properties and turns the replies into plain values. cardinal(), window(), atoms()
 * and text() fetch a reply through read() and pass it to first32(), all32() or bytes(), which
 * check its format before touching the data. A null connection or a failed request becomes a null
 * reply, and the decoders turn that into an empty result.
 */
#include "x11property.h"

#include <xcb/xcb.h>

namespace X11Property {

XcbReply<xcb_get_property_reply_t> read(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                        xcb_atom_t type, uint32_t longs)
{
    if (!c)
        return {};
    return reply(c, xcb_get_property(c, 0, window, property, type, 0, longs));
}

XcbReply<xcb_get_property_reply_t> reply(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    return XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr));
}

std::optional<quint32> first32(const xcb_get_property_reply_t *reply)
{
    // The length is in bytes, so one value needs 4. A property that does not exist has format 0
    // and ends here too.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply) < 4)
        return std::nullopt;
    return *static_cast<const quint32 *>(xcb_get_property_value(reply));
}

std::vector<quint32> all32(const xcb_get_property_reply_t *reply)
{
    if (!reply || reply->format != 32)
        return {};
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
    // 12 bytes give three values.
    return std::vector<quint32>(data, data + xcb_get_property_value_length(reply) / 4);
}

QByteArray bytes(const xcb_get_property_reply_t *reply)
{
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
}

std::optional<quint32> cardinal(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The temporary reply lives until the end of this statement, long enough for first32() to copy
    // the value out.
    return first32(read(c, window, property, type, 1).get());
}

std::optional<xcb_window_t> window(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property)
{
    return first32(read(c, w, property, XCB_ATOM_WINDOW, 1).get());
}

std::vector<xcb_atom_t> atoms(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, uint32_t longs)
{
    const XcbReply<xcb_get_property_reply_t> r = read(c, window, property, XCB_ATOM_ATOM, longs);
    if (!r || r->type != XCB_ATOM_ATOM)
        return {};
    return all32(r.get());
}

QByteArray text(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, uint32_t longs)
{
    return bytes(read(c, window, property, type, longs).get());
}

} // namespace X11Property
