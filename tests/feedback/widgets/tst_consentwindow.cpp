/*
 * Drives the consent window through its static entry points: offer() may create it, current()
 * returns it, and the two hooks tell it whether the welcome is on screen and whom to call on a
 * yes. The window outlives a test function unless it is answered, so reset() runs before each one
 * and brings back the unanswered state. The last test clicks the switch in CreditsSection and
 * reads the same two keys from the defaults.
 */
#include "consent.h"
#include "consentwindow.h"
#include "creditssection.h"
#include "testplatform.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The consent window: offered only while unanswered and nothing else is on
// screen for it; each answer writes both keys; the settings switch writes
// the same keys.
class ConsentWindowTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

    // The order matters: answering the leftover window writes both keys, so they are removed only
    // after that. Its deletion is posted, so the events are run to have it gone before the next
    // test starts.
    void reset()
    {
        if (ConsentWindow *w = ConsentWindow::current())
            w->choose(false);
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform.defaults->remove(QStringLiteral("consent.stats"));
        platform.defaults->remove(QStringLiteral("anonStats"));
        // Drops the function the last test installed, so a welcome said to be on screen does not
        // block the next offer.
        ConsentWindow::setWelcomeShown({});
    }

private slots:
    void initTestCase() { platform.install(); }
    void init() { reset(); }

    void offered_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<bool>("shown");
        QTest::addRow("never asked") << QVariant() << false << true;
        // A text is no answer, so the question is still put; a stored boolean, true or false,
        // settles it.
        QTest::addRow("answer held as text") << QVariant(QStringLiteral("oui")) << false << true;
        QTest::addRow("refused") << QVariant(false) << false << false;
        QTest::addRow("accepted") << QVariant(true) << false << false;
        QTest::addRow("welcome on screen") << QVariant() << true << false;
    }
    void offered()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, welcome);
        QFETCH(bool, shown);
        if (stored.isValid())
            platform.defaults->setObject(QStringLiteral("consent.stats"), stored);
        // The flag is captured by copy, because the function stays installed after this test
        // function has returned.
        ConsentWindow::setWelcomeShown([welcome] { return welcome; });
        ConsentWindow::offer();
        QCOMPARE(ConsentWindow::current() != nullptr, shown);
        if (shown) {
            QVERIFY(ConsentWindow::current()->isVisible());
            // The window lies above the others but must not take the keyboard from what the user
            // is typing in.
            QVERIFY(ConsentWindow::current()->testAttribute(Qt::WA_ShowWithoutActivating));
            QVERIFY(ConsentWindow::current()->windowFlags() & Qt::WindowStaysOnTopHint);
            // Offered again while open: still the one window.
            ConsentWindow *first = ConsentWindow::current();
            ConsentWindow::offer();
            QCOMPARE(ConsentWindow::current(), first);
        }
    }

    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("yes");
        QTest::addRow("Return") << "return" << true;
        QTest::addRow("Oui, j'aide") << "yes" << true;
        QTest::addRow("Non merci") << "no" << false;
    }
    void answers()
    {
        QFETCH(QString, how);
        QFETCH(bool, yes);
        int accepted = 0;
        ConsentWindow::setAccepted([&accepted] { ++accepted; });
        ConsentWindow::offer();
        // The window deletes itself some time after the answer, so a plain pointer would be left
        // dangling; this one turns null.
        QPointer<ConsentWindow> w = ConsentWindow::current();
        QVERIFY(w);
        if (how == u"return") {
            // The window opens without being activated, so it is activated here before the key is
            // sent.
            w->activateWindow();
            QTest::keyClick(w.data(), Qt::Key_Return);
        } else {
            (how == u"yes" ? w->yesButton() : w->noButton())->click();
        }
        QCOMPARE(platform.defaults->object(QStringLiteral("consent.stats")), QVariant(yes));
        QCOMPARE(platform.defaults->object(QStringLiteral("anonStats")), QVariant(yes));
        QVERIFY(!ConsentWindow::current());
        // A yes sends the first report now rather than hours later.
        QCOMPARE(accepted, yes ? 1 : 0);
        // The installed function refers to the local counter, so it is removed before that counter
        // goes out of scope.
        ConsentWindow::setAccepted({});
        QTRY_VERIFY(!w);
        // Answered: never offered again.
        ConsentWindow::offer();
        QVERIFY(!ConsentWindow::current());
    }

    void closingAnswersNothing()
    {
        ConsentWindow::offer();
        ConsentWindow *w = ConsentWindow::current();
        QVERIFY(w);
        w->close();
        QCOMPARE(Consent::state(*platform.defaults), Consent::State::NotAsked);
        // Not offered again in this run.
        ConsentWindow::offer();
        // The closed window is kept as the current one, hidden, and offering again neither
        // replaces nor shows it. The next reset() answers it and so gets rid of it.
        QCOMPARE(ConsentWindow::current(), w);
        QVERIFY(!w->isVisible());
    }

    void settingsSwitch_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("shownOn");
        // A missing or unreadable value shows as on. The first click then writes false to both
        // keys and the second writes true.
        QTest::addRow("never written") << QVariant() << true;
        QTest::addRow("not a boolean") << QVariant(QStringLiteral("x")) << true;
        QTest::addRow("off") << QVariant(false) << false;
    }
    void settingsSwitch()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, shownOn);
        if (stored.isValid())
            platform.defaults->setObject(QStringLiteral("anonStats"), stored);
        // Built after the value is stored, since the check reads the switch as it first appears.
        CreditsSection section;
        QCOMPARE(section.statsSwitch()->isChecked(), shownOn);
        section.statsSwitch()->click();
        QCOMPARE(platform.defaults->object(QStringLiteral("anonStats")), QVariant(!shownOn));
        QCOMPARE(platform.defaults->object(QStringLiteral("consent.stats")), QVariant(!shownOn));
        section.statsSwitch()->click();
        QCOMPARE(platform.defaults->object(QStringLiteral("anonStats")), QVariant(shownOn));
        QCOMPARE(platform.defaults->object(QStringLiteral("consent.stats")), QVariant(shownOn));
        section.copyButton()->click();
        QVERIFY(!section.copiedMark()->isHidden());
        QVERIFY(!platform.clipboard->text().isEmpty());
    }
};

QTEST_MAIN(ConsentWindowTest)
#include "tst_consentwindow.moc"
