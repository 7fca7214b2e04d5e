#include "regionroute.h"

#include "cedict.h"
#include "debuglog.h"
#include "graphemes.h"
#include "loc.h"

#include <algorithm>

namespace {
bool allHan(const QStringList &chars)
{
    return std::all_of(chars.cbegin(), chars.cend(), [](const QString &c) { return CEDict::isHan(c); });
}
} // namespace

std::optional<QString> RegionRoute::widenRegionWord(const QString &text, const QString &line, const CEDict &dict)
{
    const QStringList W = Graphemes::characters(text);
    const QStringList L = Graphemes::characters(line);
    if (line.isEmpty() || !allHan(W) || W.size() > 7 || W.isEmpty())
        return std::nullopt;
    const CEDict::Map map = dict.map();
    const qsizetype n = W.size();
    const qsizetype m = L.size();
    std::optional<QString> best;
    qsizetype bestLength = n;
    for (qsizetype i = 0; i <= std::max<qsizetype>(m - n, 0); ++i) {
        if (i + n > m || L.mid(i, n) != W)
            continue;
        for (qsizetype s = std::max<qsizetype>(i - 4, 0); s <= i; ++s) {
            for (qsizetype e = i + n; e <= std::min(i + n + 4, m); ++e) {
                if (e - s <= bestLength || e - s <= n)
                    continue;
                const QString candidate = L.mid(s, e - s).join(QString());
                if (map.contains(candidate)) {
                    best = candidate;
                    bestLength = e - s;
                }
            }
        }
    }
    return best;
}

void RegionRoute::showRegionText(RegionTextSink &sink, const QString &text, const QString &line, QPointF start,
                                 const CEDict &dict)
{
    if (text.isEmpty()) {
        sink.toast(Loc::t(QStringLiteral("Aucun texte trouvé dans la zone.")));
        return;
    }
    const QString t = text.trimmed();
    sink.closeBubbleAndPinNext();
    const CEDict::Map map = dict.map();
    QString word = t;
    if (map.isEmpty() || !map.contains(t)) {
        if (const auto w = widenRegionWord(t, line, dict)) {
            // The screen's text is the user's: lengths and short excerpts only.
            DebugLog::log(QStringLiteral("zone : %1 élargi à %2 (ligne %3)").arg(logged(t), logged(*w), logged(line)));
            word = *w;
        }
    }
    const QStringList chars = Graphemes::characters(word);
    const bool han = std::any_of(chars.cbegin(), chars.cend(), [](const QString &c) { return CEDict::isHan(c); });
    const bool oneEntry = han ? (!map.isEmpty() && map.contains(word)) : !word.contains(QLatin1Char(' '));
    if (oneEntry)
        sink.lookupText(word, start);
    else
        sink.showSentenceBubble(word, line, start);
}

QString RegionRoute::logged(const QString &text)
{
    return QStringLiteral("%1 car. « %2 »").arg(Graphemes::count(text)).arg(Graphemes::firstCharacters(text, 10));
}
