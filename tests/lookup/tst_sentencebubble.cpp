#include "bubblepresenter.h"
#include "lookupfakes.h"
#include "testplatform.h"

#include <QTest>

// The sentence bubble and the lookup state it leaves: where it opens, what
// it forgets and what it keeps.
class SentenceBubbleTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    void initTestCase() { platform.install(); }

    void placeAndState_data()
    {
        QTest::addColumn<bool>("wordBubble"); // a word bubble is on screen first
        QTest::addColumn<bool>("keepPlace");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("in place of a word bubble") << true << true << "Il pleut. Viens vite !" << "fr";
        QTest::addRow("beside the point") << true << false << "Il pleut. Viens vite !" << "fr";
        QTest::addRow("nothing to keep the place of") << false << true << "我在图书馆看书。" << "zh";
    }
    void placeAndState()
    {
        QFETCH(bool, wordBubble);
        QFETCH(bool, keepPlace);
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        LookupRig rig;
        rig.recognizer->lang = QStringLiteral("fr");
        std::optional<QPointF> before;
        if (wordBubble) {
            rig.lookup->bubbles().showResult(
                HoverResult::word("chat", "fr", std::nullopt, std::nullopt, std::nullopt, "chat"), false, {500, 400});
            before = rig.panels->panels.first().frame.topLeft();
        }
        const auto history = rig.state().history;
        const auto result = rig.state().currentResult;
        const QPointF point(100, 100);
        rig.lookup->bubbles().showSentenceBubble(text, point, keepPlace, {}, {});

        QCOMPARE(rig.panels->panels.size(), 1); // the word bubble is gone
        const FakePanels::Panel &shown = rig.panels->panels.first();
        QCOMPARE(shown.sentence, text);
        const QPointF beside = QPointF(point.x() - 20, point.y() + BubblePresenter::kSentenceGap);
        QCOMPARE(shown.frame.topLeft(), keepPlace && before ? *before : beside);
        QCOMPARE(rig.state().panel, shown.id);
        QVERIFY(rig.state().sentenceBubble);
        QVERIFY(!rig.state().anchor);
        QVERIFY(!rig.state().currentKey);
        QVERIFY(!rig.state().pinned);
        QCOMPARE(rig.state().currentSpeech, std::optional(std::pair{text, spoken}));
        QCOMPARE(rig.state().history, history);
        QCOMPARE(rig.state().currentResult.has_value(), result.has_value());
        QVERIFY(rig.kept->seenLog.isEmpty());
        rig.clock.advance(5000);
        QVERIFY2(rig.kept->seenLog.isEmpty(), "a sentence bubble records no seen word");
    }
};

QTEST_GUILESS_MAIN(SentenceBubbleTest)
#include "tst_sentencebubble.moc"
