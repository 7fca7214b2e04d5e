// The main road on a private X server with the accessibility bus: the pointer,
// moved as a device moves it (XTest), comes to rest on a word of a GTK window,
// and the time until the bubble is painted, counted from the pointer's arrival
// (the move seen by the input monitor, the 0.1 s rest delay, the 30 ms
// tick paced as the program paces it, resting while the pointer rests, the
// Accessibility read, the bubble built and shown; target p95 150 ms
// over 50 rests). Also a read result to a shown, painted panel on this X
// server (target 40 ms).
#include "atspidesktop.h"
#include "atspisession.h"
#include "bubblepresenter.h"
#include "bubbleviews.h"
#include "cedict.h"
#include "cedictworddictionary.h"
#include "desktoppointer.h"
#include "desktopwindowstacking.h"
#include "hanzidata.h"
#include "hoverlookup.h"
#include "hoverpacer.h"
#include "hoverscreenreader.h"
#include "hoverservices.h"
#include "hovertick.h"
#include "lookup.h"
#include "memoryuserdefaults.h"
#include "popuppanelhost.h"
#include "qtscreenlist.h"
#include "settings.h"
#include "systemclock.h"
#include "testplatform.h"
#include "x11inputmonitor.h"
#include "x11testclient.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>

namespace {

HeadlessDesktop *g_session = nullptr;
AtspiSession *g_atspi = nullptr;

// Counts paints of the bubble panels' widgets.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->inherits("BubbleWindow"))
            ++paints;
        return false;
    }
};

// The screen reader, timed: when each read started and how long it took.
struct TimedReader : ScreenReader
{
    std::shared_ptr<ScreenReader> inner;
    QElapsedTimer clock;
    double lastStart = 0;
    double lastTook = 0;
    explicit TimedReader(std::shared_ptr<ScreenReader> r) : inner(std::move(r)) { clock.start(); }
    void read(const ReadRequest &request, std::function<void(ReadAnswer)> done) override
    {
        const double start = double(clock.nsecsElapsed()) / 1e6;
        lastStart = start;
        inner->read(request, [this, start, done = std::move(done)](ReadAnswer a) {
            lastTook = double(clock.nsecsElapsed()) / 1e6 - start;
            done(std::move(a));
        });
    }
};

struct Rig
{
    X11TestClient mover{g_session->display().toLocal8Bit()};
    X11InputMonitor monitor{true};
    AtspiSession::Window window;
    CEDict dict;
    SystemClock clock;
    Settings settings{std::make_shared<MemoryUserDefaults>(), {QStringLiteral("fr-FR")}};
    std::shared_ptr<PopupPanelHost> panels = std::make_shared<PopupPanelHost>();
    std::shared_ptr<TimedReader> reader;
    std::shared_ptr<Lookup> lookup;
    PaintCounter paints;
    std::unique_ptr<HoverPacer> pacer;
    bool ready = false;
    double arrival = 0;
    // The first rest that showed a bubble, as a user meets it after start:
    // the dictionary loaded and warmed as the program does, nothing read yet.
    std::optional<double> firstMs;
    int firstAttempts = 0;
    double firstReadStart = 0; // after the arrival
    double firstRead = 0;

    Rig()
    {
        const QString built = QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt");
        dict.load(QFileInfo::exists(built) ? built : QStringLiteral(ORLYN_TEST_DATA "/atspi/cedict.txt"));
        // The program's start-up warm-up, waited for: a user's first rest
        // comes seconds after the start.
        HoverLookup::warmUp(dict);
        HanziData::shared().rootInfo(QStringLiteral("图书馆"), dict);
        std::atomic<bool> warmed{false};
        HoverLookup::onReadingThread([&warmed](AccessibleDesktop *) { warmed = true; });
        while (!warmed)
            QThread::msleep(5);
        HoverServices::update([](HoverServices &s) {
            s.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>(
                [] { return std::make_unique<AtspiDesktop>(); });
            s.firstScreenHeight = []() -> std::optional<double> {
                return QGuiApplication::primaryScreen()->geometry().height();
            };
        });
        window = g_atspi->openGtkWindow(QPoint(40, 40), {QStringLiteral("我在图书馆看书。"),
                                                         QStringLiteral("Il pleut. Viens vite !")});
        settings.frMode.set(0);
        settings.enMode.set(0);
        settings.zhMode.set(0);
        panels->setWordView(BubbleViews::wordView({}));
        LookupServices s;
        s.clock = &clock;
        s.settings = &settings;
        s.pointer = std::make_shared<DesktopPointer>();
        s.stacking = std::make_shared<DesktopWindowStacking>();
        s.screens = std::make_shared<QtScreenList>();
        reader = std::make_shared<TimedReader>(std::make_shared<HoverScreenReader>(dict));
        s.reader = reader;
        s.dictionary = std::make_shared<CEDictWordDictionary>(dict);
        s.panels = panels;
        s.log = [](const QString &) {};
        lookup = Lookup::create(s);
        // As the program does once its dictionary is in.
        const HoverResult sample = HoverResult::chinese(QStringLiteral("图书馆"), dict.lookup(QStringLiteral("图书馆")),
                                                        QStringLiteral("我在图书馆看书。"));
        panels->warmUp(lookup->bubbles().unseenModel(sample), sample);
        qApp->installEventFilter(&paints);
        // As the program does: the passes rest with the pointer and a move wakes them.
        resumeTick();
        monitor.start([this](const InputEvent &) {
            if (pacer)
                pacer->wake();
        });
        // Warm: the window answers Accessibility at its text.
        for (int i = 0; i < 20 && window.process && !ready; ++i) {
            firstMs = restShows(window.centreOf(2), 5000);
            firstAttempts = i + 1;
            firstReadStart = reader->lastStart - arrival;
            firstRead = reader->lastTook;
            ready = firstMs.has_value();
            moveAway();
        }
    }

    void resumeTick()
    {
        pacer = std::make_unique<HoverPacer>(
            clock, HoverTick::kIntervalMs, [this] { lookup->tick().tick(); },
            [this](qint64 sinceNs) {
                if (lookup->tick().idle())
                    return monitor.awaitPointerMove(sinceNs);
                return lookup->tick().restTimed();
            });
        lookup->tick().setPassWaker([this] { return pacer && pacer->wake(); });
        pacer->start();
    }
    void pauseTick() { pacer.reset(); }

    QPoint blank() const { return QPoint(900, 600); }

    void moveAway()
    {
        mover.moveTo(blank());
        QElapsedTimer t;
        t.start();
        while (lookup->state().panel && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Milliseconds from the pointer's arrival on `p` to the bubble's first
    // paint; none when no bubble came within `limitMs`.
    std::optional<double> restShows(QPointF p, qint64 limitMs)
    {
        const int before = paints.paints;
        QElapsedTimer t;
        mover.moveTo(p.toPoint());
        t.start();
        arrival = double(reader->clock.nsecsElapsed()) / 1e6;
        while (t.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            if (lookup->state().panel && paints.paints > before)
                return double(t.nsecsElapsed()) / 1e6;
        }
        return std::nullopt;
    }

    static Rig &shared()
    {
        static Rig rig;
        return rig;
    }
};

void report(benchmark::State &state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters["max_ms"] = ms.back();
}

void BM_RestToBubblePainted(benchmark::State &state)
{
    Rig &rig = Rig::shared();
    if (!rig.ready) {
        state.SkipWithError("no desktop with accessibility");
        return;
    }
    // Two words in turn, each rest starting with no bubble on screen.
    const QList<QPointF> words{rig.window.centreOf(2), rig.window.centreOf(19)};
    std::vector<double> ms, readStarts, reads;
    int n = 0;
    int missed = 0;
    for (auto _ : state) {
        // A read the window did not answer in time shows nothing; the user
        // would move again, and so does the next attempt.
        std::optional<double> shown;
        for (int attempt = 0; attempt < 5 && !shown; ++attempt) {
            state.PauseTiming();
            rig.moveAway();
            state.ResumeTiming();
            // 2 px aside each time, on the same letter: the very point read before is not read again.
            const QPointF at = words.at(n % words.size()) + QPointF(((n / 2) % 3 - 1) * 2.0, 0);
            ++n;
            shown = rig.restShows(at, 3000);
            if (!shown)
                ++missed;
        }
        if (!shown) {
            state.SkipWithError("rests showed no bubble");
            return;
        }
        ms.push_back(*shown);
        readStarts.push_back(rig.reader->lastStart - rig.arrival);
        reads.push_back(rig.reader->lastTook);
    }
    report(state, ms);
    state.counters["missed_rests"] = missed;
    // Where the time goes: the read's start after the pointer's arrival, the read itself.
    std::sort(readStarts.begin(), readStarts.end());
    std::sort(reads.begin(), reads.end());
    state.counters["read_start_median_ms"] = readStarts[readStarts.size() / 2];
    state.counters["read_median_ms"] = reads[reads.size() / 2];
}
BENCHMARK(BM_RestToBubblePainted)->Iterations(50)->Unit(benchmark::kMillisecond);

// The first rest of the session (target 200 ms): measured once when the rig
// is made, before any other rest, with the reads the window needed before it
// answered Accessibility at all.
void BM_FirstRestToBubblePainted(benchmark::State &state)
{
    Rig &rig = Rig::shared();
    if (!rig.firstMs) {
        state.SkipWithError("no desktop with accessibility");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(*rig.firstMs / 1000.0);
    state.counters["first_ms"] = *rig.firstMs;
    state.counters["attempts"] = rig.firstAttempts;
    state.counters["read_start_ms"] = rig.firstReadStart;
    state.counters["read_ms"] = rig.firstRead;
}
BENCHMARK(BM_FirstRestToBubblePainted)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ResultToPanelPainted(benchmark::State &state)
{
    Rig &rig = Rig::shared();
    const HoverResult result = HoverResult::chinese(
        QStringLiteral("图书馆"),
        {Entry{QStringLiteral("圖書館"), QStringLiteral("图书馆"), QStringLiteral("tu2 shu1 guan3"),
               {QStringLiteral("library"), QStringLiteral("CL:家[jia1],個|个[ge4]")}}},
        QStringLiteral("我在图书馆看书。"));
    rig.pauseTick();
    std::vector<double> ms;
    for (auto _ : state) {
        const int before = rig.paints.paints;
        QElapsedTimer t;
        t.start();
        rig.lookup->bubbles().showResult(result, false, {300, 300});
        while (rig.paints.paints == before && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    rig.lookup->closeAllBubbles();
    rig.resumeTick();
    report(state, ms);
}
BENCHMARK(BM_ResultToPanelPainted)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    HeadlessDesktop session;
    AtspiSession atspi;
    QString missing = session.start(false);
    if (missing.isEmpty())
        missing = atspi.start(session);
    if (!missing.isEmpty()) {
        qCritical("%s", qPrintable(missing));
        return 1;
    }
    g_session = &session;
    g_atspi = &atspi;
    atspi.enter(session);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestPlatform platform;
    platform.install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
