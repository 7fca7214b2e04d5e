/*
 * Opens sentence bubbles on a LookupRig, whose panels, recogniser and clock the test controls,
 * then reads back the recorded panel and the lookup state. A row builds a fresh rig, so no bubble,
 * setting or history passes to the next one. The first test follows the replacement of a word
 * bubble; the second compares the language picked by sentenceLanguage with the one the bubble
 * carries.
 */
#include "bubblepresenter.h"
#include "lookupfakes.h"
#include "sentencelanguage.h"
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
        // With no earlier bubble, keepPlace has nothing to act on and the bubble must open beside
        // the point. The recogniser says "fr" here too, so "zh" can come only from the script.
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
        // Stays empty when no word bubble was shown, which is what sends the third row to the
        // place beside the point.
        std::optional<QPointF> before;
        if (wordBubble) {
            rig.lookup->bubbles().showResult(
                HoverResult::word("chat", "fr", std::nullopt, std::nullopt, std::nullopt, "chat"), false, {500, 400});
            // Copied now because the panel is replaced below. It is read from the panel, not
            // assumed to be the {500, 400} passed in.
            before = rig.panels->panels.first().frame.topLeft();
        }
        // Taken after the word bubble and before the sentence bubble, so the later comparisons
        // show what the sentence bubble alone changed.
        const auto history = rig.state().history;
        const auto result = rig.state().currentResult;
        const QPointF point(100, 100);
        rig.lookup->bubbles().showSentenceBubble(text, point, keepPlace, {}, {});

        QCOMPARE(rig.panels->panels.size(), 1); // the word bubble is gone
        const FakePanels::Panel &shown = rig.panels->panels.first();
        QCOMPARE(shown.sentence, text);
        // For the point (100, 100) this is x = 80 and y = 100 + kSentenceGap.
        const QPointF beside = QPointF(point.x() - 20, point.y() + BubblePresenter::kSentenceGap);
        QCOMPARE(shown.frame.topLeft(), keepPlace && before ? *before : beside);
        QCOMPARE(rig.state().panel, shown.id);
        QVERIFY(rig.state().sentenceBubble);
        QVERIFY(!rig.state().anchor);
        QVERIFY(!rig.state().currentKey);
        QVERIFY(!rig.state().pinned);
        QCOMPARE(rig.state().currentSpeech, std::optional(std::pair{text, spoken}));
        QCOMPARE(rig.state().history, history);
        // Compares presence only: a result that was there stays, and none appears where there was
        // none.
        QCOMPARE(rig.state().currentResult.has_value(), result.has_value());
        QVERIFY(rig.kept->seenLog.isEmpty());
        // Moves the rig's clock, not real time. In the first two rows this also proves that the
        // replaced word "chat" is not logged late.
        rig.clock.advance(5000);
        QVERIFY2(rig.kept->seenLog.isEmpty(), "a sentence bubble records no seen word");
    }

    // The script decides before the recogniser, kana before Han.
    void language_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("recognised");
        QTest::addColumn<qint64>("plMode");
        QTest::addColumn<QString>("lang");
        QTest::addRow("Japanese with Han") << "日本語を読みます。" << "en" << qint64(1) << "ja";
        QTest::addRow("Chinese") << "我在图书馆看书。" << "en" << qint64(1) << "zh";
        QTest::addRow("Russian") << "Я читаю книгу." << "en" << qint64(1) << "ru";
        QTest::addRow("Thai") << "ฉันอ่านหนังสือ" << "en" << qint64(1) << "th";
        QTest::addRow("Polish letters") << "Zażółć gęślą jaźń." << "en" << qint64(1) << "pl";
        // Same text as the row above; only plMode differs, and with 2 the recogniser's "en"
        // stands.
        QTest::addRow("Polish switched off") << "Zażółć gęślą jaźń." << "en" << qint64(2) << "en";
        QTest::addRow("French, recognised") << "Il pleut. Viens vite !" << "fr" << qint64(1) << "fr";
        QTest::addRow("nothing recognised") << "Il pleut." << "" << qint64(1) << "";
    }
    void language()
    {
        QFETCH(QString, text);
        QFETCH(QString, recognised);
        QFETCH(qint64, plMode);
        QFETCH(QString, lang);
        LookupRig rig;
        rig.settings.plMode.set(plMode);
        rig.recognizer->lang = recognised;
        QCOMPARE(sentenceLanguage(text, {}, rig.settings, rig.recognizer.get()), lang);
        // The bubble must reach the same language by itself, seen in the src of its panel.
        rig.lookup->bubbles().showSentenceBubble(text, {10, 10}, false, {}, {});
        QCOMPARE(rig.panels->panels.first().src, lang);
    }
};

QTEST_GUILESS_MAIN(SentenceBubbleTest)
#include "tst_sentencebubble.moc"
