/*
 * Parses a tab-separated table from a Qt resource and answers from it. The first call to
 * creditRows() reads the table, and the functions in Credits share that list: two compare its
 * wildcard patterns with given file names, one in each direction, and two format it as text. If
 * the resource cannot be opened the list is empty, so uncredited() returns every name it was given
 * and unmatched() returns none.
 */
#include "credits.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QList<CreditRow> readTable()
{
    QFile file(QStringLiteral(":/credits/credits.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CreditRow> rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        // Empty cells count, since split keeps them: five tabs make six cells, and one tab more or
        // less drops the row.
        if (cells.size() != 6)
            continue; // the table's test names the line
        // A lone "-" becomes an empty name, which line() leaves out.
        const QString shortName = cells[4] == u"-" ? QString() : cells[4];
        rows.append({cells[0].split(QLatin1Char(' '), Qt::SkipEmptyParts), cells[1], cells[2], cells[3], shortName,
                     cells[5].split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    return rows;
}

bool matches(const QString &pattern, const QString &file)
{
    // Anchored at both ends; "*" stops at a "/".
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(file).hasMatch();
}

} // namespace

const QList<CreditRow> &creditRows()
{
    // Parsed once, on the first call; an empty result after a failed read is kept too.
    static const QList<CreditRow> rows = readTable();
    return rows;
}

namespace Credits {

QStringList uncredited(const QStringList &files)
{
    QStringList out;
    for (const QString &file : files) {
        const bool credited = std::any_of(creditRows().begin(), creditRows().end(), [&](const CreditRow &row) {
            return std::any_of(row.files.begin(), row.files.end(),
                               [&](const QString &pattern) { return matches(pattern, file); });
        });
        if (!credited)
            out << file;
    }
    return out;
}

QStringList unmatched(const QStringList &files)
{
    QStringList out;
    // A pattern that stands in several rows is listed once.
    for (const CreditRow &row : creditRows())
        for (const QString &pattern : row.files)
            if (!out.contains(pattern)
                && std::none_of(files.begin(), files.end(), [&](const QString &f) { return matches(pattern, f); }))
                out << pattern;
    return out;
}

QString line()
{
    QStringList parts;
    for (const CreditRow &row : creditRows())
        if (!row.shortName.isEmpty())
            parts << row.shortName + QStringLiteral(" (") + row.licence + QLatin1Char(')');
    return QStringLiteral("📖 ") + parts.join(QStringLiteral(" · "));
}

QString markdownTable()
{
    // Cuts a name at its first "[", so "abc[x]" is shown as abc.
    const auto quoted = [](const QStringList &names) {
        QStringList out;
        for (const QString &name : names)
            out << QLatin1Char('`') + name.section(QLatin1Char('['), 0, 0) + QLatin1Char('`');
        return out.join(QStringLiteral(", "));
    };
    QString out = QStringLiteral("| data files | source | licence | link | packages |\n|---|---|---|---|---|\n");
    // One arg() call fills all five places together, so a "%1" inside a cell stays as text.
    for (const CreditRow &row : creditRows())
        out += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                   .arg(quoted(row.files), row.source, row.licence, row.link, quoted(row.packages));
    return out;
}

} // namespace Credits
