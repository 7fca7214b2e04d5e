#pragma once

#include "entry.h"
#include "examplerow.h"
#include "hoverresult.h"
#include "keptwords.h"
#include "snapshot.h"
#include "wikiinfo.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class TranslationModel;

// The small services the lookup works over. Each has a real implementation
// on the desktop and a fake in the tests; a service that is not installed
// answers nothing (the lookup checks for a null pointer and goes on).

// Where the pointer is and what is held down, read in one go.
struct PointerState
{
    QPointF pos; // global screen coordinates, y downwards
    bool anyButton = false;
    Qt::KeyboardModifiers modifiers;
    // How long ago the desktop's input monitor saw the pointer's latest
    // move, when it watches moves: a rest is timed from the move itself, not
    // from the pass that noticed it.
    std::optional<qint64> msSinceMove;
};

class PointerSource
{
public:
    virtual ~PointerSource() = default;
    virtual PointerState state() const = 0;
    // `PointerState::msSinceMove` alone, without asking the window system
    // where the pointer is.
    virtual std::optional<qint64> msSinceMove() const = 0;
};

// The window system's view of the program's own windows.
class WindowStacking
{
public:
    virtual ~WindowStacking() = default;
    // Whether the topmost window at `p` is one of the program's visible windows.
    virtual bool ownWindowAt(QPointF p) const = 0;
    // The name of the application in front; empty when the desktop cannot tell.
    virtual QString frontAppName() const = 0;
};

// The screens: their scale factors and whether their content may be captured.
class ScreenList
{
public:
    virtual ~ScreenList() = default;
    // The scale of the first screen holding `p`; none when no screen does.
    virtual std::optional<double> scaleAt(QPointF p) const = 0;
    virtual bool captureAllowed() const { return true; }
};

// One hover read's question and answer.
struct ReadRequest
{
    QPointF point;
    double scale = 2.0;
    Snapshot snapshot;
    QString app;
    quint64 generation = 0;
    // Set by the lookup once the read no longer matters: the pointer has
    // come to rest elsewhere and a newer read took its place. A reader may
    // then end it early (its answer is dropped in any case), so that the
    // newer read does not wait for it.
    std::shared_ptr<const std::atomic<bool>> superseded;
};

struct ReadAnswer
{
    std::optional<HoverResult> result;
    // A language recognised under the pointer while it is not being read.
    std::optional<QString> unlistedLang;
};

// Reads the screen at a point. `done` runs once, on the main thread; a
// reader that hangs may never call it.
class ScreenReader
{
public:
    virtual ~ScreenReader() = default;
    virtual void read(const ReadRequest &request, std::function<void(ReadAnswer)> done) = 0;
    // The pointer is on its way through `point`: what a read there would
    // wait for may start now. Returns at once.
    virtual void prepare(QPointF /*point*/, const Snapshot & /*snapshot*/) {}
};

// Background work: `job` runs off the main thread and returns the step that
// then runs on the main thread.
class TaskRunner
{
public:
    virtual ~TaskRunner() = default;
    virtual void run(std::function<std::function<void()>()> job) = 0;
};

// Shows and closes bubbles. Identifiers are never reused; an identifier of a
// closed bubble answers "not visible".
class PanelHost
{
public:
    using PanelId = quint64;
    virtual ~PanelHost() = default;

    // A word or Chinese bubble for `model`, placed beside `anchor` with `gap`.
    virtual PanelId showWord(const std::shared_ptr<TranslationModel> &model, const HoverResult &result,
                             QPointF anchor, double gap) = 0;
    // A bubble for a sentence in language `src`, titled `title`.
    virtual PanelId showSentence(const QString &text, const QString &src, const QString &fullLine,
                                 const QString &paragraph,
                                 const QStringList &targets, const QString &title, QPointF anchor, double gap) = 0;
    virtual bool isVisible(PanelId id) const = 0;
    virtual std::optional<QRectF> frame(PanelId id) const = 0;
    virtual void moveTopLeft(PanelId id, QPointF topLeft) = 0;
    virtual void close(PanelId id) = 0;
    virtual void markPinned(PanelId id) = 0;
    // The bubble stays where it is, apart from the live one, until closed.
    virtual void markDetached(PanelId id) = 0;
    virtual void fitToContent(PanelId id) = 0;
    // The Chinese words of a selection, or `message` instead of them.
    using WordList = QList<QPair<QString, EntryList>>;
    virtual PanelId showWordList(const QString &text, const WordList &words, const std::optional<QString> &message,
                                 QPointF anchor, double gap) = 0;
    // The drag handle and the close, settings and word-list buttons of the
    // bubble's top strip, once; a non-empty `title` goes on the handle.
    virtual void addControls(PanelId id, const QString &title) = 0;
    // Keeps the text a sentence bubble shows, with the translations its
    // panel has, or adds a star to it; false when `id` shows no sentence.
    virtual bool keepSentence(PanelId id) = 0;
};

// The dictionaries as the text routing and the tick need them.
class WordDictionary
{
public:
    virtual ~WordDictionary() = default;
    // The Chinese dictionary is ready.
    virtual bool loaded() const = 0;
    // Entries of the Chinese headword as written, then in simplified script.
    virtual EntryList entries(const QString &text) const = 0;
    // Entries of the longest Chinese word at the start of `text`.
    virtual EntryList longestMatchEntries(const QString &text) const = 0;
    virtual std::optional<HoverResult> result(const QString &text, const Snapshot &snapshot) const = 0;
    virtual std::optional<HoverResult> resultForWord(const QString &word, const QString &context,
                                                     const QString &lang, const Snapshot &snapshot) const = 0;
    // "fr" or "en" when the word lists place the word in one of them.
    virtual std::optional<QString> enOrFr(const QString &word) const = 0;
    virtual bool readsAsPolish(const QString &text) const = 0;
    // The Chinese words found in `text`, each with its entries, in order.
    virtual QList<QPair<QString, EntryList>> wordsIn(const QString &text) const
    {
        Q_UNUSED(text);
        return {};
    }
    // Equivalents of a word in the definition language `target` from a
    // bilingual dictionary, and that dictionary's name; none when it has none.
    virtual std::optional<std::pair<QStringList, QString>> directTranslations(const QString &word, const QString &lang,
                                                                            const QString &context,
                                                                            const QString &target) const
    {
        Q_UNUSED(word);
        Q_UNUSED(lang);
        Q_UNUSED(context);
        Q_UNUSED(target);
        return std::nullopt;
    }
    // Entries of the Chinese-French dictionary for a Chinese headword.
    virtual EntryList frenchEntries(const QString &text) const
    {
        Q_UNUSED(text);
        return {};
    }
};

// A term of a work the user is reading (absent while no work is known).
struct WorkTerm
{
    QString term;
    QString official;
    QString work;
};

// The works' terms: found in a text, and learned from the AI's explanations.
class TermIndex
{
public:
    virtual ~TermIndex() = default;
    virtual std::optional<WorkTerm> lookup(const QString &text) const = 0;
    // Records the terms an explanation gives for the current work; `source`
    // is the text it explains.
    virtual void learnTerms(const QString &answer, const QString &source) = 0;
    // Takes back the terms an explanation the user found wrong gave.
    virtual void forgetTerms(const QString &answer) = 0;
    // A term of `work` was read: that work becomes the current one, as when
    // the pointer rests on the term.
    virtual void recognizeWork(const QString &work) = 0;
};

// Translating dictionary senses. `done` runs once on the main thread with
// one text per sense, or none when any sense stayed untranslated; `wanted`
// (main thread, may be empty) says whether anyone still waits for them.
class SenseTranslator
{
public:
    virtual ~SenseTranslator() = default;
    virtual bool configured() const = 0;
    virtual void translate(const QStringList &senses, const QString &source, const QString &target,
                           std::function<void(std::optional<QStringList>)> done, std::function<bool()> wanted) = 0;
};

// The AI's questions about a word met while reading. `done` runs once on the
// main thread, with the answer or none.
class WordQuestions
{
public:
    enum class Kind { Explain, Origin, Concept };
    virtual ~WordQuestions() = default;
    virtual void ask(Kind kind, const QString &word, const QString &sentence, const QString &lang,
                     const QString &extra, std::function<void(std::optional<QString>)> done) = 0;
    // The instruction of a corrected re-ask.
    virtual QString retryNote(const QString &previous, const QString &remark) const = 0;
};

// The text selected in another application.
class SelectionSource
{
public:
    virtual ~SelectionSource() = default;
    // The selection made near `point` (global screen coordinates; a source
    // that knows one selection only ignores it), or none when this source
    // cannot tell.
    virtual std::optional<QString> selectedText(QPointF point) const = 0;
    // Moves each time the selection changes hands; none when this source
    // cannot tell, and its text is then taken as new.
    virtual std::optional<quint64> changeCount() const = 0;
};

// The small button offered next to a selection.
class SelectionChipHost
{
public:
    virtual ~SelectionChipHost() = default;
    // Shows the chip at `point`; `fire` runs when it is clicked.
    virtual void show(QPointF point, std::function<void()> fire) = 0;
    virtual void hide() = 0;
};

// The sentence and the paragraph around a selection on screen, with the
// selection snapped to whole words.
struct SelectionAround
{
    QString text;
    QString sentence;
    QString paragraph;
};

class SelectionContextReader
{
public:
    virtual ~SelectionContextReader() = default;
    // Blocks while it reads the screen: never called on the main thread.
    // `point` in global screen coordinates, y downwards.
    virtual SelectionAround around(const QString &selection, QPointF point) = 0;
};

// The example sentences of a word and their translations.
class ExampleSource
{
public:
    virtual ~ExampleSource() = default;
    // The rows for a word read in a sentence; any thread (the task runner's).
    // `definitionExamples` are the example sentences of the word's own
    // dictionary entry, which fill in when the example files have few rows.
    virtual QList<ExampleRow> rows(const QString &word, const QString &lang, const QString &sentence,
                                   const QStringList &definitionExamples) const = 0;
    // A sentence in another language; `done` on the main thread, none when
    // no translation could be made.
    virtual void translate(const QString &text, const QString &from, const QString &to,
                           std::function<void(std::optional<QString>)> done) = 0;
};

// The bubble's translation lines, one per target language ("…" at once,
// then the dictionaries', the translation server's and the AI's answers),
// published into the model while it lives. Main thread.
class LineTranslator
{
public:
    virtual ~LineTranslator() = default;
    // `lang` is the word's language; a Chinese text gives its script
    // ("zh-Hans", "zh-Hant"). `targets` replaces the configured targets.
    // `reading`: the numbered pinyin of the Chinese reading the bubble shows
    // first, whose senses the lines translate (长 cháng "long", not zhǎng
    // "chief"); none for the commonest.
    virtual void translate(const std::shared_ptr<TranslationModel> &model, const QString &word, const QString &lang,
                           const QString &context, const std::optional<QStringList> &targets,
                           const std::optional<QString> &reading) = 0;
    // The lines as `translate` opens them, before any answer, with nothing
    // asked of any service: a bubble built unseen shows them so.
    virtual void showPending(const std::shared_ptr<TranslationModel> &model, const QString &lang,
                             const std::optional<QStringList> &targets) = 0;
};

// The part of speech of a looked-up word and a short detail ("nom",
// "cl. 本"), both in the interface language; none when nothing is known.
// Main thread.
class WordNature
{
public:
    struct Answer
    {
        std::optional<QString> nature;
        std::optional<QString> detail;
        // A Chinese word's numbered pinyin of the reading the class belongs
        // to ("ma5" for 吗 the particle): the bubble shows it first.
        std::optional<QString> reading;
    };
    virtual ~WordNature() = default;
    virtual Answer detect(const HoverResult &result) const = 0;
};

// The contextual extras of a looked-up word: its conversion lines, whether
// it names a place, and its encyclopedia summary. Main thread.
class WordExtras
{
public:
    virtual ~WordExtras() = default;
    // The quantity lines ("📏 …"), then the money line ("💱 …").
    virtual QStringList conversions(const QString &word, const QString &lang, const QString &sentence) const = 0;
    // `gloss` is the definition text of a non-Chinese word; `entries` a Chinese word's.
    // `sentence`: the text the word was read in.
    virtual bool isPlace(const QString &word, const QString &lang, const QString &gloss, const EntryList &entries,
                         const QString &sentence) const = 0;
    // `at`: where the word stands in `sentence` (UTF-16 offset), -1 when unknown.
    virtual bool isSummaryCandidate(const QString &word, const QString &lang, const QString &gloss,
                                    const EntryList &entries, const QString &sentence, qsizetype at) const = 0;
    // `done` runs once, on the main thread, with the summary or none.
    virtual void fetchSummary(const QString &title, const QString &lang,
                              std::function<void(std::optional<WikiInfo>)> done) = 0;
};
