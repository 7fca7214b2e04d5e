/*
 * Converts word counts to points, with one unit shared by the bars and the goal line so that they
 * can be compared.
 */
#include "progressscale.h"

#include <algorithm>

ProgressScale ProgressScale::of(const QList<WordLog::DayStat> &days, qint64 goal, double height)
{
    ProgressScale s;
    s.height = height;
    // At least 4, so the division below has no zero and small counts do not fill the chart.
    s.top = std::max<qint64>(4, goal);
    for (const WordLog::DayStat &d : days)
        s.top = std::max({s.top, d.fresh, d.fav});
    // At height 120 and top 4: (120 - 12) / 4 = 27 points per word.
    s.unit = (height - kNumberRoom) / double(s.top);
    return s;
}

double ProgressScale::barHeight(qint64 value) const
{
    if (value <= 0)
        return kStub;
    return std::max(double(value) * unit, kMinBar);
}

std::optional<double> ProgressScale::goalOffset(qint64 goal) const
{
    if (goal <= 0)
        return std::nullopt;
    return double(goal) * unit;
}
