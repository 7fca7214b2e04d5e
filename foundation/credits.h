#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The outside data sets the data files the build ships are made from, with
// their licences: one table (credits.tsv, compiled in) that the settings'
// credits and the Languages tab's line are made from, and that the README's
// credits table and the built data are checked against. Shown as they stand,
// whatever the interface language.
struct CreditRow
{
    QStringList files; // names under the data folder, "*" for any run of characters
    QString source;
    QString licence;
    QString link;
    QString shortName; // on the Languages tab's line; empty: not there
    // The packages the data steps read it from: Debian packages by name,
    // perhaps followed by "[FILES]" (the part of their copyright file that
    // covers it), npm packages as "npm:NAME".
    QStringList packages;
};

const QList<CreditRow> &creditRows();

namespace Credits {

// The names among `files` (paths under the data folder, "/" between
// folders) that no row credits.
QStringList uncredited(const QStringList &files);
// The rows' file names that match none of `files`: a credit for data the
// build does not make.
QStringList unmatched(const QStringList &files);
// "📖 CC-CEDICT (CC BY-SA 4.0) · …": the dictionaries' short names and
// licences, in the table's order.
QString line();
// The README's credits table (Markdown), one line per row, the packages by
// their names alone.
QString markdownTable();

} // namespace Credits
