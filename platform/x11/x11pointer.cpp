#include "x11pointer.h"

#include "xcbreply.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// A connection of the pointer's own: a round trip on the toolkit's would wake
// the toolkit's event-reading thread to hand the reply on, one more wake-up
// for every pass of the pointer-rest tick.
struct OwnConnection
{
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;

    OwnConnection()
    {
        int screen = 0;
        c = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            c = nullptr;
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screen && it.rem; ++i)
            xcb_screen_next(&it);
        root = it.data ? it.data->root : 0;
    }
    ~OwnConnection()
    {
        if (c)
            xcb_disconnect(c);
    }
};

} // namespace

X11Pointer::State X11Pointer::query()
{
    State state;
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *toolkit = x11 ? x11->connection() : nullptr;
    if (!toolkit)
        return state;
    static OwnConnection own;
    // The toolkit's connection when no other could be opened.
    xcb_connection_t *c = own.c && own.root ? own.c : toolkit;
    xcb_window_t root = c == own.c ? own.root : 0;
    if (!root) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        if (!screen)
            return state;
        root = screen->root;
    }
    const XcbReply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr));
    if (!reply)
        return state;
    state.pos = QPoint(reply->root_x, reply->root_y);
    const uint16_t mask = reply->mask;
    state.anyButton = mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3);
    if (mask & XCB_MOD_MASK_SHIFT)
        state.modifiers |= Qt::ShiftModifier;
    if (mask & XCB_MOD_MASK_CONTROL)
        state.modifiers |= Qt::ControlModifier;
    // Alt and the logo key sit on Mod1 and Mod4 in the layouts of this desktop.
    if (mask & XCB_MOD_MASK_1)
        state.modifiers |= Qt::AltModifier;
    if (mask & XCB_MOD_MASK_4)
        state.modifiers |= Qt::MetaModifier;
    return state;
}
