/*
 * Keeps named counters in the user defaults and builds a plain-text report from them. Each bump
 * reads the whole dictionary, adds one and writes it back, with no copy held in memory between
 * calls. The report joins those counters with figures from a journal handed in separately. One
 * mutex covers the counter update and another the journal pointer, and neither is held while the
 * other is taken.
 */
#include "usage.h"

#include "journalfigures.h"
#include "loc.h"
#include "platform.h"

#include <QMutex>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace {

QMutex &bumpMutex()
{
    static QMutex m;
    return m;
}

QMutex g_journalMutex;
std::shared_ptr<const JournalFigures> g_journal;

// The counters as stored. A counter of the wrong kind is left out alone: it
// must not take the others with it.
QMap<QString, qint64> readCounters(const UserDefaults &d)
{
    QMap<QString, qint64> out;
    const QVariant stored = d.object(QStringLiteral("usage"));
    if (UserDefaults::kindOf(stored) != UserDefaults::Kind::Dictionary)
        return out;
    const QVariantMap m = stored.toMap();
    for (auto it = m.begin(); it != m.end(); ++it) {
        const QVariant &v = it.value();
        if (UserDefaults::kindOf(v) == UserDefaults::Kind::Integer) {
            out.insert(it.key(), v.toLongLong());
        } else if (UserDefaults::kindOf(v) == UserDefaults::Kind::Real) {
            // A whole real such as 3.0 is read as 3, while 2.5 is left out. Infinity equals its
            // own truncation, so it needs the finite test.
            const double x = v.toDouble();
            if (std::isfinite(x) && std::trunc(x) == x)
                out.insert(it.key(), static_cast<qint64>(x));
        }
    }
    return out;
}

} // namespace

void Usage::bump(const QString &name)
{
    UserDefaults &d = *Platform::get().defaults;
    // Held from the read to the write: otherwise two threads could both read 4 and both store 5,
    // losing a count.
    QMutexLocker lock(&bumpMutex());
    QMap<QString, qint64> counters = readCounters(d);
    // A new name starts at 0 here, so its first bump stores 1.
    counters[name] += 1;
    QVariantMap stored;
    for (auto it = counters.begin(); it != counters.end(); ++it)
        stored.insert(it.key(), it.value());
    // The stored dictionary is replaced by what readCounters accepted, so an entry it left out
    // disappears at this write.
    d.setObject(QStringLiteral("usage"), stored);
    // Written only when absent, so later bumps keep the first date.
    if (!d.contains(QStringLiteral("usageSince")))
        d.setObject(QStringLiteral("usageSince"), Platform::get().clock->now());
}

qint64 Usage::count(const QString &name)
{
    return readCounters(*Platform::get().defaults).value(name, 0);
}

void Usage::setJournal(std::shared_ptr<const JournalFigures> journal)
{
    QMutexLocker lock(&g_journalMutex);
    g_journal = std::move(journal);
}

QString Usage::summaryText()
{
    const Platform &p = Platform::get();
    QStringList lines;
    lines << QStringLiteral("Orlyn — statistiques anonymes");
    lines << Loc::versionLine();
    lines << p.osVersion;
    lines << QStringLiteral("Interface : ") + Loc::lang();

    const QVariant since = p.defaults->object(QStringLiteral("usageSince"));
    lines << QStringLiteral("Depuis le ")
                 + (UserDefaults::kindOf(since) == UserDefaults::Kind::Date
                        ? since.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))
                        : QStringLiteral("?"));

    std::shared_ptr<const JournalFigures> journal;
    {
        // The lock covers just the pointer copy. That copy keeps the figures alive through the
        // loop below even if setJournal replaces them meanwhile, and setJournal need not wait for
        // the report.
        QMutexLocker lock(&g_journalMutex);
        journal = g_journal;
    }
    if (journal) {
        for (const QString &lang : journal->languagesInUse()) {
            const auto m = journal->stats(JournalFigures::Period::Month, lang);
            const auto w = journal->stats(JournalFigures::Period::Week, lang);
            lines << lang + QStringLiteral(" : 30 j = ") + QString::number(m.consulted) + QStringLiteral(" consultés / ")
                         + QString::number(m.fresh) + QStringLiteral(" nouveaux / ☆ ") + QString::number(m.fav)
                         + QStringLiteral(" · 7 j = ") + QString::number(w.consulted);
        }
    }
    lines << QStringLiteral("Jours d'affilée : ") + QString::number(journal ? journal->streak() : 0);

    const QMap<QString, qint64> counters = readCounters(*p.defaults);
    // The map's keys come in UTF-16 order, where U+1F600 precedes U+FF5E because its first unit is
    // 0xD83D. The sort puts U+FF5E first.
    QStringList names = counters.keys();
    // Code-point order: compare UCS-4, since UTF-16 order differs past U+FFFF.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); });
    for (const QString &name : names)
        lines << name + QStringLiteral(" : ") + QString::number(counters.value(name));
    return lines.join(u'\n');
}
