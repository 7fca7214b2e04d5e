#pragma once

#include <QByteArray>
#include <QHash>
#include <xcb/xproto.h>

struct xcb_connection_t;

// Atoms of one X connection by name, asked of the server once each. Used on
// the thread that owns the connection.
class X11Atoms
{
public:
    explicit X11Atoms(xcb_connection_t *connection = nullptr) : m_c(connection) {}

    // A connection made again after a failure: atoms belong to the server,
    // but a new server may give other numbers.
    void reset(xcb_connection_t *connection);
    // The atom, made when the server does not know it yet; XCB_ATOM_NONE when
    // the server does not answer.
    xcb_atom_t get(const char *name);
    // The atom only when some client made it already, else XCB_ATOM_NONE
    // (a property never set cannot be read anyway). Not cached when absent.
    xcb_atom_t existing(const char *name);

    // One atom asked of the server, without a cache.
    static xcb_atom_t intern(xcb_connection_t *connection, const char *name, bool onlyIfExists = false);

private:
    xcb_atom_t lookup(const char *name, bool onlyIfExists);

    xcb_connection_t *m_c;
    QHash<QByteArray, xcb_atom_t> m_cache;
};
