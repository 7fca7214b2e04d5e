#include "languagewordtagger.h"

void LanguageWordTagger::set(const QStringList &languages, std::shared_ptr<const WordTagger> tagger)
{
    for (const QString &lang : languages)
        m_taggers.insert(lang, tagger);
}

std::optional<WordTagger::LexicalClass> LanguageWordTagger::lexicalClass(const QString &word, const QString &text,
                                                                         const QString &lang) const
{
    const auto t = m_taggers.value(lang);
    return t ? t->lexicalClass(word, text, lang) : std::nullopt;
}

std::optional<QString> LanguageWordTagger::lemma(const QString &word, const QString &text, const QString &lang) const
{
    const auto t = m_taggers.value(lang);
    return t ? t->lemma(word, text, lang) : std::nullopt;
}
