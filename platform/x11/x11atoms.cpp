/*
 * Turns atom names into X atoms, with get() and existing() sharing one cache through lookup(),
 * which falls back to intern() on a miss.
 */
#include "x11atoms.h"

#include "xcbreply.h"

#include <cstring>
#include <xcb/xcb.h>

void X11Atoms::reset(xcb_connection_t *connection)
{
    m_c = connection;
    m_cache.clear();
}

xcb_atom_t X11Atoms::get(const char *name)
{
    return lookup(name, false);
}

xcb_atom_t X11Atoms::existing(const char *name)
{
    return lookup(name, true);
}

xcb_atom_t X11Atoms::lookup(const char *name, bool onlyIfExists)
{
    const QByteArray key(name);
    const auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return it.value();
    const xcb_atom_t atom = intern(m_c, name, onlyIfExists);
    // A missing atom or a failed request is not remembered, so the next call asks the server again
    // and finds an atom made since.
    if (atom != XCB_ATOM_NONE)
        m_cache.insert(key, atom);
    return atom;
}

xcb_atom_t X11Atoms::intern(xcb_connection_t *connection, const char *name, bool onlyIfExists)
{
    // Without a connection each lookup ends here as XCB_ATOM_NONE.
    if (!connection)
        return XCB_ATOM_NONE;
    const auto cookie = xcb_intern_atom(connection, onlyIfExists ? 1 : 0, uint16_t(std::strlen(name)), name);
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
