// The real program's resident memory, read from outside (/proc), as a user
// meets it: after its start-up work with nothing read yet, then after a word
// read in each of the seven languages, one after the other, with the built
// dictionaries (targets: at most 110 MiB 10 s after start, 300 MiB after all
// seven). Twice: with the data folder of the build, and laid out as a package
// installs it, the data folder beside the program (word lists mapped from
// both, their files being only ever replaced whole).
#include "app/orlynsession.h"
#include "app/processmemory.h"
#include "installedprogram.h"
#include "readinglines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

using ProcessMemory::largestMappings;
using ProcessMemory::residentMiB;

using Line = ReadingLine;

const QList<Line> &lines()
{
    return readingLines();
}

void BM_ResidentAfterEachLanguage(benchmark::State &state)
{
    OrlynSession session;
    const bool installed = state.range(0) == 1;
    QTemporaryDir tree(QDir::currentPath() + QStringLiteral("/orlyn-installed-XXXXXX"));
    QString dataDir = QStringLiteral(ORLYN_BUILT_DATA);
    if (installed) {
        dataDir = tree.isValid() ? installedCopy(tree.path()) : QString();
        if (dataDir.isEmpty()) {
            state.SkipWithError("cannot lay out the installed program");
            return;
        }
        session.program = tree.path() + QStringLiteral("/bin/orlyn");
    }
    QStringList texts;
    QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}};
    for (const Line &l : lines()) {
        texts << l.text;
        preferences.insert(QString::fromLatin1(l.lang) + QStringLiteral("Mode"), 0);
    }
    QString error = session.startDesktop(QPoint(40, 40), texts, preferences);
    if (error.isEmpty())
        error = session.startProgram({}, dataDir);
    if (!error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const qint64 pid = session.orlyn.processId();
    for (auto _ : state) {
        // 10 s after start, then past the start-up's deferred work (the
        // consent, the rates, the first report at 30 s).
        QTest::qWait(10000);
        state.counters["idle10s_MiB"] = residentMiB(pid);
        QTest::qWait(25000);
        state.counters["idle_MiB"] = residentMiB(pid);
        int start = 0;
        int read = 0;
        for (const Line &l : lines()) {
            const QByteArray expected = QByteArray("→ ") + l.lang + ':';
            const QDeadlineTimer limit(30000);
            while (!session.log().contains(expected) && !limit.hasExpired()) {
                const QPointF at = session.text.centreOf(start + l.offset);
                session.moveTo(at - QPointF(1, 0));
                session.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                                 QStringLiteral("0")});
                QTest::qWaitFor([&] { return session.log().contains(expected); }, 3000);
            }
            if (session.log().contains(expected))
                ++read;
            QTest::qWait(1500); // the bubble and its translations settle
            state.counters[std::string("after_") + l.lang + "_MiB"] = residentMiB(pid);
            // Away, so that the bubble closes and leaves the next line free.
            session.moveTo(QPointF(1200, 700));
            session.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                             QStringLiteral("0")});
            QTest::qWaitFor([&] { return session.windows().isEmpty(); }, 5000);
            start += l.text.size() + 1;
        }
        state.counters["languages_read"] = read;
        // Reads that Accessibility answered with nothing while the pixels
        // held text: each loads the recognition models of every pass, which
        // shows as a jump of about 200 MiB in one language's figure.
        int pixelReads = 0;
        for (const QByteArray &line : session.log().split('\n'))
            if (line.contains("AX vide ; OCR-") && line.contains("\xc2\xab")) // «
                ++pixelReads;
        state.counters["pixel_reads"] = pixelReads;
        state.SetLabel(largestMappings(pid).toStdString());
        if (read < lines().size())
            qWarning("%s", session.log().right(3000).constData());
    }
    session.stop();
}
BENCHMARK(BM_ResidentAfterEachLanguage)->ArgName("installed")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// As a new user meets it: no language chosen (the languages the program
// turns on by itself, Chinese and English here), nothing read, 15 s after
// start (target: at most 110 MiB), and again once the deferred start-up
// work is over.
void BM_ResidentDefaultSettings(benchmark::State &state)
{
    OrlynSession session;
    QString error = session.startDesktop(QPoint(40, 40), {lines().first().text},
                                         {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}});
    if (error.isEmpty())
        error = session.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
    if (!error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const qint64 pid = session.orlyn.processId();
    for (auto _ : state) {
        QTest::qWait(15000);
        state.counters["idle15s_MiB"] = residentMiB(pid);
        QTest::qWait(20000);
        state.counters["idle35s_MiB"] = residentMiB(pid);
        state.SetLabel(largestMappings(pid).toStdString());
    }
    session.stop();
}
BENCHMARK(BM_ResidentDefaultSettings)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
