#pragma once

#include <QChar>
#include <QStringView>

// The closed classes of the grammar that the split rules and the judges of
// a word's use read, each written once, in every form a reader meets
// (simplified and traditional characters): written apart in each reader,
// they came to disagree, and 往東走 was cut as a preposition and its
// direction by one and 往 not judged a preposition by the other.
namespace ClosedWordClasses {

// A Chinese numeral written in characters: the digits, the powers of ten,
// 两 "two (of)", 半 "half" and 几 "a few; how many".
bool isChineseNumeral(QStringView word);
// A Chinese demonstrative or distributive, which a classifier follows as it
// follows a numeral (这种, 那本, 每个, 各位).
bool isChineseDemonstrative(QStringView word);
// A Chinese place word that names a direction (前, 后, 东 …): 往前走.
bool isChineseDirection(QStringView word);
// A Chinese preposition of a direction, "towards" (往, 向, 朝).
bool isChineseTowards(QStringView word);
// A Chinese adverb of degree, which grades what follows it (很近, 太贵,
// 非常好).
bool isChineseDegreeAdverb(QStringView word);
// A Chinese particle that ends a sentence (吗, 呢, 吧, 了 …).
bool isChineseFinalParticle(QStringView word);
// A Japanese particle that ends a sentence (ね, よ, か …).
bool isJapaneseFinalParticle(QChar c);

} // namespace ClosedWordClasses
