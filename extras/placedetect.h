#pragma once

#include "entry.h"

#include <QString>

// Whether a looked-up word names a place: the gazetteer first, then the
// capitalised pinyin of Chinese entries and keywords of the glosses that
// name kinds of places, landmarks or people; a common word is no place where
// its common meaning is the one read, nor is a month or a day of the week.
// Main thread.
namespace PlaceDetect {

// `sentence` is the text the word was read in: a common word that opens a
// sentence ("Of course", "Nice to meet you") names no place unless more of a
// name follows it.
bool isPlace(const QString &word, const QString &lang, const QString &gloss, const EntryList &entries,
             const QString &sentence = {});
// Whether the first reading the bubble shows of a Chinese word is a common
// (lower-case) one.
bool commonReadingShown(const EntryList &entries);
// Whether `word` opens `sentence` with a capital only for that, its lower
// case form a word of the language's dictionary and no capitalised word after it.
bool isCommonWordOpeningSentence(const QString &word, const QString &lang, const QString &sentence);
// Whether `keyword` occurs in `text`; a keyword that begins with a Latin or
// Cyrillic letter counts only where it begins a word ("research" is no "sea").
bool containsKeyword(const QString &text, const QString &keyword);

} // namespace PlaceDetect
