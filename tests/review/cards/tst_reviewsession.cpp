/*
 * Checks what answering, throwing, cutting and undoing in a review session leave behind, both in
 * memory and in the saved file. Each test fills a word store through ReviewSetup, builds a
 * ReviewSession on that store with the test clock and defaults, drives it, then reads back some
 * mix of session state, day counters and words on disk. Time moves when a test advances the clock,
 * so due dates and banner waits can be compared exactly. Functions ending in _data supply the rows
 * for the test function with the same name.
 */
#include "reviewday.h"
#include "reviewfixture.h"
#include "reviewsession.h"

#include <QtTest>

using namespace ReviewFixture;

// The answers of the review window: the store, the day's counters, the
// window's own counts, the throw panel and the undo banner.
class ReviewSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void gradeAndCounters_data()
    {
        // A streamed value must have the very type of its column, so a row for a qint64 column has
        // to cast its numbers; string literals are accepted for QString columns.
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("oldCount");
        QTest::addColumn<int>("newCount");
        QTest::addRow("new word graded 5") << true << 5 << 0 << 1;
        QTest::addRow("new word re-read") << true << 0 << 0 << 0;
        QTest::addRow("old word graded 3") << false << 3 << 1 << 0;
        QTest::addRow("old word re-read") << false << 0 << 1 << 0;
    }
    void gradeAndCounters()
    {
        QFETCH(bool, isNew);
        QFETCH(int, grade);
        QFETCH(int, oldCount);
        QFETCH(int, newCount);
        ReviewSetup s;
        // One word makes it the current card whichever kind the row asks for, so answerCurrent
        // needs no search.
        WordStore &store = s.with({isNew ? word(QStringLiteral("a")) : old(QStringLiteral("a"), 1)});
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        session.answerCurrent(grade);
        QCOMPARE(ReviewDay::doneOld(), oldCount);
        QCOMPARE(ReviewDay::doneNew(), newCount);
        // The session's own count goes up in all four rows, even for the re-read new word that
        // moves neither day counter.
        QCOMPARE(session.doneToday(), 1);
        QVERIFY(session.done().contains(store.words().first().id));
        // A re-read (grade 0) has no grade to look for on disk, so its rows check the rung
        // instead: still unset for a new word, still 1 for the old one.
        if (grade >= 1)
            QCOMPARE(s.onDisk().first().confidence, std::optional<qint64>(grade));
        else
            QCOMPARE(s.onDisk().first().reviewStep, isNew ? std::nullopt : std::optional<qint64>(1));
    }

    void newWordGradedFive()
    {
        ReviewSetup s;
        WordStore &store = s.with({word(QStringLiteral("a"))});
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        session.answerCurrent(5);
        const SavedWord w = s.onDisk().first();
        // Grade 5 takes a new word straight to step 2, whose interval is 7 days, instead of
        // starting it at step 0.
        QCOMPARE(w.reviewStep, std::optional<qint64>(2));
        QCOMPARE(*w.reviewDue, RefDate::now() + 7 * 86400);
        QCOMPARE(session.upgraded(), 0); // a first colour is no change of colour
    }

    // The lowest grade is an answer, not a re-read: back in ten minutes, one
    // rung down; a re-read keeps the rung and waits at least a day.
    void lowestGradeAgainstReread_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<double>("dueIn");
        QTest::addColumn<qint64>("confidence"); // -1: none
        // From step 3, grade 1 gives step 2 and 600 seconds, not the 7 days that step 2 would
        // normally wait.
        QTest::addRow("graded 1") << 1 << qint64(2) << 600.0 << qint64(1);
        // The re-read stays on step 3 and waits that step's full 16 days, and no confidence is
        // stored.
        QTest::addRow("re-read") << 0 << qint64(3) << 16.0 * 86400 << qint64(-1);
    }
    void lowestGradeAgainstReread()
    {
        QFETCH(int, grade);
        QFETCH(qint64, step);
        QFETCH(double, dueIn);
        QFETCH(qint64, confidence);
        ReviewSetup s;
        // The word starts without a confidence that the re-read row could see afterwards: that row
        // expects none on disk.
        WordStore &store = s.with({old(QStringLiteral("a"), 3)});
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        session.answerCurrent(grade);
        const SavedWord w = s.onDisk().first();
        QCOMPARE(w.reviewStep, std::optional<qint64>(step));
        QCOMPARE(*w.reviewDue, RefDate::now() + dueIn);
        QCOMPARE(w.confidence, confidence < 0 ? std::nullopt : std::optional<qint64>(confidence));
    }

    void rereadCountsAnOldWordOnce()
    {
        ReviewSetup s;
        s.platform->defaults->setString(QStringLiteral("reviewConf"), QStringLiteral("all"));
        SavedWord a = old(QStringLiteral("a"), 1);
        WordStore &store = s.with({a});
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        // The same copy of the word is passed twice, as it was before the first answer, so the
        // session can't rely on the caller to tell it that the word has already been counted
        // today.
        session.answer({a}, 0);
        session.answer({a}, 0);
        QCOMPARE(ReviewDay::doneOld(), 1);
        QVERIFY(session.deck().isEmpty()); // the "all" deck leaves out what was answered
    }

    void answerOfAGoneWordCountsNothing()
    {
        ReviewSetup s;
        SavedWord a = word(QStringLiteral("a"));
        SavedWord b = old(QStringLiteral("b"), 1);
        WordStore &store = s.with({a, b});
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        // The words go after the session is built, so it may still hold them in its deck. The
        // answers below pass old copies, and these must neither move a counter nor write the words
        // back to disk.
        store.removeWords({a.id, b.id});
        session.answer({a}, 4);
        session.answer({b}, 4);
        QCOMPARE(ReviewDay::doneNew(), 0);
        QCOMPARE(ReviewDay::doneOld(), 0);
        QVERIFY(s.onDisk().isEmpty());
    }

    void upgradedCounts_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("upgraded");
        // Going up in colour counts one. The other two rows are a fall (step 3 graded 1) and an
        // answer that brings no better colour (step 2 graded 3), and both leave the count at 0.
        QTest::addRow("fragile graded 4") << 0 << 4 << 1;
        QTest::addRow("solid graded 1") << 3 << 1 << 0;
        QTest::addRow("coming graded 3") << 2 << 3 << 0;
    }
    void upgradedCounts()
    {
        QFETCH(int, step);
        QFETCH(int, grade);
        QFETCH(int, upgraded);
        ReviewSetup s;
        WordStore &store = s.with({old(QStringLiteral("a"), step)});
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        session.answerCurrent(grade);
        QCOMPARE(session.upgraded(), upgraded);
    }

    void throwAndUndo()
    {
        ReviewSetup s;
        WordStore &store = s.with({old(QStringLiteral("a"), 1), old(QStringLiteral("b"), 1, 0.5)});
        // Taken before any change, so the last comparison covers every saved field and the order
        // of the words, not just the archived mark.
        const QByteArray before = s.file();
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        session.toggleThrowing();
        QVERIFY(session.throwing());
        // Uncovers part of the card first, to show that the throw brings the next card up covered,
        // with the reveal step back at 0.
        session.advanceReveal();
        session.throwCurrent(true);
        QVERIFY(!session.throwing());
        QCOMPARE(session.revealStep(), 0);
        QVERIFY(session.lastUndo());
        QCOMPARE(session.lastUndo()->what, QStringLiteral("throw"));
        QCOMPARE(s.onDisk().first().archived, std::optional<QString>(QStringLiteral("known")));
        QCOMPARE(ReviewDay::doneOld(), 0); // a throw counts nothing
        QCOMPARE(session.doneToday(), 0);
        QCOMPARE(session.current()->word, QStringLiteral("b"));
        // Nine seconds is still within the banner's ten, so the undo is available.
        s.platform->clock->advance(9000);
        session.undo();
        QVERIFY(!session.lastUndo());
        QCOMPARE(s.file(), before); // byte for byte
        QCOMPARE(session.current()->word, QStringLiteral("a"));
    }

    void undoBannerGoesAfterTenSeconds()
    {
        ReviewSetup s;
        WordStore &store = s.with({old(QStringLiteral("a"), 1), old(QStringLiteral("b"), 1, 0.5)});
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        session.throwCurrent(false);
        // Timeline: a is thrown at 0 s and b at 6 s. At 12 s the first banner's ten seconds are
        // over, yet b's banner must still be there, so the first wait must not close the second
        // banner. It ends at 16 s, and the last step goes 1 ms past that.
        s.platform->clock->advance(6000);
        session.throwCurrent(false); // a new banner gets its own full wait
        s.platform->clock->advance(6000);
        QVERIFY(session.lastUndo());
        QCOMPARE(session.lastUndo()->before.word, QStringLiteral("b"));
        s.platform->clock->advance(4001);
        QVERIFY(!session.lastUndo());
    }

    void answerClearsBannerAndPanel()
    {
        ReviewSetup s;
        WordStore &store = s.with({old(QStringLiteral("a"), 1), old(QStringLiteral("b"), 1, 0.5),
                                   old(QStringLiteral("c"), 1, 0.2)});
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        // Leaves a banner with its timer running, then opens the panel on the next card, so the
        // answer has both to clear.
        session.throwCurrent(true);
        session.toggleThrowing();
        session.answerCurrent(3);
        QVERIFY(!session.lastUndo());
        QVERIFY(!session.throwing());
        // Hiding the banner isn't enough: its timer must be cancelled too, or it would still fire
        // later.
        QCOMPARE(s.platform->clock->pendingTimers(), 0);
    }

    void cutAndUndo()
    {
        ReviewSetup s;
        SavedWord p = old(QStringLiteral("Il pleut, mais je sors"), 1);
        p.kind = QStringLiteral("phrase");
        p.context = p.word;
        WordStore &store = s.with({p});
        const QByteArray before = s.file();
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        // Position 8 is right after "Il pleut" (2 letters, a space, 5 letters), just before the
        // comma.
        const std::optional<WordStore::Cut> cut = store.splitSentence(p.id, 0, p.context, 8);
        QVERIFY(cut);
        // The store was cut directly, so the session learns of it here. Undo needs both values:
        // the word as it was, to put it back, and the id of the added half, to remove it.
        session.noteCut(cut->previous, cut->addedId);
        QCOMPARE(store.words().size(), 2);
        QCOMPARE(session.lastUndo()->what, QStringLiteral("cut"));
        session.undo();
        QCOMPARE(s.file(), before);
    }

    void filterChangeCoversTheCard()
    {
        ReviewSetup s;
        WordStore &store = s.with({old(QStringLiteral("a"), 1)});
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        session.advanceReveal();
        // Showing everything leaves the reveal step at 1, so the step and the revealed flag are
        // separate states, and a filter change has to reset both.
        session.revealAll();
        ReviewSettings settings = session.settings();
        settings.showPinyin = false; // a display option keeps the reveal
        session.setSettings(settings);
        QCOMPARE(session.revealStep(), 1);
        // The type filter decides which cards are in the deck, so the card on show may change and
        // must be covered again.
        settings.type = QStringLiteral("mot");
        session.setSettings(settings);
        QCOMPARE(session.revealStep(), 0);
        QVERIFY(!session.revealed());
        QCOMPARE(s.platform->defaults->string(QStringLiteral("reviewType")), QStringLiteral("mot"));
        QCOMPARE(s.platform->defaults->boolean(QStringLiteral("reviewShowPinyin")), false);
    }
};

// Runs without a GUI, on a QCoreApplication. The .moc include has to follow the class, because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_GUILESS_MAIN(ReviewSessionTest)
#include "tst_reviewsession.moc"
