#include "headlessdesktoptest.h"
#include "popuppanelhost.h"
#include "testplatform.h"
#include "translationmodel.h"
#include "x11testclient.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The bubbles' places on a real X server, where a window manager frames the
// bubble's window and moves the frame without the toolkit hearing of it.
class PopupPanelHostX11Test : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    // The one window on screen: the bubble's.
    static QWidget *shownWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle())
                return w;
        return nullptr;
    }

private slots:
    void initTestCase() { m_platform.install(); }

    // A window manager frames the bubble at the screen's corner, tells the
    // window where that puts it, then moves the frame beside the word: the
    // bubble's frame and the bubble under a point are where the user sees
    // it, not at the corner the toolkit still believes.
    void aFrameMovedByTheWindowManager()
    {
        X11TestClient wm(qgetenv("DISPLAY"));
        QVERIFY(wm.ok());
        PopupPanelHost host;
        const auto id = host.showWord(TranslationModel::create(),
                                      HoverResult::word(QStringLiteral("viens"), QStringLiteral("fr"), std::nullopt,
                                                        std::nullopt, std::nullopt, QString()),
                                      QPointF(600, 300), 12);
        QWidget *bubble = shownWindow();
        QVERIFY(bubble);
        QVERIFY(QTest::qWaitForWindowExposed(bubble));
        const QSize size = bubble->size();

        const auto client = xcb_window_t(bubble->winId());
        const xcb_window_t frame = xcb_generate_id(wm.connection());
        xcb_create_window(wm.connection(), XCB_COPY_FROM_PARENT, frame, wm.root(), 0, 0, uint16_t(size.width()),
                          uint16_t(size.height() + 1), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0,
                          nullptr);
        xcb_reparent_window(wm.connection(), client, frame, 0, 0);
        xcb_map_window(wm.connection(), frame);
        // The client sized in its frame: the toolkit asks where that puts it.
        const uint32_t height = uint32_t(size.height() + 1);
        xcb_configure_window(wm.connection(), client, XCB_CONFIG_WINDOW_HEIGHT, &height);
        wm.sync();
        QTRY_COMPARE_WITH_TIMEOUT(bubble->geometry().topLeft(), QPoint(0, 0), 15000);
        const uint32_t place[] = {700, 420};
        xcb_configure_window(wm.connection(), frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        wm.sync();

        const std::optional<QRectF> shown = host.frame(id);
        QVERIFY(shown);
        QCOMPARE(*shown, QRectF(700, 420, size.width(), size.height() + 1));
        QCOMPARE(host.idAt(QPointF(720, 440)), std::optional<PanelHost::PanelId>(id));
        QVERIFY(!host.idAt(QPointF(5, 5)));

        // The window back on the root before its frame goes, as a window
        // manager leaving it does.
        xcb_reparent_window(wm.connection(), client, wm.root(), 700, 420);
        xcb_destroy_window(wm.connection(), frame);
        wm.sync();
        host.close(id);
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QApplication, PopupPanelHostX11Test>(argc, argv);
}

#include "tst_popuppanelhostx11.moc"
