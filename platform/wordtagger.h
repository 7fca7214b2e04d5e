#pragma once

#include "wordinsentence.h"

#include <QString>
#include <QStringList>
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
    // The word judged where it stands in its sentence (`word.at`), its
    // neighbours read around that place; `lang` is "fr", "en", "ru", "ja"
    // or "pl".
    virtual std::optional<LexicalClass> lexicalClass(const WordInSentence &word, const QString &lang) const = 0;
    virtual std::optional<QString> lemma(const WordInSentence &word, const QString &lang) const = 0;
    // Every dictionary form the word may have there, the likeliest first
    // (`lemma`'s), for a caller that takes the first its word list holds;
    // a tagger that weighs one gives that one.
    virtual QStringList lemmas(const WordInSentence &word, const QString &lang) const
    {
        const auto one = lemma(word, lang);
        return one ? QStringList{*one} : QStringList();
    }

    // The same for a word at its first occurrence in `text`, for callers
    // that know no place.
    std::optional<LexicalClass> lexicalClass(const QString &word, const QString &text, const QString &lang) const
    {
        return lexicalClass(WordInSentence::first(word, text), lang);
    }
    std::optional<QString> lemma(const QString &word, const QString &text, const QString &lang) const
    {
        return lemma(WordInSentence::first(word, text), lang);
    }
    QStringList lemmas(const QString &word, const QString &text, const QString &lang) const
    {
        return lemmas(WordInSentence::first(word, text), lang);
    }
};
