#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

// One raster map tile of the XYZ scheme (Web Mercator, 256 pixels a side).
struct TileKey
{
    int z = 0;
    int x = 0;
    int y = 0;
    bool operator==(const TileKey &o) const { return z == o.z && x == o.x && y == o.y; }
};

inline size_t qHash(const TileKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.z, k.x, k.y);
}

// A tile and where its top-left corner falls in a view.
struct TilePlacement
{
    TileKey key;
    QPoint at;
};

// Which tiles show a place, and where.
namespace TileGrid {

constexpr int kTileSide = 256;
constexpr int kMaxZoom = 18;

// The deepest zoom at which `meters` still fit in `pixels` at this latitude.
int zoomFor(double lat, double meters, int pixels);
// The place's position in world pixels at zoom `z` (x eastwards, y southwards).
QPointF worldPixel(double lat, double lon, int z);
// The tiles that cover a view of `size` centred on the place, the one under
// the centre first, then the nearest. Columns wrap around the antimeridian
// (a view wider than the world shows a tile more than once); rows beyond the
// poles are left out.
QList<TilePlacement> cover(double lat, double lon, int z, QSize size);
// The same for a view centred on a world pixel at zoom `z`.
QList<TilePlacement> coverAround(QPointF centre, int z, QSize size);
// The tile's address from a template holding "{z}", "{x}" and "{y}".
QString address(const QString &tileTemplate, const TileKey &key);

} // namespace TileGrid
