/*
 * Lets a test drive a whole `Lookup` without screen, network or real time. Answers are set in the
 * public fields of the fakes, and the calls they receive are read back from their lists.
 * `LookupRig` makes the fakes, hands them over in a `LookupServices` and keeps shared pointers to
 * them, so a test can change an answer while the lookup runs. Time moves through `run`, which
 * advances the clock and ticks. Background jobs, sense translations, questions and, on request,
 * screen reads wait in queues until the test releases them, in the order it wants to examine.
 */
#pragma once

// In-memory stand-ins for every service of the lookup, and a rig that wires
// them to one `Lookup` over a fake clock and fresh settings.

#include "fakeclock.h"
#include "fakes.h"
#include "keptwordsstub.h"
#include "languagerecognizer.h"
#include "lookup.h"
#include "hovertick.h"
#include "memoryuserdefaults.h"
#include "settings.h"
#include "translationmodel.h"

#include <QList>
#include <QMap>
#include <deque>

// The age of the last move is part of `now` and does not grow with the fake clock; a test that
// needs another age sets it.
struct FakePointer : PointerSource
{
    PointerState now;
    PointerState state() const override { return now; }
    std::optional<qint64> msSinceMove() const override { return now.msSinceMove; }
};

struct FakeStacking : WindowStacking
{
    QList<QRectF> ownWindows;
    QString app = QStringLiteral("gedit");
    // `QRectF::contains` counts the edges as inside, so a point on the border of a window is over
    // it.
    bool ownWindowAt(QPointF p) const override
    {
        for (const QRectF &r : ownWindows)
            if (r.contains(p))
                return true;
        return false;
    }
    QString frontAppName() const override { return app; }
};

struct FakeScreens : ScreenList
{
    QList<QPair<QRectF, double>> screens{{QRectF(0, 0, 1920, 1080), 1.0}};
    bool allowed = true;
    // The first screen that holds the point wins. With the default screen, (100, 100) gives 1.0
    // and (2000, 500) gives nothing, as a point off every screen.
    std::optional<double> scaleAt(QPointF p) const override
    {
        for (const auto &s : screens)
            if (s.first.contains(p))
                return s.second;
        return std::nullopt;
    }
    bool captureAllowed() const override { return allowed; }
};

// A screen that answers from a script of words by region; with `hang` set the
// answers are kept back until the test releases them.
struct ScriptedReader : ScreenReader
{
    struct Word
    {
        QRectF where;
        HoverResult result;
    };
    QList<Word> words;
    // Given as the language of the answer only where no scripted word lies under the point.
    std::optional<QString> unlisted;
    bool hang = false;
    QList<ReadRequest> requests;
    // Reads waiting for release, oldest first, each with the answer worked out when it was asked.
    std::deque<std::pair<ReadAnswer, std::function<void(ReadAnswer)>>> held;

    // The loop does not stop at a match, so where regions overlap the word added last wins. A test
    // can thus cover an earlier word by appending another one.
    ReadAnswer answerFor(QPointF p) const
    {
        ReadAnswer a;
        for (const Word &w : words)
            if (w.where.contains(p))
                a.result = w.result;
        if (!a.result)
            a.unlistedLang = unlisted;
        return a;
    }
    void read(const ReadRequest &request, std::function<void(ReadAnswer)> done) override
    {
        requests.append(request);
        // The answer is fixed here, before any waiting: changing `words` while a read is held does
        // not alter what it will deliver.
        ReadAnswer a = answerFor(request.point);
        if (hang)
            held.emplace_back(a, std::move(done));
        else
            done(a);
    }
    // Where the reader was told to prepare for a read.
    QList<QPointF> prepared;
    void prepare(QPointF point, const Snapshot & /*snapshot*/) override { prepared.append(point); }
    // Needs at least one held read. The entry is taken off the queue before its callback runs,
    // because the callback may start another read that is held in turn.
    void releaseOldest()
    {
        auto [answer, done] = std::move(held.front());
        held.pop_front();
        done(answer);
    }
    // Lets answers arrive out of order: with reads A and B held, this delivers B, and A can follow
    // through `releaseOldest` as a late answer.
    void releaseNewest()
    {
        auto [answer, done] = std::move(held.back());
        held.pop_back();
        done(answer);
    }
};

// Background jobs run when the test says so, in order.
struct QueuedTasks : TaskRunner
{
    // A job has two halves: calling it does the work and returns a second function, which takes
    // the result back to the caller.
    std::deque<std::function<std::function<void()>()>> jobs;
    void run(std::function<std::function<void()>()> job) override { jobs.push_back(std::move(job)); }
    // Runs the job at `index` and leaves the others in order: with A, B and C queued, `runOne(1)`
    // runs B and leaves A and C. An index past the end throws, as `at` checks it.
    void runOne(size_t index = 0)
    {
        auto job = std::move(jobs.at(index));
        // Removed before it runs, since either half may queue a further job and change the deque.
        jobs.erase(jobs.begin() + qsizetype(index));
        // Both halves run here one after the other, on the test's own thread. The first must
        // return something callable.
        job()();
    }
    // Also runs jobs queued by the jobs it runs, so it ends only once they stop queueing more.
    void drain()
    {
        while (!jobs.empty())
            runOne();
    }
};

struct FakePanels : PanelHost
{
    // One record serves word, sentence and list panels alike. What a panel was not shown with
    // keeps its default, so `result`, `sentence` and `wordList` tell the kinds apart.
    struct Panel
    {
        PanelId id = 0;
        std::shared_ptr<TranslationModel> model; // held as the view holds it
        // The senses the model held when the view was made on it.
        QStringList defTransAtShow;
        QStringList directAtShow;
        std::optional<HoverResult> result;
        QString sentence;
        QString src;
        QStringList targets;
        bool wordList = false;
        QString listText;
        WordList words;
        std::optional<QString> message;
        QRectF frame;
        bool visible = true;
        bool pinnedLook = false;
        bool detachedLook = false;
        int fits = 0;
    };
    QMap<PanelId, Panel> panels;
    // Starts at 1, so 0, the default in `Panel`, does not belong to a panel that was added.
    PanelId next = 1;
    QSizeF size{300, 200};

    // Places the frame from the anchor: 20 to its left and `gap` below it. With anchor (100, 50)
    // and gap 10 the frame starts at (80, 60) and is 300 by 200. Changing `size` affects panels
    // added later, not those already there.
    PanelId add(Panel p, QPointF anchor, double gap)
    {
        p.id = next++;
        p.frame = QRectF(anchor.x() - 20, anchor.y() + gap, size.width(), size.height());
        panels.insert(p.id, p);
        return p.id;
    }
    PanelId showWord(const std::shared_ptr<TranslationModel> &model, const HoverResult &result, QPointF anchor,
                     double gap) override
    {
        Panel p;
        p.model = model;
        p.result = result;
        p.defTransAtShow = model->defTrans();
        p.directAtShow = model->direct();
        return add(p, anchor, gap);
    }
    PanelId showSentence(const QString &text, const QString &src, const QString &, const QString &,
                         const QStringList &targets, const QString &, QPointF anchor, double gap) override
    {
        Panel p;
        p.sentence = text;
        p.src = src;
        p.targets = targets;
        return add(p, anchor, gap);
    }
    PanelId showWordList(const QString &text, const WordList &words, const std::optional<QString> &message,
                         QPointF anchor, double gap) override
    {
        Panel p;
        p.wordList = true;
        p.listText = text;
        p.words = words;
        p.message = message;
        return add(p, anchor, gap);
    }
    // A closed panel has left the map and counts as not visible; one still there can be hidden by
    // clearing its `visible`.
    bool isVisible(PanelId id) const override { return panels.contains(id) && panels[id].visible; }
    std::optional<QRectF> frame(PanelId id) const override
    {
        if (!panels.contains(id))
            return std::nullopt;
        return panels[id].frame;
    }
    void moveTopLeft(PanelId id, QPointF topLeft) override
    {
        // The check matters here and in the marking methods: `[]` on a `QMap` that can be changed
        // inserts a default entry for an unknown id, so a late call would bring a closed panel
        // back.
        if (panels.contains(id))
            panels[id].frame.moveTopLeft(topLeft);
    }
    void close(PanelId id) override { panels.remove(id); }
    void markPinned(PanelId id) override
    {
        if (panels.contains(id))
            panels[id].pinnedLook = true;
    }
    void markDetached(PanelId id) override
    {
        if (panels.contains(id))
            panels[id].detachedLook = true;
    }
    // Only counted; the frame keeps its size.
    void fitToContent(PanelId id) override
    {
        if (panels.contains(id))
            ++panels[id].fits;
    }
    // Succeeds only for an open panel that has a sentence, so word and list panels answer no. A
    // second call for the same panel adds the sentence again.
    bool keepSentence(PanelId id) override
    {
        if (!panels.contains(id) || panels[id].sentence.isEmpty())
            return false;
        keptSentences << panels[id].sentence;
        return true;
    }
    QStringList keptSentences;
    void addControls(PanelId, const QString &) override {}
};

struct FakeDictionary : WordDictionary
{
    bool isLoaded = true;
    QHash<QString, EntryList> chinese;
    // lang -> word -> result
    QHash<QString, QHash<QString, HoverResult>> words;
    QHash<QString, QString> enOrFrGuess;
    QStringList asked; // "lang:word" in order

    bool loaded() const override { return isLoaded; }
    EntryList entries(const QString &text) const override { return chinese.value(text); }
    // Shortens the text from the end until a headword is left. With 头 and 头发 in `chinese`, 头发长 is
    // tried whole, then as 头发, which matches, so 头 is not reached. No match gives an empty list.
    EntryList longestMatchEntries(const QString &text) const override
    {
        for (qsizetype n = text.size(); n > 0; --n)
            if (chinese.contains(text.left(n)))
                return chinese.value(text.left(n));
        return {};
    }
    // Notes the question before looking, so `asked` shows misses as well as hits.
    std::optional<HoverResult> find(const QString &lang, const QString &word)
    {
        asked << lang + QLatin1Char(':') + word;
        const auto byLang = words.value(lang);
        if (byLang.contains(word))
            return byLang.value(word);
        return std::nullopt;
    }
    std::optional<HoverResult> result(const QString &text, const Snapshot &snap) const override
    {
        // The interface makes the lookup const, but `find` has to add to `asked`. The cast is
        // valid because the rig creates the dictionary as a non-const object.
        auto *self = const_cast<FakeDictionary *>(this);
        // Tries the languages in this fixed order, skips those switched off and stops at the first
        // hit. With French and English on and a word known only in English, `asked` gains "fr:"
        // and then "en:" with the word.
        for (const auto &[on, lang] : {std::pair{snap.fr, "fr"}, {snap.en, "en"}, {snap.ja, "ja"}, {snap.ru, "ru"},
                                      {snap.th, "th"}, {snap.pl, "pl"}})
            if (on)
                if (auto r = self->find(QLatin1String(lang), text))
                    return r;
        return std::nullopt;
    }
    std::optional<HoverResult> resultForWord(const QString &word, const QString &, const QString &lang,
                                             const Snapshot &) const override
    {
        return const_cast<FakeDictionary *>(this)->find(lang, word);
    }
    std::optional<QString> enOrFr(const QString &word) const override
    {
        if (enOrFrGuess.contains(word))
            return enOrFrGuess.value(word);
        return std::nullopt;
    }
    bool readsAsPolish(const QString &) const override { return false; }
    // The longest headword at each place, left to right.
    QList<QPair<QString, EntryList>> wordsIn(const QString &text) const override
    {
        QList<QPair<QString, EntryList>> found;
        // With 头发 and 长 known, 头发很长 goes as follows: at 0 the length falls from 4 to 2 and 头发 is
        // found; at 2 nothing starting with 很 matches, so one place is skipped; at 3 长 is found.
        for (qsizetype i = 0; i < text.size();) {
            qsizetype n = text.size() - i;
            while (n > 0 && !chinese.contains(text.mid(i, n)))
                --n;
            // Nothing starts here. Without the step forward the loop would stay at this place for
            // good.
            if (n == 0) {
                ++i;
                continue;
            }
            found.append({text.mid(i, n), chinese.value(text.mid(i, n))});
            i += n;
        }
        return found;
    }
    QHash<QString, EntryList> french;
    EntryList frenchEntries(const QString &text) const override { return french.value(text); }
    QHash<QString, std::pair<QStringList, QString>> direct; // "word|target" -> lines, source
    std::optional<std::pair<QStringList, QString>> directTranslations(const QString &word, const QString &,
                                                                    const QString &,
                                                                    const QString &target) const override
    {
        // Only the word and the target form the key; the two arguments between them are not looked
        // at, so one entry serves whatever they are.
        const QString key = word + QLatin1Char('|') + target;
        if (!direct.contains(key))
            return std::nullopt;
        return direct.value(key);
    }
};

struct FakeTerms : TermIndex
{
    QHash<QString, WorkTerm> terms;
    // These lists only record calls. Learning or forgetting does not touch `terms`, so `lookup`
    // finds just what the test put there.
    QStringList learned;   // "answer|source"
    QStringList forgotten; // answers
    QStringList recognized; // works
    std::optional<WorkTerm> lookup(const QString &text) const override
    {
        if (terms.contains(text))
            return terms.value(text);
        return std::nullopt;
    }
    void learnTerms(const QString &answer, const QString &source) override { learned << answer + u'|' + source; }
    void forgetTerms(const QString &answer) override { forgotten << answer; }
    void recognizeWork(const QString &work) override { recognized << work; }
};

// The kept-word store's behaviour in memory: seen counts per word.
struct FakeKept : KeptWordsStub
{
    // Being in this table is what makes a word kept; `readings` only narrows the answer for one
    // pronunciation. A test may fill it directly, and the word then counts as kept in every
    // reading.
    QHash<QString, qint64> counts; // "word|lang" -> seen count
    QStringList seenLog;
    int removals = 0;
    // What the last keep was given.
    QString keptWord;
    QString keptContext;
    QString keptDefinition;
    QHash<QString, QString> keptTranslations;
    KeptReading keptReading;
    // The readings kept of each word ("word|lang" -> pinyin), as the store
    // tells them apart: a word kept without one stands for every reading.
    QMultiHash<QString, QString> readings;
    static QString k(const QString &w, const QString &l) { return w + QLatin1Char('|') + l; }
    bool isSaved(const QString &w, const QString &l, const QString &reading = {}) const override
    {
        if (!counts.contains(k(w, l)))
            return false;
        const QStringList kept = readings.values(k(w, l));
        // With only "hái" kept, asking for "hái" or for no reading gives yes, and asking for
        // "huán" gives no. An entry with an empty reading answers yes to all.
        return reading.isEmpty() || kept.isEmpty() || kept.contains(QString()) || kept.contains(reading);
    }
    bool keep(const QString &w, const QString &l, const QString &definition,
              const QHash<QString, QString> &translations, const QString &context, const KeptReading &reading,
              const QString &) override
    {
        // The count belongs to the word, not the reading, so keeping a second reading sets it back
        // to 1, while `readings` gains an entry beside the first.
        counts.insert(k(w, l), 1);
        readings.insert(k(w, l), reading.pinyin);
        keptWord = w;
        keptContext = context;
        keptDefinition = definition;
        keptTranslations = translations;
        keptReading = reading;
        return true;
    }
    bool forget(const QString &w, const QString &l, const QString &reading = {}) override
    {
        // Counts the calls, including those that find nothing to remove.
        ++removals;
        readings.remove(k(w, l), reading);
        // Another reading is still kept, so the word and its count stay: with "hái" and "huán"
        // kept, forgetting "huán" ends here. Forgetting the last one, or giving no reading, goes
        // on and drops the word.
        if (!reading.isEmpty() && readings.contains(k(w, l)))
            return true;
        readings.remove(k(w, l));
        return counts.remove(k(w, l)) > 0;
    }
    QStringList starReadings; // the reading each star click asked for
    std::optional<qint64> bump(const QString &w, const QString &l, const QString &reading = {}) override
    {
        // Noted before the check, so clicks on words that are not kept are listed too. The reading
        // has no effect on the count.
        starReadings << reading;
        if (!counts.contains(k(w, l)))
            return std::nullopt;
        return ++counts[k(w, l)];
    }
    // Takes one star off and returns what is left: from 3 it gives 2. From 1 it reaches 0 and the
    // word is no longer kept, so 0 also serves for a word that was not kept at all.
    qint64 unstar(const QString &w, const QString &l, const QString &reading = {}) override
    {
        starReadings << reading;
        if (!counts.contains(k(w, l)))
            return 0;
        const qint64 n = --counts[k(w, l)];
        if (n <= 0) {
            counts.remove(k(w, l));
            return 0;
        }
        return n;
    }
    // Raises the same count as `bump`: after a keep at 1, one sighting gives 2 and a star then
    // gives 3. `recordSeen` leaves the count alone and only logs.
    std::optional<qint64> noteSeen(const QString &w, const QString &l) override
    {
        if (!counts.contains(k(w, l)))
            return std::nullopt;
        return ++counts[k(w, l)];
    }
    void recordSeen(const QString &w, const QString &l) override { seenLog << k(w, l); }
    // Filled by the test alone; `keep` puts its sentence in `keptContext`, not here.
    QHash<QString, QString> sentences; // word -> sentence of a kept copy
    std::optional<QString> keptSentence(const QString &w) const override
    {
        if (!sentences.contains(w))
            return std::nullopt;
        return sentences.value(w);
    }
    QStringList structures; // "structure|word|lang|context"
    bool addStructure(const QString &structure, const QString &w, const QString &l, const QString &context) override
    {
        // Accepts the structure whether or not the word is kept.
        structures << QStringList{structure, w, l, context}.join(u'|');
        return true;
    }
};

struct FakeSenseTranslator : SenseTranslator
{
    bool isConfigured = true;
    QList<QStringList> requests;
    // Entries stay after a request is answered, so an index here matches the one in `requests`,
    // while `pending` shrinks. The fake does not call these itself; a test can, to learn whether a
    // request is still wanted.
    QList<std::function<bool()>> wanted; // each request's
    std::deque<std::pair<QStringList, std::function<void(std::optional<QStringList>)>>> pending;
    bool configured() const override { return isConfigured; }
    void translate(const QStringList &senses, const QString &, const QString &,
                   std::function<void(std::optional<QStringList>)> done, std::function<bool()> w) override
    {
        requests << senses;
        wanted << std::move(w);
        pending.emplace_back(senses, std::move(done));
    }
    // The oldest request ends with a sense left untranslated.
    void failOldest()
    {
        auto done = std::move(pending.front().second);
        pending.pop_front();
        done(std::nullopt);
    }
    // Answers the oldest request with "T:" before each sense.
    void answerOldest()
    {
        auto [senses, done] = std::move(pending.front());
        pending.pop_front();
        QStringList out;
        for (const QString &s : senses)
            out << QStringLiteral("T:") + s;
        done(out);
    }
};

struct FixedSelection : SelectionSource
{
    std::optional<QString> text;
    std::optional<quint64> count; // none: the source cannot tell
    // Mutable because the reading method is const. It goes up even when there is no text, so a
    // test can tell that the selection was not looked at.
    mutable int reads = 0;
    std::optional<QString> selectedText(QPointF) const override
    {
        ++reads;
        return text;
    }
    std::optional<quint64> changeCount() const override { return count; }
};

// Answers each selection with what the test scripted for it, else the
// selection alone.
struct FakeSelectionContext : SelectionContextReader
{
    QHash<QString, SelectionAround> scripted;
    QList<QPointF> askedAt;
    SelectionAround around(const QString &selection, QPointF point) override
    {
        askedAt << point;
        return scripted.value(selection, SelectionAround{selection, {}, {}});
    }
};

// `shownAt` has a value exactly while the chip is up. Calling `fire` stands for a click on it;
// after `hide` it is empty, and calling it would throw.
struct FakeChip : SelectionChipHost
{
    std::optional<QPointF> shownAt;
    std::function<void()> fire;
    void show(QPointF point, std::function<void()> f) override
    {
        shownAt = point;
        fire = std::move(f);
    }
    void hide() override
    {
        shownAt.reset();
        fire = nullptr;
    }
};

struct FakeQuestions : WordQuestions
{
    struct Asked
    {
        Kind kind;
        QString word, sentence, lang, extra;
        std::function<void(std::optional<QString>)> done;
    };
    std::deque<Asked> pending;
    void ask(Kind kind, const QString &word, const QString &sentence, const QString &lang, const QString &extra,
             std::function<void(std::optional<QString>)> done) override
    {
        pending.push_back({kind, word, sentence, lang, extra, std::move(done)});
    }
    // Keeps both parts visible in a fixed form: "a" and "b" give "retry[a|b]", which a test can
    // look for in a later question.
    QString retryNote(const QString &previous, const QString &remark) const override
    {
        return QStringLiteral("retry[") + previous + QStringLiteral("|") + remark + QStringLiteral("]");
    }
    // Needs a pending question. It is taken off the queue before the callback runs, so a new
    // question asked from there is queued behind the others. An empty optional stands for no
    // answer.
    void answerOldest(std::optional<QString> answer)
    {
        Asked a = std::move(pending.front());
        pending.pop_front();
        a.done(answer);
    }
};

struct FixedRecognizer : LanguageRecognizer
{
    QString lang = QStringLiteral("en");
    // Ignores the text and gives one guess, `lang` at 0.9. An empty `lang` gives no guess at all,
    // for text whose language cannot be told.
    QList<Hypothesis> hypotheses(const QString &, const QStringList &, int) const override
    {
        if (lang.isEmpty())
            return {};
        return {{lang, 0.9}};
    }
};

// The lookup gets plain pointers to `clock` and `settings`, and its log function captures the rig.
// The rig must therefore stay in place and outlive the lookup, so it should not be copied or
// moved. `lookup` is declared last and is thus released first.
struct LookupRig
{
    FakeClock clock;
    Settings settings{std::make_shared<MemoryUserDefaults>(), {QStringLiteral("fr-FR")}};
    std::shared_ptr<FakePointer> pointer = std::make_shared<FakePointer>();
    std::shared_ptr<FakeStacking> stacking = std::make_shared<FakeStacking>();
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    std::shared_ptr<ScriptedReader> reader = std::make_shared<ScriptedReader>();
    std::shared_ptr<QueuedTasks> tasks = std::make_shared<QueuedTasks>();
    std::shared_ptr<FakePanels> panels = std::make_shared<FakePanels>();
    std::shared_ptr<RecordingToastSink> toasts = std::make_shared<RecordingToastSink>();
    std::shared_ptr<FakeDictionary> dictionary = std::make_shared<FakeDictionary>();
    std::shared_ptr<FakeTerms> terms = std::make_shared<FakeTerms>();
    std::shared_ptr<FakeKept> kept = std::make_shared<FakeKept>();
    std::shared_ptr<FakeSenseTranslator> translator = std::make_shared<FakeSenseTranslator>();
    std::shared_ptr<FixedRecognizer> recognizer = std::make_shared<FixedRecognizer>();
    std::shared_ptr<FixedSelection> primary = std::make_shared<FixedSelection>();
    std::shared_ptr<FixedSelection> accessible = std::make_shared<FixedSelection>();
    std::shared_ptr<FakeChip> chip = std::make_shared<FakeChip>();
    std::shared_ptr<FakeSelectionContext> context = std::make_shared<FakeSelectionContext>();
    std::shared_ptr<FakeQuestions> questions = std::make_shared<FakeQuestions>();
    QStringList logLines;
    std::shared_ptr<Lookup> lookup;

    // `adjust` changes the services before the lookup is made.
    explicit LookupRig(const std::function<void(LookupServices &)> &adjust = {})
    {
        LookupServices s;
        s.clock = &clock;
        s.settings = &settings;
        s.pointer = pointer;
        s.stacking = stacking;
        s.screens = screens;
        s.reader = reader;
        s.tasks = tasks;
        s.panels = panels;
        s.toasts = toasts;
        s.dictionary = dictionary;
        s.terms = terms;
        s.kept = kept;
        s.senseTranslator = translator;
        s.recognizer = recognizer;
        s.primarySelection = primary;
        s.accessibleSelection = accessible;
        s.chip = chip;
        s.selectionContext = context;
        s.questions = questions;
        s.log = [this](const QString &line) { logLines << line; };
        // Runs after all the fakes are in place, so it can replace or clear any of them. The rig's
        // own field still points to its fake, which a replaced service no longer uses.
        if (adjust)
            adjust(s);
        lookup = Lookup::create(std::move(s));
    }

    LookupState &state() { return lookup->state(); }
    // Changes the position only; the age of the move in the pointer state stays as the test last
    // set it.
    void moveTo(QPointF p) { pointer->now.pos = p; }
    // Runs the 30 ms tick for `ms` of fake time.
    void run(qint64 ms)
    {
        // Rounds up to whole ticks: 100 ms at 30 ms each makes four ticks and moves the clock by
        // 120. The clock advances before each tick, so the tick sees the new time. Queued jobs are
        // not run here; that takes `tasks->runOne` or `drain`.
        for (qint64 t = 0; t < ms; t += HoverTick::kIntervalMs) {
            clock.advance(HoverTick::kIntervalMs);
            lookup->tick().tick();
        }
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &t : toasts->shown())
            out << t.text;
        return out;
    }
};

// The definition is the same for every word; only the word and its context vary, so "maison" comes
// with "ctx maison".
inline HoverResult frWord(const QString &w)
{
    return HoverResult::word(w, QStringLiteral("fr"), ParsedDef{QStringLiteral("h"), {QStringLiteral("sens")}},
                             std::nullopt, std::nullopt, QStringLiteral("ctx ") + w);
}

// Records each request for translation lines and opens one "…" line per
// target at once, as the real translation does.
struct FakeLineTranslator : LineTranslator
{
    // Targets are joined with commas, and "-" stands for none given, as in "chat|fr|ctx|en,de" or
    // "chat|fr|ctx|-". The log thus keeps apart a call without targets and one for "en", although
    // both open the same line.
    QStringList calls; // "word|lang|context|targets"
    QStringList readings; // the reading each call translates, "-" for none
    QStringList pending; // "lang|targets"
    void translate(const std::shared_ptr<TranslationModel> &model, const QString &word, const QString &lang,
                   const QString &context, const std::optional<QStringList> &targets,
                   const std::optional<QString> &reading) override
    {
        calls << QStringList{word, lang, context, targets ? targets->join(u',') : QStringLiteral("-")}.join(u'|');
        readings << reading.value_or(QStringLiteral("-"));
        open(model, targets);
    }
    void showPending(const std::shared_ptr<TranslationModel> &model, const QString &lang,
                     const std::optional<QStringList> &targets) override
    {
        pending << QStringList{lang, targets ? targets->join(u',') : QStringLiteral("-")}.join(u'|');
        open(model, targets);
    }
    static void open(const std::shared_ptr<TranslationModel> &model, const std::optional<QStringList> &targets)
    {
        QList<TranslationModel::Item> items;
        // No targets means one line for "en", while a list that is given but empty opens no line.
        // The second field is the code in capitals, "EN" for "en".
        for (const QString &t : targets.value_or(QStringList{QStringLiteral("en")}))
            items.append({t, t.toUpper(), QStringLiteral("…"), {}, {}, std::nullopt});
        model->setItems(items);
    }
};
