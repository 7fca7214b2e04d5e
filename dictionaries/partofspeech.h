#pragma once

#include <QString>
#include <optional>

// A word's part of speech as data, the same in every interface language:
// a kept sense stores it and shows its label in the language of the moment
// ("nom" in French, "существительное" in Russian), never the label of the
// day it was kept.
enum class PartOfSpeech {
    Noun,
    ProperNoun,
    Verb,
    Adjective,
    Adverb,
    Pronoun,
    Preposition,
    Conjunction,
    Interjection,
    Determiner,
    Article,
    Numeral,
    Classifier,
    Particle,
    Phrase,
    Prefix,
    Suffix,
    Contraction,
};

namespace PartsOfSpeech {

// The file form: the English name of the word lists ("noun", "proper noun").
QString key(PartOfSpeech pos);
std::optional<PartOfSpeech> fromKey(const QString &key);
// Its label in the interface language, as the bubble writes it.
QString label(PartOfSpeech pos);
// The part of speech a label names in any interface language, or as the
// dictionaries write it in English or French; case aside. None for any
// other text.
std::optional<PartOfSpeech> fromLabel(const QString &label);

} // namespace PartsOfSpeech
