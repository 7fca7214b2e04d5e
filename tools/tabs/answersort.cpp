/*
 * Works in two passes: the first drops blank lines and the terms line, the second sorts what is
 * left into the lists.
 */
#include "answersort.h"

#include "ailabel.h"

SortedAnswer SortedAnswer::of(const QString &answer)
{
    SortedAnswer out;
    for (const QString &line : answer.split(u'\n')) {
        QString n = line.trimmed();
        // A line of stars alone counts as blank: "**" is empty once they are gone.
        n.remove(u'*');
        if (n.toLower().isEmpty() || AILabels::matches(AILabel::terms, line))
            continue;
        out.kept << line;
    }
    for (const QString &line : std::as_const(out.kept)) {
        QString bare = line;
        bare.remove(u'*');
        bare = bare.trimmed();
        if (bare.startsWith(QStringLiteral("📘")) || bare.startsWith(QStringLiteral("🤔")))
            out.remarks << line;
        if (AILabels::matches(AILabel::structure, line))
            out.structures << line;
        if (AILabels::matches(AILabel::expression, line) && !line.contains(u'['))
            out.expressions << line;
    }
    // Compares by text, so a repeat of a sorted line stays out of the rest as well.
    for (const QString &line : std::as_const(out.kept))
        if (!out.structures.contains(line) && !out.expressions.contains(line) && !out.remarks.contains(line))
            out.rest << line;
    return out;
}
