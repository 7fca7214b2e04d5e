#pragma once

#include "reviewsettings.h"
#include "savedword.h"

// What a review card shows, from the display options, the word's colour and
// how far the user has uncovered it.
namespace CardReveal {

// The colour tips: learning words and up hide their reading and meanings;
// solid and known words hide the word in its sentence (a word) or start with
// the sentence by ear (a phrase or structure).
struct Tips
{
    bool hide = false;
    bool cloze = false;
    bool listenFirst = false;
    bool operator==(const Tips &) const = default;
};

// The five parts of a card in their reveal order, and the two sentence modes.
struct Flags
{
    bool word = false;
    bool pinyin = false;
    bool context = false;
    bool meaning = false;
    bool sentence = false;
    bool cloze = false;
    bool listenFirst = false;
    bool operator==(const Flags &) const = default;
};

Tips tips(const SavedWord &w, bool autoTips, bool revealed);
// Each step shows the next hidden part; `revealed` shows them all.
Flags flags(const SavedWord &w, const ReviewSettings &settings, int revealStep, bool revealed);
// Whether "Tout voir" is offered: something can still be hidden.
bool offersShowAll(const SavedWord &w, const ReviewSettings &settings, bool revealed);

} // namespace CardReveal
