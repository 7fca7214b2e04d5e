#include "pixeltextwindow.h"
#include "x11screencapture.h"
#include "x11testclient.h"

#include <QGuiApplication>
#include <QTest>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace {

int inkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

int redPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    return n;
}

// A window at `at` that no window manager places, unmapped; with a
// background the server paints when given one.
xcb_window_t unmanagedWindow(const X11TestClient &client, const QRect &at, std::optional<uint32_t> background = {})
{
    xcb_connection_t *c = client.connection();
    const xcb_window_t w = xcb_generate_id(c);
    std::vector<uint32_t> values;
    if (background)
        values.push_back(*background);
    values.push_back(1);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, client.root(), qint16(at.x()), qint16(at.y()), quint16(at.width()),
                      quint16(at.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      (background ? XCB_CW_BACK_PIXEL : 0) | XCB_CW_OVERRIDE_REDIRECT, values.data());
    return w;
}

class Filled : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::black); }
};

} // namespace

// Against a private X server (1280 × 800) with another program's window of
// text on it.
class X11ScreenCaptureTest : public QObject
{
    Q_OBJECT

    QProcess child;
    QHash<QString, QPointF> where;

private slots:
    void initTestCase()
    {
        where = startPixelTextChild(child);
        QVERIFY(where.contains("maison"));
    }
    void cleanupTestCase()
    {
        child.kill();
        child.waitForFinished(5000);
    }

    void capturesAnotherProgramsPixels_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addRow("plain screen") << 1.0 << QSize(80, 30);
        QTest::addRow("twice the pixels") << 2.0 << QSize(160, 60);
    }
    void capturesAnotherProgramsPixels()
    {
        QFETCH(double, scale);
        QFETCH(QSize, size);
        X11ScreenCapture capture;
        QVERIFY(capture.captureAllowed());
        QCOMPARE(capture.displays(), QList<QRectF>{QRectF(0, 0, 1280, 800)});
        const QPointF m = where.value("maison");
        const QRectF rect(m.x() / scale - 40, m.y() / scale - 15, 80, 30);
        QImage image;
        QTRY_VERIFY_WITH_TIMEOUT(inkPixels(image = capture.capture(rect, scale)) > 20, 30000);
        QCOMPARE(image.size(), size);
    }

    // GTK leaves any value in the byte above a pixel's colour; the capture
    // is opaque all the same, as its format says: painted onto an image
    // with alpha (the region reader pads small captures so), or made one
    // with alpha, each pixel stays itself.
    void opaqueWhateverTheWindowLeavesAboveColours()
    {
        X11TestClient other(qgetenv("DISPLAY"));
        QVERIFY(other.ok());
        xcb_connection_t *c = other.connection();
        const QRect at(900, 600, 120, 40);
        const xcb_window_t w = unmanagedWindow(other, at);
        xcb_map_window(c, w);
        // White with a black bar, and nothing in the byte above each colour.
        QList<quint32> pixels(qsizetype(at.width()) * at.height(), 0x00ffffffu);
        for (int y = 15; y < 25; ++y)
            for (int x = 20; x < 100; ++x)
                pixels[qsizetype(y) * at.width() + x] = 0x00000000u;
        const xcb_gcontext_t gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, w, 0, nullptr);
        const auto draw = [&] {
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, gc, quint16(at.width()), quint16(at.height()), 0, 0, 0, 24,
                          uint32_t(pixels.size() * 4), reinterpret_cast<const uint8_t *>(pixels.constData()));
            xcb_flush(c);
        };
        X11ScreenCapture capture;
        QImage image;
        QTRY_VERIFY_WITH_TIMEOUT((draw(), inkPixels(image = capture.capture(QRectF(at), 1.0)) == 800), 10000);
        QImage onAlpha(image.size(), QImage::Format_ARGB32_Premultiplied);
        onAlpha.fill(Qt::transparent);
        QPainter(&onAlpha).drawImage(0, 0, image);
        const QImage withAlpha = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int changed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                changed += onAlpha.pixel(x, y) != image.pixel(x, y) || withAlpha.pixel(x, y) != image.pixel(x, y);
        QCOMPARE(changed, 0);
        QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));
        xcb_destroy_window(c, w);
        xcb_flush(c);
    }

    void beyondTheScreenIsBlank()
    {
        X11ScreenCapture capture;
        const QImage image = capture.capture(QRectF(1200, 700, 200, 200), 1.0);
        QCOMPARE(image.size(), QSize(200, 200));
        QCOMPARE(image.pixel(150, 150), qRgb(255, 255, 255));
    }

    void ownWindowsAreLeftOut()
    {
        X11ScreenCapture capture;
        const QPointF m = where.value("maison");
        Filled own;
        own.setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        own.setGeometry(QRect((m - QPointF(50, 20)).toPoint(), QSize(100, 40)));
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));
        QTRY_VERIFY_WITH_TIMEOUT(capture.ownWindows().contains(own.geometry()), 10000);
        // Where our window is, the capture shows the ground around it.
        const QRect around = own.geometry().adjusted(-30, -30, 30, 30);
        const QImage image = capture.capture(QRectF(around), 1.0);
        QCOMPARE(inkPixels(image), inkPixels(image.copy(QRect(QPoint(), QSize(around.width(), 30)))) +
                                       inkPixels(image.copy(QRect(0, 70, around.width(), 30))) +
                                       inkPixels(image.copy(QRect(0, 30, 30, 40))) +
                                       inkPixels(image.copy(QRect(130, 30, 30, 40))));
        QCOMPARE(image.pixel(80, 50), qRgb(0xfb, 0xfb, 0xfa));
        // Beside it, the other program's text is still there.
        own.hide();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.ownWindows().contains(own.geometry()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(inkPixels(capture.capture(QRectF(own.geometry()), 1.0)) > 20, 10000);
    }

    // A window of ours that opens and closes while captures are taken (a
    // notice at the program's start, closing as the first read comes) is
    // left out of every capture that shows it: its pixels are never read
    // as the page's. Shown and hidden, the windows stay those the capture
    // learnt before its grab; made and destroyed, they change under it and
    // the capture learns them again.
    void ourWindowOpeningAndClosingIsNeverInThePixels_data()
    {
        QTest::addColumn<bool>("remade");
        QTest::addRow("shown and hidden") << false;
        QTest::addRow("made and destroyed") << true;
    }
    void ourWindowOpeningAndClosingIsNeverInThePixels()
    {
        QFETCH(bool, remade);
        X11TestClient other(qgetenv("DISPLAY"));
        QVERIFY(other.ok());
        xcb_connection_t *c = other.connection();
        const QRect at(200, 650, 120, 40);
        const QByteArray name("_NET_WM_PID");
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr), &free);
        QVERIFY(atom);
        const quint32 pid = quint32(QCoreApplication::applicationPid());
        // Red as soon as it is mapped: the server paints its background.
        // Ours by the process id it carries, as the toolkit marks its
        // windows before it shows them.
        const auto make = [&] {
            const xcb_window_t made = unmanagedWindow(other, at, 0xff0000u);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, made, atom->atom, XCB_ATOM_CARDINAL, 32, 1, &pid);
            return made;
        };
        xcb_window_t w = make();
        xcb_flush(c);

        std::atomic<bool> stop{false};
        std::thread toggler([&] {
            for (bool mapped = false; !stop; mapped = !mapped) {
                if (mapped && remade) {
                    xcb_destroy_window(c, w);
                    w = make();
                } else if (mapped) {
                    xcb_unmap_window(c, w);
                } else {
                    xcb_map_window(c, w);
                }
                xcb_flush(c);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        X11ScreenCapture capture;
        int shown = 0;
        int taken = 0;
        for (int i = 0; i < 400; ++i) {
            const QImage image = capture.capture(QRectF(at.adjusted(-20, -20, 20, 20)), 1.0);
            taken += !image.isNull();
            shown += redPixels(image) > 0;
        }
        stop = true;
        toggler.join();
        xcb_destroy_window(c, w);
        xcb_flush(c);
        QCOMPARE(shown, 0);
        // The captures still come while the windows change.
        QVERIFY2(taken > 100, qPrintable(QString::number(taken)));
    }

    void waylandSessionsAreNotCaptured()
    {
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        X11ScreenCapture capture;
        const bool allowed = capture.captureAllowed();
        const QImage image = capture.capture(QRectF(0, 0, 100, 100), 1.0);
        qunsetenv("WAYLAND_DISPLAY");
        QVERIFY(!allowed);
        QVERIFY(image.isNull());
    }
};

int main(int argc, char *argv[])
{
    return runPixelTextTest<X11ScreenCaptureTest>(argc, argv);
}

#include "tst_x11screencapture.moc"
