#include "desktophand.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

template<typename T>
using Reply = std::unique_ptr<T, decltype(&free)>;

template<typename T>
Reply<T> own(T *reply)
{
    return Reply<T>(reply, &free);
}

// xdotool's pause between a button's press and its release in a click.
constexpr unsigned long kClickHoldUs = 12000;

// The least time from the end of a look or a line of the hand to the next
// line of the hand. The program hears a button through a raw event, which
// carries no place, and reads where the pointer is when it handles the
// event; it samples the pointer every 30 ms; a window it has just shown
// takes a moment to take the pointer. A press and the moves of a drag, or a
// window seen and a click on it, sent back to back would be one place and
// one instant to it, as no hand does and as the xdotool process each look
// and each line started never allowed.
constexpr qint64 kHandGapMs = 100;

// When the last look or line of the hand ended.
QElapsedTimer &lastDone()
{
    static QElapsedTimer last;
    return last;
}

// One connection to a session's X server, for one call: a display that
// went away fails the call, and a new server on the same number is simply
// the one reached next time.
class Connection
{
public:
    explicit Connection(const QString &display)
    {
        const QByteArray name = display.toLocal8Bit();
        int screen = 0;
        m_c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screen);
        if (xcb_connection_has_error(m_c))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screen && it.rem; ++i)
            xcb_screen_next(&it);
        if (it.rem)
            m_root = it.data->root;
    }
    ~Connection() { xcb_disconnect(m_c); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool ok() const { return m_root != XCB_NONE && !xcb_connection_has_error(m_c); }
    xcb_connection_t *c() const { return m_c; }
    xcb_window_t root() const { return m_root; }

    // Whether the server took the request of `cookie`; waiting for its
    // answer is the round trip after which the server has handled it.
    bool done(xcb_void_cookie_t cookie) const
    {
        xcb_generic_error_t *error = xcb_request_check(m_c, cookie);
        free(error);
        return !error && !xcb_connection_has_error(m_c);
    }

    std::optional<QPoint> pointer() const
    {
        const auto at = own(xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr));
        if (!at)
            return std::nullopt;
        return QPoint(at->root_x, at->root_y);
    }

    xcb_atom_t atom(const char *name) const
    {
        const auto reply =
            own(xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

// One command of a line, as xdotool parses it.
struct Step
{
    enum Kind { MoveTo, MoveBy, Click, Press, Release, Sleep } kind;
    int x = 0;
    int y = 0;
    double seconds = 0;
};

// The steps of `args`, or nothing when a command or form is not one done here.
std::optional<std::vector<Step>> parse(const QStringList &args)
{
    std::vector<Step> steps;
    qsizetype at = 0;
    const auto number = [&](int &out) {
        bool ok = false;
        out = args.value(at).toInt(&ok);
        ++at;
        return ok;
    };
    while (at < args.size()) {
        const QString command = args.at(at++);
        Step step{Step::Sleep};
        if (command == QLatin1String("mousemove") || command == QLatin1String("mousemove_relative")) {
            const bool relative = command == QLatin1String("mousemove_relative");
            step.kind = relative ? Step::MoveBy : Step::MoveTo;
            // --sync waits until the pointer has moved: every move here
            // waits until the server has handled it, which has moved it.
            if (args.value(at) == QLatin1String("--sync"))
                ++at;
            if (relative && args.value(at) == QLatin1String("--"))
                ++at;
            if (!number(step.x) || !number(step.y))
                return std::nullopt;
        } else if (command == QLatin1String("click") || command == QLatin1String("mousedown")
                   || command == QLatin1String("mouseup")) {
            step.kind = command == QLatin1String("click")       ? Step::Click
                        : command == QLatin1String("mousedown") ? Step::Press
                                                                : Step::Release;
            if (!number(step.x) || step.x < 1 || step.x > 255)
                return std::nullopt;
        } else if (command == QLatin1String("sleep")) {
            bool ok = false;
            step.seconds = args.value(at++).toDouble(&ok);
            if (!ok || step.seconds < 0)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        steps.push_back(step);
    }
    if (steps.empty())
        return std::nullopt;
    return steps;
}

bool button(const Connection &x, uint8_t type, int number)
{
    return x.done(xcb_test_fake_input_checked(x.c(), type, uint8_t(number), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0));
}

bool run(const Connection &x, const Step &step)
{
    switch (step.kind) {
    case Step::MoveTo:
        // xdotool's absolute move is a warp: the pointer jumps there without
        // the raw motion a hand's move makes.
        return x.done(xcb_warp_pointer_checked(x.c(), XCB_NONE, x.root(), 0, 0, 0, 0, int16_t(step.x),
                                                int16_t(step.y)));
    case Step::MoveBy: {
        // A motion to the place the step leads to, from where the pointer is
        // now: the server's pointer acceleration never stretches it.
        const std::optional<QPoint> from = x.pointer();
        return from
               && x.done(xcb_test_fake_input_checked(x.c(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, x.root(),
                                                     int16_t(from->x() + step.x), int16_t(from->y() + step.y), 0));
    }
    case Step::Click:
        if (!button(x, XCB_BUTTON_PRESS, step.x))
            return false;
        QThread::usleep(kClickHoldUs);
        return button(x, XCB_BUTTON_RELEASE, step.x);
    case Step::Press:
        return button(x, XCB_BUTTON_PRESS, step.x);
    case Step::Release:
        return button(x, XCB_BUTTON_RELEASE, step.x);
    case Step::Sleep:
        QThread::usleep(static_cast<unsigned long>(step.seconds * 1e6));
        return true;
    }
    return false;
}

// Runs `steps` on `display`, up to the first that fails: whether all succeeded.
bool runAll(const QString &display, const std::vector<Step> &steps)
{
    const Connection x(display);
    if (!x.ok() || !xcb_get_extension_data(x.c(), &xcb_test_id)->present)
        return false;
    for (const Step &step : steps)
        if (!run(x, step))
            return false;
    return true;
}

// A property's bytes, up to its first zero as xdotool prints them; empty
// when the window has none or is gone.
QByteArray text(xcb_get_property_reply_t *reply)
{
    if (!reply)
        return {};
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    const qsizetype end = value.indexOf('\0');
    return end < 0 ? value : value.left(end);
}

// A window of the server's tree, as a look walks it.
struct Node
{
    xcb_window_t id;
    xcb_window_t parent;
    std::vector<size_t> children;
    bool matches = false;
};

// The requests `ask` makes of each window of `nodes`, all sent before any
// answer is read: one round trip for them all.
template<typename Ask>
auto askEach(const std::vector<Node> &tree, const std::vector<size_t> &nodes, Ask ask)
{
    std::vector<decltype(ask(xcb_window_t()))> cookies;
    for (size_t n : nodes)
        cookies.push_back(ask(tree[n].id));
    return cookies;
}

// The viewable windows (of `pid` only, when given) in xdotool's order:
// under each window, the matching children in stacking order, then each
// child's own. `complete` turns false when a window went while it walked.
std::vector<const Node *> walk(const Connection &x, xcb_atom_t pidAtom, std::optional<qint64> pid,
                               std::vector<Node> &tree, bool &complete)
{
    tree.clear();
    tree.push_back(Node{x.root(), XCB_NONE, {}});
    std::vector<size_t> level{0};
    while (!level.empty()) {
        const auto asked = askEach(tree, level, [&](xcb_window_t w) { return xcb_query_tree(x.c(), w); });
        std::vector<size_t> next;
        for (size_t i = 0; i < level.size(); ++i) {
            const auto reply = own(xcb_query_tree_reply(x.c(), asked[i], nullptr));
            if (!reply) {
                complete = false;
                continue;
            }
            const xcb_window_t *kids = xcb_query_tree_children(reply.get());
            for (int k = 0; k < xcb_query_tree_children_length(reply.get()); ++k) {
                tree[level[i]].children.push_back(tree.size());
                next.push_back(tree.size());
                tree.push_back(Node{kids[k], tree[level[i]].id, {}});
            }
        }
        // Only a viewable window's process is asked for, as xdotool asks.
        const auto looks =
            askEach(tree, next, [&](xcb_window_t w) { return xcb_get_window_attributes(x.c(), w); });
        std::vector<size_t> viewable;
        for (size_t i = 0; i < next.size(); ++i) {
            const auto reply = own(xcb_get_window_attributes_reply(x.c(), looks[i], nullptr));
            if (!reply)
                complete = false;
            else if (reply->map_state == XCB_MAP_STATE_VIEWABLE)
                viewable.push_back(next[i]);
        }
        if (!pid) {
            for (size_t n : viewable)
                tree[n].matches = true;
            viewable.clear();
        }
        const auto pids = askEach(tree, viewable, [&](xcb_window_t w) {
            return xcb_get_property(x.c(), 0, w, pidAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1);
        });
        for (size_t i = 0; i < viewable.size(); ++i) {
            xcb_generic_error_t *error = nullptr;
            const auto reply = own(xcb_get_property_reply(x.c(), pids[i], &error));
            if (error)
                complete = false;
            free(error);
            if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4) {
                uint32_t value = 0;
                memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
                tree[viewable[i]].matches = qint64(int(value)) == *pid;
            }
        }
        level = std::move(next);
    }
    std::vector<const Node *> found;
    const auto collect = [&](const auto &self, const Node &node) -> void {
        for (size_t c : node.children)
            if (tree[c].matches)
                found.push_back(&tree[c]);
        for (size_t c : node.children)
            self(self, tree[c]);
    };
    collect(collect, tree.front());
    return found;
}

// The places and titles of `windows`; false when one went while it asked.
bool describe(const Connection &x, const std::vector<const Node *> &windows, QList<VisibleWindow> &out)
{
    const xcb_atom_t netName = x.atom("_NET_WM_NAME");
    struct Asked
    {
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t origin;
        xcb_get_property_cookie_t netName;
        xcb_get_property_cookie_t name;
    };
    std::vector<Asked> asked;
    for (const Node *w : windows)
        asked.push_back({xcb_get_geometry(x.c(), w->id), xcb_translate_coordinates(x.c(), w->id, x.root(), 0, 0),
                         xcb_get_property(x.c(), 0, w->id, netName, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                         xcb_get_property(x.c(), 0, w->id, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20)});
    bool complete = true;
    for (size_t i = 0; i < windows.size(); ++i) {
        const auto geometry = own(xcb_get_geometry_reply(x.c(), asked[i].geometry, nullptr));
        const auto origin = own(xcb_translate_coordinates_reply(x.c(), asked[i].origin, nullptr));
        const auto netTitle = own(xcb_get_property_reply(x.c(), asked[i].netName, nullptr));
        const auto title = own(xcb_get_property_reply(x.c(), asked[i].name, nullptr));
        if (!geometry || !origin || !netTitle || !title) {
            complete = false;
            continue;
        }
        // A top-level window's place is its own; a reparented one's is
        // where its origin lies on the root window, as xdotool reports it.
        const QPoint place = windows[i]->parent == x.root() ? QPoint(geometry->x, geometry->y)
                                                             : QPoint(origin->dst_x, origin->dst_y);
        QByteArray name = text(netTitle.get());
        if (name.isEmpty())
            name = text(title.get());
        out << VisibleWindow{QByteArray::number(windows[i]->id), QRect(place, QSize(geometry->width, geometry->height)),
                             QString::fromUtf8(name).trimmed()};
    }
    return complete;
}

// The viewable windows on `display` (of `pid` only, when given), described.
QList<VisibleWindow> look(const QString &display, std::optional<qint64> pid)
{
    const Connection x(display);
    if (!x.ok())
        return {};
    const xcb_atom_t pidAtom = pid ? x.atom("_NET_WM_PID") : XCB_NONE;
    QList<VisibleWindow> found;
    // Looked at again when a window went while it looked (a tooltip, a
    // bubble closing), as xdotool, which ends at such an error, was run again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<Node> tree;
        bool complete = true;
        const std::vector<const Node *> windows = walk(x, pidAtom, pid, tree, complete);
        found.clear();
        complete = describe(x, windows, found) && complete;
        if (complete || !x.ok())
            break;
    }
    lastDone().start();
    return found;
}

} // namespace

namespace DesktopHand {

std::optional<bool> perform(const QString &display, const QStringList &args)
{
    const std::optional<std::vector<Step>> steps = parse(args);
    if (!steps)
        return std::nullopt;
    QElapsedTimer &last = lastDone();
    if (last.isValid() && last.elapsed() < kHandGapMs)
        QThread::msleep(static_cast<unsigned long>(kHandGapMs - last.elapsed()));
    const bool done = runAll(display, *steps);
    last.start();
    return done;
}

QList<VisibleWindow> windowsOf(const QString &display, qint64 pid)
{
    return look(display, pid);
}

QList<VisibleWindow> viewableWindows(const QString &display)
{
    return look(display, std::nullopt);
}

std::optional<QPoint> pointer(const QString &display)
{
    const Connection x(display);
    if (!x.ok())
        return std::nullopt;
    return x.pointer();
}

} // namespace DesktopHand
