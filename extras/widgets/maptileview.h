#pragma once

#include "tilegrid.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSet>
#include <QWidget>
#include <optional>

class QToolButton;
class TileLoader;

// A map of raster tiles centred on a place, with a pin on it, that the user
// zooms (the "+" and "−" buttons, the wheel) and drags. Tiles are asked for
// as they come into view, through the loader and its limits; those asked at
// a zoom left behind are dropped from its queue. It stays hidden until its
// first tile arrives, so a map service out of reach leaves no empty box;
// tiles missing after that are drawn as a plain background.
class MapTileView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 340;
    static constexpr int kHeight = 230;
    static constexpr int kMinZoom = 0;
    // Tiles kept in memory beyond those in view.
    static constexpr int kKeptTiles = 48;

    // `loader` null: the program's shared loader.
    MapTileView(double lat, double lon, double meters, TileLoader *loader = nullptr, QWidget *parent = nullptr);

    int zoom() const { return m_zoom; }
    // The tiles in view that are drawn.
    int tilesShown() const;
    int tilesKept() const { return int(m_images.size()); }
    // The world pixel (at the current zoom) at the view's centre.
    QPointF centre() const { return m_centre; }

    // Zooms in (`steps` > 0) or out, keeping the map's point under `anchor`
    // (a point of the view) where it is.
    void zoomBy(int steps, QPointF anchor);
    // Moves the map with the pointer: `delta` in view pixels.
    void panBy(QPointF delta);

signals:
    // The first tile arrived and the view showed itself.
    void appeared();

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<TilePlacement> inView() const;
    void askForTilesInView();
    void place(const TileKey &key, const QImage &image);
    void forgetFarTiles();
    void placeButtons();
    void updateButtons();

    TileLoader &m_loader;
    double m_lat;
    double m_lon;
    int m_zoom;
    QPointF m_centre;
    QHash<TileKey, QImage> m_images;
    QSet<TileKey> m_asked;
    // Owns the callbacks of the current zoom's requests: replaced at each
    // zoom, so the loader drops the queued ones nobody waits for.
    QObject *m_requests = nullptr;
    int m_wheel = 0; // wheel eighths of a degree not yet turned into steps
    std::optional<QPointF> m_dragFrom;
    QToolButton *m_zoomIn = nullptr;
    QToolButton *m_zoomOut = nullptr;
};
