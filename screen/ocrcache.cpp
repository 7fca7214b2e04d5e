/*
 * Keeps the latest lines and pixels of each pass under its key, with the time they were stored.
 * Readers take the generation first and pass it to store, which refuses it once clear has moved
 * the count on.
 */
#include "ocrcache.h"

#include <chrono>

OCRCache::OCRCache(Now now) : m_now(std::move(now))
{
    // A caller's clock stands; the default one is steady, so a change of the system time ages no
    // item.
    if (!m_now)
        m_now = [] {
            return qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count());
        };
}

OCRCache &OCRCache::shared()
{
    static OCRCache cache;
    return cache;
}

std::optional<QList<OCRLine>> OCRCache::lines(const QString &key, QPointF point) const
{
    const qint64 now = m_now();
    QMutexLocker lock(&m_lock);
    const auto it = m_items.constFind(key);
    // An expired item stays in the map until store replaces it or clear empties it.
    if (it == m_items.cend() || now - it->time >= kLifetimeNs)
        return std::nullopt;
    // A 200 × 40 rectangle leaves 140 × 20; one at most 60 wide or 20 high never matches.
    const QRectF inner = it->rect.adjusted(kInsetX, kInsetY, -kInsetX, -kInsetY);
    const bool inside = point.x() >= inner.left() && point.x() < inner.right() && point.y() >= inner.top() &&
                        point.y() < inner.bottom();
    if (!inside)
        return std::nullopt;
    return it->lines;
}

quint64 OCRCache::generation() const
{
    QMutexLocker lock(&m_lock);
    return m_generation;
}

bool OCRCache::store(QList<OCRLine> lines, const QString &key, QRectF rect, quint64 generation, QImage image)
{
    const qint64 now = m_now();
    QMutexLocker lock(&m_lock);
    // Checked under the lock that clear takes, so no clear can fall between this test and the
    // insert.
    if (generation != m_generation)
        return false;
    m_items.insert(key, Item{rect, std::move(lines), now, std::move(image)});
    return true;
}

std::pair<QImage, QRectF> OCRCache::pixels(const QString &key) const
{
    const qint64 now = m_now();
    QMutexLocker lock(&m_lock);
    const auto it = m_items.constFind(key);
    if (it == m_items.cend() || now - it->time >= kLifetimeNs)
        return {};
    return {it->image, it->rect};
}

void OCRCache::clear()
{
    QMutexLocker lock(&m_lock);
    m_items.clear();
    ++m_generation;
}
