#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The program's one source of day keys: "yyyy-MM-dd" of the Gregorian
// calendar with ASCII digits, in the user's current time zone, whatever the
// interface language or system locale. Keys compare as text in date order.
class DayKey
{
public:
    static QString of(const QDateTime &moment);
    static QString of(const QDate &day);
    static QString today();
    // The local calendar day of a moment.
    static QDate localDay(const QDateTime &moment);
};
