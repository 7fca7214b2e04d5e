#pragma once

#include <QString>

// Whether a capital letter marks a name. A capital that the sentence gives
// its first word, or that comes with a sentence written wholly in capitals,
// says nothing of the word: "Nous partons." or "AUJOURD'HUI, RELÂCHE".
namespace SentenceCapital {

// True when the word starting at `at` (UTF-16 offset) in `text` begins with
// a capital of its own: a capital letter, not the sentence's first word,
// in a sentence that also has small letters. A place outside the text
// tells nothing: true for a capital word.
bool marksName(const QString &text, qsizetype at);

} // namespace SentenceCapital
