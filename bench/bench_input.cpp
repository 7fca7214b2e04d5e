// Global input: how long a raw input event takes from the X server to its
// handler on the main thread, and what the monitor costs while the pointer
// moves without pause. Runs against a private X server it starts itself.
#include "headlessdesktop.h"
#include "testplatform.h"
#include "x11inputmonitor.h"
#include "x11testclient.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>
#include <time.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

HeadlessDesktop *g_desktop = nullptr;

qint64 nowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_RawEventToMainThread(benchmark::State &state)
{
    X11TestClient sender(g_desktop->display().toLocal8Bit());
    const xcb_keycode_t key = sender.keycode(XKB_KEY_y);
    X11InputMonitor monitor;
    qint64 handledNs = 0;
    int handled = 0;
    monitor.start([&](const InputEvent &e) {
        if (e.kind == InputEvent::Kind::KeyDown) {
            handledNs = nowNs();
            ++handled;
        }
    });
    std::vector<double> latenciesMs;
    for (auto _ : state) {
        const int before = handled;
        const qint64 sentNs = nowNs();
        xcb_test_fake_input(sender.connection(), XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(sender.connection(), XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(sender.connection());
        while (handled == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        latenciesMs.push_back(double(handledNs - sentNs) / 1e6);
    }
    monitor.stop();
    std::sort(latenciesMs.begin(), latenciesMs.end());
    state.counters["median_ms"] = latenciesMs[latenciesMs.size() / 2];
    state.counters["p95_ms"] = latenciesMs[latenciesMs.size() * 95 / 100];
}
BENCHMARK(BM_RawEventToMainThread)->Iterations(500)->Unit(benchmark::kMillisecond);

// Another client moves the pointer through XTest 1000 times a second for two
// seconds; the program's share of one core is its own CPU time less the
// sender's. Argument 1: the monitor watches pointer moves too.
void BM_MonitorCostWhilePointerMoves(benchmark::State &state)
{
    X11InputMonitor monitor(state.range(0) != 0);
    monitor.start([](const InputEvent &) {});
    for (auto _ : state) {
        std::atomic<bool> done{false};
        double senderCpu = 0;
        const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const qint64 startNs = nowNs();
        std::thread sender([&] {
            const double mine = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            X11TestClient c(g_desktop->display().toLocal8Bit());
            for (int i = 0; i < 2000; ++i) {
                const int dx = (i / 100) % 2 ? -3 : 3;
                xcb_test_fake_input(c.connection(), XCB_MOTION_NOTIFY, 1, XCB_CURRENT_TIME, XCB_NONE, int16_t(dx), 0,
                                    0);
                xcb_flush(c.connection());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            c.sync();
            senderCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mine;
            done = true;
        });
        // The main loop sleeps as in the program, waking for what the monitor hands it.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done)
                loop.quit();
        });
        poll.start(100);
        loop.exec();
        sender.join();
        const double wall = double(nowNs() - startNs) / 1e9;
        const double cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore - senderCpu;
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
    }
    monitor.stop();
}
BENCHMARK(BM_MonitorCostWhilePointerMoves)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    HeadlessDesktop desktop;
    const QString missing = desktop.start(false);
    if (!missing.isEmpty()) {
        qCritical("%s", qPrintable(missing));
        return 1;
    }
    g_desktop = &desktop;
    qputenv("DISPLAY", desktop.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestPlatform platform;
    platform.install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
