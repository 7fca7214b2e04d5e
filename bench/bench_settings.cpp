// The settings window: built and first painted (target 300 ms), a tab switch
// painted (target 50 ms), also the first switch to each tab once the window
// has had its idle time, the 2 s refresh on the main thread (target 1 ms),
// and the translation status check of 10 pairs against a local server
// (target 2 s, never holding the main thread).
// Each benchmark reports the first run of the process apart from the warm
// ones, with the median and p95 of the warm runs.
#include "benchsetup.h"
#include "languagemodes.h"
#include "qthttpclient.h"
#include "settings.h"
#include "settingswindow.h"
#include "translation/fakelibretranslate.h"
#include "translationpairs.h"
#include "translationstatusview.h"
#include "translator.h"
#include "updater.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

namespace {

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
    reportFirstMedianP95(state, ms);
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
    reportFirstMedianP95(state, ms);
}
BENCHMARK(BM_SettingsTabSwitch)->Unit(benchmark::kMillisecond)->Iterations(120);

// The first switch to each tab once the window has had its idle time after
// showing (it builds the tabs not shown yet then). Also the longest the main
// thread was held by one of those idle builds: the most a click can wait.
void BM_SettingsTabFirstSwitchAfterIdle(benchmark::State &state)
{
    benchPlatform();
    Settings::shared();
    std::vector<double> ms;
    double longestStepMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = new SettingsWindow({}, updater());
        w->show();
        w->grab();
        QElapsedTimer stall;
        QTimer beat;
        beat.setInterval(2);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longestStepMs = std::max(longestStepMs, stall.nsecsElapsed() / 1e6);
            stall.restart();
        });
        stall.start();
        beat.start();
        QElapsedTimer idle;
        idle.start();
        while (!w->isBuilt(w->tabs()->count() - 1) && idle.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        beat.stop();
        state.ResumeTiming();
        for (int i = 1; i < w->tabs()->count(); ++i) {
            QElapsedTimer t;
            t.start();
            w->tabs()->setCurrentIndex(i);
            benchmark::DoNotOptimize(w->grab());
            QCoreApplication::processEvents();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    reportFirstMedianP95(state, ms);
    state.counters["longest_idle_build_ms"] = longestStepMs;
}
BENCHMARK(BM_SettingsTabFirstSwitchAfterIdle)->Unit(benchmark::kMillisecond)->Iterations(10);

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
    reportFirstMedianP95(state, ms);
}
BENCHMARK(BM_SettingsRefreshTick)->Unit(benchmark::kMicrosecond)->Iterations(500);

// The check of the 10 directions of a learner of Chinese, French, English
// and Thai, from the click to the rows shown, against a local server on
// 127.0.0.1. Each run asks the server for its languages again (the list is
// forgotten before each), as a click does once the kept list has expired.
// Also the longest the main thread went without turning while checks ran.
void BM_TranslationStatusTenPairs(benchmark::State &state)
{
    TestPlatform &platform = benchPlatform();
    platform.install(std::make_shared<QtHttpClient>());
    FakeLibreTranslate server;
    server.languages = {"en", "fr", "th", "zh", "zt"};
    platform.defaults->setString(Translator::kServerKey, server.base());
    Settings &s = Settings::shared();
    s.uiLang.set(QStringLiteral("fr"));
    for (const char *code : {"zh", "fr", "en", "th"})
        LanguageModes::setMode(QString::fromLatin1(code), 0);
    for (const char *code : {"ja", "ru", "pl"})
        LanguageModes::setMode(QString::fromLatin1(code), 2);
    for (Setting<bool> *f : {&s.frToEN, &s.frToZH, &s.frToTH, &s.enToFR, &s.enToZH, &s.enToTH, &s.thToEN,
                             &s.thToFR, &s.thToZH, &s.zhToFR})
        f->set(true);
    s.zhToTH.set(false);
    const qsizetype pairs = TranslationPairs::toCheck().size();
    TranslationStatusView view;
    std::vector<double> ms;
    double longestStallMs = 0;
    for (auto _ : state) {
        Translator::shared().forgetLanguages(); // done on the main thread's next turn
        QCoreApplication::processEvents();
        QElapsedTimer stall;
        QTimer beat;
        beat.setInterval(2);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longestStallMs = std::max(longestStallMs, stall.nsecsElapsed() / 1e6);
            stall.restart();
        });
        QElapsedTimer t;
        t.start();
        stall.start();
        beat.start();
        view.checkAll();
        while (view.loading() && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        ms.push_back(t.nsecsElapsed() / 1e6);
        beat.stop();
    }
    state.counters["pairs"] = double(pairs);
    state.counters["rows"] = double(view.rows().size());
    state.counters["longest_main_thread_stall_ms"] = longestStallMs;
    reportFirstMedianP95(state, ms);
}
BENCHMARK(BM_TranslationStatusTenPairs)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
