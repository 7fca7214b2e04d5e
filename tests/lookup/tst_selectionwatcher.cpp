/*
 * Drives the selection watcher with simulated presses, releases and time, then checks whether it
 * offers a chip, opens a bubble or stays silent. The usual path is mouseDown(), mouseUp(), a clock
 * advance that lets the delayed check read the selected text, and a drain of the task queue that
 * lets the analysis finish and show its bubble. Tests that stop between these stages look at what
 * has happened so far. The last tests call the on-demand lookup and the Chinese word list
 * directly, without a mouse release. Each test builds its own LookupRig, but the platform is
 * shared by them all.
 */
#include "bubblepresenter.h"
#include "loc.h"
#include "lookupfakes.h"
#include "selectionwatcher.h"
#include "testplatform.h"

#include <QTest>

// Selections in other applications: chip or analysis, and what is read.
class SelectionWatcherTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    void initTestCase() { platform.install(); }

    // Each row combines the text sources, the gesture, the state of the screen and the front
    // application, and names the single outcome expected. "nothing" means neither a chip nor a new
    // bubble.
    void selection_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("accessible");
        QTest::addColumn<double>("drag");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("hoverBubble");
        QTest::addColumn<bool>("selectIcon");
        QTest::addColumn<QString>("frontClass");
        QTest::addColumn<QString>("expect"); // "chip", "bubble" or "nothing"
        // One character over the longest selection accepted: the row with 600 still gets a chip,
        // this one gets nothing.
        const QString longText(601, QLatin1Char('a'));
        // PRIMARY holds text here, yet a single click that moved only 3 units does not count as
        // selecting it.
        QTest::addRow("plain click") << "mot" << "" << 3.0 << 1 << false << true << "gedit" << "nothing";
        QTest::addRow("drag: chip") << "mot" << "" << 40.0 << 1 << false << true << "gedit" << "chip";
        QTest::addRow("600 characters: chip") << QString(600, QLatin1Char('a')) << "" << 40.0 << 1 << false << true
                                              << "gedit" << "chip";
        QTest::addRow("601 characters: nothing") << longText << "" << 40.0 << 1 << false << true << "gedit"
                                                 << "nothing";
        // No movement at all: the click count of 2 is enough, and the bubble opens directly even
        // though the chip is switched on.
        QTest::addRow("double click: at once") << "mot" << "" << 0.0 << 2 << false << true << "gedit" << "bubble";
        QTest::addRow("chip switched off: at once") << "mot" << "" << 40.0 << 1 << false << false << "gedit"
                                                    << "bubble";
        // The next three rows share the hover bubble, the drag and the chip setting, so only the
        // text decides: two Han characters skip the chip, while nine of them, or two followed by
        // Latin letters, do not.
        QTest::addRow("2 Han over a hover bubble: at once") << "图书" << "" << 40.0 << 1 << true << true << "gedit"
                                                            << "bubble";
        QTest::addRow("9 Han over a hover bubble: chip") << "图书馆图书馆图书馆" << "" << 40.0 << 1 << true << true
                                                         << "gedit" << "chip";
        QTest::addRow("Han mixed with Latin: chip") << "图书ab" << "" << 40.0 << 1 << true << true << "gedit"
                                                    << "chip";
        QTest::addRow("PRIMARY empty, Accessibility read") << "" << "mot" << 40.0 << 1 << false << true << "gedit"
                                                           << "chip";
        // The front window's class alone rules this one out; the same kind of drag in "gedit" gets
        // a chip.
        QTest::addRow("file manager skipped") << "fichier.txt" << "" << 40.0 << 1 << false << true << "Nautilus"
                                              << "nothing";
        QTest::addRow("nothing readable") << "" << "" << 40.0 << 1 << false << true << "gedit" << "nothing";
    }
    void selection()
    {
        QFETCH(QString, primary);
        QFETCH(QString, accessible);
        QFETCH(double, drag);
        QFETCH(int, clicks);
        QFETCH(bool, hoverBubble);
        QFETCH(bool, selectIcon);
        QFETCH(QString, frontClass);
        QFETCH(QString, expect);
        LookupRig rig;
        rig.settings.selectIcon.set(selectIcon);
        rig.primary->text = primary;
        rig.accessible->text = accessible;
        // The bubble rows need "图书" and "mot" to be found; an unknown word would end in a toast
        // and no new bubble.
        rig.dictionary->chinese.insert(QStringLiteral("图书"), {Entry{"圖書", "图书", "tu2 shu1", {"books"}}});
        rig.dictionary->words[QStringLiteral("fr")].insert(
            QStringLiteral("mot"), HoverResult::word("mot", "fr", std::nullopt, std::nullopt, std::nullopt, "mot"));
        // The hover bubble shows "chat", a word no row selects, so that newBubbleShown() can tell
        // it from a bubble made by the selection.
        if (hoverBubble)
            rig.lookup->bubbles().showResult(HoverResult::word("chat", "fr", std::nullopt, std::nullopt, std::nullopt,
                                                               "chat"),
                                             false, {10, 10});
        const qsizetype panelsBefore = rig.panels->panels.size();
        auto &watcher = rig.lookup->selection();
        watcher.mouseDown({100, 100});
        // The drag is purely horizontal, so the distance between press and release is exactly the
        // row's value.
        watcher.mouseUp({100 + drag, 100}, clicks, frontClass);
        // The read happens some time after the release, not inside mouseUp(). Advancing by 200
        // gets past that delay, and the drain then runs the analysis it may have queued.
        rig.clock.advance(200);
        rig.tasks->drain();
        Q_UNUSED(panelsBefore);
        // A bubble other than the hover bubble "chat" is on screen.
        const auto newBubbleShown = [&rig] {
            for (const auto &panel : std::as_const(rig.panels->panels))
                if (!panel.sentence.isEmpty() || (panel.result && panel.result->text != u"chat"))
                    return true;
            return false;
        };
        const bool newBubble = newBubbleShown();
        // Both outcomes are checked in every row, so a chip row also proves that no bubble opened,
        // and the reverse.
        QCOMPARE(bool(rig.chip->shownAt), expect == u"chip");
        QCOMPARE(newBubble, expect == u"bubble");
        if (expect == u"chip") {
            // The chip sits 6 to the right of the release and 4 below it: a drag of 40 ends at
            // (140, 100) and puts it at (146, 104).
            QCOMPARE(*rig.chip->shownAt, QPointF(100 + drag + 6, 104));
            // A chip is only an offer, so the selection must not be held while it waits to be
            // clicked.
            QVERIFY(!rig.state().selectionHold);
            rig.chip->fire();
            rig.tasks->drain();
            QVERIFY(!rig.chip->shownAt);
            // The text went on to a bubble, or to the toast of a word not found.
            QVERIFY(newBubbleShown() || !rig.toastTexts().isEmpty());
        }
        // The selection's text never reaches the log.
        for (const QString &line : std::as_const(rig.logLines))
            QVERIFY2(primary.isEmpty() || !line.contains(primary.left(20)), qPrintable(line));
    }

    // Both sources hold text, so the chip's text shows which one won. The read count of 0 goes
    // further: Accessibility is not even asked when PRIMARY has an answer.
    void primaryIsReadBeforeAccessibility()
    {
        LookupRig rig;
        rig.primary->text = QStringLiteral("premier");
        rig.accessible->text = QStringLiteral("second");
        rig.lookup->selection().mouseDown({0, 0});
        rig.lookup->selection().mouseUp({50, 0}, 1, QStringLiteral("gedit"));
        rig.clock.advance(200);
        QCOMPARE(rig.lookup->selection().chipText(), QStringLiteral("premier"));
        QCOMPARE(rig.accessible->reads, 0);
    }

    // A chip that appears at time t after the release should go at t + 6000. The checks fall at
    // 6100 and 6300, so they hold for a chip shown between 100 and 300; a change to the delay
    // before the read may require new numbers here.
    void chipGoesAwayAfterSixSeconds()
    {
        LookupRig rig;
        rig.primary->text = QStringLiteral("mot");
        rig.lookup->selection().mouseDown({0, 0});
        rig.lookup->selection().mouseUp({50, 0}, 1, QStringLiteral("gedit"));
        rig.clock.advance(200);
        QVERIFY(rig.chip->shownAt);
        rig.clock.advance(5900);
        QVERIFY(rig.chip->shownAt);
        rig.clock.advance(200);
        QVERIFY(!rig.chip->shownAt);
    }

    // PRIMARY is read only when it changed hands since the press: a drag
    // that selected nothing (a window moved, a slider) leaves the old one.
    void primaryMustHaveChangedSinceThePress_data()
    {
        // The count stands for the owner changes of PRIMARY, and an empty optional for a source
        // that cannot count them.
        QTest::addColumn<std::optional<quint64>>("before");
        QTest::addColumn<std::optional<quint64>>("after");
        QTest::addColumn<QString>("accessible");
        QTest::addColumn<QString>("chip"); // text on the chip; empty: none
        QTest::addRow("changed") << std::optional<quint64>(5) << std::optional<quint64>(6) << "second" << "premier";
        QTest::addRow("unchanged: Accessibility read") << std::optional<quint64>(5) << std::optional<quint64>(5)
                                                       << "second" << "second";
        QTest::addRow("unchanged, nothing else") << std::optional<quint64>(5) << std::optional<quint64>(5) << ""
                                                 << "";
        // Without counts a change cannot be ruled out, so PRIMARY is still preferred to
        // Accessibility.
        QTest::addRow("source cannot tell") << std::optional<quint64>() << std::optional<quint64>() << "second"
                                            << "premier";
    }
    void primaryMustHaveChangedSinceThePress()
    {
        QFETCH(std::optional<quint64>, before);
        QFETCH(std::optional<quint64>, after);
        QFETCH(QString, accessible);
        QFETCH(QString, chip);
        LookupRig rig;
        rig.primary->text = QStringLiteral("premier");
        rig.accessible->text = accessible;
        // The count has to be set before the press, which notes it, and changed before the
        // release. PRIMARY holds "premier" throughout, so only the counts can make the watcher
        // pass it over.
        rig.primary->count = before;
        rig.lookup->selection().mouseDown({0, 0});
        rig.primary->count = after;
        rig.lookup->selection().mouseUp({50, 0}, 1, QStringLiteral("gedit"));
        rig.clock.advance(200);
        QCOMPARE(rig.lookup->selection().chipText(), chip);
        QCOMPARE(bool(rig.chip->shownAt), !chip.isEmpty());
        // A release that yields no text must not leave the selection held.
        if (chip.isEmpty())
            QVERIFY(!rig.state().selectionHold);
    }

    // A double click on nothing, then a drag begun before its check ran: the
    // check belongs to the double click and must not read the drag's text
    // at the double click's point.
    void checkActsOnItsOwnRelease()
    {
        LookupRig rig;
        rig.primary->text = QStringLiteral("Il pleut. Viens vite !");
        rig.primary->count = 5;
        auto &watcher = rig.lookup->selection();
        watcher.mouseDown({1100, 700});
        watcher.mouseUp({1100, 700}, 2, QStringLiteral("xterm"));
        rig.clock.advance(50);
        watcher.mouseDown({10, 10});
        rig.primary->count = 6; // the drag selects the sentence
        // That makes 160 since the double click, enough for its check to run, while the drag is
        // still under way. PRIMARY has changed by now, so reading it would open a bubble for text
        // the double click never selected.
        rig.clock.advance(110); // the double click's check is due
        rig.tasks->drain();
        QVERIFY(rig.panels->panels.isEmpty());
        QVERIFY(!rig.chip->shownAt);
        // The drag's own release starts a new check, which may read the text. It is a single
        // click, so the result is a chip and no bubble.
        watcher.mouseUp({200, 10}, 1, QStringLiteral("xterm"));
        rig.clock.advance(200);
        rig.tasks->drain();
        QVERIFY(rig.panels->panels.isEmpty());
        QVERIFY(rig.chip->shownAt);
        // Placed from the drag's release at (200, 10), with the usual offset of 6 and 4, not from
        // the double click's point.
        QCOMPARE(*rig.chip->shownAt, QPointF(206, 14));
        QCOMPARE(watcher.chipText(), QStringLiteral("Il pleut. Viens vite")); // trimmed of its punctuation
    }

    // The analysis reads the sentence around the selection off the main
    // thread and routes what it found; the log gets lengths only.
    void analysisRoutesTheSentenceAround()
    {
        LookupRig rig;
        rig.primary->text = QStringLiteral("pleut");
        // The fake answers with this context when asked about "pleut", so a bubble with the whole
        // sentence proves that the answer was used and not just the selected word.
        rig.context->scripted.insert(QStringLiteral("pleut"),
                                     {QStringLiteral("Il pleut."), QStringLiteral("Il pleut."),
                                      QStringLiteral("Il pleut. Viens vite !")});
        rig.lookup->selection().mouseDown({100, 100});
        rig.lookup->selection().mouseUp({100, 100}, 2, QStringLiteral("gedit"));
        rig.clock.advance(200);
        // The delayed check has run, but its task is still in the queue: the context must not have
        // been asked for before the drain.
        QVERIFY(rig.context->askedAt.isEmpty()); // not on the main thread
        QVERIFY(rig.panels->panels.isEmpty());
        rig.tasks->drain();
        // Asked once, at the point of the release.
        QCOMPARE(rig.context->askedAt, QList<QPointF>{QPointF(100, 100)});
        QCOMPARE(rig.panels->panels.size(), 1);
        QCOMPARE(rig.panels->panels.first().sentence, QStringLiteral("Il pleut."));
        // Without this check the loop below would pass on an empty log and prove nothing.
        QVERIFY(!rig.logLines.isEmpty());
        for (const QString &line : std::as_const(rig.logLines))
            QVERIFY2(!line.contains(QStringLiteral("pleut")), qPrintable(line));
    }

    // A lookup that ends after the lookup itself went away does nothing.
    void analysisAfterTheLookupIsGone()
    {
        LookupRig rig;
        rig.primary->text = QStringLiteral("pleut");
        rig.lookup->selection().mouseDown({100, 100});
        rig.lookup->selection().mouseUp({100, 100}, 2, QStringLiteral("gedit"));
        rig.clock.advance(200);
        // The analysis is queued but has not run, so the drain below finishes it after its owner
        // was destroyed. The panels belong to the rig and can still be inspected.
        rig.lookup.reset();
        rig.tasks->drain();
        QVERIFY(rig.panels->panels.isEmpty());
    }

    // The selection looked up on demand: other text opens the sentence
    // bubble; Chinese text, or nothing, the word list.
    void lookupSelection_data()
    {
        // A row expects either a sentence, with no words or message, or the word list, which holds
        // words or a message explaining why there are none.
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("sentence"); // the sentence bubble's text; empty: the word list
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("message");
        const QString none;
        // Outer spaces and the line break are trimmed, but the final "!" stays, unlike in the
        // chip's text, which loses it.
        QTest::addRow("Latin text") << "  Il pleut. Viens vite !\n" << true << true << "Il pleut. Viens vite !"
                                    << QStringList() << none;
        QTest::addRow("one Latin word") << "viens" << true << true << "viens" << QStringList() << none;
        // The longest known words win: "看书" is listed whole although "书" is in the dictionary too,
        // and the full stop is skipped.
        QTest::addRow("Chinese text") << "我在图书馆看书。" << true << true << ""
                                      << QStringList{"我", "在", "图书馆", "看书"} << none;
        // One Han character is enough to choose the word list, and the Latin part is then left out
        // of it.
        QTest::addRow("Latin with one Han character") << "Il lit 书" << true << true << "" << QStringList{"书"}
                                                      << none;
        QTest::addRow("nothing selected") << "" << true << true << "" << QStringList()
                                          << Loc::t(QStringLiteral("Aucun texte sélectionné."));
        // Same empty selection as the row above; the missing permission changes the message.
        QTest::addRow("nothing, accessibility off")
            << "" << false << true << "" << QStringList()
            << Loc::t(QStringLiteral("Orlyn a besoin de l'accès « Accessibilité » (Réglages)."));
        QTest::addRow("dictionary loading") << "图书馆" << true << false << "" << QStringList()
                                            << Loc::t(QStringLiteral(
                                                   "Dictionnaire en cours de chargement… réessaie dans une seconde."));
        QTest::addRow("no Chinese word") << "鼎鼐" << true << true << "" << QStringList()
                                         << Loc::t(QStringLiteral("Aucun mot chinois trouvé."));
    }
    void lookupSelection()
    {
        QFETCH(QString, selected);
        QFETCH(bool, trusted);
        QFETCH(bool, loaded);
        QFETCH(QString, sentence);
        QFETCH(QStringList, words);
        QFETCH(QString, message);
        // The platform outlives the row, so the flag is put back right after the call and before
        // the first check: a failing QCOMPARE returns at once and would otherwise leave it off for
        // later rows.
        platform.accessibility->trusted = trusted;
        LookupRig rig;
        rig.pointer->now.pos = QPointF(300, 200);
        if (!selected.isEmpty())
            rig.primary->text = selected;
        rig.dictionary->isLoaded = loaded;
        // Filled even when the dictionary is marked as loading, so that row depends on the flag
        // and not on missing words.
        for (const QString &w : QStringList{"我", "在", "图书馆", "看书", "书"})
            rig.dictionary->chinese.insert(w, {Entry{w, w, "x1", {"sense"}}});
        // A word bubble was on screen: the new bubble takes its place.
        rig.lookup->bubbles().showResult(HoverResult::word("chat", "fr", std::nullopt, std::nullopt, std::nullopt,
                                                           "chat"),
                                         false, {10, 10});
        // No clock advance or drain follows: the bubble must be there when the call returns.
        rig.lookup->selection().lookupSelection();
        platform.accessibility->trusted = true;
        QCOMPARE(rig.panels->panels.size(), 1);
        const FakePanels::Panel &shown = rig.panels->panels.first();
        QCOMPARE(rig.state().panel, shown.id);
        // Holds for the sentence bubble and the word list alike, hence before the two part ways.
        QVERIFY(!rig.state().anchor);
        QVERIFY(!rig.state().currentKey);
        if (!sentence.isEmpty()) {
            QCOMPARE(shown.sentence, sentence);
            QVERIFY(!shown.wordList);
            return;
        }
        QVERIFY(shown.wordList);
        QStringList found;
        for (const auto &w : shown.words)
            found << w.first;
        QCOMPARE(found, words);
        // An absent message compares as an empty string, so rows that expect none check this too.
        QCOMPARE(shown.message.value_or(QString()), message);
        // There is something to speak only when words were found, and it is then marked as
        // Chinese.
        QCOMPARE(rig.state().currentSpeech.has_value(), !words.isEmpty());
        if (!words.isEmpty())
            QCOMPARE(rig.state().currentSpeech->second, QStringLiteral("zh"));
    }

    // Calls the word list directly with 400 copies of "书" (U+4E66), so the cut to 300 shows in the
    // stored text. The pending pin must be spent on this bubble: it is pinned and the request is
    // cleared.
    void wordListKeepsThreeHundredCharactersAndPinNext()
    {
        LookupRig rig;
        rig.dictionary->chinese.insert(QStringLiteral("书"), {Entry{"書", "书", "shu1", {"book"}}});
        rig.state().pinNext = true;
        rig.lookup->selection().showChineseWordList(QString(400, QChar(0x4E66)), {10, 10});
        const FakePanels::Panel &shown = rig.panels->panels.first();
        QCOMPARE(shown.listText.size(), 300);
        QVERIFY(shown.pinnedLook);
        QVERIFY(rig.state().pinned);
        QVERIFY(!rig.state().pinNext);
    }

    // The press alone, far from the bubble, closes it: no release is sent and the clock does not
    // move. The lock set by clickLock() does not protect against a click elsewhere.
    void clickElsewhereEndsAClickLockedBubble()
    {
        LookupRig rig;
        rig.lookup->bubbles().showResult(HoverResult::word("chat", "fr", std::nullopt, std::nullopt, std::nullopt, "c"),
                                         false, {10, 10});
        rig.lookup->bubbles().clickLock();
        rig.lookup->selection().mouseDown({900, 900});
        QVERIFY(!rig.state().panel);
        QVERIFY(rig.panels->panels.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SelectionWatcherTest)
#include "tst_selectionwatcher.moc"
