// The hover read: the point, the Accessibility text, else (no text there)
// the recognition stage, and one trace line per read.

#include "cedict.h"
#include "debuglog.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "linemodels.h"
#include "ocrstage.h"
#include "readingsamples.h"
#include "snapshot.h"

#include "accessibledesktop.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <atomic>

namespace {

// A thread of its own that runs the jobs posted to it one after another.
class JobThread
{
public:
    explicit JobThread(const QString &name)
    {
        m_thread.setObjectName(name);
        m_worker = new QObject;
        m_worker->moveToThread(&m_thread);
        m_thread.start();
    }

    template <typename F>
    void post(F &&job)
    {
        QMetaObject::invokeMethod(
            m_worker,
            [this, job = std::forward<F>(job)]() mutable {
                // Jobs still queued when the thread was told to end are
                // dropped: what they would read goes with the program.
                if (!m_ending.load())
                    job();
            },
            Qt::QueuedConnection);
    }

    // Drops the jobs not begun and ends the thread once the running one has
    // ended. Any thread but this one.
    void end()
    {
        m_ending.store(true);
        m_thread.quit();
    }
    // True once the thread has ended, false when the deadline came first.
    bool wait(QDeadlineTimer deadline) { return m_thread.wait(deadline); }

private:
    QThread m_thread;
    QObject *m_worker = nullptr;
    std::atomic<bool> m_ending{false};
};

// The thread every asynchronous read runs on. It keeps the accessibility
// reader it made, since that reader's connections belong to the thread.
class ReadingThread
{
public:
    static ReadingThread &shared()
    {
        static ReadingThread *t = new ReadingThread; // lives as long as the process
        return *t;
    }

    template <typename F>
    void post(F &&job)
    {
        m_jobs.post(std::forward<F>(job));
    }

    JobThread &jobs() { return m_jobs; }

    // The reader made by the installed factory; made again when another
    // factory is installed. Reading thread only.
    AccessibleDesktop *desktop()
    {
        const auto factory = HoverServices::get()->accessibleDesktop;
        if (factory.get() != m_factory) {
            m_desktop.reset();
            m_factory = factory.get();
            if (factory && *factory)
                m_desktop = (*factory)();
        }
        return m_desktop.get();
    }

private:
    JobThread m_jobs{QStringLiteral("orlyn-hover-read")};
    const void *m_factory = nullptr;
    std::unique_ptr<AccessibleDesktop> m_desktop;
};

// The thread the recognition stage of asynchronous reads runs on, one read
// after another, apart from the reading thread: a slow pixel read (the
// models loading, a loaded machine) must not hold up the next read's
// Accessibility, which answers in milliseconds.
JobThread &pixelThread()
{
    static JobThread *t = new JobThread(QStringLiteral("orlyn-hover-pixels")); // lives as long as the process
    return *t;
}

QStringList recognitionPasses(const Snapshot &s)
{
    QStringList passes;
    if (s.zh)
        passes << QStringLiteral("zh");
    if (s.th)
        passes << QStringLiteral("th");
    if (s.ja)
        passes << QStringLiteral("ja");
    if (s.ru)
        passes << QStringLiteral("ru");
    if (s.fr || s.en || s.pl)
        passes << QStringLiteral("latin");
    return passes;
}

bool refused(const CEDict &dict, const Snapshot &snapshot)
{
    return !dict.loaded() || !snapshot.anyLanguageOn();
}

} // namespace

namespace {

// One read's trace as it goes from the Accessibility step to the pixels'.
struct ReadTrace
{
    QPointF point; // Accessibility space
    QString trace;
    std::chrono::steady_clock::time_point start;
};

// The Accessibility step of a read: the read's end when it has one (text
// there, no capture allowed, no recognition stage), else none and the
// pixels are to be read.
std::optional<std::optional<HoverResult>> accessibilityStep(const ReadTrace &t, QString &trace, const CEDict &dict,
                                                            const Snapshot &snapshot, AccessibleDesktop *desktop)
{
    if (const auto ax = desktop ? HoverLookup::axText(t.point, *desktop) : std::nullopt) {
        const QString shown = HoverLookup::excerpt(ax->text, ax->index);
        std::optional<HoverResult> found = HoverLookup::result(ax->text, ax->index, dict, snapshot);
        // Text that Accessibility gives is what the screen shows: when it is
        // no word of a language read, the pixels would only read the same
        // text worse (and load recognition models for nothing).
        const QString step = QStringLiteral("AX «") + shown + (found ? QStringLiteral("»") : QStringLiteral("» sans résultat"));
        return HoverLookup::logTrace(std::move(found), step, trace, t.start);
    }
    // The program's own window there: nothing to read, in its pixels either.
    if (desktop && desktop->lastMiss() == AccessibleDesktop::Miss::OwnWindow)
        return HoverLookup::logTrace(std::nullopt, QStringLiteral("fenêtre d'Orlyn"), trace, t.start);
    // A panel, a tray host, the desktop's background: no page to read.
    if (desktop && desktop->lastMiss() == AccessibleDesktop::Miss::Furniture)
        return HoverLookup::logTrace(std::nullopt, QStringLiteral("barre ou fond du bureau"), trace, t.start);
    trace += QStringLiteral(" AX vide ;");
    if (!HoverLookup::screenCaptureAllowed())
        return HoverLookup::logTrace(std::nullopt, QStringLiteral("écran non autorisé"), trace, t.start);
    if (!OcrStage::installed())
        return HoverLookup::logTrace(std::nullopt, QStringLiteral("pas de reconnaissance"), trace, t.start);
    return std::nullopt;
}

// The recognition step of a read: `answer` has its result as soon as the
// passes still being read can no longer change it; the step ends once they
// have ended too, so that whoever waits for the step (the program's end)
// waits for them.
void pixelStep(const ReadTrace &t, const QString &trace, double scale, const CEDict &dict, const Snapshot &snapshot,
               const std::function<void(std::optional<HoverResult>)> &answer)
{
    const std::shared_ptr<OcrStage> ocr = OcrStage::installed();
    if (!ocr) {
        answer(HoverLookup::logTrace(std::nullopt, QStringLiteral("pas de reconnaissance"), trace, t.start));
        return;
    }
    ocr->lookupOCRAsDecided(recognitionPasses(snapshot), t.point, scale, dict, snapshot,
                            [&](const OcrStage::Outcome &outcome) {
                                answer(HoverLookup::logTrace(outcome.result, outcome.step, trace, t.start));
                            });
}

ReadTrace beginRead(QPointF rest, const QString &app)
{
    HoverLookup::setLastWordRect(std::nullopt);
    return ReadTrace{HoverLookup::cocoaToScreen(rest), u'[' + app + u']', std::chrono::steady_clock::now()};
}

} // namespace

std::optional<HoverResult> HoverLookup::read(QPointF rest, const CEDict &dict, double scale,
                                             const Snapshot &snapshot, const QString &app,
                                             AccessibleDesktop *desktop)
{
    if (refused(dict, snapshot))
        return std::nullopt;
    const ReadTrace t = beginRead(rest, app);
    QString trace = t.trace;
    if (std::optional<std::optional<HoverResult>> ended = accessibilityStep(t, trace, dict, snapshot, desktop))
        return std::move(*ended);
    std::optional<HoverResult> found;
    pixelStep(t, trace, scale, dict, snapshot, [&found](std::optional<HoverResult> result) { found = std::move(result); });
    return found;
}

void HoverLookup::startThreads()
{
    ReadingThread::shared();
    pixelThread();
}

void HoverLookup::onReadingThread(std::function<void(AccessibleDesktop *desktop)> job)
{
    ReadingThread::shared().post([job = std::move(job)] { job(ReadingThread::shared().desktop()); });
}

void HoverLookup::warmUp(const CEDict &dict)
{
    onReadingThread([](AccessibleDesktop *desktop) {
        if (desktop)
            desktop->prepare();
    });
    if (!dict.loaded())
        return;
    Snapshot chinese;
    chinese.zh = true;
    const ReadingSample sample = ReadingSample::chinese();
    result(sample.sentence, sample.index, dict, chinese);
}

namespace {

// The recognition stage, when a read of `snapshot`'s languages may capture
// the screen.
std::shared_ptr<OcrStage> stageFor(const Snapshot &snapshot)
{
    const std::shared_ptr<OcrStage> ocr = OcrStage::installed();
    return ocr && snapshot.anyLanguageOn() && HoverLookup::screenCaptureAllowed() ? ocr : nullptr;
}

// Starts loading the models a read of `passes` answers with, and tells
// which, `why` first.
void prepareModels(OcrStage &ocr, const QStringList &passes, const QStringList &latin, const QString &why)
{
    if (const QStringList languages = ocr.prepareRead(passes, latin); !languages.isEmpty())
        DebugLog::log(why + QStringLiteral(" : modèles en chargement (") + languages.join(QStringLiteral(", ")) + u')');
}

} // namespace

void HoverLookup::prepareRead(QPointF point, const Snapshot &snapshot)
{
    const std::shared_ptr<OcrStage> ocr = stageFor(snapshot);
    if (!ocr)
        return;
    onReadingThread([ocr, passes = recognitionPasses(snapshot), latin = LineModels::latinOf(snapshot),
                     point](AccessibleDesktop *desktop) {
        if (ocr->readPrepared(passes, latin) || !desktop || !desktop->pixelsOnlyAt(point))
            return;
        prepareModels(*ocr, passes, latin, QStringLiteral("pixels en vue"));
    });
}

void HoverLookup::lookup(QPointF point, const CEDict &dict, double scale, const Snapshot &snapshot,
                         std::optional<QString> app, quint64 generation, QObject *receiver, LookupDone done,
                         std::shared_ptr<const std::atomic<bool>> superseded)
{
    QPointer<QObject> target(receiver);
    auto answer = [target, generation, done = std::move(done)](std::optional<HoverResult> found) {
        if (!target)
            return;
        QMetaObject::invokeMethod(
            target.data(),
            [target, generation, done, found = std::move(found)] {
                if (target)
                    done(generation, found);
            },
            Qt::QueuedConnection);
    };
    // Refused reads leave no trace and need no thread.
    if (refused(dict, snapshot)) {
        answer(std::nullopt);
        return;
    }
    const auto stale = [superseded] { return superseded && superseded->load(); };
    // What a read leaves for the main thread is published with its answer,
    // by a read still wanted only.
    const auto finish = [stale, answer](std::optional<HoverResult> found) {
        const bool wanted = !stale();
        HoverLookup::releaseLastRead(wanted);
        answer(wanted ? std::move(found) : std::nullopt);
    };
    ReadingThread::shared().post([point, &dict, scale, snapshot, app = std::move(app), answer, stale, finish] {
        // Taken up after a newer read took its place: nothing to read.
        if (stale()) {
            answer(std::nullopt);
            return;
        }
        AccessibleDesktop *desktop = ReadingThread::shared().desktop();
        QString name = app.value_or(QString());
        if (!app && desktop)
            name = desktop->frontmostApplicationName();
        if (name.isEmpty())
            name = QStringLiteral("?");
        holdLastRead();
        const ReadTrace t = beginRead(point, name);
        QString trace = t.trace;
        if (std::optional<std::optional<HoverResult>> ended = accessibilityStep(t, trace, dict, snapshot, desktop)) {
            finish(std::move(*ended));
            return;
        }
        // The pixels on their own thread; this one is free for the next read.
        releaseLastRead(!stale());
        pixelThread().post([t, trace, &dict, scale, snapshot, answer, stale, finish] {
            if (stale()) {
                answer(std::nullopt);
                return;
            }
            holdLastRead();
            pixelStep(t, trace, scale, dict, snapshot, finish);
        });
    });
}

bool HoverLookup::endReads(QDeadlineTimer deadline)
{
    JobThread &reading = ReadingThread::shared().jobs();
    JobThread &pixels = pixelThread();
    reading.end();
    pixels.end();
    const bool readingEnded = reading.wait(deadline);
    return pixels.wait(deadline) && readingEnded;
}
