// From the release of the drag to the bubble's content: the region's text
// read, cleaned, its line found and routed (target p95 400 ms for a 600x80
// region of one language). Measured twice: with the desktop's recogniser
// (Tesseract, every language the program reads by default, the line band
// captured from memory), and with a recogniser that answers at once, which
// leaves the program's own share. Then a line of Chinese with the two
// languages of a new reader on, and with six: its first capture (first),
// then warm ones (median, p95). The dictionary is the one the build makes.
#include "benchsetup.h"
#include "cedict.h"
#include "desktopregionrecognizer.h"
#include "recognitionfakes.h"
#include "recordingregionsink.h"
#include "regionrecognition.h"
#include "regionroute.h"
#include "screen/fakeregionrecognizer.h"
#include "tesseractrecognizer.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

CEDict &dict()
{
    static CEDict d;
    static bool loaded = [] {
        d.load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"), QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        return d.loaded();
    }();
    (void)loaded;
    return d;
}

double p95(const std::vector<double> &v)
{
    std::vector<double> s(v);
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, size_t(double(s.size()) * 0.95))];
}

// One line of text as a screen shows it, left in the image.
QImage drawn(QSize size, const QString &text, int y)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xfb, 0xfb, 0xfa));
    QPainter p(&image);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(QColor(0x1a, 0x1a, 0x1a));
    p.drawText(QPointF(40, y), text);
    return image;
}

// The region's text and the sentence it stands in.
const QString kLine = QStringLiteral("Il lui dit : Bonjour Marie, ça va ? Elle répond que oui.");

void regionToBubble(benchmark::State &state, RegionRecognizer &recognizer, const QImage &region,
                    const QStringList &languages)
{
    const CEDict &d = dict();
    const QPointF release(400, 320);
    QString text;
    for (auto _ : state) {
        RecordingRegionSink sink;
        const QImage padded = RegionRecognition::padSmallImage(region);
        text = RegionRecognition::cleanRegionText(RegionRecognition::recognizeRegion(padded, recognizer, d, languages));
        const QString line = text.isEmpty() ? QString() : RegionRecognition::lineAround(text, release, recognizer, languages);
        RegionRoute::showRegionText(sink, text, line, release, d);
        benchmark::DoNotOptimize(sink.calls);
    }
    state.SetLabel(text.toStdString());
}

void regionToBubble(benchmark::State &state, RegionRecognizer &recognizer, const QString &shown)
{
    // Every language the program reads unless switched off.
    regionToBubble(state, recognizer, drawn(QSize(600, 80), shown, 45), regionModels(true, true, true, true));
}

// A line of Chinese at 18 px as a drag over it takes it, a little more than
// the line all round.
QImage chineseLine()
{
    const QString line = QStringLiteral("他见多识广，我们今天去北京大学图书馆看书。");
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(18);
    const QFontMetrics m(font);
    QImage image(QSize(m.horizontalAdvance(line) + 24, m.height() + 20), QImage::Format_RGB32);
    image.fill(QColor(0xfb, 0xfb, 0xfa));
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(0x1a, 0x1a, 0x1a));
    p.drawText(QPointF(12, 10 + m.ascent()), line);
    return image;
}

// The two languages of a new reader on (Chinese and French): both Chinese
// scripts, English and French are read.
QStringList twoLanguages()
{
    return regionModels(false, false, false, false);
}

std::shared_ptr<TesseractRecognizer> tesseract()
{
    static auto recognizer = [] {
        auto r = std::make_shared<TesseractRecognizer>();
        r->warmUp(regionModels(true, true, true, true));
        return r;
    }();
    return recognizer;
}

// A word: its region, then the band of the line around the pointer.
void wordWithItsLine(benchmark::State &state)
{
    auto screen = std::make_shared<MemoryScreenCapture>();
    screen->image = drawn(QSize(1280, 150), kLine, 115);
    DesktopRegionRecognizer recognizer(tesseract(), screen);
    regionToBubble(state, recognizer, QStringLiteral("Bonjour"));
}

// A sentence: too long for a line to be looked for.
void sentence(benchmark::State &state)
{
    auto screen = std::make_shared<MemoryScreenCapture>();
    DesktopRegionRecognizer recognizer(tesseract(), screen);
    regionToBubble(state, recognizer, QStringLiteral("Bonjour Marie, ça va ? Elle répond que oui."));
}

// A line of Chinese with two languages on, the first capture of a start:
// each pass loads its model as it first reads.
void chineseLineFirst(benchmark::State &state)
{
    auto screen = std::make_shared<MemoryScreenCapture>();
    DesktopRegionRecognizer recognizer(std::make_shared<TesseractRecognizer>(), screen);
    regionToBubble(state, recognizer, chineseLine(), twoLanguages());
}

// The same capture again and again, its models loaded.
void chineseLine(benchmark::State &state)
{
    auto screen = std::make_shared<MemoryScreenCapture>();
    DesktopRegionRecognizer recognizer(tesseract(), screen);
    regionToBubble(state, recognizer, chineseLine(), twoLanguages());
}

// Six languages on, Thai among them (every language but Polish): seven
// models read the line. Its first capture loads the models the two
// languages' captures above have not.
void chineseLineSixFirst(benchmark::State &state)
{
    auto screen = std::make_shared<MemoryScreenCapture>();
    DesktopRegionRecognizer recognizer(std::make_shared<TesseractRecognizer>(), screen);
    regionToBubble(state, recognizer, chineseLine(), regionModels(true, true, false, true));
}

void chineseLineSix(benchmark::State &state)
{
    auto screen = std::make_shared<MemoryScreenCapture>();
    DesktopRegionRecognizer recognizer(tesseract(), screen);
    regionToBubble(state, recognizer, chineseLine(), regionModels(true, true, false, true));
}

// The program's own share: a recogniser that answers at once.
void programShare(benchmark::State &state)
{
    FakeRegionRecognizer recognizer;
    for (const QString &l : regionModels(true, true, true, true))
        recognizer.readings.insert(l, {{QStringLiteral("Bonjour")}, l == u"fr-FR" ? 90.0 : 40.0});
    recognizer.answerLines = {{kLine, QRectF(40, 300, 600, 40)}};
    regionToBubble(state, recognizer, QStringLiteral("Bonjour"));
}

} // namespace

BENCHMARK(wordWithItsLine)->Repetitions(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->ComputeStatistics("p95", p95)->ReportAggregatesOnly();
BENCHMARK(sentence)->Repetitions(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->ComputeStatistics("p95", p95)->ReportAggregatesOnly();
BENCHMARK(programShare)->Unit(benchmark::kMicrosecond);
// First before any other reads: its models are loaded by it alone.
BENCHMARK(chineseLineFirst)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chineseLine)->Repetitions(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->ComputeStatistics("p95", p95)->ReportAggregatesOnly();
BENCHMARK(chineseLineSixFirst)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chineseLineSix)->Repetitions(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->ComputeStatistics("p95", p95)->ReportAggregatesOnly();

int main(int argc, char **argv)
{
    TesseractRecognizer::limitMathThreads();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchPlatform();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
