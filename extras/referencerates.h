#pragma once

#include <QByteArray>
#include <QDate>
#include <QVariantMap>
#include <optional>

// The daily reference rates a central bank publishes as an XML file: one
// dated block of "currency"/"rate" pairs, each rate in units of that
// currency per euro. Only plausible rates are taken: a file with a rate
// that is not a number, out of the range any currency has against the
// euro, or a currency given twice is refused whole.
namespace ReferenceRates {

struct Published
{
    QDate day;
    QVariantMap rates; // ISO code → units per euro (doubles)
};

// Rates below or above these bounds are taken for a broken file.
inline constexpr double kLowest = 1e-4;
inline constexpr double kHighest = 1e6;
// Files larger than this are not reference rates.
inline constexpr qsizetype kMaxBytes = 256 * 1024;

// The rates of `xml`, or none when it is not such a file, has no date or
// fewer than 6 currencies, or holds an absurd rate.
std::optional<Published> parse(const QByteArray &xml);

} // namespace ReferenceRates
