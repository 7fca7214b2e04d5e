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
        if (cells.size() != 5)
            continue; // the table's test names the line
        const QString shortName = cells[4] == u"-" ? QString() : cells[4];
        rows.append({cells[0].split(QLatin1Char(' '), Qt::SkipEmptyParts), cells[1], cells[2], cells[3], shortName});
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
    QString out = QStringLiteral("| data files | source | licence | link |\n|---|---|---|---|\n");
    for (const CreditRow &row : creditRows()) {
        QStringList files;
        for (const QString &f : row.files)
            files << QLatin1Char('`') + f + QLatin1Char('`');
        out += QStringLiteral("| %1 | %2 | %3 | %4 |\n").arg(files.join(QStringLiteral(", ")), row.source, row.licence, row.link);
    }
    return out;
}

} // namespace Credits
