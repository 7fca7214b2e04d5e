#pragma once

#include "wordtagger.h"

#include <QString>
#include <functional>
#include <optional>

// French and English function words (pronouns, determiners, articles,
// conjunctions, greetings) read from fixed tables rather than tagged, and the
// qualifiers of the part of speech in the interface language. Any thread.
namespace NatureInfo {

// A French nature key ("pronom", "article" ...) and its qualifier, already
// in the interface language (possibly empty).
struct FunctionWord
{
    QString key;
    QString detail;
    bool operator==(const FunctionWord &) const = default;
};

// The lexical class of a word where it stands in a text, or none.
using WordClass = std::function<std::optional<WordTagger::LexicalClass>(const QString &word, const QString &text,
                                                                        const QString &lang)>;

// `word` lowercased, `sentence` the text around it.
std::optional<FunctionWord> frenchFunctionWord(const QString &word, const QString &sentence,
                                               const WordClass &wordClass);
std::optional<FunctionWord> englishFunctionWord(const QString &word, const QString &sentence,
                                                const WordClass &wordClass);

// The qualifier for the interface language: the French text under a French
// interface, the Chinese one under a Chinese interface, else the English.
QString label(const QString &french, const QString &english);

// The word after the first occurrence of `word` that stands whole in the
// lowercased sentence (no letter right before or after it), or none.
std::optional<QString> nextWord(const QString &word, const QString &sentence);

// The word just before the first occurrence of `word` that stands whole in
// the lowercased sentence, an elided one with its apostrophe (« l' »); none
// at the start or after punctuation.
std::optional<QString> previousWord(const QString &word, const QString &sentence);
// An article, demonstrative, possessive or indefinite determiner, lowercase.
bool isFrenchDeterminer(const QString &word);

} // namespace NatureInfo
