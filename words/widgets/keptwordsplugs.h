#pragma once

#include <QString>
#include <functional>

// Puts the kept words' views in the bubble's places (the idiom badge, the
// passage badge, the own definition) and has the lookup note the idioms it
// shows. Main thread, once at start.
namespace KeptWordsPlugs {
struct Services
{
    std::function<QString()> shortcutLabel; // the save-passage shortcut's label
    std::function<void()> openHighlights;   // the kept passages in the words window
};
void install(Services services);
} // namespace KeptWordsPlugs
