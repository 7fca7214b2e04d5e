#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class CEDict;

// Gloss helpers shared by the question builders.
namespace QuizGloss {
const QStringList &excludedWords();     // matched inside a lower-cased definition
const QStringList &referencePrefixes(); // matched at the start of one
bool isExcluded(const QString &definition);
bool isReference(const QString &definition);
// The text before the first ";" or "/", trimmed, cut to `max` characters plus "…".
QString shortGloss(const QString &text, int max);
// The same three on a definition's UTF-8 bytes, as the dictionary stores
// them (the short gloss in UTF-8 too): an ASCII one is read without
// decoding it, others as the above.
bool isExcludedUtf8(QByteArrayView definition);
bool isReferenceUtf8(QByteArrayView definition);
QByteArray shortGlossUtf8(QByteArrayView text, int max);
// One dictionary definition as the bubble shows it (no readings in
// brackets, traditional|simplified pairs, classifier notes as "cl. …"),
// then shortened as shortGloss does. On UTF-8 bytes too, as the dictionary
// stores them: a definition without such notes is cut without decoding it.
QString senseGloss(const QString &definition, int max);
QByteArray senseGlossUtf8(QByteArrayView definition, int max);
// A short English gloss of a Chinese word from the dictionary, of the
// reading its bubble shows first, or of `keptPinyin` (tone marks) where
// the word was kept with that reading; empty when the dictionary has
// nothing usable.
QString cleanGloss(const QString &word, const CEDict &dict, const QString &keptPinyin = {});
// The gloss of a word offered beside the one asked, cleaned as cleanGloss
// cleans it; empty where the word's meaning makes no everyday option: a
// pointer to another word ("abbr. for …", "see …"), a dialect's or an old
// use ("(Cant.) …", "(archaic) …"), an excluded word.
QString everydayGloss(const QString &word, const CEDict &dict);
// Every character Han (an empty text passes).
bool allHan(const QString &text);
} // namespace QuizGloss
