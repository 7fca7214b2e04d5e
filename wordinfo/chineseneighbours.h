#pragma once

#include "entry.h"
#include "natureinfo.h"

#include <QString>
#include <optional>

// The class and the reading that the words around a Chinese word give it,
// where the tagged lexicon and the dictionary's glosses grant it several
// uses: before a noun or a place that its predicate follows, a preposition
// (离 in «我家离学校很近»); before a verb, an adverb (没 in «我没去»);
// after 得 or a degree adverb, an adjective (对 in «你说得对»); before the
// person or the thing it takes, a verb (还 huán in «我还你钱»); between 是
// and the 的 that ends the clause, an adjective (生 in «这块肉是生的»); right
// after a subject pronoun, before what it takes, the verb a noun also is (信
// in «我信你»); said again after 一, a verb (等 in «请等一等»). A particle
// that is also a verb is that verb where no verb or adjective comes before
// it: 得 děi "must" before a verb, dé "obtain" before 了 or a noun.
namespace ChineseNeighbours {

// None where the neighbours decide nothing: the word's usual class stands.
std::optional<NatureInfo::Nature> decide(const WordInSentence &word, const EntryList &entries,
                                         const NatureSources &sources);

// The reading of the word's first free sense that reads as a noun by itself
// ("decision", "assistance; aid", "tree"); none where no sense is one (是
// "to be; correct; right", 问 "to ask").
std::optional<QString> nounSenseReading(const EntryList &entries, const NatureSources &sources);
// The same for a sense that reads as an adjective by itself ("raw",
// "empty", "broken"); none where no sense is one.
std::optional<QString> adjectiveSenseReading(const EntryList &entries, const NatureSources &sources);

} // namespace ChineseNeighbours
