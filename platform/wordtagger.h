#pragma once

#include <QString>
#include <optional>

// The lexical class and the dictionary form (lemma) that a language tagger
// gives a word where it stands in a text. May be called from several threads
// at once; a language the tagger does not handle gives no answer.
class WordTagger
{
public:
    enum class LexicalClass {
        Noun,
        Verb,
        Adjective,
        Adverb,
        Pronoun,
        Determiner,
        Preposition,
        Conjunction,
        Particle,
        Other,
    };

    virtual ~WordTagger() = default;
    // The word is looked for, case and accents counting, at its first
    // occurrence in `text`; `lang` is "fr", "en", "ru", "ja" or "pl".
    virtual std::optional<LexicalClass> lexicalClass(const QString &word, const QString &text,
                                                     const QString &lang) const = 0;
    virtual std::optional<QString> lemma(const QString &word, const QString &text, const QString &lang) const = 0;
};
