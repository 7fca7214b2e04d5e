/*
 * Reads and writes the gesture switches in the user defaults; isOn does not look at the common
 * switch, so callers test gesturesOn as well.
 */
#include "gestureprefs.h"

#include "platform.h"
#include "settings.h"

namespace GesturePrefs {

bool isOn(Gesture g)
{
    return Settings::storedBoolOrTrue(QStringLiteral("gesture.") + gestureName(g), *Platform::get().defaults);
}

void setOn(Gesture g, bool on)
{
    Platform::get().defaults->setBool(QStringLiteral("gesture.") + gestureName(g), on);
}

bool gesturesOn()
{
    return Settings::storedBoolOrTrue(QStringLiteral("gestures"), *Platform::get().defaults);
}

}
