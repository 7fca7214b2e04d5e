// The real program's resident memory while it is used, read from outside
// (/proc), on the data the build makes, as a learner meets it:
// - with Chinese, French, English and Japanese read, after the first word
//   of each, while the settings window (opened from the tray) shows, and
//   once it is closed again (targets: at most 200 MiB; closed, within 10 MiB
//   of before it opened);
// - along a cycle of use repeated: a word of each language in the bubble,
//   one kept, the words window on its quiz with a question answered, the
//   settings window, a region capture, the subtitle band shown, a line read
//   under it and the band put away (targets: from the second cycle on, no
//   growth beyond 5 % a cycle; at most 300 MiB at the end);
// - with the seven languages read, the pointer resting every 15 s on a line
//   that only its pixels tell, a region capture every other rest and the
//   subtitle band read every fourth: sampled each second while in use
//   (targets: median at most 300 MiB, peak at most 350 MiB, the band's reads
//   included), and two minutes after the last read (at most 200 MiB).
// The first twice: with the data folder of the build, and laid out as a
// package installs it (word lists mapped from both, their files being only
// ever replaced whole). Each run is a fresh start of the
// program; the figures are the first run, then the median and p95 of the
// later ones.
#include "app/learnermonth.h"
#include "app/orlynsession.h"
#include "app/processmemory.h"
#include "app/regiongestures.h"
#include "app/trayicon.h"
#include "benchsetup.h"
#include "installedprogram.h"
#include "readinglines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <thread>

namespace {

using Line = ReadingLine;

// The four languages of the targets: Chinese, French, English, Japanese.
const QList<Line> &lines()
{
    static const QList<Line> four = readingLines().first(4);
    return four;
}

// Chinese, French, English and Japanese read, the other languages not;
// translations sent nowhere; the quiz on « Le sens ».
QVariantMap fourLanguages()
{
    QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                            {QStringLiteral("reviewMode"), qint64(2)}};
    for (const char *on : {"zhMode", "frMode", "enMode", "jaMode"})
        preferences.insert(QLatin1String(on), qint64(0));
    for (const char *off : {"plMode", "ruMode", "thMode"})
        preferences.insert(QLatin1String(off), qint64(2));
    return preferences;
}

int logged(const OrlynSession &s, const QByteArray &what)
{
    return int(s.log().count(what));
}

// The pointer away from every line, and the bubble gone.
void away(OrlynSession &s)
{
    s.moveTo(QPointF(1200, 700));
    s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"), QStringLiteral("0")});
    (void)QTest::qWaitFor([&] { return TrayIcon::windowsButIcon(s).isEmpty(); }, 5000);
}

// A rest on the word of each line, one after the other, each until its
// bubble shows; with `keep`, the Chinese word is kept with the hot key.
// The number of lines read.
int readEachLine(OrlynSession &s, bool keep)
{
    int start = 0;
    int read = 0;
    for (const Line &l : lines()) {
        const QByteArray expected = QByteArray("→ ") + l.lang + ':';
        const int before = logged(s, expected);
        const QDeadlineTimer limit(60000);
        while (logged(s, expected) == before && !limit.hasExpired()) {
            s.moveTo(s.text.centreOf(start + l.offset) - QPointF(1, 0));
            s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                       QStringLiteral("0")});
            (void)QTest::qWaitFor([&] { return logged(s, expected) > before; }, 3000);
        }
        if (logged(s, expected) > before) {
            ++read;
            (void)QTest::qWaitFor([&] { return !TrayIcon::windowsButIcon(s).isEmpty(); }, 10000);
            if (keep && read == 1) {
                const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
                const QDateTime was = QFileInfo(words).lastModified();
                s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+f")});
                (void)QTest::qWaitFor([&] { return QFileInfo(words).lastModified() != was; }, 10000);
            }
        }
        away(s);
        start += l.text.size() + 1;
    }
    return read;
}

// The words window on its quiz, opened by a second start as the desktop's
// review entry does, a question answered, and the window closed.
bool quizRound(OrlynSession &s)
{
    const int series = logged(s, "Quiz: mode ");
    const int answered = logged(s, "Quiz: answered ");
    QProcess second;
    second.setProcessEnvironment(s.orlyn.processEnvironment());
    second.start(s.program, {QStringLiteral("--review")});
    if (!second.waitForFinished(30000))
        return false;
    const QString title = QStringLiteral("☆ Mes mots");
    if (!QTest::qWaitFor([&] { return TrayIcon::shown(s, title) && logged(s, "Quiz: mode ") > series; }, 60000))
        return false;
    const QByteArray window = TrayIcon::windowTitled(s, title);
    const bool focused = QTest::qWaitFor(
        [&] {
            return s.xdotool({QStringLiteral("windowfocus"), QString::fromLatin1(window)})
                && s.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).value_or(QByteArray()).trimmed()
                       == window;
        },
        30000);
    const bool answer = focused && s.xdotool({QStringLiteral("key"), QStringLiteral("2")})
                        && QTest::qWaitFor([&] { return logged(s, "Quiz: answered ") > answered; }, 30000);
    const bool closed = TrayIcon::askToClose(s.desktop.display(), window)
                        && QTest::qWaitFor([&] { return !TrayIcon::shown(s, title); }, 30000);
    return answer && closed;
}

// The region hot key, a drag over the first line, its bubble, and every
// bubble closed with the close-all hot key.
bool regionRound(OrlynSession &s)
{
    QRectF line;
    for (int i = 0; i < lines().first().text.size(); ++i)
        line |= s.text.chars.value(i);
    const int read = logged(s, "zone : lu");
    const bool ok = startRegionCapture(s.desktop, s.orlyn, 60000) && dragOver(s.desktop, line.toAlignedRect())
                    && QTest::qWaitFor([&] { return logged(s, "zone : lu") > read; }, 120000);
    // The capture's own bubble, pinned: reading waits while it shows. The
    // pointer leaves the line first: left resting on it, it reads its word
    // again once the bubbles are closed, and that word's bubble, kept while
    // the pointer stays along its line, then covers the next rest's word.
    (void)QTest::qWaitFor([&] { return TrayIcon::shown(s, QStringLiteral("Phrase surlignée")); }, 10000);
    s.xdotool({QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("300")});
    s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")});
    (void)QTest::qWaitFor([&] { return TrayIcon::windowsButIcon(s).isEmpty(); }, 10000);
    return ok;
}

// A subtitle line shown as pixels where the band first shows, near the
// bottom of the screen and across its middle.
const QPoint kSubtitleAt(420, 684);
const QString kBandTitle = QStringLiteral("Bande sous-titres");

// Alt and the middle button on the desktop's background, until the band is
// `shown` or not.
bool toggleBand(OrlynSession &s, bool shown)
{
    const QDeadlineTimer limit(60000);
    while (TrayIcon::shown(s, kBandTitle) != shown && !limit.hasExpired()) {
        s.xdotool({QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("300"),
                   QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("click"), QStringLiteral("2"),
                   QStringLiteral("keyup"), QStringLiteral("alt")});
        (void)QTest::qWaitFor([&] { return TrayIcon::shown(s, kBandTitle) == shown; }, 2000);
    }
    return TrayIcon::shown(s, kBandTitle) == shown;
}

// The subtitle band shown, a click on it that reads the line under it into
// the sentence bubble, every bubble closed and the band put away.
bool bandRound(OrlynSession &s)
{
    const QByteArray read = "bande sous-titres : «";
    const int before = logged(s, read);
    if (!toggleBand(s, true))
        return false;
    QRect frame;
    for (const OrlynSession::Shown &w : s.windows())
        if (w.title == kBandTitle)
            frame = w.frame;
    const bool ok = s.xdotool({QStringLiteral("mousemove"), QString::number(frame.center().x()),
                               QString::number(frame.center().y()), QStringLiteral("click"), QStringLiteral("1")})
                    && QTest::qWaitFor([&] { return logged(s, read) > before; }, 60000);
    // The sentence bubble beside the band, then the band.
    (void)QTest::qWaitFor([&] { return TrayIcon::windowsButIcon(s).size() > 1; }, 10000);
    s.xdotool({QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("300")});
    s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")});
    (void)QTest::qWaitFor([&] { return TrayIcon::windowsButIcon(s).size() <= 1; }, 10000);
    return toggleBand(s, false) && ok;
}

// The figures of `runs` (in MiB) under `name`: the first, then the median
// and p95 of the others.
void report(benchmark::State &state, const std::string &name, const std::vector<double> &runs)
{
    reportFirstMedianP95(state, runs, name + "_MiB");
}

// With `installed` set, the program laid out in `tree` as a package installs
// it, else as the build leaves it.
QString startWithTray(OrlynSession &s, const QList<SavedWord> &kept = {}, QTemporaryDir *tree = nullptr,
                      const QVariantMap &preferences = fourLanguages())
{
    QString dataDir = QStringLiteral(ORLYN_BUILT_DATA);
    if (tree) {
        dataDir = tree->isValid() ? installedCopy(tree->path()) : QString();
        if (dataDir.isEmpty())
            return QStringLiteral("cannot lay out the installed program");
        s.program = tree->path() + QStringLiteral("/bin/orlyn");
    }
    QStringList texts;
    for (const Line &l : lines())
        texts << l.text;
    QString error = s.startDesktop(QPoint(40, 40), texts, preferences, true);
    if (error.isEmpty()
        && !s.atspi.openGtkWindow(kSubtitleAt, {QStringLiteral("Bonjour Marie, où vas-tu ce soir ?")}, {QStringLiteral("--px=32")}).process)
        error = QStringLiteral("the subtitle window did not show");
    if (error.isEmpty() && !kept.isEmpty()) {
        const QString path = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(SavedWordFile::encode(kept)) <= 0)
            error = QStringLiteral("the kept words were not written");
    }
    if (error.isEmpty())
        error = s.startProgram({}, dataDir);
    if (error.isEmpty() && !QTest::qWaitFor([&] { return TrayIcon::docked(s.desktop.display()) != 0; }, 60000))
        error = QStringLiteral("no tray icon");
    return error;
}

void BM_SettingsAfterFourLanguages(benchmark::State &state)
{
    std::vector<double> words, open, closed, held;
    std::string where;
    for (auto _ : state) {
        for (int run = 0; run < state.range(1); ++run) {
            OrlynSession s;
            QTemporaryDir tree(QDir::currentPath() + QStringLiteral("/orlyn-installed-XXXXXX"));
            if (const QString error = startWithTray(s, {}, state.range(0) == 1 ? &tree : nullptr); !error.isEmpty()) {
                state.SkipWithError(qPrintable(error));
                return;
            }
            const qint64 pid = s.orlyn.processId();
            // Past the start-up's deferred work (the rates, the consent, at 30 s).
            QTest::qWait(30000);
            if (readEachLine(s, false) < lines().size()) {
                state.SkipWithError(qPrintable(QString::fromUtf8(s.log().right(3000))));
                return;
            }
            const double before = ProcessMemory::settledMiB(pid);
            if (!TrayIcon::openSettings(s)) {
                state.SkipWithError("the settings window did not open");
                return;
            }
            const double shown = ProcessMemory::settledMiB(pid);
            if (!TrayIcon::closeSettings(s)) {
                state.SkipWithError("the settings window did not close");
                return;
            }
            // What a rest read while the window opened loaded is given back
            // after the recognisers' pause.
            (void)QTest::qWaitFor([&] { return ProcessMemory::residentMiB(pid) <= before + 10; }, 120000);
            const double after = ProcessMemory::settledMiB(pid);
            words.push_back(before);
            open.push_back(shown);
            closed.push_back(after);
            held.push_back(after - before);
            where = ProcessMemory::largestMappings(pid).toStdString();
            s.stop();
        }
    }
    report(state, "words", words);
    report(state, "settings_open", open);
    report(state, "settings_closed", closed);
    report(state, "held", held);
    state.SetLabel(where);
}
BENCHMARK(BM_SettingsAfterFourLanguages)->ArgNames({"installed", "runs"})->Args({0, 5})->Args({1, 5})->Iterations(1)->Unit(benchmark::kSecond);

void BM_CyclesOfUse(benchmark::State &state)
{
    const int cycles = int(state.range(0));
    for (auto _ : state) {
        OrlynSession s;
        // A learner's month of kept words, dated from today.
        benchPlatform().clock->setNow(QDateTime::currentDateTime());
        if (const QString error = startWithTray(s, learnerMonth()); !error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        const qint64 pid = s.orlyn.processId();
        QTest::qWait(20000);
        state.counters["start_MiB"] = ProcessMemory::residentMiB(pid);
        std::vector<double> after;
        int failed = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            if (readEachLine(s, true) < lines().size())
                ++failed;
            if (!quizRound(s))
                ++failed;
            if (!TrayIcon::openSettings(s) || !TrayIcon::closeSettings(s))
                ++failed;
            if (!regionRound(s))
                ++failed;
            if (!bandRound(s))
                ++failed;
            after.push_back(ProcessMemory::settledMiB(pid));
            state.counters["cycle" + std::to_string(cycle + 1) + "_MiB"] = after.back();
        }
        // Growth of each cycle over the one before, from the second on.
        double worst = 0;
        for (size_t i = 1; i < after.size(); ++i)
            worst = std::max(worst, (after[i] / after[i - 1] - 1) * 100);
        state.counters["growth_max_pct"] = worst;
        // The trend from the second cycle on: the least-squares slope of the
        // cycles' figures, a share of their mean. A single cycle's figure
        // swings by up to a tenth either way with what the program happens
        // to hold at that instant; a leak shows as a slope.
        if (after.size() > 2) {
            const std::vector<double> later(after.begin() + 1, after.end());
            const double n = double(later.size());
            const double meanX = (n - 1) / 2;
            const double meanY = std::accumulate(later.begin(), later.end(), 0.0) / n;
            double num = 0, den = 0;
            for (size_t i = 0; i < later.size(); ++i) {
                num += (double(i) - meanX) * (later[i] - meanY);
                den += (double(i) - meanX) * (double(i) - meanX);
            }
            state.counters["growth_trend_pct"] = num / den / meanY * 100;
        }
        state.counters["end_MiB"] = after.empty() ? 0 : after.back();
        // And once the program has rested past the recognisers' pause: the
        // models the last region capture loaded are given back.
        QTest::qWait(65000); // the models are kept 60 s after the last read
        state.counters["end_rested_MiB"] = ProcessMemory::settledMiB(pid);
        state.counters["steps_failed"] = failed;
        state.SetLabel(ProcessMemory::largestMappings(pid).toStdString());
        if (failed)
            qWarning("%s", s.log().right(4000).constData());
        s.stop();
    }
}
BENCHMARK(BM_CyclesOfUse)->ArgName("cycles")->Arg(6)->Iterations(1)->Unit(benchmark::kSecond);

// Every language read.
QVariantMap sevenLanguages()
{
    QVariantMap preferences = fourLanguages();
    for (const char *on : {"plMode", "ruMode", "thMode"})
        preferences.insert(QLatin1String(on), qint64(0));
    return preferences;
}

// The `nth` rest on `at` until the program has read a word of `lang` there
// (a pixel aside each time: the very point read before is not read again).
// Whether it did.
bool restOnPixels(OrlynSession &s, QPointF at, const QByteArray &lang, int nth)
{
    const QByteArray read = QByteArray("→ ") + lang + ':';
    const int before = logged(s, read);
    const QDeadlineTimer limit(30000);
    for (int attempt = nth * 2; logged(s, read) == before && !limit.hasExpired(); ++attempt) {
        s.moveTo(at + QPointF(attempt % 5 - 2, attempt % 3 - 1));
        s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"), QStringLiteral("0")});
        (void)QTest::qWaitFor([&] { return logged(s, read) > before; }, 8000);
    }
    return logged(s, read) > before;
}

void BM_PixelReadersSevenLanguages(benchmark::State &state)
{
    using namespace std::chrono_literals;
    const int rests = int(state.range(0));
    const bool scriptChosen = state.range(1) == 1;
    constexpr int kEveryMs = 15000;
    for (auto _ : state) {
        OrlynSession s;
        // A reader who chose simplified characters has one Chinese model
        // read, not both scripts' side by side.
        QVariantMap preferences = sevenLanguages();
        if (scriptChosen)
            preferences.insert(QStringLiteral("zhScript"), qint64(1));
        if (const QString error = startWithTray(s, {}, nullptr, preferences); !error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        // A GTK label whose application is off the accessibility bus: only
        // its pixels tell its words.
        const QString text = QStringLiteral("他见多识广，我们今天去公园散步。 Le chat dort sur le canapé.");
        QProcessEnvironment env = s.desktop.environment();
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        const AtspiSession::Window label = s.atspi.openWindow(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), text, QStringLiteral("28"),
             QStringLiteral("40"), QStringLiteral("420"), QStringLiteral("1100")},
            env);
        if (!label.process || label.chars.size() != text.size()) {
            state.SkipWithError("the label did not show (python3-gi is needed)");
            return;
        }
        const QList<std::pair<QPointF, QByteArray>> words{
            {label.centreOf(int(text.indexOf(u"公园"))), "zh"}, {label.centreOf(int(text.indexOf(u"canapé")) + 2), "fr"}};
        const qint64 pid = s.orlyn.processId();
        // Past the start-up's deferred work.
        QTest::qWait(30000);
        std::mutex mutex;
        std::vector<double> samples;
        std::atomic<bool> sampling{true};
        std::thread sampler([&] {
            while (sampling) {
                const double mib = ProcessMemory::residentMiB(pid);
                {
                    const std::lock_guard lock(mutex);
                    samples.push_back(mib);
                }
                std::this_thread::sleep_for(1s);
            }
        });
        int failed = 0;
        for (int rest = 0; rest < rests; ++rest) {
            QElapsedTimer cycle;
            cycle.start();
            const auto &[at, lang] = words[rest % words.size()];
            if (!restOnPixels(s, at, lang, rest / int(words.size())))
                ++failed;
            away(s);
            if (rest % 2 == 1 && !regionRound(s))
                ++failed;
            if (rest % 4 == 3 && !bandRound(s))
                ++failed;
            QTest::qWait(int(std::max<qint64>(0, kEveryMs - cycle.elapsed())));
        }
        sampling = false;
        sampler.join();
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        state.counters["use_median_MiB"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        state.counters["use_peak_MiB"] = sorted.empty() ? 0 : sorted.back();
        // Two minutes after the last read, the pointer away.
        QTest::qWait(120000);
        state.counters["after_2min_MiB"] = ProcessMemory::settledMiB(pid);
        state.counters["steps_failed"] = failed;
        state.SetLabel(ProcessMemory::largestMappings(pid).toStdString());
        if (failed)
            qWarning("%s", s.log().right(4000).constData());
        s.stop();
    }
}
BENCHMARK(BM_PixelReadersSevenLanguages)
    ->ArgNames({"rests", "script_chosen"})
    ->Args({16, 0})
    ->Args({16, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
