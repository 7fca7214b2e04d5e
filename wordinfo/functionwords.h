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

// The lexical class of a word where it stands in its sentence, or none.
using WordClass = std::function<std::optional<WordTagger::LexicalClass>(const WordInSentence &word,
                                                                        const QString &lang)>;

// `word.word` lowercased, where it stands in its sentence.
std::optional<FunctionWord> frenchFunctionWord(const WordInSentence &word, const WordClass &wordClass);
std::optional<FunctionWord> englishFunctionWord(const WordInSentence &word, const WordClass &wordClass);

// The qualifier for the interface language: the French text under a French
// interface, the interface's translation of it under any other (the
// English text where it has none).
QString label(const QString &french, const QString &english);

// The word after `word` where it stands, lowercased, at its own place; none
// at the end or where the word is not placed.
std::optional<WordInSentence> nextWord(const WordInSentence &word);

// The word just before `word` where it stands, lowercased, at its own
// place: an elided one with its apostrophe (« l' ») or an amount in figures
// (« 3 »); none at the start or after punctuation.
std::optional<WordInSentence> previousWord(const WordInSentence &word);

// The word after a sentence's capitalised first word (« Rose est … »,
// "Will is …"); none for a word elsewhere or written lower case.
std::optional<WordInSentence> wordAfterCapitalisedFirst(const WordInSentence &word, const WordInSentence &lower);

// Only blanks between a word and the next: « Regarde, il pleut » is an
// order before its clause, not a subject before its verb.
bool onlyBlanksBetween(const WordInSentence &word, const WordInSentence &next);

} // namespace NatureInfo
