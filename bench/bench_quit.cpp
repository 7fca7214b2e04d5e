// The real program on a private desktop, on the data the build makes, every
// language read: the pointer comes to rest on a terminal's Chinese, whose
// words only the pixels give, and the program is told to end (the desktop's
// end signal, as the tray menu's « Quitter Orlyn » does) while that first
// read loads its models and recognises. The time from the signal to the
// process gone (target: median and p95 500 ms on a quiet machine), first,
// median and p95 over the starts, each a new program; and how many ended
// otherwise than cleanly (`unclean`: a signal, a status other than 0, or a
// lock destroyed while held).
#include "app/orlynsession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

const QPoint kTerminal(80, 300);
const QString kLine = QStringLiteral("图书馆 我们今天去北京大学图书馆看书");
constexpr int kStarts = 7;
// When the end signal comes, after the rest: each start takes the next.
const int kAfterRestMs[] = {100, 300, 600, 900};

void quitWithAReadInFlight(benchmark::State &state)
{
    for (auto _ : state) {
        OrlynSession s;
        const QString missing =
            s.startDesktop(QPoint(1100, 740), {QStringLiteral("Bonjour")}, OrlynSession::everyLanguageRead());
        if (!missing.isEmpty() || !s.startTerminal(kTerminal, 4, 16, kLine)) {
            state.SkipWithError(missing.isEmpty() ? "xterm is needed" : qPrintable(missing));
            return;
        }
        QList<double> ms;
        int unclean = 0;
        for (int start = 0; start < kStarts; ++start) {
            s.err.clear();
            if (!s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA)).isEmpty()
                || !QTest::qWaitFor([&] { return s.log().contains("Dictionnaire chinois chargé"); }, 60000)) {
                state.SkipWithError("the program did not start");
                return;
            }
            s.moveTo(QPointF(900, 700));
            s.moveTo(QPointF(kTerminal + QPoint(12, 14)));
            s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                       QStringLiteral("0")});
            QTest::qWait(kAfterRestMs[start % std::size(kAfterRestMs)]);
            QElapsedTimer quitting;
            quitting.start();
            ::kill(static_cast<pid_t>(s.orlyn.processId()), SIGTERM);
            s.orlyn.waitForFinished(30000);
            ms << double(quitting.elapsed());
            s.err += s.orlyn.readAllStandardError();
            unclean += s.orlyn.exitStatus() != QProcess::NormalExit || s.orlyn.exitCode() != 0
                       || s.err.contains("QMutex");
            // The next start finds a fresh home: no model warmed, no word kept.
            QDir(s.desktop.home() + QStringLiteral("/.local/share/Orlyn")).removeRecursively();
        }
        const double first = ms.first();
        std::sort(ms.begin(), ms.end());
        state.counters["quit_first_ms"] = first;
        state.counters["quit_median_ms"] = ms[ms.size() / 2];
        state.counters["quit_p95_ms"] = ms[std::min<qsizetype>(ms.size() - 1, qsizetype(ms.size() * 0.95))];
        state.counters["unclean"] = unclean;
        s.stop();
    }
}
BENCHMARK(quitWithAReadInFlight)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
