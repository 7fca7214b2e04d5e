/*
 * Checks that the choice to be listed among the running tasks reaches the program's windows as
 * their skip-taskbar state. setListed takes no window, so the switcher has to find them itself,
 * whether they are made after the choice or before it. The static skipsTaskbar then reads the
 * result back for one window.
 */
#include "headlessdesktoptest.h"
#include "x11taskswitcher.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

// Runs against a private X server that the test starts before the
// application connects to it.
class X11TaskSwitcherTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsFollowTheChoice_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("skips");
        QTest::addRow("not listed, window") << false << int(Qt::Window) << true;
        QTest::addRow("not listed, dialog") << false << int(Qt::Dialog) << true;
        QTest::addRow("listed, window") << true << int(Qt::Window) << false;
        // Listing is off here as in the first two rows, yet a tool window must not get the mark.
        QTest::addRow("not listed, tool window left alone") << false << int(Qt::Tool) << false;
    }

    void windowsFollowTheChoice()
    {
        QFETCH(bool, listed);
        QFETCH(int, type);
        QFETCH(bool, skips);
        X11TaskSwitcher switcher;
        switcher.setListed(listed);
        QWindow w;
        w.setFlags(Qt::WindowFlags(type));
        w.resize(100, 80);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(X11TaskSwitcher::skipsTaskbar(&w), skips);
        QCOMPARE(switcher.isListed(), listed);
    }

    void aWindowMadeBeforeTheChoiceFollowsIt()
    {
        X11TaskSwitcher switcher;
        QWindow w;
        w.create(); // native window exists, not mapped yet
        // The starting point: with no choice made yet, a new window does not skip the taskbar.
        QVERIFY(!X11TaskSwitcher::skipsTaskbar(&w));
        switcher.setListed(false);
        QVERIFY(X11TaskSwitcher::skipsTaskbar(&w));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(X11TaskSwitcher::skipsTaskbar(&w)); // the toolkit kept it when mapping
        w.hide();
        // The window is hidden but its native window still exists, so the mark has to come off
        // without a new show.
        switcher.setListed(true);
        QVERIFY(!X11TaskSwitcher::skipsTaskbar(&w));
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QGuiApplication, X11TaskSwitcherTest>(argc, argv);
}

#include "tst_x11taskswitcher.moc"
