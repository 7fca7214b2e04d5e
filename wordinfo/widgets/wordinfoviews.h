#pragma once

// Registers the word-information views in the bubble's places: the
// part-of-speech badge, the IPA of Chinese readings, the pronunciation line.
namespace WordInfoViews {
void install();
}
