/*
 * In-memory implementations of the desktop interfaces. Calls change plain members and several are
 * counted, so a caller can see afterwards what was asked; public flags such as `accepts`, `works`
 * and `trusted` decide beforehand what a call answers. Nothing here locks or reaches the real
 * desktop.
 */
#pragma once

#include "accessibilitystatus.h"
#include "clipboard.h"
#include "loginitem.h"
#include "taskswitcher.h"
#include "urlopener.h"

#include <QList>
#include <vector>

// Records the addresses it is given; answers with `accepts`.
class RecordingUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        m_opened.append(url);
        return accepts;
    }
    QList<QUrl> opened() const { return m_opened; }
    void clear() { m_opened.clear(); }
    bool accepts = true;

private:
    QList<QUrl> m_opened;
};

class MemoryClipboard : public Clipboard
{
public:
    void setText(const QString &text) override
    {
        m_text = text;
        ++writes;
    }
    QString text() const override { return m_text; }
    int writes = 0;

private:
    QString m_text;
};

class MemoryLoginItem : public LoginItem
{
public:
    State state() const override { return m_state; }
    bool enable() override
    {
        // Counted before the checks, so refused and needless calls show too.
        ++enableCalls;
        // Only a missing entry is created. One the user switched off stays Off and gives false;
        // one already On gives true even when `works` is false.
        if (m_state != State::Missing)
            return m_state == State::On;
        if (!works)
            return false;
        m_state = State::On;
        return true;
    }
    bool disable() override
    {
        if (!works)
            return false;
        // Also clears an Off entry, so a later enable() can switch it on again.
        m_state = State::Missing;
        return true;
    }
    // The user switches the entry off in the desktop's settings.
    void switchOff() { m_state = State::Off; }
    bool works = true;
    int enableCalls = 0;

private:
    State m_state = State::Missing;
};

class FakeAccessibilityStatus : public AccessibilityStatus
{
public:
    bool isTrusted() const override { return trusted; }
    bool hasService() const override { return service; }
    // Only counted: `trusted` stays as it is until change() or the caller sets it.
    void requestTrust() override { ++requests; }
    bool tellsChanges() const override { return tells; }
    void addChangedListener(std::function<void()> listener) override { listeners.push_back(std::move(listener)); }
    // Sets the answer and, as a desktop that tells changes does, calls the listeners.
    void change(bool on)
    {
        trusted = on;
        for (const auto &listener : listeners)
            listener();
    }
    bool trusted = true;
    bool service = true;
    // Merely what tellsChanges() reports; change() calls the listeners whatever it holds.
    bool tells = false;
    int requests = 0;
    std::vector<std::function<void()>> listeners;
};

class MemoryTaskSwitcher : public TaskSwitcher
{
public:
    void setListed(bool listed) override
    {
        m_listed = listed;
        ++calls;
    }
    bool isListed() const override { return m_listed; }
    int calls = 0;

private:
    bool m_listed = true;
};
