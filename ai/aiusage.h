#pragma once

#include "aiprovider.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>

// Requests, tokens and estimated dollars of the outside chat services, per
// local day ("aiu.d.yyyy-MM-dd") and month ("aiu.m.yyyy-MM") in the user
// defaults, with a share per provider.
namespace AIUsage {
struct Price
{
    double input = 0;  // dollars per million input tokens
    double output = 0; // dollars per million output tokens
    bool operator==(const Price &) const = default;
};
using Record = QHash<QString, double>;

// Counts one reply; the records change a little later, on the main thread.
// Any thread.
void record(AIProvider provider, const QJsonObject &reply);
Price price(AIProvider provider, const QString &model);
QString dayKey(const QDateTime &local);
QString monthKey(const QDateTime &local);
// A stored record; an entry that is not a number is left out on its own.
Record read(const QString &key);
Record today();
Record thisMonth();
Record lastMonth();
QString formatUSD(double amount);
QString line(const Record &record);
QString summary();
} // namespace AIUsage
