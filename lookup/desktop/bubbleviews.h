#pragma once

#include "popuppanelhost.h"

#include <functional>

// The bubble's own views for the panels: the compact Chinese view for a
// Chinese word, the definition view for a word of another language.
namespace BubbleViews {

using Speak = std::function<void(const QString &text, const QString &lang)>;
PopupPanelHost::WordView wordView(Speak speak);

}
