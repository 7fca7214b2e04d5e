#pragma once

#include "accessibilitystatus.h"

#include <memory>

// The AT-SPI switch of the session: the property IsEnabled of org.a11y.Status
// on the accessibility bus launcher (org.a11y.Bus, /org/a11y/bus). The
// launcher can be slow, so nothing waits for it: isTrusted() gives the last
// answer (false before the first) and asks again in the background.
class DBusAccessibilityStatus : public AccessibilityStatus
{
public:
    // How long a question may wait for the launcher's answer.
    static constexpr int kTimeoutMs = 300;

    DBusAccessibilityStatus();
    ~DBusAccessibilityStatus() override;

    bool isTrusted() const override;
    // False once the launcher could not be reached (no answer, or an error).
    bool hasService() const override;
    void requestTrust() override;
    void setChangedCallback(std::function<void()> changed) override;
    // True once the launcher's PropertiesChanged signal is subscribed to.
    bool tellsChanges() const override;
    void addChangedListener(std::function<void()> listener) override;

    class Asker;

private:
    std::unique_ptr<Asker> m_asker;
};
