#include "shownentry.h"

#include "cedictclean.h"
#include "pinyin.h"

#include <algorithm>

namespace ShownEntry {

std::optional<Shown> of(const QString &word, const EntryList &entries, const std::optional<QString> &reading)
{
    if (entries.isEmpty())
        return std::nullopt;
    const QList<CleanEntry> readings = CEDictClean::cleanDefinitions(entries);
    if (readings.isEmpty()) {
        // Nothing but variants: the dictionary's own first entry.
        return Shown{entries.first(), {}};
    }
    const auto wanted = std::find_if(readings.cbegin(), readings.cend(), [&reading](const CleanEntry &r) {
        return reading && r.pinyin.compare(*reading, Qt::CaseInsensitive) == 0;
    });
    const CleanEntry &first = wanted != readings.cend() ? *wanted : readings.first();
    // Of the entries of that reading, the one written as the word and not
    // only a variant of another form.
    const Entry *chosen = nullptr;
    int best = -1;
    // Held here: `chosen` points into it after the loop.
    const EntryList ordered = CEDictClean::commonReadingsFirst(entries);
    for (const Entry &e : ordered) {
        if (e.pinyin != first.pinyin && e.pinyin.toLower() != first.pinyin.toLower())
            continue;
        const int score = (CEDictClean::isVariantOnly(e) ? 0 : 2) + (e.simp == word || e.trad == word ? 1 : 0)
            + (e.pinyin == first.pinyin ? 0 : -4);
        if (score > best) {
            best = score;
            chosen = &e;
        }
    }
    if (!chosen)
        return Shown{entries.first(), first.defs};
    // Its own glosses: those of a name of the same reading (苹果's "Apple
    // (American tech company)") belong to another entry.
    const QList<CleanEntry> own = CEDictClean::cleanDefinitions(EntryList{*chosen});
    return Shown{*chosen, own.isEmpty() ? first.defs : own.first().defs};
}

std::optional<QString> keptReading(const EntryList &entries, const QString &marked)
{
    if (marked.isEmpty())
        return std::nullopt;
    // A name's capitalised reading is another reading than the word's own.
    for (const Entry &e : entries)
        if (Pinyin::marked(e.pinyin) == marked)
            return e.pinyin;
    for (const Entry &e : entries)
        if (Pinyin::marked(e.pinyin).compare(marked, Qt::CaseInsensitive) == 0)
            return e.pinyin;
    return std::nullopt;
}

QString keptDefinition(const Shown &shown)
{
    return shown.glosses.mid(0, 4).join(QStringLiteral("; "));
}

QString formerKeptDefinition(const EntryList &entries)
{
    return entries.isEmpty() ? QString() : entries.first().defs.mid(0, 4).join(QStringLiteral("; "));
}

QString meaning(const Shown &shown)
{
    for (const QString &g : shown.glosses)
        if (!CEDictClean::isPointer(g))
            return g;
    return shown.glosses.value(0);
}

} // namespace ShownEntry
