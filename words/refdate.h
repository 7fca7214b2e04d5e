#pragma once

#include <QDateTime>

// Dates of the kept-word files: seconds since 2001-01-01 00:00:00 UTC as a
// floating-point number, fractions kept. Held as such in memory so that a
// date read and written again keeps its exact value.
namespace RefDate {
constexpr qint64 kEpochOffsetMs = 978307200000LL; // 2001-01-01 in Unix milliseconds
double fromDateTime(const QDateTime &t);
QDateTime toDateTime(double seconds);
double now();
} // namespace RefDate
