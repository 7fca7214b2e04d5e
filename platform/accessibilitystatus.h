#pragma once

#include <functional>

// Whether the desktop lets the program read other applications' text through
// the accessibility interface.
class AccessibilityStatus
{
public:
    virtual ~AccessibilityStatus() = default;
    virtual bool isTrusted() const = 0;
    // Whether the desktop has an accessibility service to ask at all: on a
    // desktop without one, switching accessibility on cannot be asked for.
    virtual bool hasService() const { return true; }
    // Asks the desktop to switch accessibility on. Applications started
    // afterwards expose their text; the answer is not awaited.
    virtual void requestTrust() = 0;
    // Called on the main thread when a later answer differs from the one
    // isTrusted() gave; for services that learn the answer in the background.
    virtual void setChangedCallback(std::function<void()> changed) { (void)changed; }
    // Whether the service hears of a change as it happens (the desktop tells
    // it), so that a watcher only waits for addChangedListener's call instead
    // of asking isTrusted() again and again.
    virtual bool tellsChanges() const { return false; }
    // Called on the main thread, beside the changed callback, whenever the
    // answer changes; for services that tell changes. Listeners stay for the
    // service's life: each must check that what it serves is still there.
    virtual void addChangedListener(std::function<void()> listener) { (void)listener; }
};
