#include "maptileview.h"

#include "tileloader.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

MapTileView::MapTileView(double lat, double lon, double meters, TileLoader *loader, QWidget *parent)
    : QWidget(parent), m_zoom(TileGrid::zoomFor(lat, meters, kHeight))
{
    setObjectName(QStringLiteral("placeTiles"));
    setFixedSize(kWidth, kHeight);
    hide();
    TileLoader &tiles = loader ? *loader : TileLoader::shared();
    const QList<TilePlacement> cover = TileGrid::cover(lat, lon, m_zoom, size());
    for (const TilePlacement &where : cover)
        tiles.fetch(where.key, this, [this, where](const QImage &image) { place(where, image); });
}

void MapTileView::place(const TilePlacement &where, const QImage &image)
{
    if (image.isNull())
        return;
    m_tiles.append({where.at, image});
    if (isHidden()) {
        show();
        emit appeared();
    }
    update();
}

void MapTileView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 10, 10);
    p.setClipPath(frame);
    p.fillRect(rect(), QColor(0xE8, 0xE6, 0xE1));
    for (const auto &tile : std::as_const(m_tiles))
        p.drawImage(QRect(tile.first, QSize(TileGrid::kTileSide, TileGrid::kTileSide)), tile.second);
    // The pin: a red head on a short stem whose tip is the place.
    const QPointF tip(width() / 2.0, height() / 2.0);
    p.setPen(QPen(QColor(0x8E, 0x1B, 0x12), 2));
    p.drawLine(tip, tip - QPointF(0, 12));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(0xE0, 0x3A, 0x2E));
    p.drawEllipse(tip - QPointF(0, 17), 6, 6);
}
