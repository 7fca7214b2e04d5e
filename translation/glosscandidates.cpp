#include "glosscandidates.h"

#include "offmain.h"
#include "textedges.h"

#include <QMutex>
#include <QSet>
#include <algorithm>

namespace GlossCandidates {

namespace {

// Every entry of one snapshot once, its senses lower-cased, and all senses in
// one text so that the entries holding a word are found by a plain search.
struct Index
{
    struct Item
    {
        QString simp;
        QString trad;
        QStringList defs; // lower-cased
        int defCount = 0;
    };
    QList<Item> items;
    QString text;                 // senses of item i, each followed by '\n'
    QList<qsizetype> itemStart;   // where each item's senses begin in text
};

std::shared_ptr<const Index> build(const Snapshot &tables)
{
    auto index = std::make_shared<Index>();
    CEDict::Map(tables).forEach([&](const QString &key, const EntryList &entries) {
        for (const Entry &e : entries) {
            if (e.simp != key)
                continue; // each entry is listed under both headwords: keep one visit
            Index::Item item{e.simp, e.trad, {}, int(e.defs.size())};
            index->itemStart.append(index->text.size());
            for (const QString &d : e.defs) {
                item.defs << d.toLower();
                index->text += item.defs.last();
                index->text += QLatin1Char('\n');
            }
            index->items.append(std::move(item));
        }
        return true;
    });
    return index;
}

std::shared_ptr<const Index> indexFor(const Snapshot &tables)
{
    static QMutex mutex;
    static std::weak_ptr<const CEDict::Tables> builtFor;
    static std::shared_ptr<const Index> built;
    QMutexLocker lock(&mutex);
    if (!built || builtFor.lock() != tables) {
        built = build(tables);
        builtFor = tables;
    }
    return built;
}

int scoreOf(const QStringList &defs, const QStringList &forms)
{
    int score = 0;
    for (qsizetype i = 0; i < defs.size(); ++i) {
        const QString &d = defs[i];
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

QStringList glossCandidates(const Snapshot &dict, const QString &query, int limit, bool simplified)
{
    const QString q = TextEdges::trimPunctuation(query.toLower());
    if (!dict || q.isEmpty() || limit <= 0)
        return {};
    const QString to = QStringLiteral("to ");
    const QStringList forms = q.startsWith(to) ? QStringList{q, q.mid(3)} : QStringList{q, to + q};
    // Every match holds the query without "to ": only entries holding it are scored.
    const QString core = q.startsWith(to) ? q.mid(3) : q;
    if (core.isEmpty())
        return {};
    const std::shared_ptr<const Index> index = indexFor(dict);

    struct Scored
    {
        QString head;
        int total;
    };
    QList<Scored> scored;
    QSet<QString> done;
    qsizetype last = -1;
    for (qsizetype at = index->text.indexOf(core); at >= 0; at = index->text.indexOf(core, at + 1)) {
        const qsizetype i =
            std::upper_bound(index->itemStart.begin(), index->itemStart.end(), at) - index->itemStart.begin() - 1;
        if (i == last)
            continue;
        last = i;
        const Index::Item &item = index->items[i];
        const QString &head = simplified ? item.simp : item.trad;
        if (done.contains(head))
            continue;
        const int score = scoreOf(item.defs, forms);
        if (score == 0)
            continue;
        done.insert(head);
        const int length = int(head.toUcs4().size());
        scored.append({head, score + 2 * std::min(item.defCount, 8) - 6 * std::max(length - 2, 0)});
    }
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
    runOffMain([tables = dict.tables(), query, limit, simplified] {
        return glossCandidates(tables, query, limit, simplified);
    }, std::move(done));
}

} // namespace GlossCandidates
