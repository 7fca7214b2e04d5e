#include "refdate.h"

#include "platform.h"

#include <cmath>

double RefDate::fromDateTime(const QDateTime &t)
{
    return double(t.toMSecsSinceEpoch() - kEpochOffsetMs) / 1000.0;
}

QDateTime RefDate::toDateTime(double seconds)
{
    // A file may hold any number: what no calendar day can show is absent,
    // and never reaches integer arithmetic that would overflow.
    if (!std::isfinite(seconds) || seconds < kMinSeconds || seconds > kMaxSeconds)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)) + kEpochOffsetMs);
}

double RefDate::now()
{
    return fromDateTime(Platform::get().clock->now());
}
