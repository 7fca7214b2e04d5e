#pragma once

#include "hoverresult.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class CEDict;
struct Snapshot;

// The recognition stage of the hover read: where Accessibility gives no text
// at the point, the screen around it is captured and read. Runs on the read's
// worker thread.
class OcrStage
{
public:
    // What the stage found and the trace step that tells how ("OCR zh «…»",
    // "capture impossible", …); the hover read writes its one trace line
    // from it.
    struct Outcome
    {
        std::optional<HoverResult> result;
        QString step;
    };

    virtual ~OcrStage() = default;

    // `passes` in the order "zh", "th", "ja", "ru", "latin" (only those being
    // read); `point` in the accessibility screen space (origin top-left of the
    // first screen, y downwards); `scale` the backing scale of the screen
    // under the point.
    virtual Outcome lookupOCR(const QStringList &passes, QPointF point, double scale, const CEDict &dict,
                              const Snapshot &snapshot) = 0;
    // The same, telling `decided` the outcome as soon as it is known, which
    // may be before the call ends (reads that can no longer change it are
    // still under way); the call returns the same outcome once they end.
    virtual Outcome lookupOCRAsDecided(const QStringList &passes, QPointF point, double scale, const CEDict &dict,
                                       const Snapshot &snapshot,
                                       const std::function<void(const Outcome &)> &decided)
    {
        Outcome outcome = lookupOCR(passes, point, scale, dict, snapshot);
        if (decided)
            decided(outcome);
        return outcome;
    }

    // Whether what a first read of `passes` waits for (the models its
    // answer needs) is loaded or loading; `latin`: the languages of the
    // "latin" pass being read (`LineModels::latinRead`). Any thread.
    virtual bool readPrepared(const QStringList & /*passes*/, const QStringList & /*latin*/) const { return true; }
    // Starts loading it, without waiting: the pointer is on its way to
    // pixel text. The recognition languages it loads for; none when it
    // cannot read the screen. Any thread.
    virtual QStringList prepareRead(const QStringList & /*passes*/, const QStringList & /*latin*/) { return {}; }

    // The installed stage; null when none is (then the read ends without it).
    // Any thread.
    static std::shared_ptr<OcrStage> installed();
    static void install(std::shared_ptr<OcrStage> stage);
};
