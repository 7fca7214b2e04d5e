#pragma once

#include <QChar>
#include <QStringList>
#include <QStringView>

// The closed classes of the grammar that the split rules, the taggers and
// the judges of a word's use and language read, each written once, in every
// form a reader meets (simplified and traditional characters; French elided
// forms with either apostrophe): written apart in each reader, they came to
// disagree (往東走 cut as a preposition and its direction by one and 往 not
// judged a preposition by the other; « chaque » a determiner to the part of
// speech and not to the dictionary form). Any thread.
//
// A French or English word is asked lower case.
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
// A Chinese personal pronoun, a sentence's usual subject (我, 你们, 他們,
// 咱们 …).
bool isChinesePersonalPronoun(QStringView word);
// A Chinese particle that ends a sentence (吗, 呢, 吧, 了 …).
bool isChineseFinalParticle(QStringView word);
// A Chinese aspect particle that follows its verb whatever comes next:
// 着 (著), 过 (過). 了 is one only where the sentence goes on.
bool isChineseAspectParticle(QStringView word);
// A Japanese particle that ends a sentence (ね, よ, か …).
bool isJapaneseFinalParticle(QChar c);

// A French article: « le, la, les, l', un, une, des » and the contracted
// « du, au, aux ».
bool isFrenchArticle(QStringView word);
// A French determiner: the articles, the demonstratives, the possessives
// and the indefinites; a noun (or an adjective before it) follows.
bool isFrenchDeterminer(QStringView word);
// « ce, cet, cette, ces ».
bool isFrenchDemonstrativeDeterminer(QStringView word);
// « mon, ton, son … leur, leurs ».
bool isFrenchPossessiveDeterminer(QStringView word);
// « chaque, quelques, plusieurs, certains, aucun … ».
bool isFrenchIndefiniteDeterminer(QStringView word);
// « quel, quelle, quels, quelles ».
bool isFrenchInterrogativeDeterminer(QStringView word);
// A French subject pronoun (« je, j', tu … ils, elles »): a conjugated verb
// follows, or an object pronoun before it.
bool isFrenchSubjectPronoun(QStringView word);
// A conjugated form of être (« suis, est, était, sera, fut … »), the verb
// that makes a compound tense or joins a subject to what describes it.
bool isFrenchEtreForm(QStringView word);
// A conjugated form of avoir (« ai, a, avait, aura, eut … »), the verb
// that makes a compound tense.
bool isFrenchAvoirForm(QStringView word);
// A French object pronoun that stands before its verb (« je la porte »,
// « il leur parle »).
bool isFrenchObjectPronoun(QStringView word);
// The first half of the French negation, « ne, n' », before a verb.
bool isFrenchNegation(QStringView word);
// A French preposition (« à, de, dans, pour … »).
bool isFrenchPreposition(QStringView word);
// « et, ou, mais, donc, or, ni, car ».
bool isFrenchCoordinatingConjunction(QStringView word);
// « quand, lorsque, si, comme, parce, puisque, quoique ».
bool isFrenchSubordinatingConjunction(QStringView word);
// A French adjective that stands before its noun (« une grande table »,
// « Petite maison »): a noun follows it in a noun phrase.
bool isFrenchPrenominalAdjective(QStringView word);
// A French cardinal as a sentence writes it, which the noun it counts
// follows (« 3 livres », « deux portes »): in words ("trois"; not « neuf »,
// also "new", nor « un », an article first) or in figures ("3", "1,5").
bool isFrenchCardinal(QStringView word);
// Figures alone, with a decimal comma or point between them.
bool isFigures(QStringView word);
// The rules the French classes make of the two words before a word
// (`earlier` empty at the clause's start), one for the tagger, the
// dictionary form and the part of speech alike: after a subject or a
// negation, or an object pronoun after one (« je la porte », « il ne le
// voit »), a conjugated verb …
bool isFrenchVerbSlot(QStringView before, QStringView earlier);
// … and after a determiner or a number otherwise (« la porte », « chaque
// jour », « 3 livres »), a noun or the adjective before it.
bool isFrenchNounSlot(QStringView before, QStringView earlier);
// … and so with up to two adjectives that stand before their noun between
// that determiner or number and the word (« une bonne soupe », « trois
// petites portes », « une belle grande maison »): `before` holds the words
// before the word, the nearest first.
bool isFrenchNounPhraseSlot(const QStringList &before);
// A word of the French closed classes no English word is spelt as, or a
// form of être or avoir likewise: it tells a line is French.
bool isFrenchOnlyFunctionWord(QStringView word);

// An English article: "a, an, the".
bool isEnglishArticle(QStringView word);
// An English determiner: the articles, the demonstratives, the possessives
// and the distributives ("every, each"); a noun (or an adjective) follows.
bool isEnglishDeterminer(QStringView word);
// The other English determiners, which may also stand alone as pronouns
// ("some apples" but "some left early"): the quantifiers ("some, any, no,
// all, both, many, much, several, another …") and "whose".
bool isEnglishDeterminerAlsoPronoun(QStringView word);
// "this, that, these, those".
bool isEnglishDemonstrative(QStringView word);
// "my, your, his, her, its, our, their".
bool isEnglishPossessiveDeterminer(QStringView word);
// "i, you, he, she, it, we, they".
bool isEnglishSubjectPronoun(QStringView word);
// "me, him, us, them" (and "her", also a possessive).
bool isEnglishObjectPronoun(QStringView word);
// An English preposition ("of, to, in, with, from, into, above, despite …").
bool isEnglishPreposition(QStringView word);
// "and, or, but, so, nor, yet".
bool isEnglishCoordinatingConjunction(QStringView word);
// "because, although, if, when, while, than, whereas …".
bool isEnglishSubordinatingConjunction(QStringView word);
// A form of be, have or do, or a modal ("is, has, did, can, would …").
bool isEnglishAuxiliary(QStringView word);
// One of those with "not" joined ("isn't, don't, can't …").
bool isEnglishNegatedAuxiliary(QStringView word);
// Any of the verbs of the closed class, however written: the auxiliaries,
// those with "not" joined, "having", "doing" and the modal "ought".
bool isEnglishAuxiliaryVerb(QStringView word);
// An English pronoun: the subject and object ones, the possessive and
// reflexive ones, the question words that stand for a noun and the
// indefinite ones ("someone, nothing, one").
bool isEnglishPronoun(QStringView word);
// A common English adverb of the closed kind: of degree, time, place,
// frequency or the sentence ("very, never, here, however").
bool isEnglishClosedAdverb(QStringView word);
// An English cardinal in words from two on ("two", "twenty", "thousand").
bool isEnglishCardinal(QStringView word);
// The value of an English cardinal in one word ("one" 1, "twenty" 20,
// "thousand" 1000); 0 for another word.
int englishCardinalValue(QStringView word);
// A word of the English closed classes no French word is spelt as: it
// tells a line is English ("I made a cake" by its "I").
bool isEnglishOnlyFunctionWord(QStringView word);

// A form of the Polish "być" (jest, była, będą …).
bool isPolishBycForm(QStringView word);
// A Polish determiner that opens a noun phrase: a demonstrative, a
// possessive or a quantifier (ta, moja, jego, każdy).
bool isPolishDeterminer(QStringView word);
// A Polish preposition (w, na, przez …).
bool isPolishPreposition(QStringView word);
// A Polish conjunction, which opens a clause or joins two (i, ale, że,
// kiedy).
bool isPolishConjunction(QStringView word);
// Whether the words before a Polish word make it an adjective, not a verb's
// past form (ona jest już dorosła, moja przyszła żona, na zeszły tydzień):
// after a form of być, alone or with a degree word between, a determiner
// or a preposition. `before` and `earlier` are lower case.
bool isPolishAdjectiveSlot(QStringView before, QStringView earlier);

} // namespace ClosedWordClasses
