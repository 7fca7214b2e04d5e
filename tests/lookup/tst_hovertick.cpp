#include "bubblepresenter.h"
#include "loc.h"
#include "lookupfakes.h"
#include "testplatform.h"

#include <QLineF>
#include <QTest>

// The pointer-rest tick over a scripted screen and a fake clock.
class HoverTickTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

    static void placeWord(LookupRig &rig, QRectF where, const HoverResult &result)
    {
        rig.reader->words.append({where, result});
    }

    // Whether the reader was told that its read of request `i` no longer matters.
    static bool supersededRead(const LookupRig &rig, qsizetype i)
    {
        const auto &flag = rig.reader->requests.at(i).superseded;
        return flag && *flag;
    }

private slots:
    void initTestCase() { platform.install(); }

    void readStartsAfterRest_data()
    {
        QTest::addColumn<double>("delay");
        QTest::addColumn<int>("readTick"); // 1-based tick of the first read
        QTest::addRow("0.1 s: first pass at least 0.1 s after the move") << 0.1 << 5;
        QTest::addRow("0.05 s") << 0.05 << 3;
        QTest::addRow("0.02 s: the pass after the move") << 0.02 << 2;
        QTest::addRow("0 s: the moving pass itself") << 0.0 << 1;
    }
    void readStartsAfterRest()
    {
        QFETCH(double, delay);
        QFETCH(int, readTick);
        LookupRig rig;
        rig.settings.delay.set(delay);
        placeWord(rig, QRectF(80, 80, 60, 40), frWord(QStringLiteral("pleut")));
        rig.moveTo({100, 100});
        int firstRead = 0;
        for (int tick = 1; tick <= 20 && !firstRead; ++tick) {
            rig.run(HoverTick::kIntervalMs);
            if (!rig.reader->requests.isEmpty())
                firstRead = tick;
        }
        QCOMPARE(firstRead, readTick);
        rig.run(1000);
        QCOMPARE(rig.reader->requests.size(), 1); // the same point is not read twice
        QVERIFY(rig.state().panel);
        QCOMPARE(rig.state().anchor, std::optional<QPointF>(QPointF(100, 100)));
        QCOMPARE(rig.reader->requests.first().app, QStringLiteral("gedit"));
    }

    void restIsReadWhenItsDelayIsDue()
    {
        LookupRig rig; // delay 0.1 s
        placeWord(rig, QRectF(80, 80, 60, 40), frWord(QStringLiteral("pleut")));
        rig.moveTo({100, 100});
        rig.run(HoverTick::kIntervalMs); // the pass that sees the move
        // The rest's end is kept to the millisecond, not shifted to join
        // other wake-ups.
        QCOMPARE(rig.clock.pendingExactTimers(), 1);
        rig.clock.advance(99);
        QCOMPARE(rig.reader->requests.size(), 0);
        rig.clock.advance(2); // no regular pass before 120 ms
        QCOMPARE(rig.reader->requests.size(), 1);
        // Moving on before the delay: only the latest rest is read.
        rig.moveTo({700, 700});
        rig.run(HoverTick::kIntervalMs);
        rig.moveTo({710, 700});
        rig.run(HoverTick::kIntervalMs);
        rig.clock.advance(75);
        QCOMPARE(rig.reader->requests.size(), 1);
        rig.clock.advance(30);
        QCOMPARE(rig.reader->requests.size(), 2);
        QCOMPARE(rig.reader->requests.last().point, QPointF(710, 700));
    }

    // The monitor timed the move 25 ms before the pass that noticed it: the
    // rest is read 0.1 s after the move itself.
    void restIsTimedFromTheMonitorsMove()
    {
        LookupRig rig; // delay 0.1 s
        placeWord(rig, QRectF(80, 80, 60, 40), frWord(QStringLiteral("pleut")));
        rig.moveTo({100, 100});
        rig.pointer->now.msSinceMove = 25;
        rig.run(HoverTick::kIntervalMs);
        rig.pointer->now.msSinceMove = 101; // that move, when the rest is due
        rig.clock.advance(74);
        QCOMPARE(rig.reader->requests.size(), 0);
        rig.clock.advance(2);
        QCOMPARE(rig.reader->requests.size(), 1);
    }

    // A pointer in motion has the reader prepare for a read where it is, at
    // its first move and then at most every kPrepareEveryMs while it moves
    // on; at rest, it prepares nothing more. A move after a rest's read is
    // prepared for at once.
    void aMovingPointerHasTheReaderPrepare()
    {
        LookupRig rig; // delay 0.1 s
        placeWord(rig, QRectF(80, 80, 200, 40), frWord(QStringLiteral("pleut")));
        QList<QPointF> path;
        for (int step = 0; step < 20; ++step) { // 600 ms on the move
            path << QPointF(100 + 5 * step, 100);
            rig.moveTo(path.last());
            rig.run(HoverTick::kIntervalMs);
        }
        QCOMPARE(rig.reader->requests.size(), 0);
        const QList<QPointF> prepared = rig.reader->prepared;
        QCOMPARE(prepared.size(), 3);
        QCOMPARE(prepared.first(), path.first());
        for (qsizetype i = 1; i < prepared.size(); ++i)
            QVERIFY2(path.indexOf(prepared[i]) - path.indexOf(prepared[i - 1]) >=
                         HoverTick::kPrepareEveryMs / HoverTick::kIntervalMs,
                     qPrintable(QStringLiteral("prepared at step %1, then %2")
                                    .arg(path.indexOf(prepared[i - 1]))
                                    .arg(path.indexOf(prepared[i]))));
        rig.run(1000);
        QCOMPARE(rig.reader->requests.size(), 1);
        QCOMPARE(rig.reader->prepared.size(), prepared.size());
        // Read once the rest was due; the move that follows is prepared for
        // at once, however soon after the last one.
        rig.moveTo({400, 100});
        rig.run(HoverTick::kIntervalMs);
        rig.run(150);
        QCOMPARE(rig.reader->requests.size(), 2);
        rig.moveTo({600, 100});
        rig.run(HoverTick::kIntervalMs);
        QCOMPARE(rig.reader->prepared.mid(prepared.size()), (QList<QPointF>{{400, 100}, {600, 100}}));
    }

    // While the pointer moves over nothing shown and the monitor times its
    // moves, the regular passes may stop: the rest timer wakes them.
    void restTimedOnlyWithTheRestAlonePending_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("restTimed");
        QTest::addRow("moving, moves timed") << "moving" << true;
        QTest::addRow("moves not timed by a monitor") << "untimed" << false;
        QTest::addRow("nothing to wake the passes") << "noWaker" << false;
        QTest::addRow("bubble shown") << "bubble" << false;
        QTest::addRow("read still out") << "busy" << false;
        QTest::addRow("no delay: reads while moving") << "noDelay" << false;
        QTest::addRow("resting: idle instead") << "resting" << false;
    }
    void restTimedOnlyWithTheRestAlonePending()
    {
        QFETCH(QString, situation);
        QFETCH(bool, restTimed);
        LookupRig rig;
        placeWord(rig, QRectF(80, 80, 60, 40), frWord(QStringLiteral("pleut")));
        if (situation != u"noWaker")
            rig.lookup->tick().setPassWaker([] { return false; });
        if (situation == u"noDelay")
            rig.settings.delay.set(0.0);
        if (situation != u"untimed")
            rig.pointer->now.msSinceMove = 5;
        rig.run(HoverTick::kIntervalMs);
        if (situation == u"bubble" || situation == u"busy") {
            rig.reader->hang = situation == u"busy";
            rig.moveTo({100, 100});
            rig.run(300);
        }
        // Within the keep radius the bubble stays.
        rig.moveTo(situation == u"bubble" ? QPointF(110, 100) : QPointF(600, 600));
        rig.run(situation == u"resting" ? 300 : HoverTick::kIntervalMs);
        if (situation == u"bubble")
            QVERIFY(rig.state().anchor);
        QCOMPARE(rig.lookup->tick().restTimed(), restTimed);
        if (situation == u"resting")
            QVERIFY(rig.lookup->tick().idle());
    }

    // With the passes stopped, a move the monitor timed puts the rest off
    // with no pass; once the monitor's latest move is a delay old, the rest
    // timer wakes the passes, and the rest is read at once.
    void stoppedPassesAreWokenWhenTheRestIsDue()
    {
        LookupRig rig; // delay 0.1 s
        placeWord(rig, QRectF(280, 280, 60, 40), frWord(QStringLiteral("pleut")));
        int woken = 0;
        rig.lookup->tick().setPassWaker([&] {
            ++woken;
            rig.lookup->tick().tick();
            return true;
        });
        rig.pointer->now.msSinceMove = 5;
        rig.moveTo({100, 100});
        rig.run(HoverTick::kIntervalMs); // sees the move: rest due 95 ms on
        QVERIFY(rig.lookup->tick().restTimed());
        // No regular pass from now on. The pointer goes on moving; the
        // monitor saw its latest move 60 ms before the rest timer fires.
        rig.moveTo({300, 300});
        rig.pointer->now.msSinceMove = 60;
        rig.clock.advance(96);
        QCOMPARE(woken, 0);
        // That move's rest is due 40 ms on.
        rig.pointer->now.msSinceMove = 99;
        rig.clock.advance(39);
        QCOMPARE(woken, 0);
        rig.pointer->now.msSinceMove = 101;
        rig.clock.advance(2);
        QCOMPARE(woken, 1);
        QCOMPARE(rig.reader->requests.size(), 1);
        QCOMPARE(rig.reader->requests.first().point, QPointF(300, 300));
        QVERIFY(!rig.lookup->tick().restTimed());
    }

    // Moves too small to count, seen by the monitor all along, put the rest
    // off for kRestCheckMs after the pass before and one delay at most: a
    // pass then finds the pointer where it was, and the regular passes that
    // follow read once no move counts.
    void tooSmallMovesPutTheRestOffBriefly()
    {
        LookupRig rig; // delay 0.1 s
        placeWord(rig, QRectF(80, 80, 60, 40), frWord(QStringLiteral("pleut")));
        int woken = 0;
        rig.lookup->tick().setPassWaker([&] {
            ++woken;
            rig.lookup->tick().tick();
            return true;
        });
        rig.pointer->now.msSinceMove = 5;
        rig.moveTo({100, 100});
        rig.run(HoverTick::kIntervalMs);
        QVERIFY(rig.lookup->tick().restTimed());
        rig.moveTo({101, 100});
        rig.pointer->now.msSinceMove = 10; // always a fresh move
        rig.clock.advance(100); // the rest timer came and went
        QCOMPARE(woken, 0);
        QCOMPARE(rig.reader->requests.size(), 0);
        rig.clock.advance(HoverTick::kRestCheckMs - 100);
        QCOMPARE(woken, 1);
        // The position asked: the pointer may have gone and come back, so
        // regular passes tell the rest, a delay after the latest move.
        QCOMPARE(rig.reader->requests.size(), 0);
        rig.run(100 + HoverTick::kIntervalMs);
        QCOMPARE(rig.reader->requests.size(), 1);
    }

    // The passes stopped; the pointer went on and came back to where the
    // pass before saw it. The monitor saw it move: no read until a rest
    // after that move, told by regular passes again.
    void aPointerBackWhereItWasAfterStoppedPassesIsNoRest()
    {
        LookupRig rig; // delay 0.1 s
        placeWord(rig, QRectF(80, 80, 60, 40), frWord(QStringLiteral("pleut")));
        rig.lookup->tick().setPassWaker([&] {
            rig.lookup->tick().tick();
            return true;
        });
        rig.pointer->now.msSinceMove = 5;
        rig.moveTo({100, 100});
        rig.run(HoverTick::kIntervalMs);
        QVERIFY(rig.lookup->tick().restTimed());
        // Back at (100, 100) when the position is next asked, 5 ms after a
        // move: long after the first move's rest was due, still no read.
        rig.clock.advance(HoverTick::kRestCheckMs + HoverTick::kIntervalMs);
        QCOMPARE(rig.reader->requests.size(), 0);
        QVERIFY(!rig.lookup->tick().restTimed()); // regular passes from now on
        // The rest after that move (no move since), told by them.
        rig.pointer->now.msSinceMove = 123;
        rig.run(HoverTick::kIntervalMs);
        QCOMPARE(rig.reader->requests.size(), 1);
    }

    void idleOnlyWithNothingPending_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("idle");
        QTest::addRow("moved, rest still to read") << "moved" << false;
        QTest::addRow("rest read, bubble shown") << "read" << true;
        QTest::addRow("read still out") << "busy" << false;
        QTest::addRow("read out for longer than the passes wait") << "hung" << true;
        QTest::addRow("selection hold running") << "hold" << false;
        QTest::addRow("selection hold run out, pointer in the bubble") << "holdOver" << true;
        QTest::addRow("resting on nothing to read") << "blank" << true;
    }
    void idleOnlyWithNothingPending()
    {
        QFETCH(QString, situation);
        QFETCH(bool, idle);
        LookupRig rig;
        placeWord(rig, QRectF(80, 80, 60, 40), frWord(QStringLiteral("pleut")));
        rig.run(HoverTick::kIntervalMs);
        if (situation == u"moved") {
            rig.moveTo({100, 100});
            rig.run(HoverTick::kIntervalMs);
        } else if (situation == u"read" || situation == u"blank") {
            rig.moveTo(situation == u"read" ? QPointF(100, 100) : QPointF(600, 600));
            rig.run(300);
            QCOMPARE(bool(rig.state().panel), situation == u"read");
        } else if (situation == u"busy" || situation == u"hung") {
            rig.reader->hang = true;
            rig.moveTo({100, 100});
            rig.run(300);
            QVERIFY(rig.state().busy);
            if (situation == u"hung")
                rig.run(HoverTick::kReadWaitMs + 2 * HoverTick::kIntervalMs);
        } else if (situation.startsWith(u"hold")) {
            rig.moveTo({100, 100});
            rig.run(300);
            rig.state().selectionHold = true;
            rig.state().selectionHoldTime = rig.clock.now();
            rig.moveTo({110, 230}); // into the bubble
            rig.run(situation == u"hold" ? 600 : 2000);
        }
        QCOMPARE(rig.lookup->tick().idle(), idle);
    }

    void holdKeyRereadsAtRest()
    {
        LookupRig rig;
        rig.moveTo({100, 100});
        rig.run(600);
        QCOMPARE(rig.reader->requests.size(), 1);
        rig.pointer->now.modifiers = Qt::AltModifier; // the default hold key
        rig.run(60);
        QCOMPARE(rig.reader->requests.size(), 2);
        rig.run(600);
        QCOMPARE(rig.reader->requests.size(), 2);
    }

    void noRead_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addRow("own window") << "own";
        QTest::addRow("within 4 pt of the bubble") << "nearPanel";
        QTest::addRow("button held") << "button";
        QTest::addRow("dictionary still loading") << "loading";
        QTest::addRow("pinned bubble") << "pinned";
        QTest::addRow("selection hold, early") << "hold";
        QTest::addRow("no reader installed") << "noReader";
    }
    void noRead()
    {
        QFETCH(QString, situation);
        LookupRig rig;
        const QPointF p(500, 500);
        if (situation == u"own")
            rig.stacking->ownWindows << QRectF(450, 450, 100, 100);
        if (situation == u"nearPanel" || situation == u"pinned") {
            rig.lookup->bubbles().showResult(frWord(QStringLiteral("chat")), true, {300, 300});
            rig.panels->panels.first().frame = QRectF(503, 400, 200, 200); // 3 pt right of p
            rig.state().pinned = situation == u"pinned";
        }
        if (situation == u"button")
            rig.pointer->now.anyButton = true;
        if (situation == u"loading")
            rig.dictionary->isLoaded = false;
        if (situation == u"hold") {
            rig.state().selectionHold = true;
            rig.state().selectionHoldTime = rig.clock.now().addMSecs(600);
        }
        if (situation == u"noReader") {
            LookupServices s = rig.lookup->services();
            s.reader = nullptr;
            rig.lookup = Lookup::create(s);
        }
        rig.moveTo(p);
        rig.run(2000);
        QCOMPARE(rig.reader->requests.size(), 0);
    }

    void selectionHoldEndsAwayFromBubble()
    {
        LookupRig rig;
        rig.state().selectionHold = true;
        rig.state().selectionHoldTime = rig.clock.now();
        rig.moveTo({700, 700});
        rig.run(1200);
        QCOMPARE(rig.reader->requests.size(), 0);
        rig.run(600);
        QCOMPARE(rig.reader->requests.size(), 1);
        QVERIFY(!rig.state().selectionHold);
    }

    // A reader that hangs piles up no reads: a rest elsewhere sets the read
    // out aside once; while that one is still out, the newer read is waited
    // for. Answers of reads set aside are dropped.
    void hungReaderPilesUpNoReads()
    {
        LookupRig rig;
        rig.reader->hang = true;
        placeWord(rig, QRectF(80, 80, 40, 40), frWord(QStringLiteral("pleut")));
        placeWord(rig, QRectF(200, 80, 40, 40), frWord(QStringLiteral("viens")));
        rig.moveTo({100, 100});
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 1);
        // A rest 60 pt on: the first read no longer matters.
        rig.moveTo({160, 100});
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 2);
        QVERIFY(supersededRead(rig, 0));
        QVERIFY(!supersededRead(rig, 1));
        // The second read hangs too: while the first is still out, no third read piles up.
        rig.moveTo({220, 100});
        rig.run(9000);
        QCOMPARE(rig.reader->requests.size(), 2);
        // The late answer of the first read is ignored.
        rig.reader->releaseOldest();
        QVERIFY(!rig.state().panel);
        QVERIFY(!rig.state().abandonedGen);
        // Now the waiting read is set aside and a new one starts.
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 3);
        QVERIFY(supersededRead(rig, 1));
        rig.reader->releaseOldest(); // second: set aside, ignored
        QVERIFY(!rig.state().panel);
        rig.reader->releaseOldest(); // third: current
        QVERIFY(rig.state().panel);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("viens"));
    }

    // A rest waits for a slow read while another read set aside is still
    // out, and the passes stop once they have waited kReadWaitMs. When either
    // read ends, its answer shown or not, a pass runs at once and reads the
    // rest: the pointer stays, and nothing else would wake them.
    void aRestWaitingForSlowReadsIsReadWhenOneEnds_data()
    {
        QTest::addColumn<bool>("waitedForEnds");
        QTest::addRow("the read set aside ends") << false;
        QTest::addRow("the read waited for ends") << true;
    }
    void aRestWaitingForSlowReadsIsReadWhenOneEnds()
    {
        QFETCH(bool, waitedForEnds);
        LookupRig rig;
        rig.reader->hang = true;
        int woken = 0;
        rig.lookup->tick().setPassWaker([&] {
            ++woken;
            rig.lookup->tick().tick();
            return true;
        });
        rig.moveTo({100, 100});
        rig.run(300);
        rig.moveTo({160, 100}); // sets the first read aside
        rig.run(300);
        rig.moveTo({220, 100}); // waits for the second
        rig.run(HoverTick::kReadWaitMs + 1000);
        QCOMPARE(rig.reader->requests.size(), 2);
        QVERIFY(rig.lookup->tick().idle()); // the passes stop here
        const int before = woken;
        if (waitedForEnds)
            rig.reader->releaseNewest();
        else
            rig.reader->releaseOldest();
        QCOMPARE(woken, before + 1);
        QCOMPARE(rig.reader->requests.size(), 3);
        QCOMPARE(rig.reader->requests.last().point, QPointF(220, 100));
    }

    // However long a read takes, its answer shows while the pointer still
    // rests where it was taken, and no other read starts meanwhile.
    void aSlowReadStillShowsItsBubble_data()
    {
        QTest::addColumn<int>("readMs");
        QTest::addRow("3 s") << 3000;
        QTest::addRow("5 s") << 5000;
        QTest::addRow("20 s, a machine held to one core") << 20000;
    }
    void aSlowReadStillShowsItsBubble()
    {
        QFETCH(int, readMs);
        LookupRig rig;
        rig.reader->hang = true;
        placeWord(rig, QRectF(80, 80, 60, 40), frWord(QStringLiteral("pleut")));
        rig.moveTo({100, 100});
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 1);
        // A tremor of the resting hand on the way.
        rig.moveTo({103, 100});
        rig.run(readMs);
        QCOMPARE(rig.reader->requests.size(), 1);
        QVERIFY(!supersededRead(rig, 0));
        rig.reader->releaseOldest();
        QVERIFY(rig.state().panel);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("pleut"));
        QVERIFY(!rig.state().busy);
    }

    // A rest on blank space whose read is slow (the pixel passes), then a
    // rest on a word: the word is read at once, not after the blank's read.
    void aNewRestOutrunsAReadThatNoLongerMatters_data()
    {
        QTest::addColumn<QPointF>("word");
        QTest::addColumn<bool>("readAtOnce");
        QTest::addRow("a word 40 pt on") << QPointF(140, 100) << true;
        QTest::addRow("a word 8 pt on") << QPointF(108, 100) << true;
        QTest::addRow("5 pt on: the read out is the rest's own") << QPointF(105, 100) << false;
    }
    void aNewRestOutrunsAReadThatNoLongerMatters()
    {
        QFETCH(QPointF, word);
        QFETCH(bool, readAtOnce);
        LookupRig rig;
        rig.reader->hang = true;
        placeWord(rig, QRectF(word.x() - 1, 80, 30, 40), frWord(QStringLiteral("pleut")));
        rig.moveTo({100, 100}); // blank
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 1);
        rig.moveTo(word);
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), readAtOnce ? 2 : 1);
        QCOMPARE(supersededRead(rig, 0), readAtOnce);
        if (!readAtOnce)
            return;
        QCOMPARE(rig.reader->requests.last().point, word);
        // The word answers first; the blank's answer, late, changes nothing.
        auto blank = std::move(rig.reader->held.front());
        rig.reader->held.pop_front();
        rig.reader->releaseOldest();
        QVERIFY(rig.state().panel);
        const auto panel = rig.state().panel;
        blank.second(blank.first);
        QCOMPARE(rig.state().panel, panel);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("pleut"));
        QVERIFY(!rig.state().abandonedGen);
    }

    void resultAfterDrift_data()
    {
        QTest::addColumn<double>("drift");
        QTest::addColumn<bool>("shown");
        QTest::addRow("7.9 pt") << 7.9 << true;
        QTest::addRow("8 pt") << 8.0 << false;
        QTest::addRow("30 pt") << 30.0 << false;
    }
    void resultAfterDrift()
    {
        QFETCH(double, drift);
        QFETCH(bool, shown);
        LookupRig rig;
        rig.reader->hang = true;
        placeWord(rig, QRectF(0, 0, 1000, 1000), frWord(QStringLiteral("pleut")));
        rig.moveTo({100, 100});
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 1);
        rig.moveTo({100 + drift, 100});
        rig.reader->releaseOldest();
        QCOMPARE(bool(rig.state().panel), shown);
        QVERIFY(!rig.state().busy);
    }

    // The same headword read again: the bubble is kept only when the word,
    // its sentence and its answer are all the same; else it shows the new
    // read.
    // The same headword read again: the bubble is kept only when the word,
    // its sentence and its answer are all the same; else it shows the new
    // read. The first read: "porte" at 3 in the sentence, "to carry".
    void aBubbleStaysOnlyForTheSameAnswer_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("sense");
        QTest::addColumn<bool>("kept");
        const QString sentence = QStringLiteral("Il porte un sac, mais la porte est fermée.");
        QTest::addRow("the same word at the same place") << sentence << 3 << QStringLiteral("to carry") << true;
        QTest::addRow("the same word at another place, another answer")
            << sentence << 25 << QStringLiteral("door") << false;
        QTest::addRow("the same word at another place") << sentence << 25 << QStringLiteral("to carry") << false;
        QTest::addRow("the same word in another sentence")
            << QStringLiteral("Il porte un manteau.") << 3 << QStringLiteral("to carry") << false;
    }

    void aBubbleStaysOnlyForTheSameAnswer()
    {
        QFETCH(QString, sentence);
        QFETCH(int, at);
        QFETCH(QString, sense);
        QFETCH(bool, kept);
        const auto porte = [](const QString &context, qsizetype place, const QString &gloss) {
            HoverResult r = HoverResult::word(QStringLiteral("porte"), QStringLiteral("fr"),
                                              ParsedDef{QStringLiteral("porte"), {gloss}}, std::nullopt,
                                              std::nullopt, context);
            r.at = place;
            return r;
        };
        const HoverResult first =
            porte(QStringLiteral("Il porte un sac, mais la porte est fermée."), 3, QStringLiteral("to carry"));
        const HoverResult second = porte(sentence, at, sense);
        LookupRig rig;
        placeWord(rig, QRectF(0, 0, 103, 1000), first);
        placeWord(rig, QRectF(103, 0, 1000, 1000), second);
        rig.moveTo({100, 100});
        rig.run(300);
        const auto panel = rig.state().panel;
        QVERIFY(panel);
        rig.moveTo({106, 100});
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 2);
        QVERIFY(rig.state().panel);
        if (kept) {
            // Only moved to the new rest.
            QCOMPARE(rig.state().panel, panel);
            QCOMPARE(rig.panels->panels.size(), 1);
            QCOMPARE(rig.state().anchor, std::optional<QPointF>(QPointF(106, 100)));
        }
        const std::optional<HoverResult> shown = rig.panels->panels.value(*rig.state().panel).result;
        QVERIFY(shown == std::optional<HoverResult>(second));
        QVERIFY(rig.state().currentResult == std::optional<HoverResult>(second));
    }

    void newWordReplacesAndMovingAwayCloses()
    {
        LookupRig rig;
        placeWord(rig, QRectF(0, 0, 200, 200), frWord(QStringLiteral("pleut")));
        placeWord(rig, QRectF(0, 0, 200, 50), frWord(QStringLiteral("viens")));
        rig.moveTo({100, 100});
        rig.run(300);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("pleut"));
        rig.moveTo({100, 20});
        rig.run(300);
        QCOMPARE(rig.panels->panels.size(), 1);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("viens"));
        rig.moveTo({1500, 900}); // far from the anchor and the bubble
        rig.run(60);
        QVERIFY(!rig.state().panel);
        QVERIFY(rig.panels->panels.isEmpty());
        QVERIFY(!rig.state().currentKey);
    }

    void captureWarningOnce()
    {
        LookupRig rig;
        rig.screens->allowed = false;
        rig.moveTo({100, 100});
        rig.run(300);
        rig.moveTo({300, 300});
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 2);
        QCOMPARE(rig.toastTexts(),
                 QStringList{Loc::t(QStringLiteral("Orlyn : autorise l'« Enregistrement de l'écran » (Réglages)"))});
    }

    void languageHint_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<QStringList>("toasts");
        QTest::addRow("Russian off")
            << "ru" << qint64(2)
            << QStringList{QStringLiteral("🫧 Le russe n'est pas dans « Tes langues » : Réglages → Langues")};
        QTest::addRow("Russian on the hold key")
            << "ru" << qint64(1)
            << QStringList{QStringLiteral("🫧 Le russe se lit en maintenant la touche Alt · Réglages → Langues")};
        QTest::addRow("Russian read on rest: nothing to say") << "ru" << qint64(0) << QStringList{};
        QTest::addRow("interface language off: no hint") << "fr" << qint64(2) << QStringList{};
        QTest::addRow("unknown language") << "xx" << qint64(0)
            << QStringList{QStringLiteral("🫧 xx n'est pas dans « Tes langues » : Réglages → Langues")};
    }
    void languageHint()
    {
        QFETCH(QString, lang);
        QFETCH(qint64, mode);
        QFETCH(QStringList, toasts);
        LookupRig rig;
        if (const Setting<qint64> *field = rig.settings.modeField(lang))
            const_cast<Setting<qint64> *>(field)->set(mode);
        rig.reader->unlisted = lang;
        for (int i = 0; i < 3; ++i) {
            rig.moveTo({100.0 + 100 * i, 100});
            rig.run(300);
        }
        QCOMPARE(rig.reader->requests.size(), 3);
        QCOMPARE(rig.toastTexts(), toasts);
    }

    void pinnedBubbleIsNotReplacedByALateResult()
    {
        LookupRig rig;
        rig.reader->hang = true;
        placeWord(rig, QRectF(0, 0, 1000, 1000), frWord(QStringLiteral("pleut")));
        rig.moveTo({100, 100});
        rig.run(300);
        // Meanwhile the next bubble was asked to open pinned, and opened.
        rig.state().pinNext = true;
        rig.lookup->bubbles().showResult(frWord(QStringLiteral("épinglé")), true, {100, 100});
        QVERIFY(rig.state().pinned);
        rig.reader->releaseOldest();
        QCOMPARE(rig.panels->panels.size(), 1);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("épinglé"));
        QVERIFY(rig.panels->panels.first().pinnedLook);
    }

    void pinnedBubbleClosedByTheUserResumesReading()
    {
        LookupRig rig;
        placeWord(rig, QRectF(0, 0, 1000, 1000), frWord(QStringLiteral("pleut")));
        rig.state().pinNext = true;
        rig.lookup->bubbles().showResult(frWord(QStringLiteral("épinglé")), true, {100, 100});
        rig.moveTo({500, 500});
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 0);
        rig.panels->panels.first().visible = false; // Escape on the panel
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 1);
        QVERIFY(!rig.state().pinned);
    }

    void clickLockedBubbleGivesWay()
    {
        LookupRig rig;
        placeWord(rig, QRectF(0, 0, 200, 200), frWord(QStringLiteral("pleut")));
        placeWord(rig, QRectF(600, 600, 200, 200), frWord(QStringLiteral("viens")));
        rig.moveTo({100, 100});
        rig.run(300);
        rig.lookup->bubbles().clickLock();
        rig.moveTo({700, 700});
        rig.run(300);
        QCOMPARE(rig.panels->panels.size(), 1);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("viens"));
        QVERIFY(!rig.state().pinned);
    }

    void readingOffClosesWithoutForce_data()
    {
        QTest::addColumn<bool>("clickLocked");
        QTest::addRow("anchored bubble closes") << false;
        QTest::addRow("click-locked bubble stays") << true;
    }
    void readingOffClosesWithoutForce()
    {
        QFETCH(bool, clickLocked);
        LookupRig rig;
        placeWord(rig, QRectF(0, 0, 1000, 1000), frWord(QStringLiteral("pleut")));
        rig.moveTo({100, 100});
        rig.run(300);
        if (clickLocked)
            rig.lookup->bubbles().clickLock();
        rig.settings.enabled.set(false);
        rig.moveTo({105, 100});
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 1);
        QCOMPARE(bool(rig.state().panel), clickLocked);
    }

    void superAloneCloses_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<qint64>("holdKey");
        QTest::addColumn<bool>("closed");
        QTest::addRow("Super alone") << int(Qt::MetaModifier) << qint64(0) << true;
        QTest::addRow("Super with Shift") << int(Qt::MetaModifier | Qt::ShiftModifier) << qint64(0) << false;
        QTest::addRow("Super is the hold key") << int(Qt::MetaModifier) << qint64(3) << false;
    }
    void superAloneCloses()
    {
        QFETCH(int, modifiers);
        QFETCH(qint64, holdKey);
        QFETCH(bool, closed);
        LookupRig rig;
        rig.settings.modifier.set(holdKey);
        placeWord(rig, QRectF(0, 0, 1000, 1000), frWord(QStringLiteral("pleut")));
        rig.moveTo({100, 100});
        rig.run(300);
        rig.lookup->bubbles().clickLock(); // even a click-locked bubble
        rig.pointer->now.modifiers = Qt::KeyboardModifiers(modifiers);
        rig.run(60);
        QCOMPARE(!rig.state().panel, closed);
    }

    void bubbleZone_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        // y downwards. Below: the panel 20 pt under the word read at (120, 200).
        const QRectF below(100, 220, 300, 200);
        const QPointF a(120, 200);
        QTest::addRow("inside the panel") << below << a << QPointF(200, 300) << true;
        QTest::addRow("40 pt left of the panel") << below << a << QPointF(61, 300) << true;
        QTest::addRow("41 pt left of the panel") << below << a << QPointF(59, 300) << false;
        QTest::addRow("below the panel's margin") << below << a << QPointF(200, 461) << false;
        QTest::addRow("far away") << below << a << QPointF(900, 900) << false;
        QTest::addRow("on the way down into the panel") << below << a << QPointF(125, 212) << true;
        QTest::addRow("the gap, far right of the word") << below << a << QPointF(380, 215) << true;
        // The line being read stays readable, over the panel's width and beside it.
        QTest::addRow("the next word along the line") << below << a << QPointF(200, 200) << false;
        QTest::addRow("along the line, 5 pt low") << below << a << QPointF(300, 205) << false;
        QTest::addRow("along the line, 3.5 pt high") << below << a << QPointF(380, 196.5) << false;
        QTest::addRow("along the line, beside the panel") << below << a << QPointF(430, 200) << false;
        QTest::addRow("the line above") << below << a << QPointF(149, 171) << false;
        // Above: the panel 24 pt over the word.
        const QRectF above(100, 0, 300, 176);
        QTest::addRow("above: on the way up") << above << a << QPointF(125, 187) << true;
        QTest::addRow("above: inside") << above << a << QPointF(300, 100) << true;
        QTest::addRow("above: the next word along the line") << above << a << QPointF(220, 200) << false;
        QTest::addRow("above: along the line, 10 pt high") << above << a << QPointF(220, 190) << false;
        QTest::addRow("above: the line below") << above << a << QPointF(125, 230) << false;
        // Over the line (no room above or below): the panel alone.
        const QRectF over(100, 150, 300, 200);
        QTest::addRow("over: inside") << over << a << QPointF(300, 300) << true;
        QTest::addRow("over: beside it on the line") << over << a << QPointF(420, 200) << false;
    }
    void bubbleZone()
    {
        QFETCH(QRectF, frame);
        QFETCH(QPointF, anchor);
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        QCOMPARE(HoverTick::inBubbleZone(point, anchor, frame), inside);
        LookupRig rig;
        QVERIFY(!rig.lookup->tick().pointerInBubble(point, anchor)); // no bubble, no zone
        rig.lookup->bubbles().showResult(frWord(QStringLiteral("chat")), false, anchor);
        rig.panels->panels.first().frame = frame;
        QCOMPARE(rig.lookup->tick().pointerInBubble(point, anchor), inside);
    }

    // Resting word after word along a line, the bubble below it: each word
    // is read and replaces the bubble; going down into the bubble reads nothing.
    void readingAlongALine()
    {
        LookupRig rig;
        placeWord(rig, QRectF(80, 90, 40, 20), frWord(QStringLiteral("pleut")));
        placeWord(rig, QRectF(125, 90, 50, 20), frWord(QStringLiteral("viens")));
        placeWord(rig, QRectF(180, 90, 40, 20), frWord(QStringLiteral("vite")));
        rig.moveTo({100, 100});
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 1);
        QCOMPARE(rig.panels->panels.last().result->text, QStringLiteral("pleut"));
        for (const auto &[x, word] : {std::pair(150.0, QStringLiteral("viens")), std::pair(200.0, QStringLiteral("vite"))}) {
            rig.moveTo({x - 10, 101});
            rig.run(HoverTick::kIntervalMs);
            rig.moveTo({x, 101});
            rig.run(300);
            QVERIFY(rig.state().panel);
            QCOMPARE(rig.panels->panels.size(), 1);
            QCOMPARE(rig.panels->panels.last().result->text, word);
        }
        // Down into the bubble, 12 pt below the word, then across it: kept,
        // nothing read on the way.
        const qsizetype reads = rig.reader->requests.size();
        const auto panel = rig.state().panel;
        const QRectF frame = rig.panels->panels.last().frame;
        for (double y = 106; y < frame.top() + 40; y += 5) {
            rig.moveTo({200, y});
            rig.run(HoverTick::kIntervalMs);
        }
        rig.moveTo({frame.right() - 20, frame.top() + 40});
        rig.run(300);
        QCOMPARE(rig.state().panel, panel);
        QCOMPARE(rig.reader->requests.size(), reads);
    }

    void lineBand_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        // y downwards, the word read at (120, 200). Below: the band reaches
        // 10 pt down, half the gap to the panel.
        const QRectF below(100, 220, 300, 200);
        QTest::addRow("below: along the line, 5 pt low") << below << QPointF(300, 205) << true;
        QTest::addRow("below: slanting down to the panel") << below << QPointF(140, 209) << true;
        QTest::addRow("below: along the line, 5 pt high") << below << QPointF(300, 195) << false;
        QTest::addRow("below: past the band, in the zone") << below << QPointF(300, 215) << false;
        QTest::addRow("below: beyond the panel's margin") << below << QPointF(441, 205) << false;
        const QRectF above(100, 0, 300, 176);
        QTest::addRow("above: along the line, 10 pt high") << above << QPointF(220, 190) << true;
        QTest::addRow("above: along the line, 5 pt low") << above << QPointF(220, 205) << false;
        QTest::addRow("over the line: none") << QRectF(100, 150, 300, 200) << QPointF(420, 200) << false;
    }
    void lineBand()
    {
        QFETCH(QRectF, frame);
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        QCOMPARE(HoverTick::inLineBand(point, QPointF(120, 200), frame), inside);
    }

    // The word in the upper half of the screen, its bubble opening below it,
    // wider than the word: the pointer goes from the word straight to a
    // point of the bubble's body, slanting across the line's lower half and
    // out of the keep radius before it reaches the zone. The bubble stays,
    // and nothing is read on the way or once in it.
    void aSlantingWayIntoTheBubbleKeepsIt_data()
    {
        QTest::addColumn<double>("across"); // where in the bubble's width the way ends
        QTest::addRow("by its left edge") << 0.05;
        QTest::addRow("halfway across") << 0.5;
        QTest::addRow("three quarters across") << 0.75;
        QTest::addRow("by its right edge") << 0.97;
    }
    void aSlantingWayIntoTheBubbleKeepsIt()
    {
        QFETCH(double, across);
        LookupRig rig;
        placeWord(rig, QRectF(100, 186, 60, 28), frWord(QStringLiteral("pleut")));
        const QPointF word(120, 200);
        rig.moveTo(word);
        rig.run(300);
        const auto panel = rig.state().panel;
        QVERIFY(panel);
        // As the real bubble of a word in a 28 px line: 8 px under the line.
        const QRectF frame(100, 222, 474, 435);
        rig.panels->panels.first().frame = frame;
        const qsizetype reads = rig.reader->requests.size();
        const QPointF body(frame.left() + across * frame.width(), frame.center().y());
        // A slow hand: 2 px between passes.
        const QLineF way(word, body);
        for (double done = 2; done < way.length(); done += 2) {
            rig.moveTo(way.pointAt(done / way.length()));
            rig.run(HoverTick::kIntervalMs);
            QVERIFY2(rig.state().panel == panel, qPrintable(QStringLiteral("closed at %1,%2")
                                                                 .arg(rig.pointer->now.pos.x())
                                                                 .arg(rig.pointer->now.pos.y())));
        }
        rig.moveTo(body);
        rig.run(1000);
        QCOMPARE(rig.state().panel, panel);
        QCOMPARE(rig.reader->requests.size(), reads);
    }

    // A rest in that band is a rest on the line: it is read, and the word
    // read there takes the bubble's place.
    void aRestOnTheLineBesideTheWordReadsIt()
    {
        LookupRig rig;
        placeWord(rig, QRectF(100, 186, 40, 28), frWord(QStringLiteral("pleut")));
        placeWord(rig, QRectF(150, 186, 60, 28), frWord(QStringLiteral("viens")));
        rig.moveTo({120, 200});
        rig.run(300);
        rig.panels->panels.first().frame = QRectF(100, 222, 474, 435);
        rig.moveTo({170, 207}); // the next word, low on the line
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 2);
        QCOMPARE(rig.panels->panels.size(), 1);
        QCOMPARE(rig.panels->panels.first().result->text, QStringLiteral("viens"));
    }

    void corridorJoinsAnchorAndFarPanel()
    {
        LookupRig rig;
        rig.lookup->bubbles().showResult(frWord(QStringLiteral("chat")), false, {120, 100});
        rig.panels->panels.first().frame = QRectF(100, 300, 300, 200); // 200 pt below the word
        QVERIFY(rig.lookup->tick().pointerInBubble({380, 180}, {120, 100}));
        QVERIFY(!rig.lookup->tick().pointerInBubble({420, 180}, {120, 100}));
    }

    void screenScale_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("scale");
        QTest::addRow("first screen") << QPointF(100, 100) << 1.0;
        QTest::addRow("second screen") << QPointF(2000, 100) << 1.5;
        QTest::addRow("no screen") << QPointF(-500, -500) << 2.0;
    }
    void screenScale()
    {
        QFETCH(QPointF, point);
        QFETCH(double, scale);
        LookupRig rig;
        rig.screens->screens.append({QRectF(1920, 0, 1920, 1080), 1.5});
        rig.moveTo(point);
        rig.run(300);
        QCOMPARE(rig.reader->requests.size(), 1);
        QCOMPARE(rig.reader->requests.first().scale, scale);
    }
};

QTEST_GUILESS_MAIN(HoverTickTest)
#include "tst_hovertick.moc"
