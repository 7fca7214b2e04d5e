#pragma once

#include <QList>
#include <algorithm>

// What a user meets over several starts or reads: the first, the median,
// the 95th percentile and the worst, in the unit measured.
struct Figures
{
    double first = 0, median = 0, p95 = 0, max = 0;
};

inline Figures figuresOf(QList<double> values)
{
    Figures f;
    if (values.isEmpty())
        return f;
    f.first = values.first();
    std::sort(values.begin(), values.end());
    f.median = values[values.size() / 2];
    f.p95 = values[std::min<qsizetype>(values.size() - 1, qsizetype(values.size() * 0.95))];
    f.max = values.last();
    return f;
}
