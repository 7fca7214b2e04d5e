#pragma once

// Whether the desktop lets the program read other applications' text through
// the accessibility interface.
class AccessibilityStatus
{
public:
    virtual ~AccessibilityStatus() = default;
    virtual bool isTrusted() const = 0;
    // Asks the desktop to switch accessibility on. Applications started
    // afterwards expose their text; the answer is not awaited.
    virtual void requestTrust() = 0;
};
