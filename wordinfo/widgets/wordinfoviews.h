#pragma once

#include <functional>

// Registers the word-information views in the bubble's places: the
// part-of-speech badge, the IPA of Chinese readings, the pronunciation line,
// the related words and their arrow; and the synonyms tab of the tool tabs.
namespace WordInfoViews {

// What the views reach in the program; empty in tests.
struct Actions
{
    // Opens the AI settings.
    std::function<void()> openAISettings;
    // Keeps the bubble open while an AI answer is awaited.
    std::function<void()> pinBubble;
};

void install(Actions actions = {});

} // namespace WordInfoViews
