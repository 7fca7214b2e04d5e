#pragma once

#include "wordtagger.h"

#include <QHash>
#include <memory>

// Puts one tagger in front of each language: Japanese words go to one
// backend, French or Polish ones to another. A language with no tagger
// gets no answer.
class LanguageWordTagger : public WordTagger
{
public:
    void set(const QStringList &languages, std::shared_ptr<const WordTagger> tagger);

    std::optional<LexicalClass> lexicalClass(const WordInSentence &word, const QString &lang) const override;
    std::optional<QString> lemma(const WordInSentence &word, const QString &lang) const override;
    QStringList lemmas(const WordInSentence &word, const QString &lang) const override;
    using WordTagger::lemma;
    using WordTagger::lemmas;
    using WordTagger::lexicalClass;

private:
    QHash<QString, std::shared_ptr<const WordTagger>> m_taggers;
};
