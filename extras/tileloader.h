#pragma once

#include "tilegrid.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class TileCache;
struct HttpResponse;

// Brings map tiles from the disk cache or, when missing, from the configured
// tile service: at most two downloads at once, the others queued in order;
// a tile asked for twice is downloaded once. A tile is accepted only when it
// is an image of sane size, answered directly (no redirect) with status 200;
// only accepted tiles are kept on disk. Main thread only.
class TileLoader
{
public:
    static constexpr int kMaxDownloads = 2;
    static constexpr qint64 kMaxTileBytes = 1 << 20;
    static constexpr int kMaxTileSide = 1024;

    explicit TileLoader(std::shared_ptr<TileCache> cache);
    // The program's loader, on the cache in `TileCache::defaultFolder()`.
    static TileLoader &shared();

    // `done` gets the tile, or a null image when it could not be had. It is
    // called at once for a tile on disk, else when the download ends, and
    // never once `owner` is gone; a queued download whose askers are all
    // gone is not started.
    void fetch(const TileKey &key, QObject *owner, std::function<void(QImage)> done);
    int downloading() const { return m_downloading; }
    int queued() const { return int(m_queue.size()); }

    // The image of a tile's bytes; null when they are no image, or too big.
    static QImage decode(const QByteArray &bytes);

private:
    struct Asker
    {
        QPointer<QObject> owner;
        std::function<void(QImage)> done;
    };
    struct Wanted
    {
        QString tileTemplate;
        TileKey key;
        bool operator==(const Wanted &o) const { return tileTemplate == o.tileTemplate && key == o.key; }
    };
    friend size_t qHash(const Wanted &w, size_t seed) { return qHashMulti(seed, w.tileTemplate, w.key); }

    void pump();
    void finish(const Wanted &wanted, const HttpResponse &response);

    std::shared_ptr<TileCache> m_cache;
    QList<Wanted> m_queue;
    QHash<Wanted, QList<Asker>> m_askers;
    int m_downloading = 0;
};
