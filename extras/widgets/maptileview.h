#pragma once

#include "tilegrid.h"

#include <QImage>
#include <QList>
#include <QWidget>

class TileLoader;

// A still map of raster tiles centred on a place, with a pin on it. It stays
// hidden until its first tile arrives, so a map service out of reach leaves
// no empty box; tiles missing after that are drawn as a plain background.
class MapTileView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 340;
    static constexpr int kHeight = 230;

    // `loader` null: the program's shared loader.
    MapTileView(double lat, double lon, double meters, TileLoader *loader = nullptr, QWidget *parent = nullptr);

    int zoom() const { return m_zoom; }
    int tilesShown() const { return int(m_tiles.size()); }

signals:
    // The first tile arrived and the view showed itself.
    void appeared();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place(const TilePlacement &where, const QImage &image);

    int m_zoom;
    QList<QPair<QPoint, QImage>> m_tiles;
};
