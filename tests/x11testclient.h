#pragma once

// Another X client for tests of the program's global input: it holds keys,
// types and clicks through XTest, and keeps a window that records the
// button events it receives. Its own connection, so the server treats it
// as a separate program.

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QString>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

class X11TestClient
{
public:
    explicit X11TestClient(const QByteArray &display)
    {
        int screen = 0;
        m_c = xcb_connect(display.constData(), &screen);
        if (!xcb_connection_has_error(m_c))
            m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    }
    ~X11TestClient() { xcb_disconnect(m_c); }

    bool ok() const { return m_screen != nullptr; }
    xcb_connection_t *connection() const { return m_c; }
    xcb_window_t root() const { return m_screen->root; }

    // The keycode of a keysym at its first level, 0 when none.
    xcb_keycode_t keycode(xcb_keysym_t sym) const
    {
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> map(
            xcb_get_keyboard_mapping_reply(m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, count), nullptr),
            &free);
        if (!map)
            return 0;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int i = 0; i < count; ++i)
            if (syms[i * map->keysyms_per_keycode] == sym)
                return xcb_keycode_t(setup->min_keycode + i);
        return 0;
    }

    // Grabs a key with the given modifier masks; true when every grab held.
    bool grabKey(xcb_keycode_t key, const QList<quint16> &masks)
    {
        bool all = true;
        for (quint16 mask : masks) {
            xcb_generic_error_t *e = xcb_request_check(
                m_c, xcb_grab_key_checked(m_c, 1, root(), mask, key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            all = all && !e;
            free(e);
        }
        return all;
    }
    void ungrabKey(xcb_keycode_t key)
    {
        xcb_ungrab_key(m_c, key, root(), XCB_MOD_MASK_ANY);
        sync();
    }

    void key(xcb_keycode_t code, bool down)
    {
        xcb_test_fake_input(m_c, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
    }
    // Several key changes sent together, so that no pause can come between them.
    void keys(const QList<std::pair<xcb_keycode_t, bool>> &changes)
    {
        for (const auto &[code, down] : changes)
            xcb_test_fake_input(m_c, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
    }
    void moveTo(QPoint p)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root(), int16_t(p.x()), int16_t(p.y()), 0);
        sync();
    }
    void button(int button, bool down)
    {
        xcb_test_fake_input(m_c, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, uint8_t(button), XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
        sync();
    }

    // A plain window at the bottom of the stack that records its button events.
    void openRecordingWindow(QRect r)
    {
        m_window = xcb_generate_id(m_c);
        const uint32_t mask = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_EXPOSURE;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, root(), int16_t(r.x()), int16_t(r.y()),
                          uint16_t(r.width()), uint16_t(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          m_screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        xcb_map_window(m_c, m_window);
        sync();
    }
    // Raises the recording window to the top of the stack, as an
    // application does when it presents its window again.
    void raise()
    {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_c, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        sync();
    }
    // "press 1", "release 1" for each button event received so far (wheel
    // steps left out).
    QStringList buttonEvents()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
            const int type = e->response_type & 0x7f;
            if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE) {
                const auto *b = reinterpret_cast<xcb_button_press_event_t *>(e);
                if (b->event == m_window && b->detail < 4)
                    m_buttons << QStringLiteral("%1 %2")
                                     .arg(type == XCB_BUTTON_PRESS ? QStringLiteral("press") : QStringLiteral("release"))
                                     .arg(b->detail);
            }
            free(e);
        }
        return m_buttons;
    }
    void clearButtonEvents()
    {
        buttonEvents();
        m_buttons.clear();
    }

    // Viewable input-only override-redirect windows: click shields.
    int shieldWindows() const
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(m_c, xcb_query_tree(m_c, root()), nullptr), &free);
        if (!tree)
            return -1;
        int n = 0;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> a(
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, children[i]), nullptr), &free);
            if (a && a->_class == XCB_WINDOW_CLASS_INPUT_ONLY && a->map_state == XCB_MAP_STATE_VIEWABLE
                && a->override_redirect)
                ++n;
        }
        return n;
    }

    // Makes the recording window the active one, as a window manager does,
    // with `pid` as its process.
    void activate(quint32 pid)
    {
        const auto atom = [this](const char *name) {
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> r(
                xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr), &free);
            return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        };
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, root(), atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                            &m_window);
        sync();
    }

    void sync()
    {
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_screen_t *m_screen = nullptr;
    xcb_window_t m_window = 0;
    QStringList m_buttons;
};
