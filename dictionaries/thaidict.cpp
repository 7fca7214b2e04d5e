/*
 * Loads the tab-separated dictionary into a hash and answers exact and longest-prefix searches
 * from it. Each search first goes through tables(), which loads on the first call. Headwords and
 * searched words both pass through NfcKey, so that different encodings of the same characters meet
 * at one key.
 */
#include "thaidict.h"

#include "datafiles.h"
#include "graphemes.h"
#include "nfckey.h"
#include "sensecolumn.h"
#include "utf8file.h"

#include <algorithm>

ThaiDict::ThaiDict() = default;

ThaiDict::ThaiDict(const QString &filePath) : m_filePath(filePath) {}

ThaiDict &ThaiDict::shared()
{
    static ThaiDict d;
    return d;
}

std::shared_ptr<const ThaiDict::Tables> ThaiDict::tables()
{
    // A failed load is kept: never tried again.
    return m_tables.get([this](const std::function<bool()> &) {
        auto tables = std::make_shared<Tables>();
        const std::optional<QString> text
            = Utf8File::readText(m_filePath.isEmpty() ? DataFiles::path(QStringLiteral("th-dict.tsv")) : m_filePath);
        // An unreadable file gives no lines, hence an empty table rather than a null pointer; the
        // callers dereference the result without a test.
        for (const QString &line : text ? text->split(u'\n', Qt::SkipEmptyParts) : QStringList()) {
            const QStringList fields = line.split(u'\t');
            // Shorter lines are skipped, as fields[4] is read below; columns after the fifth are
            // ignored.
            if (fields.size() < 5)
                continue;
            Entry entry{fields[1], fields[2], fields[3], {}};
            for (const SenseColumn::Group &g : SenseColumn::parse(fields[4]))
                entry.senses.append(Sense{g.pos, g.glosses});
            tables->map.insert(NfcKey::of(fields[0]), entry); // a later line of the same headword wins
            // Bounds the prefixes segment() has to try.
            tables->maxLen = std::max(tables->maxLen, int(Graphemes::count(fields[0])));
        }
        return std::shared_ptr<const Tables>(std::move(tables));
    });
}

int ThaiDict::maxLen()
{
    return tables()->maxLen;
}

std::optional<ThaiDict::Entry> ThaiDict::lookup(const QString &word)
{
    // Keeps the tables alive while `it` points into them; the entry is copied out on return.
    const std::shared_ptr<const Tables> tables = this->tables();
    const auto it = tables->map.constFind(NfcKey::of(word));
    if (it == tables->map.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<std::pair<QString, ThaiDict::Entry>> ThaiDict::segment(const QString &text)
{
    const std::shared_ptr<const Tables> tables = this->tables();
    const QList<qsizetype> bounds = Graphemes::leading(text, tables->maxLen);
    // From the longest prefix down, so the first hit is the answer. Stopping at 1 leaves out the
    // first bound.
    for (qsizetype n = bounds.size() - 1; n >= 1; --n) {
        const QString prefix = text.left(bounds[n]);
        const auto it = tables->map.constFind(NfcKey::of(prefix));
        // The prefix is returned as the text spells it, not as its key, so its size is the length
        // matched in the caller's text.
        if (it != tables->map.constEnd())
            return std::pair{prefix, *it};
    }
    return std::nullopt;
}
