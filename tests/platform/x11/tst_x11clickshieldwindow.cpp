#include "headlessdesktoptest.h"
#include "x11clickshieldwindow.h"
#include "x11testclient.h"

#include <QGuiApplication>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

// The shield against a private X server, without a window manager: another
// client's window below it, which records the button events it receives.
class X11ClickShieldWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11TestClient> m_other;

    // Whether the shield's window is shown, the topmost of the root's children.
    bool shieldOnTop(const X11ClickShieldWindow &shield) const
    {
        xcb_connection_t *c = m_other->connection();
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, m_other->root()), nullptr), &free);
        if (!tree || xcb_query_tree_children_length(tree.get()) == 0)
            return false;
        const xcb_window_t top = xcb_query_tree_children(tree.get())[xcb_query_tree_children_length(tree.get()) - 1];
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> shown(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr), &free);
        return top == shield.windowId() && shown && shown->map_state == XCB_MAP_STATE_VIEWABLE;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_other = std::make_unique<X11TestClient>(qgetenv("DISPLAY"));
        QVERIFY(m_other->ok());
        m_other->openRecordingWindow(QRect(0, 0, 1280, 800));
    }

    void covers_data()
    {
        QTest::addColumn<bool>("raisedBetween");
        QTest::addRow("the other window left where it is") << false;
        QTest::addRow("the other window raised after each cover") << true;
    }

    // Cover, click elsewhere, uncover, ten times: each click is the
    // shield's, press and release, even when the other application raised
    // its window over every other after the shield came.
    void covers()
    {
        QFETCH(bool, raisedBetween);
        X11ClickShieldWindow shield;
        int presses = 0;
        shield.pressed = [&](QPoint, ModifierKeys) {
            ++presses;
            return ClickShieldWindow::Answer::Swallow;
        };
        m_other->clearButtonEvents();
        for (int round = 1; round <= 10; ++round) {
            QVERIFY(shield.cover({QRect(100, 100, 200, 120)}));
            QTRY_VERIFY(shieldOnTop(shield));
            if (raisedBetween) {
                m_other->raise();
                // The shield hears of it and comes back on top.
                QTRY_VERIFY2_WITH_TIMEOUT(shieldOnTop(shield), qPrintable(QString::number(round)), 5000);
            }
            m_other->moveTo(QPoint(900, 600));
            m_other->button(1, true);
            m_other->button(1, false);
            QTRY_COMPARE_WITH_TIMEOUT(presses, round, 5000);
            shield.uncover();
            QTRY_COMPARE_WITH_TIMEOUT(shield.windowId(), 0u, 5000);
            // Gone on the server too, as the other client sees it.
            QTRY_COMPARE_WITH_TIMEOUT(m_other->shieldWindows(), 0, 5000);
            // A click after the shield went: the other window sees it, so
            // every earlier click has been delivered by then.
            m_other->button(1, true);
            m_other->button(1, false);
            const QStringList marker{"press 1", "release 1"};
            QTRY_COMPARE_WITH_TIMEOUT(m_other->buttonEvents(), marker, 5000);
            m_other->clearButtonEvents();
        }
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QGuiApplication, X11ClickShieldWindowTest>(argc, argv);
}

#include "tst_x11clickshieldwindow.moc"
