#include "bandview.h"
#include "debuglog.h"
#include "fakebandreader.h"
#include "fakebuttongrabber.h"
#include "fakeentrywatchwindow.h"
#include "fakefloatingwindows.h"
#include "fakescreenredrawwatch.h"
#include "headlessdesktoptest.h"
#include "inputfakes.h"
#include "subtitleband.h"
#include "testplatform.h"
#include "x11entrywatchwindow.h"
#include "x11floatingwindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

// A window under the band that counts the presses it gets, as a video
// player would take them.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// The band on a private X server (1280 x 800, no window manager), moved,
// resized and clicked by xdotool like a user would.
class SubtitleBandTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    std::shared_ptr<FakeBandReader> m_reader;
    std::shared_ptr<FakeScreenRedrawWatch> m_redraws;
    std::unique_ptr<SubtitleBand> m_band;
    QStringList m_sentences;
    QList<QPoint> m_anchors;

    // `composited`: the desktop runs a compositor (told by a fake);
    // otherwise this server's own answer (none). `watch`: the band's entry
    // watch; this server's own when none is given.
    void makeBand(bool composited = false, std::shared_ptr<EntryWatchWindow> watch = {})
    {
        m_band.reset();
        SubtitleBandServices s;
        s.defaults = m_platform.defaults;
        s.reader = m_reader;
        if (composited) {
            auto windows = std::make_shared<FakeFloatingWindows>();
            windows->composited = true;
            s.windows = windows;
        } else {
            s.windows = std::make_shared<X11FloatingWindows>();
        }
        s.grabber = std::make_shared<FakeButtonGrabber>();
        s.monitor = std::make_shared<FakeInputMonitor>();
        s.entryWatch = watch ? watch : std::make_shared<X11EntryWatchWindow>();
        s.redraws = m_redraws;
        s.openSentence = [this](const QString &text, QPoint anchor) {
            m_sentences << text;
            m_anchors << anchor;
        };
        m_band = std::make_unique<SubtitleBand>(s);
    }

    static void xdotool(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
    }
    static QStringList at(QPoint p)
    {
        return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
    }
    // A press at `from`, moves in steps to `to`, a release there.
    static void drag(QPoint from, QPoint to)
    {
        QStringList args = at(from) << QStringLiteral("mousedown") << QStringLiteral("1");
        for (int i = 1; i <= 4; ++i)
            args << at(from + (to - from) * i / 4) << QStringLiteral("sleep") << QStringLiteral("0.05");
        args << QStringLiteral("mouseup") << QStringLiteral("1");
        xdotool(args);
    }
    // From `from` straight to `to` in 20-px jumps a few milliseconds apart,
    // as a hand moves the pointer.
    static QStringList handMove(QPoint from, QPoint to)
    {
        QStringList args;
        const QPoint d = to - from;
        const int steps = std::max(1, int(std::ceil(std::hypot(d.x(), d.y()) / 20)));
        for (int i = 0; i <= steps; ++i)
            args << at(from + d * i / steps) << QStringLiteral("sleep") << QStringLiteral("0.008");
        return args;
    }
    static QString key()
    {
        const QScreen *s = QGuiApplication::primaryScreen();
        return BandGeometry::frameKey(s->name(), s->geometry().size());
    }
    BandView *shownBand()
    {
        // Far from the band, so that no peek changes its look meanwhile.
        xdotool(at({5, 5}));
        m_band->show();
        BandView *v = m_band->view();
        // A band never shown is no band to test.
        if (v && !QTest::qWaitForWindowExposed(v, 20000))
            return nullptr;
        return v;
    }

private slots:
    void init()
    {
        m_platform.defaults = std::make_shared<MemoryUserDefaults>();
        m_platform.toasts = std::make_shared<RecordingToastSink>();
        m_platform.install();
        m_reader = std::make_shared<FakeBandReader>();
        m_redraws = std::make_shared<FakeScreenRedrawWatch>();
        m_sentences.clear();
        m_anchors.clear();
        makeBand();
    }
    void cleanup() { m_band.reset(); }

    void firstShowTakesTheDefaultFrame()
    {
        BandView *v = shownBand();
        QVERIFY(v);
        QCOMPARE(v->geometry(), QRect(192, 656, 896, 96));
        QVERIFY(m_band->isShown());
        QVERIFY(v->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(v->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QCOMPARE(X11FloatingWindows::desktopOf(v->windowHandle()), 0xFFFFFFFFL);
    }

    void movedAndResizedFrameIsKeptPerDisplay()
    {
        BandView *v = shownBand();
        QVERIFY(v);
        drag({640, 704}, {540, 604}); // move 100 left and up
        QTRY_COMPARE_WITH_TIMEOUT(v->geometry(), QRect(92, 556, 896, 96), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_platform.defaults->string(key()), QStringLiteral("{{92, 556}, {896, 96}}"), 20000);
        drag({v->geometry().right() - 3, 600}, {v->geometry().right() - 203, 600}); // right edge 200 in
        QTRY_COMPARE_WITH_TIMEOUT(v->geometry(), QRect(92, 556, 696, 96), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_platform.defaults->string(key()), QStringLiteral("{{92, 556}, {696, 96}}"), 20000);
        QVERIFY(m_reader->rects().isEmpty()); // drags never read

        m_band->hide();
        QVERIFY(!m_band->isShown());
        m_band->show();
        QCOMPARE(m_band->view()->geometry(), QRect(92, 556, 696, 96));

        // A new controller (as after a restart) finds the frame again.
        makeBand();
        QVERIFY(shownBand());
        QCOMPARE(m_band->view()->geometry(), QRect(92, 556, 696, 96));
    }

    void hidingAHiddenBandKeepsItsFrame()
    {
        m_platform.defaults->setString(key(), QStringLiteral("{{10, 20}, {300, 60}}"));
        m_band->hide();
        QCOMPARE(m_platform.defaults->string(key()), QStringLiteral("{{10, 20}, {300, 60}}"));
        QVERIFY(shownBand());
        QCOMPARE(m_band->view()->geometry(), QRect(10, 20, 300, 60));
    }

    void menuActionsSwitchTheLook_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("hidingBefore");
        QTest::addColumn<bool>("blackBefore");
        QTest::addColumn<bool>("hiding");
        QTest::addColumn<bool>("black");
        QTest::addColumn<int>("fillAlpha");
        QTest::addRow("reveal") << "Révéler (simple cadre)" << true << false << false << false << 3;
        QTest::addRow("black") << "Noir" << true << false << true << true << 240;
        QTest::addRow("glass") << "Verre dépoli" << true << true << true << false << 255; // no compositor: opaque grey
        QTest::addRow("hide") << "Masquer les sous-titres" << false << true << true << true << 240;
    }
    void menuActionsSwitchTheLook()
    {
        QFETCH(QString, action);
        QFETCH(bool, hidingBefore);
        QFETCH(bool, blackBefore);
        QFETCH(bool, hiding);
        QFETCH(bool, black);
        QFETCH(int, fillAlpha);
        m_platform.defaults->setBool(QStringLiteral("bandHide"), hidingBefore);
        m_platform.defaults->setBool(QStringLiteral("bandBlack"), blackBefore);
        BandView *v = shownBand();
        QVERIFY(v);
        std::unique_ptr<QMenu> menu(m_band->menu());
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().endsWith(action))
                chosen = a;
        QVERIFY(chosen);
        chosen->trigger();
        QCOMPARE(m_band->hiding(), hiding);
        QCOMPARE(m_band->black(), black);
        QCOMPARE(v->fillColor().alpha(), fillAlpha);
        QCOMPARE(v->label().isEmpty(), !hiding);
        // The next menu shows the new state checked.
        std::unique_ptr<QMenu> next(m_band->menu());
        for (QAction *a : next->actions())
            if (a->text().endsWith(action))
                QVERIFY(a->isChecked());
    }

    void rightClickOpensTheMenu()
    {
        BandView *v = shownBand();
        QVERIFY(v);
        xdotool(at(v->geometry().center()) << QStringLiteral("click") << QStringLiteral("3"));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 20000);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QStringList titles;
        for (QAction *a : menu->actions())
            titles << a->text();
        QCOMPARE(titles.size(), 14); // 11 items and 3 separators
        QCOMPARE(titles.first(), QStringLiteral("🙈 Masquer les sous-titres"));
        QCOMPARE(titles.last(), QStringLiteral("Fermer la bande"));
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 20000);
        QVERIFY(m_reader->rects().isEmpty()); // a right click never reads
    }

    void presetsAndResetFromTheMenu()
    {
        BandView *v = shownBand();
        QVERIFY(v);
        std::unique_ptr<QMenu> menu(m_band->menu());
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("1 ligne · toute la largeur"))
                a->trigger();
        QCOMPARE(v->geometry(), QRect(0, 694, 1280, 58));
        QCOMPARE(m_platform.defaults->string(key()), QStringLiteral("{{0, 694}, {1280, 58}}"));
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Remettre à sa place"))
                a->trigger();
        QCOMPARE(v->geometry(), QRect(192, 656, 896, 96));
    }

    void clickReadsTheLineUnderTheBand_data()
    {
        QTest::addColumn<bool>("composited");
        QTest::addColumn<bool>("peekFirst");
        QTest::addRow("no compositor") << false << false;
        // A see-through band is still a mapped window of ours, which the
        // capture paints over: it must be off the screen all the same.
        QTest::addRow("compositor") << true << false;
        // Cut down to its frame while it peeks, the band still takes the
        // click in its middle.
        QTest::addRow("no compositor, after a peek") << false << true;
        QTest::addRow("compositor, after a peek") << true << true;
    }
    void clickReadsTheLineUnderTheBand()
    {
        QFETCH(bool, composited);
        QFETCH(bool, peekFirst);
        makeBand(composited);
        m_reader->answer = {QStringLiteral("  Bonjour  ")};
        QPointer<BandView> view;
        bool seenOnScreen = true;
        m_reader->during = [&](const QRect &) { seenOnScreen = view && view->isVisible(); };
        BandView *v = shownBand();
        QVERIFY(v);
        view = v;
        const QRect frame = v->geometry();
        if (peekFirst) {
            xdotool(at(frame.center()));
            QTRY_VERIFY_WITH_TIMEOUT(v->hovering(), 20000);
        }
        xdotool(at(frame.center()) << QStringLiteral("click") << QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_sentences, QStringList{QStringLiteral("Bonjour")}, 20000);
        QCOMPARE(m_anchors.value(0), QPoint(frame.x() + 40, frame.y() - 12));
        QCOMPARE(m_reader->rects(), QList<QRect>{frame});
        QVERIFY(!seenOnScreen); // the capture never sees the band itself
        QTRY_VERIFY_WITH_TIMEOUT(m_band->isShown(), 20000);
        QCOMPARE(v->geometry(), frame);
        QVERIFY(!v->busy());
        QVERIFY(m_platform.toasts->shown().isEmpty());
    }

    // Once the band has left the screen, the line is captured when what lay
    // under the band has been drawn again, however late a busy player
    // repaints; and still captured, as the screen is, when it never does.
    void theLineIsCapturedOnceTheScreenUnderTheBandIsDrawnAgain_data()
    {
        QTest::addColumn<bool>("redrawn");
        QTest::addRow("drawn again late") << true;
        QTest::addRow("never drawn again") << false;
    }
    void theLineIsCapturedOnceTheScreenUnderTheBandIsDrawnAgain()
    {
        QFETCH(bool, redrawn);
        DebugLog::clearForTesting();
        m_redraws->held = true;
        m_reader->answer = {QStringLiteral("Bonjour")};
        BandView *v = shownBand();
        QVERIFY(v);
        const QRect frame = v->geometry();
        QElapsedTimer clicked;
        clicked.start();
        m_band->readLineBelow();
        QCOMPARE(m_redraws->watched, QList<QRegion>{QRegion(frame)});
        QVERIFY(!m_band->isShown());
        if (redrawn) {
            // Nothing is expected meanwhile: give a capture made too soon
            // the time to show.
            QTest::qWait(400);
            QVERIFY(m_reader->rects().isEmpty());
            m_redraws->redraw();
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_sentences, QStringList{QStringLiteral("Bonjour")}, 20000);
        QCOMPARE(m_reader->rects(), QList<QRect>{frame});
        const bool toldNotDrawn = DebugLog::recent().contains(QStringLiteral("n'est pas redessiné"));
        QCOMPARE(toldNotDrawn, !redrawn);
        if (!redrawn)
            QVERIFY(clicked.elapsed() >= SubtitleBand::kRedrawLimitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_band->isShown(), 20000);
    }

    void theLogKeepsOnlyTheStartOfARead()
    {
        DebugLog::clearForTesting();
        m_reader->answer = {QStringLiteral("Je ne sais pas"), QStringLiteral("ce que tu veux dire.")};
        QVERIFY(shownBand());
        m_band->readLineBelow();
        QTRY_COMPARE_WITH_TIMEOUT(m_sentences.size(), 1, 20000);
        QCOMPARE(m_sentences.first(), QStringLiteral("Je ne sais pas\nce que tu veux dire."));
        const QString log = DebugLog::recent();
        QVERIFY2(log.contains(QStringLiteral("« Je ne sais… » (35 caractères)")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("sais pas")));
        QVERIFY(!log.contains(QStringLiteral("veux")));
    }

    // The program's end waits for a read under the band still running,
    // until its deadline.
    void theEndWaitsForARead()
    {
        auto inRead = std::make_shared<QSemaphore>();
        auto released = std::make_shared<QSemaphore>();
        m_reader->answer = {QStringLiteral("Bonjour")};
        m_reader->during = [inRead, released](const QRect &) {
            inRead->release();
            released->acquire();
        };
        // A failed check leaves no read waiting for ever.
        const auto freed = qScopeGuard([this, released] {
            released->release();
            m_reader->during = nullptr;
        });
        QVERIFY(shownBand());
        m_band->readLineBelow();
        QTRY_VERIFY_WITH_TIMEOUT(inRead->available() == 1, 20000);
        QVERIFY(!SubtitleBand::endReads(QDeadlineTimer(50)));
        released->release();
        QVERIFY(SubtitleBand::endReads(QDeadlineTimer(20000)));
    }

    void emptyBandShowsAToast()
    {
        m_reader->answer = {QStringLiteral(" \n ")};
        QVERIFY(shownBand());
        std::unique_ptr<QMenu> menu(m_band->menu());
        for (QAction *a : menu->actions())
            if (a->text().endsWith(QStringLiteral("Lire la ligne dessous")))
                a->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m_platform.toasts->shown().size(), 1, 20000);
        QCOMPARE(m_platform.toasts->shown().first().text, QStringLiteral("Aucun sous-titre lu sous la bande."));
        QVERIFY(m_sentences.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(m_band->isShown(), 20000);
    }

    void readingAHiddenBandDoesNothing()
    {
        m_band->readLineBelow();
        QTest::qWait(300); // nothing is expected: give a wrong read time to show
        QVERIFY(m_reader->rects().isEmpty());
        QVERIFY(m_platform.toasts->shown().isEmpty());
    }

    // Without a compositor a see-through fill is drawn opaque: revealing
    // and peeking cut the band down to its frame instead, so what lies under
    // it shows, while a hiding band still hides it.
    void revealAndPeekShowWhatLiesUnder_data()
    {
        QTest::addColumn<bool>("hiding");
        QTest::addColumn<bool>("peek");
        QTest::addColumn<bool>("showsUnder");
        QTest::addRow("reveal") << false << false << true;
        QTest::addRow("peek") << true << true << true;
        QTest::addRow("hiding") << true << false << false;
    }
    void revealAndPeekShowWhatLiesUnder()
    {
        QFETCH(bool, hiding);
        QFETCH(bool, peek);
        QFETCH(bool, showsUnder);
        const QColor ground(200, 30, 40);
        QWidget under;
        under.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        under.setAutoFillBackground(true);
        QPalette palette = under.palette();
        palette.setColor(QPalette::Window, ground);
        under.setPalette(palette);
        under.setGeometry(QGuiApplication::primaryScreen()->geometry());
        under.show();
        QVERIFY(QTest::qWaitForWindowExposed(&under, 20000));
        m_platform.defaults->setBool(QStringLiteral("bandHide"), hiding);
        BandView *v = shownBand();
        QVERIFY(v);
        QVERIFY(!v->translucent());
        const QPoint middle = v->geometry().center();
        const auto pixel = [middle] {
            return QGuiApplication::primaryScreen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage().pixelColor(0, 0);
        };
        if (peek) {
            xdotool(at(middle));
            QTRY_VERIFY_WITH_TIMEOUT(v->hovering(), 20000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(pixel() == ground, showsUnder, 20000);
        // The frame left is the border's line: a subtitle just under the
        // band's top edge shows whole.
        const QPoint nearTop(middle.x(), v->geometry().top() + 4);
        QCOMPARE(QGuiApplication::primaryScreen()->grabWindow(0, nearTop.x(), nearTop.y(), 1, 1).toImage()
                         .pixelColor(0, 0) == ground,
                 showsUnder);
        if (peek) {
            // The peek lasts while the pointer rests in the hole, and ends
            // once it leaves the band.
            QTest::qWait(400);
            QVERIFY(v->hovering());
            xdotool(at({5, 5}));
            QTRY_VERIFY_WITH_TIMEOUT(!v->hovering(), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(pixel() != ground, 20000);
        }
    }

    // A revealing band is only its line without a compositor: crossing
    // that line, the pointer is the band's, and a click in the middle reads
    // the line under it as on a whole band.
    void aRevealingBandIsEnteredThroughItsLine()
    {
        m_platform.defaults->setBool(QStringLiteral("bandHide"), false);
        m_reader->answer = {QStringLiteral("Bonjour")};
        BandView *v = shownBand();
        QVERIFY(v);
        QVERIFY(!v->frameOnlyShape().isEmpty());
        const QRect frame = v->geometry();
        xdotool(at(QPoint(frame.left() + 1, frame.center().y())));
        QTRY_COMPARE_WITH_TIMEOUT(QWidget::mouseGrabber(), v, 20000);
        xdotool(at(QPoint(frame.left() + 20, frame.center().y())) << QStringLiteral("sleep") << QStringLiteral("0.1")
                << at(frame.center()) << QStringLiteral("click") << QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_sentences, QStringList{QStringLiteral("Bonjour")}, 20000);
        QCOMPARE(m_reader->rects(), QList<QRect>{frame});
        // Leaving the band lets the pointer go.
        xdotool(at({5, 5}));
        QTRY_VERIFY_WITH_TIMEOUT(QWidget::mouseGrabber() == nullptr, 20000);
    }

    // A hand at an ordinary speed jumps over the band's line into its hole:
    // the click there reads the line all the same, and nothing reaches the
    // window below. So too when the program is busy as the pointer comes
    // in, and the click comes before the band heard of the entry.
    void aRevealingBandTakesAClickAtAHandsSpeed_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<bool>("busy");
        QTest::addRow("from the left") << QPoint(100, 704) << false;
        QTest::addRow("from above") << QPoint(640, 600) << false;
        QTest::addRow("from below") << QPoint(400, 795) << false;
        QTest::addRow("from above, the program busy") << QPoint(640, 600) << true;
        QTest::addRow("from below, the program busy") << QPoint(400, 795) << true;
    }
    void aRevealingBandTakesAClickAtAHandsSpeed()
    {
        QFETCH(QPoint, from);
        QFETCH(bool, busy);
        m_platform.defaults->setBool(QStringLiteral("bandHide"), false);
        m_reader->answer = {QStringLiteral("Bonjour")};
        PressCounter player;
        player.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        player.setGeometry(50, 500, 1180, 299);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player, 20000));
        BandView *v = shownBand();
        QVERIFY(v);
        QVERIFY(!v->frameOnlyShape().isEmpty());
        const QRect frame = v->geometry();
        QVERIFY(!frame.contains(from));
        QVERIFY(player.geometry().contains(from));
        xdotool(at(from));
        // The band hears of the pointer while it moves, as in a program
        // of its own.
        QProcess hand;
        hand.start(QStringLiteral("xdotool"), handMove(from, frame.center()) << QStringLiteral("click") << QStringLiteral("1"));
        // Busy, the program hears of nothing until the hand has clicked.
        if (busy)
            QVERIFY(hand.waitForFinished(20000));
        QTRY_COMPARE_WITH_TIMEOUT(hand.state(), QProcess::NotRunning, 20000);
        QCOMPARE(hand.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_sentences, QStringList{QStringLiteral("Bonjour")}, 20000);
        QCOMPARE(m_reader->rects(), QList<QRect>{frame});
        QCOMPARE(player.presses, 0);
        // Away from the band, the player has its clicks again.
        xdotool(at(from));
        QTRY_VERIFY_WITH_TIMEOUT(QWidget::mouseGrabber() == nullptr, 20000);
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE_WITH_TIMEOUT(player.presses, 1, 20000);
    }

    // Each showing of the band readies its reader (the recognition models
    // load while the band waits for its click).
    void showingTheBandReadiesItsReader()
    {
        QVERIFY(shownBand());
        QTRY_COMPARE_WITH_TIMEOUT(m_reader->prepared.load(), 1, 20000);
        m_band->hide();
        QVERIFY(shownBand());
        QTRY_COMPARE_WITH_TIMEOUT(m_reader->prepared.load(), 2, 20000);
    }

    // A band put away while its models still load gives them back once
    // they are loaded, not before: given back first, the models loaded
    // after would stay for the engines' pause.
    void aBandHiddenWhileItsModelsLoadGivesThemBackAfter()
    {
        // The loading lasts until the models are given back, or 2 s: given
        // back meanwhile is what must not happen, and has no moment to wait
        // for.
        auto loading = std::make_shared<QSemaphore>();
        auto givenBack = std::make_shared<QSemaphore>();
        m_reader->preparing = [loading, givenBack] {
            loading->release();
            (void)givenBack->tryAcquire(1, 2000);
        };
        m_reader->releasing = [givenBack] { givenBack->release(); };
        QVERIFY(shownBand());
        QVERIFY(loading->tryAcquire(1, 20000));
        m_band->hide();
        QTRY_COMPARE_WITH_TIMEOUT(m_reader->released.load(), 1, 20000);
        QCOMPARE(m_reader->prepared.load(), 1);
        QCOMPARE(m_reader->releasedWhilePreparing.load(), 0);
    }

    // The hole is watched while the band is cut to its frame and holds
    // nothing: over the hole's very pixels, following the band, and not
    // while the band hides, is hidden or holds the pointer.
    void theHoleIsWatchedWhileTheBandIsCutToItsFrame()
    {
        auto watch = std::make_shared<FakeEntryWatchWindow>();
        makeBand(false, watch);
        BandView *v = shownBand();
        QVERIFY(v);
        QVERIFY(!watch->watching()); // hiding: the band is whole
        m_band->setHiding(false);
        QVERIFY(watch->watching());
        QCOMPARE(watch->area(), v->geometry().adjusted(3, 3, -3, -3));
        QCOMPARE(watch->window(), quint32(v->winId()));
        m_band->preset(1);
        QCOMPARE(watch->area(), v->geometry().adjusted(3, 3, -3, -3));
        // Entered, the band holds the pointer and the watch goes until the
        // pointer leaves.
        xdotool(at(v->geometry().center()));
        QVERIFY(watch->enter());
        QCOMPARE(QWidget::mouseGrabber(), v);
        QVERIFY(!watch->watching());
        xdotool(at({5, 5}));
        QTRY_VERIFY_WITH_TIMEOUT(QWidget::mouseGrabber() == nullptr, 20000);
        QVERIFY(watch->watching());
        m_band->hide();
        QVERIFY(!watch->watching());
        QVERIFY(shownBand());
        QVERIFY(watch->watching());
        m_band->setHiding(true);
        QVERIFY(!watch->watching());
    }

    void restingOnAHidingBandPeeks()
    {
        BandView *v = shownBand();
        QVERIFY(v);
        QVERIFY(!v->label().isEmpty());
        xdotool(at(v->geometry().center()));
        QTRY_VERIFY_WITH_TIMEOUT(v->hovering(), 20000);
        QCOMPARE(v->fillColor().alpha(), 3);
        QVERIFY(v->label().isEmpty());
        xdotool(at({5, 5}));
        QTRY_VERIFY_WITH_TIMEOUT(!v->hovering(), 20000);
        QCOMPARE(v->fillColor().alpha(), 255);
    }

    // A peeking band holds the pointer, which idles the desktop's grab of
    // the trigger button: the trigger still closes the band, and a press of
    // another button does not.
    void theTriggerStillClosesAPeekingBand()
    {
        m_band->armMouseButton();
        QCOMPARE(m_band->armedButton(), 2);
        BandView *v = shownBand();
        QVERIFY(v);
        xdotool(at(v->geometry().center()));
        QTRY_VERIFY_WITH_TIMEOUT(v->hovering(), 20000);
        xdotool({QStringLiteral("click"), QStringLiteral("2")}); // Alt is wanted
        QTest::qWait(300); // nothing is expected: give a wrong close time to show
        QVERIFY(m_band->isShown());
        xdotool({QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("click"), QStringLiteral("2"),
                 QStringLiteral("keyup"), QStringLiteral("alt")});
        QTRY_VERIFY_WITH_TIMEOUT(!m_band->isShown(), 20000);
        QVERIFY(m_reader->rects().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QApplication, SubtitleBandTest>(argc, argv);
}

#include "tst_subtitleband.moc"
