#pragma once

#include <QString>
#include <QStringList>

// A word's translations in the order its sentence asks for: the class the
// sentence gives the word decides which sense is meant ("Watch the road":
// the verb, regarder; "a gold watch": the noun, montre). Any thread.
namespace ClassOrder {

// The class names the data lists give a translation ("noun", "verb",
// "adjective", "adverb"), the ones a sentence's class is matched against.
bool isContentClass(const QString &wordClass);

// `candidates` (best first, `classes` beside them, "" where a list gives
// none) with those of `wanted` first, those of no known class next, and
// those of another class after, each part in its own order. A candidate of
// another class never leads: where none is of `wanted` or of no known class,
// nothing. `wanted` empty or no content class: the candidates as they are.
QStringList lead(const QStringList &candidates, const QStringList &classes, const QString &wanted);
// The same order as the places of the candidates whose `classes` are given.
QList<qsizetype> order(const QStringList &classes, const QString &wanted);

} // namespace ClassOrder
