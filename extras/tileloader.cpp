/*
 * Delivers map tiles as images, from the disk cache or else by download. fetch() answers at once
 * from the cache; otherwise it records the asker under the template and tile, and queues that pair
 * unless it is already known. pump() starts downloads while slots are free, and finish() decodes
 * the answer, stores good bytes and calls the askers. The queue, the askers and the download count
 * have no lock, so all calls belong on one thread.
 */
#include "tileloader.h"

#include "extrasservices.h"
#include "httpclient.h"
#include "onlineservices.h"
#include "tilecache.h"
#include "wikiclient.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

TileLoader::TileLoader(std::shared_ptr<TileCache> cache) : m_cache(std::move(cache)) {}

TileLoader &TileLoader::shared()
{
    static TileLoader loader(std::make_shared<TileCache>(TileCache::defaultFolder()));
    return loader;
}

QImage TileLoader::decode(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxTileBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Only the formats tile services send; the reader must not guess others.
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "webp")
        return {};
    // The size is asked for before any pixel is decoded, so a small file that declares huge
    // dimensions is refused cheaply.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxTileSide || size.height() > kMaxTileSide)
        return {};
    return reader.read();
}

void TileLoader::fetch(const TileKey &key, QObject *owner, std::function<void(QImage)> done)
{
    const QString tileTemplate = ExtrasServices::get()->tileTemplate;
    const QImage kept = decode(m_cache->read(tileTemplate, key, kMaxTileBytes));
    // A kept file that does not decode counts as missing and is downloaded again.
    if (!kept.isNull()) {
        done(kept);
        return;
    }
    // The template travels with the request, so a tile already queued keeps its service when the
    // setting changes.
    const Wanted wanted{tileTemplate, key};
    // Must be read before the next line, which creates the entry.
    const bool known = m_askers.contains(wanted);
    m_askers[wanted].append(Asker{owner, std::move(done)});
    if (!known) {
        m_queue.append(wanted);
        pump();
    }
}

void TileLoader::pump()
{
    while (m_downloading < kMaxDownloads && !m_queue.isEmpty()) {
        const Wanted wanted = m_queue.takeFirst();
        QList<Asker> &askers = m_askers[wanted];
        askers.removeIf([](const Asker &a) { return a.owner.isNull(); });
        if (askers.isEmpty()) {
            // Without this, a later request for the tile would count as known and never be queued.
            m_askers.remove(wanted);
            continue;
        }
        const auto services = ExtrasServices::get();
        const QUrl url(TileGrid::address(wanted.tileTemplate, wanted.key));
        // Refusals go through finish() as well, so the askers get their null image and no slot is
        // taken.
        if (!url.isValid() || !ExtrasServices::isAllowedAddress(url.toString())) {
            finish(wanted, HttpResponse{0, {}, QStringLiteral("address not allowed")});
            continue;
        }
        if (!OnlineServices::isOn(OnlineService::MapTiles)) {
            finish(wanted, HttpResponse{0, {}, QStringLiteral("switched off")});
            continue;
        }
        HttpRequest req;
        req.url = url;
        req.timeoutMs = services->tileTimeoutMs;
        req.maxBytes = kMaxTileBytes;
        req.ignoreCache = false;
        req.headers = {{"User-Agent", WikiClient::userAgent()}};
        // A redirect could lead anywhere; a tile service answers directly.
        req.followRedirects = false;
        // Counted before sending, because the callback takes it off again.
        ++m_downloading;
        services->client().send(req, [this, wanted](const HttpResponse &r) {
            --m_downloading;
            finish(wanted, r);
            pump();
        });
    }
}

void TileLoader::finish(const Wanted &wanted, const HttpResponse &response)
{
    const QImage image = response.status == 200 ? decode(response.body) : QImage();
    if (!image.isNull())
        m_cache->store(wanted.tileTemplate, wanted.key, response.body);
    // Taken out before the calls, so a callback may ask for the same tile again and start a new
    // request.
    const QList<Asker> askers = m_askers.take(wanted);
    for (const Asker &a : askers)
        if (a.owner)
            a.done(image);
}
