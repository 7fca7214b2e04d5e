#include "screenselectioncontext.h"

#include "cedict.h"
#include "readingthreadcall.h"
#include "regionrecognizer.h"
#include "selectioncontext.h"

SelectionAround ScreenSelectionContext::around(const QString &selection, QPointF point)
{
    // Screen coordinates (y down) to the reader's space (y up): the flip
    // about the first screen's height is its own inverse.
    const QPointF at = HoverLookup::cocoaToScreen(point);
    const std::optional<SelectionContext::Result> r = askReadingThread<SelectionContext::Result>(
        [selection, at](AccessibleDesktop *desktop) {
            const std::shared_ptr<RegionRecognizer> recognizer = RegionRecognizer::installed();
            const CEDict &dict = CEDict::shared();
            const SelectionContext::Readers readers{desktop, recognizer.get(), dict.loaded() ? &dict : nullptr};
            return SelectionContext::capture(selection, at, readers);
        },
        kWaitMs);
    if (!r)
        return {selection.trimmed(), {}, {}};
    return {r->text, r->sentence, r->paragraph};
}
