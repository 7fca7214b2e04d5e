#include "shownentry.h"

#include "cedictclean.h"
#include "closedwordclasses.h"
#include "pinyin.h"

#include <algorithm>
#include <limits>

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

bool counted(const QString &word, const QString &sentence)
{
    if (word.isEmpty())
        return false;
    const auto counts = [](QStringView c) {
        return ClosedWordClasses::isChineseNumeral(c) || ClosedWordClasses::isChineseDemonstrative(c)
               || (c.size() == 1 && c.front().isDigit());
    };
    for (qsizetype at = sentence.indexOf(word); at >= 0; at = sentence.indexOf(word, at + 1)) {
        if (at == 0)
            continue;
        const qsizetype before = sentence.at(at - 1).isLowSurrogate() && at > 1 ? at - 2 : at - 1;
        if (counts(QStringView(sentence).mid(before, at - before)))
            return true;
    }
    return false;
}

std::optional<Shown> inSentence(const QString &word, const EntryList &entries, const std::optional<QString> &reading,
                                const QString &sentence)
{
    std::optional<Shown> shown = of(word, entries, reading);
    if (shown)
        if (std::optional<QStringList> counting = classifierFirst(word, EntryList{shown->entry}, sentence))
            shown->glosses = *counting;
    return shown;
}

std::optional<QStringList> classifierFirst(const QString &word, const EntryList &reading, const QString &sentence)
{
    if (!counted(word, sentence))
        return std::nullopt;
    // All the glosses: the bubble's cut would leave out a classifier sense
    // the dictionary lists late.
    const QList<CleanEntry> all = CEDictClean::cleanDefinitions(reading, std::numeric_limits<int>::max());
    if (all.isEmpty())
        return std::nullopt;
    QStringList glosses = all.first().defs;
    const auto isClassifier = [](const QString &g) { return g.startsWith(QLatin1String("classifier")); };
    if (std::none_of(glosses.cbegin(), glosses.cend(), isClassifier))
        return std::nullopt;
    // A stable move: the classifier senses keep their order, and so do the rest.
    std::stable_partition(glosses.begin(), glosses.end(), isClassifier);
    return glosses.mid(0, CEDictClean::defaultLimit);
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
