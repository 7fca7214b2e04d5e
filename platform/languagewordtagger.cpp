/*
 * Looks up the tagger registered for a language code and passes the question on to it. A code
 * without an entry yields a null pointer, which becomes an empty answer.
 */
#include "languagewordtagger.h"

void LanguageWordTagger::set(const QStringList &languages, std::shared_ptr<const WordTagger> tagger)
{
    // The languages share one tagger; a language set again gets the new one.
    for (const QString &lang : languages)
        m_taggers.insert(lang, tagger);
}

std::optional<WordTagger::LexicalClass> LanguageWordTagger::lexicalClass(const WordInSentence &word, const QString &lang) const
{
    const auto t = m_taggers.value(lang);
    return t ? t->lexicalClass(word, lang) : std::nullopt;
}

std::optional<QString> LanguageWordTagger::lemma(const WordInSentence &word, const QString &lang) const
{
    const auto t = m_taggers.value(lang);
    return t ? t->lemma(word, lang) : std::nullopt;
}

QStringList LanguageWordTagger::lemmas(const WordInSentence &word, const QString &lang) const
{
    const auto t = m_taggers.value(lang);
    return t ? t->lemmas(word, lang) : QStringList();
}
