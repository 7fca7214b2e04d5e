#pragma once

// What the threads of a process on this machine used, read from outside
// through /proc: CPU time and wake-ups, by thread.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <chrono>

// What the threads of a process used so far: CPU time and the number of
// times each was put on a processor (each wake-up is one), by thread.
struct ThreadUse
{
    QString name;
    double cpuSeconds = 0;
    qint64 runs = 0;
};
using Use = QHash<QString, ThreadUse>;

inline Use useOf(qint64 pid)
{
    Use u;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!f.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        // "time on the processor (ns), time waiting to run (ns), times run"
        const QList<QByteArray> fields = f.readAll().simplified().split(' ');
        if (fields.size() < 3)
            continue;
        u.insert(tid, {QString::fromUtf8(comm.readAll().trimmed()), fields[0].toDouble() / 1e9,
                       fields[2].toLongLong()});
    }
    return u;
}

// The use of the process's threads read every 100 ms for `ms`: a thread that
// ends meanwhile (a pool's thread whose idle time ran out) keeps what it used
// up to the last reading that saw it, so its last wake-ups count.
inline Use useThrough(qint64 pid, qint64 ms)
{
    Use seen = useOf(pid);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        QThread::msleep(100);
        const Use now = useOf(pid);
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            seen.insert(it.key(), it.value());
    }
    return seen;
}

// What the process used between two readings: threads that began meanwhile
// count whole; what a thread that ended meanwhile used after the last
// reading that saw it is lost.
struct Spent
{
    double cpuSeconds = 0;
    qint64 runs = 0;
    QStringList busiest;
};

inline Spent spentBetween(const Use &before, const Use &after)
{
    Spent s;
    QList<std::pair<qint64, QString>> byRuns;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const ThreadUse was = before.value(it.key());
        const double cpu = it->cpuSeconds - was.cpuSeconds;
        const qint64 runs = it->runs - was.runs;
        s.cpuSeconds += cpu;
        s.runs += runs;
        byRuns.append({runs, QStringLiteral("%1:%2/%3ms").arg(it->name).arg(runs).arg(cpu * 1000, 0, 'f', 1)});
    }
    std::sort(byRuns.begin(), byRuns.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < std::min<qsizetype>(4, byRuns.size()); ++i)
        s.busiest << byRuns[i].second;
    return s;
}

