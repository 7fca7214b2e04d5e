#pragma once

#include "xcbreply.h"

#include <QByteArray>
#include <optional>
#include <vector>
#include <xcb/xproto.h>

struct xcb_connection_t;

// A window property read from the X server, by the shape the caller expects:
// a value of the wrong format or too short reads as nothing.
namespace X11Property {

// The raw reply, up to `longs` 32-bit words; null when the server refused.
XcbReply<xcb_get_property_reply_t> read(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                        xcb_atom_t type, uint32_t longs = 4096);
// The reply to a request sent earlier (several asked in one round trip).
XcbReply<xcb_get_property_reply_t> reply(xcb_connection_t *c, xcb_get_property_cookie_t cookie);

// The first 32-bit value of a reply (a CARDINAL, a WINDOW, an ATOM).
std::optional<quint32> first32(const xcb_get_property_reply_t *reply);
// Every 32-bit value of a reply.
std::vector<quint32> all32(const xcb_get_property_reply_t *reply);
// The bytes of an 8-bit reply (a STRING, a UTF8_STRING); empty otherwise.
QByteArray bytes(const xcb_get_property_reply_t *reply);

// The same, read in one call.
std::optional<quint32> cardinal(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                xcb_atom_t type = XCB_ATOM_CARDINAL);
std::optional<xcb_window_t> window(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property);
std::vector<xcb_atom_t> atoms(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, uint32_t longs = 64);
QByteArray text(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                uint32_t longs = 4096);

} // namespace X11Property
