#pragma once

#include <QString>

struct SavedWord;

// A kept word as every view of it shows it (the words table, the review
// card, the export), as its bubble showed it.
namespace ShownWord {

// A sense of a word of language `lang`: for Chinese, each of its
// ";"-separated glosses as the bubble shows it ("library; CL:家[jia1],個|个[ge4]"
// gives "library; cl. 家 / 个"); a text that holds none of the dictionary's
// markup, and the other languages' texts, unchanged.
QString sense(const QString &lang, const QString &text);
// The word's definition, as sense() shows it: its senses kept with their
// part of speech labelled in the interface language, else the text as
// kept, a part-of-speech label written at a sense's head ("nom — street")
// put into the interface language. A definition changed since its senses
// were kept is shown as written.
QString definition(const SavedWord &w);
// One of the word's meanings (its definition or a further sense's) as shown.
QString meaning(const SavedWord &w, const QString &text);
// The reading kept with the word, else for a French or English word the IPA
// its bubble shows ("/mɛzɔ̃/"), else nothing.
QString reading(const SavedWord &w);

} // namespace ShownWord
