#pragma once

#include "translationmodel.h"

#include <QString>

// What a translation line shows beside its candidates: the number marks, the
// filled star of the chosen translation, the stronger star of a line in one
// of the user's own languages.
namespace CandidateMarks {

// "①", "②", then "③" for the third and every later one; nothing when the
// line has a single candidate.
QString numberMarker(int index, int count);
// Only the first candidate can show as chosen: when the word is kept and the
// stored choice for the word and the line's language is that candidate.
bool isChosen(const TranslationModel &model, const TranslationModel::Item &item, int index);
// The line's language is the user's content language or own language.
bool isMainLanguage(const QString &lang);

}
