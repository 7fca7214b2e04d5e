/*
 * Gathers the current glosses of a word from WikiDict, then from WordTranslations for the
 * languages in w.translations that have a pair with Japanese.
 */
#include "loanglosses.h"

#include "savedword.h"
#include "wikidict.h"
#include "wordtranslations.h"

namespace LoanGlosses {

QStringList of(const SavedWord &w)
{
    QStringList glosses;
    // A sense may hold several glosses in one text; they are split because LoanSourceMend compares
    // them one by one.
    if (const std::optional<WikiDict::Entry> e = WikiDict::ja().lookup(w.word))
        for (const WikiDict::Sense &s : e->senses)
            glosses += s.glosses.split(QStringLiteral(" ; "), Qt::SkipEmptyParts);
    const QString ja = QStringLiteral("ja");
    for (auto it = w.translations.constBegin(); it != w.translations.constEnd(); ++it)
        if (WordTranslations::hasPair(ja, it.key()))
            glosses += WordTranslations::shared().lookup(ja, it.key(), {w.word}).translations;
    glosses.removeDuplicates();
    return glosses;
}

} // namespace LoanGlosses
