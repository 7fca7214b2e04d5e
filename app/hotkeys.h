#pragma once

#include "inputids.h"
#include "keygrabber.h"

#include <memory>

// Registers the program's hot keys with the desktop, with the fallbacks and
// refusals of HotKeyPrefs, and runs the action of a pressed one. Main thread.
class HotKeys
{
public:
    explicit HotKeys(std::shared_ptr<KeyGrabber> grabber);
    ~HotKeys();

    // Replaces every registration by the current preferences, logs the
    // refused ones and warns about them once.
    void registerAll();
    // The action of a hot key; while reading is off only the on/off switch,
    // closing the bubbles, the shortcuts list and the subtitle band act.
    static void handle(HotKey id);

private:
    bool grab(HotKey id, KeyGrabber::Key key, const QString &keyText);
    std::optional<KeyGrabber::Key> keyFor(const QString &letter) const;

    std::shared_ptr<KeyGrabber> m_grabber;
};
