#pragma once

// Whether the program starts by itself when the user logs in.
class LoginItem
{
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    // Both answer false when the change could not be made.
    virtual bool enable() = 0;
    virtual bool disable() = 0;
};
