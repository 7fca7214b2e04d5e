// The real program on a private desktop, watched from outside through /proc:
// what it costs while the pointer rests and nothing is shown (wake-ups and CPU
// over 30 s, after its start-up work; target at most 10 wake-ups a second and
// 0.1 % of a core), and while another client moves the pointer 1,000 times a
// second through XTest (target at most 1 % of a core).
#include "app/orlynsession.h"
#include "threaduse.h"
#include "x11testclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

qint64 nowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// Lets the event loop of this process run (the session's helpers talk to it) for `ms`.
void waitMs(qint64 ms)
{
    const qint64 end = nowNs() + ms * 1000000;
    while (nowNs() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

struct Session
{
    OrlynSession orlyn;
    bool ready = false;
    QString error;
    qint64 programStartNs = 0; // when the program was started

    // A first start shows the welcome card some seconds in; `welcomed`
    // starts as a user who has seen it.
    explicit Session(bool welcomed = false, qint64 settleMs = 35000, const QString &dataDir = {})
    {
        // The statistics question answered: its window, shown 25 s after a
        // first start, would take the moves below.
        QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                {QStringLiteral("consent.stats"), false}};
        if (welcomed)
            preferences.insert(QStringLiteral("welcome181"), true);
        error = orlyn.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")}, preferences);
        if (error.isEmpty()) {
            programStartNs = nowNs();
            error = orlyn.startProgram({}, dataDir);
        }
        ready = error.isEmpty();
        if (!ready)
            return;
        orlyn.moveTo(QPointF(900, 600));
        // Past the start-up's deferred work (warm-ups, the first checks at 15 to 30 s).
        waitMs(settleMs);
    }

    static Session &shared()
    {
        static Session s;
        return s;
    }
    static Session &welcomed()
    {
        static Session s(true);
        return s;
    }
};

// With the welcome card open, as after a first start.
void BM_IdlePointerStill(benchmark::State &state)
{
    Session &s = state.range(0) ? Session::welcomed() : Session::shared();
    if (!s.ready) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    const qint64 pid = s.orlyn.orlyn.processId();
    for (auto _ : state) {
        const Use before = useOf(pid);
        const qint64 startNs = nowNs();
        QThread::msleep(30000);
        const Spent spent = spentBetween(before, useOf(pid));
        const double wall = double(nowNs() - startNs) / 1e9;
        state.counters["wakeups_per_s"] = double(spent.runs) / wall;
        state.counters["cpu_percent"] = 100.0 * spent.cpuSeconds / wall;
        state.SetLabel(spent.busiest.join(u' ').toStdString());
    }
}
// Argument 0: the welcome card open (a first start); 1: no card.
BENCHMARK(BM_IdlePointerStill)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// From 15 s after a start with the welcome seen, the pointer still: three
// windows of 20 s one after the other (15-35 s, 35-55 s, 55-75 s), the
// worst of them reported (target: at most 0.1 % of a core and 1 wake-up a
// second in any of them).
void BM_IdleFromFifteenSeconds(benchmark::State &state)
{
    for (auto _ : state) {
        // On the data the build makes: the start prepares the languages read.
        Session s(true, 0, QStringLiteral(ORLYN_BUILT_DATA));
        if (!s.ready) {
            state.SkipWithError(qPrintable(s.error));
            return;
        }
        const qint64 pid = s.orlyn.orlyn.processId();
        waitMs(15000 - (nowNs() - s.programStartNs) / 1000000);
        double worstWakeups = 0, worstCpu = 0;
        QStringList labels;
        for (int window = 0; window < 3; ++window) {
            const Use before = useOf(pid);
            const qint64 startNs = nowNs();
            const Spent spent = spentBetween(before, useThrough(pid, 20000));
            const double wall = double(nowNs() - startNs) / 1e9;
            const double wakeups = double(spent.runs) / wall;
            const double cpu = 100.0 * spent.cpuSeconds / wall;
            state.counters[QStringLiteral("w%1_wakeups_per_s").arg(window).toStdString()] = wakeups;
            state.counters[QStringLiteral("w%1_cpu_percent").arg(window).toStdString()] = cpu;
            worstWakeups = std::max(worstWakeups, wakeups);
            worstCpu = std::max(worstCpu, cpu);
            labels << spent.busiest.join(u' ');
        }
        state.counters["wakeups_per_s"] = worstWakeups;
        state.counters["cpu_percent"] = worstCpu;
        state.SetLabel(labels.join(QStringLiteral(" | ")).toStdString());
    }
}
BENCHMARK(BM_IdleFromFifteenSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,000 relative moves a second for 10 s, to and fro over a blank part of the screen.
void BM_PointerMoves1000PerSecond(benchmark::State &state)
{
    Session &s = Session::shared();
    if (!s.ready) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    const qint64 pid = s.orlyn.orlyn.processId();
    X11TestClient mover(s.orlyn.desktop.display().toLocal8Bit());
    mover.moveTo(QPoint(700, 500));
    for (auto _ : state) {
        const Use before = useOf(pid);
        const qint64 startNs = nowNs();
        for (int i = 0; i < 10000; ++i) {
            const int dx = (i / 100) % 2 ? -2 : 2;
            xcb_test_fake_input(mover.connection(), XCB_MOTION_NOTIFY, 1, XCB_CURRENT_TIME, XCB_NONE, int16_t(dx), 0,
                                0);
            xcb_flush(mover.connection());
            // Paced against the start, so the rate holds whatever one sleep overshoots.
            const qint64 due = startNs + qint64(i + 1) * 1000000;
            if (const qint64 wait = due - nowNs(); wait > 0)
                std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
        }
        mover.sync();
        const Spent spent = spentBetween(before, useOf(pid));
        const double wall = double(nowNs() - startNs) / 1e9;
        state.counters["moves_per_s"] = 10000.0 / wall;
        state.counters["wakeups_per_s"] = double(spent.runs) / wall;
        state.counters["cpu_percent"] = 100.0 * spent.cpuSeconds / wall;
        state.SetLabel(spent.busiest.join(u' ').toStdString());
    }
}
BENCHMARK(BM_PointerMoves1000PerSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
