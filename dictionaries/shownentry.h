#pragma once

#include "entry.h"

#include <QString>
#include <QStringList>
#include <optional>

// The entry of a Chinese word that its bubble shows first, and its glosses
// as the bubble lists them: the commonest reading with a meaning, before
// names of people and places and before forms that are only a variant of
// another (苹果 the fruit before the company, 书 "book" before the book's
// title, 和 "and" before its old variant). Keeping the word, the quiz's
// tiles and the mend of records kept before all take this one choice.
// Callable from any thread, as CEDictClean.
namespace ShownEntry {

struct Shown
{
    Entry entry;          // its reading (numbered pinyin) and both written forms
    QStringList glosses;  // cleaned, meanings before pointers to other words
};

// None for no entries. `reading` (numbered pinyin): the reading the bubble
// shows first where the sentence or the word's class chose one (长 in
// 我的头发很长。 is cháng); without it, or when no entry has it, the
// commonest.
std::optional<Shown> of(const QString &word, const EntryList &entries,
                        const std::optional<QString> &reading = std::nullopt);
// Whether `word` stands in `sentence` where Chinese counts things: right
// after a numeral or a demonstrative (一匹马, 3匹马, 几匹, 这本书, 每张纸,
// 这一行字).
bool counted(const QString &word, const QString &sentence);
// Where `word` counts things in `sentence` and the entries of one of its
// readings have a classifier sense: their glosses as the bubble lists them,
// the classifier senses first (a sense far down the entry included, as
// 头's "classifier for pigs or livestock"); none elsewhere.
std::optional<QStringList> classifierFirst(const QString &word, const EntryList &reading, const QString &sentence);
// `of`, with the classifier senses of the reading first where the word
// counts things in its sentence: 匹 in 一匹马 is "classifier for horses",
// not "matching", on the bubble's line and in what is kept.
std::optional<Shown> inSentence(const QString &word, const EntryList &entries, const std::optional<QString> &reading,
                                const QString &sentence);
// The numbered pinyin of the entries' reading that a kept word stored as
// `marked` (tone marks, "huán"); none when no entry is read so. What the
// word was kept for (还 huán "to return", not hái "still") is then what
// `of` shows again.
std::optional<QString> keptReading(const EntryList &entries, const QString &marked);
// What a kept word stores as its definition: the first four glosses.
QString keptDefinition(const Shown &shown);
// What the program stored before it kept this choice: the dictionary's
// first entry's first four glosses as written there.
QString formerKeptDefinition(const EntryList &entries);
// The first gloss that is a meaning, not a pointer to another word
// ("see …", "used in …", "abbr. for …"); else the first gloss; empty when
// none.
QString meaning(const Shown &shown);

} // namespace ShownEntry
