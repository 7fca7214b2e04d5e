/*
 * Keeps map tiles as files and holds their total size under a cap. Reads go straight to the disk
 * on the calling thread, while counting, writing and trimming are queued on a pool of one thread.
 * That single thread is what lets the running total go without a lock, so code that touches the
 * total must stay on it. A read refreshes the file's modification time, and trimming deletes by
 * that time, oldest first.
 */
#include "tilecache.h"

#include "debuglog.h"
#include "durablefile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>
#include <algorithm>
#include <vector>

namespace {

// Tiles of different services never mix: each has the folder named after
// its address template.
QString serviceFolder(const QString &tileTemplate)
{
    // 16 hexadecimal digits keep 64 bits of the hash, and give a folder name free of the slashes
    // and braces of an address.
    return QString::fromLatin1(
        QCryptographicHash::hash(tileTemplate.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

TileCache::TileCache(QString folder, qint64 capBytes)
    : m_folder(std::move(folder)), m_cap(capBytes), m_writer(std::make_unique<QThreadPool>())
{
    // More than one thread would let writes overtake each other and race on the running total.
    m_writer->setMaxThreadCount(1);
    m_writer->setObjectName(QStringLiteral("orlyn-tiles"));
    // Queued before any store, so the total is known by the first write.
    m_writer->start([this] { count(); });
}

TileCache::~TileCache()
{
    // Queued tasks hold a bare pointer to this object, so it must not go before they end.
    m_writer->waitForDone();
}

QString TileCache::defaultFolder()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/Orlyn/tiles");
}

QString TileCache::pathOf(const QString &tileTemplate, const TileKey &key) const
{
    return QStringLiteral("%1/%2/%3-%4-%5.tile")
        .arg(m_folder, serviceFolder(tileTemplate))
        .arg(key.z)
        .arg(key.x)
        .arg(key.y);
}

QByteArray TileCache::read(const QString &tileTemplate, const TileKey &key, qint64 maxBytes) const
{
    QFile f(pathOf(tileTemplate, key));
    if (!f.open(QIODevice::ReadOnly) || f.size() > maxBytes)
        return {};
    // Asking for one byte too many shows up a file that grew after its size was tested.
    QByteArray bytes = f.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return {};
    // The trimming keeps the tiles seen last.
    f.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return bytes;
}

void TileCache::store(const QString &tileTemplate, const TileKey &key, const QByteArray &bytes)
{
    // A tile larger than the whole cap could only be trimmed away again, with the others.
    if (bytes.isEmpty() || bytes.size() > m_cap)
        return;
    const QString path = pathOf(tileTemplate, key);
    m_writer->start([this, path, bytes] { write(path, bytes); });
}

void TileCache::waitForWrites()
{
    m_writer->waitForDone();
}

void TileCache::write(const QString &path, const QByteArray &bytes)
{
    if (m_total < 0)
        count();
    const QFileInfo before(path);
    // Overwriting a tile changes the sum by the difference only: 20 KB in place of 30 KB lowers it
    // by 10 KB.
    const qint64 replaced = before.exists() ? before.size() : 0;
    QString error;
    if (!DurableFile::write(path, bytes, &error)) {
        // A cache that cannot be written only costs a download next time.
        DebugLog::log(QStringLiteral("tuiles : écriture impossible de %1 (%2)").arg(path, error));
        return;
    }
    m_total += bytes.size() - replaced;
    if (m_total > m_cap)
        trim();
}

void TileCache::count()
{
    m_total = 0;
    QDirIterator it(m_folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // A leftover that cannot be removed still takes up room, so it falls through and is
        // counted.
        if (!info.isSymLink() && DurableFile::isLeftover(info.fileName()) && QFile::remove(info.filePath()))
            continue;
        m_total += info.size();
    }
}

void TileCache::trim()
{
    struct Kept
    {
        QString path;
        qint64 usedMs;
        qint64 size;
    };
    std::vector<Kept> files;
    qint64 total = 0;
    QDirIterator it(m_folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        files.push_back({info.filePath(), info.lastModified().toMSecsSinceEpoch(), info.size()});
        total += info.size();
    }
    std::sort(files.begin(), files.end(), [](const Kept &a, const Kept &b) { return a.usedMs < b.usedMs; });
    for (const Kept &f : files) {
        if (total <= m_cap)
            break;
        // A file that cannot be deleted stays in the total, and the loop goes on to newer ones.
        if (QFile::remove(f.path))
            total -= f.size;
    }
    // The sizes just measured replace the running sum, which also corrects any drift from changes
    // made outside this class.
    m_total = total;
}
