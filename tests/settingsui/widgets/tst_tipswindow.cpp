/*
 * Drives the guide through its static calls and compares its titles, bodies and shown text with
 * the French wording. The fakes are installed once, then a single test takes one window through
 * opening, hiding, reopening and closing. The settings, the shortcut switches and the window are
 * shared by the whole process, so the steps depend on their order and the last ones put the
 * changed settings back.
 */
#include "hotkeyprefs.h"
#include "learnchecks.h"
#include "langrule.h"
#include "learnsetupcard.h"
#include "settings.h"
#include "testplatform.h"
#include "tipswindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

// The guide: one window for the session, each opening counted, the keys as
// they are at each opening.
class TipsWindowTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        Settings::shared();
    }

    void oneWindowAndTheCurrentKeys()
    {
        // Holds only while nothing in this process has opened the guide yet, so it has to come
        // first.
        QVERIFY(!TipsWindow::window());
        QVERIFY(!m_platform.defaults->boolean(QStringLiteral("tipsOpened")));
        TipsWindow::showWindow();
        // A QPointer turns null if the window is deleted, so the later checks tell a hidden window
        // from a destroyed one.
        QPointer<TipsWindow> first = TipsWindow::window();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(m_platform.defaults->boolean(QStringLiteral("tipsOpened")));
        QCOMPARE(first->windowTitle(), QStringLiteral("Guide et astuces"));
        QCOMPARE(first->titles().size(), 10);
        QVERIFY(first->bodies().at(0).contains(QStringLiteral("Ctrl+Alt+X allume ou éteint Orlyn")));
        QCOMPARE(first->titles().at(3), QStringLiteral("Ctrl+Alt+A : une zone de l'écran"));
        QVERIFY(first->shownText().contains(QStringLiteral("Ctrl+Alt+A : une zone de l'écran")));

        // Return hides it; the next opening shows the same window with the keys changed since.
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(!first->isVisible());
        const QPoint place(40, 50);
        // Moved while hidden: finding the same position after the reopening shows that the window
        // is not placed afresh.
        first->move(place);
        Settings::shared().toggleKey.set(1); // E
        HotKeyPrefs::setOn(HotKey::CaptureRegion, false);
        // Cleared so that the check after the reopening can't pass on the value left by the first
        // one.
        m_platform.defaults->remove(QStringLiteral("tipsOpened"));
        TipsWindow::showWindow();
        QCOMPARE(TipsWindow::window(), first.data());
        QVERIFY(first->isVisible());
        QCOMPARE(first->pos(), place);
        QVERIFY(m_platform.defaults->boolean(QStringLiteral("tipsOpened")));
        QVERIFY(first->bodies().at(0).contains(QStringLiteral("Ctrl+Alt+E allume ou éteint Orlyn")));
        // With its shortcut off, the title loses the "Ctrl+Alt+A : " it had at the same index
        // before.
        QCOMPARE(first->titles().at(3), QStringLiteral("une zone de l'écran"));
        QVERIFY(!first->shownText().contains(QStringLiteral("Ctrl+Alt+A")));
        QVERIFY(!first->bodies().at(9).contains(QStringLiteral("traduire une zone")));
        // A new interface language keeps the title.
        Settings::shared().uiLang.set(QStringLiteral("en"));
        TipsWindow::showWindow();
        QCOMPARE(first->windowTitle(), QStringLiteral("Guide et astuces"));
        TipsWindow::closeWindow();
        QVERIFY(!first->isVisible());
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        Settings::shared().toggleKey.set(0);
        HotKeyPrefs::setOn(HotKey::CaptureRegion, true);
    }
};

QTEST_MAIN(TipsWindowTest)
#include "tst_tipswindow.moc"
