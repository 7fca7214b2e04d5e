/*
 * Decides whether a word's stored sentence is worth recalling and builds the heading to put over
 * it.
 */
#include "savedsentence.h"

#include "loc.h"
#include "wordstore.h"

std::optional<SavedWord> SavedSentence::entryToShow(bool saved, const QString &headword,
                                                    const QString &sentenceOnScreen, const WordStore &store)
{
    if (!saved)
        return std::nullopt;
    std::optional<SavedWord> entry = store.entryWithSentence(headword);
    // An empty `context` is contained in any text, so an entry without a sentence stops here too,
    // as does a longer screen sentence that includes the kept one.
    if (!entry || sentenceOnScreen.contains(entry->context))
        return std::nullopt;
    return entry;
}

QString SavedSentence::caption(const SavedWord &entry, const std::function<QString(const QString &)> &workEmoji)
{
    QString out = Loc::t(QStringLiteral("Ta phrase"));
    if (entry.source && !entry.source->isEmpty()) {
        // Calling an empty `std::function` throws, hence the test before the call.
        const QString emoji = workEmoji ? workEmoji(*entry.source) : QString();
        out += QStringLiteral(" · ") + (emoji.isEmpty() ? QString() : emoji + u' ') + *entry.source;
    }
    // French sets a blank before the colon, Chinese a full-width one.
    const QString lang = Loc::lang();
    return out + (lang == u"fr" ? QStringLiteral(" :") : lang == u"zh" ? QStringLiteral("：") : QStringLiteral(":"));
}
