/*
 * Holds parallel lists indexed by grade position, so labels, review grades and colours must keep
 * the same order and length, and turns a delay into localised minutes or days.
 */
#include "quizgrade.h"

#include "loc.h"

#include <algorithm>
#include <cmath>

QStringList QuizGrade::labels()
{
    return {Loc::t(QStringLiteral("À revoir")), Loc::t(QStringLiteral("Difficile")), Loc::t(QStringLiteral("Bien")),
            Loc::t(QStringLiteral("Facile"))};
}

const QList<int> &QuizGrade::reviewGrades()
{
    static const QList<int> grades{1, 3, 4, 5};
    return grades;
}

const QList<QColor> &QuizGrade::colors()
{
    static const QList<QColor> c{QColor(Qt::red), QColor(255, 149, 0), QColor(52, 199, 89), QColor(0, 122, 255)};
    return c;
}

QString QuizGrade::waitText(double seconds)
{
    // std::round rounds halves away from zero.
    if (seconds < 3600)
        return Loc::tf(QStringLiteral("%d min"), {qint64(std::round(seconds / 60))});
    // Without the floor of 1, an hour would show as 0 days; 36 hours rounds to 2.
    return Loc::tf(QStringLiteral("%d j"), {std::max<qint64>(1, qint64(std::round(seconds / 86400)))});
}
