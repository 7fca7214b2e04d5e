// The hover read: the point, the Accessibility text, else (no text there)
// the recognition stage, and one trace line per read.

#include "cedict.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "ocrstage.h"
#include "snapshot.h"

#include "accessibledesktop.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

namespace {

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
        QMetaObject::invokeMethod(m_worker, std::forward<F>(job), Qt::QueuedConnection);
    }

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
    ReadingThread()
    {
        m_thread.setObjectName(QStringLiteral("orlyn-hover-read"));
        m_worker = new QObject;
        m_worker->moveToThread(&m_thread);
        m_thread.start();
    }

    QThread m_thread;
    QObject *m_worker = nullptr;
    const void *m_factory = nullptr;
    std::unique_ptr<AccessibleDesktop> m_desktop;
};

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

std::optional<HoverResult> HoverLookup::read(QPointF rest, const CEDict &dict, double scale,
                                             const Snapshot &snapshot, const QString &app,
                                             AccessibleDesktop *desktop)
{
    if (refused(dict, snapshot))
        return std::nullopt;
    const QPointF point = cocoaToScreen(rest);
    setLastWordRect(std::nullopt);
    const auto start = std::chrono::steady_clock::now();
    QString trace = u'[' + app + u']';

    if (const auto ax = desktop ? axText(point, *desktop) : std::nullopt) {
        const QString shown = excerpt(ax->text, ax->index);
        std::optional<HoverResult> found = result(ax->text, ax->index, dict, snapshot);
        // Text that Accessibility gives is what the screen shows: when it is
        // no word of a language read, the pixels would only read the same
        // text worse (and load recognition models for nothing).
        const QString step = QStringLiteral("AX «") + shown + (found ? QStringLiteral("»") : QStringLiteral("» sans résultat"));
        return logTrace(std::move(found), step, trace, start);
    } else {
        trace += QStringLiteral(" AX vide ;");
    }

    if (!screenCaptureAllowed())
        return logTrace(std::nullopt, QStringLiteral("écran non autorisé"), trace, start);
    const std::shared_ptr<OcrStage> ocr = OcrStage::installed();
    if (!ocr)
        return logTrace(std::nullopt, QStringLiteral("pas de reconnaissance"), trace, start);
    OcrStage::Outcome outcome = ocr->lookupOCR(recognitionPasses(snapshot), point, scale, dict, snapshot);
    return logTrace(std::move(outcome.result), outcome.step, trace, start);
}

void HoverLookup::onReadingThread(std::function<void(AccessibleDesktop *desktop)> job)
{
    ReadingThread::shared().post([job = std::move(job)] { job(ReadingThread::shared().desktop()); });
}

void HoverLookup::warmUp(const CEDict &dict)
{
    onReadingThread([&dict](AccessibleDesktop *) {
        if (!dict.loaded())
            return;
        Snapshot chinese;
        chinese.zh = true;
        const QString sample = QStringLiteral("我在图书馆看书。");
        result(sample, sample.indexOf(u'图'), dict, chinese);
    });
}

void HoverLookup::lookup(QPointF point, const CEDict &dict, double scale, const Snapshot &snapshot,
                         std::optional<QString> app, quint64 generation, QObject *receiver, LookupDone done)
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
    ReadingThread::shared().post([point, &dict, scale, snapshot, app = std::move(app), answer = std::move(answer)] {
        AccessibleDesktop *desktop = ReadingThread::shared().desktop();
        QString name = app.value_or(QString());
        if (!app && desktop)
            name = desktop->frontmostApplicationName();
        if (name.isEmpty())
            name = QStringLiteral("?");
        answer(read(point, dict, scale, snapshot, name, desktop));
    });
}
