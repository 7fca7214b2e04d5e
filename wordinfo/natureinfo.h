#pragma once

#include "conjugation.h"
#include "entry.h"
#include "functionwords.h"
#include "wikidict.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the part-of-speech detection asks of the rest of the program; a source
// left empty knows nothing.
struct NatureSources
{
    // A localised part-of-speech name of the word from the dictionaries or the
    // tagger (French nouns: "nom masculin" / "nom féminin").
    std::function<std::optional<QString>(const WordInSentence &word, const QString &lang, const QString &definition)>
        wikiNote;
    NatureInfo::WordClass wordClass;
    std::function<std::optional<QString>(const WordInSentence &word, const QString &lang)> lemma;
    std::function<std::optional<QString>(const WordInSentence &word)> frenchInfinitive;
    // The labels of a French form, each a tense, ", " and a person.
    std::function<QStringList(const QString &word, const QString &infinitive)> frenchForms;
    std::function<std::optional<QString>(const WordInSentence &word)> englishInfinitive;
    // The conjugation table of an English base form.
    std::function<std::optional<Conjugation>(const QString &base)> englishForms;
    // The word-list entry of a headword in "ja", "ru" or "pl".
    std::function<std::optional<WikiDict::Entry>(const QString &lang, const QString &word)> wikiEntry;
    // The classes a tagged lexicon gives a Chinese word (ChineseClassTable's
    // letters: "n", "dq", "vn"), none for a word it does not know.
    std::function<std::optional<QString>(const QString &word)> chineseClasses;
};

namespace NatureInfo {

struct Nature
{
    std::optional<QString> nature; // in the interface language
    std::optional<QString> detail; // never empty
    // A Chinese word's numbered pinyin of the reading the class belongs to
    // (吗 "ma5", the particle; 只 in «一只猫» "zhi1", the classifier), none
    // where the class says nothing of the reading.
    std::optional<QString> reading;
    bool operator==(const Nature &) const = default;
};

// A class named by its French name ("verbe"), in the interface language.
std::optional<QString> className(const char *french);

// The part of speech of a word where it stands in its sentence and a short
// detail. `glosses` are the English glosses of all the entries of a Chinese
// word, in order.
Nature detect(const WordInSentence &word, const QString &lang, const NatureSources &sources,
              const QString &definition = {}, const QStringList &glosses = {});
// The same for a word at its first occurrence in `sentence`.
Nature detect(const QString &word, const QString &sentence, const QString &lang, const NatureSources &sources,
              const QString &definition = {}, const QStringList &glosses = {});

// The reading of a Chinese word the bubble shows first: its numbered pinyin,
// its raw glosses, and whether it is capitalised (a name).
struct ShownReading
{
    QString pinyin;
    QStringList glosses;
    bool properName = false;
};
ShownReading shownReading(const EntryList &entries);

// `detect` for a Chinese word from its dictionary entries: the reading shown
// decides (和 in «我和你» is he2's "and", not huo4's classifier).
Nature detectChinese(const WordInSentence &word, const EntryList &entries, const NatureSources &sources);
// The same for a word at its first occurrence in `sentence`.
Nature detectChinese(const QString &word, const QString &sentence, const EntryList &entries,
                     const NatureSources &sources);

} // namespace NatureInfo
