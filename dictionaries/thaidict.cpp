#include "thaidict.h"

#include "datafiles.h"
#include "graphemes.h"
#include "nfckey.h"
#include "sensecolumn.h"
#include "utf8file.h"

ThaiDict::ThaiDict() = default;

ThaiDict::ThaiDict(const QString &filePath) : m_filePath(filePath) {}

ThaiDict &ThaiDict::shared()
{
    static ThaiDict d;
    return d;
}

void ThaiDict::load()
{
    std::lock_guard guard(m_lock);
    if (m_loaded)
        return;
    m_loaded = true; // a failed load is never tried again

    const std::optional<QString> text
        = Utf8File::readText(m_filePath.isEmpty() ? DataFiles::path(QStringLiteral("th-dict.tsv")) : m_filePath);
    if (!text)
        return;

    for (const QString &line : text->split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 5)
            continue;
        Entry entry{fields[1], fields[2], fields[3], {}};
        for (const SenseColumn::Group &g : SenseColumn::parse(fields[4]))
            entry.senses.append(Sense{g.pos, g.glosses});
        m_map.insert(NfcKey::of(fields[0]), entry); // a later line of the same headword wins
        const int length = Graphemes::count(fields[0]);
        if (length > m_maxLen)
            m_maxLen = length;
    }
}

int ThaiDict::maxLen()
{
    load();
    return m_maxLen;
}

std::optional<ThaiDict::Entry> ThaiDict::lookup(const QString &word)
{
    load();
    const auto it = m_map.constFind(NfcKey::of(word));
    if (it == m_map.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<std::pair<QString, ThaiDict::Entry>> ThaiDict::segment(const QString &text)
{
    load();
    const QList<qsizetype> bounds = Graphemes::leading(text, m_maxLen);
    for (qsizetype n = bounds.size() - 1; n >= 1; --n) {
        const QString prefix = text.left(bounds[n]);
        const auto it = m_map.constFind(NfcKey::of(prefix));
        if (it != m_map.constEnd())
            return std::pair{prefix, *it};
    }
    return std::nullopt;
}
