#include "screenrecognition.h"

#include "cedict.h"
#include "debuglog.h"
#include "desktopregionrecognizer.h"
#include "hoverlookup.h"
#include "linemodels.h"
#include "ocrbandreader.h"
#include "ocrcache.h"
#include "ocrpasses.h"
#include "ocrstage.h"
#include "preparationthreads.h"
#include "regionrecognizer.h"
#include "settings.h"
#include "subtitleband.h"
#include "tesseractrecognizer.h"
#include "x11screencapture.h"

namespace {

// The recognisers that read the screen, the rests' first; stopped as the
// program ends.
QList<std::shared_ptr<TesseractRecognizer>> &screenRecognizers()
{
    static QList<std::shared_ptr<TesseractRecognizer>> recognizers;
    return recognizers;
}

// The subtitle band's reader, made with the hover read's recogniser and
// capture before the band exists.
std::shared_ptr<BandReader> &bandReaderSlot()
{
    static std::shared_ptr<BandReader> reader;
    return reader;
}

} // namespace

std::shared_ptr<BandReader> subtitleBandReader()
{
    return bandReaderSlot();
}

bool endScreenReading(QDeadlineTimer deadline)
{
    // The three readers share one pool of engines: stopping one's stops all.
    if (!screenRecognizers().isEmpty())
        screenRecognizers().first()->stopEveryReader();
    // The preparations of the languages read use the same tables: those not
    // begun are dropped, those begun end with the reads.
    const bool prepared = PreparationThreads::shared().end(deadline);
    // The subtitle band's reads share the recogniser: stopped, they end too.
    const bool bandRead = SubtitleBand::endReads(deadline);
    const bool read = HoverLookup::endReads(deadline);
    // Models loading ahead of a read end their load.
    bool modelsLoaded = true;
    for (const std::shared_ptr<TesseractRecognizer> &recognizer : std::as_const(screenRecognizers()))
        modelsLoaded = recognizer->endPreparations(std::chrono::milliseconds(deadline.remainingTime())) && modelsLoaded;
    return read && prepared && bandRead && modelsLoaded;
}

void installScreenRecognition()
{
    // Three readers of one pool of engines, so that each model is loaded
    // once for them all: the rests of the pointer keep theirs for the pause
    // between rests, while a region capture and the subtitle band, explicit
    // acts, release theirs as soon as they are over, which ends none that
    // another reader keeps.
    const auto engines =
        std::make_shared<TesseractEngines>(QString::fromLatin1(TesseractRecognizer::kDebianModels));
    // Models that go give their memory back: the log tells when, for a
    // report of memory that stayed high.
    engines->setEndObserver([](int ended, int loaded) {
        DebugLog::log(QStringLiteral("reconnaissance : %1 moteur(s) terminé(s), %2 encore chargé(s)").arg(ended).arg(loaded));
    });
    // The pointer's rests tell what they found: a model loaded ahead of a
    // rest, or read with on what holds no word, is kept briefly. The band and
    // the region tell nothing: theirs are kept the pause.
    auto recognizer = std::make_shared<TesseractRecognizer>(engines, TesseractEngines::Keep::byOutcome);
    auto regionRecognizer = std::make_shared<TesseractRecognizer>(engines);
    auto bandRecognizer = std::make_shared<TesseractRecognizer>(engines);
    // Subtitles read better with more ground around each line (门 in a
    // Japanese-shaped font came back 让); the pointer's reads keep theirs.
    bandRecognizer->setLineMargin(BandMargin::halfOfHeight);
    screenRecognizers() = {recognizer, regionRecognizer, bandRecognizer};
    // Follows the screens on the main thread; captures on the read's thread.
    auto capture = std::make_shared<X11ScreenCapture>();
    // A reader who chose no script (nor reads a Chinese interface) has one
    // guessed from the voice: the pixels then tell which script is drawn.
    OcrStage::install(std::make_shared<OcrPasses>(
        recognizer, capture, OCRCache::shared(), [] { return Settings::shared().chineseScript(); },
        [] { return Settings::shared().chineseScriptChosen(); }));

    // A region the user chooses is read on the same captures.
    RegionRecognizer::install(std::make_shared<DesktopRegionRecognizer>(regionRecognizer, capture));

    // The subtitle band reads in the languages read.
    bandReaderSlot() =
        std::make_shared<OcrBandReader>(bandRecognizer, capture, LineModels::ofLanguagesReadNow, &CEDict::shared());
    // A model costs tens of megabytes: each is loaded for a read, or ahead
    // of one where a window gives only pixels, so that a user whose reads
    // all succeed through Accessibility carries none.
}
