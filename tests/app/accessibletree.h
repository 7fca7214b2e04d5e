#pragma once

// What a screen reader sees of a program: its accessible objects by role and
// name, and where they are on screen, read over the session's accessibility
// bus. Include before any Qt header that uses the "signals" keyword, with
// QT_NO_KEYWORDS defined (GLib's headers use the word).

#include <atspi/atspi.h>

#include <QRect>
#include <QString>
#include <functional>
#include <optional>

namespace AccessibleTree {

struct Found
{
    QRect extents; // screen pixels
    QString name;
};

inline QString text(gchar *s)
{
    const QString out = QString::fromUtf8(s ? s : "");
    g_free(s);
    return out;
}

// What a match is told of an object: the object, its role and its name.
using NodeMatch = std::function<bool(AtspiAccessible *, AtspiRole, const QString &)>;

// Depth first, at most `depth` levels, the first object that `match` accepts.
inline std::optional<Found> find(AtspiAccessible *node, const NodeMatch &match, int depth)
{
    if (!node || depth < 0)
        return std::nullopt;
    const AtspiRole role = atspi_accessible_get_role(node, nullptr);
    const QString name = text(atspi_accessible_get_name(node, nullptr));
    if (match(node, role, name)) {
        std::optional<Found> found;
        if (AtspiComponent *c = atspi_accessible_get_component_iface(node)) {
            if (AtspiRect *r = atspi_component_get_extents(c, ATSPI_COORD_TYPE_SCREEN, nullptr)) {
                found = Found{QRect(r->x, r->y, r->width, r->height), name};
                g_free(r);
            }
            g_object_unref(c);
        }
        if (found && found->extents.width() > 0 && found->extents.height() > 0)
            return found;
    }
    const int n = atspi_accessible_get_child_count(node, nullptr);
    for (int i = 0; i < n && i < 400; ++i) {
        AtspiAccessible *child = atspi_accessible_get_child_at_index(node, i, nullptr);
        std::optional<Found> found = find(child, match, depth - 1);
        if (child)
            g_object_unref(child);
        if (found)
            return found;
    }
    return std::nullopt;
}

inline std::optional<Found> find(AtspiAccessible *node, const std::function<bool(AtspiRole, const QString &)> &match,
                                 int depth)
{
    return find(node, NodeMatch([&](AtspiAccessible *, AtspiRole r, const QString &n) { return match(r, n); }), depth);
}

// In the application of process `pid`.
inline std::optional<Found> findIn(qint64 pid, const NodeMatch &match, int depth = 14)
{
    atspi_init();
    AtspiAccessible *desktop = atspi_get_desktop(0);
    std::optional<Found> found;
    const int n = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < n && !found; ++i) {
        AtspiAccessible *app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && qint64(atspi_accessible_get_process_id(app, nullptr)) == pid) {
            // Windows come and go without this process listening for it:
            // ask the program itself, not what was cached.
            atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
            atspi_accessible_clear_cache(app);
            found = find(app, match, depth);
        }
        if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
}

inline std::optional<Found> findIn(qint64 pid, const std::function<bool(AtspiRole, const QString &)> &match,
                                   int depth = 14)
{
    return findIn(pid, NodeMatch([&](AtspiAccessible *, AtspiRole r, const QString &n) { return match(r, n); }), depth);
}

inline std::optional<Found> findNamed(qint64 pid, AtspiRole role, const QString &name, int depth = 14)
{
    return findIn(pid, [&](AtspiRole r, const QString &n) { return r == role && n == name; }, depth);
}

// The object of `role` whose description (a widget's tool tip) is `description`.
inline std::optional<Found> findDescribed(qint64 pid, AtspiRole role, const QString &description, int depth = 14)
{
    return findIn(pid,
                  NodeMatch([&](AtspiAccessible *node, AtspiRole r, const QString &) {
                      return r == role && text(atspi_accessible_get_description(node, nullptr)) == description;
                  }),
                  depth);
}

// The top-level object of the program of `pid` that is `size` large, as a
// screen reader places it.
inline std::optional<Found> windowSized(qint64 pid, QSize size)
{
    atspi_init();
    std::optional<Found> found;
    AtspiAccessible *desktop = atspi_get_desktop(0);
    for (int i = 0; i < atspi_accessible_get_child_count(desktop, nullptr) && !found; ++i) {
        AtspiAccessible *app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && qint64(atspi_accessible_get_process_id(app, nullptr)) == pid) {
            atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
            atspi_accessible_clear_cache(app);
            for (int j = 0; j < atspi_accessible_get_child_count(app, nullptr) && !found; ++j) {
                AtspiAccessible *top = atspi_accessible_get_child_at_index(app, j, nullptr);
                found = find(top, [](AtspiRole, const QString &) { return true; }, 0);
                if (found && found->extents.size() != size)
                    found.reset();
                if (top)
                    g_object_unref(top);
            }
        }
        if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
}

// Menus are pop-ups, which a program does not list among its windows: a
// screen reader meets them through their events. This one keeps the last
// object of a program that took the focus.
class FocusWatch
{
public:
    explicit FocusWatch(qint64 pid) : m_pid(pid)
    {
        atspi_init();
        m_listener = atspi_event_listener_new(&FocusWatch::onEvent, this, nullptr);
        atspi_event_listener_register(m_listener, "object:state-changed:focused", nullptr);
        atspi_event_listener_register(m_listener, "object:state-changed:selected", nullptr);
    }
    ~FocusWatch()
    {
        atspi_event_listener_deregister(m_listener, "object:state-changed:focused", nullptr);
        atspi_event_listener_deregister(m_listener, "object:state-changed:selected", nullptr);
        g_object_unref(m_listener);
        forget();
    }
    void forget()
    {
        if (m_last)
            g_object_unref(std::exchange(m_last, nullptr));
    }
    // Runs the bus's events for a moment.
    void pump()
    {
        for (int i = 0; i < 50 && g_main_context_iteration(nullptr, FALSE); ++i) {
        }
    }
    // The menu that holds the item that took the focus last, if any.
    std::optional<Found> menuItem(const QString &name, int depth = 3)
    {
        pump();
        if (!m_last)
            return std::nullopt;
        AtspiAccessible *menu = atspi_accessible_get_parent(m_last, nullptr);
        if (!menu)
            return std::nullopt;
        std::optional<Found> found =
            find(menu, [&](AtspiRole r, const QString &n) { return r == ATSPI_ROLE_MENU_ITEM && n == name; }, depth);
        g_object_unref(menu);
        return found;
    }

private:
    static void onEvent(AtspiEvent *event, void *data)
    {
        auto *self = static_cast<FocusWatch *>(data);
        if (event->source && event->detail1 == 1
            && qint64(atspi_accessible_get_process_id(event->source, nullptr)) == self->m_pid
            && atspi_accessible_get_role(event->source, nullptr) == ATSPI_ROLE_MENU_ITEM) {
            self->forget();
            self->m_last = static_cast<AtspiAccessible *>(g_object_ref(event->source));
        }
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    qint64 m_pid;
    AtspiEventListener *m_listener = nullptr;
    AtspiAccessible *m_last = nullptr;
};

// The applications on the bus and the first levels of the one of `pid`, for
// a failure's message.
inline QString describe(qint64 pid, int depth = 3)
{
    atspi_init();
    QString out;
    std::function<void(AtspiAccessible *, int)> walk = [&](AtspiAccessible *node, int level) {
        if (!node || level > depth)
            return;
        gchar *role = atspi_accessible_get_role_name(node, nullptr);
        out += QString(level * 2, u' ') + text(role) + QStringLiteral(" \"") + text(atspi_accessible_get_name(node, nullptr))
               + QStringLiteral("\"\n");
        const int n = atspi_accessible_get_child_count(node, nullptr);
        for (int i = 0; i < n && i < 40; ++i) {
            AtspiAccessible *child = atspi_accessible_get_child_at_index(node, i, nullptr);
            walk(child, level + 1);
            if (child)
                g_object_unref(child);
        }
    };
    AtspiAccessible *desktop = atspi_get_desktop(0);
    const int n = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < n; ++i) {
        AtspiAccessible *app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!app)
            continue;
        const qint64 p = atspi_accessible_get_process_id(app, nullptr);
        out += QStringLiteral("app pid %1\n").arg(p);
        if (p == pid) {
            atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
            atspi_accessible_clear_cache(app);
            walk(app, 1);
        }
        g_object_unref(app);
    }
    g_object_unref(desktop);
    return out;
}

} // namespace AccessibleTree
