/*
 * Judges one word at a time by its spelling alone: figures by their characters, number words by
 * exact match in a fixed lowercase set, built on first use.
 */
#include "frenchnumbers.h"

#include <QSet>
#include <algorithm>

bool FrenchNumbers::isFigures(const QString &word)
{
    // "1,5" passes; ",5" fails on its first character, and an empty word is refused before front()
    // is called.
    return !word.isEmpty() && word.front().isDigit()
           && std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit() || c == u',' || c == u'.'; });
}

bool FrenchNumbers::isCardinal(const QString &word)
{
    static const QSet<QString> words{"deux",    "trois",    "quatre",  "cinq",      "six",      "sept",
                                     "huit",    "dix",      "onze",    "douze",     "treize",   "quatorze",
                                     "quinze",  "seize",    "vingt",   "trente",    "quarante", "cinquante",
                                     "soixante", "cent",    "mille"};
    return isFigures(word) || words.contains(word);
}
