#pragma once

#include <QString>
#include <QStringList>
#include <utility>

// The quiz's model of a numbered pinyin syllable ("zhang1", "lü4"): its base
// without the tone, split into initial and final, and the bases that sound
// like it (initials and finals learners confuse).
namespace PinyinSounds {
// Tried in this order, so "zh", "ch", "sh" win over "z", "c", "s".
const QStringList &initials();
const QList<std::pair<QString, QString>> &initialPairs();
const QList<std::pair<QString, QString>> &finalPairs();

// Lower case, "u:" written "ü".
QString normalized(const QString &pinyin);
// The normalised reading split on blanks, empty pieces dropped.
QStringList syllables(const QString &pinyin);

std::pair<QString, QString> splitInitial(const QString &base);
// At least 2 characters, the last a digit 1 to 5, all others a…z or ü.
bool isNumberedSyllable(const QString &text);
bool allNumberedSyllables(const QStringList &list);
// Every character a…z or ü (an empty text passes).
bool isPlainPinyin(const QString &text);
// Toneless syllables that sound like `base`, in the order found; may repeat
// and may name syllables that do not exist.
QStringList confusableBases(const QString &base);
} // namespace PinyinSounds
