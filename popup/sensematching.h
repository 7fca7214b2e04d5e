#pragma once

#include "translationmodel.h"

#include <QString>
#include <QStringList>
#include <optional>

// Which reading and which sense of a word the sentence uses, judged from the
// translations the bubble holds for that sentence: a translation that stands
// as a whole word in a gloss points to that gloss.
namespace SenseMatching {

// The comparable form of a translation line: its first candidate (or its
// text), lower-cased and trimmed; none when shorter than 2 or an ellipsis.
std::optional<QString> glossKey(const TranslationModel::Item &item);
// The keys of every item that has one, in item order.
QStringList matchKeys(const QList<TranslationModel::Item> &items);
// The text without blanks and punctuation at either end.
QString trimPunctuation(const QString &s);
// The text before the first ". ", or the whole text.
QString firstSentence(const QString &text);
// The key stands in the text as a whole word, letter case ignored.
bool matches(const QString &text, const QString &key);

// The one reading whose glosses (translated line first, when there is one)
// hold a key; none when the context is too short, nothing matches or
// several readings match.
std::optional<int> readingForContext(const TranslationModel &model, const QStringList &glossLines,
                                     const QStringList &translatedLines);
// The sense of a list the sentence points to, by the same rule.
std::optional<int> senseInContext(const TranslationModel &model, const QStringList &senses,
                                  const QStringList &translations);
// The sense matching a key first, then the chosen translation before it.
QStringList orderSenses(const TranslationModel &model, const QStringList &senses,
                        const std::optional<QString> &chosen);

}
