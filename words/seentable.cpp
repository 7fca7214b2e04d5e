#include "seentable.h"

#include "durablefile.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>

QList<SeenRow> SeenTable::rows(const QList<WordLog::Row> &log, const QList<SavedWord> &kept)
{
    struct Group
    {
        QString word;
        QString lang;
        QSet<QString> days;
        QString first;
        QString last;
    };
    QHash<QString, qsizetype> index;
    QList<Group> groups;
    for (const WordLog::Row &r : log) {
        const QString key = r.lang + u'|' + r.word;
        auto it = index.constFind(key);
        if (it == index.constEnd()) {
            it = index.insert(key, groups.size());
            groups.append({r.word, r.lang, {}, r.day, r.day});
        }
        Group &g = groups[*it];
        g.days.insert(r.day);
        if (r.day < g.first)
            g.first = r.day;
        if (r.day > g.last)
            g.last = r.day;
    }
    QSet<QString> savedKeys;
    for (const SavedWord &w : kept)
        savedKeys.insert(w.lang.toLower() + u'|' + w.word.toLower());
    QList<SeenRow> out;
    out.reserve(groups.size());
    for (const Group &g : std::as_const(groups)) {
        const QString id = g.lang + u'|' + g.word;
        out.append({id, g.word, g.lang, qint64(g.days.size()), g.first, g.last,
                    savedKeys.contains(g.lang.toLower() + u'|' + g.word.toLower())});
    }
    std::sort(out.begin(), out.end(), [](const SeenRow &a, const SeenRow &b) {
        if (a.last != b.last)
            return a.last > b.last;
        return a.word < b.word;
    });
    return out;
}

QList<SeenRow> SeenTable::filtered(const QList<SeenRow> &rows, const QString &query, const QString &lang)
{
    QString q = query.toLower();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!q.isEmpty() && blank(q.front()))
        q.remove(0, 1);
    while (!q.isEmpty() && blank(q.back()))
        q.chop(1);
    QList<SeenRow> out;
    for (const SeenRow &r : rows)
        if ((lang.isEmpty() || r.lang == lang) && (q.isEmpty() || r.word.toLower().contains(q)))
            out.append(r);
    return out;
}

QStringList SeenTable::languages(const QList<SeenRow> &rows)
{
    QSet<QString> codes;
    for (const SeenRow &r : rows)
        codes.insert(r.lang);
    QStringList out(codes.begin(), codes.end());
    out.sort();
    return out;
}

void SeenTable::sort(QList<SeenRow> &rows, Column column, bool ascending)
{
    QCollator collator;
    auto less = [&](const SeenRow &a, const SeenRow &b) {
        switch (column) {
        case Column::Word:
            return a.word < b.word;
        case Column::Lang:
            return a.lang < b.lang;
        case Column::Days:
            return a.days < b.days;
        case Column::First:
            return collator.compare(a.first, b.first) < 0;
        case Column::Last:
            return collator.compare(a.last, b.last) < 0;
        }
        return false;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const SeenRow &a, const SeenRow &b) { return ascending ? less(a, b) : less(b, a); });
}

QString SeenTable::csv(const QList<SeenRow> &rows)
{
    const QChar tab(u'\t');
    QStringList lines;
    lines.reserve(rows.size() + 1);
    lines << QStringList{QStringLiteral("mot"), QStringLiteral("langue"), QStringLiteral("jours"),
                         QStringLiteral("premier"), QStringLiteral("dernier"), QStringLiteral("☆")}
                 .join(tab);
    for (const SeenRow &r : rows)
        lines << r.word + tab + r.lang + tab + QString::number(r.days) + tab + r.first + tab + r.last + tab
                     + (r.saved ? QStringLiteral("★") : QString());
    return lines.join(u'\n');
}

bool SeenTable::write(const QString &path, const QList<SeenRow> &rows, QString *error)
{
    return DurableFile::write(path, csv(rows).toUtf8(), error);
}
