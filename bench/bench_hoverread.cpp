// Reading the screen at a rest of the pointer, on a private X server with the
// accessibility bus: the Accessibility text of a warm GTK window, and the
// whole hover read (Accessibility, text logic, dictionary). Reports the
// median and the 95th percentile of single reads.
#include "atspidesktop.h"
#include "atspisession.h"
#include "benchsetup.h"
#include "cedict.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "snapshot.h"

#include <QFileInfo>
#include <algorithm>
#include <chrono>

namespace {

// Times single reads of the text under a resting pointer, on one desktop that both benchmarks
// share. The first call of shared() builds it: an X session, its accessibility bus, a GTK window
// with two texts and a dictionary, then a wait until the window answers. A benchmark skips with an
// error unless ready was set; otherwise it hands its read to measure(), which times the calls one
// by one.
struct Desktop
{
    // Members are destroyed in reverse order, so the window and the reader go before the
    // accessibility session, and the X session goes last.
    HeadlessDesktop session;
    AtspiSession atspi;
    std::unique_ptr<AtspiDesktop> reader;
    AtspiSession::Window window;
    CEDict dict;
    bool ready = false;

    Desktop()
    {
        benchPlatform();
        if (!session.start(false).isEmpty() || !atspi.start(session).isEmpty())
            return;
        atspi.enter(session);
        reader = std::make_unique<AtspiDesktop>();
        window = atspi.openGtkWindow(QPoint(20, 20), {QStringLiteral("Il pleut. Viens vite !"),
                                                      QStringLiteral("我在图书馆看书。")});
        const QString built = QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt");
        dict.load(QFileInfo::exists(built) ? built : QStringLiteral(ORLYN_TEST_DATA "/atspi/cedict.txt"));
        // The same 800 is used to turn y over in BM_WholeHoverRead, so the two must change
        // together.
        HoverServices::update([](HoverServices &s) { s.firstScreenHeight = [] { return std::optional(800.0); }; });
        // Warm: the window has registered and answers.
        for (int i = 0; i < 300 && window.process; ++i) {
            if (HoverLookup::axText(window.centreOf(25), *reader))
                break;
            QThread::msleep(100);
        }
        ready = window.process && dict.loaded() && HoverLookup::axText(window.centreOf(25), *reader);
    }

    static Desktop &shared()
    {
        static Desktop d;
        return d;
    }
};

template <typename F>
void measure(benchmark::State &state, F &&read)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        read();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // Needs at least one read, which the fixed iteration count gives. With 300 reads the median is
    // index 150 and the 95th percentile index 285.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

void BM_AxTextWarmGtk(benchmark::State &state)
{
    Desktop &d = Desktop::shared();
    if (!d.ready) {
        state.SkipWithError("no desktop with accessibility");
        return;
    }
    const QPointF point = d.window.centreOf(25);
    measure(state, [&] { benchmark::DoNotOptimize(HoverLookup::axText(point, *d.reader)); });
}
BENCHMARK(BM_AxTextWarmGtk)->Iterations(300);

void BM_WholeHoverRead(benchmark::State &state)
{
    Desktop &d = Desktop::shared();
    if (!d.ready) {
        state.SkipWithError("no desktop with accessibility");
        return;
    }
    const QPointF point = d.window.centreOf(25);
    Snapshot s;
    s.zh = true;
    s.fr = true;
    measure(state, [&] {
        // The whole read takes y counted from the bottom of the screen, where axText takes it from
        // the top: a point 30 below the top goes in as 770.
        benchmark::DoNotOptimize(
            HoverLookup::read(QPointF(point.x(), 800 - point.y()), d.dict, 1.0, s, QStringLiteral("Texte"), d.reader.get()));
    });
}
BENCHMARK(BM_WholeHoverRead)->Iterations(300);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
