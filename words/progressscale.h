#pragma once

#include "wordlog.h"

#include <QList>

// The measures of the 14-day progress chart, in points: the scale's top, the
// height of a bar, where the goal line lies. No drawing here.
struct ProgressScale
{
    static constexpr double kDefaultHeight = 120;
    static constexpr double kNumberRoom = 12; // above the tallest bar, for its number
    static constexpr double kMinBar = 3;
    static constexpr double kStub = 1;

    double height = kDefaultHeight;
    qint64 top = 4;
    double unit = 0; // points per word

    static ProgressScale of(const QList<WordLog::DayStat> &days, qint64 goal, double height = kDefaultHeight);
    // A count above zero is at least 3 points high; zero or less is a 1-point stub.
    double barHeight(qint64 value) const;
    // How far above the base the goal line lies; none for no goal.
    std::optional<double> goalOffset(qint64 goal) const;
};
