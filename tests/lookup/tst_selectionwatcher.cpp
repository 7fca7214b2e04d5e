#include "bubblepresenter.h"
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
        const QString longText(601, QLatin1Char('a'));
        QTest::addRow("plain click") << "mot" << "" << 3.0 << 1 << false << true << "gedit" << "nothing";
        QTest::addRow("drag: chip") << "mot" << "" << 40.0 << 1 << false << true << "gedit" << "chip";
        QTest::addRow("600 characters: chip") << QString(600, QLatin1Char('a')) << "" << 40.0 << 1 << false << true
                                              << "gedit" << "chip";
        QTest::addRow("601 characters: nothing") << longText << "" << 40.0 << 1 << false << true << "gedit"
                                                 << "nothing";
        QTest::addRow("double click: at once") << "mot" << "" << 0.0 << 2 << false << true << "gedit" << "bubble";
        QTest::addRow("chip switched off: at once") << "mot" << "" << 40.0 << 1 << false << false << "gedit"
                                                    << "bubble";
        QTest::addRow("2 Han over a hover bubble: at once") << "图书" << "" << 40.0 << 1 << true << true << "gedit"
                                                            << "bubble";
        QTest::addRow("9 Han over a hover bubble: chip") << "图书馆图书馆图书馆" << "" << 40.0 << 1 << true << true
                                                         << "gedit" << "chip";
        QTest::addRow("Han mixed with Latin: chip") << "图书ab" << "" << 40.0 << 1 << true << true << "gedit"
                                                    << "chip";
        QTest::addRow("PRIMARY empty, Accessibility read") << "" << "mot" << 40.0 << 1 << false << true << "gedit"
                                                           << "chip";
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
        rig.dictionary->chinese.insert(QStringLiteral("图书"), {Entry{"圖書", "图书", "tu2 shu1", {"books"}}});
        rig.dictionary->words[QStringLiteral("fr")].insert(
            QStringLiteral("mot"), HoverResult::word("mot", "fr", std::nullopt, std::nullopt, std::nullopt, "mot"));
        if (hoverBubble)
            rig.lookup->bubbles().showResult(HoverResult::word("chat", "fr", std::nullopt, std::nullopt, std::nullopt,
                                                               "chat"),
                                             false, {10, 10});
        const qsizetype panelsBefore = rig.panels->panels.size();
        auto &watcher = rig.lookup->selection();
        watcher.mouseDown({100, 100});
        watcher.mouseUp({100 + drag, 100}, clicks, frontClass);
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
        QCOMPARE(bool(rig.chip->shownAt), expect == u"chip");
        QCOMPARE(newBubble, expect == u"bubble");
        if (expect == u"chip") {
            QCOMPARE(*rig.chip->shownAt, QPointF(100 + drag + 6, 104));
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
