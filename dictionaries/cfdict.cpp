/*
 * Answers word lookups in both directions from a text file that is parsed once, at the first
 * lookup. An accepted line becomes an entry filed under its Chinese headwords and under those of
 * its French senses that are short enough, and its characters are counted. A French query is
 * normalised as the senses were, then the entries found are ranked with the help of those
 * character counts.
 */
#include "cfdict.h"

#include "datafiles.h"
#include "graphemes.h"
#include "nfckey.h"
#include "trim.h"
#include "utf8file.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A normalised sense longer than this is left out of the French index, though it still shows in
// its entry.
constexpr qsizetype kMaxKeyLength = 40;

} // namespace

CFDict::CFDict() = default;

CFDict::CFDict(const QString &filePath) : m_filePath(filePath) {}

CFDict &CFDict::shared()
{
    static CFDict d;
    return d;
}

// Blanks are collapsed after the brackets go, since a bracket leaves a blank behind: "Petit
// (jeune) chat !" has three blanks in the middle for a moment, then ends as "petit chat".
QString CFDict::normalizeKey(const QString &text)
{
    static const QRegularExpression parens(QStringLiteral("\\([^)]*\\)"));
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    QString s = NfcKey::of(text).toLower();
    s.replace(parens, QStringLiteral(" "));
    s.replace(blanks, QStringLiteral(" "));
    static const QString trimSet = QStringLiteral(" .,;:!?\u2026'\u2019");
    return Trim::chars(s, trimSet);
}

std::shared_ptr<const CFDict::Tables> CFDict::tables()
{
    // A failed load is kept: never tried again.
    return m_tables.get([this](const std::function<bool()> &) {
        auto tables = std::make_shared<Tables>();
        const std::optional<QString> text
            = Utf8File::readText(m_filePath.isEmpty() ? DataFiles::path(QStringLiteral("cfdict.txt")) : m_filePath);
        if (text) {
            static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\n\r\u000B\u000C\u0085\u2028\u2029]"));
            for (const QString &line : text->split(lineEnd))
                parseLine(*tables, line);
        }
        return std::shared_ptr<const Tables>(std::move(tables));
    });
}

void CFDict::parseLine(Tables &tables, const QString &line)
{
    if (line.isEmpty() || line.startsWith(u'#'))
        return;
    const qsizetype open = line.indexOf(u'[');
    if (open < 0)
        return;
    const qsizetype close = line.indexOf(u']', open + 1);
    if (close < 0)
        return;
    const QStringList heads = line.left(open).split(u' ', Qt::SkipEmptyParts);
    if (heads.size() < 2)
        return;

    Entry entry;
    entry.trad = heads[0];
    entry.simp = heads[1];
    entry.pinyin = line.mid(open + 1, close - open - 1);
    for (const QString &piece : line.mid(close + 1).split(u'/', Qt::SkipEmptyParts)) {
        const QString sense = Trim::blanks(piece);
        if (!sense.isEmpty())
            entry.defs << sense;
    }

    // The set counts a character once per entry, however often the word repeats it: 妈妈 adds one to
    // 妈.
    const QStringList chars = Graphemes::characters(entry.simp);
    for (const QString &c : QSet<QString>(chars.begin(), chars.end()))
        ++tables.charFreq[c];

    const QString simpKey = NfcKey::of(entry.simp), tradKey = NfcKey::of(entry.trad);
    tables.map[simpKey].append(entry);
    // A form shared by both scripts is filed once, or a lookup would return the entry twice.
    if (tradKey != simpKey)
        tables.map[tradKey].append(entry);

    for (qsizetype k = 0; k < entry.defs.size(); ++k) {
        const QString key = normalizeKey(entry.defs[k]);
        if (key.isEmpty() || Graphemes::count(key) > kMaxKeyLength)
            continue;
        tables.rev[key].append({entry, k});
    }
}

// The rarest character sets the frequency part, so one rare character pulls the whole word down.
// Rarest in 99 entries, first sense, two characters, three senses: 8 ln 100 is about 36.8, plus
// 20, minus 6, plus 3, about 53.8.
double CFDict::entryScore(const Tables &tables, const Entry &entry, qsizetype senseIndex)
{
    const QStringList chars = Graphemes::characters(entry.simp);
    int rarest = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const int n = tables.charFreq.value(chars[i], 0);
        rarest = i == 0 ? n : std::min(rarest, n);
    }
    const double firstSense = senseIndex == 0 ? 20.0 : 0.0;
    return 8.0 * std::log(1.0 + rarest) + firstSense - 3.0 * double(chars.size())
        + double(std::min<qsizetype>(entry.defs.size(), 6));
}

EntryList CFDict::lookup(const QString &word)
{
    return tables()->map.value(NfcKey::of(word));
}

EntryList CFDict::lookupFrench(const QString &word)
{
    const QString key = normalizeKey(word);
    if (key.isEmpty())
        return {};
    // Held to the end, as scored points at entries inside these tables.
    const std::shared_ptr<const Tables> tables = this->tables();
    const auto it = tables->rev.constFind(key);
    if (it == tables->rev.constEnd())
        return {};

    QList<std::pair<double, const Entry *>> scored;
    scored.reserve(it->size());
    for (const auto &[entry, k] : *it)
        scored.append({entryScore(*tables, entry, k), &entry});
    std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });

    EntryList out;
    QSet<QString> kept;
    // The best score comes first, so the first entry met for a simplified headword is the one
    // kept; equal scores stay in file order.
    for (const auto &[score, entry] : scored) {
        if (kept.contains(entry->simp))
            continue;
        kept.insert(entry->simp);
        out.append(*entry);
    }
    return out;
}
