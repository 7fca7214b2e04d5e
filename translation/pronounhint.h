#pragma once

#include "glosses.h"

#include <QString>
#include <optional>

// Reading hints for French object pronouns: what "le", "leur", "en"… may mean
// in English and in Chinese.
namespace PronounHint {

// Whether a lower-cased French word is read as a pronoun in its sentence.
// A simple reading: the word stands right after a subject pronoun, "ne" or
// a reflexive pronoun ("je le vois", "il n'en veut pas"), or after the
// hyphen of an imperative ("donne-le").
bool readsAsPronoun(const QString &word, const QString &context);

// The hint lists of the word's row, or none.
std::optional<Glosses::PronounHints> frenchPronounHint(const QString &word, const QString &context);

} // namespace PronounHint
