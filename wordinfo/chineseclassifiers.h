#pragma once

#include "entry.h"
#include "wordinsentence.h"

#include <QString>
#include <optional>

// What a Chinese entry's glosses tell of classifiers ("CL:" notes, "classifier
// for …") and the classifier a sentence counts a noun with.
namespace ChineseClassifiers {

// What a classifier gloss counts: "books, periodicals, files" from
// "classifier for books, periodicals, files etc"; none without one.
std::optional<QString> countedThings(const QString &joined);

// The classifiers a noun's "CL:" note names, two at most ("cl. 本"); an
// empty text for a note that names none, none without a note.
std::optional<QString> nounClassifiers(const QString &joined);

// The character just before the word where it stands, blanks skipped;
// none at the sentence's start.
std::optional<char32_t> characterBefore(const WordInSentence &word);

// One character as text, as the closed classes' tables take it.
QString characterText(char32_t c);

// A numeral: what a classifier follows whatever else the word after it is
// (两行字, 这一行, 说一遍).
bool isNumeral(char32_t c);

// A numeral, a demonstrative or a quantifier: what a classifier follows
// (一只猫, 这本书, 几个人, 每天, 各位), 第 of an ordinal (第三个) and 多 of a
// count about a number (十多个) among them.
bool countsAfter(char32_t c);

// The classifier the sentence counts the noun with, where the noun's
// entries list it in any of their "CL:" notes (一尾鱼, 两册书, 一条大河,
// 這條魚), as the sentence writes it: a counting word, the classifier, and
// at most a few characters that describe the noun between it and the noun.
std::optional<QString> classifierOfTheSentence(const WordInSentence &placed, const EntryList &entries);

} // namespace ChineseClassifiers
