// Feedback and statistics: a 4000 × 3000 photo encoded for a report (target
// 200 ms), the weekly report's body over 10,000 kept words and a journal of
// 200,000 lines (20 ms on the main thread), the General tab's first build
// (150 ms) and its 2 s permission refresh on the main thread (1 ms). Each
// reports the first run apart from the warm ones, with their median and p95.
#include "accessibilityfakes.h"
#include "benchsetup.h"
#include "feedbacksender.h"
#include "generaltab.h"
#include "savedword.h"
#include "settings.h"
#include "weeklystats.h"
#include "wordlog.h"
#include "wordstore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSlider>
#include <QVBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QThreadPool>
#include <ctime>
#include <algorithm>

namespace {

// CPU time of this process so far: the first run's cost apart from the
// waits a busy machine adds to its wall time.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A photo-like image: gradients and noise, so the encoder has real work.
QImage photo()
{
    QImage image(4000, 3000, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, Qt::darkBlue);
    g.setColorAt(0.5, QColor(200, 120, 40));
    g.setColorAt(1, Qt::darkGreen);
    p.fillRect(image.rect(), g);
    quint32 seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        p.setPen(QColor::fromRgb(seed));
        p.drawLine(int(seed % 4000), int((seed >> 8) % 3000), int((seed >> 4) % 4000), int((seed >> 12) % 3000));
    }
    return image;
}

void BM_EncodePhoto(benchmark::State &state)
{
    benchPlatform();
    const QImage image = photo();
    std::vector<double> ms;
    double firstCpuMs = -1;
    for (auto _ : state) {
        const double cpuBefore = processCpuMs();
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(Feedback::encodeImage(image));
        if (firstCpuMs < 0)
            firstCpuMs = processCpuMs() - cpuBefore;
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    state.counters["first_cpu_ms"] = firstCpuMs;
    reportFirstMedianP95(state, ms);
}
BENCHMARK(BM_EncodePhoto)->Unit(benchmark::kMillisecond)->Iterations(20);

struct Kept
{
    std::unique_ptr<WordStore> store;
    std::unique_ptr<WordLog> log;
};

Kept &kept()
{
    static Kept k = [] {
        benchPlatform();
        const QString dir = Platform::get().dataDir;
        QDir().mkpath(dir);
        QList<SavedWord> words;
        for (int i = 0; i < 10000; ++i) {
            SavedWord w = SavedWord::make(QStringLiteral("mot%1").arg(i), i % 2 ? QStringLiteral("fr") : QStringLiteral("zh"),
                                          QStringLiteral("une définition"), QString(100, QChar(u'a' + i % 26)));
            w.date -= 60.0 * i; // one a minute over the last week
            words << w;
        }
        QFile store(dir + QStringLiteral("/bench-stats-mots.json"));
        store.open(QIODevice::WriteOnly);
        store.write(SavedWordFile::encode(words));
        store.close();
        QByteArray text;
        const QDate today = Platform::get().clock->now().date();
        for (int i = 0; i < 200000; ++i)
            text += today.addDays(-(199999 - i) / 200).toString(Qt::ISODate).toUtf8() + "\tfr\tmot"
                    + QByteArray::number(i % 50000) + (i < 50000 ? "\t1\n" : "\t0\n");
        QFile journal(dir + QStringLiteral("/bench-stats-journal.tsv"));
        journal.open(QIODevice::WriteOnly);
        journal.write(text);
        journal.close();
        Kept out;
        out.store = std::make_unique<WordStore>(store.fileName());
        out.log = std::make_unique<WordLog>(journal.fileName(), out.store.get());
        return out;
    }();
    return k;
}

void BM_WeeklyBody(benchmark::State &state)
{
    Kept &k = kept();
    Settings::shared();
    const WeeklyStats::Sources sources = WeeklyStats::Sources::of(*k.store, *k.log);
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(WeeklyStats::body(sources));
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    reportFirstMedianP95(state, ms);
}
BENCHMARK(BM_WeeklyBody)->Unit(benchmark::kMillisecond)->Iterations(30);

GeneralTabServices services()
{
    GeneralTabServices s;
    s.accessibility = benchPlatform().accessibility;
    s.screenProbe = std::make_shared<FakeScreenCaptureProbe>();
    s.loginItem = benchPlatform().loginItem;
    s.relaunch = [] {};
    return s;
}

// Built, shown and painted, as when the tab is first chosen.
void BM_GeneralTabFirstBuild(benchmark::State &state)
{
    benchPlatform();
    Settings::shared();
    // The program has drawn its menu and windows before the settings open:
    // the style and the fonts are loaded by then, and not counted here.
    {
        QWidget warm;
        auto *column = new QVBoxLayout(&warm);
        column->addWidget(new QCheckBox(QStringLiteral("x"), &warm));
        column->addWidget(new QComboBox(&warm));
        column->addWidget(new QSlider(Qt::Horizontal, &warm));
        column->addWidget(new QGroupBox(QStringLiteral("x"), &warm));
        warm.show();
        benchmark::DoNotOptimize(warm.grab());
    }
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto *tab = new GeneralTab(services());
        tab->resize(640, 700);
        tab->show();
        benchmark::DoNotOptimize(tab->grab());
        QCoreApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
        state.PauseTiming();
        delete tab;
        state.ResumeTiming();
    }
    reportFirstMedianP95(state, ms);
}
BENCHMARK(BM_GeneralTabFirstBuild)->Unit(benchmark::kMillisecond)->Iterations(20);

// The main thread's share of one refresh: the screen is probed elsewhere.
void BM_PermissionRefreshMainThread(benchmark::State &state)
{
    benchPlatform();
    Settings::shared();
    GeneralTab tab(services());
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        tab.refreshPermissions();
        ms.push_back(t.nsecsElapsed() / 1e6);
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    reportFirstMedianP95(state, ms);
}
BENCHMARK(BM_PermissionRefreshMainThread)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
