#pragma once

#include <QtGlobal>
#include <functional>

// The once-a-day reminder of the cards waiting, checked at start-up.
class DailyReview
{
public:
    static constexpr int kDelayMs = 4000;
    static constexpr double kToastSeconds = 5.0;

    // `todayCount` is asked only when the reminder may still show today.
    static void check(const std::function<qint64()> &todayCount);
    static void reminderText(qint64 count);
};
