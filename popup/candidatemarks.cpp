/*
 * Works out the marks beside a translation line from the line's position, the stored choice and
 * the user's languages.
 */
#include "candidatemarks.h"

#include "chosentranslation.h"
#include "langrule.h"

namespace CandidateMarks {

QString numberMarker(int index, int count)
{
    if (count <= 1)
        return {};
    switch (index) {
    case 0: return QStringLiteral("①");
    case 1: return QStringLiteral("②");
    default: return QStringLiteral("③");
    }
}

bool isChosen(const TranslationModel &model, const TranslationModel::Item &item, int index)
{
    if (index != 0 || !model.saved() || item.candidates.isEmpty())
        return false;
    // With no stored choice the empty optional equals no candidate, so the line is not marked.
    return ChosenTranslation::get(model.headword, item.id) == item.candidates.first();
}

bool isMainLanguage(const QString &lang)
{
    return lang == LangRule::myContentLang() || lang == LangRule::myLang();
}

}
