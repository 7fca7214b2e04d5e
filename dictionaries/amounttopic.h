#pragma once

#include "wordinsentence.h"

#include <QList>
#include <QString>

#include <utility>

// What a pound speaks of where a word names both a currency and a weight
// (pound, livre, фунт, funt, ポンド): money or weight. The one judge for the
// amount readers (which conversion a "3 pounds" gets), for the word's entry
// (« 3 livres de pommes » is la livre, pound, not le livre, book) and for the
// senses the bubble shows first, so that its badge, its senses and its
// conversion agree. Any thread.
//
// The judgement follows the sentence's structure, in every language read:
// a quantity of goods (a number, the pound word, then "of", « de », "из",
// "z" or, in Russian and Polish, the goods' genitive: « 3 livres de
// pommes », "три фунта муки") or a weighing word (weighs, pèse, весит,
// waży, 体重) is a weight; else a currency sign or a paying word (paid,
// coûte, заплатил, kosztuje, 払った) makes money; else a bare amount set
// after a comma, a colon or a dash ("The baby was fine, seven pounds") is a
// measure of what the sentence speaks of: a weight. Chinese writes the two
// apart (英镑 money, 磅 weight) and needs no judge.
namespace AmountTopic {

enum class Topic { None, Money, Weight };

// The topic of the pound word standing at [at, at + length) of `sentence`.
Topic at(const QString &sentence, qsizetype at, qsizetype length);

// The topic of a placed word (that of its first whole occurrence where it
// is not placed); None for a word that is no pound word or stands nowhere.
Topic of(const WordInSentence &placed);

// The topic of a sentence: that of its first counted pound word, else what
// its words alone speak of (weight where it weighs, money where it pays).
Topic of(const QString &sentence);

// Where the pound words of that topic stand in `text`, [start, end) each,
// in reading order.
QList<std::pair<qsizetype, qsizetype>> pounds(const QString &text, Topic topic);

// pound, livre, фунт, funt and their inflected forms, ポンド (any case).
bool isPoundWord(const QString &word);

// Whether a word names a pound, money or weight, where it stands: a pound
// word counted by the number before it (« 3 livres », "two pounds", «три
// фунта», 50ポンド, « une livre ») whose sentence tells which.
// « J'ai trois livres » tells neither, and in « Ce livre coûte 20 euros »
// nothing counts the book.
bool namesPound(const WordInSentence &placed);

// Whether a dictionary sense line names the pound ("pound", "pound
// sterling"), which leads a word that names one.
bool senseNamesPound(const QString &sense);

} // namespace AmountTopic
