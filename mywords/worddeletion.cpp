/*
 * Asks the user before deleting, and fixes the set of ids before the question so that the count
 * shown and the words removed stay the same.
 */
#include "worddeletion.h"

#include "alertsink.h"
#include "loc.h"
#include "wordchoice.h"
#include "wordstore.h"

QString WordDeletion::title()
{
    return Loc::t(QStringLiteral("Supprimer ces mots ?"));
}

QString WordDeletion::message(int count)
{
    return QString::number(count) + u' '
           + Loc::t(QStringLiteral("mots seront retirés (langues et période choisies). Exporte-les d'abord si tu "
                                   "veux les garder."));
}

bool WordDeletion::confirmAndDelete(WordStore &store, const QList<SavedWord> &chosen, AlertSink &alerts)
{
    // Taken before the alert: what the user agrees to is what they were told.
    const QSet<QUuid> counted = WordChoice::ids(chosen);
    // The answer is the button's position: 0 is the first, the deleting one. Any other answer
    // leaves the store untouched.
    const int answer = alerts.ask(title(), message(int(chosen.size())),
                                  {Loc::t(QStringLiteral("Supprimer")), Loc::t(QStringLiteral("Annuler"))});
    if (answer != 0)
        return false;
    store.removeWords(counted);
    return true;
}
