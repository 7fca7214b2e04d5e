#pragma once

#include "wordinsentence.h"

#include <QString>

// What a sentence speaks of where a word names both a currency and a weight
// (pound, livre, ポンド): money or weight. One judge for the amount reader
// (which conversion a "3 pounds" gets) and for the word's entry (« Il pèse
// 3 livres » is la livre, pound, not le livre, book), so that the bubble's
// badge, its senses and its conversion agree. Any thread.
namespace AmountTopic {

enum class Topic { None, Money, Weight };

// Weight where the sentence speaks of weight (pèse, weighs, 重さ, 体重),
// money where it speaks of money alone (payé, spent, 使った, £), else none.
// Weight wins where both are spoken of: what is weighed is named by its
// weight, and a price of so much a pound still weighs in pounds.
Topic of(const QString &sentence);

// pound, pounds, livre, livres, ポンド (lower case where the script has case).
bool isPoundWord(const QString &word);

// Whether a word names a pound, money or weight, where it stands: a pound
// word counted by the number before it (« 3 livres », "two pounds",
// 50ポンド, « une livre ») in a sentence that speaks of money or weight.
// « J'ai trois livres » speaks of neither, and in « Ce livre coûte 20
// euros » nothing counts the book.
bool namesPound(const WordInSentence &placed);

} // namespace AmountTopic
