#include "desktopwindowstacking.h"
#include "headlessdesktoptest.h"
#include "x11testclient.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// The program's own windows on a real X server, where one of them is docked
// in another program's window as the tray icon is in the panel's tray: the
// toolkit then has its place inside that window, not on the screen.
class DesktopWindowStackingX11Test : public QObject
{
    Q_OBJECT

private slots:
    // The icon docked at the panel's right end, at the screen's top: a rest
    // at the screen's top left corner, over another program's window, is
    // not on the icon; a rest on the icon is.
    void aWindowDockedInAnotherProgramsIsWhereTheServerHasIt()
    {
        X11TestClient panel(qgetenv("DISPLAY"));
        QVERIFY(panel.ok());
        const QRect panelOnScreen(1000, 0, 200, 24);
        const QPoint inPanel(150, 1);
        const xcb_window_t tray = xcb_generate_id(panel.connection());
        xcb_create_window(panel.connection(), XCB_COPY_FROM_PARENT, tray, panel.root(), qint16(panelOnScreen.x()),
                          qint16(panelOnScreen.y()), quint16(panelOnScreen.width()), quint16(panelOnScreen.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(panel.connection(), tray);
        panel.sync();

        // As the toolkit makes a tray icon's window, docked where the screen's
        // top left corner would be, had it not been docked: the toolkit keeps
        // that place.
        QWidget icon(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        icon.setGeometry(0, 0, 22, 22);
        icon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&icon));
        xcb_reparent_window(panel.connection(), xcb_window_t(icon.winId()), tray, qint16(inPanel.x()),
                            qint16(inPanel.y()));
        panel.sync();
        QCOMPARE(icon.geometry(), QRect(0, 0, 22, 22));

        const DesktopWindowStacking stacking;
        QVERIFY(stacking.ownWindowAt(QPointF(panelOnScreen.topLeft() + inPanel + QPoint(11, 11))));
        for (const QPoint &elsewhere : {QPoint(9, 14), QPoint(4, 4), QPoint(20, 20)})
            QVERIFY2(!stacking.ownWindowAt(QPointF(elsewhere)),
                     qPrintable(QStringLiteral("%1,%2").arg(elsewhere.x()).arg(elsewhere.y())));

        xcb_reparent_window(panel.connection(), xcb_window_t(icon.winId()), panel.root(), 0, 0);
        xcb_destroy_window(panel.connection(), tray);
        panel.sync();
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QApplication, DesktopWindowStackingX11Test>(argc, argv);
}

#include "tst_desktopwindowstackingx11.moc"
