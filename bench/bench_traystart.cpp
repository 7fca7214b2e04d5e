// The real program started by its command as a user starts it, on a private
// desktop with a window manager and a tray host and no window to read:
// resident memory 15 s after the start (target 110 MiB), then the CPU and
// the wake-ups over the next 15 s (targets 0.1 % of a core, 1 a second).
// And with a window that shows its text only as pixels («他们昨天坐火车去了
// 上海。 Il fait beau.», off the accessibility bus), the first read of a
// start, from the pointer's glide onto 火车 ended to the read's line in the
// log (target median 450 ms), and a warm read on 上海 after it: first,
// median and p95 over the starts, the reads that did not find their word
// within 20 s (`missed_reads`, counted at 20 s), and the memory once read.
#include "app/orlynsession.h"
#include "app/processmemory.h"
#include "threaduse.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include "figures.h"

namespace {

constexpr qint64 kQuietFromMs = 15000;
constexpr qint64 kReadLimitMs = 20000;
const QString kLine = QStringLiteral("他们昨天坐火车去了上海。 Il fait beau.");

// Lets this process's event loop run (the session's helpers talk to it)
// until `ms` after `since` started.
void waitUntil(const QElapsedTimer &since, qint64 ms)
{
    while (since.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The desktop with its tray host and window manager, the program started
// by its command; `started` runs from the command. Empty, else what failed.
QString startOnTrayDesktop(OrlynSession &s, QElapsedTimer &started)
{
    s.windowManager = true;
    s.program = QStringLiteral(ORLYN_PROGRAM);
    const QString missing = s.startDesktop(QPoint(), {},
                                           {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                            {QStringLiteral("welcome181"), true}},
                                           true);
    if (!missing.isEmpty())
        return missing;
    started.start();
    return s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
}

// Glides the pointer from `from` onto `to` and rests there: the
// milliseconds from the glide's end to the log's line of a read that found
// `word` (a read of the glide's way may come first); the limit when none
// comes.
double glideAndRead(const OrlynSession &s, QPointF from, QPointF to, const QByteArray &word)
{
    const QByteArray ending = " \xe2\x86\x92 zh:" + word;
    const qsizetype before = s.log().count(ending);
    s.moveTo(from);
    s.glide(from, to);
    QElapsedTimer t;
    t.start();
    while (s.log().count(ending) <= before && t.elapsed() < kReadLimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    // A miss tells what was read instead.
    if (t.elapsed() >= kReadLimitMs) {
        const QList<QByteArray> lines = s.log().split('\n');
        for (qsizetype i = std::max<qsizetype>(0, lines.size() - 6); i < lines.size(); ++i)
            fprintf(stderr, "missed %s: %s\n", word.constData(), lines[i].constData());
    }
    return double(t.nsecsElapsed()) / 1e6;
}

void report(benchmark::State &state, const std::string &prefix, const QList<double> &values)
{
    const Figures f = figuresOf(values);
    state.counters[prefix + "first"] = f.first;
    state.counters[prefix + "median"] = f.median;
    state.counters[prefix + "p95"] = f.p95;
}

// The quiet start: memory at 15 s, CPU and wake-ups from 15 to 30 s.
void BM_TrayStartQuiet(benchmark::State &state)
{
    QList<double> resident, cpu, wakeUps;
    for (auto _ : state) {
        OrlynSession s;
        QElapsedTimer started;
        if (const QString failed = startOnTrayDesktop(s, started); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
        const qint64 pid = s.orlyn.processId();
        waitUntil(started, kQuietFromMs);
        resident << ProcessMemory::residentMiB(pid);
        const Use before = useOf(pid);
        const Spent spent = spentBetween(before, useThrough(pid, kQuietFromMs));
        cpu << spent.cpuSeconds * 100 / (kQuietFromMs / 1000.0);
        wakeUps << double(spent.runs) / (kQuietFromMs / 1000.0);
        if (s.log().contains("modèles en chargement"))
            state.counters["models_loaded_starts"] += 1;
        s.stopProgram();
    }
    report(state, "resident_15s_MiB_", resident);
    report(state, "cpu_percent_", cpu);
    report(state, "wakeups_per_s_", wakeUps);
}

// The first read of a start on a window of pixels, and a warm one.
void BM_TrayStartFirstPixelRead(benchmark::State &state)
{
    QList<double> first, warm, resident;
    int missed = 0;
    for (auto _ : state) {
        OrlynSession s;
        QElapsedTimer started;
        if (const QString failed = startOnTrayDesktop(s, started); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
        QProcessEnvironment offTheBus = s.desktop.environment();
        offTheBus.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        // An application's own window, which the window manager manages.
        offTheBus.insert(QStringLiteral("ORLYN_MANAGED_WINDOW"), QStringLiteral("1"));
        const AtspiSession::Window label = s.atspi.openWindow(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), kLine, QStringLiteral("28"),
             QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("900")},
            offTheBus);
        if (!label.process || label.chars.size() != kLine.size()) {
            state.SkipWithError("the window of pixels did not show (python3-gi is needed)");
            return;
        }
        // As a user who starts the program, then goes to read.
        waitUntil(started, kQuietFromMs);
        const QPointF train = label.chars.at(kLine.indexOf(QStringLiteral("火车"))).center();
        // From the desktop left of the window, along the line onto the word.
        const double firstMs = glideAndRead(s, QPointF(60, train.y()), train, "火车");
        first << firstMs;
        const QPointF city = label.chars.at(kLine.indexOf(QStringLiteral("上海"))).center();
        const double warmMs = glideAndRead(s, train, city, "上海");
        warm << warmMs;
        missed += (firstMs >= kReadLimitMs) + (warmMs >= kReadLimitMs);
        resident << ProcessMemory::residentMiB(s.orlyn.processId());
        s.stopProgram();
    }
    report(state, "first_read_ms_", first);
    report(state, "warm_read_ms_", warm);
    report(state, "resident_read_MiB_", resident);
    state.counters["missed_reads"] = missed;
}

} // namespace

BENCHMARK(BM_TrayStartQuiet)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TrayStartFirstPixelRead)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
