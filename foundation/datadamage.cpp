/*
 * Keeps one report for each damaged file path, for the whole process. keepGoodLines() filters a
 * file's bytes and hands its findings to reportLines(), which words them for report() to store,
 * log and signal. One mutex guards the path and report lists, which grow and are cleared together.
 */
#include "datadamage.h"

#include "debuglog.h"

#include <QFileInfo>

DataDamage &DataDamage::shared()
{
    static DataDamage instance;
    return instance;
}

void DataDamage::report(const QString &path, const QString &lost)
{
    DataDamage &self = shared();
    const QString line = QStringLiteral("%1 : %2").arg(QFileInfo(path).fileName(), lost);
    {
        const std::lock_guard<std::mutex> hold(self.m_lock);
        if (self.m_paths.contains(path))
            return;
        self.m_paths.append(path);
        self.m_reports.append(line);
    }
    // The lock is released by now: a directly connected slot may call reports(), which takes the
    // same non-recursive mutex.
    DebugLog::log(QStringLiteral("Fichier de données abîmé (%1) : %2").arg(path, lost));
    emit self.reported();
}

void DataDamage::reportLines(const QString &path, qsizetype notUtf8, bool noFinalLineFeed)
{
    QStringList lost;
    if (notUtf8 > 0)
        lost << QStringLiteral("%1 ligne(s) qui ne sont pas de l'UTF-8 laissée(s) de côté").arg(notUtf8);
    if (noFinalLineFeed)
        lost << QStringLiteral("le fichier ne finit pas par un saut de ligne : il est peut-être coupé, "
                               "sa dernière ligne incomplète");
    // Both losses go in one report, as a second for the same path would be dropped.
    if (!lost.isEmpty())
        report(path, lost.join(QStringLiteral(" ; ")));
}

qsizetype DataDamage::keepGoodLines(QByteArray &bytes, const QString &path)
{
    // Read before the filtering, which may drop an unfinished last line and leave bytes ending in
    // a line feed.
    const bool noFinalLineFeed = !bytes.isEmpty() && !bytes.endsWith('\n');
    if (QByteArrayView(bytes).isValidUtf8()) {
        reportLines(path, 0, noFinalLineFeed);
        return 0;
    }
    QByteArray kept;
    kept.reserve(bytes.size());
    qsizetype notUtf8 = 0;
    const QByteArrayView all(bytes);
    for (qsizetype from = 0; from < all.size();) {
        // Without a further line feed indexOf gives -1 and next is 0: "ab\ncd" is cut at 0 to 3,
        // then 3 to 5.
        qsizetype next = all.indexOf('\n', from) + 1;
        if (next <= 0)
            next = all.size(); // the last line, without its line feed
        const QByteArrayView line = all.sliced(from, next - from);
        if (line.isValidUtf8())
            kept.append(line);
        else
            ++notUtf8;
        from = next;
    }
    // Replaced only after the loop, since all is a view into the old bytes.
    bytes = std::move(kept);
    reportLines(path, notUtf8, noFinalLineFeed);
    return notUtf8;
}

QStringList DataDamage::reports()
{
    DataDamage &self = shared();
    const std::lock_guard<std::mutex> hold(self.m_lock);
    return self.m_reports;
}

void DataDamage::clearForTesting()
{
    DataDamage &self = shared();
    const std::lock_guard<std::mutex> hold(self.m_lock);
    self.m_paths.clear();
    self.m_reports.clear();
}
