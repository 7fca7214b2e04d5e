#pragma once

#include "popuppanelhost.h"

#include <functional>

// The bubble's own views for the panels: the compact Chinese view for a
// Chinese word, the definition view for a word of another language, the
// sentence view and the word list of a selection.
namespace BubbleViews {

using Speak = std::function<void(const QString &text, const QString &lang)>;
PopupPanelHost::WordView wordView(Speak speak);
// The sentence view, its translations asked of the local translation server.
PopupPanelHost::SentenceContent sentenceView(Speak speak, std::function<void()> pinForAnalysis = {},
                                             std::function<void()> openSettings = {});
// The Chinese words of a selection, in the long list form.
PopupPanelHost::WordListContent wordListView(Speak speak);

}
