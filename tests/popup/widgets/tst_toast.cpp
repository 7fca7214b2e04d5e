/*
 * Shows real toasts on a real X server and checks what a user would notice: size and place, one
 * toast at a time, and clicks that pass through. Each case calls Toast::show and then waits for
 * the window to be exposed, since geometry and native window attributes are read from it.
 * Toast::current() is state shared by the whole process, so cleanup runs between cases to keep a
 * toast from leaking into the next.
 */
#include "headlessdesktoptest.h"
#include "toast.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {
// Counts windows rather than asking Toast::current(), so a replaced toast that is still on screen
// is counted too.
int visibleToasts()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<Toast *>(w) && w->isVisible() ? 1 : 0;
    return n;
}

// A window that counts the clicks it receives.
class ClickTarget : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};
}

// Runs against a private X server that the test starts before the
// application connects to it.
class ToastTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Closing may take effect later through the event loop, so the count is polled until it
        // reaches zero.
        if (Toast *t = Toast::current())
            t->close();
        QTRY_COMPARE(visibleToasts(), 0);
    }

    void sizeFollowsTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("short") << QStringLiteral("📋 Copié");
        QTest::addRow("long") << QStringLiteral("★  Gardé dans Mes mots : « pomme de terre »");
    }

    void sizeFollowsTheText()
    {
        QFETCH(QString, text);
        Toast *t = Toast::show(text, 30);
        QFont f = QApplication::font();
        f.setPointSizeF(17);
        f.setWeight(QFont::DemiBold);
        // The advance is rounded up so that no glyph is cut, then 44 pixels are added: a text
        // 100.2 wide gives 101 + 44 = 145. The font above must match the one the toast draws with.
        QCOMPARE(t->width(), int(std::ceil(QFontMetricsF(f).horizontalAdvance(text))) + 44);
        QCOMPARE(t->height(), 48);
        QVERIFY(QTest::qWaitForWindowExposed(t));
        const QRect v = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(t->geometry().top(), v.top() + 40);
        // Placed by the program, outside any window manager's stacking and
        // desktops: over full-screen windows, on every desktop.
        xcb_connection_t *c = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        // An xcb reply is allocated with malloc and belongs to the caller, hence free as the
        // deleter. A failed request gives a null reply, checked before it is read.
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(
                c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(t->windowHandle()->winId())), nullptr),
            &free);
        QVERIFY(attributes);
        QVERIFY(attributes->override_redirect);
        // One pixel of tolerance absorbs the rounding of integer centres.
        QVERIFY(std::abs(t->geometry().center().x() - v.center().x()) <= 1);
    }

    void twoToastsHalfASecondApartLeaveOne()
    {
        // QPointer turns null when its toast is destroyed, so the checks below prove deletion and
        // not just hiding.
        QPointer<Toast> first = Toast::show(QStringLiteral("un"));
        QVERIFY(QTest::qWaitForWindowExposed(first.data()));
        QTest::qWait(500); // the scenario: a second toast half a second later
        QPointer<Toast> second = Toast::show(QStringLiteral("deux"));
        QTRY_VERIFY(first.isNull());
        QCOMPARE(visibleToasts(), 1);
        QCOMPARE(Toast::current(), second.data());
        // The first toast's timer leaves the second alone: it is still there
        // after the first one's time is up.
        QTest::qWait(1000);
        QVERIFY(second && second->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 10000);
        QVERIFY(!Toast::current());
    }

    void clicksGoToTheWindowBelow()
    {
        ClickTarget below;
        const QRect v = QGuiApplication::primaryScreen()->availableGeometry();
        // Starts at the top of the available area and is 200 high, so a toast 40 pixels down and
        // 48 high lies wholly over it.
        below.setGeometry(v.left() + 100, v.top(), v.width() - 200, 200);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));
        Toast *t = Toast::show(QStringLiteral("un message assez long pour cliquer dessus"), 60);
        QVERIFY(QTest::qWaitForWindowExposed(t));
        const QPoint at = t->geometry().center();
        // The click has to come from the X server, which picks the window under the pointer.
        // QTest::mouseClick would hand the event straight to a chosen widget and prove nothing.
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                  QString::number(at.x()), QString::number(at.y()),
                                                  QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY2(xdotool.waitForFinished(30000) && xdotool.exitCode() == 0, "xdotool is needed (package xdotool)");
        QTRY_COMPARE(below.presses, 1);
        QVERIFY(t->isVisible());
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QApplication, ToastTest>(argc, argv);
}

#include "tst_toast.moc"
