#pragma once

#include <QList>
#include <QStringView>
#include <functional>

// Two readings of one text matched character to character, in order, with
// the fewest characters changed, added or left out.
struct CharacterAlignment
{
    // For each character of the first, its partner in the second (-1 when
    // it has none).
    QList<qsizetype> partner;
    // How many characters were changed, added or left out.
    int edits = 0;

    // `same` tells two characters alike (equal when not given); a change is
    // kept in place where it costs no more than an addition and a leaving out.
    static CharacterAlignment of(const QList<QStringView> &first, const QList<QStringView> &second,
                                 const std::function<bool(QStringView, QStringView)> &same = {});
};
