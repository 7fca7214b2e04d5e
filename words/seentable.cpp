#include "seentable.h"

#include "durablefile.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

// A word and language of the journal while the rows are counted. Texts are
// the journal's own, shared, never copied.
struct Group
{
    qsizetype row = 0;   // the journal row that first named it
    qsizetype other = -1; // the next group of the same word in another language
    qint64 days = 0;
    QString first;
    QString last;
    QSet<QString> daySet; // only for a journal out of day order
};

// "yyyy-MM-dd" as the number yyyyMMdd, which orders as the text does; -1
// for any other text.
qint32 dayNumber(const QString &day)
{
    if (day.size() != 10 || day.at(4) != u'-' || day.at(7) != u'-')
        return -1;
    qint32 n = 0;
    for (qsizetype i = 0; i < 10; ++i) {
        if (i == 4 || i == 7)
            continue;
        const char16_t c = day.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

} // namespace

Q_DECLARE_TYPEINFO(Group, Q_RELOCATABLE_TYPE);

QList<SeenRow> SeenTable::rows(const QList<WordLog::Row> &log, const QList<SavedWord> &kept)
{
    // The journal is appended to day after day: in day order, a group's
    // days are counted as its last day changes. A journal out of order
    // (the clock was set back) counts them in sets instead.
    bool ordered = true;
    for (qsizetype i = 1; i < log.size() && ordered; ++i)
        ordered = log.at(i - 1).day <= log.at(i).day;
    // By word first: a word is met in one language or few, so one lookup
    // per line and a short walk find its group.
    QHash<QString, qsizetype> byWord;
    byWord.reserve(log.size() / 2);
    QList<Group> groups;
    for (qsizetype i = 0; i < log.size(); ++i) {
        const WordLog::Row &r = log.at(i);
        auto it = byWord.find(r.word);
        qsizetype index = it == byWord.end() ? -1 : *it;
        qsizetype previous = -1;
        while (index >= 0 && log.at(groups.at(index).row).lang != r.lang) {
            previous = index;
            index = groups.at(index).other;
        }
        if (index < 0) {
            index = groups.size();
            Group g;
            g.row = i;
            g.days = 1;
            g.first = r.day;
            g.last = r.day;
            if (!ordered)
                g.daySet.insert(r.day);
            groups.append(std::move(g));
            if (previous >= 0)
                groups[previous].other = index;
            else
                byWord.insert(r.word, index);
            continue;
        }
        Group &g = groups[index];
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
    // Newest last day first, then by word; equal ones in journal order.
    // Day keys written as the journal writes them compare as numbers.
    std::vector<qsizetype> order(size_t(groups.size()));
    std::vector<qint32> lastDay(size_t(groups.size()));
    bool numeric = true;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        order[size_t(i)] = i;
        const qint32 day = dayNumber(groups.at(i).last);
        numeric = numeric && day >= 0;
        lastDay[size_t(i)] = day;
    }
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const Group &ga = groups.at(a);
        const Group &gb = groups.at(b);
        if (numeric) {
            if (lastDay[size_t(a)] != lastDay[size_t(b)])
                return lastDay[size_t(a)] > lastDay[size_t(b)];
        } else if (ga.last != gb.last) {
            return ga.last > gb.last;
        }
        const QString &wa = log.at(ga.row).word;
        const QString &wb = log.at(gb.row).word;
        if (wa != wb)
            return wa < wb;
        return a < b;
    });
    QList<SeenRow> out;
    out.reserve(groups.size());
    for (const qsizetype i : order) {
        const Group &g = groups.at(i);
        const WordLog::Row &r = log.at(g.row);
        SeenRow row;
        row.id = r.lang + u'|' + r.word;
        row.word = r.word;
        row.lang = r.lang;
        row.days = g.days;
        row.first = g.first;
        row.last = g.last;
        row.saved = !savedKeys.isEmpty() && savedKeys.contains(r.lang.toLower() + u'|' + r.word.toLower());
        out.append(std::move(row));
    }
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
