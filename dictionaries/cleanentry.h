#pragma once

#include <QString>
#include <QStringList>

// One reading of a word with its cleaned glosses, as the bubble shows them.
struct CleanEntry
{
    QString pinyin; // numbered pinyin, as in the entry that gave it
    QStringList defs;

    bool operator==(const CleanEntry &) const = default;
};
