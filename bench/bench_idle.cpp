// The real program on a private desktop, watched from outside through /proc:
// what it costs while the pointer rests and nothing is shown (wake-ups and CPU
// over 30 s, after its start-up work; target at most 10 wake-ups a second and
// 0.1 % of a core), and while another client moves the pointer 1,000 times a
// second through XTest (target at most 1 % of a core).
#include "app/orlynsession.h"
#include "x11testclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

// What every thread of a process used so far: CPU time and the number of
// times it was put on a processor (each wake-up is one).
struct Use
{
    double cpuSeconds = 0;
    qint64 runs = 0;
    qint64 threads = 0;
};

Use useOf(qint64 pid)
{
    Use u;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // "time on the processor (ns), time waiting to run (ns), times run"
        const QList<QByteArray> fields = f.readAll().simplified().split(' ');
        if (fields.size() < 3)
            continue;
        u.cpuSeconds += fields[0].toDouble() / 1e9;
        u.runs += fields[2].toLongLong();
        ++u.threads;
    }
    return u;
}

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

    Session()
    {
        error = orlyn.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                   {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}});
        if (error.isEmpty())
            error = orlyn.startProgram();
        ready = error.isEmpty();
        if (!ready)
            return;
        orlyn.moveTo(QPointF(900, 600));
        // Past the start-up's deferred work (warm-ups, the first checks at 15 to 30 s).
        waitMs(35000);
    }

    static Session &shared()
    {
        static Session s;
        return s;
    }
};

void BM_IdlePointerStill(benchmark::State &state)
{
    Session &s = Session::shared();
    if (!s.ready) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    const qint64 pid = s.orlyn.orlyn.processId();
    for (auto _ : state) {
        const Use before = useOf(pid);
        const qint64 startNs = nowNs();
        QThread::msleep(30000);
        const Use after = useOf(pid);
        const double wall = double(nowNs() - startNs) / 1e9;
        state.counters["wakeups_per_s"] = double(after.runs - before.runs) / wall;
        state.counters["cpu_percent"] = 100.0 * (after.cpuSeconds - before.cpuSeconds) / wall;
        state.counters["threads"] = double(after.threads);
    }
}
BENCHMARK(BM_IdlePointerStill)->Iterations(1)->Unit(benchmark::kMillisecond);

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
        const Use after = useOf(pid);
        const double wall = double(nowNs() - startNs) / 1e9;
        state.counters["moves_per_s"] = 10000.0 / wall;
        state.counters["wakeups_per_s"] = double(after.runs - before.runs) / wall;
        state.counters["cpu_percent"] = 100.0 * (after.cpuSeconds - before.cpuSeconds) / wall;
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
