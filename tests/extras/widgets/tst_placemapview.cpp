/*
 * Plays the place view and its button against an HTTP client that holds requests until the test
 * answers them, so the widgets can be looked at between one reply and the next. A name the
 * gazetteer knows goes straight to label and tiles, while another name first costs one search.
 * init() empties the client and puts a new loader over a new cache folder, which is what makes the
 * exact request counts hold. Widgets are found by object name, so a name changed in the view turns
 * up here as an empty text or a null pointer.
 */
#include "bubblepopover.h"
#include "extrasservices.h"
#include "maptileview.h"
#include "placebutton.h"
#include "tilecache.h"
#include "tileloader.h"
#include "widgetstestenv.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

namespace {

// A missing label and a label without text both come back as an empty string, so tests that need a
// label to be absent use findChild themselves.
QString textOf(const QWidget *w, const QString &name)
{
    const QLabel *l = w->findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

// One hit as the geocoder sends it: the numbers are JSON text, and the box runs south, north,
// west, east.
QByteArray geocoded()
{
    return R"([{"lat": "45.4384", "lon": "10.9916", "display_name": "Vérone", "boundingbox": ["45.3", "45.5", "10.8", "11.1"]}])";
}

} // namespace

// The map button's popover: the place from the gazetteer or the search
// service, its label, coordinates and credit, and its map of tiles once the
// first one is there.
class PlaceMapViewTest : public QObject
{
    Q_OBJECT
    ExtrasWidgetsEnv w;
    // Declared before the loader, hence destroyed after it: the folder is still there while the
    // loader goes.
    QTemporaryDir tiles;
    std::unique_ptr<TileLoader> loader;
    // Counts init() calls, and QTest calls init() for each data row as well as for each plain
    // test.
    int m_run = 0;

private slots:
    void init()
    {
        *w.http = HeldHttpClient();
        // A numbered folder per run: a tile stored by an earlier test would be served from the
        // cache, and the counts of waiting requests would drop.
        loader = std::make_unique<TileLoader>(std::make_shared<TileCache>(tiles.path() + QStringLiteral("/")
                                                                          + QString::number(++m_run)));
    }
    // QTest runs this after a failed check too, so a popover left open does not become the current
    // one of the next test.
    void cleanup() { BubblePopover::close(); }

    // Both spellings must end in the same label, so the lookup ignores case and the text shown is
    // the gazetteer's, not the query.
    void aGazetteerPlaceShowsAtOnce_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addRow("as written") << "Paris";
        QTest::addRow("in lower case") << "paris";
    }
    void aGazetteerPlaceShowsAtOnce()
    {
        QFETCH(QString, query);
        PlaceMapView view(query, QStringLiteral("fr"), loader.get());
        view.show();
        QCOMPARE(textOf(&view, "placeLabel"), QStringLiteral("Paris · France"));
        QCOMPARE(textOf(&view, "placeCoordinates"), QStringLiteral("48.8534° N, 2.3488° E"));
        QCOMPARE(textOf(&view, "placeCredit"), QStringLiteral("127.0.0.1 · GeoNames"));
        QVERIFY(!view.findChild<QLabel *>("placeSearching"));
        // No search: only tiles are asked for, two at a time.
        QCOMPARE(w.http->waiting(), 2);
        for (const HttpRequest &r : w.http->sent())
            QVERIFY2(r.url.path().startsWith(QStringLiteral("/tiles/")), qPrintable(r.url.toString()));
    }

    // The credit names the tile service the map is drawn from.
    void theCreditFollowsTheTileService_data()
    {
        // The rows pin a match on the end of the host: a.tile.openstreetmap.org is a subdomain and
        // gets the OpenStreetMap credit, while openstreetmap.org.example.net merely begins with
        // that name and is credited under its own. Looking for the name anywhere in the host would
        // pass the mirror row and fail the look-alike.
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QString>("credit");
        QTest::addRow("OpenStreetMap") << ExtrasServices::kDefaultTiles << "© OpenStreetMap · GeoNames";
        QTest::addRow("one of its mirrors") << "https://a.tile.openstreetmap.org/{z}/{x}/{y}.png"
                                            << "© OpenStreetMap · GeoNames";
        QTest::addRow("another service") << "https://maps.example.org/{z}/{x}/{y}.png"
                                         << "maps.example.org · GeoNames";
        QTest::addRow("a look-alike host") << "https://openstreetmap.org.example.net/{z}/{x}/{y}.png"
                                           << "openstreetmap.org.example.net · GeoNames";
    }
    void theCreditFollowsTheTileService()
    {
        QFETCH(QString, tiles);
        QFETCH(QString, credit);
        // Taken by value before install() replaces the shared services, so the last line can put
        // the same set back for tests that count on the local addresses.
        const ExtrasServices before = *ExtrasServices::get();
        ExtrasServices s = before;
        s.tileTemplate = tiles;
        ExtrasServices::install(s);
        {
            // The inner block ends the view while the row's services are still installed.
            PlaceMapView view(QStringLiteral("Paris"), QStringLiteral("fr"), loader.get());
            QCOMPARE(textOf(&view, "placeCredit"), credit);
        }
        ExtrasServices::install(before);
    }

    void theMapShowsOnceItsFirstTileArrives()
    {
        PlaceMapView view(QStringLiteral("Paris"), QStringLiteral("fr"), loader.get());
        view.show();
        auto *map = view.findChild<MapTileView *>("placeTiles");
        QVERIFY(map);
        QVERIFY(map->isHidden());
        // Measured while the map is still hidden, so the later check on the height counts the map
        // as added room.
        const int before = view.sizeHint().height();
        QVERIFY(w.http->answer({200, ExtrasWidgetsEnv::png(256, 256), {}}));
        QVERIFY(map->isVisible());
        QCOMPARE(map->size(), QSize(MapTileView::kWidth, MapTileView::kHeight));
        QCOMPARE(map->tilesShown(), 1);
        // Retried because the window takes its new size through the event loop, not inside
        // answer().
        QTRY_VERIFY(view.height() >= before + MapTileView::kHeight);
        // The map comes first, above the place's name.
        QVERIFY(map->y() < view.findChild<QLabel *>("placeLabel")->y());
        // The rest follow; the pin's tile is drawn (a corner pixel is the tile's).
        while (w.http->answer({200, ExtrasWidgetsEnv::png(256, 256), {}})) {
        }
        // Four tiles cover the map here. Two were asked for at first, and more go out as replies
        // come in, until answer() finds nothing waiting and returns false.
        QCOMPARE(map->tilesShown(), 4);
        // Both points are on the centre column. The one 20 pixels down is clear of the pin and has
        // the fill colour of png(), while the one 17 pixels above the centre falls on the pin: its
        // red must pass 200, where the tile's is 170.
        const QImage drawn = map->grab().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, 20), QColor(170, 211, 223));
        // The pin stands on the centre.
        QVERIFY(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2 - 17).red() > 200);
    }

    void withoutTilesTheLabelAndCoordinatesStay()
    {
        PlaceMapView view(QStringLiteral("Paris"), QStringLiteral("fr"), loader.get());
        view.show();
        while (w.http->answer({0, {}, QStringLiteral("connection refused")})) {
        }
        // Two requests at first and two more as those fail: a failed tile frees its place in the
        // queue and is not asked for again.
        QCOMPARE(w.http->sent().size(), 4);
        // isHidden() reads the widget's own flag, whereas isVisible() also needs its window shown,
        // hence the show() above.
        QVERIFY(view.findChild<MapTileView *>("placeTiles")->isHidden());
        QVERIFY(view.findChild<QLabel *>("placeLabel")->isVisible());
        QVERIFY(view.findChild<QLabel *>("placeCoordinates")->isVisible());
    }

    void aPlaceOutsideTheGazetteerIsSearched()
    {
        PlaceMapView view(QStringLiteral("Vérone"), QStringLiteral("zh"), loader.get());
        view.show();
        QVERIFY(view.findChild<QLabel *>("placeSearching"));
        // No tile can be asked for yet, since the coordinates come with the search reply.
        QCOMPARE(w.http->sent().size(), 1);
        const QUrl search = w.http->sent().first().url;
        QCOMPARE(search.path(), QStringLiteral("/search"));
        // Decoded first, so percent-encoding cannot hide the text. The interface code zh goes out
        // as zh-Hans.
        QVERIFY(search.query(QUrl::FullyDecoded).contains(QStringLiteral("accept-language=zh-Hans")));
        QVERIFY(w.http->answer({200, geocoded(), {}}));
        // The searching label has to be gone from the children, not just hidden, as findChild
        // finds hidden widgets too.
        QVERIFY(!view.findChild<QLabel *>("placeSearching"));
        QCOMPARE(textOf(&view, "placeLabel"), QStringLiteral("Vérone"));
        QCOMPARE(textOf(&view, "placeCoordinates"), QStringLiteral("45.4384° N, 10.9916° E"));
        // GeoNames is left out of the credit because the gazetteer gave nothing for this place.
        QCOMPARE(textOf(&view, "placeCredit"), QStringLiteral("127.0.0.1"));
        // Its tiles follow.
        QCOMPARE(w.http->waiting(), 2);
        QVERIFY(w.http->sent().last().url.path().startsWith(QStringLiteral("/tiles/")));
    }

    // An empty result, a lost connection and a server error lead to the same message; status 0
    // means that no HTTP reply came.
    void aPlaceNotFoundSaysSo_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addRow("nothing found") << 200 << QByteArray("[]");
        QTest::addRow("no connection") << 0 << QByteArray();
        QTest::addRow("a server error") << 500 << QByteArray("oops");
    }
    void aPlaceNotFoundSaysSo()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        PlaceMapView view(QStringLiteral("Nulle-Part"), QStringLiteral("fr"), loader.get());
        view.show();
        QVERIFY(w.http->answer({status, body, status ? QString() : QStringLiteral("refused")}));
        QCOMPARE(textOf(&view, "placeNotFound"), QStringLiteral("Lieu introuvable (il faut une connexion Internet)."));
        QVERIFY(!view.findChild<MapTileView *>("placeTiles"));
        // One request in all: the failed search is not repeated and no tile follows it.
        QCOMPARE(w.http->sent().size(), 1);
    }

    void aSearchAnsweredAfterThePopoverClosedIsDropped()
    {
        auto view = std::make_unique<PlaceMapView>(QStringLiteral("Vérone"), QStringLiteral("fr"), loader.get());
        view.reset();
        // The request outlives its view, so answer() still finds it and returns true. Had the
        // reply been used, tile requests would have raised the count above one.
        QVERIFY(w.http->answer({200, geocoded(), {}}));
        QCOMPARE(w.http->sent().size(), 1);
    }

    void tilesAnsweredAfterThePopoverClosedAreDropped()
    {
        auto view = std::make_unique<PlaceMapView>(QStringLiteral("Paris"), QStringLiteral("fr"), loader.get());
        // The view asks for tiles as it is built, without being shown.
        QCOMPARE(w.http->waiting(), 2);
        view.reset();
        QVERIFY(w.http->answer({200, ExtrasWidgetsEnv::png(256, 256), {}}));
        QVERIFY(w.http->answer({200, ExtrasWidgetsEnv::png(256, 256), {}}));
        // The two queued tiles are never asked for.
        QCOMPARE(w.http->sent().size(), 2);
        QCOMPARE(w.http->waiting(), 0);
    }

    void theButtonOpensThePopover()
    {
        QWidget host;
        // The host owns the button and deletes it at the end of the test.
        auto *button = new PlaceButton(QStringLiteral("Paris"), QStringLiteral("fr"), &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(button->toolTip(), QStringLiteral("Voir sur la carte"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Voir sur la carte"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(BubblePopover::current());
        const PlaceMapView *map = BubblePopover::current()->findChild<PlaceMapView *>("placeMap");
        QVERIFY(map);
        QCOMPARE(textOf(map, "placeLabel"), QStringLiteral("Paris · France"));
        // Opened again, a new view.
        QTest::mouseClick(button, Qt::LeftButton);
        // The first view may be destroyed by now, so its pointer is compared as an address and not
        // read.
        QTRY_VERIFY(BubblePopover::current() && BubblePopover::current()->findChild<PlaceMapView *>("placeMap") != map);
    }
};

QTEST_MAIN(PlaceMapViewTest)
#include "tst_placemapview.moc"
