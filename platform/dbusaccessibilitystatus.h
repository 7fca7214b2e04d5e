#pragma once

#include "accessibilitystatus.h"

// The AT-SPI switch of the session: the property IsEnabled of org.a11y.Status
// on the accessibility bus launcher (org.a11y.Bus, /org/a11y/bus).
class DBusAccessibilityStatus : public AccessibilityStatus
{
public:
    // How long a question may hold up its caller when the launcher is slow.
    static constexpr int kTimeoutMs = 300;

    bool isTrusted() const override;
    void requestTrust() override;
};
