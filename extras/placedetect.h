#pragma once

#include "entry.h"

#include <QString>

// Whether a looked-up word names a place: the gazetteer first, then the
// capitalised pinyin of Chinese entries and keywords of the glosses that
// name kinds of places or of people. Main thread.
namespace PlaceDetect {

bool isPlace(const QString &word, const QString &lang, const QString &gloss, const EntryList &entries);
// Whether `keyword` occurs in `text`; a keyword that begins with a Latin or
// Cyrillic letter counts only where it begins a word ("research" is no "sea").
bool containsKeyword(const QString &text, const QString &keyword);

} // namespace PlaceDetect
