/*
 * Reads words that exist only as pixels in another program's window, through the X server's
 * screen, the Tesseract recogniser and the OCR passes together. The fixture's window is started
 * once, and its map of words to screen points says where to rest. A counting wrapper around the
 * capture shows when a read took a new picture and when the shared cache answered. The last test
 * lays a window of this program over a word and expects neither text to be read.
 */
#include "ocrpasses.h"
#include "pixeltextreading.h"
#include "screenfixture.h"
#include "tesseractrecognizer.h"
#include "x11screencapture.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QTest>
#include <atomic>

namespace {

// The real capture, counted.
class CountingCapture : public ScreenCapture
{
public:
    // Only capture() raises the count; permission and display queries pass through uncounted. The
    // count is atomic, so it also holds for captures made off the test's thread.
    explicit CountingCapture(std::shared_ptr<ScreenCapture> real) : m_real(std::move(real)) {}
    bool captureAllowed() const override { return m_real->captureAllowed(); }
    QList<QRectF> displays() const override { return m_real->displays(); }
    QImage capture(const QRectF &rect, double scale) override
    {
        ++count;
        return m_real->capture(rect, scale);
    }
    std::atomic<int> count{0};

private:
    std::shared_ptr<ScreenCapture> m_real;
};

// A stand-in for the bubble: a window of this program showing a word.
class Bubble : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        // Black on white, so the word would count as ink if the capture let this window through.
        QPainter p(this);
        p.fillRect(QRect(QPoint(), size()), Qt::white);
        QFont f(QStringLiteral("Noto Sans"));
        f.setPixelSize(16);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(10, 30), QStringLiteral("bonjour"));
    }
};

} // namespace

// Text that is only pixels, in another program's window, read through the
// capture of the X server's screen and the real recogniser.
class OcrDesktopTest : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    PixelTextReading pixels;
    std::shared_ptr<X11ScreenCapture> x11;
    std::shared_ptr<CountingCapture> capture;
    std::shared_ptr<TesseractRecognizer> recognizer;

    // Each read builds a new OcrPasses, so lines survive from one read to the next only in the
    // shared cache. The scale of 1.0 is passed on to the lookup.
    OcrStage::Outcome read(const QStringList &passes, QPointF point, const Snapshot &s)
    {
        OcrPasses stage(recognizer, capture);
        return stage.lookupOCR(passes, point, 1.0, pixels.dict, s);
    }

private slots:
    void initTestCase()
    {
        f.install();
        const QString failed = pixels.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        x11 = std::make_shared<X11ScreenCapture>();
        QVERIFY(x11->captureAllowed());
        capture = std::make_shared<CountingCapture>(x11);
        recognizer = std::make_shared<TesseractRecognizer>();
        recognizer->warmUp({"zh-Hans", "zh-Hant", "fr-FR"});
        // Drawn once the X server holds the window's pixels.
        const QPointF m = pixels.where.value("maison");
        // Looks at a 60 by 20 patch around the word until it holds ink, for up to 30 s. It asks
        // x11 directly rather than the counting wrapper, which is why the count is still 0 below.
        QTRY_VERIFY_WITH_TIMEOUT(hasInk(x11->capture(QRectF(m - QPointF(30, 10), QSizeF(60, 20)), 1.0)), 30000);
        QCOMPARE(capture->count.load(), 0);
    }

    void cleanupTestCase()
    {
        pixels.stop();
    }

    // Runs before each test and each data row. Without it, lines cached less than 1.5 s earlier
    // could answer the next read: theBubbleIsNotRead would get the "maison" that the test before
    // it left. The capture count is not reset here.
    void init() { OCRCache::shared().clear(); }

    void readsEachScriptThroughItsPass_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("step");
        // The French pattern is open at the start, because the zh pass may leave its own token
        // first, and allows neighbouring text around the word. The Chinese one is anchored at both
        // ends: the zh token must be the whole trail.
        QTest::addRow("French") << "maison" << "fr:maison" << QString::fromUtf8("OCR-latin «[^»]*maison[^»]*»$");
        QTest::addRow("Chinese") << QString::fromUtf8("图书馆") << QString::fromUtf8("zh:图书馆")
                                 << QString::fromUtf8("^OCR-zh «图书馆»$");
    }
    void readsEachScriptThroughItsPass()
    {
        QFETCH(QString, word);
        QFETCH(QString, key);
        QFETCH(QString, step);
        Snapshot s;
        s.zh = s.fr = true;
        const OcrStage::Outcome out = read({"zh", "latin"}, pixels.where.value(word), s);
        QVERIFY2(out.result, qPrintable(out.step));
        QCOMPARE(out.result->key(), key);
        QVERIFY2(QRegularExpression(step).match(out.step).hasMatch(), qPrintable(out.step));
        // One picture serves both passes. exchange(0) also hands the next test a count of zero,
        // which aSecondRestUsesTheCache relies on.
        QCOMPARE(capture->count.exchange(0), 1);
    }

    void aSecondRestUsesTheCache()
    {
        Snapshot s;
        s.fr = true;
        const QPointF m = pixels.where.value("maison");
        QCOMPARE(read({"latin"}, m, s).result->key(), "fr:maison");
        QCOMPARE(capture->count.load(), 1);
        // Two pixels right and one down is still well inside the captured rectangle, so the count
        // stays at 1; only the clear below forces a second capture.
        QCOMPARE(read({"latin"}, m + QPointF(2, 1), s).result->key(), "fr:maison");
        QCOMPARE(capture->count.load(), 1);
        OCRCache::shared().clear();
        QCOMPARE(read({"latin"}, m, s).result->key(), "fr:maison");
        QCOMPARE(capture->count.exchange(0), 2);
    }

    void theBubbleIsNotRead()
    {
        const QPointF m = pixels.where.value("maison");
        Bubble bubble;
        // Bypassing the window manager keeps it from moving or framing the window, so the geometry
        // set here is the one to look for in ownWindows().
        bubble.setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        // The window is 160 by 50 with its corner 60 left of and 25 above the word's point, so the
        // point lies inside it, halfway down.
        bubble.setGeometry(QRect((m - QPointF(60, 25)).toPoint(), QSize(160, 50)));
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        QTRY_VERIFY_WITH_TIMEOUT(x11->ownWindows().contains(bubble.geometry()), 10000);
        // What the capture gives where the bubble is: the ground, nothing else.
        const QImage under = x11->capture(QRectF(bubble.geometry()), 1.0);
        QVERIFY(!hasInk(under));

        Snapshot s;
        s.fr = true;
        const OcrStage::Outcome out = read({"latin"}, m, s);
        QVERIFY2(!out.result, qPrintable(out.result ? out.result->key() : QString()));
        // The latin pass ran and found nothing at the point: neither the covered "maison" nor the
        // bubble's "bonjour".
        QCOMPARE(out.step, "OCR-latin vide ; ");
        bubble.hide();
    }
};

int main(int argc, char *argv[])
{
    return runPixelTextTest<OcrDesktopTest>(argc, argv);
}

#include "tst_ocrdesktop.moc"
