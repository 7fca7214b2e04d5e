#pragma once

#include <QString>
#include <QStringList>

// The words around a word in an English sentence, as the class tagger reads
// them: lower-case text with ASCII apostrophes, a sentence boundary (and for
// a run of words, a comma) cutting the neighbours apart.
namespace EnglishNeighbours {

// The whole word just before the place `at` in `lowerText`; empty at the
// start or past a sentence boundary. `beforeAt`, if given, gets its place.
QString wordBefore(const QString &lowerText, qsizetype at, qsizetype *beforeAt = nullptr);
// The whole word just after the place `end`; empty at the end or past a
// sentence boundary.
QString wordAfter(const QString &lowerText, qsizetype end);
// Up to `count` whole words before `at`, the nearest first; a comma or a
// sentence boundary ends them ("Yes, stop": "yes" is no neighbour of "stop").
QStringList wordsBefore(const QString &lowerText, qsizetype at, int count);
// Whether the word at `at` stands where a sentence begins in `text`.
bool opensSentence(const QString &text, qsizetype at);

} // namespace EnglishNeighbours
