// The settings window: built and first painted (target 300 ms), a tab switch
// painted (target 50 ms), and the 2 s refresh on the main thread (target 1 ms).
// Each benchmark reports the first run of the process apart from the warm
// ones, with the median and p95 of the warm runs.
#include "benchsetup.h"
#include "settings.h"
#include "settingswindow.h"
#include "updater.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <algorithm>

namespace {

void report(benchmark::State &state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    state.counters["first_ms"] = ms.front();
    ms.erase(ms.begin());
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

const Updater &updater()
{
    static const Updater u(benchPlatform().home.filePath(QStringLiteral("updates")), 1);
    return u;
}

// A fresh window, shown and painted, as at the first opening.
void BM_SettingsWindowFirstShown(benchmark::State &state)
{
    benchPlatform();
    Settings::shared();
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto *w = new SettingsWindow({}, updater());
        w->show();
        benchmark::DoNotOptimize(w->grab());
        QCoreApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    report(state, ms);
}
BENCHMARK(BM_SettingsWindowFirstShown)->Unit(benchmark::kMillisecond)->Iterations(30);

// One tab after another, each painted once chosen.
void BM_SettingsTabSwitch(benchmark::State &state)
{
    benchPlatform();
    Settings::shared();
    SettingsWindow w({}, updater());
    w.show();
    w.grab();
    std::vector<double> ms;
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % w.tabs()->count();
        QElapsedTimer t;
        t.start();
        w.tabs()->setCurrentIndex(next);
        benchmark::DoNotOptimize(w.grab());
        QCoreApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    report(state, ms);
}
BENCHMARK(BM_SettingsTabSwitch)->Unit(benchmark::kMillisecond)->Iterations(120);

// The refresh tick: the update folder and the stored tab read again.
void BM_SettingsRefreshTick(benchmark::State &state)
{
    benchPlatform();
    Settings::shared();
    SettingsWindow w({}, updater());
    w.show();
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        w.refresh();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    report(state, ms);
}
BENCHMARK(BM_SettingsRefreshTick)->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
