/*
 * Drives the step from a lookup result to the bubble on screen, using a LookupRig whose
 * dictionary, translator, panels, store and clock are fakes. A typical test hands a HoverResult to
 * showResult or a text to showSentenceBubble, takes the shown TranslationModel from the rig's
 * state, acts on it, and then compares the state, the panels, the kept words or the recorded
 * requests. Time and queued work move when a test asks: clock.advance() lets timed steps fall due,
 * tasks->drain() runs waiting lookups, and answerOldest() delivers a pending answer. The platform
 * defaults and the installed idiom journal outlive a single rig, so tests that change those put
 * them back.
 */
#include "bubblepresenter.h"
#include "definitiontranslator.h"
#include "followups.h"
#include "idiomjournal.h"
#include "keepactions.h"
#include "loc.h"
#include "lookupfakes.h"
#include "testplatform.h"
#include "selectionwatcher.h"
#include "textrouter.h"

#include <QTest>

// Test tables store their cells by Qt meta type, so a type must be known to the meta-type system
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(HoverResult)
Q_DECLARE_METATYPE(QList<Entry>)
Q_DECLARE_METATYPE(std::optional<QString>)

// The extras of a test: conversion lines, places and summaries as scripted,
// with the calls recorded.
class ScriptedExtras : public WordExtras
{
public:
    // Handed back unchanged whatever the word, so a test can compare the model's units with this
    // same list.
    QStringList lines;
    // The fixed answer of isPlace(). Together with candidate it lets a table row force each branch
    // without real place data.
    bool place = false;
    bool candidate = false;
    // Passed to the callback of fetchSummary(); left empty, it plays a fetch that found nothing.
    std::optional<WikiInfo> summary;
    // Mutable because isPlace() is const and still has to record its calls. The entries stay in
    // call order, so value(0) is the gloss of the first question.
    mutable QStringList glosses;
    // One "lang|title" entry for each summary asked for. An empty list therefore proves that no
    // fetch was started, which the model alone could not tell from a fetch without a result.
    QStringList fetched;
    mutable QStringList converted; // "word|sentence" of each conversion asked
    QStringList conversions(const QString &word, const QString &, const QString &sentence) const override
    {
        // Word and sentence are joined into one string so that a single comparison covers both
        // arguments and the number of calls.
        converted << word + u'|' + sentence;
        return lines;
    }
    bool isPlace(const QString &, const QString &, const QString &gloss, const EntryList &,
                 const QString &) const override
    {
        glosses << gloss;
        return place;
    }
    bool isSummaryCandidate(const QString &, const QString &, const QString &, const EntryList &, const QString &,
                            qsizetype) const override
    {
        return candidate;
    }
    void fetchSummary(const QString &title, const QString &lang,
                      std::function<void(std::optional<WikiInfo>)> done) override
    {
        fetched << lang + u'|' + title;
        // The callback runs before fetchSummary() returns, so the summary is already in the model
        // when showResult() comes back and the tests need no drain() for it.
        done(summary);
    }
};

// A result becoming the bubble: history, pinning, keep actions, the seen
// record and the late steps that publish into the model.
class BubblePresenterTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

    // The word itself is also passed as its sentence, the last argument. That is why later tests
    // expect "viens" as the sentence of a question and "viens viens" as sentence plus word. The
    // single default sense gives the word something to keep, so a save on it succeeds even without
    // a translation.
    static HoverResult word(const QString &w, const QString &lang = QStringLiteral("fr"),
                            QStringList senses = {QStringLiteral("sense")})
    {
        return HoverResult::word(w, lang, ParsedDef{QString(), senses}, std::nullopt, std::nullopt, w);
    }
    // Locks the state's weak pointer, so the result is null when no model is live. The returned
    // shared pointer keeps the model alive for as long as the caller holds it; tests that check a
    // model's release must hold a weak pointer instead.
    static std::shared_ptr<TranslationModel> shownModel(LookupRig &rig)
    {
        return rig.state().currentModel.lock();
    }

private slots:
    // Qt Test calls this once before the first test function. The platform is a member of the test
    // object, so its defaults are shared by every test and row that follows.
    void initTestCase() { platform.install(); }

    // Qt Test pairs a slot named like the test plus "_data" with that test and runs the test once
    // for each row. Here place and candidate are the scripted answers, placeSet and asked the
    // outcome expected from them.
    void extrasFillTheModel_data()
    {
        QTest::addColumn<bool>("place");
        QTest::addColumn<bool>("candidate");
        QTest::addColumn<bool>("placeSet");
        QTest::addColumn<bool>("asked");
        // Both scripted answers are true in this row, so it settles their order: the place is set
        // in the model and no summary is fetched.
        QTest::addRow("a place gets no summary") << true << true << true << false;
        QTest::addRow("a candidate") << false << true << false << true;
        QTest::addRow("neither") << false << false << false << false;
    }
    void extrasFillTheModel()
    {
        QFETCH(bool, place);
        QFETCH(bool, candidate);
        QFETCH(bool, placeSet);
        QFETCH(bool, asked);
        LookupRig rig;
        auto extras = std::make_shared<ScriptedExtras>();
        extras->lines = {QStringLiteral("📏 3 ft = 0,91 m")};
        extras->place = place;
        extras->candidate = candidate;
        // Scripted in each row, including those that expect none, so that a fetch made by mistake
        // would show up as a filled wiki().
        extras->summary = WikiInfo{WikiInfo::Kind::Person, QStringLiteral("Hugo"), {}, {}, {}, {}};
        // The rig has already made its lookup by now. Its services are copied, the extras
        // replaced, and a new Lookup created from the copy; bubbles() must then be taken from the
        // new lookup, since a presenter obtained earlier would belong to the old one.
        LookupServices s = rig.lookup->services();
        s.extras = extras;
        rig.lookup = Lookup::create(s);
        rig.lookup->bubbles().showResult(word(QStringLiteral("Hugo"), QStringLiteral("fr"), {QStringLiteral("écrivain")}),
                                         false, {100, 100});
        const auto model = shownModel(rig);
        QVERIFY(model);
        QCOMPARE(model->units, extras->lines);
        QCOMPARE(model->place.has_value(), placeSet);
        if (placeSet)
            QCOMPARE(model->place->query, QStringLiteral("Hugo"));
        // Compares the recorded calls, not just the result: a candidate gives exactly one
        // "fr|Hugo", the other two rows an empty list.
        QCOMPARE(extras->fetched, asked ? QStringList{QStringLiteral("fr|Hugo")} : QStringList{});
        QCOMPARE(model->wiki().has_value(), asked);
        // A word's own definition is what the place test reads.
        QVERIFY(extras->glosses.value(0).contains(QStringLiteral("écrivain")));
    }

    // An amount's number is found before its word as the sentence writes it,
    // not before the dictionary form the bubble heads with.
    void conversionsAskTheWordAsWritten()
    {
        LookupRig rig;
        auto extras = std::make_shared<ScriptedExtras>();
        LookupServices s = rig.lookup->services();
        s.extras = extras;
        rig.lookup = Lookup::create(s);
        HoverResult r = word(QStringLiteral("рубль"), QStringLiteral("ru"));
        r.context = QStringLiteral("Билет стоит 500 рублей.");
        // The sentence holds "рублей" but nowhere the string "рубль", so a search for the headword
        // would not find the place after 500. The recorded call must therefore carry the written
        // form while the bubble's headword remains the dictionary form.
        r.written = QStringLiteral("рублей");
        rig.lookup->bubbles().showResult(r, false, {100, 100});
        QVERIFY(shownModel(rig));
        QCOMPARE(extras->converted, QStringList{QStringLiteral("рублей|Билет стоит 500 рублей.")});
    }

    // Goes from viens to vite and back, then tries to go back once more, then opens vite again and
    // replaces it with a fresh bubble. The shown model is asked for again at each step because the
    // state's current model is what the navigation changes.
    void historyAndBack()
    {
        LookupRig rig;
        auto &bubbles = rig.lookup->bubbles();
        bubbles.showResult(word(QStringLiteral("viens")), false, {100, 100});
        QVERIFY(!shownModel(rig)->canGoBack);
        // Noted before the navigation, to show that the bubble for the next word takes over the
        // position of the first and does not jump on screen.
        const QPointF corner = rig.panels->panels.first().frame.topLeft();
        // The word must be in the fake dictionary before the lookup runs: open() just queues a
        // job, and the bubble changes when drain() runs it.
        rig.dictionary->words[QStringLiteral("fr")].insert(QStringLiteral("vite"), word(QStringLiteral("vite")));
        shownModel(rig)->open(QStringLiteral("vite"));
        rig.tasks->drain();
        QVERIFY(shownModel(rig)->canGoBack);
        QCOMPARE(shownModel(rig)->headword, QStringLiteral("vite"));
        QCOMPARE(rig.panels->panels.first().frame.topLeft(), corner); // same place
        // The anchor goes with a bubble shown at a point, like the one at (300, 300) further down.
        // A bubble reached from inside another one has none.
        QVERIFY(!rig.state().anchor);
        shownModel(rig)->goBack();
        QCOMPARE(shownModel(rig)->headword, QStringLiteral("viens"));
        QVERIFY(!shownModel(rig)->canGoBack);
        shownModel(rig)->goBack(); // nothing further back
        QCOMPARE(shownModel(rig)->headword, QStringLiteral("viens"));
        // Navigation reuses the one bubble: after going forward, back, and back again with nothing
        // left, there is still a single panel.
        QCOMPARE(rig.panels->panels.size(), 1);
        // A new hover bubble clears the history.
        shownModel(rig)->open(QStringLiteral("vite"));
        rig.tasks->drain();
        bubbles.showResult(word(QStringLiteral("pleut")), false, {300, 300});
        QVERIFY(rig.state().history.isEmpty());
        QCOMPARE(rig.state().anchor, std::optional<QPointF>(QPointF(300, 300)));
    }

    // Three bubbles follow one another: the word viens, a text of two sentences, and the word
    // pleut taken from it. Going back from pleut has to restore a sentence bubble, not a word
    // bubble, with its full text.
    void backFromAWordOfASentenceShowsTheSentence()
    {
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {100, 100});
        // The two-sentence text becomes a sentence bubble at once, so it is checked without a
        // drain(). The single word pleut below has to pass through a queued dictionary lookup
        // first.
        rig.lookup->router().showTextBubble(QStringLiteral("Il pleut. Viens vite !"), true, QString(), QString(),
                                            {100, 100});
        QVERIFY(rig.state().sentenceBubble);
        rig.dictionary->words[QStringLiteral("fr")].insert(QStringLiteral("pleut"), word(QStringLiteral("pleut")));
        rig.lookup->router().showTextBubble(QStringLiteral("pleut"), true, QStringLiteral("Il pleut."), QString(),
                                            {100, 100});
        rig.tasks->drain();
        QCOMPARE(shownModel(rig)->headword, QStringLiteral("pleut"));
        shownModel(rig)->goBack();
        QVERIFY(rig.state().sentenceBubble);
        QCOMPARE(rig.panels->panels.first().sentence, QStringLiteral("Il pleut. Viens vite !"));
        // Before goBack() the history holds two steps, viens and the sentence. Going back takes
        // the sentence off, so one entry is left, and it is viens.
        QCOMPARE(rig.state().history.size(), 1);
        QCOMPARE(rig.state().history.first().result->text, QStringLiteral("viens"));
    }

    // "recognised" is what the fake recogniser will answer, "src" the source language the bubble
    // is expected to settle on. The two differ where the text itself decides.
    void sentenceTargets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("recognised");
        QTest::addColumn<QString>("src");
        QTest::addRow("French sentence") << "Il pleut. Viens vite !" << "fr" << "fr";
        QTest::addRow("English sentence") << "It rains. Come quickly!" << "en" << "en";
        // The recogniser says English here, yet the source has to come out as "zh": a text in
        // Chinese characters is not left to the recogniser's answer.
        QTest::addRow("Chinese sentence") << "我在图书馆看书。" << "en" << "zh";
    }
    void sentenceTargets()
    {
        QFETCH(QString, text);
        QFETCH(QString, recognised);
        QFETCH(QString, src);
        LookupRig rig;
        // Four example languages are switched on so that there is something to translate into
        // besides the source language, whichever row runs.
        for (auto *field : {&rig.settings.exFR, &rig.settings.exEN, &rig.settings.exZHs, &rig.settings.exRU})
            field->set(true);
        rig.recognizer->lang = recognised;
        rig.lookup->bubbles().showSentenceBubble(text, {10, 10}, false, {}, {});
        const QStringList targets = rig.panels->panels.first().targets;
        QStringList expected;
        // Rebuilds the expected targets from the settings: each example language except the
        // source. The source of a Chinese text is plain "zh", which equals none of the
        // script-specific codes, so codes starting with "zh" are left out by prefix; "zh-Hans"
        // would otherwise be offered as a translation of Chinese.
        for (const QString &code : rig.settings.exampleLanguages())
            if (code != src && !(src == u"zh" && code.startsWith(QLatin1String("zh"))))
                expected << code;
        // Guards the comparison below: two empty lists would be equal and prove nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(targets, expected);
        // The second part of currentSpeech is the language the text is read in, so it has to
        // follow the detected source and not the recogniser. For the Chinese row that means "zh"
        // although the recogniser said "en".
        QCOMPARE(rig.state().currentSpeech->second, src);
        // A sentence bubble stands for no dictionary word, so it sets neither a word key nor, when
        // shown this way, an anchor.
        QVERIFY(!rig.state().currentKey);
        QVERIFY(!rig.state().anchor);
    }

    void pinNextPinsOneBubble_data()
    {
        QTest::addColumn<bool>("sentence");
        QTest::addRow("word bubble") << false;
        QTest::addRow("sentence bubble") << true;
    }
    // pinNext is used up by the first bubble shown, be it a word or a sentence. The flag must be
    // cleared at that moment, or the second bubble, shown at the same point, would come up pinned
    // as well.
    void pinNextPinsOneBubble()
    {
        QFETCH(bool, sentence);
        LookupRig rig;
        rig.state().pinNext = true;
        if (sentence)
            rig.lookup->bubbles().showSentenceBubble(QStringLiteral("Il pleut."), {10, 10}, false, {}, {});
        else
            rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        QVERIFY(rig.state().pinned);
        QVERIFY(!rig.state().pinNext);
        QVERIFY(rig.panels->panels.first().pinnedLook);
        rig.lookup->bubbles().showResult(word(QStringLiteral("vite")), false, {10, 10});
        QVERIFY(!rig.state().pinned);
        QVERIFY(!rig.panels->panels.first().pinnedLook);
    }

    void seenRecordAfterOneSecond_data()
    {
        QTest::addColumn<QString>("next");     // word shown 0.5 s later; empty: none
        QTest::addColumn<QString>("closed");   // "before": the bubble closed at 0.5 s; "detached": set aside then
        QTest::addColumn<QStringList>("seen"); // journal lines
        QTest::addColumn<int>("count");        // kept word's seen count at the end
        QTest::addRow("left alone") << "" << "" << QStringList{"viens|fr"} << 2;
        // At 1.2 s the bubble shows vite, so the record for viens is dropped and its count stays
        // 1. The record for vite falls due 1.2 s after its own showing, at 1.7 s.
        QTest::addRow("replaced by another word") << "vite" << "" << QStringList{"vite|fr"} << 1;
        // Both showings count here. When the first record falls due the word on screen is still
        // viens, and the second follows at 1.7 s, which takes the count from 1 to 3.
        QTest::addRow("replaced by the same word") << "viens" << "" << QStringList{"viens|fr", "viens|fr"} << 3;
        QTest::addRow("closed before its time") << "" << "before" << QStringList{} << 1;
        // Detaching takes the bubble out of the live place but leaves it on screen, so unlike the
        // closed row its record is still written and the count goes from 1 to 2.
        QTest::addRow("set aside, still shown") << "" << "detached" << QStringList{"viens|fr"} << 2;
        QTest::addRow("another word shown, then closed") << "vite" << "before" << QStringList{} << 1;
    }
    // The first word is shown at 0 ms and the change comes at 500 ms. The checks fall at 1150 ms,
    // just short of the 1.2 s delay, and at 2150 ms. A record started at 0 is due at 1200 and one
    // started at 500 is due at 1700, so both lie between the two checks.
    void seenRecordAfterOneSecond()
    {
        QFETCH(QString, next);
        QFETCH(QString, closed);
        QFETCH(QStringList, seen);
        QFETCH(int, count);
        LookupRig rig;
        // Keys of the store are "word|lang". Starting at 1 makes viens a kept word, so that a
        // sighting has a count to raise.
        rig.kept->counts.insert(QStringLiteral("viens|fr"), 1);
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        // Held weakly on purpose: a shared pointer in the test would itself keep the model alive
        // and spoil the expiry check at the end.
        const std::weak_ptr<TranslationModel> first = shownModel(rig);
        rig.clock.advance(500);
        if (!next.isEmpty())
            rig.lookup->bubbles().showResult(word(next), false, {10, 10});
        if (closed == u"before")
            rig.lookup->closeAllBubbles();
        else if (closed == u"detached")
            rig.lookup->bubbles().detach();
        rig.clock.advance(650);
        QVERIFY(rig.kept->seenLog.isEmpty()); // not before 1.2 s
        rig.clock.advance(1000);
        QCOMPARE(rig.kept->seenLog, seen);
        QCOMPARE(rig.kept->counts.value(QStringLiteral("viens|fr")), count);
        // For the rows without a close, the first model must be gone exactly when another bubble
        // replaced it. Left alone, it is still held by the bubble on screen.
        if (closed.isEmpty())
            QVERIFY(first.expired() == !next.isEmpty()); // the record held the replaced model only for its 1.2 s
    }

    void starSequences_data()
    {
        QTest::addColumn<bool>("keptBefore");     // the store holds the word when the bubble opens
        QTest::addColumn<bool>("keptMeanwhile");  // kept elsewhere after the bubble opened
        QTest::addColumn<QString>("actions");     // s = save, b = bump, u = unbump
        QTest::addColumn<bool>("savedAfter");
        QTest::addColumn<qint64>("storeCount");   // 0: not kept
        QTest::addColumn<QStringList>("toasts");
        // The table spells a series of clicks as letters, played in order on one and the same
        // model. Each row expects the final star, the count in the store and the exact toasts, so
        // a click that does nothing must leave no toast either.
        QTest::addRow("keep") << false << false << "s" << true << qint64(1) << QStringList{"☆  « viens » enregistré"};
        QTest::addRow("keep then remove") << false << false << "ss" << false << qint64(0)
                                          << QStringList{"☆  « viens » enregistré", "« viens » retiré"};
        // The bubble opened with an empty star, then the word was kept elsewhere. Saving from that
        // star has to leave the word kept: the reader sees an outline and means to add, so
        // treating the click as a toggle of the store would remove the word.
        QTest::addRow("stale outline star only adds") << false << true << "s" << true << qint64(1)
                                                      << QStringList{"☆  « viens » enregistré"};
        // Starting from 1, two bumps give 2 and 3 and one unbump gives 2 again. Each toast names
        // the count reached, with a filled star on the way up and an outline on the way down.
        QTest::addRow("bump and unbump") << true << false << "bbu" << true << qint64(2)
                                         << QStringList{"★  « viens » × 2", "★  « viens » × 3", "☆  « viens » × 2"};
        // A count of 1 lowered by one leaves nothing, so the word is removed from the store and
        // the toast is the one for a removal, not one for a count of 0.
        QTest::addRow("unbump to nothing") << true << false << "u" << false << qint64(0)
                                           << QStringList{"« viens » retiré"};
        // A bump raises the count of a kept word and does not keep a new one: the store stays
        // empty and no toast appears.
        QTest::addRow("bump a word not kept") << false << false << "b" << false << qint64(0) << QStringList{};
    }
    void starSequences()
    {
        QFETCH(bool, keptBefore);
        QFETCH(bool, keptMeanwhile);
        QFETCH(QString, actions);
        QFETCH(bool, savedAfter);
        QFETCH(qint64, storeCount);
        QFETCH(QStringList, toasts);
        LookupRig rig;
        if (keptBefore)
            rig.kept->counts.insert(QStringLiteral("viens|fr"), 1);
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        const auto model = shownModel(rig);
        // On opening, the star reflects the store as it is at that moment.
        QCOMPARE(model->saved(), keptBefore);
        // Written straight into the store after the bubble was made, so the model is not told and
        // goes on showing an outline star.
        if (keptMeanwhile)
            rig.kept->counts.insert(QStringLiteral("viens|fr"), 1);
        for (const QChar a : actions) {
            if (a == u's')
                model->save();
            else if (a == u'b')
                model->bump();
            else
                model->unbump();
        }
        QCOMPARE(model->saved(), savedAfter);
        // value() gives 0 for a key that is missing, so the 0 in the table covers a word that is
        // not in the store.
        QCOMPARE(rig.kept->counts.value(QStringLiteral("viens|fr")), storeCount);
        QCOMPARE(rig.toastTexts(), toasts);
        // The count alone would be 1 both for a word left in place and for one removed and added
        // again. The number of removals tells the two apart.
        if (keptMeanwhile)
            QCOMPARE(rig.kept->removals, 0);
    }

    // Only translations that came are kept: a line still waiting ("…") or
    // that got none ("—") is left out.
    void keepLeavesPlaceholdersOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("kept"); // empty: no translation kept for the line
        QTest::addRow("translation came") << "venir" << QStringList{} << "venir";
        // Where a line has candidates, the first one is kept and the line's own text is passed
        // over: "x" is ignored in favour of "to come".
        QTest::addRow("first candidate") << "x" << QStringList{"to come", "to arrive"} << "to come";
        QTest::addRow("still waiting") << "…" << QStringList{} << "";
        QTest::addRow("none came") << "—" << QStringList{} << "";
        // The placeholder is filtered out wherever it stands. Checking the text alone would let
        // "—" in through the candidates.
        QTest::addRow("placeholder as a candidate") << "" << QStringList{"—"} << "";
    }
    void keepLeavesPlaceholdersOut()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, candidates);
        QFETCH(QString, kept);
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        const auto model = shownModel(rig);
        TranslationModel::Item line;
        line.id = QStringLiteral("en");
        line.label = QStringLiteral("EN");
        line.text = text;
        line.candidates = candidates;
        // Replaces the lines the presenter prepared, so that the saved translation depends on this
        // row's line and nothing else.
        model->setItems({line});
        model->save();
        // Holds in each row, the ones without a translation included: the word has a sense of its
        // own, so a placeholder costs it the translation but not its place in the store.
        QVERIFY(rig.kept->counts.contains(QStringLiteral("viens|fr")));
        QCOMPARE(rig.kept->keptTranslations.value(QStringLiteral("en")), kept);
        // Needed beside the comparison above, because value() returns an empty string for a
        // missing key too. This one makes sure no empty translation was stored for the line.
        QCOMPARE(rig.kept->keptTranslations.contains(QStringLiteral("en")), !kept.isEmpty());
    }

    // A word no dictionary knows keeps nothing and the toast says why; a
    // word with anything of its own to keep (a sense, a translation, a
    // reading) is kept.
    void aKeepWithNothingToKeepSaysSo_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("senses");
        QTest::addColumn<QString>("translation"); // the line's text, "—" for none
        QTest::addColumn<bool>("kept");
        QTest::addRow("no entry, no translation") << "lesie" << "en" << QStringList{} << "—" << false;
        // Both placeholders and an empty text must count as no translation; the first three rows
        // go through "—", "…" and "" in turn, each time without a sense.
        QTest::addRow("a misread form, waiting line") << "zrobiłem" << "en" << QStringList{} << "…" << false;
        QTest::addRow("a French typo") << "mainson" << "fr" << QStringList{} << "" << false;
        QTest::addRow("a translation alone") << "chleb" << "pl" << QStringList{} << "bread" << true;
        QTest::addRow("a sense alone") << "lasu" << "pl" << QStringList{"forest"} << "—" << true;
    }
    void aKeepWithNothingToKeepSaysSo()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QStringList, senses);
        QFETCH(QString, translation);
        QFETCH(bool, kept);
        LookupRig rig;
        // The helper is named in full because the fetched string called word hides it inside this
        // function.
        rig.lookup->bubbles().showResult(BubblePresenterTest::word(word, lang, senses), false, {10, 10});
        const auto model = shownModel(rig);
        TranslationModel::Item line;
        line.id = QStringLiteral("fr");
        line.label = QStringLiteral("FR");
        line.text = translation;
        model->setItems({line});
        model->save();
        const QString key = word + u'|' + lang;
        QCOMPARE(rig.kept->counts.contains(key), kept);
        // The star must agree with the store: a refused save may not leave it filled.
        QCOMPARE(model->saved(), kept);
        const QStringList toasts = rig.toastTexts();
        // Exactly one toast comes in either case, so a refusal is not silent and is not followed
        // by a message of success.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().contains(QStringLiteral("n'est pas gardé")), !kept);
        QVERIFY(toasts.first().contains(word));
    }

    // A Chinese word is kept with the entry the bubble showed first: its
    // reading with tone marks and both written forms.
    void chineseWordKeptWithTheEntryShown()
    {
        LookupRig rig;
        // The two entries share the simplified form and the pinyin; just the traditional form and
        // the gloss differ. Those two fields therefore show which entry was kept, and it has to be
        // the first.
        const EntryList entries{{QStringLiteral("頭髮"), QStringLiteral("头发"), QStringLiteral("tou2 fa5"),
                                 {QStringLiteral("hair (on the head)")}},
                                {QStringLiteral("頭發"), QStringLiteral("头发"), QStringLiteral("tou2 fa5"),
                                 {QStringLiteral("old variant of 頭髮")}}};
        rig.lookup->bubbles().showResult(HoverResult::chinese(QStringLiteral("头发"), entries, QString()), false,
                                         {10, 10});
        shownModel(rig)->save();
        QVERIFY(rig.kept->counts.contains(QStringLiteral("头发|zh")));
        // The numbered pinyin "tou2 fa5" becomes "tóu fa": tone 2 puts a mark on the syllable,
        // tone 5 is the neutral tone and has none.
        QCOMPARE(rig.kept->keptReading.pinyin, QStringLiteral("tóu fa"));
        QCOMPARE(rig.kept->keptReading.simp, QStringLiteral("头发"));
        QCOMPARE(rig.kept->keptReading.trad, QStringLiteral("頭髮"));
        QCOMPARE(rig.kept->keptDefinition, QStringLiteral("hair (on the head)"));
    }

    // Each reading of a Chinese word is kept on its own: the star asks
    // after the reading the row shows, and keeping it again where the
    // sentence gives another reading keeps that one too, with its sentence.
    void aSecondReadingIsKeptOnItsOwn_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QString>("first");  // the class's reading the first time
        QTest::addColumn<QString>("second"); // and the second time
        QTest::addColumn<QString>("marked"); // the second, as kept
        // Builds an entry whose traditional and simplified forms are the same word, so the entries
        // of a row differ in reading and gloss alone.
        const auto entry = [](const QString &w, const char *pinyin, const char *gloss) {
            return Entry{w, w, QString::fromLatin1(pinyin), {QString::fromLatin1(gloss)}};
        };
        const QString hai = QStringLiteral("还");
        QTest::addRow("hái then huán") << hai << EntryList{entry(hai, "hai2", "still"), entry(hai, "huan2", "to return")}
                                        << "hai2" << "huan2" << "huán";
        const QString de = QStringLiteral("得");
        // Has a third entry, "de2", that is not shown as the reading at any step. Two kept
        // readings are expected all the same, so keeping must go by the reading shown and not take
        // in the whole list of entries.
        QTest::addRow("de then děi") << de
                                     << EntryList{entry(de, "de5", "structural particle"), entry(de, "dei3", "to have to"),
                                                  entry(de, "de2", "to obtain")}
                                     << "de5" << "dei3" << "děi";
        const QString hao = QStringLiteral("好");
        QTest::addRow("hǎo then hào") << hao << EntryList{entry(hao, "hao3", "good"), entry(hao, "hao4", "to be fond of")}
                                      << "hao3" << "hao4" << "hào";
    }
    void aSecondReadingIsKeptOnItsOwn()
    {
        QFETCH(QString, word);
        QFETCH(EntryList, entries);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, marked);
        // Stands in for the detector of a word's class. The third field of its answer is the
        // reading that class belongs to, and that decides which entry the bubble shows first.
        struct Nature : WordNature
        {
            QString reading;
            Answer detect(const HoverResult &) const override { return {QStringLiteral("verbe"), std::nullopt, reading}; }
        };
        // The test keeps its own pointer, so it can change the reading between bubbles after the
        // lookup has been given the detector.
        auto nature = std::make_shared<Nature>();
        // The function passed to the rig alters the services before the lookup is made from them,
        // which saves creating a second lookup.
        LookupRig rig([&](LookupServices &s) { s.nature = nature; });
        // Sets the reading first, since the detector is asked while the bubble is being made, then
        // returns the new model. Calling it again opens a fresh bubble, so its star is worked out
        // anew from the store.
        const auto show = [&](const QString &reading, const QString &sentence) {
            nature->reading = reading;
            rig.lookup->bubbles().showResult(HoverResult::chinese(word, entries, sentence), false, {10, 10});
            return shownModel(rig);
        };
        auto model = show(first, QStringLiteral("first sentence"));
        QVERIFY(!model->saved());
        model->save();
        QVERIFY(model->saved());
        model = show(second, QStringLiteral("second sentence"));
        // The word is in the store by now, but under its first reading. For the hái and huán row:
        // "hai2" was kept, "huan2" is shown, so the star must be empty.
        QVERIFY(!model->saved());
        model->save();
        QVERIFY(model->saved());
        QCOMPARE(rig.kept->keptReading.pinyin, marked);
        // The store holds several readings under one key; two of them prove that the second save
        // added a reading and did not overwrite the first.
        QCOMPARE(rig.kept->readings.values(word + QStringLiteral("|zh")).size(), 2);
        QCOMPARE(rig.kept->keptContext, QStringLiteral("second sentence"));
        QVERIFY(show(first, QStringLiteral("first sentence"))->saved());
        // A star more, or one less, counts the reading shown.
        model = show(second, QStringLiteral("second sentence"));
        // One call up and one down. The fake store notes the reading given with each, and both
        // must name the one shown, for instance "huán" twice, or the count of the other reading
        // would change.
        model->bump();
        model->unbump();
        QCOMPARE(rig.kept->starReadings, (QStringList{marked, marked}));
        // Taking the second reading away leaves the first kept.
        model = show(second, QStringLiteral("second sentence"));
        QVERIFY(model->saved());
        // The star is filled this time, so the same save() takes the reading away.
        model->save();
        QVERIFY(!model->saved());
        // Both checks open new bubbles, so they show what the store now holds and not what an
        // older model remembers.
        QVERIFY(show(first, QStringLiteral("first sentence"))->saved());
        QVERIFY(!show(second, QStringLiteral("second sentence"))->saved());
    }

    // The entry shown first is the common word, not a name the dictionary
    // lists before it: that one is kept, with its glosses as shown.
    void chineseWordKeptWithTheCommonEntryBeforeAName()
    {
        LookupRig rig;
        // The written forms are identical, so the entries differ by the capital in the first one's
        // pinyin and by their glosses. The surname comes first in the list and must still not be
        // the entry that is kept.
        const EntryList entries{{QStringLiteral("水"), QStringLiteral("水"), QStringLiteral("Shui3"),
                                 {QStringLiteral("surname Shui"), QStringLiteral("Shui ethnic group")}},
                                {QStringLiteral("水"), QStringLiteral("水"), QStringLiteral("shui3"),
                                 {QStringLiteral("water"), QStringLiteral("river (CL:條|条[tiao2])")}}};
        rig.lookup->bubbles().showResult(HoverResult::chinese(QStringLiteral("水"), entries, QString()), false,
                                         {10, 10});
        shownModel(rig)->save();
        QCOMPARE(rig.kept->keptReading.pinyin, QStringLiteral("shuǐ"));
        // The glosses are joined with "; " and the measure-word note is cut: "water" and "river
        // (CL:條|条[tiao2])" become "water; river".
        QCOMPARE(rig.kept->keptDefinition, QStringLiteral("water; river"));
    }

    void anIdiomIsNotedAndItsCountShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("idiom");
        QTest::addRow("an idiom") << QStringLiteral("一石二鸟") << true;
        QTest::addRow("another word") << QStringLiteral("头发") << false;
    }
    void anIdiomIsNotedAndItsCountShown()
    {
        QFETCH(QString, text);
        QFETCH(bool, idiom);
        struct Journal : IdiomJournal
        {
            QStringList noted;
            // Length stands in for a real list of idioms: 一石二鸟 has four characters and passes, 头发
            // has two and does not.
            bool isIdiom(const QString &w) const override { return w.size() == 4; }
            qint64 record(const QString &w, const QString &pinyin, const QString &definition) override
            {
                noted << w + u'|' + pinyin + u'|' + definition;
                // An arbitrary count that must turn up unchanged as the model's chengyuSeen(); for
                // a word that is not an idiom, 0 is expected.
                return 3;
            }
        };
        auto journal = std::make_shared<Journal>();
        // The journal is installed for the whole process and not passed with the rig's services,
        // so it has to be in place before the bubble is shown.
        IdiomJournal::install(journal);
        LookupRig rig;
        // Three glosses are given on purpose: the journal line below ends in "one; two", which
        // shows that the definition noted stops after the second.
        const EntryList entries{{text, text, QStringLiteral("yi1 shi2 er4 niao3"),
                                 {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}}};
        rig.lookup->bubbles().showResult(HoverResult::chinese(text, entries, QString()), false, {10, 10});
        // Taken out again before the first check, because a failed QCOMPARE leaves the function at
        // once and the journal would stay installed for later tests. The local pointer keeps the
        // object readable.
        IdiomJournal::install(nullptr);
        const auto model = shownModel(rig);
        QCOMPARE(model->isChengyu, idiom);
        QCOMPARE(model->chengyuSeen(), idiom ? 3 : 0);
        QCOMPARE(journal->noted, idiom ? QStringList{text + QStringLiteral("|yī shí èr niǎo|one; two")} : QStringList());
    }

    // A bubble built unseen at start shows what the user's first bubble of
    // that word will show, each line and badge in its font, and asks
    // nothing of any service: no translation, no summary, no journal entry.
    void anUnseenModelIsTheShownOneAndAsksNothing_data()
    {
        QTest::addColumn<HoverResult>("result");
        const Entry idiom{QStringLiteral("一石二鳥"), QStringLiteral("一石二鸟"), QStringLiteral("yi1 shi2 er4 niao3"),
                          {QStringLiteral("to kill two birds with one stone")}};
        QTest::addRow("Chinese idiom") << HoverResult::chinese(QStringLiteral("一石二鸟"), {idiom},
                                                               QStringLiteral("他一石二鸟。"));
        QTest::addRow("French word") << word(QStringLiteral("Hugo"), QStringLiteral("fr"), {QStringLiteral("écrivain")});
    }
    void anUnseenModelIsTheShownOneAndAsksNothing()
    {
        QFETCH(HoverResult, result);
        // The interface language decides which line counts as the user's own and how it is
        // labelled, so it is fixed before either model is built.
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        struct Journal : IdiomJournal
        {
            QStringList noted;
            bool isIdiom(const QString &w) const override { return w.size() == 4; }
            qint64 record(const QString &w, const QString &, const QString &) override
            {
                noted << w;
                return 1;
            }
        };
        struct Nature : WordNature
        {
            // The second field carries the word asked about, so the answer depends on the result
            // and the comparison of the two models is not between constants.
            Answer detect(const HoverResult &r) const override { return {QStringLiteral("nom"), r.text}; }
        };
        auto journal = std::make_shared<Journal>();
        IdiomJournal::install(journal);
        auto lines = std::make_shared<FakeLineTranslator>();
        auto extras = std::make_shared<ScriptedExtras>();
        // Makes a summary due for either word. The empty list of fetches after unseenModel() then
        // means it held back, and the single fetch after showResult() shows there was one to make.
        extras->candidate = true;
        LookupRig rig([&](LookupServices &s) {
            s.lineTranslator = lines;
            s.extras = extras;
            s.nature = std::make_shared<Nature>();
        });
        // The unseen model is built first and checked before a bubble is shown, since the fakes
        // add up their calls and could not tell afterwards which of the two had made them.
        const std::shared_ptr<TranslationModel> unseen = rig.lookup->bubbles().unseenModel(result);
        QVERIFY(lines->calls.isEmpty());
        // One set of waiting lines was requested while no translation was: pending counts the
        // first, calls the second. This is how the unseen model gets its lines without asking the
        // service.
        QCOMPARE(lines->pending.size(), 1);
        QVERIFY(extras->fetched.isEmpty());
        QVERIFY(journal->noted.isEmpty());
        QVERIFY(rig.translator->requests.isEmpty());
        QVERIFY(rig.panels->panels.isEmpty());
        // The test itself still holds the unseen model, so a null here cannot come from its
        // release: the model was not entered as the current one.
        QVERIFY(!rig.state().currentModel.lock());

        rig.lookup->bubbles().showResult(result, false, {100, 100});
        IdiomJournal::install(nullptr);
        const auto shown = shownModel(rig);
        QVERIFY(shown);
        QCOMPARE(lines->calls.size(), 1); // the bubble shown asks, as before
        QCOMPARE(extras->fetched.size(), 1);
        QCOMPARE(unseen->nature, shown->nature);
        QCOMPARE(unseen->natureDetail, shown->natureDetail);
        QCOMPARE(unseen->altLang, shown->altLang);
        // Keeps the comparison of the two natures above from passing with both of them empty.
        QVERIFY(unseen->nature.has_value());
        QCOMPARE(unseen->items().size(), shown->items().size());
        // Ids and labels must match line by line, in the same order. The texts are checked against
        // the waiting mark, because translations may have reached the shown model and cannot have
        // reached the unseen one.
        for (qsizetype i = 0; i < shown->items().size(); ++i) {
            QCOMPARE(unseen->items().at(i).id, shown->items().at(i).id);
            QCOMPARE(unseen->items().at(i).label, shown->items().at(i).label);
            QCOMPARE(unseen->items().at(i).text, QStringLiteral("…"));
        }
        // Without this the loop above would pass on two empty lists.
        QVERIFY(!unseen->items().isEmpty());
    }

    // Calling keepShownWord() twice returns true both times and removes nothing, where a second
    // save() on the model would have taken the star away. With no bubble left it returns false.
    void menuStarKeepsOnly()
    {
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        QVERIFY(rig.lookup->keepShownWord());
        QVERIFY(rig.lookup->keepShownWord());
        QVERIFY(rig.kept->counts.contains(QStringLiteral("viens|fr")));
        QCOMPARE(rig.kept->removals, 0);
        rig.lookup->closeAllBubbles();
        QVERIFY(!rig.lookup->keepShownWord());
    }

    // The keep key heard while the next word is still being read keeps the
    // word whose bubble shows (here kept already: it stays so); the word
    // read next, shown for a moment and gone, is neither kept nor logged.
    void keepDuringTheNextReadKeepsTheShownWord()
    {
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        QVERIFY(rig.lookup->keepShownWord());
        // Passes the 1.2 s after which viens is noted as seen, so the journal already has its one
        // line before fleur appears.
        rig.clock.advance(1300);
        QVERIFY(rig.lookup->keepShownWord()); // the next read is on its way
        rig.lookup->bubbles().showResult(word(QStringLiteral("fleur")), false, {40, 10});
        rig.clock.advance(500);
        rig.lookup->closeAllBubbles();
        // fleur was on screen for 500 ms. Waiting another second brings the clock beyond the
        // moment its record would have fallen due, which shows that closing cancelled it and did
        // not just delay it.
        rig.clock.advance(1000);
        QCOMPARE(rig.kept->counts.keys(), QStringList{QStringLiteral("viens|fr")});
        QCOMPARE(rig.kept->removals, 0);
        QCOMPARE(rig.kept->seenLog, QStringList{QStringLiteral("viens|fr")});
    }

    // On a sentence bubble the menu's star keeps the highlighted text, as
    // the panel's own star does; once the bubble is gone, nothing.
    void menuStarKeepsTheHighlightedText()
    {
        LookupRig rig;
        rig.lookup->bubbles().showSentenceBubble(QStringLiteral("Il pleut."), {10, 10}, false, {}, {});
        QVERIFY(rig.lookup->keepShownWord());
        // Text from a sentence bubble goes through the panel and is recorded there. The store of
        // words must stay empty, as the next check makes sure.
        QCOMPARE(rig.panels->keptSentences, QStringList{QStringLiteral("Il pleut.")});
        QVERIFY(rig.kept->counts.isEmpty());
        // Pinned aside while an AI answer is awaited, it is still the one kept.
        rig.lookup->bubbles().detach();
        QVERIFY(rig.lookup->keepShownWord());
        QCOMPARE(rig.panels->keptSentences.size(), 2);
        rig.lookup->closeAllBubbles();
        QVERIFY(!rig.lookup->keepShownWord());
        QCOMPARE(rig.panels->keptSentences.size(), 2);
    }

    // Asking the AI pins the bubble aside with its answer; it is still the
    // bubble the user reads, and the keep keys keep its word until it goes
    // or a newer bubble shows.
    void theKeepKeysKeepTheBubbleAnAnswerPinnedAside_data()
    {
        QTest::addColumn<QString>("then"); // what happens once the answer shows
        QTest::addColumn<QString>("kept"); // "word|lang" kept by the keep key; empty: nothing
        QTest::addRow("the answer read") << "" << "viens|fr";
        QTest::addRow("a second question asked") << "ask again" << "viens|fr";
        QTest::addRow("its close button") << "close it" << "";
        QTest::addRow("Escape in it") << "escape" << "";
        QTest::addRow("every bubble closed") << "close all" << "";
        QTest::addRow("another word's bubble beside it") << "next word" << "fleur|fr";
        // Once a newer bubble has shown, the pinned one has lost its claim for good: closing the
        // newer one does not hand it back, so there is nothing to keep.
        QTest::addRow("another word's bubble, gone again") << "next word gone" << "";
        // The list of words is no word bubble and offers nothing to keep itself, but it still ends
        // the claim of the pinned bubble.
        QTest::addRow("a list of Chinese words beside it") << "word list" << "";
    }
    void theKeepKeysKeepTheBubbleAnAnswerPinnedAside()
    {
        QFETCH(QString, then);
        QFETCH(QString, kept);
        LookupRig rig;
        BubblePresenter &bubbles = rig.lookup->bubbles();
        bubbles.showResult(word(QStringLiteral("viens")), false, {10, 10});
        // Noted now because the state's panel becomes empty as soon as the question sets the
        // bubble aside; afterwards the id is the one way to reach it.
        const auto id = *rig.state().panel;
        rig.moveTo({100, 100}); // on the bubble, where its tab is
        shownModel(rig)->askAI();
        rig.questions->answerOldest(QStringLiteral("Du verbe venir."));
        QVERIFY(rig.state().detached.contains(id));
        QVERIFY(!rig.state().panel);
        if (then == u"ask again") {
            // The model is taken from the panel, since the bubble is now detached and no longer
            // the live one of the state.
            rig.panels->panels[id].model->askAI();
            rig.questions->answerOldest(QStringLiteral("Venir, au présent."));
        } else if (then == u"close it") {
            bubbles.closePinned(id);
        } else if (then == u"escape") {
            // Escape is played in two steps: the presenter drops the panel from its records, then
            // the panel itself is closed. The close button above does both through closePinned().
            bubbles.removeClosed(id);
            rig.panels->close(id);
        } else if (then == u"close all") {
            rig.lookup->closeAllBubbles();
        } else if (then.startsWith(u"next word")) {
            bubbles.showResult(word(QStringLiteral("fleur")), false, {600, 600});
            if (then.endsWith(u"gone"))
                rig.lookup->closeBubble(false);
        } else if (then == u"word list") {
            rig.lookup->selection().showChineseWordList(QStringLiteral("图书馆"), {600, 600});
        }
        // The return value and the store are checked against the same expectation, so the call may
        // not claim to have kept a word when nothing was stored.
        QCOMPARE(rig.lookup->keepShownWord(), !kept.isEmpty());
        QCOMPARE(rig.kept->counts.keys(), kept.isEmpty() ? QStringList{} : QStringList{kept});
        // The bubble stays as it was: kept, it says so.
        if (rig.panels->panels.contains(id))
            QCOMPARE(rig.panels->panels[id].model->saved(), kept == u"viens|fr");
    }

    // A word kept, its bubble pinned aside by an AI question: the swipe that
    // takes a star back acts on it too.
    void aStarComesOffTheBubbleAnAnswerPinnedAside()
    {
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        rig.moveTo({100, 100});
        QVERIFY(rig.lookup->keepShownWord());
        QVERIFY(rig.kept->counts.contains(QStringLiteral("viens|fr")));
        // No answer is delivered in this test. The live panel is empty right after the question,
        // so the bubble is set aside when the question is asked and not when the answer comes.
        shownModel(rig)->askAI();
        QVERIFY(!rig.state().panel);
        rig.lookup->keep().unkeepShown();
        QVERIFY(!rig.kept->counts.contains(QStringLiteral("viens|fr")));
        QVERIFY(rig.toastTexts().last().contains(QStringLiteral("viens")));
    }

    // "lang" is the language of the word, "recognised" what the recogniser makes of its senses. A
    // request is due when the senses are in another language than the reader's and a provider is
    // configured.
    void definitionTranslation_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("recognised");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<int>("requests");
        QTest::addRow("English senses for a French reader") << "en" << "en" << true << 1;
        QTest::addRow("no AI provider configured") << "en" << "en" << false << 0;
        // The word is English but its senses are recognised as French, which is already the
        // language wanted. The decision goes by the text of the senses and not by the language of
        // the word.
        QTest::addRow("senses already in the definition language") << "en" << "fr" << true << 0;
        QTest::addRow("language not recognised") << "en" << "" << true << 0;
    }
    void definitionTranslation()
    {
        QFETCH(QString, lang);
        QFETCH(QString, recognised);
        QFETCH(bool, configured);
        QFETCH(int, requests);
        LookupRig rig;
        rig.recognizer->lang = recognised;
        rig.translator->isConfigured = configured;
        const QStringList senses{QStringLiteral("to rain"), QStringLiteral("to pour"), QStringLiteral("to fall")};
        rig.lookup->bubbles().showResult(word(QStringLiteral("rain"), lang, senses), false, {10, 10});
        QVERIFY(Loc::definitionLang(lang)); // a French reader reads English senses in French
        QCOMPARE(rig.translator->requests.size(), requests);
        // The rows without a request end here; what follows needs a pending one to answer.
        if (!requests)
            return;
        QCOMPARE(rig.translator->requests.first(), senses); // all senses in one request
        const auto model = shownModel(rig);
        QVERIFY(model->defTrans().isEmpty());
        rig.translator->answerOldest();
        // The fake translator answers with "T:" in front of each sense. Three results in the
        // original order show that the single answer was split back onto the senses it came from.
        QCOMPARE(model->defTrans(), (QStringList{"T:to rain", "T:to pour", "T:to fall"}));
        QCOMPARE(model->defFrom(), std::optional<QString>(QStringLiteral("en")));
        // The same word again is served from memory.
        rig.lookup->bubbles().showResult(word(QStringLiteral("rain"), lang, senses), false, {10, 10});
        // Still 1 after a second showing: the result is reused and the translator is not asked
        // again.
        QCOMPARE(rig.translator->requests.size(), 1);
        QCOMPARE(shownModel(rig)->defTrans().size(), 3);
        QCOMPARE(rig.panels->panels.last().defTransAtShow.size(), 3); // in the view from its start
    }

    // A sense the translator leaves untranslated: nothing is published, the
    // senses stay as written, and the word is asked again the next time.
    void nothingIsPublishedWhileASenseIsUntranslated()
    {
        LookupRig rig;
        const QStringList senses{QStringLiteral("to drink"), QStringLiteral("a beverage"), QStringLiteral("to toast")};
        rig.lookup->bubbles().showResult(word(QStringLiteral("drink"), QStringLiteral("en"), senses), false, {10, 10});
        QCOMPARE(rig.translator->requests.size(), 1);
        const auto model = shownModel(rig);
        // The failure concerns the request as a whole for the model: neither the translated senses
        // nor their source language may be set, or the bubble would show a part as if it were
        // complete.
        rig.translator->failOldest();
        QVERIFY(model->defTrans().isEmpty());
        QVERIFY(!model->defFrom());
        QVERIFY(rig.logLines.contains(QStringLiteral("sens non traduits (en → fr) : rien de publié")));
        rig.lookup->bubbles().showResult(word(QStringLiteral("drink"), QStringLiteral("en"), senses), false, {10, 10});
        // A second request is made, in contrast to a successful translation, which is remembered.
        // The failure must not be stored, or the word would stay untranslated.
        QCOMPARE(rig.translator->requests.size(), 2);
        rig.translator->answerOldest();
        QCOMPARE(shownModel(rig)->defTrans(), (QStringList{"T:to drink", "T:a beverage", "T:to toast"}));
        QVERIFY(rig.logLines.contains(QStringLiteral("sens traduits (en → fr) : 3")));
    }

    void lateTranslationAfterTheBubbleWentAway()
    {
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("rain"), QStringLiteral("en")), false, {10, 10});
        QCOMPARE(rig.translator->requests.size(), 1);
        // A weak pointer lets the test see the model go away while the translation is still
        // pending.
        std::weak_ptr<TranslationModel> model = shownModel(rig);
        // Each request carries a function that says whether its result is still wanted. It has to
        // answer true while the bubble shows and false once the model is gone, so a request not
        // yet sent can be skipped.
        QVERIFY(rig.translator->wanted.first() && rig.translator->wanted.first()());
        rig.lookup->closeAllBubbles();
        rig.clock.advance(1500); // the seen record lets go of the model
        QVERIFY(model.expired());
        // Nobody waits for its senses any more: what is not sent yet need not be.
        QVERIFY(!rig.translator->wanted.first()());
        rig.translator->answerOldest(); // must touch nothing that was released
        rig.lookup.reset();
        rig.translator->requests.clear();
    }

    void questionWithoutAnswer_data()
    {
        // The kind travels through the table as an int and is cast back in the test, so the
        // enumeration needs no meta type of its own.
        QTest::addColumn<int>("kind");
        QTest::addRow("explanation") << int(WordQuestions::Kind::Explain);
        QTest::addRow("origin") << int(WordQuestions::Kind::Origin);
        QTest::addRow("concept") << int(WordQuestions::Kind::Concept);
    }
    void questionWithoutAnswer()
    {
        QFETCH(int, kind);
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        const auto model = shownModel(rig);
        // The three questions are callable members of the model, so one is picked by kind and
        // called in a single expression. The text to check afterwards is picked the same way.
        const auto k = WordQuestions::Kind(kind);
        (k == WordQuestions::Kind::Explain ? model->askAI : k == WordQuestions::Kind::Origin ? model->askOrigin
                                                                                              : model->askConcept)();
        QCOMPARE(rig.questions->pending.size(), size_t(1));
        // The sentence is the word itself because the helper that builds the result passes it as
        // its own context.
        QCOMPARE(rig.questions->pending.front().sentence, QStringLiteral("viens"));
        QVERIFY(model->aiLoading() || model->originLoading() || model->conceptLoading());
        // An empty optional is a question that came back without an answer. The bubble must stop
        // waiting and show the failure text in the place of the answer.
        rig.questions->answerOldest(std::nullopt);
        // Passed through the same translation call as the interface texts, so the comparison holds
        // whichever interface language an earlier test has left set.
        const QString failure = Loc::t(QStringLiteral("L'IA n'a pas pu répondre."));
        QVERIFY(!model->aiLoading() && !model->originLoading() && !model->conceptLoading());
        const std::optional<QString> shown = k == WordQuestions::Kind::Explain ? model->aiText()
                                             : k == WordQuestions::Kind::Origin ? model->originText()
                                                                                  : model->conceptText();
        QCOMPARE(shown, std::optional<QString>(failure));
        // Asked again: the failure makes way for the waiting bar.
        (k == WordQuestions::Kind::Explain ? model->askAI : k == WordQuestions::Kind::Origin ? model->askOrigin
                                                                                              : model->askConcept)();
        const std::optional<QString> during = k == WordQuestions::Kind::Explain ? model->aiText()
                                              : k == WordQuestions::Kind::Origin ? model->originText()
                                                                                   : model->conceptText();
        QVERIFY(!during);
        QVERIFY(model->aiLoading() || model->originLoading() || model->conceptLoading());
    }

    // Both questions stay pending. The first answer ends the waiting bar and is shown; the second,
    // arriving later, replaces it, so the last answer to arrive is the one that stays.
    void originAskedTwice()
    {
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        const auto model = shownModel(rig);
        model->askOrigin();
        model->askOrigin();
        rig.questions->answerOldest(QStringLiteral("latin venire"));
        QVERIFY(!model->originLoading());
        QCOMPARE(model->originText(), std::optional<QString>(QStringLiteral("latin venire")));
        rig.questions->answerOldest(QStringLiteral("du latin venire"));
        QCOMPARE(model->originText(), std::optional<QString>(QStringLiteral("du latin venire")));
    }

    void correctedReask()
    {
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        const auto model = shownModel(rig);
        // With no answer yet there is nothing to reject, so the call must not send a question.
        model->retryAI(QStringLiteral("plus court")); // nothing to correct yet
        QVERIFY(rig.questions->pending.empty());
        model->askAI();
        rig.questions->answerOldest(QStringLiteral("impératif"));
        QVERIFY(rig.terms->forgotten.isEmpty());
        model->retryAI(QStringLiteral("plus court"));
        // The rejected text is cleared as soon as the retry is asked, before a new answer exists.
        QVERIFY(!model->aiText());
        // The new question carries both the rejected answer and the reader's remark: "impératif"
        // and "plus court" give "retry[impératif|plus court]".
        QCOMPARE(rig.questions->pending.front().extra, QStringLiteral("retry[impératif|plus court]"));
        // The rejected answer's terms are taken back from the work.
        QCOMPARE(rig.terms->forgotten, QStringList{QStringLiteral("impératif")});
    }

    // Only an explanation's answer teaches the work its terms, with the
    // sentence and the word it explains; whether its bubble is still there
    // does not matter.
    void explanationsTeachTheWorksTerms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("learned");
        const QString a = QStringLiteral("Termes : 安静 = Stille");
        // The part after the bar is the sentence followed by the word. Both are "viens" here,
        // since the helper uses the word as its sentence.
        QTest::addRow("explanation") << int(WordQuestions::Kind::Explain) << std::optional(a) << false
                                     << QStringList{a + QStringLiteral("|viens viens")};
        QTest::addRow("explanation, bubble closed") << int(WordQuestions::Kind::Explain) << std::optional(a) << true
                                                    << QStringList{a + QStringLiteral("|viens viens")};
        QTest::addRow("no answer") << int(WordQuestions::Kind::Explain) << std::optional<QString>() << false
                                   << QStringList();
        QTest::addRow("origin") << int(WordQuestions::Kind::Origin) << std::optional(a) << false << QStringList();
        QTest::addRow("concept") << int(WordQuestions::Kind::Concept) << std::optional(a) << false << QStringList();
    }
    void explanationsTeachTheWorksTerms()
    {
        QFETCH(int, kind);
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, closed);
        QFETCH(QStringList, learned);
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        {
            // The model is held inside this block alone. A pointer that lived on to the end of the
            // test would keep it alive, and the rows with a closed bubble would no longer test an
            // answer that arrives after its release.
            const auto model = shownModel(rig);
            const auto k = WordQuestions::Kind(kind);
            (k == WordQuestions::Kind::Explain ? model->askAI : k == WordQuestions::Kind::Origin ? model->askOrigin
                                                                                                  : model->askConcept)();
        }
        if (closed) {
            rig.lookup->closeAllBubbles();
            // Waits beyond the 1.2 s during which the seen record can still hold the model.
            rig.clock.advance(1500);
        }
        // Asking alone teaches nothing; the terms come from the answer delivered on the next line.
        QVERIFY(rig.terms->learned.isEmpty());
        rig.questions->answerOldest(answer);
        QCOMPARE(rig.terms->learned, learned);
    }

    void answersAfterTheBubbleClosed_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addRow("closed bubble: dropped") << false;
        QTest::addRow("pinned bubble still receives it") << true;
    }
    void answersAfterTheBubbleClosed()
    {
        QFETCH(bool, pinned);
        LookupRig rig;
        rig.state().pinNext = pinned;
        // With the pointer on the bubble, the question would set it aside, and a detached bubble
        // is a third case besides closed and pinned.
        rig.moveTo({900, 900}); // the pointer is not on the bubble
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        std::weak_ptr<TranslationModel> model = shownModel(rig);
        model.lock()->askAI();
        if (!pinned)
            rig.lookup->closeAllBubbles();
        rig.clock.advance(1500);
        // The same wait has opposite results: the closed bubble's model is released, the pinned
        // one's is still held by its panel.
        QCOMPARE(model.expired(), !pinned);
        // In the closed row the model no longer exists, so the answer has to be dropped without
        // touching it.
        rig.questions->answerOldest(QStringLiteral("réponse"));
        if (pinned)
            QCOMPARE(model.lock()->aiText(), std::optional<QString>(QStringLiteral("réponse")));
    }

    void analysisDetachesTheBubbleUnderThePointer_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<bool>("detached");
        // The fake panel of a bubble at (10, 10) spans (-10, 22) to (290, 222).
        QTest::addRow("on the bubble") << QPointF(100, 100) << true;
        // The right edge of the panel is at x = 290, so x = 297 lies 7 points outside and must
        // still count as on the bubble.
        QTest::addRow("7 pt outside") << QPointF(297, 100) << true;
        QTest::addRow("away") << QPointF(600, 600) << false;
    }
    void analysisDetachesTheBubbleUnderThePointer()
    {
        QFETCH(QPointF, pointer);
        QFETCH(bool, detached);
        LookupRig rig;
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        const auto id = *rig.state().panel;
        rig.moveTo(pointer);
        shownModel(rig)->askAI();
        QCOMPARE(rig.state().detached.contains(id), detached);
        // A bubble is either live or detached, not both: setting it aside empties the live place,
        // which leaves the next bubble free to open beside it.
        QCOMPARE(rig.state().panel.has_value(), !detached);
        QCOMPARE(rig.panels->panels[id].detachedLook, detached);
        // A detached bubble stays beside the next one, until all are closed.
        rig.lookup->bubbles().showResult(word(QStringLiteral("vite")), false, {400, 400});
        // If the first bubble was not set aside, the new one takes its place and its id is gone.
        // If it was, both are on screen.
        QCOMPARE(rig.panels->panels.contains(id), detached);
        rig.lookup->closeAllBubbles();
        QVERIFY(rig.panels->panels.isEmpty());
        QVERIFY(rig.state().detached.isEmpty());
    }

    void translationLines_data()
    {
        QTest::addColumn<HoverResult>("result");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("hereLine"); // the line labelled as the user's; empty for none
        const Entry simplified{QStringLiteral("圖書館"), QStringLiteral("图书馆"), QStringLiteral("tu2 shu1 guan3"),
                               {QStringLiteral("library")}};
        // The recorded call reads "word|language|sentence|user's line". frWord() supplies "ctx
        // maison" as the sentence, and "-" means that no line is marked as the user's own.
        QTest::addRow("word") << frWord(QStringLiteral("maison")) << "maison|fr|ctx maison|-" << "";
        // This row and the next share one entry and differ in the form that was read. Matching the
        // simplified form gives "zh-Hans", matching the traditional one "zh-Hant".
        QTest::addRow("Chinese, simplified")
            << HoverResult::chinese(QStringLiteral("图书馆"), {simplified}, QStringLiteral("我在图书馆看书。"))
            << QStringLiteral("图书馆|zh-Hans|我在图书馆看书。|fr") << "fr";
        QTest::addRow("Chinese, traditional")
            << HoverResult::chinese(QStringLiteral("圖書館"), {simplified}, QStringLiteral("圖書館"))
            << QStringLiteral("圖書館|zh-Hant|圖書館|fr") << "fr";
        // Without entries there is no written form to compare with, and the script falls back to
        // simplified.
        QTest::addRow("Chinese without entries")
            << HoverResult::chinese(QStringLiteral("囧"), {}, QStringLiteral("囧")) << QStringLiteral("囧|zh-Hans|囧|fr")
            << "fr";
    }
    void translationLines()
    {
        QFETCH(HoverResult, result);
        QFETCH(QString, hereLine);
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        LookupRig rig;
        auto lines = std::make_shared<FakeLineTranslator>();
        LookupServices s = rig.lookup->services();
        s.lineTranslator = lines;
        rig.lookup = Lookup::create(s);
        rig.lookup->bubbles().showResult(result, false, {100, 100});
        // QTEST compares with the named column of the current row directly, so "call" needs no
        // QFETCH. value(0) gives an empty string if nothing was asked, which fails as a comparison
        // and not as an access out of range.
        QTEST(lines->calls.value(0), "call");
        QCOMPARE(lines->calls.size(), 1);
        const auto model = rig.state().currentModel.lock();
        QVERIFY(model);
        // Checked in both directions: the line that matches has the label and the others do not.
        // With an empty hereLine no line may have it.
        for (const TranslationModel::Item &item : model->items())
            QCOMPARE(item.label == Loc::t(QStringLiteral("Ici")), item.id == hereLine);
    }

    // The lines translate the senses of the reading the row shows first:
    // the one the word's class belongs to where it names one, else the
    // commonest; a word of another language names none.
    void translationLinesFollowTheReadingShown_data()
    {
        QTest::addColumn<HoverResult>("result");
        QTest::addColumn<QString>("classReading"); // empty: the class names none
        QTest::addColumn<QString>("reading");
        // Both entries are written alike, so the reading is what separates them. The first is
        // "zhang3", which makes it the fallback; the class has to name "chang2" for the second to
        // be used.
        const Entry grow{QStringLiteral("長"), QStringLiteral("长"), QStringLiteral("zhang3"),
                         {QStringLiteral("chief"), QStringLiteral("to grow")}};
        const Entry length{QStringLiteral("長"), QStringLiteral("长"), QStringLiteral("chang2"),
                           {QStringLiteral("long"), QStringLiteral("length")}};
        const HoverResult longHair = HoverResult::chinese(QStringLiteral("长"), {grow, length},
                                                          QStringLiteral("她的头发很长。"));
        QTest::addRow("the class's reading") << longHair << "chang2" << "chang2";
        QTest::addRow("no class reading: the first") << longHair << "" << "zhang3";
        QTest::addRow("a French word") << frWord(QStringLiteral("maison")) << "" << "-";
    }
    void translationLinesFollowTheReadingShown()
    {
        QFETCH(HoverResult, result);
        QFETCH(QString, classReading);
        QFETCH(QString, reading);
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        struct Nature : WordNature
        {
            QString reading;
            Answer detect(const HoverResult &) const override
            {
                // An empty string from the table becomes an empty optional, so the class names no
                // reading at all and the choice falls to the first entry.
                return {QStringLiteral("adjectif"), std::nullopt,
                        reading.isEmpty() ? std::nullopt : std::optional<QString>(reading)};
            }
        };
        auto nature = std::make_shared<Nature>();
        nature->reading = classReading;
        auto lines = std::make_shared<FakeLineTranslator>();
        LookupRig rig([&](LookupServices &s) {
            s.lineTranslator = lines;
            s.nature = nature;
        });
        rig.lookup->bubbles().showResult(result, false, {100, 100});
        QCOMPARE(lines->readings, QStringList{reading});
    }

    void chineseDefinitions_data()
    {
        QTest::addColumn<QString>("defLang");
        QTest::addColumn<QList<Entry>>("french");
        QTest::addColumn<QStringList>("defTrans");
        QTest::addColumn<QString>("defFrom");
        QTest::addColumn<QList<QStringList>>("asked"); // senses sent for translation
        const Entry bibliotheque{QStringLiteral("圖書館"), QStringLiteral("图书馆"), QStringLiteral("tu2 shu1 guan3"),
                                 {QStringLiteral("bibliothèque"), QStringLiteral("salle de lecture")}};
        const Entry otherReading{QStringLiteral("圖書館"), QStringLiteral("图书馆"), QStringLiteral("tu2 shu1 guan4"),
                                 {QStringLiteral("ailleurs")}};
        // The dictionary entry has the same reading as the word shown, so its two glosses are
        // used, joined by " ; ". Nothing needs to be sent to the translator.
        QTest::addRow("French dictionary") << "fr" << QList<Entry>{bibliotheque}
                                           << QStringList{"bibliothèque ; salle de lecture"} << "cfdict"
                                           << QList<QStringList>();
        // The French entry is read "guan4" and the word shown "guan3", so its gloss "ailleurs" is
        // not used. The word's own English senses stand there instead, the source remains
        // "cfdict", and no translation is asked for.
        QTest::addRow("French entries of another reading")
            << "fr" << QList<Entry>{otherReading} << QStringList{"library ; reading room"} << "cfdict"
            << QList<QStringList>();
        // The senses of one entry go out as a single joined string, "library ; reading room", and
        // come back as one, with the fake's "T:" in front.
        QTest::addRow("no French entry: the English senses translated")
            << "fr" << QList<Entry>() << QStringList{"T:library ; reading room"} << "en"
            << QList<QStringList>{{"library ; reading room"}};
        QTest::addRow("definitions as written") << "orig" << QList<Entry>{bibliotheque} << QStringList() << ""
                                                << QList<QStringList>();
    }
    void chineseDefinitions()
    {
        QFETCH(QString, defLang);
        QFETCH(QList<Entry>, french);
        LookupRig rig;
        // Written to the platform defaults, which the rows share, and removed at the end so that
        // the next row or test does not inherit it.
        platform.defaults->setString(QStringLiteral("defLang.zh"), defLang);
        rig.dictionary->french.insert(QStringLiteral("图书馆"), french);
        const Entry entry{QStringLiteral("圖書館"), QStringLiteral("图书馆"), QStringLiteral("tu2 shu1 guan3"),
                          {QStringLiteral("library"), QStringLiteral("reading room")}};
        rig.lookup->bubbles().showResult(
            HoverResult::chinese(QStringLiteral("图书馆"), {entry}, QStringLiteral("我在图书馆看书。")), false, {100, 100});
        // Checked before anything is answered: the list of requests is complete when showResult()
        // returns.
        QTEST(rig.translator->requests, "asked");
        // Rows that sent nothing skip the loop, so one sequence of checks serves both the answered
        // and the immediate definitions.
        while (!rig.translator->pending.empty())
            rig.translator->answerOldest();
        const auto model = rig.state().currentModel.lock();
        QVERIFY(model);
        QTEST(model->defTrans(), "defTrans");
        QTEST(model->defFrom().value_or(QString()), "defFrom");
        platform.defaults->remove(QStringLiteral("defLang.zh"));
    }

    // The senses known at once are in the model before its view is made on
    // it: the view is built once, whole, not rebuilt as each part arrives.
    void aBubbleIsMadeOnItsWholeModel_data()
    {
        QTest::addColumn<HoverResult>("result");
        QTest::addColumn<QStringList>("defTrans");
        QTest::addColumn<QStringList>("direct");
        const Entry entry{QStringLiteral("圖書館"), QStringLiteral("图书馆"), QStringLiteral("tu2 shu1 guan3"),
                          {QStringLiteral("library")}};
        QTest::addRow("Chinese word with French senses")
            << HoverResult::chinese(QStringLiteral("图书馆"), {entry}, QStringLiteral("我在图书馆看书。"))
            << QStringList{QStringLiteral("bibliothèque")} << QStringList();
        QTest::addRow("English word with a bilingual equivalent")
            << HoverResult::word(QStringLiteral("cat"), QStringLiteral("en"),
                                 ParsedDef{QString(), {QStringLiteral("1. a small feline")}}, std::nullopt,
                                 std::nullopt, QStringLiteral("The cat sleeps."))
            << QStringList() << QStringList{QStringLiteral("chat")};
    }
    void aBubbleIsMadeOnItsWholeModel()
    {
        QFETCH(HoverResult, result);
        LookupRig rig;
        rig.dictionary->french.insert(QStringLiteral("图书馆"),
                                      {Entry{QStringLiteral("圖書館"), QStringLiteral("图书馆"),
                                             QStringLiteral("tu2 shu1 guan3"), {QStringLiteral("bibliothèque")}}});
        // Bilingual equivalents are keyed "word|target language", so this one is found just when
        // English definitions are wanted in French.
        rig.dictionary->direct.insert(QStringLiteral("cat|fr"), {{QStringLiteral("chat")}, QStringLiteral("FreeDict")});
        platform.defaults->setString(QStringLiteral("defLang.zh"), QStringLiteral("fr"));
        platform.defaults->setString(QStringLiteral("defLang.en"), QStringLiteral("fr"));
        rig.lookup->bubbles().showResult(result, false, {100, 100});
        // The setting has done its work once the bubble is shown. It is removed before the checks
        // because a failing one ends the function and would leave it behind.
        platform.defaults->remove(QStringLiteral("defLang.zh"));
        platform.defaults->remove(QStringLiteral("defLang.en"));
        QCOMPARE(rig.panels->panels.size(), 1);
        // Compares what the fake panel noted when it was made. The model's present content would
        // not do, since senses added later would look the same there.
        QTEST(rig.panels->panels.first().defTransAtShow, "defTrans");
        QTEST(rig.panels->panels.first().directAtShow, "direct");
    }

    void directTranslations_data()
    {
        QTest::addColumn<QString>("defLang");
        QTest::addColumn<QStringList>("direct");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("translations"); // requests to translate the senses
        // The equivalent from the dictionary makes a translation of the senses unnecessary, hence
        // 0 requests.
        QTest::addRow("bilingual dictionary") << "zh-Hans" << QStringList{QStringLiteral("猫")} << "CFDICT" << 0;
        // The dictionary of this test holds "cat" for "zh-Hans" alone. Asked for French it has
        // nothing, and the senses are sent to the translator instead.
        QTest::addRow("none in that language: senses translated") << "fr" << QStringList() << "" << 1;
        QTest::addRow("definitions as written") << "orig" << QStringList() << "" << 0;
    }
    void directTranslations()
    {
        QFETCH(QString, defLang);
        LookupRig rig;
        platform.defaults->setString(QStringLiteral("defLang.en"), defLang);
        rig.dictionary->direct.insert(QStringLiteral("cat|zh-Hans"), {{QStringLiteral("猫")}, QStringLiteral("CFDICT")});
        const HoverResult cat = HoverResult::word(QStringLiteral("cat"), QStringLiteral("en"),
                                                  ParsedDef{QString(), {QStringLiteral("1. a small feline")}},
                                                  std::nullopt, std::nullopt, QStringLiteral("The cat sleeps."));
        rig.lookup->bubbles().showResult(cat, false, {100, 100});
        const auto model = rig.state().currentModel.lock();
        QVERIFY(model);
        QTEST(model->direct(), "direct");
        QTEST(model->directSource, "source");
        QTEST(int(rig.translator->requests.size()), "translations");
        platform.defaults->remove(QStringLiteral("defLang.en"));
    }

    // "alt" is the second language the bubble offers to switch to. Mode 2 turns Japanese off for
    // Chinese words; the French row has the same mode and still gets English, so the setting does
    // not touch it.
    void secondLanguage_data()
    {
        QTest::addColumn<HoverResult>("result");
        QTest::addColumn<int>("jaMode");
        QTest::addColumn<QString>("alt"); // empty: none
        const HoverResult chinese = HoverResult::chinese(QStringLiteral("学生"), {}, QStringLiteral("学生"));
        QTest::addRow("Chinese: Japanese") << chinese << 0 << "ja";
        QTest::addRow("Chinese, Japanese off") << chinese << 2 << "";
        QTest::addRow("French: English") << frWord(QStringLiteral("chat")) << 2 << "en";
    }
    void secondLanguage()
    {
        QFETCH(HoverResult, result);
        QFETCH(int, jaMode);
        LookupRig rig;
        rig.settings.jaMode.set(jaMode);
        rig.lookup->bubbles().showResult(result, false, {100, 100});
        const auto model = rig.state().currentModel.lock();
        QVERIFY(model);
        QTEST(model->altLang.value_or(QString()), "alt");
        // Without a second language there is nothing to switch to, and the rest of the test
        // applies to the other rows.
        if (!model->altLang)
            return;
        model->switchLang();
        rig.tasks->drain();
        // The fake dictionary notes its questions with the language before a colon. The first
        // question after the switch has to be put to the second language.
        QCOMPARE(rig.dictionary->asked.value(0).section(u':', 0, 0), *model->altLang);
    }

    void pressInsideClickLocksTheLiveBubble()
    {
        LookupRig rig;
        BubblePresenter &bubbles = rig.lookup->bubbles();
        bubbles.showResult(frWord(QStringLiteral("chat")), false, {100, 100});
        const auto first = *rig.state().panel;
        // Sets the first bubble aside so that two panels are on screen at once, one detached and
        // one live, and a press on either can be told from the other.
        bubbles.detach();
        bubbles.showResult(frWord(QStringLiteral("maison")), false, {100, 100});
        const auto live = *rig.state().panel;
        bubbles.pressed(first, {110, 150}); // a detached bubble: not the live one
        QVERIFY(!rig.state().pinned);
        bubbles.pressed(live, {110, 150});
        QVERIFY(rig.state().pinned);
        QCOMPARE(rig.state().clickLocked, std::optional(live));
        QVERIFY(rig.panels->panels[live].pinnedLook);
        bubbles.pressed(live, {120, 160}); // a second click changes nothing more
        // The line is logged once for two presses, so the second found the bubble already locked.
        QCOMPARE(rig.logLines.count(QStringLiteral("orlyn épinglée (clic)")), 1);
        // Moving away leaves it; closing without force too.
        rig.moveTo({900, 900});
        rig.run(300);
        QCOMPARE(rig.state().panel, std::optional(live));
    }

    void sentenceForAI_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("kept"); // sentence of a kept copy; empty: none
        QTest::addColumn<QString>("sent");
        // The text holds two sentences and just the one with the word is sent, which keeps the
        // question to its context.
        QTest::addRow("the sentence around the word") << "pleut" << "Il pleut. Viens vite !" << "" << "Il pleut.";
        // "pleut !" adds next to nothing to the word itself, so the sentence stored with a kept
        // copy is sent in its place.
        QTest::addRow("a sentence barely longer: a kept copy's")
            << "pleut" << "pleut !" << "Il pleut sur Paris." << "Il pleut sur Paris.";
        // The kept sentence "pleut." is no richer than the present one, so the present one is
        // used. A stored sentence wins when it has more to offer, not because it exists.
        QTest::addRow("a kept copy as short: the sentence") << "pleut" << "pleut !" << "pleut." << "pleut !";
        QTest::addRow("nothing kept, no sentence") << "pleut" << "" << "" << "";
    }
    void sentenceForAI()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, kept);
        LookupRig rig;
        if (!kept.isEmpty())
            rig.kept->sentences.insert(word, kept);
        QTEST(rig.lookup->followUps().sentenceForAI(word, sentence), "sent");
    }

    void structureKeptInTheWordsSentence()
    {
        LookupRig rig;
        // Built with a real sentence, because the kept line has to show the structure, the word,
        // the language and the sentence together, and the helper would repeat the word as the
        // sentence.
        const HoverResult word = HoverResult::word(QStringLiteral("pleut"), QStringLiteral("fr"), std::nullopt,
                                                   std::nullopt, std::nullopt, QStringLiteral("Il pleut."));
        rig.lookup->bubbles().showResult(word, false, {100, 100});
        const auto model = rig.state().currentModel.lock();
        QVERIFY(model);
        QVERIFY(model->saveStructure(QStringLiteral("il + pleuvoir")));
        QCOMPARE(rig.kept->structures, QStringList{QStringLiteral("il + pleuvoir|pleut|fr|Il pleut.")});
        // The test's own pointer keeps the model alive beyond its lookup. saveStructure() must
        // notice that the lookup is gone and return false.
        rig.lookup.reset(); // the bubble's lookup gone: nothing kept
        QVERIFY(!model->saveStructure(QStringLiteral("x")));
    }

    void closeButton()
    {
        LookupRig rig;
        BubblePresenter &bubbles = rig.lookup->bubbles();
        bubbles.showResult(frWord(QStringLiteral("chat")), false, {100, 100});
        const auto detached = *rig.state().panel;
        bubbles.detach();
        QVERIFY(rig.panels->panels[detached].detachedLook);
        bubbles.showResult(frWord(QStringLiteral("maison")), false, {100, 100});
        const auto live = *rig.state().panel;
        // Pins the live bubble with a click, so that closePinned() is tried on both kinds: first
        // the detached one, then the live one that is locked.
        bubbles.pressed(live, {110, 150});
        bubbles.closePinned(detached);
        QVERIFY(!rig.panels->isVisible(detached));
        QVERIFY(rig.state().detached.isEmpty());
        QCOMPARE(rig.state().panel, std::optional(live)); // the live one stays
        bubbles.closePinned(live); // pinned, closed all the same
        QVERIFY(!rig.state().panel);
        QVERIFY(!rig.state().pinned);
        QVERIFY(!rig.panels->isVisible(live));
    }

    // The press is at (100, 100) in each row. The release at (102, 103) is about 3.6 points away
    // and the one at (104, 100) exactly 4; both still count as a click. A move of 30 points is a
    // selection, and a double click is one without moving.
    void releaseSelects_data()
    {
        QTest::addColumn<QPointF>("up");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("selects");
        QTest::addRow("plain click") << QPointF(102, 103) << 1 << false;
        QTest::addRow("4 pt away") << QPointF(104, 100) << 1 << false;
        QTest::addRow("dragged over text") << QPointF(130, 100) << 1 << true;
        QTest::addRow("double click in place") << QPointF(100, 100) << 2 << true;
    }
    void releaseSelects()
    {
        QFETCH(QPointF, up);
        QFETCH(int, clicks);
        LookupRig rig;
        // No bubble has been shown, so 42 is the id of no panel. The point of the press has to be
        // remembered all the same, since releaseSelects() measures from it.
        rig.lookup->bubbles().pressed(42, {100, 100});
        QTEST(rig.lookup->bubbles().releaseSelects(up, clicks), "selects");
    }

    void ownSelectionIsLookedUp_data()
    {
        QTest::addColumn<QString>("bubble"); // "word" or "sentence"
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lookups");
        // The quotation marks, blanks and comma around the word are stripped before the lookup;
        // what is left over decides whether there is one, so the next row, with nothing left,
        // starts none.
        QTest::addRow("a word") << "word" << "« maison »," << 1;
        QTest::addRow("blanks and punctuation only") << "word" << " ,. " << 0;
        // This row and the next mark the limit: 600 characters are still looked up, 601 are not.
        QTest::addRow("600 characters") << "word" << QString(600, u'a') << 1;
        QTest::addRow("601 characters") << "word" << QString(601, u'a') << 0;
        QTest::addRow("in a sentence bubble") << "sentence" << "maison" << 0;
    }
    void ownSelectionIsLookedUp()
    {
        QFETCH(QString, bubble);
        QFETCH(QString, text);
        LookupRig rig;
        BubblePresenter &bubbles = rig.lookup->bubbles();
        if (bubble == u"word")
            bubbles.showResult(frWord(QStringLiteral("chat")), false, {100, 100});
        else
            bubbles.showSentenceBubble(QStringLiteral("Le chat dort."), {100, 100}, false, QString(), QString());
        const auto panel = *rig.state().panel;
        bubbles.lookupOwnSelection(panel, text, {150, 150});
        // Each lookup puts one job in the queue. The jobs are counted without being run, so no new
        // bubble gets in the way.
        QTEST(int(rig.tasks->jobs.size()), "lookups");
        for (const QString &line : std::as_const(rig.logLines))
            QVERIFY2(!line.contains(u"maison"), qPrintable(line)); // its length only is logged
    }

    // A selection in a bubble that fits a mini card opens the card at the
    // point, with the bubble's sentence; one that does not gets a bubble.
    void aShortOwnSelectionOpensAMiniCard_data()
    {
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("lookups");
        QTest::addRow("fits a card") << true << 0;
        QTest::addRow("too long for one") << false << 1;
    }
    void aShortOwnSelectionOpensAMiniCard()
    {
        QFETCH(bool, fits);
        // Declared before the rig because the function given to it refers to this list, which must
        // outlive the rig.
        QStringList asked;
        LookupRig rig([&](LookupServices &s) {
            // The return value says whether the card took the text. True ends the matter, false
            // sends the same selection on to an ordinary lookup.
            s.miniCard = [&](const QString &text, const QString &context, QPointF p) {
                asked << text + u'|' + context + u'|' + QString::number(p.x()) + u',' + QString::number(p.y());
                return fits;
            };
        });
        BubblePresenter &bubbles = rig.lookup->bubbles();
        bubbles.showResult(frWord(QStringLiteral("chat")), false, {100, 100});
        bubbles.lookupOwnSelection(*rig.state().panel, QStringLiteral(" maison, "), {150, 160});
        // " maison, " arrives trimmed to "maison", with the sentence of the bubble it was selected
        // in, "ctx chat", and the unchanged point.
        QCOMPARE(asked, QStringList{QStringLiteral("maison|ctx chat|150,160")});
        QTEST(int(rig.tasks->jobs.size()), "lookups");
    }

    // Repeats of one text are held back for a second. "maison" again after 999 ms is ignored,
    // "jardin" goes through at once because the text differs, and "jardin" again after 1000 ms is
    // accepted: one job, then three.
    void sameOwnSelectionOncePerSecond()
    {
        LookupRig rig;
        BubblePresenter &bubbles = rig.lookup->bubbles();
        bubbles.showResult(frWord(QStringLiteral("chat")), false, {100, 100});
        const auto panel = *rig.state().panel;
        bubbles.lookupOwnSelection(panel, QStringLiteral("maison"), {150, 150});
        rig.clock.advance(999);
        bubbles.lookupOwnSelection(panel, QStringLiteral("maison"), {150, 150});
        QCOMPARE(rig.tasks->jobs.size(), size_t(1));
        bubbles.lookupOwnSelection(panel, QStringLiteral("jardin"), {150, 150});
        rig.clock.advance(1000);
        bubbles.lookupOwnSelection(panel, QStringLiteral("jardin"), {150, 150});
        QCOMPARE(rig.tasks->jobs.size(), size_t(3));
    }

    void lateTextLookupAfterTheLookupWentAway()
    {
        LookupRig rig;
        rig.dictionary->words[QStringLiteral("fr")].insert(QStringLiteral("vite"), word(QStringLiteral("vite")));
        rig.lookup->bubbles().showResult(word(QStringLiteral("viens")), false, {10, 10});
        shownModel(rig)->open(QStringLiteral("vite"));
        // The lookup is destroyed with its job still in the queue. When drain() runs that job it
        // must find its owner gone and do nothing, so the panel goes on showing viens and not
        // vite.
        rig.lookup.reset();
        rig.tasks->drain();
        QCOMPARE(rig.panels->panels.size(), 1);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("viens"));
    }
};

// A core application without a graphical interface is enough, since the bubbles are fake panels
// that record what they are given. The include below brings in the generated meta-object code,
// which a Q_OBJECT class defined in a source file needs.
QTEST_GUILESS_MAIN(BubblePresenterTest)
#include "tst_bubblepresenter.moc"
