#pragma once

#include <QDateTime>

// Dates of the kept-word files: seconds since 2001-01-01 00:00:00 UTC as a
// floating-point number, fractions kept. Held as such in memory so that a
// date read and written again keeps its exact value.
namespace RefDate {
constexpr qint64 kEpochOffsetMs = 978307200000LL; // 2001-01-01 in Unix milliseconds
// Years 1 to 9999, the dates the program can show.
constexpr double kMinSeconds = -63113904000.0; // 0001-01-01 00:00:00 UTC
constexpr double kMaxSeconds = 252423993599.0; // 9999-12-31 23:59:59 UTC
double fromDateTime(const QDateTime &t);
// An invalid QDateTime (absent) for a value outside those years or not a number.
QDateTime toDateTime(double seconds);
double now();
} // namespace RefDate
