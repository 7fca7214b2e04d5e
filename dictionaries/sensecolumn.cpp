/*
 * Splits a senses column into its groups and keeps, in column order, those that form a sense; an
 * empty column gives an empty list.
 */
#include "sensecolumn.h"

#include <optional>

namespace {

std::optional<SenseColumn::Group> groupOf(const QString &group)
{
    // A sense the source gives no part of speech: "|glosses", its only bar
    // first.
    if (group.startsWith(u'|') && group.size() > 1 && group.indexOf(u'|', 1) < 0)
        return SenseColumn::Group{QString(), group.mid(1)};
    qsizetype from = 0;
    while (true) {
        const qsizetype bar = group.indexOf(u'|', from);
        if (bar < 0)
            return std::nullopt;
        // Leading bars are passed over, and later ones stay in the glosses: "||noun|a|b" gives
        // "noun" and "a|b".
        if (bar == from) {
            from = bar + 1;
            continue;
        }
        const QString rest = group.mid(bar + 1);
        if (rest.isEmpty())
            return std::nullopt;
        return SenseColumn::Group{group.mid(from, bar - from), rest};
    }
}

} // namespace

QList<SenseColumn::Group> SenseColumn::parse(const QString &column)
{
    // The blanks belong to the separator, so a ¶ without them stays in the glosses.
    static const QString groupSeparator = QStringLiteral(" \u00B6 ");
    QList<Group> out;
    for (const QString &group : column.split(groupSeparator)) {
        if (auto g = groupOf(group))
            out.append(*g);
    }
    return out;
}
