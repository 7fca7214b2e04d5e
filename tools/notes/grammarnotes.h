#pragma once

#include "entry.h"

#include <QString>
#include <QStringList>
#include <optional>

class FrenchConjugator;
class WordTagger;

// Short lines on what a French, English or Chinese word does in the sentence
// being read: the role of a function word, the tense and person of a verb
// form, compound tenses, the gender of a noun, classifiers and usage marks.
// French text, never empty. Any thread.
namespace GrammarNotes {

enum class Gender { None, Masculine, Feminine, Both };
// The gender a dictionary text gives a noun: "n. m. et f." and its kind are
// both; otherwise the feminine marks are tested before the masculine ones,
// the same order as the word's nature label.
Gender genderOf(const QString &gloss);
// The French name of a tagger's word class; none for the other classes.
std::optional<QString> className(int lexicalClass);

QStringList french(const QString &word, const QString &sentence, const std::optional<QString> &infinitive,
                   const std::optional<QString> &gloss, const FrenchConjugator &conjugator,
                   const WordTagger *tagger);
QStringList english(const QString &word, const QString &sentence, const std::optional<QString> &base,
                    const WordTagger *tagger);
QStringList chinese(const QString &text, const EntryList &entries);

} // namespace GrammarNotes
