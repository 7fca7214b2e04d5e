/*
 * Checks the tile arithmetic of the map with numbers worked out by hand: the zoom that shows a
 * given span, the pixel of a place on the world map, and the tiles that cover a view. The world is
 * a square of 256-pixel tiles, 2^zoom on each side. The calls are tested on their own, without
 * network or files, and keep no state between rows.
 */
#include "tilegrid.h"

#include <QTest>

class TileGridTest : public QObject
{
    Q_OBJECT

private slots:
    void zoomFor_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("meters");
        QTest::addColumn<int>("zoom");
        // At the equator one zoom-0 pixel spans 156.5 km: 230 pixels 36,000 km.
        QTest::addRow("the whole world") << 0.0 << 40000000.0 << 0;
        // 36,000 km / 2,500 km is 14.4, between 2^3 and 2^4; the zoom is rounded down, so that the
        // whole span still fits.
        QTest::addRow("a country") << 0.0 << 2500000.0 << 3;
        QTest::addRow("a town, 40 km") << 0.0 << 40000.0 << 9;
        // The cosine of 60 degrees is 0.5, so a pixel covers half the ground it does at the
        // equator: 36,000 km × 0.5 / 40 km is 450, and 2^8 is the power below it.
        QTest::addRow("farther north, a deeper zoom") << 60.0 << 40000.0 << 8;
        QTest::addRow("the narrowest span") << 48.85 << 8000.0 << 11;
        QTest::addRow("a few metres, capped") << 0.0 << 1.0 << TileGrid::kMaxZoom;
        QTest::addRow("no span") << 0.0 << 0.0 << 0;
        // At 90 degrees the cosine is 0 and no zoom would fit. The 6 expected is that of about
        // 85.05 degrees, where the square map ends: 900 × 0.086 is about 78, just over 2^6.
        QTest::addRow("a pole") << 90.0 << 40000.0 << 6;
        QTest::addRow("not a number") << qQNaN() << 40000.0 << 0;
    }
    void zoomFor()
    {
        QFETCH(double, lat);
        QFETCH(double, meters);
        QFETCH(int, zoom);
        QCOMPARE(TileGrid::zoomFor(lat, meters, 230), zoom);
    }

    void worldPixel()
    {
        QCOMPARE(TileGrid::worldPixel(0, 0, 0), QPointF(128, 128));
        // Latitude comes first. At zoom 1 the world is 512 pixels wide: its west edge is x 0 and
        // the equator y 256.
        QCOMPARE(TileGrid::worldPixel(0, -180, 1), QPointF(0, 256));
        // Paris at zoom 10 lies in tile 518/352, as every XYZ service numbers it.
        const QPointF paris = TileGrid::worldPixel(48.85341, 2.3488, 10) / TileGrid::kTileSide;
        QCOMPARE(int(paris.x()), 518);
        QCOMPARE(int(paris.y()), 352);
    }

    void cover_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("first"); // z/x/y of the tile nearest the centre
        QTest::addRow("Paris") << 48.85341 << 2.3488 << 10 << 4 << "10/518/352";
        // The centre is at x 2047.9 of 2048, so the view runs past the east edge and its second
        // column wraps round to column 0.
        QTest::addRow("across the antimeridian") << 0.0 << 179.99 << 3 << 4 << "3/7/4";
        QTest::addRow("the first column's west") << 0.0 << -179.99 << 3 << 4 << "3/0/4";
        // The latitude is held to the map's north edge, so half of the view lies above it. Rows do
        // not wrap: two columns of row 0 remain.
        QTest::addRow("at the pole, no rows beyond") << 89.0 << 0.0 << 3 << 2 << "3/4/0";
        // The view is 340 pixels wide and the world 256: with the centre at 128 it runs from -42
        // to 298, which touches three copies of the one tile.
        QTest::addRow("the world, again on each side") << 0.0 << 0.0 << 0 << 3 << "0/0/0";
        QTest::addRow("zoom beyond the scheme") << 0.0 << 0.0 << 19 << 0 << "";
    }
    void cover()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(int, zoom);
        QFETCH(int, tiles);
        QFETCH(QString, first);
        const QList<TilePlacement> c = TileGrid::cover(lat, lon, zoom, QSize(340, 230));
        QCOMPARE(c.size(), tiles);
        const QString got = c.isEmpty() ? QString()
                                        : QStringLiteral("%1/%2/%3").arg(c[0].key.z).arg(c[0].key.x).arg(c[0].key.y);
        QCOMPARE(got, first);
        // Positions are compared, not keys, since at zoom 0 the same key is rightly placed three
        // times.
        QSet<QPoint> seen;
        for (const TilePlacement &p : c) {
            QVERIFY(!seen.contains(p.at));
            seen.insert(p.at);
            // Each tile overlaps the view.
            QVERIFY(QRect(p.at, QSize(256, 256)).intersects(QRect(0, 0, 340, 230)));
            QVERIFY(p.key.x >= 0 && p.key.x < (1 << zoom));
            QVERIFY(p.key.y >= 0 && p.key.y < (1 << zoom));
        }
        if (!c.isEmpty()) {
            // The centre of the view is on the first tile.
            QVERIFY(QRect(c[0].at, QSize(256, 256)).contains(QPoint(170, 115)));
        }
    }

    void address()
    {
        QCOMPARE(TileGrid::address(QStringLiteral("https://t.example/{z}/{x}/{y}.png"), {5, 16, 11}),
                 QStringLiteral("https://t.example/5/16/11.png"));
    }
};

QTEST_GUILESS_MAIN(TileGridTest)
#include "tst_tilegrid.moc"
