#pragma once

#include "parseddef.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// Cuts the flat definition text of a system dictionary (English or French)
// into a headline and senses, and picks the few senses a popup has room
// for. Pure functions, any thread; the tables are built once.
class DefFormat
{
public:
    static ParsedDef parse(const QString &text, const QString &word);
    // The first three senses and the openings of further part-of-speech
    // groups, each shortened; at most six.
    static QStringList essentials(const ParsedDef &def);
    // One sense cut to its first sentence or clause, at most 150 characters.
    static QString clean(const QString &item);
    // A pronunciation or bare headword line: no definition in it.
    static bool isNoise(const QString &item);
    // A first, unnumbered sense between the part-of-speech word and the
    // first number: (header, first sense).
    static std::optional<std::pair<QString, QString>> splitHead(const QString &head);

    // A headline at the start of a definition: (display prefix, rest).
    static std::optional<std::pair<QString, QString>> headline(const QString &text, const QString &word);
    // Where a chain of part-of-speech labels starting at `start` ends.
    static std::optional<qsizetype> labelEnd(const QString &text, qsizetype start);
    // The full second form written after a comma ("grand, e" -> "grande").
    static std::optional<QString> completeForm(const QString &headword, const QString &suffix);

    static const QSet<QString> &posWords();
    // Every known part-of-speech label, lower case, longest first.
    static const QStringList &labels();
    static const QStringList &sectionMarkers();
};

// Sorts in place, most characters first, keeping the order of equals.
void sortByLengthDescending(QStringList &list);
