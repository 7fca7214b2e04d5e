// Pronunciation and the small windows: an IPA line cut into segments
// (target 20 µs for 40 symbols), a mouth drawing painted (2 ms), a mini card
// built once the dictionaries are loaded (10 ms), the grammar guide window
// shown (150 ms). Each is run ten times; "first" is the first call of the
// process, the rest warm; median and p95 of the repetitions are reported.

#include "cedict.h"
#include "datafiles.h"
#include "grammarguidewindow.h"
#include "ipaguide.h"
#include "ipainfo.h"
#include "minicard.h"
#include "mouthdrawing.h"
#include "testplatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Built and installed by the first caller, then shared by every later one, with French as the
// interface language. Benchmarks call it before their timing loop, so this setup stays out of the
// measured time.
TestPlatform &platform()
{
    static TestPlatform p = [] {
        TestPlatform t;
        t.install();
        t.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        return t;
    }();
    return p;
}

// Sorts a copy, because the library hands over its samples as const, and gives 0 for an empty
// list.
double p95(const std::vector<double> &v)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    // The index is truncated, not interpolated: ten repetitions give 9.5, so index 9, the slowest
    // of them; 21 samples would give index 19, the second slowest.
    return s.empty() ? 0 : s[std::min(s.size() - 1, size_t(double(s.size()) * 0.95))];
}

// About 40 symbols with stress marks, lengths and an affricate.
const QString kTranscription = QStringLiteral("/ˈtʃɜːtʃ ɪz ə ˈbjuːtɪfəl ˈbɪldɪŋ ɪn ðə ˈsɛntɹəl skwɛɹ ʃɔp/");

// Must stay registered before BM_IPASegments40: benchmarks run in registration order, and a single
// iteration catches whatever the first call sets up only if nothing has cut a transcription before
// it.
void BM_IPASegmentsFirst(benchmark::State &state)
{
    platform();
    for (auto _ : state)
        benchmark::DoNotOptimize(IPAInfo::segments(kTranscription));
}
BENCHMARK(BM_IPASegmentsFirst)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_IPASegments40(benchmark::State &state)
{
    platform();
    for (auto _ : state)
        benchmark::DoNotOptimize(IPAInfo::segments(kTranscription));
}
// With no fixed iteration count the library picks one, so each repetition yields an average over
// its calls, and p95 ranks ten averages rather than single calls.
BENCHMARK(BM_IPASegments40)->Repetitions(10)->ComputeStatistics("p95", p95)->Unit(benchmark::kMicrosecond);

// Each call allocates and clears its own image, so that cost is part of the time reported along
// with the drawing.
void paintMouth()
{
    QImage image(170, 196, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    MouthDrawing::drawMouth(painter, image.size(), IPAGuide::consonants()[QStringLiteral("ʃ")]);
}

void BM_MouthPaintFirst(benchmark::State &state)
{
    for (auto _ : state)
        paintMouth();
}
BENCHMARK(BM_MouthPaintFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MouthPaint(benchmark::State &state)
{
    for (auto _ : state)
        paintMouth();
}
BENCHMARK(BM_MouthPaint)->Repetitions(10)->ComputeStatistics("p95", p95)->Unit(benchmark::kMillisecond);

// The dictionary is loaded before the sources are taken, once per process. Callers fetch the
// result ahead of their loop, which keeps the load out of the card's time, even in
// BM_MiniCardFirst.
const MiniCardSources &sources()
{
    static const MiniCardSources s = [] {
        CEDict::shared().load(DataFiles::path(QStringLiteral("cedict.txt")), DataFiles::path(QStringLiteral("unihan.tsv")),
                              DataFiles::path(QStringLiteral("wordfreq.tsv")));
        return MiniCardSources::installed();
    }();
    return s;
}

void BM_MiniCardFirst(benchmark::State &state)
{
    platform();
    const MiniCardSources &s = sources();
    for (auto _ : state)
        benchmark::DoNotOptimize(MiniCardBuilder::build(QStringLiteral("图书馆"), QStringLiteral("我在图书馆看书。"), s));
}
BENCHMARK(BM_MiniCardFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MiniCardChinese(benchmark::State &state)
{
    const MiniCardSources &s = sources();
    for (auto _ : state)
        benchmark::DoNotOptimize(MiniCardBuilder::build(QStringLiteral("图书馆"), QStringLiteral("我在图书馆看书。"), s));
}
BENCHMARK(BM_MiniCardChinese)->Repetitions(10)->ComputeStatistics("p95", p95)->Unit(benchmark::kMillisecond);

// Four characters and no sentence, where the other card benchmarks give a three-character word
// with the sentence around it.
void BM_MiniCardChinesePhrase(benchmark::State &state)
{
    const MiniCardSources &s = sources();
    for (auto _ : state)
        benchmark::DoNotOptimize(MiniCardBuilder::build(QStringLiteral("我在看书"), QString(), s));
}
BENCHMARK(BM_MiniCardChinesePhrase)->Repetitions(10)->ComputeStatistics("p95", p95)->Unit(benchmark::kMillisecond);

void showGuide()
{
    GrammarGuideWindow::show(QStringLiteral("ja"), QStringLiteral("natures"), QStringLiteral("verbe"));
    QWidget *w = GrammarGuideWindow::window();
    // Paints at once instead of waiting for a scheduled update, so the drawing falls inside the
    // timed call.
    w->repaint();
    QCoreApplication::processEvents();
    // Deferred deletions wait for an event loop that never runs here; flushing them by hand keeps
    // discarded objects from piling up across iterations.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_GrammarGuideFirst(benchmark::State &state)
{
    platform();
    for (auto _ : state)
        showGuide();
}
BENCHMARK(BM_GrammarGuideFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GrammarGuideShown(benchmark::State &state)
{
    for (auto _ : state)
        showGuide();
}
BENCHMARK(BM_GrammarGuideShown)->Repetitions(10)->ComputeStatistics("p95", p95)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed; the
    // windows then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
