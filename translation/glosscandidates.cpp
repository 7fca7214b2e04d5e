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
// Kept for as long as the dictionary: each entry's senses are read back from
// the text rather than kept a second time, and its headwords lie in one text
// too (a string per sense and headword cost several times the text itself).
struct Index
{
    QString text;                // senses of entry i, each followed by '\n'
    QList<quint32> itemStart;    // where each entry's senses begin in text; one more at the end
    QString heads;               // simplified '\t' traditional '\n' of entry i
    QList<quint32> headStart;    // where each entry's headwords begin in heads

    qsizetype size() const { return headStart.size(); }
    QStringList defs(qsizetype i) const
    {
        const QStringView senses = QStringView(text).mid(itemStart[i], itemStart[i + 1] - itemStart[i]);
        QStringList out;
        for (const QStringView d : senses.split(QLatin1Char('\n')))
            out << d.toString();
        out.removeLast(); // after the last sense's '\n'
        return out;
    }
    QString head(qsizetype i, bool simplified) const
    {
        const QStringView both = QStringView(heads).mid(headStart[i]);
        const qsizetype tab = both.indexOf(QLatin1Char('\t'));
        const qsizetype end = both.indexOf(QLatin1Char('\n'));
        return (simplified ? both.left(tab) : both.mid(tab + 1, end - tab - 1)).toString();
    }
};

std::shared_ptr<const Index> build(const Snapshot &tables)
{
    auto index = std::make_shared<Index>();
    CEDict::Map(tables).forEach([&](const QString &key, const EntryList &entries) {
        for (const Entry &e : entries) {
            if (e.simp != key)
                continue; // each entry is listed under both headwords: keep one visit
            index->itemStart.append(quint32(index->text.size()));
            index->headStart.append(quint32(index->heads.size()));
            index->heads += e.simp + QLatin1Char('\t') + e.trad + QLatin1Char('\n');
            for (const QString &d : e.defs) {
                index->text += d.toLower();
                index->text += QLatin1Char('\n');
            }
        }
        return true;
    });
    index->itemStart.append(quint32(index->text.size()));
    index->text.squeeze();
    index->heads.squeeze();
    index->itemStart.squeeze();
    index->headStart.squeeze();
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
            std::upper_bound(index->itemStart.begin(), index->itemStart.end(), quint32(at)) - index->itemStart.begin() - 1;
        if (i == last)
            continue;
        last = i;
        const QString head = index->head(i, simplified);
        if (done.contains(head))
            continue;
        const QStringList defs = index->defs(i);
        const int score = scoreOf(defs, forms);
        if (score == 0)
            continue;
        done.insert(head);
        const int length = int(head.toUcs4().size());
        scored.append({head, score + 2 * std::min(int(defs.size()), 8) - 6 * std::max(length - 2, 0)});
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
