#pragma once

#include "hoverresult.h"
#include "wikidict.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Reading the screen, the text half: given a text and the UTF-16 offset of
// the pointer in it, which word is meant, in which language, under which
// dictionary form, and in which sentence. No instances; every function may
// run on any thread and keeps no state but the two published statics.
class AccessibleDesktop;
class AccessibleTextElement;
class CEDict;
struct Snapshot;

class HoverLookup
{
public:
    // ---- The word at a position.

    // Which word `index` (UTF-16) points at in `text`, in which language,
    // with what the dictionaries give for it; none when nothing is read
    // there or its language is not being read (then `unlistedLang` may
    // name that language).
    static std::optional<HoverResult> result(const QString &text, qsizetype index, const CEDict &dict,
                                             const Snapshot &snapshot);
    // The same, without the word's place in its sentence.
    static std::optional<HoverResult> unplacedResult(const QString &text, qsizetype index, const CEDict &dict,
                                                     const Snapshot &snapshot);
    // The dictionary form of the word at `index` and what the dictionaries of
    // `lang` say of it.
    static std::optional<HoverResult> dictionaryForm(const QString &text, qsizetype index, const QString &lang,
                                                     const Snapshot &snapshot);
    // A word already known, with the sentence it came from (picked or
    // selected text).
    static std::optional<HoverResult> resultForWord(const QString &word, const QString &context,
                                                    const QString &lang, const CEDict &dict,
                                                    const Snapshot &snapshot);
    // A word result from the word list of `lang` (ja, ru, pl, fr).
    static std::optional<HoverResult> wordListResult(const QString &word, const QString &lang, const QString &text,
                                                     qsizetype index, const Snapshot &snapshot);
    // "→ lemma · label — glosses": a sense of the word that an inflected
    // form points to.
    static QString lemmaLine(const WikiDict::Sense &sense, const QString &lemma);

    // ---- What the last read left for the main thread. Written by the lookup
    // task, read by the bubble placement, the click shield and the language
    // hint; safe from any thread.

    // Where the last word read under the pointer lies (Accessibility screen
    // space: origin top-left of the first screen, y downwards).
    static std::optional<QRectF> lastWordRect();
    static void setLastWordRect(std::optional<QRectF> rect);
    // A language recognised under the pointer while it is not being read.
    static std::optional<QString> unlistedLang();
    static void setUnlistedLang(std::optional<QString> lang);
    // From `holdLastRead` to `releaseLastRead` the two values above, as the
    // calling thread sets them, are held for it alone, and published at the
    // release only when `publish`: two reads may overlap on the hover read's
    // threads, and one that no longer matters must not leave its word's
    // place for the bubble of the other.
    static void holdLastRead();
    static void releaseLastRead(bool publish);

    // ---- Screen spaces.

    // Window-system space (origin bottom-left of the first screen, y up) to
    // Accessibility space (origin top-left, y down): y' = first screen's
    // height - y; without a screen, y' = -y.
    static QPointF cocoaToScreen(QPointF point, std::optional<double> firstScreenHeight);
    // The same with the first screen that the installed services report.
    static QPointF cocoaToScreen(QPointF point);

    // ---- Sentences and trace.

    // The sentence of `text` around the UTF-16 `index`, trimmed; the whole
    // text when that sentence is only blanks.
    static QString sentenceRange(const QString &text, qsizetype index);
    // The sentence of `text` that holds `word` (the occurrence nearest the
    // middle), cut around the word when it has 261 characters or more,
    // without line breaks.
    static QString context(const QString &word, const QString &text);
    // At most 10 UTF-16 units of the text from 3 before `index`, line
    // breaks as blanks; for the trace.
    static QString excerpt(const QString &text, qsizetype index);

    // ---- Reading the screen at a point.

    // A text read at a point and the UTF-16 offset, in it, of the character
    // under the point (0 <= index < text's length, text not empty).
    struct TextAt
    {
        QString text;
        qsizetype index = 0;
        bool operator==(const TextAt &) const = default;
    };

    // The text under a point (Accessibility space) through the desktop's
    // accessibility interface: a window of at most 400 units around the
    // character whose bounds hold the point, or the visual line of browser
    // content (with the lines below that its sentence runs into, as
    // axWebText). Sets `lastWordRect` to that character's bounds.
    static std::optional<TextAt> axText(QPointF point, AccessibleDesktop &desktop);
    // The visual line under the point of browser content and the pointer's
    // offset in it, followed by the next lines of the element while the
    // sentence at the pointer runs on (WrappedSentence: at most a few, each
    // asked once); none on blanks, punctuation and symbols. Sets
    // `lastWordRect` to the bounds of the character read.
    static std::optional<TextAt> axWebText(AccessibleTextElement &element, QPointF point);
    // How long an application whose first request gave no text is read
    // again (pauses of 10 ms growing to 100 ms). Firefox answers it with
    // nothing and the same request a moment later right; on a heavily loaded
    // machine that moment may pass a second, and its first answer may come
    // late. It happens once per application.
    static constexpr qint64 kFirstContactPatienceMs = 2500;
    // How long the element found under the point is asked again when a
    // request to it fails (pauses of 10 ms growing to 100 ms). It answered a
    // moment ago, so it is busy rather than frozen (a loaded machine delays
    // a toolkit's answer past the time-out); the pixels would read the same
    // text in seconds, worse, and with every language's recognition models.
    static constexpr qint64 kBusyPatienceMs = 800;
    // The same for a browser's page. A browser answers from the thread that
    // lays out and paints its pages, which a loaded machine holds up for
    // seconds at a time; the pixels of a page take as long there, and read
    // it worse.
    static constexpr qint64 kBrowserBusyPatienceMs = 2500;
    // Whether the screen may be captured; the platform is asked at most once
    // every 3 s. Any thread.
    static bool screenCaptureAllowed();
    static constexpr qint64 kCaptureRecheckMs = 3000;
    // Closes a read's trace with the step, the result's key (or "rien") and
    // the time since `start`, and writes it to the diagnostic log; returns
    // the result unchanged.
    static std::optional<HoverResult> logTrace(std::optional<HoverResult> result, const QString &step,
                                               const QString &trace, std::chrono::steady_clock::time_point start);
    // One whole read at a rest point of the pointer (window-system space:
    // origin bottom-left of the first screen, y up), on the calling thread:
    // Accessibility first, then the recognition stage; one trace line per
    // read unless the dictionary is not loaded or no language is read.
    // `desktop` may be null (no accessibility reader).
    static std::optional<HoverResult> read(QPointF point, const CEDict &dict, double scale, const Snapshot &snapshot,
                                           const QString &app, AccessibleDesktop *desktop);
    // The same on the reading thread, which holds its own accessibility and
    // X connections. `done` runs on `receiver`'s thread with the `generation`
    // it was given, so the caller can drop the answer of an older read.
    // Without `app` the active window's name is asked on the reading thread.
    // `dict` must outlive the read.
    // Accessibility is read on the reading thread; the recognition stage,
    // where it gives no text, on a thread of its own, so that a slow pixel
    // read does not hold up the next read's Accessibility. A read whose
    // `superseded` is set by the time a thread takes it up (a newer read
    // took its place) ends there, answering nothing.
    using LookupDone = std::function<void(quint64 generation, std::optional<HoverResult> result)>;
    static void lookup(QPointF point, const CEDict &dict, double scale, const Snapshot &snapshot,
                       std::optional<QString> app, quint64 generation, QObject *receiver, LookupDone done,
                       std::shared_ptr<const std::atomic<bool>> superseded = {});

    // Starts the threads that reads run on (the reading thread and the
    // pixels'). Main thread, at the start: a thread takes the scheduling
    // priority of the thread that makes it, and made on a first use from a
    // preparation (which runs below the program) it would run every later
    // read below the program too.
    static void startThreads();
    // Runs `job` on the reading thread with its accessibility reader (null
    // when there is none): the desktop's accessibility library serves one
    // thread only.
    static void onReadingThread(std::function<void(AccessibleDesktop *desktop)> job);
    // Makes and prepares the reading thread's accessibility reader (its
    // connections, the desktop's applications: what a first rest would ask
    // there itself), and reads a Chinese sample with `dict` on the calling
    // thread, not the reading thread, where a rest would wait behind it: the
    // character cuts and the tables behind a Chinese result are there before
    // the user's first rest. Any thread, once `dict` is loaded; returns once
    // the sample is read.
    static void warmUp(const CEDict &dict);
    // The pointer moves at `point` (in the accessibility screen space, y
    // downwards, as the lookup's rests): when the window there
    // gives no accessible text, the recognition models a read of its pixels
    // waits for start loading on their own threads, so that the rest that
    // follows waits less for them. Asks no application; nothing when they
    // are loaded or loading already. Main thread.
    static void prepareRead(QPointF point, const Snapshot &snapshot);
    // Ends the threads that reads run on, as the program ends: reads not
    // begun are dropped, the running ones end (a recogniser stopped first
    // makes that quick). True when both threads ended before the deadline;
    // otherwise a read still runs, and the process must not tear down what
    // it uses. Main thread; no read is asked afterwards.
    static bool endReads(QDeadlineTimer deadline);

    static constexpr qsizetype kLongSentence = 261;   // characters
    static constexpr qsizetype kContextBefore = 120;  // UTF-16 units
    static constexpr qsizetype kContextFromWord = 140; // UTF-16 units

    // ---- Words and readings.

    // The word token of `text` at the UTF-16 `index` for the locale, trimmed
    // of punctuation and blanks (possibly empty); none on blanks or outside.
    static std::optional<QString> wordToken(const QString &text, qsizetype index, const QString &locale);
    // (kana reading, Latin reading) of a Russian or Japanese text; the kana
    // part is empty when it would repeat the text.
    static std::optional<std::pair<QString, QString>> readings(const QString &text, const QString &lang);
    // True when every gloss names another word ("plural of chat").
    static bool allFormOfGlosses(const QStringList &glosses);

    // ---- Japanese.

    struct JapaneseHit
    {
        QString surface;  // the stretch as written
        QString key;      // the form under which the entry was reached
        QString headword; // the word list's own written form
        WikiDict::Entry entry;
    };

    static QString expandIterationMark(const QString &text);
    static void japaneseVerbCandidates(const QString &stem, QStringList &candidates);
    static QString romanize(const QString &text);
    static std::optional<WikiDict::Match> headwordByReading(const QString &text, WikiDict &dict,
                                                            bool admitWithoutKana);
    static bool isVerbOrAdjective(const WikiDict::Entry &entry);
    static QStringList japaneseDeinflect(const QString &form);
    // The longest stretch around the index that the Japanese word list knows.
    static std::optional<JapaneseHit> japaneseWordAt(const QString &text, qsizetype index);
    static std::optional<JapaneseHit> japaneseWordAt(const QString &text, qsizetype index, WikiDict *dict);

    // ---- Latin-script languages.

    struct ElisionSplit
    {
        QString prefix; // the elided form as written, apostrophe included
        QString full;   // the full form ("le", "que"…, or "si")
        QString word;   // what follows the apostrophe
        bool onPrefix = false;
        bool operator==(const ElisionSplit &) const = default;
    };

    static bool hasPolishLetters(const QString &text);
    // The Polish word list's entry of `word` read at `index` of `text`, or of
    // its dictionary form when the list lacks the form; none when neither is listed.
    static std::optional<HoverResult> polishResult(const QString &word, const QString &text, qsizetype index,
                                                   const Snapshot &snapshot);
    // A word as the dictionaries hold it: composed (NFC). A run longer than
    // any word (thousands of combining marks) is left as it is: composing it
    // would cost far more than it could find.
    static QString composedWord(const QString &word);
    static bool isPolishWord(const QString &text, qsizetype index);
    static std::optional<QString> enOrFr(const QString &word);
    static QString frOrEnBySentence(const QString &text, const QString &preferred);
    // French or English by the words of `sentence` that only one of the two
    // word lists knows; none when they do not tell.
    static std::optional<QString> enOrFrByWords(const QString &sentence);
    static std::optional<ElisionSplit> splitElision(const QString &text, qsizetype index);
    static bool followsClitic(const ElisionSplit &split);
};
