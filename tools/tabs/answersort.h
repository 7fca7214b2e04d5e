#pragma once

#include <QString>
#include <QStringList>

// The lines of an explanation in context, sorted for the grammar panel: the
// remarks, the sentence structures (kept with a star), the expressions (kept
// with a button) and the rest; the "Terms" line is dropped. A line may stand
// in several lists.
struct SortedAnswer
{
    QStringList kept;
    QStringList remarks;
    QStringList structures;
    QStringList expressions;
    QStringList rest;

    static SortedAnswer of(const QString &answer);
};
