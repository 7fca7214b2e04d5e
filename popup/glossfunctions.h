#pragma once

#include <QString>

// Text helpers of the word tools under the bubble.
namespace Gloss {

// The first item of a dictionary gloss (cut at ";", "," or "/"), at most
// `maxChars` characters; a longer item is cut back before its last blank
// within them and ends with "…".
QString firstGloss(const QString &gloss, int maxChars);

// The Chinese equivalent of a French word for a Chinese-speaking user: the
// fallback unless the word is French (`modelLang`, empty meaning "zh"); then
// the fallback for an English interface, the French-Chinese dictionary's
// answer (or nothing) for a Chinese one, nothing otherwise.
QString chineseEquivalent(const QString &modelLang, const QString &word, const QString &fallback);

}
