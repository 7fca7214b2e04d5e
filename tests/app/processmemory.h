#pragma once

// Another process's memory as the system reports it (/proc/<pid>): what a
// user's system monitor shows of the program.

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace ProcessMemory {

// The process's resident memory (VmRSS) in MiB; 0 once it has gone.
inline double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The resident memory once it has settled: read every 250 ms until four
// readings in a row lie within 1 MiB of each other, or `limitMs` have
// passed (then the last reading). The work a step leaves behind (frees
// queued for the event loop, a thread's last job) ends within that time.
inline double settledMiB(qint64 pid, int limitMs = 20000, int stableMs = 750)
{
    const QDeadlineTimer limit(limitMs);
    const int looks = stableMs / 250 + 1;
    QList<double> recent{residentMiB(pid)};
    while (!limit.hasExpired()) {
        QTest::qWait(250);
        recent << residentMiB(pid);
        if (recent.size() > looks)
            recent.removeFirst();
        if (recent.size() == looks
            && *std::max_element(recent.cbegin(), recent.cend()) - *std::min_element(recent.cbegin(), recent.cend())
                   < 1.0)
            break;
    }
    return recent.last();
}

// Where the resident memory lies, by mapping (a file, "[heap]" or
// "anonymous"): the four largest.
inline QString largestMappings(qint64 pid)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, double> byName;
    QString current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (!line.contains(':') || QChar::fromLatin1(line.at(0)).isDigit() || (line.at(0) >= 'a' && line.at(0) <= 'f')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 5 && fields.at(0).contains('-')) {
                current = fields.size() >= 6 ? QString::fromUtf8(fields.at(5)) : QStringLiteral("anonymous");
                continue;
            }
        }
        if (line.startsWith("Rss:"))
            byName[current] += line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    QList<std::pair<double, QString>> sorted;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList parts;
    for (qsizetype i = 0; i < std::min<qsizetype>(4, sorted.size()); ++i)
        parts << QStringLiteral("%1:%2MiB").arg(sorted[i].second.section(u'/', -1)).arg(sorted[i].first, 0, 'f', 0);
    return parts.join(u' ');
}

// Whether the process has a file whose name holds `name` mapped: a shared
// library it opened.
inline bool mapsFile(qint64 pid, const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace ProcessMemory
