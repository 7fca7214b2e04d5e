/*
 * Works out which map tiles cover a view and where each one goes. A place becomes a position in
 * world pixels, on a square whose side is 256 pixels at zoom 0 and doubles with each level. The
 * view's edges in those pixels then give a range of tile columns and rows. Columns wrap around the
 * world, rows do not, and the result is sorted so that the tiles nearest the centre can be asked
 * for first.
 */
#include "tilegrid.h"

#include <QPointF>
#include <QRect>
#include <utility>
#include <algorithm>
#include <cmath>

namespace {

// Web Mercator stops here: the world is a square.
constexpr double kMaxLatitude = 85.0511287798;
constexpr double kEquatorMeters = 40075016.686;

} // namespace

int TileGrid::zoomFor(double lat, double meters, int pixels)
{
    // Written as a negation so that NaN is refused too.
    if (!(meters > 0) || pixels <= 0 || !std::isfinite(lat))
        return 0;
    const double c = std::cos(std::clamp(lat, -kMaxLatitude, kMaxLatitude) * M_PI / 180);
    // At zoom z one pixel spans kEquatorMeters · cos(lat) / (256 · 2^z) metres.
    const double fit = std::log2(kEquatorMeters * c * pixels / (kTileSide * meters));
    if (!std::isfinite(fit))
        return 0;
    // Rounding down keeps the whole width in view: 60000 m in 512 pixels at the equator gives
    // 10.38, so 10, where 512 pixels span about 78 km. Zoom 11 would show only 39 km.
    return std::clamp(int(std::floor(fit)), 0, kMaxZoom);
}

QPointF TileGrid::worldPixel(double lat, double lon, int z)
{
    const double n = std::ldexp(1.0, z) * kTileSide;
    const double phi = std::clamp(lat, -kMaxLatitude, kMaxLatitude) * M_PI / 180;
    const double x = (lon + 180) / 360 * n;
    // The equator falls at half the height, and the clamped latitudes at the top and bottom edges.
    // At zoom 1, latitude 0 and longitude 0 give (256, 256).
    const double y = (1 - std::asinh(std::tan(phi)) / M_PI) / 2 * n;
    return {x, y};
}

QList<TilePlacement> TileGrid::cover(double lat, double lon, int z, QSize size)
{
    if (!std::isfinite(lat) || !std::isfinite(lon))
        return {};
    return coverAround(worldPixel(lat, lon, z), z, size);
}

QList<TilePlacement> TileGrid::coverAround(QPointF centre, int z, QSize size)
{
    QList<TilePlacement> out;
    if (size.isEmpty() || z < 0 || z > kMaxZoom || !std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return out;
    // Whole pixels here make every tile offset below a whole number, so tiles meet without gaps.
    const double left = std::floor(centre.x() - size.width() / 2.0);
    const double top = std::floor(centre.y() - size.height() / 2.0);
    const int tiles = 1 << z;
    // floor and not a cast: -1 / 256 must give column -1, while a cast would give 0.
    const int firstColumn = int(std::floor(left / kTileSide));
    // The last pixel inside the view, hence the 1: a view 256 wide starting at 0 needs column 0
    // only.
    const int lastColumn = int(std::floor((left + size.width() - 1) / kTileSide));
    const int firstRow = int(std::floor(top / kTileSide));
    const int lastRow = int(std::floor((top + size.height() - 1) / kTileSide));
    for (int row = firstRow; row <= lastRow; ++row) {
        if (row < 0 || row >= tiles)
            continue;
        // A view wider than the world shows it again on each side, as the
        // world's east edge meets its west edge.
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // The remainder of a negative number is negative in C++: with 4 tiles, column -1 gives
            // -1, then 3. The position below uses the unwrapped column.
            const int x = ((column % tiles) + tiles) % tiles;
            out << TilePlacement{{z, x, row},
                                 QPoint(int(column * double(kTileSide) - left), int(row * double(kTileSide) - top))};
        }
    }
    // The tile under the pin first, then by the distance of their centres.
    const QPoint pin(size.width() / 2, size.height() / 2);
    const auto order = [&](const TilePlacement &p) {
        const QPointF c = QPointF(p.at) + QPointF(kTileSide / 2.0, kTileSide / 2.0) - QPointF(pin);
        const bool underPin = QRect(p.at, QSize(kTileSide, kTileSide)).contains(pin);
        // false sorts before true, so the tile under the pin leads. Squared distances give the
        // same order as distances.
        return std::pair(!underPin, c.x() * c.x() + c.y() * c.y());
    };
    std::stable_sort(out.begin(), out.end(),
                     [&](const TilePlacement &a, const TilePlacement &b) { return order(a) < order(b); });
    return out;
}

QString TileGrid::address(const QString &tileTemplate, const TileKey &key)
{
    QString url = tileTemplate;
    url.replace(QStringLiteral("{z}"), QString::number(key.z));
    url.replace(QStringLiteral("{x}"), QString::number(key.x));
    url.replace(QStringLiteral("{y}"), QString::number(key.y));
    return url;
}
