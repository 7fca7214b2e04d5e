/*
 * Moves a kept Chinese word from its first dictionary entry to the one ShownEntry picks, provided
 * the record still matches what the first entry gave.
 */
#include "keptentrymend.h"

#include "cedictclean.h"
#include "pinyin.h"
#include "savedword.h"
#include "shownentry.h"

namespace KeptEntryMend {

bool mend(SavedWord &w, const EntryList &entries)
{
    if (w.lang != QLatin1String("zh") || entries.isEmpty())
        return false;
    const Entry &former = entries.first();
    const bool name = former.isName();
    if (!name && !CEDictClean::isVariantOnly(former))
        return false;
    // Only what the former keeping wrote, untouched since.
    if (w.pinyin != Pinyin::marked(former.pinyin) || w.definition != ShownEntry::formerKeptDefinition(entries)
        || w.simp != former.simp || w.trad != former.trad)
        return false;
    const std::optional<ShownEntry::Shown> shown = ShownEntry::of(w.word, entries);
    // The same entry would change nothing, and one without glosses would leave no definition to
    // store.
    if (!shown || shown->entry == former || shown->glosses.isEmpty())
        return false;
    const Entry &e = shown->entry;
    if (e.isName() || CEDictClean::isVariantOnly(e))
        return false;
    // The checks are all behind: a return of false has left `w` untouched.
    w.pinyin = Pinyin::marked(e.pinyin);
    w.simp = e.simp;
    w.trad = e.trad;
    w.definition = ShownEntry::keptDefinition(*shown);
    return true;
}

} // namespace KeptEntryMend
