#pragma once

#include "entry.h"

struct SavedWord;

// Chinese words kept before the program kept the entry their bubble shows
// first: the record holds the dictionary's first entry, often a name or a
// variant (水 "surname Shui", 和 "old variant of 和"). Such a record gets the
// shown entry's reading, forms and definition, as a word kept today has.
namespace KeptEntryMend {

// Mends `w` from `entries` (the dictionary's entries of its word); true when
// it changed. A record is left as it is when its reading or its definition
// is not the one that former keeping stored (the user chose or wrote
// another), when its entry is neither a name nor a variant, or when the
// word has no other entry with a meaning.
bool mend(SavedWord &w, const EntryList &entries);

} // namespace KeptEntryMend
