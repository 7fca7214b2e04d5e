/*
 * Ranks the stems of one Polish form by their endings and the word before it, without looking
 * anything up in the dictionary itself.
 */
#include "polishstems.h"

#include "closedwordclasses.h"

#include <algorithm>

bool PolishStems::isInfinitive(const QString &stem)
{
    return stem.endsWith(u'ć') || stem.endsWith(u'c');
}

bool PolishStems::callsForNoun(const QString &before)
{
    return ClosedWordClasses::isPolishPreposition(before) || ClosedWordClasses::isPolishDeterminer(before);
}

QStringList PolishStems::ordered(const QStringList &stems, const QString &lower, const QString &before)
{
    QStringList others;
    QString itself;
    for (const QString &stem : stems) {
        if (stem.toLower() == lower) {
            if (itself.isEmpty())
                itself = stem;
        } else if (!others.contains(stem)) {
            others << stem;
        }
    }
    if (lower.endsWith(u'ą')) {
        const bool nounSlot = ClosedWordClasses::isPolishPreposition(before) || before.endsWith(u'ą');
        // A noun slot flips the test: szyją after "długą" puts szyja before szyć; the stable
        // partition keeps the given order within each group.
        const auto verbFirst = [&](const QString &stem) { return isInfinitive(stem.toLower()) != nounSlot; };
        std::stable_partition(others.begin(), others.end(), verbFirst);
    }
    // Added only if a stem matched the form, so empty `stems` give an empty list.
    if (!itself.isEmpty())
        others << itself;
    return others;
}
