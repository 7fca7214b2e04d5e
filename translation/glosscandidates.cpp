#include "glosscandidates.h"

#include "offmain.h"
#include "textedges.h"

#include <QSet>
#include <algorithm>

namespace GlossCandidates {

namespace {

int scoreOf(const QStringList &defs, const QStringList &forms, QStringView core)
{
    int score = 0;
    for (qsizetype i = 0; i < defs.size(); ++i) {
        const QString &def = defs[i];
        // Every match holds the query's core word: skip the others cheaply.
        if (!def.contains(core, Qt::CaseInsensitive))
            continue;
        const QString d = def.toLower();
        if (forms.contains(d)) {
            score = i == 0 ? 100 : std::max(score, 80);
            continue;
        }
        const QStringList parts = QString(d).replace(QLatin1Char(','), QLatin1Char(';')).split(QLatin1Char(';'));
        for (const QString &part : parts) {
            if (forms.contains(TextEdges::trimBlanks(part))) {
                score = std::max(score, i == 0 ? 60 : 40);
                break;
            }
        }
    }
    return score;
}

} // namespace

QStringList glossCandidates(const CEDict::Map &map, const QString &query, int limit, bool simplified)
{
    const QString q = TextEdges::trimPunctuation(query.toLower());
    if (q.isEmpty() || limit <= 0)
        return {};
    const QString to = QStringLiteral("to ");
    const QStringList forms = q.startsWith(to) ? QStringList{q, q.mid(3)} : QStringList{q, to + q};
    const QString core = q.startsWith(to) ? q.mid(3) : q;
    if (core.isEmpty())
        return {};

    struct Scored
    {
        QString head;
        int total;
    };
    QList<Scored> scored;
    QSet<QString> done;
    map.forEach([&](const QString &key, const EntryList &entries) {
        for (const Entry &e : entries) {
            const QString &head = simplified ? e.simp : e.trad;
            if (head != key || done.contains(head))
                continue;
            const int score = scoreOf(e.defs, forms, core);
            if (score == 0)
                continue;
            done.insert(head);
            const int length = int(head.toUcs4().size());
            scored.append({head, score + 2 * int(std::min<qsizetype>(e.defs.size(), 8)) - 6 * std::max(length - 2, 0)});
        }
        return true;
    });
    std::stable_sort(scored.begin(), scored.end(), [](const Scored &a, const Scored &b) { return a.total > b.total; });
    QStringList out;
    for (const Scored &s : scored) {
        if (out.size() >= limit)
            break;
        out << s.head;
    }
    return out;
}

void glossCandidatesOffMain(const CEDict &dict, const QString &query, int limit, bool simplified,
                            std::function<void(QStringList)> done)
{
    runOffMain([map = dict.map(), query, limit, simplified] { return glossCandidates(map, query, limit, simplified); },
               std::move(done));
}

} // namespace GlossCandidates
