#include "refdate.h"

#include "platform.h"

#include <cmath>

double RefDate::fromDateTime(const QDateTime &t)
{
    return double(t.toMSecsSinceEpoch() - kEpochOffsetMs) / 1000.0;
}

QDateTime RefDate::toDateTime(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)) + kEpochOffsetMs);
}

double RefDate::now()
{
    return fromDateTime(Platform::get().clock->now());
}
