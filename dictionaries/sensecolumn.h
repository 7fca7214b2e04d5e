#pragma once

#include <QList>
#include <QString>

// The senses column of the word lists: "pos|glosses ¶ pos|glosses". Each
// group is its first non-empty piece ended by a bar (the part of speech) and
// everything after that bar (the glosses); "|glosses" with no other bar is a
// sense without a part of speech; a group of any other shape is no sense and
// is skipped.
class SenseColumn
{
public:
    struct Group
    {
        QString pos;
        QString glosses;
    };

    static QList<Group> parse(const QString &column);
};
