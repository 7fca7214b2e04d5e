#pragma once

#include <QString>
#include <functional>
#include <optional>

// System-wide hot keys: one letter key with Alt (and Control), whichever
// application has the keyboard. Main thread.
class KeyGrabber
{
public:
    using Key = quint32; // a key of the keyboard, as the backend numbers it

    enum class Status {
        Grabbed,
        Taken,       // another program holds the combination
        AlreadyOurs, // this program already holds it for another hot key
        Failed,      // the desktop refused for another reason
    };

    virtual ~KeyGrabber() = default;

    // The key that types `letter` (lower case) without modifiers in the
    // user's current keyboard layout; none when no key does.
    virtual std::optional<Key> keyForLetter(const QString &letter) const = 0;
    // The key at the place `letter` has on a standard (US) keyboard, for
    // layouts that cannot type the letter; none for letters not on that
    // table.
    virtual std::optional<Key> keyAtStandardPlace(const QString &letter) const = 0;
    // Holds Alt (with Control when `control`) + `key` for the hot key `id`,
    // whatever the lock keys. Either every lock combination is held or none.
    virtual Status grab(quint32 id, Key key, bool control) = 0;
    // Lets every held combination go.
    virtual void releaseAll() = 0;
    // Called on the main thread with the id of a held combination when it is
    // pressed.
    std::function<void(quint32 id)> pressed;
};
