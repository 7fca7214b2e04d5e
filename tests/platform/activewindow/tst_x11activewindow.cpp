/*
 * Checks how X11ActiveWindow reports the active window and the window under a point, using bare
 * xcb windows whose properties the test sets itself. One connection, opened in initTestCase and
 * closed in cleanupTestCase, makes every window and serves all the helpers. Each test builds its
 * windows, names the active one through setActive, and then compares what a newly made
 * X11ActiveWindow returns. That last setActive also makes sure the server has handled the earlier
 * requests before the reader asks.
 */
#include "headlessdesktoptest.h"
#include "x11activewindow.h"

#include <QCoreApplication>
#include <QTest>
#include <xcb/xcb.h>

#include <cstring>
#include <unistd.h>

// Runs against a private X server. With no window manager there, the test
// plays its part: it makes windows and names the active one on the root.
class X11ActiveWindowTest : public QObject
{
    Q_OBJECT

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;

    // Interns the name, creating the atom if the server lacks it (the 0 is only_if_exists). Each
    // call waits for a reply, which the caller must free.
    xcb_atom_t atom(const char *name)
    {
        auto *r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        free(r);
        return a;
    }
    // Format 8 makes the length a byte count, so the NULs inside a WM_CLASS value are kept.
    void setText(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type, const QByteArray &v)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, prop, type, 8, uint32_t(v.size()), v.constData());
    }
    void setActive(xcb_window_t w)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1, &w);
        xcb_aux_sync();
    }
    // A round trip: the server handles one client's requests in order, so once this reply arrives,
    // everything sent before it has taken effect and other connections can see it.
    void xcb_aux_sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    // A null QByteArray leaves its property unset, while an empty but non-null one would still be
    // written; a pid of 0 leaves out _NET_WM_PID. The window is not mapped, so it can be named
    // active but never appears on screen.
    xcb_window_t makeWindow(const QByteArray &netName, const QByteArray &wmName, const QByteArray &wmClass, uint32_t pid)
    {
        const xcb_window_t w = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, w, m_root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        if (!netName.isNull())
            setText(w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), netName);
        if (!wmName.isNull())
            setText(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, wmName);
        if (!wmClass.isNull())
            setText(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wmClass);
        if (pid)
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        return w;
    }

private slots:
    void initTestCase()
    {
        m_c = xcb_connect(nullptr, nullptr);
        // xcb_connect returns a connection object even on failure, so the error has to be asked
        // for.
        QVERIFY(!xcb_connection_has_error(m_c));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    void cleanupTestCase() { xcb_disconnect(m_c); }

    void frontWindow_data()
    {
        QTest::addColumn<QByteArray>("netName");
        QTest::addColumn<QByteArray>("wmName");
        QTest::addColumn<QByteArray>("wmClass");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("appId");
        // WM_CLASS holds two NUL-terminated strings, instance then class: 9 + 1 + 11 + 1 = 22
        // bytes. The length is explicit because the constructor would otherwise stop at the first
        // NUL. The class is expected as appName, the instance as appId.
        QTest::addRow("a browser") << QByteArray("Le Monde — Mozilla Firefox") << QByteArray() << QByteArray("Navigator\0firefox-esr\0", 22)
                                   << false << "Le Monde — Mozilla Firefox" << "firefox-esr" << "Navigator";
        QTest::addRow("only the old title") << QByteArray() << QByteArray("xterm") << QByteArray("xterm\0XTerm\0", 12) << false
                                            << "xterm" << "XTerm" << "xterm";
        QTest::addRow("no class, our own window") << QByteArray("Orlyn") << QByteArray() << QByteArray() << true << "Orlyn" << ""
                                                  << "";
    }
    void frontWindow()
    {
        QFETCH(QByteArray, netName);
        QFETCH(QByteArray, wmName);
        QFETCH(QByteArray, wmClass);
        QFETCH(bool, ours);
        QFETCH(QString, title);
        QFETCH(QString, appName);
        QFETCH(QString, appId);
        // Our pid plus one serves only as a number that differs from ours.
        setActive(makeWindow(netName, wmName, wmClass, ours ? uint32_t(::getpid()) : uint32_t(::getpid() + 1)));
        X11ActiveWindow active;
        const auto f = active.front();
        QVERIFY(f.has_value());
        QCOMPARE(f->title, title);
        QCOMPARE(f->appName, appName);
        QCOMPARE(f->appId, appId);
        QCOMPARE(f->ownProgram, ours);
    }

    // The window under a point, whichever is active: a text window mapped
    // over part of the screen while a browser has the focus.
    void windowAtAPoint()
    {
        const xcb_window_t browser = makeWindow("Actualités — Mozilla Firefox", QByteArray(),
                                                QByteArray("Navigator\0firefox-esr\0", 22), uint32_t(::getpid() + 1));
        const xcb_window_t text = xcb_generate_id(m_c);
        // Covers x 100 to 399 and y 200 to 349, so (150, 260) falls inside and (450, 260) to its
        // right.
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, text, m_root, 100, 200, 300, 150, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        setText(text, atom("_NET_WM_NAME"), atom("UTF8_STRING"), "notes.txt");
        setText(text, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, QByteArray("mousepad\0Mousepad\0", 18));
        const uint32_t pid = uint32_t(::getpid() + 1);
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, text, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_map_window(m_c, text);
        setActive(browser);

        X11ActiveWindow windows;
        const auto inside = windows.at(QPoint(150, 260));
        QVERIFY(inside.has_value());
        QCOMPARE(inside->appName, QStringLiteral("Mousepad"));
        QCOMPARE(inside->title, QStringLiteral("notes.txt"));
        QCOMPARE(inside->window, quint64(text));
        QCOMPARE(windows.front()->appName, QStringLiteral("firefox-esr"));
        QCOMPARE(windows.at(QPoint(450, 260)).has_value(), false);
        xcb_unmap_window(m_c, text);
        // The window still exists but is no longer mapped; the round trip ensures that before the
        // next lookup.
        xcb_aux_sync();
        QCOMPARE(windows.at(QPoint(150, 260)).has_value(), false);
    }

    void noActiveWindow()
    {
        // The property stays present with the value None, rather than being deleted.
        setActive(XCB_WINDOW_NONE);
        QCOMPARE(X11ActiveWindow().front().has_value(), false);
        QCOMPARE(X11ActiveWindow(QByteArrayLiteral(":no-such-display")).front().has_value(), false);
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QCoreApplication, X11ActiveWindowTest>(argc, argv);
}

#include "tst_x11activewindow.moc"
