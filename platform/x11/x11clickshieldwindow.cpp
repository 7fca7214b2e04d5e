#include "x11clickshieldwindow.h"

#include "x11windows.h"
#include "xcbreply.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

namespace {

xcb_connection_t *toolkitConnection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

ModifierKeys modifiersOf(quint16 state)
{
    ModifierKeys m;
    if (state & XCB_MOD_MASK_SHIFT)
        m |= ModifierKey::Shift;
    if (state & XCB_MOD_MASK_CONTROL)
        m |= ModifierKey::Control;
    if (state & XCB_MOD_MASK_1)
        m |= ModifierKey::Alt;
    if (state & XCB_MOD_MASK_4)
        m |= ModifierKey::Super;
    return m;
}

} // namespace

X11ClickShieldWindow::X11ClickShieldWindow() : m_c(toolkitConnection())
{
    if (!m_c)
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    m_root = screen->root;
    m_width = screen->width_in_pixels;
    m_height = screen->height_in_pixels;
    const xcb_query_extension_reply_t *fixes = xcb_get_extension_data(m_c, &xcb_xfixes_id);
    if (fixes && fixes->present) {
        const XcbReply<xcb_xfixes_query_version_reply_t> v(
            xcb_xfixes_query_version_reply(m_c, xcb_xfixes_query_version(m_c, 5, 0), nullptr));
        m_shapes = v && v->major_version >= 2;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11ClickShieldWindow::~X11ClickShieldWindow()
{
    if (!m_c)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    follow({});
    destroyWindow();
}

bool X11ClickShieldWindow::cover(const QList<QRect> &holes)
{
    // Without input shapes the holes cannot be made: better no shield than
    // one over the program's own windows.
    if (!m_c || !m_shapes)
        return false;
    m_wanted = true;
    m_holes = holes;
    if (!m_window) {
        // Screens may have been added or resized since the last time.
        const XcbReply<xcb_get_geometry_reply_t> root(
            xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, m_root), nullptr));
        if (root) {
            m_width = root->width;
            m_height = root->height;
        }
        m_window = xcb_generate_id(m_c);
        const uint32_t values[] = {1, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, m_width, m_height, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        watchStacking(true);
    }
    setHoles(holes);
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_c, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_map_window(m_c, m_window);
    xcb_flush(m_c);
    return true;
}

void X11ClickShieldWindow::watchStacking(bool on)
{
    // Event masks are each client's own: the toolkit's own choice of the
    // root's events is kept, and the root's children's changes added to it.
    if (on) {
        const XcbReply<xcb_get_window_attributes_reply_t> root(
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, m_root), nullptr));
        if (!root)
            return;
        m_rootMask = root->your_event_mask & ~uint32_t(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }
    const uint32_t mask = on ? m_rootMask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : m_rootMask;
    xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
}

quint32 X11ClickShieldWindow::changedChildOfRoot(const void *message) const
{
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    xcb_window_t parent = XCB_WINDOW_NONE, window = XCB_WINDOW_NONE;
    switch (event->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
        parent = e->event;
        window = e->window;
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_map_notify_event_t *>(event);
        parent = e->event;
        window = e->window;
        break;
    }
    case XCB_CIRCULATE_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_circulate_notify_event_t *>(event);
        parent = e->event;
        window = e->window;
        break;
    }
    default: return XCB_WINDOW_NONE;
    }
    return parent == m_root && window != m_root ? window : XCB_WINDOW_NONE;
}

void X11ClickShieldWindow::setHoles(const QList<QRect> &holes)
{
    const xcb_rectangle_t whole{0, 0, m_width, m_height};
    std::vector<xcb_rectangle_t> cut;
    for (const QRect &h : holes)
        if (!h.isEmpty())
            cut.push_back({int16_t(h.x()), int16_t(h.y()), uint16_t(h.width()), uint16_t(h.height())});
    const xcb_xfixes_region_t region = xcb_generate_id(m_c);
    const xcb_xfixes_region_t out = xcb_generate_id(m_c);
    xcb_xfixes_create_region(m_c, region, 1, &whole);
    xcb_xfixes_create_region(m_c, out, uint32_t(cut.size()), cut.data());
    xcb_xfixes_subtract_region(m_c, region, out, region);
    xcb_xfixes_set_window_shape_region(m_c, m_window, XCB_SHAPE_SK_INPUT, 0, 0, region);
    xcb_xfixes_destroy_region(m_c, out);
    xcb_xfixes_destroy_region(m_c, region);
}

void X11ClickShieldWindow::uncover()
{
    m_wanted = false;
    follow({});
    finishUncover();
}

void X11ClickShieldWindow::follow(const QList<quint32> &windows)
{
    if (!m_c)
        return;
    m_followed = QSet<quint32>(windows.cbegin(), windows.cend());
    // The toolkit hears of its own windows' structure already; the frames
    // around them are asked for here, before the holes are measured, so
    // that no move after that measure goes unheard.
    QSet<quint32> frames;
    for (quint32 w : windows)
        if (const std::optional<quint32> frame = frameOf(w))
            frames.insert(*frame);
    const auto ask = [this](quint32 frame, uint32_t mask) {
        // A frame the window manager destroyed meanwhile answers with an
        // error, dropped here rather than reported by the toolkit.
        xcb_discard_reply(m_c, xcb_change_window_attributes_checked(m_c, frame, XCB_CW_EVENT_MASK, &mask).sequence);
    };
    for (quint32 frame : std::as_const(frames))
        if (!m_frames.contains(frame))
            ask(frame, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    for (quint32 frame : std::as_const(m_frames))
        if (!frames.contains(frame))
            ask(frame, XCB_EVENT_MASK_NO_EVENT);
    m_frames = frames;
    xcb_flush(m_c);
}

std::optional<quint32> X11ClickShieldWindow::frameOf(quint32 window) const
{
    const std::optional<quint32> top = X11Windows::topLevelOf(m_c, m_root, window);
    return top == window ? std::nullopt : top;
}

bool X11ClickShieldWindow::movesAFollowedFrame(const void *message) const
{
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
        return m_frames.contains(e->window) || m_followed.contains(e->window);
    }
    case XCB_REPARENT_NOTIFY:
        return m_followed.contains(reinterpret_cast<const xcb_reparent_notify_event_t *>(event)->window);
    default: return false;
    }
}

void X11ClickShieldWindow::finishUncover()
{
    if (!m_window || m_wanted)
        return;
    // A button pressed on the shield is still down: its release must come
    // here, not to the application below, which never saw the press. The
    // filter removes the shield once that release is in.
    if (!m_down.isEmpty())
        return;
    // The press may be on its way to the filter still; look again shortly.
    if (buttonsDown()) {
        QTimer::singleShot(20, &m_context, [this] { finishUncover(); });
        return;
    }
    destroyWindow();
}

bool X11ClickShieldWindow::buttonsDown() const
{
    const XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr));
    return reply
           && (reply->mask
               & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5));
}

void X11ClickShieldWindow::destroyWindow()
{
    if (!m_window)
        return;
    watchStacking(false);
    xcb_destroy_window(m_c, m_window);
    xcb_flush(m_c);
    m_window = 0;
    m_down.clear();
    m_passOn.clear();
}

void X11ClickShieldWindow::replay(quint8 button)
{
    // Out of the way first; the server runs the played input before the
    // next request, so the shield can come back right after.
    xcb_unmap_window(m_c, m_window);
    xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (m_wanted && m_down.isEmpty()) {
        xcb_map_window(m_c, m_window);
    }
    xcb_flush(m_c);
}

bool X11ClickShieldWindow::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The toolkit still handles the events of its own windows.
    if (movesAFollowedFrame(event)) {
        if (framesChanged)
            framesChanged();
        return false;
    }
    if (!m_window)
        return false;
    // Without a window manager, a window another application raises or maps
    // goes over the shield, and the clicks meant for the shield reach it:
    // the shield goes back on top. Only the root's children's changes asked
    // for here are taken; the toolkit never asked for them.
    if (const quint32 child = changedChildOfRoot(event)) {
        if (m_wanted && child != m_window) {
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(m_c, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            xcb_flush(m_c);
        }
        return true;
    }
    const int type = event->response_type & 0x7f;
    if (type != XCB_BUTTON_PRESS && type != XCB_BUTTON_RELEASE)
        return false;
    const auto *b = reinterpret_cast<const xcb_button_press_event_t *>(event);
    if (b->event != m_window)
        return false;

    if (type == XCB_BUTTON_PRESS) {
        m_down.insert(b->detail);
        // Only the left button dismisses; the others and the wheel belong to
        // the application below.
        bool passOn = b->detail != XCB_BUTTON_INDEX_1;
        if (!passOn && pressed)
            passOn = pressed(QPoint(b->root_x, b->root_y), modifiersOf(b->state)) == Answer::PassOn;
        if (passOn)
            m_passOn.insert(b->detail);
        return true;
    }
    // A release is ours only when its press was.
    if (!m_down.remove(b->detail))
        return true;
    if (m_passOn.remove(b->detail))
        replay(b->detail);
    finishUncover();
    return true;
}
