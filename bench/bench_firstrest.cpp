// The real program on a private desktop with the accessibility bus, on the
// data the build makes: the pointer, moved through XTest, comes to rest on a
// word of a GTK window, and the time from that move to the bubble's window
// painted, as a user sees it (and to its window mapped, `mapped_`, a paint
// earlier). The first rest 2 s after the start (target 150 ms), rests once warm
// (target p95 130 ms) and the first word of each language by its accessible
// text, then a warm one (target 150 ms); and the first read of a start in a
// window without accessibility, from its pixels, as a user makes it: the
// program started by its command, the pointer glided onto the word by a
// hand's small steps, at rest 2.5 s after the start, every setting as it
// comes (target median 450 ms, from the glide's end; a miss after 20 s);
// and the first rest of a start by its command on accessible text, then a
// warm one, with and without one busy process per core beside the program:
// the loaded first rests' median's ratio to the others ("loaded_to_idle") is
// the figure bounded (target at most 3, `kLoadedToIdleTarget`: the counter
// "loaded_to_idle_met" is 1 when it holds), beside the program's resident
// memory once its rests are shown ("rss_MiB").
// Each figure: first, median and p95,
// with the CPU time the program's main thread spent meanwhile (`cpu_`): on a
// busy machine the wall time mostly says how long it waited for a core.
// A rest that shows no bubble within 5 s is a miss: counted ("missed_rests",
// "<lang>_missed") and kept in the figures at 5 s, never retried in its place.
#include "app/busyload.h"
#include "app/orlynsession.h"
#include "app/processmemory.h"
#include "x11paintwatch.h"
#include "x11testclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <benchmark/benchmark.h>
#include "figures.h"

namespace {

// Lines of its own: no warm-up of the start reads or paints them
// (`ReadingSample`), nor another measure, so that each rest is a language's
// first word indeed.
const QStringList kLines{QStringLiteral("她在商店买水果。"), QStringLiteral("Elle chante dans le jardin."),
                         QStringLiteral("They swim in the river every summer."),
                         QStringLiteral("兄は病院で働いています。"), QStringLiteral("Kupuję gazetę w kiosku.")};

struct Word
{
    const char *lang;
    QString text;
};
// The word read in each line, in the order of the lines.
const QList<Word> kWords{{"zh", QStringLiteral("商店")},
                         {"fr", QStringLiteral("chante")},
                         {"en", QStringLiteral("swim")},
                         {"ja", QStringLiteral("病院")},
                         {"pl", QStringLiteral("gazetę")}};

void report(benchmark::State &state, const std::string &prefix, const QList<double> &ms)
{
    const Figures f = figuresOf(ms);
    state.counters[prefix + "first_ms"] = f.first;
    state.counters[prefix + "median_ms"] = f.median;
    state.counters[prefix + "p95_ms"] = f.p95;
    state.counters[prefix + "max_ms"] = f.max;
}

// CPU time the main thread of process `pid` has used so far, in milliseconds
// (the scheduler's own count).
double mainThreadCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    return stat.readAll().split(' ').value(0).toDouble() / 1e6;
}

// Every language of the lines read at once, without the hold key.
const QVariantMap kEveryLanguage{{QStringLiteral("zhMode"), 0}, {QStringLiteral("frMode"), 0},
                                 {QStringLiteral("enMode"), 0}, {QStringLiteral("jaMode"), 0},
                                 {QStringLiteral("plMode"), 0}, {QStringLiteral("debugLog"), true}};
// Every setting a user has who changed none (the diagnostic log off too).
const QVariantMap kAsItComes{{QStringLiteral("zhMode"), QVariant()}, {QStringLiteral("frMode"), QVariant()},
                             {QStringLiteral("enMode"), QVariant()}, {QStringLiteral("jaMode"), QVariant()},
                             {QStringLiteral("plMode"), QVariant()}, {QStringLiteral("debugLog"), QVariant()}};

// How long a rest is waited for; a rest that shows nothing by then is a miss.
constexpr qint64 kRestLimitMs = 5000;
// The same for a first read of pixels, which loads recognition models: on a
// loaded machine it takes several seconds, and how many tells.
constexpr qint64 kPixelRestLimitMs = 20000;

class Rig
{
public:
    Rig()
    {
        const QString built = QStringLiteral(ORLYN_BUILT_DATA);
        m_dataDir = QFileInfo::exists(built + QStringLiteral("/cedict.txt")) ? built : QString();
        error = session.startDesktop(QPoint(40, 40), kLines,
                                     {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                      {QStringLiteral("welcome181"), true}});
        if (!error.isEmpty())
            return;
        if (error = openLabel(); !error.isEmpty())
            return;
        m_mover = std::make_unique<X11TestClient>(session.desktop.display().toLocal8Bit());
        m_watch = std::make_unique<X11PaintWatch>(session.desktop.display().toLocal8Bit());
        if (!m_watch->ok()) {
            error = QStringLiteral("the X server has no damage extension");
            return;
        }
        for (const Word &w : kWords)
            m_points << pointOf(w.text);
        // How long a glide onto the pixel word takes, so that the one a
        // session times ends when it is due.
        m_mover->moveTo(approachTo(m_pixelWord).toPoint());
        QElapsedTimer glide;
        glide.start();
        session.glide(approachTo(m_pixelWord), m_pixelWord);
        m_glideMs = glide.elapsed();
        moveAway();
    }

    // Where a hand comes from onto the word at `p`: below and left of it,
    // off the window, so that it crosses the window's edge on its way.
    static QPointF approachTo(QPointF p) { return p + QPointF(-60, 80); }

    // The centre of the second character of `word` in the window.
    QPointF pointOf(const QString &word) const
    {
        return session.text.centreOf(int(kLines.join(u'\n').indexOf(word)) + 1);
    }

    // The middle of 图 in the label without accessibility.
    QPointF pixelWord() const { return m_pixelWord; }

    // Starts the program anew with `preferences` stored (`kEveryLanguage` or
    // `kAsItComes`) and waits until `sinceStartMs` after its start, the
    // pointer away meanwhile (or at `waitingAt`).
    bool restart(qint64 sinceStartMs, const QVariantMap &preferences, std::optional<QPointF> waitingAt = {})
    {
        session.stopProgram();
        session.err.clear();
        session.setPreferences(preferences);
        moveAway();
        if (waitingAt)
            m_mover->moveTo(waitingAt->toPoint());
        QElapsedTimer started;
        started.start();
        error = session.startProgram({}, m_dataDir);
        if (!error.isEmpty())
            return false;
        while (started.elapsed() < sinceStartMs)
            QThread::msleep(5);
        m_watch->drain();
        return true;
    }

    // The first rest of a session on `p` as a user makes it: the program
    // started by the command its README gives, the pointer near `p`
    // (approachTo), then glided onto it so that it rests there `sinceStartMs`
    // after the start. Milliseconds from the glide's end to a window mapped
    // and painted; none within `limitMs`, or when the start failed (`error`).
    std::optional<double> firstRestGlidedTo(QPointF p, qint64 sinceStartMs, const QVariantMap &preferences,
                                            qint64 limitMs)
    {
        const QString program = std::exchange(session.program, QStringLiteral(ORLYN_COMMAND));
        const bool started = restart(sinceStartMs - m_glideMs, preferences, approachTo(p));
        session.program = program;
        if (!started)
            return std::nullopt;
        return restAt(p, limitMs, [this, p] { session.glide(approachTo(p), p); });
    }

    // Milliseconds from the move onto the word of line `line` to a window
    // mapped and painted; none within `limitMs`.
    std::optional<double> rest(int line) { return restAt(m_points.value(line)); }
    // `move` takes the pointer there (at once unless told), and the time
    // runs from its end.
    std::optional<double> restAt(QPointF p, qint64 limitMs = kRestLimitMs, const std::function<void()> &move = {})
    {
        m_watch->drain();
        const qint64 pid = session.orlyn.processId();
        const double cpuBefore = mainThreadCpuMs(pid);
        QElapsedTimer t;
        if (move)
            move();
        else
            m_mover->moveTo(p.toPoint());
        t.start();
        const std::optional<X11PaintWatch::Shown> shown = m_watch->nextPainted(t, int(limitMs));
        if (!shown)
            return std::nullopt;
        m_shown = shown->window;
        lastMappedMs = shown->mappedMs;
        lastCpuMs = mainThreadCpuMs(pid) - cpuBefore;
        return shown->paintedMs;
    }

    // The pointer over nothing, and the bubble gone.
    void moveAway()
    {
        if (!m_mover)
            return;
        m_mover->moveTo(QPoint(900, 600));
        if (m_shown)
            m_watch->unmapped(*m_shown, 5000);
        m_shown.reset();
        QThread::msleep(150); // past the rest delay over blank
    }

    OrlynSession session;
    QString error;
    // The main thread's CPU time during the last rest that showed a bubble.
    double lastCpuMs = 0;
    // When the last rest's bubble window was mapped, before its paint.
    double lastMappedMs = 0;

private:
    // The first line again, as a GTK label below the text window that gives
    // no accessible text (as on a desktop whose accessibility bus is off):
    // its words are read from its pixels. Empty once it shows, else what
    // failed.
    QString openLabel()
    {
        QProcessEnvironment env = session.desktop.environment();
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        const AtspiSession::Window label = session.atspi.openWindow(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), kLines.first(), QStringLiteral("28"),
             QStringLiteral("40"), QStringLiteral("420"), QStringLiteral("420")},
            env);
        if (!label.process || label.chars.size() != kLines.first().size())
            return QStringLiteral("the label did not show (python3-gi is needed)");
        m_pixelWord = label.centreOf(int(kLines.first().indexOf(kWords[0].text)));
        return {};
    }

    QString m_dataDir;
    QPointF m_pixelWord;
    std::unique_ptr<X11TestClient> m_mover;
    std::unique_ptr<X11PaintWatch> m_watch;
    QList<QPointF> m_points;
    std::optional<xcb_window_t> m_shown;
    qint64 m_glideMs = 0;
};

Rig &rig()
{
    static Rig r;
    return r;
}

// The figures of a series of rests: to the bubble painted, to its window
// mapped, and the main thread's CPU time.
struct Series
{
    QList<double> ms, mappedMs, cpuMs;

    void report(benchmark::State &state, const std::string &prefix = {}) const
    {
        ::report(state, prefix, ms);
        ::report(state, prefix + "mapped_", mappedMs);
        ::report(state, "cpu_" + prefix, cpuMs);
    }
};

// One timed rest on `p` (or the one `rest` makes), then the pointer away. A
// rest that shows no bubble is a miss: counted (`missed_rests`) and kept in
// the figures at the time it was waited for, never tried again in its
// place, since the user would have had no bubble either.
void timed(benchmark::State &state, Rig &r, QPointF p, Series &series, qint64 limitMs = kRestLimitMs,
           const std::function<std::optional<double>()> &rest = {})
{
    const std::optional<double> shown = rest ? rest() : r.restAt(p, limitMs);
    if (!shown)
        state.counters["missed_rests"] += 1;
    series.ms << shown.value_or(double(limitMs));
    if (shown) {
        series.mappedMs << r.lastMappedMs;
        series.cpuMs << r.lastCpuMs;
    }
    state.SetIterationTime(shown.value_or(double(limitMs)) / 1000);
    r.moveAway();
}

// First rests of sessions, each started anew with `preferences`,
// `sinceStartMs` after the start, on the word at `word`, waited for `limitMs`.
void firstRestsAfterStart(benchmark::State &state, const std::function<QPointF(const Rig &)> &word,
                          qint64 sinceStartMs, const QVariantMap &preferences, qint64 limitMs = kRestLimitMs)
{
    Rig &r = rig();
    Series series;
    for (auto _ : state) {
        if (!r.error.isEmpty() || !r.restart(sinceStartMs, preferences)) {
            state.SkipWithError(qPrintable(r.error));
            return;
        }
        timed(state, r, word(r), series, limitMs);
    }
    state.counters["missed_rests"] += 0; // shown also when none was missed
    series.report(state);
}

// The first rest of a session, 2 s after the start, on 商店.
void BM_FirstRestAfterStart(benchmark::State &state)
{
    firstRestsAfterStart(state, [](const Rig &r) { return r.pointOf(kWords[0].text); }, 2000, kEveryLanguage);
}
BENCHMARK(BM_FirstRestAfterStart)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

// The first rest of a session on a word shown only as pixels (28 px), as a
// user makes it: the program started by its command, the pointer glided onto
// 商店 to rest there 2.5 s after the start, every setting as it comes.
void BM_FirstPixelRestAfterStart(benchmark::State &state)
{
    Rig &r = rig();
    Series series;
    for (auto _ : state) {
        if (!r.error.isEmpty()) {
            state.SkipWithError(qPrintable(r.error));
            return;
        }
        timed(state, r, r.pixelWord(), series, kPixelRestLimitMs, [&r] {
            return r.firstRestGlidedTo(r.pixelWord(), 2500, kAsItComes, kPixelRestLimitMs);
        });
        if (!r.error.isEmpty()) {
            state.SkipWithError(qPrintable(r.error));
            return;
        }
    }
    state.counters["missed_rests"] += 0; // shown also when none was missed
    series.report(state);
}
BENCHMARK(BM_FirstPixelRestAfterStart)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

// How many times later a start's first bubble may come with one busy process
// per core beside the program than on the machine as it is: the reading and
// showing path waits for no lowered thread, and what it does itself is cheap
// enough that the load costs it only its share of the cores.
constexpr double kLoadedToIdleTarget = 3.0;

// The first rest of a session by its accessible text, as a user makes it
// (the program started by its command, the pointer glided onto « chante » to
// rest there 2.5 s after the start), then a warm rest on the same word, 2 px
// aside, on the machine as it is and, in turn, with one busy process per core
// beside the program, started before it and ended once both bubbles showed:
// each one's figures ("idle_", "loaded_", "idle_warm_", "loaded_warm_"), the
// program's resident memory after them ("idle_rss_MiB", "loaded_rss_MiB":
// medians) and the loaded first rests' median's ratio to the others
// ("loaded_to_idle"; "warm_loaded_to_idle" for the warm ones), against its
// target ("loaded_to_idle_target", "loaded_to_idle_met").
void BM_FirstRestUnderLoad(benchmark::State &state)
{
    Rig &r = rig();
    const QPointF word = r.pointOf(kWords[1].text);
    Series idle, loaded, idleWarm, loadedWarm;
    QList<double> idleRss, loadedRss;
    int n = 0;
    for (auto _ : state) {
        const bool busy = n++ % 2 == 1;
        std::optional<BusyLoad> load;
        if (busy && !load.emplace().started())
            r.error = QStringLiteral("the busy processes did not start");
        if (!r.error.isEmpty()) {
            state.SkipWithError(qPrintable(r.error));
            return;
        }
        timed(state, r, word, busy ? loaded : idle, kPixelRestLimitMs,
              [&r, word] { return r.firstRestGlidedTo(word, 2500, kEveryLanguage, kPixelRestLimitMs); });
        const std::optional<double> warm = r.restAt(word + QPointF(2, 0));
        Series &warmSeries = busy ? loadedWarm : idleWarm;
        warmSeries.ms << warm.value_or(double(kRestLimitMs));
        if (warm) {
            warmSeries.mappedMs << r.lastMappedMs;
            warmSeries.cpuMs << r.lastCpuMs;
        } else {
            state.counters["missed_rests"] += 1;
        }
        (busy ? loadedRss : idleRss) << ProcessMemory::residentMiB(r.session.orlyn.processId());
        r.moveAway();
    }
    state.counters["missed_rests"] += 0; // shown also when none was missed
    idle.report(state, "idle_");
    loaded.report(state, "loaded_");
    idleWarm.report(state, "idle_warm_");
    loadedWarm.report(state, "loaded_warm_");
    state.counters["idle_rss_MiB"] = figuresOf(idleRss).median;
    state.counters["loaded_rss_MiB"] = figuresOf(loadedRss).median;
    const auto ratio = [](const Series &busy, const Series &quiet) {
        const double q = figuresOf(quiet.ms).median;
        return q > 0 ? figuresOf(busy.ms).median / q : 0;
    };
    state.counters["loaded_to_idle"] = ratio(loaded, idle);
    state.counters["warm_loaded_to_idle"] = ratio(loadedWarm, idleWarm);
    state.counters["loaded_to_idle_target"] = kLoadedToIdleTarget;
    state.counters["loaded_to_idle_met"] = ratio(loaded, idle) <= kLoadedToIdleTarget ? 1 : 0;
}
BENCHMARK(BM_FirstRestUnderLoad)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Rests once the session is warm: 商店 and 水果 in turn, each from blank.
void BM_WarmRest(benchmark::State &state)
{
    Rig &r = rig();
    if (!r.error.isEmpty() || !r.restart(2000, kEveryLanguage) || !r.rest(0)) {
        state.SkipWithError("no session");
        return;
    }
    r.moveAway();
    const QList<QPointF> words{r.pointOf(QStringLiteral("商店")), r.pointOf(QStringLiteral("水果"))};
    Series series;
    int n = 0;
    for (auto _ : state) {
        // 2 px aside each time: the very point read before is not read again.
        timed(state, r, words[n % 2] + QPointF(((n / 2) % 3 - 1) * 2.0, 0), series);
        ++n;
    }
    state.counters["missed_rests"] += 0; // shown also when none was missed
    series.report(state);
}
BENCHMARK(BM_WarmRest)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The first word of each language by its accessible text as a user meets
// it, in sessions started anew: 2 s after the start, a rest on the Chinese
// word, then on each other language's in turn; each first rest followed by a
// warm one on the same word, 2 px aside (the very point read before is not
// read again). Per language, first and warm: first, median and p95.
void BM_FirstRestPerLanguage(benchmark::State &state)
{
    Rig &r = rig();
    QHash<QString, Series> byLang;
    for (auto _ : state) {
        if (!r.error.isEmpty() || !r.restart(2000, kEveryLanguage)) {
            state.SkipWithError(qPrintable(r.error));
            return;
        }
        for (const Word &word : kWords) {
            const QPointF at = r.pointOf(word.text);
            for (const char *kind : {"", "warm_"}) {
                const std::optional<double> shown = r.restAt(*kind ? at + QPointF(2, 0) : at);
                // A miss counts at the time it was waited for.
                const std::string prefix = std::string(word.lang) + '_' + kind;
                Series &series = byLang[QString::fromStdString(prefix)];
                series.ms << shown.value_or(double(kRestLimitMs));
                if (shown) {
                    series.mappedMs << r.lastMappedMs;
                    series.cpuMs << r.lastCpuMs;
                }
                state.counters[prefix + "missed"] += shown ? 0 : 1;
                r.moveAway();
            }
        }
    }
    for (auto it = byLang.cbegin(); it != byLang.cend(); ++it)
        it.value().report(state, it.key().toStdString());
}
BENCHMARK(BM_FirstRestPerLanguage)->Iterations(5)->Unit(benchmark::kMillisecond);

// What the program's threads have run so far, in milliseconds.
double processCpuMs(qint64 pid)
{
    double ms = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            ms += f.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return ms;
}

// Whether a thread of the program is running or waiting for a processor: on
// a busy machine a thread of low priority may wait long for one, and use
// little time meanwhile.
bool anyThreadRunnable(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/stat")));
        // "tid (name) state ...": the name may hold spaces.
        if (f.open(QIODevice::ReadOnly) && f.readAll().split(')').value(1).trimmed().startsWith('R'))
            return true;
    }
    return false;
}

// Waits until the program's start-up work is done: in the last second its
// threads ran less than 20 ms, and none was seen running or waiting to run.
// Whether it was within two minutes.
bool settled(qint64 pid)
{
    QElapsedTimer limit;
    limit.start();
    double before = processCpuMs(pid);
    while (limit.elapsed() < 120000) {
        bool quiet = true;
        for (int sample = 0; sample < 10; ++sample) {
            QThread::msleep(100);
            quiet = !anyThreadRunnable(pid) && quiet;
        }
        const double now = processCpuMs(pid);
        if (quiet && now - before < 20)
            return true;
        before = now;
    }
    return false;
}

// The first word of each language by its accessible text once the start-up
// work is over (as a user who starts reading a little later), in sessions
// started anew: a rest on the Chinese word, then on each other language's
// in turn, each first rest followed by four on the same word, 1 to 2 px aside
// (the very point read before is not read again). Per language, first and
// later ("<lang>_", "<lang>_later_"): first, median and p95, and how much
// longer the first took than the later ones' median
// ("<lang>_first_over_later_ms", the median of the sessions'; a first word
// that still pays for its language's tables or its bubble's fonts stands
// out there).
void BM_FirstWordOnceSettled(benchmark::State &state)
{
    Rig &r = rig();
    QHash<QString, Series> byLang;
    QHash<QString, QList<double>> overLater;
    for (auto _ : state) {
        if (!r.error.isEmpty() || !r.restart(0, kEveryLanguage)) {
            state.SkipWithError(qPrintable(r.error));
            return;
        }
        if (!settled(r.session.orlyn.processId())) {
            state.SkipWithError("the program never came to rest after its start");
            return;
        }
        for (const Word &word : kWords) {
            const QPointF at = r.pointOf(word.text);
            QList<double> later;
            const double aside[] = {0, 1, -1, 2, -2};
            for (int n = 0; n < 5; ++n) {
                const std::optional<double> shown = r.restAt(at + QPointF(aside[n], 0));
                const std::string prefix = std::string(word.lang) + (n == 0 ? "_" : "_later_");
                Series &series = byLang[QString::fromStdString(prefix)];
                // A miss counts at the time it was waited for.
                series.ms << shown.value_or(double(kRestLimitMs));
                if (shown) {
                    series.mappedMs << r.lastMappedMs;
                    series.cpuMs << r.lastCpuMs;
                }
                if (n > 0)
                    later << shown.value_or(double(kRestLimitMs));
                state.counters[std::string(word.lang) + "_missed"] += shown ? 0 : 1;
                r.moveAway();
            }
            const double first = byLang[QString::fromLatin1(word.lang) + u'_'].ms.last();
            overLater[QString::fromLatin1(word.lang)] << first - figuresOf(later).median;
        }
    }
    for (auto it = byLang.cbegin(); it != byLang.cend(); ++it)
        it.value().report(state, it.key().toStdString());
    for (auto it = overLater.cbegin(); it != overLater.cend(); ++it)
        state.counters[it.key().toStdString() + "_first_over_later_ms"] = figuresOf(it.value()).median;
}
BENCHMARK(BM_FirstWordOnceSettled)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    rig().session.stop();
    return 0;
}
