#pragma once

// Sessions of the real program spread over the runs ctest starts side by side.

#include <QByteArray>
#include <algorithm>
#include <functional>

// Which rows this run takes: "k/n" in ORLYN_TEST_SHARD, every n-th row from
// the k-th; unset, all of them. Called once per row, in the table's order.
inline std::function<bool()> shardRows()
{
    const QList<QByteArray> shard = qgetenv("ORLYN_TEST_SHARD").split('/');
    const int count = shard.size() == 2 ? std::max(1, shard[1].toInt()) : 1;
    const int index = shard.size() == 2 ? shard[0].toInt() : 0;
    return [count, index, row = 0]() mutable { return row++ % count == index; };
}
