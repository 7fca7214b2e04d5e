#include "x11pointer.h"

#include "xcbreply.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

X11Pointer::State X11Pointer::query()
{
    State state;
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return state;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return state;
    const XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr));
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
