#pragma once

#include "wordtagger.h"

// Word classes and dictionary forms of Japanese words from MeCab; other
// languages get no answer.
class MecabTagger : public WordTagger
{
public:
    std::optional<LexicalClass> lexicalClass(const WordInSentence &word, const QString &lang) const override;
    std::optional<QString> lemma(const WordInSentence &word, const QString &lang) const override;
    using WordTagger::lemma;
    using WordTagger::lexicalClass;
};
