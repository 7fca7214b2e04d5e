// From the release of the drag to the bubble's content: the region's text
// read, cleaned, its line found and routed. The recogniser here answers at
// once, so the figures are the program's own share of the 400 ms (p95)
// allowed for a 600x80 region of one language; the recogniser's time adds to
// them.
#include "benchsetup.h"
#include "cedict.h"
#include "recordingregionsink.h"
#include "regionrecognition.h"
#include "regionroute.h"
#include "screen/fakeregionrecognizer.h"

#include <QPainter>

namespace {

CEDict &dict()
{
    benchPlatform();
    static CEDict d;
    static bool loaded = [] {
        d.load(QStringLiteral(ORLYN_TEST_DATA "/region/cedict.txt"), QStringLiteral(ORLYN_TEST_DATA "/region/absent.tsv"));
        return d.loaded();
    }();
    (void)loaded;
    return d;
}

QImage region()
{
    QImage image(600, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int x = 40; x < 560; x += 14) // letter-sized strokes
        p.fillRect(QRect(x, 28, 8, 24), Qt::black);
    return image;
}

void BM_RegionToBubble(benchmark::State &state)
{
    const CEDict &d = dict();
    FakeRegionRecognizer recognizer;
    recognizer.readings.insert(QStringLiteral("fr-FR"), {{QStringLiteral("Bonjour"), QStringLiteral("Marie")}, 90});
    recognizer.answerLines = {{QStringLiteral("Bonjour Marie, ça va ?"), QRectF(100, 300, 600, 40)}};
    const QImage image = region();
    const QStringList languages = RegionRecognition::regionLanguages(2, 2, 2, 2);
    for (auto _ : state) {
        recognizer.askedLanguages.clear();
        recognizer.askedPasses.clear();
        recognizer.capturedRects.clear();
        RecordingRegionSink sink;
        const QImage padded = RegionRecognition::padSmallImage(image);
        const QString text =
            RegionRecognition::cleanRegionText(RegionRecognition::recognizeRegion(padded, recognizer, d, languages));
        const QString line = RegionRecognition::lineAround(text, QPointF(400, 320), recognizer);
        RegionRoute::showRegionText(sink, text, line, QPointF(400, 320), d);
        benchmark::DoNotOptimize(sink.calls);
    }
}
BENCHMARK(BM_RegionToBubble)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics(
    "p95", [](const std::vector<double> &v) {
        std::vector<double> s(v);
        std::sort(s.begin(), s.end());
        return s[std::min(s.size() - 1, size_t(double(s.size()) * 0.95))];
    });

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
