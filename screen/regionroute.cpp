#include "regionroute.h"

#include "cedict.h"
#include "charscripts.h"
#include "debuglog.h"
#include "graphemes.h"
#include "hoverlookup.h"
#include "loc.h"
#include "thaidict.h"
#include "trim.h"

#include <algorithm>

namespace {
bool allHan(const QStringList &chars)
{
    return std::all_of(chars.cbegin(), chars.cend(), [](const QString &c) { return CEDict::isHan(c); });
}

// Whether a text of a script written without blanks between its words (Thai,
// kana) is one word: the word a rest on its first character reads (the
// Japanese list's stretch with its endings, the Thai list's longest word)
// holds all of it. The text's own word cuts alone would part single words
// ("ห้องสมุด", "たべました").
bool oneUnspacedWord(const QString &read)
{
    // Its closing stop is no word.
    const QString text = Trim::by(read, [](QChar c) { return c.isPunct() || c.isSpace(); });
    if (text.isEmpty())
        return false;
    const QString first = Graphemes::characters(text).value(0);
    if (isKana(first)) {
        const auto hit = HoverLookup::japaneseWordAt(text, 0);
        if (hit && hit->surface == text)
            return true;
    } else if (isThai(first)) {
        const auto hit = ThaiDict::shared().segment(text);
        if (hit && hit->first == text)
            return true;
    }
    return HoverLookup::wordToken(text, 0, isThai(first) ? QStringLiteral("th") : QStringLiteral("ja")) == text;
}

// Thai or kana: a script whose words no blank parts.
bool unspaced(const QStringList &chars)
{
    return std::any_of(chars.cbegin(), chars.cend(), [](const QString &c) { return isThai(c) || isKana(c); });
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
    // A line of several words goes to the sentence bubble, whatever its
    // script.
    const bool oneEntry = han                ? (!map.isEmpty() && map.contains(word))
                          : unspaced(chars) ? !word.contains(QLatin1Char(' ')) && oneUnspacedWord(word)
                                             : !word.contains(QLatin1Char(' '));
    if (oneEntry)
        sink.lookupText(word, start);
    else
        sink.showSentenceBubble(word, line, start);
}

QString RegionRoute::logged(const QString &text)
{
    return QStringLiteral("%1 car. « %2 »").arg(Graphemes::count(text)).arg(Graphemes::firstCharacters(text, 10));
}
