#pragma once

#include "ocrline.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPointF>
#include <functional>
#include <optional>

// The lines each recognition pass read moments ago, reused while the pointer
// stays well inside the captured rectangle. A mouse-down or a scroll empties
// it. Any thread: every access holds one lock, never across a capture or a
// recognition.
class OCRCache
{
public:
    // Monotonic time in nanoseconds.
    using Now = std::function<qint64()>;

    static constexpr qint64 kLifetimeNs = 1'500'000'000;
    static constexpr double kInsetX = 30;
    static constexpr double kInsetY = 10;

    explicit OCRCache(Now now = {});
    static OCRCache &shared();

    // The lines of pass `key` when its item is younger than 1.5 s and the
    // point lies inside its rectangle shrunk by 30 × 10.
    std::optional<QList<OCRLine>> lines(const QString &key, QPointF point) const;

    // Every clear starts a new generation. A reader takes it before it
    // captures and hands it to `store`: lines captured before a clear (the
    // page scrolled meanwhile) are not kept, since they show what is no
    // longer on screen.
    quint64 generation() const;
    // Replaces the item of pass `key`; false (nothing stored) when the cache
    // was cleared since `generation`. `image`: the pixels of `rect` the
    // lines were read from, kept with them.
    bool store(QList<OCRLine> lines, const QString &key, QRectF rect, quint64 generation, QImage image = {});
    // The pixels kept with the lines of pass `key` and the rectangle they
    // show, while the item is younger than 1.5 s; a null image otherwise.
    std::pair<QImage, QRectF> pixels(const QString &key) const;
    void clear();

private:
    struct Item
    {
        QRectF rect;
        QList<OCRLine> lines;
        qint64 time = 0;
        QImage image;
    };

    Now m_now;
    mutable QMutex m_lock;
    QHash<QString, Item> m_items;
    quint64 m_generation = 0;
};
