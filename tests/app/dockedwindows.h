#pragma once

// The program's windows that a tray host has docked in a private X session.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <xcb/xcb.h>

struct DockedWindow
{
    quint32 id;
    QByteArray windowClass; // "instance\0class\0", as the window states it
};

// The windows of the program's class that sit inside another window than
// the root: the icons a tray host has docked. None without a connection.
inline std::optional<QList<DockedWindow>> dockedWindows(const QString &display)
{
    const QByteArray name = display.toLatin1();
    xcb_connection_t *c = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return std::nullopt;
    }
    QList<DockedWindow> found;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    QList<xcb_window_t> pending{root};
    while (!pending.isEmpty()) {
        const xcb_window_t w = pending.takeFirst();
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree)
            continue;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            pending << children[i];
            if (w == root)
                continue;
            xcb_get_property_reply_t *cls = xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
            if (cls) {
                const QByteArray value(static_cast<const char *>(xcb_get_property_value(cls)),
                                       xcb_get_property_value_length(cls));
                if (value.toLower().contains("orlyn"))
                    found << DockedWindow{children[i], value};
                free(cls);
            }
        }
        free(tree);
    }
    xcb_disconnect(c);
    return found;
}
