#pragma once

#include "wordtagger.h"

// Word classes and dictionary forms of Japanese words from MeCab; other
// languages get no answer.
class MecabTagger : public WordTagger
{
public:
    std::optional<LexicalClass> lexicalClass(const QString &word, const QString &text,
                                             const QString &lang) const override;
    std::optional<QString> lemma(const QString &word, const QString &text, const QString &lang) const override;
};
