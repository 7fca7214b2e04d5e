#pragma once

#include "natureinfo.h"

#include <QString>
#include <optional>

// The part of speech of a French word where it stands: a function word, a
// participle after être or avoir, a capitalised subject, a noun after its
// determiner, a conjugated form with its infinitive and tense, a noun's
// gender and number.
namespace FrenchNature {

// `lower`: the word in lower case where it stands; `note`: the class its
// dictionary entry gives; `definition`: the entry's text, which tells a
// noun's gender.
NatureInfo::Nature of(const WordInSentence &word, const WordInSentence &lower, const std::optional<QString> &note,
                      const NatureSources &src, const QString &definition);

} // namespace FrenchNature
