#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class UserDefaults;
class WordLog;
class WordStore;

// The anonymous weekly report: with the user's consent, at most one accepted
// report per ISO week (Monday to Sunday, local time) is posted to the
// product server's "/v1/ping". It holds counts only, never a word.
namespace WeeklyStats {

inline constexpr int kTimeoutMs = 10000;

// The figures the report takes from the kept words and their journal.
struct Sources
{
    std::function<qint64()> keptWords;
    std::function<qint64()> streak;
    // Days with journal rows among the last 7, and those rows.
    std::function<std::pair<qint64, qint64>()> recent;

    // Over the program's shared store and journal, read on the main thread.
    static Sources shared();
    // Over the given store and journal.
    static Sources of(const WordStore &store, const WordLog &log);
};

// "yyyy-w" of the ISO week holding `moment` in the local time zone; the year
// is the week's own, so 30 December 2024 gives "2025-1".
QString weekKey(const QDateTime &moment);
// The usage counters, or none at all when any value is not an integer.
QVariantMap usageCounters(const UserDefaults &defaults);
// Whether a report is due now: allowed, accepted, and no accepted report
// stamped in the current week (a stamp in another week, even a later one,
// lets it go).
bool isDue(const UserDefaults &defaults, const QDateTime &now);
// The 13 members of the report.
QJsonObject body(const Sources &sources);

// Posts `body` to each base address in turn until one answers with a 2xx
// status, then stamps "stats.lastPing" and logs one line. `done` (main
// thread) tells whether a server accepted it.
void send(const QJsonObject &body, const QStringList &bases, std::function<void(bool accepted)> done = {});

// Main thread: when due, builds the report now and sends it to the product
// server in the background. A call while a report is on its way does
// nothing: the week's stamp is written only once a server accepts.
void pingIfDue(const Sources &sources, std::function<void(bool accepted)> done = {});

} // namespace WeeklyStats
