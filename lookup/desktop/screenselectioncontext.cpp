#include "screenselectioncontext.h"

#include "cedict.h"
#include "hoverlookup.h"
#include "regionrecognizer.h"
#include "selectioncontext.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

namespace {

// Shared with the job, which may finish after the caller stopped waiting.
struct Pending
{
    QMutex mutex;
    QWaitCondition ready;
    std::optional<SelectionContext::Result> result;
};

} // namespace

SelectionAround ScreenSelectionContext::around(const QString &selection, QPointF point)
{
    // Screen coordinates (y down) to the reader's space (y up): the flip
    // about the first screen's height is its own inverse.
    const QPointF at = HoverLookup::cocoaToScreen(point);
    auto pending = std::make_shared<Pending>();
    HoverLookup::onReadingThread([pending, selection, at](AccessibleDesktop *desktop) {
        const std::shared_ptr<RegionRecognizer> recognizer = RegionRecognizer::installed();
        const CEDict &dict = CEDict::shared();
        const SelectionContext::Readers readers{desktop, recognizer.get(), dict.loaded() ? &dict : nullptr};
        const SelectionContext::Result r = SelectionContext::capture(selection, at, readers);
        QMutexLocker lock(&pending->mutex);
        pending->result = r;
        pending->ready.wakeAll();
    });
    const QDeadlineTimer deadline(kWaitMs);
    QMutexLocker lock(&pending->mutex);
    while (!pending->result && !deadline.hasExpired())
        pending->ready.wait(&pending->mutex, deadline);
    if (!pending->result)
        return {selection.trimmed(), {}, {}};
    return {pending->result->text, pending->result->sentence, pending->result->paragraph};
}
