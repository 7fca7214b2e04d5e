/*
 * Builds an AppDelegate on hooks filled against a test rig's Lookup, then checks what its menu,
 * closing and settings calls do to the bubble, the spoken texts, the kept counts and the toasts.
 * Before every data row init() makes a fresh rig, then the hooks, then the delegate. A test shows
 * a bubble through the lookup's presenter, calls the delegate or one of its hooks, and reads the
 * outcome from the rig or from the list the speak hook fills.
 */
#include "appdelegate.h"
#include "bubblepresenter.h"
#include "lookupfakes.h"
#include "lookuphooks.h"
#include "settings.h"
#include "testplatform.h"

#include <QTest>

// The shell's menu and closing act on the bubble the lookup shows: the speak
// entry reads the bubble's text, closing leaves a pinned bubble unless
// forced, and a change of settings reads the word under the pointer again.
class LookupHooksTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    // Members are destroyed in reverse order, so the delegate goes before the rig its hooks reach
    // into.
    std::unique_ptr<LookupRig> m_rig;
    std::unique_ptr<AppDelegate> m_delegate;
    // One entry per call of the speak hook, text and language joined by a slash, such as
    // "maison/fr".
    QStringList m_spoken;

private slots:
    void initTestCase() { m_platform.install(); }

    // Qt Test runs this before each data row, so no bubble, pin or kept count carries over from
    // the row before.
    void init()
    {
        m_rig = std::make_unique<LookupRig>();
        m_spoken.clear();
        ShellHooks h;
        h.speak = [this](const QString &text, const QString &lang) { m_spoken << text + u'/' + lang; };
        // As the program closes the bubble on screen.
        h.closeBubblePanel = [this] { m_rig->lookup->closeBubble(true); };
        // The lookup is handed over as a function, so a hook reaches the rig m_rig holds when the
        // hook runs, not a reference fixed here.
        fillLookupHooks(h, [this]() -> Lookup & { return *m_rig->lookup; });
        m_delegate = std::make_unique<AppDelegate>(h);
    }

    void speakReadsTheBubbleShown_data()
    {
        QTest::addColumn<QString>("shown"); // "word", "chinese", "sentence", "" for none
        QTest::addColumn<QStringList>("spoken");
        QTest::addRow("nothing shown yet") << "" << QStringList();
        QTest::addRow("French word") << "word" << QStringList{"maison/fr"};
        // The simplified headword is expected, neither the traditional form of the entry nor the
        // sentence around the word.
        QTest::addRow("Chinese word") << "chinese" << QStringList{QStringLiteral("图书馆/zh")};
        QTest::addRow("sentence") << "sentence" << QStringList{"The cat sleeps./en"};
    }

    void speakReadsTheBubbleShown()
    {
        QFETCH(QString, shown);
        BubblePresenter &bubbles = m_rig->lookup->bubbles();
        // An earlier bubble, replaced by the one on screen.
        if (!shown.isEmpty())
            bubbles.showResult(frWord(QStringLiteral("chat")), false, {50, 50});
        if (shown == u"word")
            bubbles.showResult(frWord(QStringLiteral("maison")), false, {100, 100});
        else if (shown == u"chinese")
            bubbles.showResult(HoverResult::chinese(QStringLiteral("图书馆"),
                                                    {Entry{QStringLiteral("圖書館"), QStringLiteral("图书馆"),
                                                           QStringLiteral("tu2 shu1 guan3"), {QStringLiteral("library")}}},
                                                    QStringLiteral("我在图书馆看书。")),
                               false, {100, 100});
        else if (shown == u"sentence")
            bubbles.showSentenceBubble(QStringLiteral("The cat sleeps."), {100, 100}, false, QString(), QString());
        m_delegate->perform(MenuAction::SpeakCurrent);
        // The whole list is compared, so speaking the replaced "chat" as well, or speaking the
        // same text twice, fails the row.
        QTEST(m_spoken, "spoken");
    }

    void closingLeavesAPinnedBubble_data()
    {
        QTest::addColumn<bool>("clicked"); // a click inside pinned it
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("stays");
        QTest::addRow("unpinned, not forced") << false << false << false;
        QTest::addRow("pinned, not forced") << true << false << true;
        QTest::addRow("pinned, forced") << true << true << false;
    }

    void closingLeavesAPinnedBubble()
    {
        QFETCH(bool, clicked);
        QFETCH(bool, force);
        BubblePresenter &bubbles = m_rig->lookup->bubbles();
        bubbles.showResult(frWord(QStringLiteral("maison")), false, {100, 100});
        // A copy taken before closing: the state's own panel may be empty afterwards, and the
        // visibility check below still needs to name this one.
        const auto panel = m_rig->state().panel;
        QVERIFY(panel);
        if (clicked)
            bubbles.pressed(*panel, {110, 150});
        // Confirms that the click did pin the bubble, and that without one it is unpinned;
        // otherwise a row could pass for the wrong reason.
        QCOMPARE(m_rig->state().pinned, clicked);
        m_delegate->closeBubble(force);
        // The state and the panels must agree: for "pinned, not forced" the panel is still
        // recorded and visible, for the two rows that close it is neither.
        QTEST(m_rig->state().panel.has_value(), "stays");
        QTEST(m_rig->panels->isVisible(*panel), "stays");
    }

    void unkeepTakesAStarOffWhatIsShown_data()
    {
        QTest::addColumn<QString>("shown"); // "word" or "sentence"
        QTest::addColumn<int>("stars");     // 0: not kept
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("left");
        QTest::addRow("word, not kept") << "word" << 0 << QStringLiteral("★ Pas encore gardé") << 0;
        // The toast gives the count that remains: from two stars one is taken, so it says × 1 and
        // one is left.
        QTest::addRow("word, two stars") << "word" << 2 << QStringLiteral("☆  « maison » × 1") << 1;
        QTest::addRow("word, last star") << "word" << 1 << QStringLiteral("« maison » retiré") << 0;
        QTest::addRow("sentence, not kept") << "sentence" << 0 << QStringLiteral("★ Pas encore gardé") << 0;
        QTest::addRow("sentence, two stars") << "sentence" << 2 << QStringLiteral("★ ×1  The cat sleeps.") << 1;
        QTest::addRow("sentence, last star") << "sentence" << 1 << QStringLiteral("Phrase retirée") << 0;
    }

    void unkeepTakesAStarOffWhatIsShown()
    {
        QFETCH(QString, shown);
        QFETCH(int, stars);
        QFETCH(int, left);
        // The expected toasts are French, so the language is set before the hook writes one.
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        const QString key = shown == u"word" ? QStringLiteral("maison|fr") : QStringLiteral("The cat sleeps.|en");
        // With 0 stars the key is left out altogether, which is how a text that was never kept
        // looks.
        if (stars > 0)
            m_rig->kept->counts.insert(key, stars);
        BubblePresenter &bubbles = m_rig->lookup->bubbles();
        if (shown == u"word")
            bubbles.showResult(frWord(QStringLiteral("maison")), false, {100, 100});
        else
            bubbles.showSentenceBubble(QStringLiteral("The cat sleeps."), {100, 100}, false, QString(), QString());
        m_delegate->hooks().unkeepShownWord();
        // value(0) gives an empty string when no toast came, so the row fails on the comparison
        // instead of reading past the end.
        QTEST(m_rig->toastTexts().value(0), "toast");
        QCOMPARE(m_rig->toastTexts().size(), 1);
        // A missing key also reads as 0, so this holds whether the last star removes the entry or
        // leaves it at zero.
        QCOMPARE(int(m_rig->kept->counts.value(key)), left);
    }

    void settingsChangeReadsAgain()
    {
        // Stands for a word already read at this point; the change of settings must forget it. The
        // check is retried, since the point may be cleared only once the event loop runs.
        m_rig->state().lastLookupPoint = QPointF(10, 10);
        m_delegate->settingsChanged(true);
        QTRY_VERIFY(!m_rig->state().lastLookupPoint);
    }
};

QTEST_MAIN(LookupHooksTest)
#include "tst_lookuphooks.moc"
