#pragma once

#include "charscripts.h"
#include "hoverresult.h"
#include "ocrcache.h"
#include "ocrhittest.h"
#include "ocrrecognition.h"
#include "ocrstage.h"
#include "screencapture.h"
#include "textrecognizer.h"

#include <QHash>
#include <QImage>
#include <functional>
#include <future>
#include <memory>
#include <vector>

// The recognition stage of the hover read: the lines of each pass, from the
// cache when fresh lines hold the point, else from one capture around the
// point recognised by every pass at once; then the passes weighed: only a
// dictionary word at the pointer counts, the first in a fixed order unless a
// later pass is clearly surer of its reading; nothing when no pass reads one.
// The Chinese and Japanese models all read Han characters, each as its own
// script: where their readings disagree, the one that forms more words of
// its script stands, and the others' words there are not shown.
// A sentence that the line's end cuts goes on in the lines below it.
class OcrPasses : public OcrStage
{
public:
    static constexpr double kCaptureWidth = 900;
    static constexpr double kCaptureHeight = 130;

    // `chineseScript` tells the Chinese script the user reads ("zh-Hans" when
    // empty); `chineseScriptKnown` whether the user chose it, or it is only
    // a guess (known when empty).
    OcrPasses(std::shared_ptr<const TextRecognizer> recognizer, std::shared_ptr<ScreenCapture> capture,
              OCRCache &cache = OCRCache::shared(), std::function<QString()> chineseScript = {},
              std::function<bool()> chineseScriptKnown = {});

    // `step` holds the tokens of the passes that gave nothing followed by the
    // step of the one that answered (empty when none did), so that the trace
    // + " " + `step` is the read's line before its result.
    Outcome lookupOCR(const QStringList &passes, QPointF point, double scale, const CEDict &dict,
                      const Snapshot &snapshot) override;
    // The passes are weighed as their reads end: `decided` has the outcome
    // as soon as the passes still being read cannot change it (a pass that
    // comes after the chosen one in the order replaces it only when clearly
    // surer, which a word read surely enough leaves no room for), and the
    // call returns once every pass has been read and its lines cached.
    Outcome lookupOCRAsDecided(const QStringList &passes, QPointF point, double scale, const CEDict &dict,
                               const Snapshot &snapshot,
                               const std::function<void(const Outcome &)> &decided) override;

    bool readPrepared(const QStringList &passes, const QStringList &latin) const override;
    QStringList prepareRead(const QStringList &passes, const QStringList &latin) override;
    // The languages whose readings a read of `passes` answers with: the
    // Chinese and Japanese ones (the second Chinese script only when the
    // user's is a guess, else it is read only when the first is unsure) and
    // the first Latin one read, should the line go on in it; without those,
    // the first language of each pass (of `latin`, the Latin languages read,
    // for the "latin" pass; all three when it is empty).
    QStringList answerLanguages(const QStringList &passes, const QStringList &latin) const;

    // What each pass finds under the point, one hit per reading of the line
    // (a pass without a hit is absent). `latin`: the languages of the
    // "latin" pass being read.
    QHash<QString, QList<OcrHitTest::Hit>> ocrHits(const QStringList &passes, QPointF point, double scale,
                                                   const QStringList &latin = {});

    // 900 × 130 centred on the point, cut to the display that holds the point
    // (uncut when none does).
    static QRectF captureRect(QPointF point, const QList<QRectF> &displays);

    // A result the dictionaries know: Chinese entries, or a definition.
    static bool isDictionaryWord(const HoverResult &result);
    // A word a pixel read may show: one the dictionaries know, or one its
    // language's lexicon spells so though no dictionary defines it (an
    // English pronoun: "somebody"), whose bubble shows its class and
    // pronunciation as it does on the text path. A misreading the lexicon
    // does not spell stays out.
    static bool isKnownWord(const HoverResult &result);
    // Whether the CJK characters of the result's word, as the hit's line
    // holds it (else the character under the pointer), were each read
    // surely (kSureCharacter); true when the recogniser told nothing per
    // character.
    static bool confidentWord(const OcrHitTest::Hit &hit, const HoverResult &result);
    static constexpr double kSureCharacter = 90;
    // Whether a Chinese word read by a model of one script is a dictionary
    // headword of that script: each model reads the other script's glyphs as
    // its own, so a word of the other script is a misreading.
    static bool inScriptRead(const OcrHitTest::Hit &hit, const HoverResult &result);
    // One reading of the line under the pointer by a pass whose model reads
    // Han characters ("zh": either Chinese script's model; "ja").
    struct Reading
    {
        QString pass;
        OcrHitTest::Hit hit;
    };
    // The readings of a Chinese line by the Chinese models and by the
    // Japanese one, best claim first: the reading that forms more words of
    // its own script (`ReadingChoice::chineseScore`, as the region capture
    // and the band weigh them); at a tie the Chinese models' before the
    // Japanese one's, and of those the user's script's (`userScript`; none
    // when it is only a guess), else the recogniser's first: the one that
    // looks like the glyphs.
    static QList<Reading> rankedReadings(const QHash<QString, QList<OcrHitTest::Hit>> &hits, bool chinese,
                                         bool japanese, const QString &userScript, const CEDict &dict);
    // Whether another reading of `ranked` reads a character of the result's
    // word (as the hit's line holds it, else the character under the
    // pointer) as another character, and `ranked[at]` has no better claim
    // to it. The two readings' characters are matched in order, so that a
    // character one of them dropped or added moves nothing. The Japanese
    // reading claims nothing of a Chinese reading's word in a sentence
    // without kana, as the text's own words are judged. Each Chinese model reads the other script's glyphs as its own
    // or as a look-alike: a character only its own script has (图 from the
    // simplified model) is what is drawn, and the other model's common
    // character there (回) is its guess. Where both or neither of two
    // Chinese readings hold such a character, the reading ranked first
    // stands. Where a Chinese and the Japanese reading disagree (a kana
    // against a Han character too), the one clearly surer of its line
    // (kClearlySurer) stands, else the one ranked first; neither, when a
    // recogniser told no confidence for its line.
    static bool contradicted(const HoverResult &result, const QList<Reading> &ranked, qsizetype at,
                             const CEDict &dict);
    // Whether `ranked[k]` has the better claim to the line than
    // `ranked[at]`, as contradicted weighs it where their characters differ
    // and neither holds one only its script has.
    static bool claimsOver(const QList<Reading> &ranked, qsizetype k, qsizetype at);
    // Where the result's word stands on screen: the boxes of its characters in
    // the hit's line (the character under the pointer for a word the line does
    // not hold as such); the line's rectangle when the recogniser told no box
    // per character. The bubble goes beside it, not beside the whole line.
    static QRectF wordPlace(const OcrHitTest::Hit &hit, const HoverResult &result);
    // The UTF-16 range [first, second) of `word` in the hit's text that
    // holds the hit's character.
    static std::optional<std::pair<qsizetype, qsizetype>> wordSpan(const OcrHitTest::Hit &hit, const QString &word);
    // Kana at the hit's character or within kKanaReach characters of it,
    // in its clause (no punctuation or blank between).
    static bool kanaNear(const OcrHitTest::Hit &hit);
    // How sure the recogniser was of the characters near the hit's (as
    // kanaNear takes them): their mean told confidence; the line's when it
    // told none per character.
    static double nearConfidence(const OcrHitTest::Hit &hit);
    static constexpr qsizetype kKanaReach = ::kKanaReach;
    // How much surer (0 to 100) a later pass must be to replace an earlier one.
    static constexpr double kClearlySurer = 8;

    // A blank this many line heights high or more parts two paragraphs;
    // text lines stand closer.
    static constexpr double kParagraphGap = 0.9;

    // Whether the word chosen at `chosen` in the weighing order (-1: none),
    // read with `confidence` (below 0: untold), stands whatever the passes
    // still being read (`pending`) read.
    static bool settles(const std::vector<QString> &order, qsizetype chosen, double confidence,
                        const QStringList &pending);

private:
    // The pixels of a capture and the screen rectangle they show.
    struct Seen
    {
        QImage image;
        QRectF rect;
    };
    // One capture's passes: those read, with what each found under the
    // point, and those still being read, in their order, each on a worker
    // of its own.
    struct Reads
    {
        QHash<QString, QList<OcrHitTest::Hit>> hits;
        QStringList pending;
        QHash<QString, std::shared_future<QList<OCRLine>>> lines;
        QPointF point;
        QRectF rect;
        QImage image;
        quint64 generation = 0;
    };
    // A word chosen among the passes' readings, and the trace of how.
    struct Candidate
    {
        QString pass;
        HoverResult result;
        QString step;
        double confidence;
        OcrHitTest::Hit hit;
    };
    struct Choice
    {
        std::optional<Candidate> chosen;
        QStringList steps; // one per pass weighed, in order
        qsizetype chosenStep = -1;
        // Whether the passes still being read can no longer change it.
        bool settled = false;
    };
    // The passes read from the cache, and the reads of the others started
    // on one capture (left in `seen`).
    Reads startReads(const QStringList &passes, QPointF point, double scale, const QStringList &latin, Seen *seen);
    // Waits for the first pass still being read, caches its lines and
    // takes its hits.
    void collectNext(Reads &reads);
    // The word of the passes read so far, and whether it stands.
    Choice choose(const QHash<QString, QList<OcrHitTest::Hit>> &hits, const QStringList &pending, const CEDict &dict,
                  const Snapshot &snapshot) const;
    // The read's outcome from the word chosen: its sentence run on below
    // its line, and its place.
    Outcome outcomeOf(Choice choice, double scale, const Seen &seen);
    // The pixels of `band`: from `seen` when it holds them, else captured.
    QImage bandPixels(const QRectF &band, const Seen &seen, double scale) const;
    // ocrHits, and in `seen` the capture it read (left alone when it read
    // none).
    QHash<QString, QList<OcrHitTest::Hit>> ocrHits(const QStringList &passes, QPointF point, double scale,
                                                   const QStringList &latin, Seen *seen);
    // The hit's line followed by the visual lines below it that its sentence
    // at the pointer runs into (WrappedSentence): each read from the band
    // under the line before, from a little left of the hit's line to a
    // little past its end, in the hit's recognition language. The band's
    // pixels come from `seen` (the read's capture), else from the capture
    // kept with cached lines, when it holds them, else from a capture of
    // their own. A line is taken only when it begins no farther
    // right than the hit's line and lies less than kParagraphGap line
    // heights below the one before; a line that runs past a side of its
    // band is the last taken. The hit's text alone when its line is cut at
    // a side of its capture.
    QString withFollowingLines(const OcrHitTest::Hit &hit, const QString &pass, double scale, Seen seen);

    // The reader of the user's settings now.
    OcrRecognition::Reader reader() const;

    std::shared_ptr<const TextRecognizer> m_recognizer;
    std::shared_ptr<ScreenCapture> m_capture;
    OCRCache &m_cache;
    std::function<QString()> m_chineseScript;
    std::function<bool()> m_chineseScriptKnown;
};
