// Reading a 900 × 130 capture that holds a full line of text: one pass on
// one core, all passes of a Chinese + French + Japanese reader at once, the
// Latin pass of a reader of three Latin languages, and a read served by the
// cache; a Chinese rest of a reader whose script is chosen or guessed, with
// the memory its models take. Each repetition is one read; p95 is over the
// repetitions.

#include "benchsetup.h"
#include "hoverservices.h"
#include "hunspelltagger.h"
#include "latinreadings.h"
#include "lineband.h"
#include "ocrpasses.h"
#include "ocrrecognition.h"
#include "recognitionfakes.h"
#include "renderedline.h"
#include "tesseractrecognizer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <sys/resource.h>

namespace {

TesseractRecognizer &recognizer()
{
    static TesseractRecognizer r;
    return r;
}

struct Sample
{
    const char *pass;
    const char *text;
    const char *family;
};

const Sample kSamples[] = {
    {"zh", "图书馆今天下午五点关门，请大家提前离开。这个问题我们明天再讨论吧，时间不早了，大家早点回家休息。", "Noto Sans CJK SC"},
    {"ja", "東京の図書館は毎週月曜日にお休みです。新しい本を借りました。明日もう一度行って、別の本を探します。", "Noto Sans CJK JP"},
    {"th", "ห้องสมุดเปิดทุกวันตั้งแต่เก้าโมงเช้าจนถึงหกโมงเย็น ยกเว้นวันหยุดนักขัตฤกษ์และวันอาทิตย์", "Noto Sans Thai"},
    {"ru", "Библиотека открыта каждый день до шести вечера, кроме воскресенья и праздничных дней.", "Noto Sans"},
    {"latin", "La maison de mes grands-parents est près de la rivière, au bout du chemin qui longe les champs.", "Noto Sans"},
};

const RenderedLine &drawn(int i)
{
    static std::vector<RenderedLine> lines = [] {
        std::vector<RenderedLine> out;
        for (const Sample &s : kSamples)
            out.push_back(RenderedLine::draw(QString::fromUtf8(s.text), QString::fromLatin1(s.family), 15, false));
        return out;
    }();
    return lines[i];
}

double p95(const std::vector<double> &v)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, size_t(s.size() * 0.95))];
}

void onePass(benchmark::State &state)
{
    const int i = int(state.range(0));
    const RenderedLine &line = drawn(i);
    const QString pass = QString::fromLatin1(kSamples[i].pass);
    const QRectF rect(0, 0, 900, 130);
    const QPointF point = line.centres.value(line.centres.size() / 2);
    OcrReader reader;
    reader.latin = {QStringLiteral("fr")};
    recognizer().warmUp(OcrRecognition::languagesOf(pass, recognizer().languages(), reader));
    for (auto _ : state) {
        const QList<OCRLine> lines = OcrRecognition::recognize(recognizer(), line.image, pass, rect, point, reader);
        benchmark::DoNotOptimize(lines);
    }
    state.SetLabel(kSamples[i].pass);
}

// The capture holds a line of Chinese mixed with French, as a page might.
void allPassesOfAReader(benchmark::State &state)
{
    static const RenderedLine line = RenderedLine::draw(
        QString::fromUtf8("图书馆今天下午五点关门，请大家提前离开。La maison est près de la rivière."),
        QStringLiteral("Noto Sans CJK SC"), 15, false);
    auto capture = std::make_shared<MemoryScreenCapture>();
    capture->image = line.image;
    const QPointF point(450, 65);
    capture->screens = {QRectF(0, 0, 1920, 1080)};
    std::shared_ptr<const TextRecognizer> shared(&recognizer(), [](const TextRecognizer *) {});
    OCRCache cache;
    OcrPasses passes(shared, capture, cache);
    recognizer().warmUp({"zh-Hans", "zh-Hant", "ja-JP", "fr-FR"});
    for (auto _ : state) {
        cache.clear();
        benchmark::DoNotOptimize(passes.ocrHits({"zh", "ja", "latin"}, point, 1.0, {"fr"}));
    }
}

// A French subtitle line (24 px, light on dark) under the Latin pass of a
// reader of French, English and Polish: every Latin reading of the line,
// weighed by the words each language's list knows.
void latinPassOfThreeLanguages(benchmark::State &state)
{
    static const RenderedLine line =
        RenderedLine::draw(QString::fromUtf8("Je ne sais pas où il est allé."), QStringLiteral("Noto Sans"), 24, true);
    static const std::shared_ptr<HunspellTagger> hunspell = std::make_shared<HunspellTagger>();
    HoverServices::update([](HoverServices &s) {
        s.frenchLexiconHas = [](const QString &w) { return hunspell->knows(w, QStringLiteral("fr")); };
        s.englishLexiconHas = [](const QString &w) { return hunspell->knows(w, QStringLiteral("en")); };
        s.polishLexiconHas = [](const QString &w) { return hunspell->knows(w, QStringLiteral("pl")); };
    });
    auto capture = std::make_shared<MemoryScreenCapture>();
    capture->image = line.image;
    capture->screens = {QRectF(0, 0, 1920, 1080)};
    const QPointF point(450, 65);
    std::shared_ptr<const TextRecognizer> shared(&recognizer(), [](const TextRecognizer *) {});
    OCRCache cache;
    OcrPasses passes(shared, capture, cache);
    recognizer().warmUp({"fr-FR", "en-US", "pl-PL"});
    // The first read also opens the word lists.
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        cache.clear();
        QList<OcrHitTest::Hit> hits = passes.ocrHits({"latin"}, point, 1.0, {"fr", "en", "pl"}).value("latin");
        LatinReadings::order(hits);
        benchmark::DoNotOptimize(hits);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    reportFirstMedianP95(state, ms);
}

// The process's peak resident memory, MiB.
double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A rest on 图 of a simplified line (28 px) under the Chinese pass of a
// reader whose script is chosen (1: its model alone unless unsure) or only
// guessed from the voice (0: both scripts' models), the guess traditional:
// the first read loads the models. Run each argument in a process of its
// own (--benchmark_filter) for the memory the models add.
void chineseRestOfAReader(benchmark::State &state)
{
    const bool known = state.range(0) == 1;
    static const RenderedLine line =
        RenderedLine::draw(QString::fromUtf8("我在图书馆看书。"), QStringLiteral("Noto Sans CJK SC"), 28, false);
    auto capture = std::make_shared<MemoryScreenCapture>();
    capture->image = line.image;
    capture->screens = {QRectF(0, 0, 1920, 1080)};
    const QPointF point = line.centres.value(2);
    const double before = peakResidentMiB();
    auto recognizer = std::make_shared<TesseractRecognizer>();
    OCRCache cache;
    OcrPasses passes(
        recognizer, capture, cache, [] { return QStringLiteral("zh-Hant"); }, [known] { return known; });
    std::vector<double> ms;
    qsizetype readings = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        cache.clear();
        readings = passes.ocrHits({"zh"}, point, 1.0).value("zh").size();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    reportFirstMedianP95(state, ms);
    state.counters["readings"] = double(readings);
    state.counters["models_MiB"] = peakResidentMiB() - before;
}

// Finding the line under the point before recognition, in a capture that is
// one page (0), or a small window on a dark desktop that fills most of the
// capture (1): the page under the point is then found and what lies beyond
// it left out.
void lineBandOfAWindow(benchmark::State &state)
{
    static const RenderedLine line =
        RenderedLine::draw(QString::fromUtf8("我在图书馆看书。"), QStringLiteral("Noto Sans CJK SC"), 28, false);
    QImage capture = line.image;
    if (state.range(0) == 1) {
        capture.fill(Qt::black);
        const QRect window(200, 35, 420, 60);
        QPainter(&capture).drawImage(window.topLeft(), line.image.copy(window));
    }
    const QPointF point = line.centres.value(2);
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(LineBand::find(capture, point, 16, true));
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    reportFirstMedianP95(state, ms);
}

void cachedRead(benchmark::State &state)
{
    auto capture = std::make_shared<MemoryScreenCapture>();
    capture->image = drawn(0).image;
    std::shared_ptr<const TextRecognizer> shared(&recognizer(), [](const TextRecognizer *) {});
    OCRCache cache;
    OcrPasses passes(shared, capture, cache);
    const QPointF point = drawn(0).centres.value(10) + QPointF(450 - 450, 0);
    // The capture is centred on the point: recognise once, then read again.
    passes.ocrHits({"zh"}, point, 1.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(passes.ocrHits({"zh"}, point, 1.0));
    state.counters["captures"] = capture->captures();
}

} // namespace

BENCHMARK(onePass)->DenseRange(0, 4)->Repetitions(20)->Iterations(1)->Unit(benchmark::kMillisecond)
    ->UseRealTime()->ComputeStatistics("p95", p95)->ReportAggregatesOnly();
BENCHMARK(allPassesOfAReader)->Repetitions(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->ComputeStatistics("p95", p95)->ReportAggregatesOnly();
BENCHMARK(latinPassOfThreeLanguages)->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chineseRestOfAReader)->ArgName("scriptKnown")->Arg(1)->Arg(0)->Iterations(21)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(lineBandOfAWindow)->ArgName("smallWindowOnDarkDesktop")->Arg(0)->Arg(1)->Iterations(201)
    ->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(cachedRead)->Unit(benchmark::kMicrosecond);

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
