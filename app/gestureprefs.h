#pragma once

#include "inputids.h"

// The user's switches of the gestures: all of them at once ("gestures") and
// the optional ones one by one ("gesture." + name). Any thread.
namespace GesturePrefs {
// Whether the gesture is on; a stored value that is not a Bool counts as on.
bool isOn(Gesture g);
void setOn(Gesture g, bool on);
// The switch of every gesture (the Alt gestures, the hold, the swipes).
bool gesturesOn();
}
