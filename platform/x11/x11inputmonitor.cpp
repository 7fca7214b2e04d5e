#include "x11inputmonitor.h"

#include "x11atoms.h"
#include "x11property.h"

#include <QHash>
#include <QSet>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <pthread.h>
#include <thread>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace {

qint64 steadyNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    return X11Atoms::intern(c, name);
}

quint32 windowProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    return X11Property::cardinal(c, w, property, type).value_or(0);
}

// Which of the program's modifier keys each keycode is, from the server's
// modifier map: Shift, Control, Mod1 (Alt) and Mod4 (Super).
QHash<xcb_keycode_t, ModifierKey> modifierKeys(xcb_connection_t *c)
{
    QHash<xcb_keycode_t, ModifierKey> keys;
    XcbReply<xcb_get_modifier_mapping_reply_t> map(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (!map)
        return keys;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int per = map->keycodes_per_modifier;
    const std::pair<int, ModifierKey> wanted[] = {
        {0, ModifierKey::Shift}, {2, ModifierKey::Control}, {3, ModifierKey::Alt}, {6, ModifierKey::Super}};
    for (const auto &[index, key] : wanted)
        for (int i = 0; i < per; ++i)
            if (const xcb_keycode_t code = codes[index * per + i])
                keys.insert(code, key);
    return keys;
}

} // namespace

X11InputMonitor::X11InputMonitor(bool pointerMoves) : m_pointerMoves(pointerMoves) {}

X11InputMonitor::~X11InputMonitor()
{
    stop();
}

bool X11InputMonitor::start(std::function<void(const InputEvent &)> handler)
{
    stop();
    int screen = 0;
    m_c = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(m_c)) {
        xcb_disconnect(m_c);
        m_c = nullptr;
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;

    const xcb_query_extension_reply_t *xi = xcb_get_extension_data(m_c, &xcb_input_id);
    XcbReply<xcb_input_xi_query_version_reply_t> version(
        xi && xi->present ? xcb_input_xi_query_version_reply(m_c, xcb_input_xi_query_version(m_c, 2, 2), nullptr)
                          : nullptr);
    if (!version || version->major_version < 2) {
        xcb_disconnect(m_c);
        m_c = nullptr;
        return false;
    }
    m_xiOpcode = xi->major_opcode;

    struct
    {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE
               | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE};
    xcb_input_xi_select_events(m_c, m_root, 1, &mask.head);
    // Pointer moves come on a connection of their own, read in batches, so
    // that keys and buttons behind a thousand moves a second are not kept
    // waiting for the next batch.
    if (m_pointerMoves) {
        m_motion = xcb_connect(nullptr, nullptr);
        const xcb_query_extension_reply_t *motionXi =
            xcb_connection_has_error(m_motion) ? nullptr : xcb_get_extension_data(m_motion, &xcb_input_id);
        XcbReply<xcb_input_xi_query_version_reply_t> motionVersion(
            motionXi && motionXi->present
                ? xcb_input_xi_query_version_reply(m_motion, xcb_input_xi_query_version(m_motion, 2, 2), nullptr)
                : nullptr);
        if (!motionVersion) {
            xcb_disconnect(m_motion);
            m_motion = nullptr;
        } else {
            decltype(mask) motionMask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_MOTION};
            xcb_input_xi_select_events(m_motion, m_root, 1, &motionMask.head);
            xcb_flush(m_motion);
        }
    }
    const uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &rootMask);
    m_activeAtom = internAtom(m_c, "_NET_ACTIVE_WINDOW");
    m_pidAtom = internAtom(m_c, "_NET_WM_PID");
    // A window of our own to wake the reading thread when stopping.
    m_wakeWindow = xcb_generate_id(m_c);
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_wakeWindow, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(m_c);

    m_handler = std::move(handler);
    m_receiver = std::make_unique<QObject>();
    m_stopping = false;
    m_moveTime = X11EventTime();
    if (m_motion)
        m_moves.setPendingReader([this] { readMoves(); });
    m_thread = std::thread([this] {
        pthread_setname_np(pthread_self(), "orlyn-input"); // named for whoever profiles the program
        run();
    });

    // The application in front now counts as just activated.
    InputEvent first;
    first.kind = InputEvent::Kind::AppActivated;
    const xcb_window_t active = windowProperty(m_c, m_root, m_activeAtom, XCB_ATOM_WINDOW);
    first.pid = active ? windowProperty(m_c, active, m_pidAtom, XCB_ATOM_CARDINAL) : 0;
    first.receivedNs = steadyNs();
    if (active)
        deliver(first);
    return true;
}

void X11InputMonitor::stop()
{
    if (!m_c)
        return;
    m_moves.setPendingReader(nullptr);
    m_stopping = true;
    wakeThread();
    if (m_thread.joinable())
        m_thread.join();
    m_receiver.reset(); // drops events not yet handled
    m_moves.reset();
    if (m_motion)
        xcb_disconnect(m_motion);
    m_motion = nullptr;
    xcb_disconnect(m_c);
    m_c = nullptr;
    m_handler = nullptr;
    m_modifiers = 0;
}

bool X11InputMonitor::awaitPointerMove(qint64 sinceNs)
{
    if (!m_c || !m_motion)
        return false;
    readMoves(); // what waits unread says whether the pointer still moves
    if (!m_moves.await(m_receiver.get(), m_handler, sinceNs))
        return false;
    // The thread may be in a pause of the moves' connection: it reads them
    // at once from now on.
    wakeThread();
    return true;
}

void X11InputMonitor::wakeThread()
{
    xcb_client_message_event_t wake{};
    wake.response_type = XCB_CLIENT_MESSAGE;
    wake.format = 32;
    wake.window = m_wakeWindow;
    wake.type = XCB_ATOM_NONE;
    xcb_send_event(m_c, 0, m_wakeWindow, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&wake));
    xcb_flush(m_c);
}

ModifierKeys X11InputMonitor::modifiers() const
{
    return ModifierKeys::fromInt(m_modifiers.load());
}

void X11InputMonitor::deliver(InputEvent e)
{
    QMetaObject::invokeMethod(
        m_receiver.get(), [handler = m_handler, e] { handler(e); }, Qt::QueuedConnection);
}

void X11InputMonitor::run()
{
    const QHash<xcb_keycode_t, ModifierKey> modifierCodes = modifierKeys(m_c);
    QSet<xcb_keycode_t> heldModifiers;
    const auto currentModifiers = [&] {
        ModifierKeys m;
        for (xcb_keycode_t code : std::as_const(heldModifiers))
            m |= modifierCodes.value(code);
        return m;
    };
    const auto pointer = [this] {
        XcbReply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr));
        return reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
    };

    // One event of the keys' and buttons' connection.
    const auto handle = [&](const xcb_generic_event_t *raw) {
        const int type = raw->response_type & 0x7f;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(raw);
            if (p->window != m_root || p->atom != m_activeAtom)
                return;
            InputEvent e;
            e.kind = InputEvent::Kind::AppActivated;
            e.receivedNs = steadyNs();
            const xcb_window_t active = windowProperty(m_c, m_root, m_activeAtom, XCB_ATOM_WINDOW);
            if (!active)
                return;
            e.pid = windowProperty(m_c, active, m_pidAtom, XCB_ATOM_CARDINAL);
            deliver(e);
            return;
        }
        if (type != XCB_GE_GENERIC)
            return;
        const auto *ge = reinterpret_cast<const xcb_ge_generic_event_t *>(raw);
        if (ge->extension != m_xiOpcode)
            return;
        InputEvent e;
        e.receivedNs = steadyNs();
        switch (ge->event_type) {
        case XCB_INPUT_RAW_BUTTON_PRESS:
        case XCB_INPUT_RAW_BUTTON_RELEASE: {
            const auto *b = reinterpret_cast<const xcb_input_raw_button_press_event_t *>(raw);
            const bool press = ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS;
            e.modifiers = currentModifiers();
            if (b->detail >= 4 && b->detail <= 7) {
                if (!press)
                    return; // a wheel step is one press and its release
                e.kind = InputEvent::Kind::Scroll;
                e.delta = b->detail == 4 ? QPoint(0, 1)
                          : b->detail == 5 ? QPoint(0, -1)
                          : b->detail == 6 ? QPoint(-1, 0)
                                           : QPoint(1, 0);
            } else {
                e.kind = press ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
                e.button = int(b->detail);
            }
            e.position = pointer();
            deliver(e);
            break;
        }
        case XCB_INPUT_RAW_KEY_PRESS:
        case XCB_INPUT_RAW_KEY_RELEASE: {
            const auto *k = reinterpret_cast<const xcb_input_raw_key_press_event_t *>(raw);
            const xcb_keycode_t code = xcb_keycode_t(k->detail);
            const bool press = ge->event_type == XCB_INPUT_RAW_KEY_PRESS;
            if (modifierCodes.contains(code)) {
                // A held modifier repeating is no change.
                if (press == heldModifiers.contains(code))
                    return;
                if (press)
                    heldModifiers.insert(code);
                else
                    heldModifiers.remove(code);
                e.kind = InputEvent::Kind::ModifiersChanged;
                e.modifiers = currentModifiers();
                m_modifiers = e.modifiers.toInt();
                deliver(e);
            } else if (press) {
                e.kind = InputEvent::Kind::KeyDown;
                e.modifiers = currentModifiers();
                deliver(e);
            }
            break;
        }
        default: break;
        }
    };

    // A pointer moving a thousand times a second would wake this thread as
    // often. While a move is asked for, moves are read at once; else the
    // moves' connection is read twice a second at most, and whoever asks for
    // the latest move's time reads what waits (`MoveNotice::latestMoveNs`).
    // Keys, buttons and the window in front are read at once whenever they
    // come.
    constexpr qint64 kMovePauseNs = 500 * 1000000LL;
    qint64 movesPausedUntilNs = 0;
    pollfd fds[2] = {{xcb_get_file_descriptor(m_c), POLLIN, 0},
                     {m_motion ? xcb_get_file_descriptor(m_motion) : -1, POLLIN, 0}};
    for (;;) {
        while (xcb_generic_event_t *raw = xcb_poll_for_event(m_c)) {
            XcbReply<xcb_generic_event_t> event(raw);
            if (m_stopping)
                return;
            handle(raw);
        }
        if (m_stopping || xcb_connection_has_error(m_c))
            return;
        qint64 now = steadyNs();
        if (m_motion && (m_moves.awaited() || now >= movesPausedUntilNs)) {
            if (xcb_connection_has_error(m_motion))
                return;
            if (readMoves())
                movesPausedUntilNs = now + kMovePauseNs;
        }
        now = steadyNs();
        const bool watchMoves = m_motion && (m_moves.awaited() || now >= movesPausedUntilNs);
        const int timeoutMs = !m_motion || watchMoves ? -1 : int((movesPausedUntilNs - now + 999999) / 1000000);
        if (poll(fds, watchMoves ? 2 : 1, timeoutMs) < 0 && errno != EINTR)
            return;
    }
}

bool X11InputMonitor::readMoves()
{
    // On this monitor's thread and on the main thread: one at a time, so
    // that the server's stamps are mapped in the order they were read.
    const std::lock_guard<std::mutex> lock(m_motionLock);
    qint64 latestNs = 0;
    const qint64 readNs = steadyNs();
    while (xcb_generic_event_t *raw = xcb_poll_for_event(m_motion)) {
        XcbReply<xcb_generic_event_t> event(raw);
        const auto *ge = reinterpret_cast<const xcb_ge_generic_event_t *>(raw);
        if ((raw->response_type & 0x7f) != XCB_GE_GENERIC || ge->extension != m_xiOpcode
            || ge->event_type != XCB_INPUT_RAW_MOTION)
            continue;
        // Timed by the server's stamp: a move read late keeps its own time.
        const auto *m = reinterpret_cast<const xcb_input_raw_motion_event_t *>(raw);
        latestNs = std::max(latestNs, m_moveTime.happenedNs(m->time, readNs));
    }
    if (latestNs)
        m_moves.moved(m_receiver.get(), m_handler, latestNs);
    return latestNs != 0;
}
