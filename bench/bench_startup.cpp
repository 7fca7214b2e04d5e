// The real program on a private desktop with a tray host (trayer): from the
// program's start to its tray icon docked (target 120 ms), and
// `orlyn --lookup-selection` handing the selection over to the running copy,
// from its start to its end (target 60 ms). The first start is reported apart
// from the later ones (files in the page cache, fonts cached).
#include "app/orlynsession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include "figures.h"
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <csignal>
#include <sys/resource.h>
#include <xcb/xcb.h>

namespace {

// Whether a window whose class names the program sits inside another window
// than the root: the tray icon, docked by the tray host.
bool iconDocked(xcb_connection_t *c)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    QList<xcb_window_t> level{root};
    while (!level.isEmpty()) {
        QList<xcb_query_tree_cookie_t> trees;
        for (xcb_window_t w : level)
            trees << xcb_query_tree(c, w);
        QList<std::pair<xcb_window_t, xcb_window_t>> next; // child, parent
        for (qsizetype i = 0; i < trees.size(); ++i) {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, trees[i], nullptr);
            if (!tree)
                continue;
            const xcb_window_t *children = xcb_query_tree_children(tree);
            for (int k = 0; k < xcb_query_tree_children_length(tree); ++k)
                next << std::pair{children[k], level[i]};
            free(tree);
        }
        QList<xcb_get_property_cookie_t> classes;
        for (const auto &[w, parent] : next)
            classes << xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64);
        bool docked = false;
        for (qsizetype i = 0; i < next.size(); ++i) {
            xcb_get_property_reply_t *cls = xcb_get_property_reply(c, classes[i], nullptr);
            if (!cls)
                continue;
            const QByteArray value(static_cast<const char *>(xcb_get_property_value(cls)),
                                   xcb_get_property_value_length(cls));
            docked = docked || (next[i].second != root && value.toLower().contains("orlyn"));
            free(cls);
        }
        if (docked)
            return true;
        level.clear();
        for (const auto &[w, parent] : next)
            level << w;
    }
    return false;
}

// CPU time the process has used so far, all its threads, in milliseconds
// (the scheduler's own count: fairer than wall time on a busy machine).
// With `mainThreadOnly`, that of the main thread alone: the start-up's own
// path, without the loads it starts beside it.
double cpuMsOf(qint64 pid, bool mainThreadOnly = false)
{
    double ns = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = mainThreadOnly ? QStringList{QString::number(pid)}
                                               : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : threads) {
        QFile stat(tasks + u'/' + task + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

// CPU time of the ended children waited for so far, in milliseconds.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void report(benchmark::State &state, const QList<double> &ms, const QList<double> &cpuMs,
            const QList<double> &mainCpuMs = {})
{
    const Figures f = figuresOf(ms);
    state.counters["first_ms"] = f.first;
    state.counters["median_ms"] = f.median;
    state.counters["p95_ms"] = f.p95;
    if (cpuMs.isEmpty())
        return;
    const Figures c = figuresOf(cpuMs);
    state.counters["cpu_first_ms"] = c.first;
    state.counters["cpu_median_ms"] = c.median;
    state.counters["cpu_p95_ms"] = c.p95;
    if (mainCpuMs.isEmpty())
        return;
    const Figures m = figuresOf(mainCpuMs);
    state.counters["main_cpu_first_ms"] = m.first;
    state.counters["main_cpu_median_ms"] = m.median;
    state.counters["main_cpu_p95_ms"] = m.p95;
}

void BM_StartToTrayIcon(benchmark::State &state)
{
    OrlynSession session;
    QString error = session.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                         {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}},
                                         true);
    xcb_connection_t *c = xcb_connect(session.desktop.environment().value(QStringLiteral("DISPLAY")).toLatin1().constData(),
                                      nullptr);
    if (error.isEmpty() && xcb_connection_has_error(c))
        error = QStringLiteral("no connection to the private display");
    if (!error.isEmpty()) {
        xcb_disconnect(c);
        state.SkipWithError(qPrintable(error));
        return;
    }
    // The program's environment as the session gives it, set once; the
    // icon is looked for every 2 ms from the start on.
    QProcessEnvironment env = session.atspi.environment();
    env.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/atspi"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    session.orlyn.setProcessEnvironment(env);
    QList<double> ms, cpuMs, mainCpuMs;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        session.orlyn.start(session.program, {});
        bool docked = false;
        while (!(docked = iconDocked(c)) && session.orlyn.state() != QProcess::NotRunning && clock.elapsed() < 30000)
            session.orlyn.waitForFinished(2);
        const double took = double(clock.nsecsElapsed()) / 1e6;
        cpuMs << cpuMsOf(session.orlyn.processId());
        mainCpuMs << cpuMsOf(session.orlyn.processId(), true);
        if (!docked) {
            state.SkipWithError("the tray icon did not dock");
            break;
        }
        ms << took;
        state.SetIterationTime(took / 1000.0);
        session.stopProgram();
    }
    report(state, ms, cpuMs, mainCpuMs);
    xcb_disconnect(c);
}
BENCHMARK(BM_StartToTrayIcon)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

void BM_LookupSelectionHandOver(benchmark::State &state)
{
    OrlynSession session;
    QString error = session.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                         {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}});
    if (error.isEmpty())
        error = session.startProgram();
    if (!error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    QList<double> ms, cpuMs;
    for (auto _ : state) {
        QProcess second;
        second.setProcessEnvironment(session.orlyn.processEnvironment());
        const double cpuBefore = childrenCpuMs();
        QElapsedTimer clock;
        clock.start();
        second.start(session.program, {QStringLiteral("--lookup-selection")});
        const bool ended = second.waitForFinished(30000);
        const double took = double(clock.nsecsElapsed()) / 1e6;
        cpuMs << childrenCpuMs() - cpuBefore;
        if (!ended || second.exitCode() != 0) {
            state.SkipWithError("the second start did not hand over");
            break;
        }
        ms << took;
        state.SetIterationTime(took / 1000.0);
        // The lookup it asked for, out of the way of the next.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    }
    report(state, ms, cpuMs);
    session.stop();
}
BENCHMARK(BM_LookupSelectionHandOver)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// The program ended by SIGTERM (a session's logout, `kill`): from the signal
// to the process gone, each time in a fresh process that has started on the
// built data and settled (target 500 ms).
void BM_QuitOnSigterm(benchmark::State &state)
{
    OrlynSession session;
    const QString error = session.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}});
    if (!error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    QList<double> ms;
    for (auto _ : state) {
        session.err.clear();
        // The data the build makes, as a user's program loads it at start.
        if (const QString notStarted = session.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
            !notStarted.isEmpty()) {
            state.SkipWithError(qPrintable(notStarted));
            break;
        }
        // Its loads at start (dictionary, warm-ups) over, as when a user quits.
        QDeadlineTimer settle(3000);
        while (!settle.hasExpired())
            session.orlyn.waitForFinished(100);
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(session.orlyn.processId()), SIGTERM);
        const bool ended = session.orlyn.waitForFinished(30000);
        const double took = double(clock.nsecsElapsed()) / 1e6;
        if (!ended) {
            state.SkipWithError("the program did not end on SIGTERM");
            break;
        }
        ms << took;
        state.SetIterationTime(took / 1000.0);
        session.stopProgram();
    }
    report(state, ms, {});
    session.stop();
}
BENCHMARK(BM_QuitOnSigterm)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
