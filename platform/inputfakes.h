#pragma once

// In-memory stand-ins for the desktop's global input, for tests.

#include "clickshieldwindow.h"
#include "inputmonitor.h"
#include "keygrabber.h"
#include "movenotice.h"

#include <chrono>
#include "touchpadwatcher.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <utility>

// A keyboard whose layout is a table of letters; combinations can be marked
// as held by another program.
class FakeKeyGrabber : public KeyGrabber
{
public:
    QHash<QString, Key> layout;        // letters the current layout types
    QHash<QString, Key> standardPlaces; // the fallback table
    QSet<std::pair<Key, bool>> takenByOthers;
    QMap<quint32, std::pair<Key, bool>> held; // by hot-key id

    std::optional<Key> keyForLetter(const QString &letter) const override
    {
        return layout.contains(letter) ? std::optional<Key>(layout.value(letter)) : std::nullopt;
    }
    std::optional<Key> keyAtStandardPlace(const QString &letter) const override
    {
        return standardPlaces.contains(letter) ? std::optional<Key>(standardPlaces.value(letter)) : std::nullopt;
    }
    Status grab(quint32 id, Key key, bool control) override
    {
        if (takenByOthers.contains({key, control}))
            return Status::Taken;
        for (const auto &h : std::as_const(held))
            if (h == std::pair(key, control))
                return Status::AlreadyOurs;
        held.insert(id, {key, control});
        return Status::Grabbed;
    }
    void releaseAll() override { held.clear(); }

    // Presses a combination; true when one of the program's hot keys took it.
    bool press(Key key, bool control)
    {
        for (auto it = held.cbegin(); it != held.cend(); ++it)
            if (it.value() == std::pair(key, control)) {
                if (pressed)
                    pressed(it.key());
                return true;
            }
        return false;
    }
};

// Delivers the events a test hands it, at once, on the caller's thread.
class FakeInputMonitor : public InputMonitor
{
public:
    bool start(std::function<void(const InputEvent &)> handler) override
    {
        m_handler = std::move(handler);
        return true;
    }
    void stop() override { m_handler = nullptr; }
    ModifierKeys modifiers() const override { return m_modifiers; }

    void send(const InputEvent &e)
    {
        if (e.kind == InputEvent::Kind::ModifiersChanged)
            m_modifiers = e.modifiers;
        if (m_handler)
            m_handler(e);
    }
    bool started() const { return bool(m_handler); }
    // A pointer movement read off the main thread now, as the desktop's
    // monitor hands it on: queued, and only when asked for.
    void move()
    {
        using namespace std::chrono;
        m_moves.moved(&m_receiver, m_handler,
                      duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
    }
    bool awaitPointerMove(qint64 sinceNs) override
    {
        if (!m_handler)
            return false;
        ++m_awaits;
        return m_moves.await(&m_receiver, m_handler, sinceNs);
    }
    int awaits() const { return m_awaits; }

private:
    std::function<void(const InputEvent &)> m_handler;
    ModifierKeys m_modifiers;
    int m_awaits = 0;
    MoveNotice m_moves;
    QObject m_receiver; // declared after m_moves: gone first, with its queued events
};

// A shield that records what it was asked; `click` plays a press on it.
class FakeClickShieldWindow : public ClickShieldWindow
{
public:
    bool cover(const QList<QRect> &holes) override
    {
        m_holes = holes;
        m_covers = true;
        return true;
    }
    void uncover() override { m_covers = false; }
    bool covers() const override { return m_covers; }
    QList<QRect> holes() const { return m_holes; }

    // What happens to a click at `p`: true when it reaches the application
    // below (no shield, a hole, or let through by the owner).
    bool click(QPoint p, ModifierKeys modifiers = {})
    {
        if (!m_covers)
            return true;
        for (const QRect &h : std::as_const(m_holes))
            if (h.contains(p))
                return true;
        return pressed && pressed(p, modifiers) == Answer::PassOn;
    }

private:
    QList<QRect> m_holes;
    bool m_covers = false;
};

// A touchpad whose finger counts a test plays.
class FakeTouchpadWatcher : public TouchpadWatcher
{
public:
    bool start(std::function<void(int fingers, qint64 ms)> onContacts) override
    {
        m_onContacts = std::move(onContacts);
        return true;
    }
    void send(int fingers, qint64 ms)
    {
        if (m_onContacts)
            m_onContacts(fingers, ms);
    }

private:
    std::function<void(int, qint64)> m_onContacts;
};
