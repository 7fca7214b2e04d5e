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
        qint64 days = 0;
        QString first;
        QString last;
        QSet<QString> daySet; // only for a journal out of day order
    };
    // The journal is appended to day after day: in day order, a group's
    // days are counted as its last day changes. A journal out of order
    // (the clock was set back) counts them in sets instead.
    bool ordered = true;
    for (qsizetype i = 1; i < log.size() && ordered; ++i)
        ordered = log.at(i - 1).day <= log.at(i).day;
    QHash<QString, QHash<QString, qsizetype>> index; // lang → word → group
    QList<Group> groups;
    for (const WordLog::Row &r : log) {
        QHash<QString, qsizetype> &words = index[r.lang];
        auto it = words.constFind(r.word);
        if (it == words.constEnd()) {
            it = words.insert(r.word, groups.size());
            groups.append({r.word, r.lang, 0, r.day, r.day, {}});
            Group &g = groups.last();
            g.days = 1;
            if (!ordered)
                g.daySet.insert(r.day);
            continue;
        }
        Group &g = groups[*it];
        if (ordered) {
            if (r.day != g.last) {
                ++g.days;
                g.last = r.day;
            }
            continue;
        }
        g.daySet.insert(r.day);
        g.days = g.daySet.size();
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
        out.append({id, g.word, g.lang, g.days, g.first, g.last,
                    !savedKeys.isEmpty() && savedKeys.contains(g.lang.toLower() + u'|' + g.word.toLower())});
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
