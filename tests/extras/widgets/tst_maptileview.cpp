#include "maptileview.h"
#include "tilecache.h"
#include "tileloader.h"
#include "widgetstestenv.h"

#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// The zoom levels of the tiles asked, in order ("/tiles/12/2074/1409.png" → 12).
QList<int> zoomsAsked(const QList<HttpRequest> &sent)
{
    QList<int> out;
    for (const HttpRequest &r : sent)
        out << r.url.path().section(u'/', 2, 2).toInt();
    return out;
}

QSet<QString> pathsOf(const QList<HttpRequest> &sent)
{
    QSet<QString> out;
    for (const HttpRequest &r : sent)
        out.insert(r.url.path());
    return out;
}

void wheel(QWidget *w, QPointF at, int delta)
{
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The place's map: its zoom buttons and the wheel, dragging, tiles asked as
// they come into view, and the pin that stays on the place.
class MapTileViewTest : public QObject
{
    Q_OBJECT
    ExtrasWidgetsEnv w;
    QTemporaryDir tiles;
    std::unique_ptr<TileLoader> loader;
    int m_run = 0;

    // Answers every tile asked, now and as answers free the queue.
    void answerAll()
    {
        while (w.http->answer({200, ExtrasWidgetsEnv::png(256, 256), {}})) {
        }
    }
    std::unique_ptr<MapTileView> paris()
    {
        // Paris, about 10 km across.
        auto view = std::make_unique<MapTileView>(48.8534, 2.3488, 10000, loader.get());
        answerAll();
        return view;
    }

private slots:
    void init()
    {
        *w.http = HeldHttpClient();
        loader = std::make_unique<TileLoader>(std::make_shared<TileCache>(tiles.path() + QStringLiteral("/")
                                                                          + QString::number(++m_run)));
    }

    void theButtonsZoom()
    {
        const auto view = paris();
        QVERIFY(view->isVisible());
        const int start = view->zoom();
        const QPointF centre = view->centre();
        auto *in = view->findChild<QToolButton *>("mapZoomIn");
        auto *out = view->findChild<QToolButton *>("mapZoomOut");
        QVERIFY(in && out);
        QVERIFY(in->isVisible() && out->isVisible());
        QCOMPARE(in->accessibleName(), QStringLiteral("Agrandir la carte"));
        QCOMPARE(out->accessibleName(), QStringLiteral("Réduire la carte"));
        const qsizetype before = w.http->sent().size();
        QTest::mouseClick(in, Qt::LeftButton);
        QCOMPARE(view->zoom(), start + 1);
        // The place stays at the centre, its pixels twice as far from the origin.
        QCOMPARE(view->centre(), centre * 2);
        answerAll();
        const QList<int> asked = zoomsAsked(w.http->sent().mid(before));
        QVERIFY(!asked.isEmpty());
        QVERIFY(std::all_of(asked.cbegin(), asked.cend(), [&](int z) { return z == start + 1; }));
        QCOMPARE(view->tilesShown(), 4);
        QTest::mouseClick(out, Qt::LeftButton);
        QTest::mouseClick(out, Qt::LeftButton);
        QCOMPARE(view->zoom(), start - 1);
        QCOMPARE(view->centre(), centre / 2);
    }

    void theWheelZoomsAroundThePointer_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("steps");
        QTest::addRow("a notch forward") << 120 << 1;
        QTest::addRow("two notches back") << -240 << -2;
        QTest::addRow("half a notch") << 60 << 0;
    }
    void theWheelZoomsAroundThePointer()
    {
        QFETCH(int, delta);
        QFETCH(int, steps);
        const auto view = paris();
        const int start = view->zoom();
        const QPointF at(60, 50);
        const QPointF offset = at - QPointF(view->width() / 2.0, view->height() / 2.0);
        const QPointF under = view->centre() + offset;
        wheel(view.get(), at, delta);
        QCOMPARE(view->zoom(), start + steps);
        // The map's point under the pointer is still under it.
        const QPointF now = view->centre() + offset;
        QVERIFY(std::abs(now.x() - under.x() * std::ldexp(1.0, steps)) < 1e-6);
        QVERIFY(std::abs(now.y() - under.y() * std::ldexp(1.0, steps)) < 1e-6);
    }

    void draggingPansAndAsksForTheTilesComingIntoView()
    {
        const auto view = paris();
        const QSet<QString> first = pathsOf(w.http->sent());
        const QPointF centre = view->centre();
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(300, 120));
        QTest::mouseMove(view.get(), QPoint(200, 120));
        QTest::mouseMove(view.get(), QPoint(20, 110));
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(20, 110));
        // The map follows the pointer: its centre moved east by the drag.
        QCOMPARE(view->centre(), centre + QPointF(280, 10));
        const QSet<QString> later = pathsOf(w.http->sent()) - first;
        QVERIFY2(!later.isEmpty(), "no tile was asked for the part dragged into view");
        answerAll();
        QCOMPARE(view->tilesShown(), int(TileGrid::coverAround(view->centre(), view->zoom(), view->size()).size()));
        // The pin moved with the map: back in view, 80 pixels left of the
        // centre and 10 above, no longer at the centre.
        view->panBy(QPointF(200, 0));
        answerAll();
        const QImage drawn = view->grab().toImage();
        const QPoint head(view->width() / 2 - 80, view->height() / 2 - 10 - 17);
        QVERIFY(drawn.pixelColor(head).red() > 200);
        QCOMPARE(drawn.pixelColor(view->width() / 2, view->height() / 2 - 17), QColor(170, 211, 223));
    }

    // Tiles of a zoom left behind before their turn are never downloaded.
    void aZoomLeftBehindDropsItsQueue()
    {
        MapTileView view(48.8534, 2.3488, 10000, loader.get());
        const int start = view.zoom();
        QCOMPARE(w.http->waiting(), TileLoader::kMaxDownloads);
        view.zoomBy(1, view.rect().center());
        view.zoomBy(1, view.rect().center());
        answerAll();
        const QList<int> asked = zoomsAsked(w.http->sent());
        QCOMPARE(asked.count(start), TileLoader::kMaxDownloads);
        QCOMPARE(asked.count(start + 1), 0);
        QVERIFY(asked.count(start + 2) >= 2);
        QCOMPARE(view.tilesShown(), int(TileGrid::coverAround(view.centre(), view.zoom(), view.size()).size()));
    }

    void theZoomStopsAtItsLimits()
    {
        MapTileView view(48.8534, 2.3488, 10000, loader.get());
        view.zoomBy(100, view.rect().center());
        QCOMPARE(view.zoom(), TileGrid::kMaxZoom);
        QVERIFY(!view.findChild<QToolButton *>("mapZoomIn")->isEnabled());
        QVERIFY(view.findChild<QToolButton *>("mapZoomOut")->isEnabled());
        view.zoomBy(-100, view.rect().center());
        QCOMPARE(view.zoom(), MapTileView::kMinZoom);
        QVERIFY(!view.findChild<QToolButton *>("mapZoomOut")->isEnabled());
    }

    // A tile that could not be had is not asked again at each step of a drag.
    void aFailedTileIsNotAskedAtEachStep()
    {
        MapTileView view(48.8534, 2.3488, 10000, loader.get());
        while (w.http->answer({0, {}, QStringLiteral("refused")})) {
        }
        const qsizetype sent = w.http->sent().size();
        view.panBy(QPointF(1, 0));
        view.panBy(QPointF(1, 0));
        QCOMPARE(w.http->sent().size(), sent);
    }

    // The view is deleted while its tiles are on their way.
    void answersAfterTheViewIsGone()
    {
        {
            MapTileView view(48.8534, 2.3488, 10000, loader.get());
            view.zoomBy(1, view.rect().center());
        }
        answerAll();
        QCOMPARE(loader->queued(), 0);
    }
};

QTEST_MAIN(MapTileViewTest)
#include "tst_maptileview.moc"
