#pragma once

#include <QString>
#include <QStringList>

// The order in which the Polish dictionary's stems of one form are the
// likeliest dictionary forms, where the form stands in its sentence.
namespace PolishStems {

// The stems of `lower` (a form, lower case) in the order the words before it
// make likeliest: other words first, the form itself last. A form in -ą is
// both a verb's third person plural and a noun's instrumental (grają: grać
// and graja, szyją: szyć and szyja): the noun's after a preposition or an
// instrumental that agrees with it ("z długą szyją"), the verb's otherwise
// ("Chłopcy grają"). `before` is the word before, lower case, empty at the
// sentence's start.
QStringList ordered(const QStringList &stems, const QString &lower, const QString &before);

// Whether the word before (lower case) calls for a noun: a preposition or a
// determiner ("w domu", "nasze mamy").
bool callsForNoun(const QString &before);

// Whether a stem is a verb's infinitive (-ć, or -c: móc, piec).
bool isInfinitive(const QString &stem);

} // namespace PolishStems
