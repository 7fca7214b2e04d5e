// Money rates and the place's map: the central bank's daily file parsed
// (target 5 ms), a map pan step and a zoom step painted from tiles already
// on disk (target 16 ms each). "First" is the first call of the process (for
// the map, its first step after the map's first paint), the rest warm;
// median and p95 of the repetitions are reported.

#include "extrasservices.h"
#include "maptileview.h"
#include "referencerates.h"
#include "testplatform.h"
#include "tilecache.h"
#include "tileloader.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

double p95(const std::vector<double> &v)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s.empty() ? 0 : s[std::min(s.size() - 1, size_t(double(s.size()) * 0.95))];
}

// A daily file as the bank publishes it: 30 currencies.
QByteArray dailyFile()
{
    static const QByteArray xml = [] {
        QFile f(QStringLiteral(ORLYN_TEST_DATA "/extras/eurofxref-daily.xml"));
        f.open(QIODevice::ReadOnly);
        QByteArray x = f.readAll();
        QByteArray more;
        for (int i = 0; i < 22; ++i)
            more += "<Cube currency='X" + QByteArray(1, char('A' + i)) + "X' rate='" + QByteArray::number(1.5 + i)
                  + "'/>\n";
        x.replace("</Cube>\n\t</Cube>", more + "</Cube>\n\t</Cube>");
        return x;
    }();
    return xml;
}

void BM_RatesParsedFirst(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceRates::parse(dailyFile()));
}
BENCHMARK(BM_RatesParsedFirst)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_RatesParsed(benchmark::State &state)
{
    if (!ReferenceRates::parse(dailyFile()))
        state.SkipWithError("the daily file was refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceRates::parse(dailyFile()));
}
BENCHMARK(BM_RatesParsed)->Repetitions(10)->ComputeStatistics("p95", p95)->Unit(benchmark::kMicrosecond);

// Every tile of the map's neighbourhood already on disk, as after a first look.
struct Map
{
    TestPlatform platform;
    QTemporaryDir folder;
    std::unique_ptr<TileLoader> loader;
    std::unique_ptr<MapTileView> view;
    QImage canvas{MapTileView::kWidth, MapTileView::kHeight, QImage::Format_ARGB32_Premultiplied};

    Map()
    {
        platform.install();
        ExtrasServices s;
        s.tileTemplate = QStringLiteral("http://127.0.0.1:9/tiles/{z}/{x}/{y}.png");
        ExtrasServices::install(s);
        auto cache = std::make_shared<TileCache>(folder.path());
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(QColor(170, 211, 223));
        QPainter(&tile).drawLine(0, 0, 255, 255);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
        for (int z = 9; z <= 14; ++z) {
            const QPointF c = TileGrid::worldPixel(48.8534, 2.3488, z);
            const int cx = int(c.x()) / 256, cy = int(c.y()) / 256;
            for (int x = cx - 6; x <= cx + 6; ++x)
                for (int y = cy - 4; y <= cy + 4; ++y)
                    cache->store(s.tileTemplate, {z, x, y}, png);
        }
        cache->waitForWrites();
        loader = std::make_unique<TileLoader>(cache);
        view = std::make_unique<MapTileView>(48.8534, 2.3488, 10000, loader.get());
        // The map is on screen, painted once, before it is moved.
        paint();
    }
    void paint() { view->render(&canvas); }
};

std::unique_ptr<Map> &mapHolder()
{
    static std::unique_ptr<Map> m;
    return m;
}

// Made at first use; ended before the application, as widgets must be.
Map &map()
{
    if (!mapHolder())
        mapHolder() = std::make_unique<Map>();
    return *mapHolder();
}

void BM_MapPanStepFirst(benchmark::State &state)
{
    Map &m = map();
    for (auto _ : state) {
        m.view->panBy(QPointF(40, 12));
        m.paint();
    }
}
BENCHMARK(BM_MapPanStepFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each step drags the map 40 pixels, back and forth over a few tiles.
void BM_MapPanStep(benchmark::State &state)
{
    Map &m = map();
    int i = 0;
    for (auto _ : state) {
        m.view->panBy(QPointF((i++ / 8) % 2 ? -40 : 40, 0));
        m.paint();
    }
}
BENCHMARK(BM_MapPanStep)->Repetitions(10)->ComputeStatistics("p95", p95)->Unit(benchmark::kMillisecond);

void BM_MapZoomStepFirst(benchmark::State &state)
{
    Map &m = map();
    for (auto _ : state) {
        m.view->zoomBy(1, QPointF(170, 115));
        m.paint();
    }
}
BENCHMARK(BM_MapZoomStepFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MapZoomStep(benchmark::State &state)
{
    Map &m = map();
    int i = 0;
    for (auto _ : state) {
        m.view->zoomBy(m.view->zoom() >= 13 ? -1 : (m.view->zoom() <= 10 ? 1 : ((i++ % 2) ? 1 : -1)),
                       QPointF(170, 115));
        m.paint();
    }
}
BENCHMARK(BM_MapZoomStep)->Repetitions(10)->ComputeStatistics("p95", p95)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    mapHolder().reset();
    return 0;
}
