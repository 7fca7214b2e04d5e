#pragma once

#include "wordtagger.h"

#include <QString>
#include <optional>

// A word's part-of-speech name in the interface language from the
// dictionaries (Thai dictionary, word lists) or, failing them, from the word
// tagger; French nouns get their gender from the definition text. Any thread.
namespace WordNote {

// The French name of a part of speech written in English ("noun" → "nom").
std::optional<QString> frenchName(const QString &englishPos);
// The French name of a lexical class; none for "other".
std::optional<QString> frenchName(WordTagger::LexicalClass lexicalClass);

// The part of speech of a word where it stands in its sentence.
std::optional<QString> note(const WordInSentence &word, const QString &lang, const QString &definition,
                            const WordTagger *tagger);

} // namespace WordNote
