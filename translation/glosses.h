#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The dictionary glosses of a word in a target language, and the cutting of
// gloss strings into short glosses. Main thread (the dictionaries they read
// guard themselves).
namespace Glosses {

// Hints for a French pronoun: the English list and the Chinese list.
using PronounHints = std::pair<QStringList, QStringList>;

// Pieces between ";", ",", "，", "；", "、" and "/" outside brackets, without
// the bracketed parts ("()", "[]", "（）", nested or not), blanks trimmed and
// runs of them made one; only pieces of 1 to 24 characters. The one place a
// gloss text is cut into the bubble's chips.
QStringList splitGlosses(const QString &glosses);

// The definition up to its first ";", "/" or "(", trimmed of blanks.
QString shortGloss(const QString &definition);

// An English word's Chinese equivalents (simplified), from the English-Chinese
// list alone, commonest first: the word, else its dictionary form. Those of
// `wordClass` (the class its sentence gives it: "verb") lead, and none of
// another class leads (ClassOrder).
QStringList englishChinese(const QString &word, const QString &baseForm, const QString &wordClass = {});

// The word's glosses in the target language, at most 3 except for pronoun
// hints, which come back as they are. A Chinese word's are those of
// `chineseReading` (numbered pinyin) where given: `chineseHint` is its
// English gloss, and the French dictionary's entries of that reading.
// `wordClass`: the class the word's sentence gives it; an English word's
// Chinese of that class lead (`englishChinese`).
QStringList wikiGlosses(const QString &word, const QString &baseForm, const QString &source, const QString &target,
                        const std::optional<PronounHints> &pronounHints, const std::optional<QString> &chineseHint,
                        const std::optional<QString> &chineseReading = std::nullopt, const QString &wordClass = {});

// Glosses and where they come from.
struct Sourced
{
    QStringList glosses;
    QString source; // the bilingual dictionary's name; empty for the word lists' glosses
    bool operator==(const Sourced &) const = default;
};

// The word's glosses in the target language from any dictionary: the word
// lists' (`wikiGlosses`); else its translations in the bilingual lists,
// looked up by its dictionary form, then as read; else, for a target with an
// English list, the first translation of each of its first English glosses,
// the source marked as going through English. At most 3, best first, cut and
// cleaned as the glosses are. `wordClass` ("noun", "verb", "adjective",
// "adverb"; empty: any): the class the word has in its sentence, whose
// translations lead; one of another class never leads (ClassOrder).
Sourced dictionaryGlosses(const QString &word, const QString &baseForm, const QString &source, const QString &target,
                          const std::optional<PronounHints> &pronounHints, const std::optional<QString> &chineseHint,
                          const std::optional<QString> &chineseReading = std::nullopt,
                          const QString &wordClass = {});

} // namespace Glosses
