#pragma once

#include "tilegrid.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QThreadPool;

// The map tiles kept on disk, one folder per tile service, with a cap on
// their total size: past it the tiles used longest ago go first. Reads run
// on the caller's thread; writes and the trimming run in order on a thread
// of their own, each file through the durable writer. Files aside left by a
// program stopped in the middle of a write are removed by that thread at
// start.
class TileCache
{
public:
    static constexpr qint64 kCapBytes = 50'000'000;

    explicit TileCache(QString folder, qint64 capBytes = kCapBytes);
    ~TileCache(); // waits for the writes in progress
    TileCache(const TileCache &) = delete;
    TileCache &operator=(const TileCache &) = delete;

    // "$XDG_CACHE_HOME/Orlyn/tiles".
    static QString defaultFolder();

    // The tile's bytes, empty when not kept (or larger than `maxBytes`). A
    // tile read counts as used now.
    QByteArray read(const QString &tileTemplate, const TileKey &key, qint64 maxBytes) const;
    void store(const QString &tileTemplate, const TileKey &key, const QByteArray &bytes);
    void waitForWrites();

    QString pathOf(const QString &tileTemplate, const TileKey &key) const;
    QString folder() const { return m_folder; }

private:
    void write(const QString &path, const QByteArray &bytes); // on the writer thread
    void trim();
    void count(); // on the writer thread: the running sum, leftovers removed

    QString m_folder;
    qint64 m_cap;
    qint64 m_total = -1; // the writer thread's running sum; -1 until counted
    std::unique_ptr<QThreadPool> m_writer;
};
