#include "headlessdesktoptest.h"
#include "x11floatingwindows.h"
#include "x11windowplaces.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <memory>

namespace {

xcb_connection_t *connection()
{
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Whether a window manager has announced itself on the root window.
bool windowManagerRuns()
{
    xcb_connection_t *c = connection();
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr), &free);
    if (!atom)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr), &free);
    return reply && xcb_get_property_value_length(reply.get()) == 4;
}

} // namespace

// The program's windows on a private X server, without a window manager and
// then under openbox, which frames a window anew each time it is shown.
class X11WindowPlacesTest : public QObject
{
    Q_OBJECT

public:
    explicit X11WindowPlacesTest(HeadlessDesktop &desktop) : m_desktop(desktop) {}

private slots:
    void aWindowShownAgainKnowsWhereItIs_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addRow("no window manager") << false;
        QTest::addRow("openbox") << true;
    }

    // A floating window hidden, moved and shown again at once, as the
    // bubble's window kept for the next bubble is: the toolkit believes it
    // where the server shows it, each time.
    void aWindowShownAgainKnowsWhereItIs()
    {
        QFETCH(bool, windowManager);
        if (windowManager && !windowManagerRuns()) {
            QVERIFY2(m_desktop.startProcess(QStringLiteral("openbox"), {}, m_desktop.environment()),
                     "openbox is needed (package openbox)");
            QVERIFY(QTest::qWaitFor(windowManagerRuns, HeadlessDesktop::kStartLimitMs));
        }
        X11WindowPlaces places;
        QWindow w;
        w.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        w.setGeometry(300, 200, 200, 100);
        w.show();
        // A window manager just started may drop a window shown while it
        // still looks for the windows already there: shown again until it
        // is on screen.
        const QRect first(300, 200, 200, 100);
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (QTest::qWaitFor([&] { return X11FloatingWindows::placed(&w).toRect() == first; }, 1000))
                    return true;
                w.hide();
                w.show();
                return false;
            },
            HeadlessDesktop::kStartLimitMs));
        for (int i = 0; i < 30; ++i) {
            w.hide();
            const QRect wanted(100 + (i % 7) * 90, 150 + (i % 5) * 60, 200 + (i % 3) * 10, 100);
            w.setGeometry(wanted);
            w.show();
            // Where the server shows it, and then where the toolkit has it.
            QTRY_COMPARE(X11FloatingWindows::placed(&w).toRect(), wanted);
            QTRY_COMPARE_WITH_TIMEOUT(w.geometry(), wanted, 2000);
        }
    }

private:
    HeadlessDesktop &m_desktop;
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QGuiApplication, X11WindowPlacesTest>(argc, argv);
}

#include "tst_x11windowplaces.moc"
