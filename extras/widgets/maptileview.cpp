/*
 * Draws a small map from tiles, with a pin on a fixed place, that can be dragged and zoomed. The
 * view's state is a zoom level and a centre in world pixels of that level, so the two must change
 * together. Each move or zoom asks the loader for the tiles now in view; arriving images go
 * through place into a bounded store, and painting uses whatever that store holds. The widget
 * stays hidden until a first tile arrives.
 */
#include "maptileview.h"

#include "debuglog.h"
#include "loc.h"
#include "tileloader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kWheelStep = 120; // one notch of a common wheel
constexpr int kButtonSide = 26;

// The side of the square world in pixels: 2^z tiles in a row, so 8 tile sides at zoom 3. It
// doubles with each level.
double worldSide(int z)
{
    return std::ldexp(1.0, z) * TileGrid::kTileSide;
}

QToolButton *zoomButton(const QString &text, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(Loc::t(tip));
    // The button's text is a bare sign, so the tooltip also serves as the name for screen readers.
    b->setAccessibleName(b->toolTip());
    b->setFixedSize(kButtonSide, kButtonSide);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QToolButton { background: rgba(255,255,255,230); color: #333;"
                                    " border: 1px solid rgba(0,0,0,60); border-radius: 5px; font-size: 16px; }"
                                    "QToolButton:disabled { color: #BBB; }"));
    return b;
}

} // namespace

MapTileView::MapTileView(double lat, double lon, double meters, TileLoader *loader, QWidget *parent)
    : QWidget(parent), m_loader(loader ? *loader : TileLoader::shared()), m_lat(lat), m_lon(lon),
      m_zoom(TileGrid::zoomFor(lat, meters, kHeight))
{
    setObjectName(QStringLiteral("placeTiles"));
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::OpenHandCursor);
    // Hidden before the first request, because a tile on disk can call place, and so show the
    // widget, before the constructor ends.
    hide();
    m_centre = TileGrid::worldPixel(lat, lon, m_zoom);
    m_zoomIn = zoomButton(QStringLiteral("+"), QStringLiteral("Agrandir la carte"), this);
    m_zoomIn->setObjectName(QStringLiteral("mapZoomIn"));
    m_zoomOut = zoomButton(QStringLiteral("−"), QStringLiteral("Réduire la carte"), this);
    m_zoomOut->setObjectName(QStringLiteral("mapZoomOut"));
    connect(m_zoomIn, &QToolButton::clicked, this, [this] { zoomBy(1, QPointF(width() / 2.0, height() / 2.0)); });
    connect(m_zoomOut, &QToolButton::clicked, this, [this] { zoomBy(-1, QPointF(width() / 2.0, height() / 2.0)); });
    placeButtons();
    updateButtons();
    askForTilesInView();
}

int MapTileView::tilesShown() const
{
    const QList<TilePlacement> shown = inView();
    return int(std::count_if(shown.cbegin(), shown.cend(),
                             [this](const TilePlacement &p) { return m_images.contains(p.key); }));
}

QList<TilePlacement> MapTileView::inView() const
{
    return TileGrid::coverAround(m_centre, m_zoom, size());
}

void MapTileView::askForTilesInView()
{
    // This object is the context of the pending fetches; deleting it in zoomBy drops them as a
    // group, and the next call here makes a new one.
    if (!m_requests)
        m_requests = new QObject(this);
    for (const TilePlacement &where : inView()) {
        if (m_images.contains(where.key) || m_asked.contains(where.key))
            continue;
        // Marked before the fetch: an immediate answer removes the mark inside the call, and
        // marking afterwards would leave a loaded tile listed as pending.
        m_asked.insert(where.key);
        const TileKey key = where.key;
        // A tile on disk comes back at once, inside this call.
        m_loader.fetch(key, m_requests, [this, key](const QImage &image) { place(key, image); });
    }
}

void MapTileView::place(const TileKey &key, const QImage &image)
{
    // A tile that could not be had stays asked: it is asked again only at
    // another zoom, not at each step of a drag.
    if (image.isNull())
        return;
    // From here the stored image prevents a second request; once forgetFarTiles drops it, the tile
    // can be asked for again.
    m_asked.remove(key);
    m_images.insert(key, image);
    forgetFarTiles();
    if (isHidden()) {
        show();
        emit appeared();
    }
    update();
}

// Drops tiles out of view until kKeptTiles remain, in the container's order and not by age. Tiles
// in view are kept even if they alone exceed the limit.
void MapTileView::forgetFarTiles()
{
    if (m_images.size() <= kKeptTiles)
        return;
    QSet<TileKey> keep;
    for (const TilePlacement &p : inView())
        keep.insert(p.key);
    for (auto it = m_images.begin(); it != m_images.end() && m_images.size() > kKeptTiles;) {
        if (keep.contains(it.key()))
            ++it;
        else
            it = m_images.erase(it);
    }
}

void MapTileView::zoomBy(int steps, QPointF anchor)
{
    // At either limit the level does not change, and the early return leaves pending requests
    // untouched.
    const int to = std::clamp(m_zoom + steps, kMinZoom, TileGrid::kMaxZoom);
    if (to == m_zoom)
        return;
    // The world point under the anchor stays under it.
    const QPointF offset = anchor - QPointF(width() / 2.0, height() / 2.0);
    const double factor = std::ldexp(1.0, to - m_zoom);
    // With the centre at x 1000, an anchor 100 to its right and one step in, (1000 + 100) * 2 -
    // 100 gives 2100. The anchor then shows 2200, twice the 1100 it showed before.
    m_centre = (m_centre + offset) * factor - offset;
    m_zoom = to;
    DebugLog::log(QStringLiteral("map: zoom %1").arg(m_zoom));
    m_centre.setY(std::clamp(m_centre.y(), 0.0, worldSide(m_zoom)));
    // The queued requests of the zoom left behind are no longer wanted.
    delete m_requests;
    m_requests = nullptr;
    // The dropped requests will never answer, so marks left here would block their tiles on a
    // return to this level.
    m_asked.clear();
    updateButtons();
    askForTilesInView();
    update();
}

void MapTileView::panBy(QPointF delta)
{
    const double side = worldSide(m_zoom);
    // The map follows the pointer, so the centre moves the opposite way.
    m_centre -= delta;
    // The world wraps from east to west. fmod keeps the sign of its operand, hence the added side:
    // for a side of 1024, -10 becomes 1014 and 1030 becomes 6.
    m_centre.setX(std::fmod(std::fmod(m_centre.x(), side) + side, side));
    // There is no wrapping north to south, so the centre stops at the edge.
    m_centre.setY(std::clamp(m_centre.y(), 0.0, side));
    askForTilesInView();
    update();
}

void MapTileView::updateButtons()
{
    m_zoomIn->setEnabled(m_zoom < TileGrid::kMaxZoom);
    m_zoomOut->setEnabled(m_zoom > kMinZoom);
}

void MapTileView::placeButtons()
{
    const int x = width() - kButtonSide - 8;
    m_zoomIn->move(x, 8);
    m_zoomOut->move(x, 8 + kButtonSide + 4);
}

void MapTileView::resizeEvent(QResizeEvent *)
{
    placeButtons();
}

void MapTileView::wheelEvent(QWheelEvent *event)
{
    // Small deltas add up until they make a notch: three of 50 give one step and leave 30.
    // Division truncates toward zero, so scrolling back works alike, with a negative remainder.
    m_wheel += event->angleDelta().y();
    const int steps = m_wheel / kWheelStep;
    m_wheel -= steps * kWheelStep;
    if (steps != 0)
        zoomBy(steps, event->position());
    event->accept();
}

void MapTileView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void MapTileView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    panBy(event->position() - *m_dragFrom);
    // Each move is measured from the previous one, not from the press, since panBy has already
    // applied the earlier part.
    m_dragFrom = event->position();
    event->accept();
}

void MapTileView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragFrom) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragFrom.reset();
    setCursor(Qt::OpenHandCursor);
    event->accept();
}

void MapTileView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 10, 10);
    p.setClipPath(frame);
    p.fillRect(rect(), QColor(0xE8, 0xE6, 0xE1));
    for (const TilePlacement &where : inView()) {
        // A tile not yet loaded leaves the background colour visible in its square.
        const auto it = m_images.constFind(where.key);
        if (it != m_images.cend())
            p.drawImage(QRect(where.at, QSize(TileGrid::kTileSide, TileGrid::kTileSide)), *it);
    }
    // The pin: a red head on a short stem whose tip is the place, wherever
    // the map was moved (the nearest of its copies on a wrapped world).
    const double side = worldSide(m_zoom);
    QPointF place = TileGrid::worldPixel(m_lat, m_lon, m_zoom);
    // With a side of 1000, a place at 10 and the centre at 990, the rounding gives 1 and the pin
    // goes to 1010, just 20 right of the centre instead of 980 left.
    place.setX(place.x() + side * std::round((m_centre.x() - place.x()) / side));
    const QPointF tip = place - m_centre + QPointF(width() / 2.0, height() / 2.0);
    p.setPen(QPen(QColor(0x8E, 0x1B, 0x12), 2));
    p.drawLine(tip, tip - QPointF(0, 12));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(0xE0, 0x3A, 0x2E));
    // The head's centre is 17 above the tip with radius 6, so its lower edge at 11 overlaps the
    // top of the 12 pixel stem.
    p.drawEllipse(tip - QPointF(0, 17), 6, 6);
}
