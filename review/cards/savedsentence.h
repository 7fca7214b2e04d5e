#pragma once

#include "savedword.h"

#include <QString>
#include <functional>
#include <optional>

class WordStore;

// The sentence a word was kept with, recalled in the bubble when the word is
// looked up again elsewhere. Main thread (reads the store).
namespace SavedSentence {

// The kept entry whose sentence to recall for the word shown: none when the
// word is not kept, was kept without a sentence, or when the sentence on
// screen already holds the kept one.
std::optional<SavedWord> entryToShow(bool saved, const QString &headword, const QString &sentenceOnScreen,
                                     const WordStore &store);

// "Ta phrase :", or "Ta phrase · <emoji> <work> :" for a sentence kept from a
// work; `workEmoji` may be empty or answer nothing.
QString caption(const SavedWord &entry, const std::function<QString(const QString &title)> &workEmoji);

} // namespace SavedSentence
