#include "headlessdesktoptest.h"
#include "x11floatingwindows.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <memory>

// Runs against a private X server that the test starts before the
// application connects to it; the test itself plays the compositing manager.
class X11FloatingWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void compositingFollowsTheSelectionOwner()
    {
        X11FloatingWindows windows;
        QVERIFY(!windows.compositing()); // a bare X server has none

        xcb_connection_t *c = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const char name[] = "_NET_WM_CM_S0";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> selection(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr), &free);
        QVERIFY(selection);
        QWindow manager;
        manager.create();
        xcb_set_selection_owner(c, static_cast<xcb_window_t>(manager.winId()), selection->atom, XCB_CURRENT_TIME);
        xcb_flush(c);
        QTRY_VERIFY(windows.compositing());
        xcb_set_selection_owner(c, XCB_WINDOW_NONE, selection->atom, XCB_CURRENT_TIME);
        xcb_flush(c);
        QTRY_VERIFY(!windows.compositing());
    }

    // Asked as each bubble is shown: one request to the server, the
    // selection's owner; its name is asked once.
    void compositingAsksOneThingOfTheServer()
    {
        X11FloatingWindows windows;
        xcb_connection_t *c = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        windows.compositing();
        // Requests are numbered in order: the count between two markers.
        const auto marker = [c] {
            const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
            free(xcb_get_input_focus_reply(c, cookie, nullptr));
            return cookie.sequence;
        };
        const unsigned before = marker();
        windows.compositing();
        QCOMPARE(marker() - before, 2u);
    }

    void windowsGoOnEveryDesktop_data()
    {
        QTest::addColumn<bool>("shownFirst");
        QTest::addRow("before it is shown") << false;
        QTest::addRow("while it is shown") << true;
    }

    void windowsGoOnEveryDesktop()
    {
        QFETCH(bool, shownFirst);
        X11FloatingWindows windows;
        QWindow w;
        w.setFlags(Qt::Tool | Qt::FramelessWindowHint);
        w.resize(100, 60);
        w.create();
        QCOMPARE(X11FloatingWindows::desktopOf(&w), -1L);
        if (shownFirst) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        windows.showOnAllDesktops(&w);
        QTRY_COMPARE(X11FloatingWindows::desktopOf(&w), 0xFFFFFFFFL);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(X11FloatingWindows::desktopOf(&w), 0xFFFFFFFFL);
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QGuiApplication, X11FloatingWindowsTest>(argc, argv);
}

#include "tst_x11floatingwindows.moc"
