#include "bubblepresenter.h"
#include "cedict.h"
#include "lookupfakes.h"
#include "lookupregionsink.h"
#include "regionroute.h"
#include "testplatform.h"

#include <QTest>

// The text of a chosen region reaching the lookup: the bubble on screen
// closed as the capture begins and ends, the word or sentence bubble shown
// pinned, and the way the lookup says nothing was found.
class LookupRegionSinkTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    CEDict dict; // empty: no Chinese word is known

    static LookupRegionSink sinkOf(LookupRig &rig)
    {
        return LookupRegionSink([&rig]() -> Lookup & { return *rig.lookup; });
    }

    // A bubble on screen before the capture, pinned or not.
    static PanelHost::PanelId showBefore(LookupRig &rig, bool pinned)
    {
        rig.lookup->bubbles().showResult(frWord(QStringLiteral("avant")), false, {50, 50});
        if (pinned)
            rig.lookup->bubbles().clickLock();
        return *rig.state().panel;
    }

private slots:
    void initTestCase() { platform.install(); }

    void captureStartKeepsOnlyAPinnedBubble_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addRow("unpinned bubble closes") << false;
        QTest::addRow("pinned bubble stays") << true;
    }
    void captureStartKeepsOnlyAPinnedBubble()
    {
        QFETCH(bool, pinned);
        LookupRig rig;
        const PanelHost::PanelId before = showBefore(rig, pinned);
        LookupRegionSink sink = sinkOf(rig);
        sink.closeUnpinnedBubble();
        QCOMPARE(rig.panels->panels.contains(before), pinned);
        QCOMPARE(rig.state().panel.has_value(), pinned);
    }

    // Whatever was on screen, pinned or not, gives way to the region's
    // bubble, which is pinned.
    void regionTextOpensAPinnedBubble_data()
    {
        QTest::addColumn<bool>("pinnedBefore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shownWord");
        QTest::addColumn<QString>("shownSentence");
        QTest::addRow("a word, over a pinned bubble") << true << "Bonjour" << "Bonjour" << "";
        QTest::addRow("a word, over an unpinned bubble") << false << "Bonjour" << "Bonjour" << "";
        QTest::addRow("a sentence") << true << "Bonjour Marie" << "" << "Bonjour Marie";
    }
    void regionTextOpensAPinnedBubble()
    {
        QFETCH(bool, pinnedBefore);
        QFETCH(QString, text);
        QFETCH(QString, shownWord);
        QFETCH(QString, shownSentence);
        LookupRig rig;
        rig.dictionary->words[QStringLiteral("fr")].insert(QStringLiteral("Bonjour"), frWord(QStringLiteral("Bonjour")));
        rig.dictionary->enOrFrGuess.insert(QStringLiteral("Bonjour"), QStringLiteral("fr"));
        const PanelHost::PanelId before = showBefore(rig, pinnedBefore);
        LookupRegionSink sink = sinkOf(rig);
        const QPointF start(400, 300);
        RegionRoute::showRegionText(sink, text, QStringLiteral("Bonjour Marie, ça va ?"), start, dict);
        rig.tasks->drain();
        QVERIFY(!rig.panels->panels.contains(before));
        QCOMPARE(rig.panels->panels.size(), 1);
        const FakePanels::Panel shown = rig.panels->panels.first();
        QCOMPARE(shown.result ? shown.result->text : QString(), shownWord);
        QCOMPARE(shown.sentence, shownSentence);
        QVERIFY(shown.pinnedLook);
        QVERIFY(rig.state().pinned);
        QVERIFY(!rig.state().pinNext);
        QCOMPARE(rig.state().sentenceBubble, !shownSentence.isEmpty());
        // Beside where the capture began; a sentence keeps its line as its context.
        QVERIFY(shown.frame.adjusted(-30, -30, 30, 30).contains(start));
        if (!shownSentence.isEmpty())
            QCOMPARE(rig.state().currentShown->fullLine, QStringLiteral("Bonjour Marie, ça va ?"));
        // The pin was the region's: the next bubble is not pinned.
        rig.lookup->bubbles().showResult(frWord(QStringLiteral("après")), false, {60, 60});
        QVERIFY(!rig.state().pinned);
    }

    // Nothing read, or a word the dictionaries lack: a toast, no bubble, and
    // no pin left for a later bubble.
    void nothingToShow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toast");
        QTest::addRow("nothing read") << "" << "Aucun texte trouvé dans la zone.";
        QTest::addRow("unknown word") << "Zblorf" << "Pas de définition pour « Zblorf »";
    }
    void nothingToShow()
    {
        QFETCH(QString, text);
        QFETCH(QString, toast);
        LookupRig rig;
        LookupRegionSink sink = sinkOf(rig);
        RegionRoute::showRegionText(sink, text, QString(), {10, 10}, dict);
        rig.tasks->drain();
        QVERIFY(rig.panels->panels.isEmpty());
        QCOMPARE(rig.toastTexts(), QStringList{toast});
        QVERIFY(!rig.state().pinNext);
    }
};

QTEST_GUILESS_MAIN(LookupRegionSinkTest)
#include "tst_lookupregionsink.moc"
