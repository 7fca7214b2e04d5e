#include "atspidesktop.h"
#include "atspisession.h"
#include "hoverlookup.h"
#include "x11screencaptureprobe.h"
#include "x11windows.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <atomic>
#include <xcb/xcb.h>

// Reads real GTK 3 and Qt windows through the accessibility bus of a private
// desktop that the test starts.
class AtspiDesktopTest : public QObject
{
    Q_OBJECT

    HeadlessDesktop m_desktop;
    AtspiSession m_session;
    std::unique_ptr<AtspiDesktop> m_reader;
    AtspiSession::Window m_gtk;
    AtspiSession::Window m_qt;
    const QStringList m_lines{QStringLiteral("Il pleut. Viens vite !"), QStringLiteral("我在图书馆看书。"),
                              QStringLiteral("Читаю книгу дома.")};

    AtspiSession::Window &window(const QString &toolkit) { return toolkit == QLatin1String("gtk") ? m_gtk : m_qt; }

    // The text at the centre of the character, asked until the application
    // has registered with the bus.
    std::optional<HoverLookup::TextAt> readWhenRegistered(QPointF point)
    {
        std::optional<HoverLookup::TextAt> read;
        QElapsedTimer waited;
        waited.start();
        while (!(read = HoverLookup::axText(point, *m_reader)) && waited.elapsed() < 30000)
            QTest::qWait(100);
        return read;
    }

private slots:
    void initTestCase()
    {
        const QString down = m_desktop.start(false);
        if (!down.isEmpty())
            QFAIL(qPrintable(down));
        const QString off = m_session.start(m_desktop);
        if (!off.isEmpty())
            QFAIL(qPrintable(off));
        m_session.enter(m_desktop);
        m_reader = std::make_unique<AtspiDesktop>();
        m_gtk = m_session.openGtkWindow(QPoint(20, 20), m_lines);
        QVERIFY2(m_gtk.process, "the GTK window did not show its text");
        m_qt = m_session.openQtWindow(QStringLiteral(ORLYN_QT_TEXT_WINDOW), QPoint(20, 360), m_lines);
        QVERIFY2(m_qt.process, "the Qt window did not show its text");
        QCOMPARE(m_gtk.chars.size(), m_lines.join(u'\n').size());
    }

    void readsTheCharacterUnderThePoint_data()
    {
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<int>("at"); // in the whole text; every line is in the BMP
        QTest::addColumn<QString>("character");
        for (const char *toolkit : {"gtk", "qt"}) {
            QTest::addRow("%s: first letter of Viens", toolkit) << QString::fromLatin1(toolkit) << 10 << "V";
            QTest::addRow("%s: last letter of the line", toolkit) << QString::fromLatin1(toolkit) << 21 << "!";
            QTest::addRow("%s: Chinese, 图", toolkit) << QString::fromLatin1(toolkit) << 25 << "图";
            QTest::addRow("%s: Russian, к of книгу", toolkit) << QString::fromLatin1(toolkit) << 38 << "к";
        }
    }

    void readsTheCharacterUnderThePoint()
    {
        QFETCH(QString, toolkit);
        QFETCH(int, at);
        QFETCH(QString, character);
        const QString whole = m_lines.join(u'\n');
        QCOMPARE(whole.mid(at, 1), character); // the table itself
        const QPointF point = window(toolkit).centreOf(at);
        HoverLookup::setLastWordRect(std::nullopt);
        const auto read = readWhenRegistered(point);
        QVERIFY(read);
        QCOMPARE(read->text, whole);
        QCOMPARE(read->index, at);
        const auto rect = HoverLookup::lastWordRect();
        QVERIFY(rect);
        QVERIFY2(rect->adjusted(-2, -2, 2, 2).contains(point), "the character's bounds hold the point");
    }

    void readsNothingWhereNoCharacterIs_data()
    {
        QTest::addColumn<QString>("toolkit");
        QTest::addColumn<int>("lastOfLine");
        for (const char *toolkit : {"gtk", "qt"}) {
            QTest::addRow("%s: blank right of the French line", toolkit) << QString::fromLatin1(toolkit) << 21;
            QTest::addRow("%s: blank right of the Chinese line", toolkit) << QString::fromLatin1(toolkit) << 30;
        }
    }

    void readsNothingWhereNoCharacterIs()
    {
        QFETCH(QString, toolkit);
        QFETCH(int, lastOfLine);
        const QRectF last = window(toolkit).chars.value(lastOfLine);
        QVERIFY(readWhenRegistered(last.center())); // the window answers at its text
        HoverLookup::setLastWordRect(std::nullopt);
        QVERIFY(!HoverLookup::axText(QPointF(last.right() + 120, last.center().y()), *m_reader));
        QVERIFY(!HoverLookup::lastWordRect());
    }

    // As in the program: the reader on a thread of its own while the main
    // thread runs its event loop. Every answer the application gives reaches
    // the reader at once: no request waits out the time-out.
    void aReaderOnItsOwnThreadGetsEveryAnswer()
    {
        const QPointF point = m_gtk.centreOf(25);
        QVERIFY(readWhenRegistered(point)); // registered, and its own connection open
        constexpr int kRequests = 10000;
        std::atomic<int> late{-1};
        std::atomic<int> slowest{0};
        std::unique_ptr<QThread> reading(QThread::create([&] {
            AtspiDesktop reader;
            const std::unique_ptr<AccessibleTextElement> element = reader.textElementAt(point);
            if (!element)
                return;
            // Reads hand the application's connection over to this thread
            // as soon as the main thread comes to it: a few give it time.
            for (int i = 0; i < 5; ++i)
                reader.textElementAt(point);
            int missed = 0;
            for (int i = 0; i < kRequests; ++i) {
                QElapsedTimer took;
                took.start();
                // Now and then a whole read, where the connection may change hands.
                const bool answered = i % 100 == 99 ? reader.textElementAt(point) != nullptr
                                                    : element->characterExtents(25).has_value();
                const int ms = int(took.elapsed());
                slowest = std::max(slowest.load(), ms);
                // An answer taken by the other thread leaves this one with
                // none, after the time-out; an answer that came late because
                // a loaded machine ran the application late is still an
                // answer.
                if (!answered)
                    ++missed;
            }
            late = missed;
        }));
        reading->start();
        // The main thread's loop runs meanwhile, as the program's does, here
        // without a pause, so that it would be first to take whatever
        // reaches the connections it watches.
        const QDeadlineTimer limit(120000);
        while (!reading->isFinished() && !limit.hasExpired())
            QCoreApplication::processEvents();
        QVERIFY(reading->wait(limit));
        QVERIFY2(late == 0, qPrintable(QStringLiteral("%1 of %2 requests had no answer (slowest %3 ms)")
                                           .arg(late.load())
                                           .arg(kRequests)
                                           .arg(slowest.load())));
    }

    // A program off the accessibility bus gives nothing, at once, and its
    // window is told apart as only pixels.
    void aProgramWithoutAccessibilityGivesNothingAtOnce()
    {
        QProcessEnvironment env = m_session.environment();
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        const auto silent = m_session.openGtkWindow(QPoint(760, 20), {QStringLiteral("Rien à lire ici.")}, {}, &env);
        QVERIFY(silent.process);
        QElapsedTimer took;
        took.start();
        QVERIFY(!HoverLookup::axText(silent.centreOf(1), *m_reader));
        // Far below the 15 s a request waits without the reader's time-out.
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        // Its window is only pixels; those of the applications on the bus,
        // and the desktop's background where no window is, are not.
        QVERIFY(m_reader->pixelsOnlyAt(silent.centreOf(1)));
        QVERIFY(readWhenRegistered(m_gtk.centreOf(10)));
        QVERIFY(readWhenRegistered(m_qt.centreOf(10)));
        QVERIFY(!m_reader->pixelsOnlyAt(m_gtk.centreOf(10)));
        QVERIFY(!m_reader->pixelsOnlyAt(m_qt.centreOf(10)));
        QVERIFY(!m_reader->pixelsOnlyAt(QPointF(1270, 790)));
    }

    // The desktop's furniture is no window of pixels, whatever its program
    // tells the accessibility bus: a tray host, a panel or a dock, the
    // desktop's background. Each a window of a process off the bus, whose
    // ordinary window is one of pixels.
    void theDesktopsFurnitureIsNoWindowOfPixels_data()
    {
        QTest::addColumn<QByteArray>("type"); // _NET_WM_WINDOW_TYPE, none when empty
        QTest::addColumn<bool>("overrideRedirect");
        QTest::addColumn<bool>("pixels");
        QTest::addRow("an ordinary window") << QByteArray("_NET_WM_WINDOW_TYPE_NORMAL") << false << true;
        QTest::addRow("a window that names no type") << QByteArray() << false << true;
        QTest::addRow("a tray host, a panel, a dock") << QByteArray("_NET_WM_WINDOW_TYPE_DOCK") << false << false;
        QTest::addRow("the desktop's background") << QByteArray("_NET_WM_WINDOW_TYPE_DESKTOP") << false << false;
        // Its text may be read: a menu, a tooltip, a window placed by its
        // program alone.
        QTest::addRow("a window no window manager manages") << QByteArray() << true << true;
    }
    void theDesktopsFurnitureIsNoWindowOfPixels()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, overrideRedirect);
        QFETCH(bool, pixels);
        // A process off the bus that owns the window.
        QProcess owner;
        owner.start(QStringLiteral("/bin/sleep"), {QStringLiteral("300")});
        QVERIFY(owner.waitForStarted());
        xcb_connection_t *c = xcb_connect(qPrintable(m_desktop.display()), nullptr);
        QVERIFY(!xcb_connection_has_error(c));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {screen->black_pixel, overrideRedirect ? 1u : 0u};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 1000, 600, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        const auto atom = [c](const QByteArray &name) {
            xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, name.size(), name.constData()), nullptr);
            const xcb_atom_t a = r ? r->atom : XCB_NONE;
            free(r);
            return a;
        };
        const uint32_t pid = uint32_t(owner.processId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        if (!type.isEmpty()) {
            const xcb_atom_t kind = atom(type);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &kind);
        }
        xcb_map_window(c, w);
        xcb_flush(c);
        const QPointF inside(1100, 650);
        // On screen, the process's own: else the answer proves nothing.
        X11Windows windows;
        QTRY_COMPARE(windows.processAt(inside.toPoint()), std::optional<qint64>(owner.processId()));
        QCOMPARE(m_reader->pixelsOnlyAt(inside), pixels);
        QCOMPARE(windows.furnitureAt(inside.toPoint()), !pixels);
        // Its text is not on the bus: a rest reads its pixels, unless it is
        // furniture.
        QVERIFY(!HoverLookup::axText(inside, *m_reader));
        QCOMPARE(m_reader->lastMiss() == AccessibleDesktop::Miss::Furniture, !pixels);
        xcb_destroy_window(c, w);
        xcb_flush(c);
        xcb_disconnect(c);
        owner.kill();
        owner.waitForFinished();
    }

    void aFrozenApplicationCostsOnlyTheTimeout()
    {
        auto frozen =
            m_session.openGtkWindow(QPoint(760, 360), {QStringLiteral("Je ne réponds plus.")}, {QStringLiteral("--freeze")});
        QVERIFY(frozen.process);
        QVERIFY(readWhenRegistered(frozen.centreOf(3))); // registered and answering
        frozen.process->write("freeze\n");
        QVERIFY(frozen.process->waitForReadyRead(30000));
        QVERIFY(frozen.process->readAll().contains("frozen"));
        QElapsedTimer took;
        took.start();
        QVERIFY(!HoverLookup::axText(frozen.centreOf(3), *m_reader));
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        // The others still answer.
        QVERIFY(HoverLookup::axText(m_gtk.centreOf(10), *m_reader));
        frozen.process->kill();
    }

    void frontmostApplicationName_data()
    {
        QTest::addColumn<QByteArray>("netName");
        QTest::addColumn<QByteArray>("wmClass");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("expected");
        QTest::addRow("title") << QByteArray("Lecteur — notes") << QByteArray("lecteur\0Lecteur\0", 16) << true
                               << QStringLiteral("Lecteur — notes");
        QTest::addRow("class when untitled") << QByteArray() << QByteArray("lecteur\0Lecteur\0", 16) << true
                                             << QStringLiteral("Lecteur");
        QTest::addRow("no active window") << QByteArray("Lecteur") << QByteArray() << false << QString();
    }

    void frontmostApplicationName()
    {
        QFETCH(QByteArray, netName);
        QFETCH(QByteArray, wmClass);
        QFETCH(bool, active);
        QFETCH(QString, expected);
        xcb_connection_t *c = xcb_connect(m_desktop.display().toLatin1().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(c));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        auto atom = [c](const char *name) {
            auto *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : XCB_NONE;
            free(r);
            return a;
        };
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        if (!netName.isEmpty())
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                                netName.size(), netName.constData());
        if (!wmClass.isEmpty())
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, wmClass.size(),
                                wmClass.constData());
        const xcb_window_t activeWindow = active ? w : XCB_NONE;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32,
                            1, &activeWindow);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the server has it all
        QCOMPARE(m_reader->frontmostApplicationName(), expected);
        xcb_destroy_window(c, w);
        xcb_flush(c);
        xcb_disconnect(c);
    }

    void screenCaptureIsOfferedOnX11Only_data()
    {
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<bool>("allowed");
        QTest::addRow("X11 session") << QByteArray() << true;
        QTest::addRow("Wayland session") << QByteArray("wayland-0") << false;
    }

    void screenCaptureIsOfferedOnX11Only()
    {
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(bool, allowed);
        if (waylandDisplay.isEmpty())
            qunsetenv("WAYLAND_DISPLAY");
        else
            qputenv("WAYLAND_DISPLAY", waylandDisplay);
        QCOMPARE(X11ScreenCaptureProbe().canCaptureScreen(), allowed);
        qunsetenv("WAYLAND_DISPLAY");
    }

    void theWindowOnTopAnswers_data()
    {
        QTest::addColumn<bool>("managerOrder");
        QTest::addColumn<QString>("expected");
        QTest::addRow("no window manager: the window mapped last") << false << QStringLiteral("Dessus");
        QTest::addRow("the window manager's stacking order") << true << QStringLiteral("Dessous");
    }

    void theWindowOnTopAnswers()
    {
        QFETCH(bool, managerOrder);
        QFETCH(QString, expected);
        static const AtspiSession::Window under = m_session.openGtkWindow(QPoint(760, 560), {QStringLiteral("Dessous")});
        static const AtspiSession::Window over = m_session.openGtkWindow(QPoint(760, 560), {QStringLiteral("Dessus")});
        QVERIFY(under.process && over.process);
        xcb_connection_t *c = xcb_connect(m_desktop.display().toLatin1().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(c));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        auto atom = [c](const char *name) {
            auto *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : XCB_NONE;
            free(r);
            return a;
        };
        const xcb_atom_t stacking = atom("_NET_CLIENT_LIST_STACKING");
        if (managerOrder) {
            // The clients of each process; the manager puts the first-mapped one on top.
            QList<xcb_window_t> clients[2];
            auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
            QVERIFY(tree);
            const xcb_window_t *kids = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                auto *pid = xcb_get_property_reply(
                    c, xcb_get_property(c, 0, kids[i], atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr);
                if (pid && xcb_get_property_value_length(pid) == 4) {
                    const qint64 p = *static_cast<const uint32_t *>(xcb_get_property_value(pid));
                    if (p == over.pid)
                        clients[0] << kids[i];
                    else if (p == under.pid)
                        clients[1] << kids[i];
                }
                free(pid);
            }
            free(tree);
            QVERIFY(!clients[0].isEmpty() && !clients[1].isEmpty());
            const QList<xcb_window_t> order = clients[0] + clients[1]; // bottom first
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, stacking, XCB_ATOM_WINDOW, 32, order.size(),
                                order.constData());
        } else {
            xcb_delete_property(c, root, stacking);
        }
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the server has it all
        const auto read = readWhenRegistered(over.centreOf(2));
        xcb_delete_property(c, root, stacking);
        // A round trip: the property is gone before the next test reads.
        auto *left = xcb_get_property_reply(c, xcb_get_property(c, 0, root, stacking, XCB_ATOM_ANY, 0, 16), nullptr);
        const bool gone = left && left->type == XCB_NONE;
        free(left);
        xcb_disconnect(c);
        QVERIFY(gone);
        QVERIFY(read);
        QCOMPARE(read->text, expected);
    }

    // Runs last: its window covers others.
    void aScaledApplicationIsReadInItsOwnPixels()
    {
        QProcessEnvironment env = m_session.environment();
        env.insert(QStringLiteral("GDK_SCALE"), QStringLiteral("2"));
        const auto scaled = m_session.openGtkWindow(QPoint(10, 150), m_lines, {}, &env);
        QVERIFY(scaled.process);
        // The window reports its layout in its own (logical) pixels; the
        // pointer arrives in the screen's.
        const QPointF point = scaled.centreOf(25) * 2;
        const auto read = readWhenRegistered(point);
        QVERIFY(read);
        QCOMPARE(read->index, 25);
        QVERIFY(HoverLookup::lastWordRect());
        QVERIFY(HoverLookup::lastWordRect()->adjusted(-2, -2, 2, 2).contains(point));
    }

    // The selection the user made in an element, read at a point of it.
    // (Qt 6.4's bridge answers a selection's range in other units; its
    // selections reach the program through PRIMARY.)
    void selectedTextOfTheElement()
    {
        const AtspiSession::Window &w = m_gtk;
        // Read once its text is known to answer.
        QVERIFY(readWhenRegistered(w.centreOf(4)));
        const auto before = m_reader->textElementAt(w.centreOf(4));
        QVERIFY(before);
        QVERIFY(!before->selectedText());

        // "pleut" dragged over with the mouse.
        const QPointF from(w.chars.at(3).left() + 1, w.chars.at(3).center().y());
        const QPointF to(w.chars.at(7).right() - 1, w.chars.at(7).center().y());
        const auto xdotool = [this](const QStringList &args) {
            QProcess p;
            p.setProcessEnvironment(m_desktop.environment());
            p.start(QStringLiteral("xdotool"), args);
            return p.waitForFinished(30000) && p.exitCode() == 0;
        };
        const auto at = [](QPointF p) { return QStringList{QString::number(qRound(p.x())), QString::number(qRound(p.y()))}; };
        QVERIFY(xdotool(QStringList{QStringLiteral("mousemove")} + at(from)));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(xdotool(QStringList{QStringLiteral("mousemove")} + at(from + (to - from) * (i / 6.0))));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_COMPARE_WITH_TIMEOUT(m_reader->textElementAt(w.centreOf(4))->selectedText().value_or(QString()),
                                  QStringLiteral("pleut"), 30000);
        // A click ends the selection.
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_reader->textElementAt(w.centreOf(4))->selectedText(), 30000);
    }

    // What is selected in a password field is never read, though the same
    // selection in a plain entry is.
    void nothingSelectedInAPasswordFieldIsRead_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("selected");
        QTest::addRow("plain entry") << QStringLiteral("plain") << QPoint(20, 600) << QStringLiteral("motdepasse1");
        QTest::addRow("password entry") << QStringLiteral("password") << QPoint(20, 680) << QString();
    }
    void nothingSelectedInAPasswordFieldIsRead()
    {
        QFETCH(QString, mode);
        QFETCH(QPoint, at);
        QFETCH(QString, selected);
        const QString text = QStringLiteral("motdepasse1");
        AtspiSession::Window w = m_session.openWindow(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORLYN_TEST_DATA "/atspi/entrywindow.py"), QString::number(at.x()), QString::number(at.y()),
             mode, text},
            m_session.environment());
        QVERIFY2(w.process, "the entry window did not show");
        QCOMPARE(w.chars.size(), text.size());
        const QPointF point = w.centreOf(3);
        // The entry's element, once its application has registered with the bus.
        std::unique_ptr<AccessibleTextElement> element;
        QTRY_VERIFY_WITH_TIMEOUT((element = m_reader->textElementAt(point)) != nullptr, 30000);
        if (selected.isEmpty()) {
            // Asked for as long as the plain entry needs to answer, it never does.
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 3000) {
                QVERIFY(!m_reader->textElementAt(point) || !m_reader->textElementAt(point)->selectedText());
                QTest::qWait(200);
            }
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_reader->textElementAt(point)->selectedText().value_or(QString()), selected,
                                      30000);
        }
        w.process->kill();
        w.process->waitForFinished(10000);
    }

    void cleanupTestCase()
    {
        m_desktop.stop();
    }
};

QTEST_GUILESS_MAIN(AtspiDesktopTest)
#include "tst_atspidesktop.moc"
