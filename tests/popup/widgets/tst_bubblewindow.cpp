#include "bubblefixtures.h"
#include "bubblepopover.h"
#include "bubblewindows.h"
#include "dicthtml.h"
#include "fakefloatingwindows.h"
#include "flowbox.h"
#include "headlessdesktoptest.h"
#include "hoverlookup.h"
#include "bubblewindow.h"
#include "markdownish.h"
#include "popup.h"
#include "screenzoom.h"
#include "settings.h"
#include "testplatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString fixture(const QString &name)
{
    QFile f(QStringLiteral(ORLYN_TEST_DATA "/popup/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The panel's top edge in window coordinates.
int topOf(const QWidget *w)
{
    return w->geometry().top();
}

// A closed panel is gone, or kept hidden and empty for the next bubble.
bool closed(const QPointer<BubbleWindow> &panel)
{
    return panel.isNull()
        || (!panel->isVisible() && !panel->content() && BubbleWindows::shared().isKept(panel.data()));
}
}

// Runs against a private X server that the test starts before the
// application connects to it.
class BubbleWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        ScreenZoom::installMagnifier(nullptr);
        Settings::shared().popupTheme.set(2); // white, opaque: easy to find on screen
        QDir().mkpath(QStringLiteral(ORLYN_RENDER_DIR));
    }

    void cleanup() { BubbleWindows::shared().closeAll(); }

    void tallContentGetsTheMaximumHeightAndScrolls()
    {
        const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
        // Read by the screen's top: the room under the word holds the
        // tallest panel, which is not shortened to stay off the word.
        BubbleWindow *panel = Popup::show(new SizedContent(QSize(300, 2000)), Popup::anchorFromWindow({200, 40}), 12);
        BubbleWindows::shared().setCurrent(panel);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        const int maxHeight = int(visible.height() * 0.9);
        QCOMPARE(panel->height(), maxHeight);
        QCOMPARE(panel->maxHeight, visible.height() * 0.9);
        QScrollBar *bar = panel->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QTRY_COMPARE(panel->content()->mapTo(panel, QPoint(0, 0)).y() < 0, true);
        QVERIFY(panel->geometry().bottom() <= visible.bottom());
    }

    void theWindowCarriesASmallIcon()
    {
        const QIcon before = QApplication::windowIcon();
        QPixmap big(256, 256);
        big.fill(Qt::darkCyan);
        QApplication::setWindowIcon(QIcon(big));
        BubbleWindow panel(new QLabel(QStringLiteral("图书馆")), 4, PanelLook{});
        const QIcon icon = panel.windowIcon();
        QApplication::setWindowIcon(before);
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(!sizes.isEmpty());
        for (const QSize &size : sizes)
            QVERIFY2(size.width() <= BubbleWindow::kIconPixels && size.height() <= BubbleWindow::kIconPixels,
                     qPrintable(QStringLiteral("%1×%2").arg(size.width()).arg(size.height())));
        // The program's own picture, made smaller.
        QCOMPARE(icon.pixmap(sizes.first()).toImage().pixelColor(4, 4), QColor(Qt::darkCyan));
    }

    void refitKeepsTheTopEdge()
    {
        auto *content = new SizedContent(QSize(320, 400));
        BubbleWindow *panel = Popup::show(content, Popup::anchorFromWindow({300, 150}), 12);
        BubbleWindows::shared().setCurrent(panel);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        const int top = topOf(panel);
        QCOMPARE(panel->height(), 400 + int(panel->margin()));
        content->setHint(QSize(320, 180));
        QTRY_COMPARE(panel->height(), 180 + int(panel->margin()));
        QCOMPARE(topOf(panel), top);
        content->setHint(QSize(320, 260));
        QTRY_COMPARE(panel->height(), 260 + int(panel->margin()));
        QCOMPARE(topOf(panel), top);

        // The model's re-fit reaches the panel while it is there, and
        // nothing once it is gone.
        const std::function<void()> refit = BubbleWindow::refitter(panel);
        content->blockSignals(true);
        content->setHint(QSize(320, 120));
        panel->shownHeight = 0;
        refit();
        QCOMPARE(panel->height(), 120 + int(panel->margin()));
        QCOMPARE(topOf(panel), top);
        QPointer<BubbleWindow> weak = panel;
        BubbleWindows::shared().closeCurrent();
        QTRY_VERIFY(closed(weak));
        const QRect frame = weak ? weak->geometry() : QRect();
        refit();
        QVERIFY(!weak || weak->geometry() == frame);
    }

    void escapeClosesAndForgetsThePanel_data()
    {
        QTest::addColumn<bool>("detached");
        QTest::addRow("current bubble") << false;
        QTest::addRow("detached bubble") << true;
    }

    void escapeClosesAndForgetsThePanel()
    {
        QFETCH(bool, detached);
        QPointer<BubbleWindow> panel = Popup::show(new SizedContent(QSize(200, 100)), QPointF(400, 400), 12);
        BubbleWindows::shared().setCurrent(panel);
        if (detached)
            BubbleWindows::shared().detachCurrent();
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QTest::keyClick(panel.data(), Qt::Key_Escape);
        QTRY_VERIFY(closed(panel));
        QVERIFY(!BubbleWindows::shared().current());
        QVERIFY(BubbleWindows::shared().detached().isEmpty());
    }

    void closeAllClosesDetachedBubblesToo()
    {
        QPointer<BubbleWindow> first = Popup::show(new SizedContent(QSize(200, 100)), QPointF(400, 400), 12);
        BubbleWindows::shared().setCurrent(first);
        first->show();
        BubbleWindows::shared().detachCurrent();
        QPointer<BubbleWindow> second = Popup::show(new SizedContent(QSize(200, 100)), QPointF(700, 400), 12);
        BubbleWindows::shared().setCurrent(second);
        second->show();
        QVERIFY(first && first->isVisible());
        BubbleWindows::shared().closeCurrent();
        QTRY_VERIFY(closed(second));
        QVERIFY(first && first->isVisible());
        BubbleWindows::shared().closeAll();
        QTRY_VERIFY(closed(first));
    }

    // The user clicks into a bubble shown without the focus, then presses
    // Escape: through the X server, as a user would.
    void escapeAfterAClickClosesTheBubble()
    {
        QPointer<BubbleWindow> panel = Popup::show(new SizedContent(QSize(240, 160)), QPointF(400, 500), 12);
        BubbleWindows::shared().setCurrent(panel);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.data()));
        const QPoint at = panel->geometry().center();
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY(panel->isActiveWindow());
        // The pointer leaves the bubble: the key must reach it through the focus.
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("2"),
                         QStringLiteral("2")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY(closed(panel));
        QVERIFY(!BubbleWindows::shared().current());
    }

    // The window a closed bubble leaves is shown again for the next one: it
    // holds the new content only, fits it, and nothing of the old content
    // stays, not even the card opened from one of its characters.
    void aClosedPanelShowsTheNextBubble()
    {
        QPointer<QWidget> oldContent = new SizedContent(QSize(420, 500));
        auto *character = new QLabel(QStringLiteral("图"), oldContent);
        QPointer<BubbleWindow> first = Popup::show(oldContent, Popup::anchorFromWindow({200, 100}), 12);
        BubbleWindows::shared().setCurrent(first);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.data()));
        BubblePopover::showBeside(new QLabel(QStringLiteral("tú")), QRect(first->geometry().topLeft(), QSize(20, 20)),
                                  character);
        QTRY_VERIFY(BubblePopover::current());
        const WId window = first->winId();

        BubbleWindows::shared().closeCurrent();
        QTRY_VERIFY(oldContent.isNull());
        QVERIFY(!BubblePopover::current());
        QVERIFY(closed(first));
        QVERIFY(first); // kept
        QVERIFY(!BubbleWindows::shared().current());

        auto *newContent = new SizedContent(QSize(260, 120));
        HoverLookup::setLastWordRect(QRectF(600, 280, 40, 18));
        BubbleWindow *second = Popup::show(newContent, Popup::anchorFromWindow({600, 300}), 12);
        HoverLookup::setLastWordRect(std::nullopt);
        QCOMPARE(second, first.data());
        QCOMPARE(second->winId(), window);
        QVERIFY(!BubbleWindows::shared().isKept(second));
        BubbleWindows::shared().setCurrent(second);
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QCOMPARE(second->content(), newContent);
        QCOMPARE(second->scrollArea()->widget(), newContent);
        const QList<QWidget *> inside = second->findChildren<QWidget *>();
        QCOMPARE(std::count_if(inside.begin(), inside.end(), [](QWidget *w) { return dynamic_cast<SizedContent *>(w); }),
                 1);
        QCOMPARE(second->wordRect, std::optional(QRectF(600, 280, 40, 18)));
        QCOMPARE(second->height(), 120 + int(second->margin()));
        QCOMPARE(second->width(), 260 + int(second->scrollerAllowance()));
        QVERIFY(second->geometry().top() > 300);

        // Closed by Escape as any bubble.
        QTest::keyClick(second, Qt::Key_Escape);
        QTRY_VERIFY(closed(first));
        QVERIFY(!BubbleWindows::shared().current());
    }

    // From its showing until its window is painted, the bubble on screen is
    // still empty for the user: work put off until a quiet moment waits for
    // its paint. A kept panel shown again waits for its new paint too, and a
    // panel painted unseen (grabbed) does not count as seen.
    void theCurrentBubbleAwaitsItsPaint()
    {
        QVERIFY(!BubbleWindows::shared().currentAwaitsPaint());
        BubbleWindow *panel = Popup::show(new SizedContent(QSize(200, 80)), Popup::anchorFromWindow({200, 100}), 12);
        panel->grab();
        BubbleWindows::shared().setCurrent(panel);
        QVERIFY(!BubbleWindows::shared().currentAwaitsPaint()); // not shown yet
        panel->show();
        QVERIFY(panel->awaitsPaint());
        QVERIFY(BubbleWindows::shared().currentAwaitsPaint());
        QTRY_VERIFY(!BubbleWindows::shared().currentAwaitsPaint());
        QVERIFY(!panel->awaitsPaint());

        BubbleWindows::shared().closeCurrent();
        QVERIFY(!panel->awaitsPaint());
        BubbleWindow *again = Popup::show(new SizedContent(QSize(200, 80)), Popup::anchorFromWindow({300, 100}), 12);
        QCOMPARE(again, panel);
        BubbleWindows::shared().setCurrent(again);
        again->show();
        QVERIFY(BubbleWindows::shared().currentAwaitsPaint());
        QTRY_VERIFY(!BubbleWindows::shared().currentAwaitsPaint());
    }

    // A bubble whose window the display never exposes (on another desktop,
    // under a full-screen window) is never painted: after a while it counts
    // as painted all the same, or the work put off until it is seen would
    // wait for ever.
    void aBubbleNeverExposedCountsAsPaintedAfterAWhile()
    {
        BubbleWindow *panel = Popup::show(new SizedContent(QSize(200, 80)), Popup::anchorFromWindow({200, 100}), 12);
        BubbleWindows::shared().setCurrent(panel);
        panel->setUpdatesEnabled(false); // no paint reaches it
        // Kept for the next tests' bubbles: painted again whatever befalls.
        const auto paintedAgain = qScopeGuard([kept = QPointer<BubbleWindow>(panel)] {
            if (kept)
                kept->setUpdatesEnabled(true);
        });
        panel->show();
        QVERIFY(BubbleWindows::shared().currentAwaitsPaint());
        QTRY_VERIFY_WITH_TIMEOUT(!BubbleWindows::shared().currentAwaitsPaint(), 10000);
        QVERIFY(panel->isVisible());
        panel->setUpdatesEnabled(true);
        // Shown again, it waits for its new paint.
        BubbleWindows::shared().closeCurrent();
        BubbleWindow *again = Popup::show(new SizedContent(QSize(200, 80)), Popup::anchorFromWindow({300, 100}), 12);
        BubbleWindows::shared().setCurrent(again);
        again->show();
        QVERIFY(BubbleWindows::shared().currentAwaitsPaint());
        QTRY_VERIFY(!BubbleWindows::shared().currentAwaitsPaint());
    }

    // A kept panel painted for another look is not used: a new one is made.
    void aKeptPanelOfAnotherLookIsNotUsed()
    {
        QPointer<BubbleWindow> first = Popup::show(new SizedContent(QSize(200, 100)), QPointF(400, 400), 12);
        BubbleWindows::shared().setCurrent(first);
        first->show();
        BubbleWindows::shared().closeCurrent();
        QTRY_VERIFY(closed(first));
        QVERIFY(BubbleWindows::shared().isKept(first.data()));
        Settings::shared().popupTheme.set(3);
        QPointer<BubbleWindow> second = Popup::show(new SizedContent(QSize(200, 100)), QPointF(400, 400), 12);
        Settings::shared().popupTheme.set(2);
        QVERIFY(second != first);
        QVERIFY(BubbleWindows::shared().isKept(first.data()));
        BubbleWindows::shared().setCurrent(second);
    }

    void theDesktopDecidesTranslucencyAndDesktops_data()
    {
        QTest::addColumn<bool>("composited");
        QTest::addRow("with a compositing manager") << true;
        QTest::addRow("without one") << false;
    }

    void theDesktopDecidesTranslucencyAndDesktops()
    {
        QFETCH(bool, composited);
        auto windows = std::make_shared<FakeFloatingWindows>();
        windows->composited = composited;
        Popup::installFloatingWindows(windows);
        Settings::shared().popupTheme.set(6); // glass: translucent where it can be
        BubbleWindow *panel = Popup::show(new SizedContent(QSize(200, 100)), QPointF(400, 400), 12);
        BubbleWindows::shared().setCurrent(panel);
        Popup::installFloatingWindows(nullptr);
        Settings::shared().popupTheme.set(2);
        QCOMPARE(panel->testAttribute(Qt::WA_TranslucentBackground), composited);
        QCOMPARE(windows->onAllDesktops, QList<QWindow *>{panel->windowHandle()});
    }

    // Fixture bubbles, shown on the X server and written as PNG files for a
    // reviewer; the screen's own pixels prove the panel is really shown.
    void fixtureBubblesShowOnScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("uiLang");
        QTest::addRow("word-bubble-en") << "word-bubble-en" << "en";
        QTest::addRow("word-bubble-fr-in-chinese") << "word-bubble-fr-in-chinese" << "zh";
        QTest::addRow("ai-answer") << "ai-answer" << "fr";
        QTest::addRow("chips") << "chips" << "fr";
    }

    void fixtureBubblesShowOnScreen()
    {
        QFETCH(QString, name);
        QFETCH(QString, uiLang);
        m_platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        QWidget *content = nullptr;
        if (name == u"word-bubble-en") {
            content = new DocumentContent(DictHTML::render(fixture(QStringLiteral("entry-en.html")), 1.0), 420);
        } else if (name == u"word-bubble-fr-in-chinese") {
            content = new DocumentContent(DictHTML::render(fixture(QStringLiteral("entry-fr.html")), 1.0), 380);
        } else if (name == u"ai-answer") {
            content = new DocumentContent(
                Markdownish::attributed(QStringLiteral("Dans **se rendre compte**, le verbe est *pronominal*.\n"
                                                       "***Attention*** : __rendre__ seul veut dire « give back »."),
                                        14, false, true),
                380);
        } else {
            content = new QWidget;
            auto *box = new FlowBox(FlowBox::Kind::Wrap, 6, 6, content);
            for (const char *w : {"maison", "demeure", "foyer", "habitation", "logis", "résidence", "domicile"})
                box->addWidget(new QLabel(QString::fromUtf8(w)));
            content->setFixedWidth(260);
        }
        BubbleWindow *panel = Popup::show(content, Popup::anchorFromWindow({120, 80}), 12);
        BubbleWindows::shared().setCurrent(panel);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QVERIFY(panel->height() > panel->margin());

        const QString file = QStringLiteral(ORLYN_RENDER_DIR "/") + name + QStringLiteral(".png");
        QVERIFY(panel->grab().save(file));
        QVERIFY(QFile::exists(file));

        // The white strip at the top of the panel is on the screen itself.
        const QRect g = panel->geometry();
        QImage shot;
        QTRY_VERIFY((shot = QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), g.width(), 6).toImage(),
                     !shot.isNull() && shot.pixelColor(g.width() / 2, 2) == QColor(Qt::white)));
    }

    // Last: the application quits, and a panel kept for the next bubble does
    // not hold it back.
    void quittingIsNotHeldBackByAKeptPanel()
    {
        QPointer<BubbleWindow> panel = Popup::show(new SizedContent(QSize(200, 100)), QPointF(400, 400), 12);
        BubbleWindows::shared().setCurrent(panel);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.data()));
        BubbleWindows::shared().closeCurrent();
        QTRY_VERIFY(closed(panel));
        QVERIFY(panel); // kept, hidden
        QPointer<BubbleWindow> shown = Popup::show(new SizedContent(QSize(200, 100)), QPointF(400, 400), 12);
        BubbleWindows::shared().setCurrent(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.data()));

        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QTimer heldBack; // ends the loop anyway, and says so
        heldBack.setSingleShot(true);
        connect(&heldBack, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        heldBack.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QTRY_VERIFY(panel.isNull());
        QTRY_VERIFY(shown.isNull());
    }

private:
    static bool xdotool(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    TestPlatform m_platform;
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QApplication, BubbleWindowTest>(argc, argv);
}

#include "tst_bubblewindow.moc"
