#pragma once

// Whether the program starts by itself when the user logs in.
class LoginItem
{
public:
    enum class State {
        Missing, // no entry: never written, or removed by the user
        On,      // an entry that starts the program
        Off,     // an entry the user switched off in the desktop's settings
    };

    virtual ~LoginItem() = default;
    virtual State state() const = 0;
    bool isEnabled() const { return state() == State::On; }
    // Writes the entry when there is none; an entry already there is the
    // user's and is left as it is. False when no entry could be written or
    // the one there is switched off.
    virtual bool enable() = 0;
    // False when the change could not be made.
    virtual bool disable() = 0;
};
