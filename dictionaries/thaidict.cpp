#include "thaidict.h"

#include "datafiles.h"
#include "graphemes.h"

#include <QFile>
#include <QStringConverter>

namespace {

// "pos|glosses": the first non-empty piece ended by a bar, then all the rest.
std::optional<ThaiDict::Sense> senseOf(const QString &group)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype bar = group.indexOf(u'|', from);
        if (bar < 0)
            return std::nullopt;
        if (bar == from) {
            from = bar + 1;
            continue;
        }
        const QString rest = group.mid(bar + 1);
        if (rest.isEmpty())
            return std::nullopt;
        return ThaiDict::Sense{group.mid(from, bar - from), rest};
    }
}

} // namespace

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

    const QString path = m_filePath.isEmpty() ? DataFiles::path(QStringLiteral("th-dict.tsv")) : m_filePath;
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(f.readAll());
    if (decoder.hasError())
        return;

    static const QString groupSeparator = QStringLiteral(" \u00B6 ");
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 5)
            continue;
        Entry entry{fields[1], fields[2], fields[3], {}};
        for (const QString &group : fields[4].split(groupSeparator)) {
            if (auto sense = senseOf(group))
                entry.senses.append(*sense);
        }
        m_map.insert(fields[0], entry); // a later line of the same headword wins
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
    const auto it = m_map.constFind(word);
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
        const auto it = m_map.constFind(prefix);
        if (it != m_map.constEnd())
            return std::pair{prefix, *it};
    }
    return std::nullopt;
}
