/*
 * Runs HoverLookup::lookup from end to end for a French and a Chinese word, and checks both the
 * answer and the line it logs. The set-up depends on its order: the fixture first, then the pixels
 * and the screen's height, then the OCR passes and the service overrides built on them. Each data
 * row starts with a cleared log and OCR cache, turns one character of the text into a pointer
 * position, and waits in the event loop for the answer.
 */
#include "accessibilityfakes.h"
#include "debuglog.h"
#include "hoverlookup.h"
#include "ocrpasses.h"
#include "pixeltextreading.h"
#include "screenfixture.h"
#include "tesseractrecognizer.h"
#include "x11screencapture.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTest>

namespace {

// The trace lines of the log, without their time.
QStringList traceLines()
{
    QStringList lines;
    // section drops the field before the first double space and keeps the rest, later double
    // spaces included: "12:00:01  a  b" gives "a  b". A line without a double space becomes an
    // empty string and still counts as a line.
    for (const QString &line : DebugLog::recent().split(u'\n', Qt::SkipEmptyParts))
        lines << line.section(QStringLiteral("  "), 1);
    return lines;
}

} // namespace

// The whole hover read over text that is only pixels: Accessibility finds
// nothing there, so the word comes from the real capture of a private X
// server and the real recogniser, and the read leaves one trace line.
class HoverReadPixelsTest : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    PixelTextReading pixels;
    // Set from the first display in initTestCase; restPoint gives wrong heights before that. With
    // 800, the screen point (100, 50) rests at (100, 750).
    double screenHeight = 0;
    std::shared_ptr<FakeScreenCaptureProbe> probe = std::make_shared<FakeScreenCaptureProbe>();

    // Where the pointer rests in window-system space (origin bottom-left) for
    // a point of the X screen.
    QPointF restPoint(QPointF screen) const { return QPointF(screen.x(), screenHeight - screen.y()); }

private slots:
    void initTestCase()
    {
        // Has to come before HoverServices::update further down, so that the fixture cannot
        // replace the overrides made there.
        f.install();
        const QString failed = pixels.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        auto x11 = std::make_shared<X11ScreenCapture>();
        QVERIFY(x11->captureAllowed());
        const QList<QRectF> displays = x11->displays();
        QVERIFY(!displays.isEmpty());
        screenHeight = displays.first().height();
        QVERIFY(screenHeight > 400);
        auto recognizer = std::make_shared<TesseractRecognizer>();
        recognizer->warmUp({"zh-Hans", "zh-Hant", "fr-FR"});
        const QPointF m = pixels.where.value("maison");
        // The text may not be on the screen yet, so a 60 by 20 box centred on "maison" is captured
        // again and again until it has ink, for up to 30 s. A read made earlier could meet blank
        // pixels.
        QTRY_VERIFY_WITH_TIMEOUT(hasInk(x11->capture(QRectF(m - QPointF(30, 10), QSizeF(60, 20)), 1.0)), 30000);

        OcrStage::install(std::make_shared<OcrPasses>(recognizer, x11));
        // Accessibility answers nothing anywhere on this screen.
        HoverServices::update([this](HoverServices &s) {
            // The height is copied into the closure, so the service does not depend on this
            // object.
            s.firstScreenHeight = [h = screenHeight] { return std::optional(h); };
            s.captureProbe = probe;
            // Each call makes a new desktop. Its frontmost name is the one the trace line shows in
            // brackets.
            s.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>([] {
                auto d = std::make_unique<FakeAccessibleDesktop>();
                d->frontmost = QStringLiteral("Visionneuse");
                return d;
            });
        });
    }

    void cleanupTestCase()
    {
        // The passes that read the screen are taken out before the pixels go away.
        OcrStage::install(nullptr);
        pixels.stop();
    }

    void init()
    {
        // Lines left by an earlier row would break the count of exactly one trace line, and a
        // cached text could answer in place of the recogniser.
        DebugLog::clearForTesting();
        OCRCache::shared().clear();
    }

    void aWordOnlyInPixelsIsReadByRecognition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");        // character under the pointer
        QTest::addColumn<QString>("lang");  // the one language on
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("step");  // what follows "AX vide ;" in the trace
        // The step is a regular expression and goes unescaped into the full pattern. The French
        // one lets other text stand beside the word inside the quotes; the Chinese one accepts the
        // word alone.
        QTest::addRow("French word") << "maison" << 2 << "fr" << "Noto Sans" << "fr:maison"
                                     << QString::fromUtf8("OCR-latin «[^»]*maison[^»]*»");
        QTest::addRow("first character of a Chinese word")
            << QString::fromUtf8("图书馆") << 0 << "zh" << "Noto Sans CJK SC" << QString::fromUtf8("zh:图书馆")
            << QString::fromUtf8("OCR-zh «图书馆»");
    }

    void aWordOnlyInPixelsIsReadByRecognition()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(QString, lang);
        QFETCH(QString, family);
        QFETCH(QString, key);
        QFETCH(QString, step);
        // The centre of the character `at`, from the text's middle.
        QFont font(family);
        font.setPixelSize(kPixelTextSize);
        const QFontMetricsF metrics(font);
        const QPointF middle = pixels.where.value(text);
        // From the middle back to the left edge, past the characters before `at`, then half of
        // that character. For three characters of 20 px each and `at` 0: middle - 30 + 0 + 10, so
        // 20 px left of the middle.
        const QPointF point(middle.x() - metrics.horizontalAdvance(text) / 2 + metrics.horizontalAdvance(text.left(at))
                                + metrics.horizontalAdvance(text.mid(at, 1)) / 2,
                            middle.y());
        Snapshot snapshot;
        snapshot.fr = lang == u"fr";
        snapshot.zh = lang == u"zh";

        QObject receiver;
        // The outer optional tells whether the callback has run, the inner one whether a word was
        // found. With a single one, "no word" would look like "no answer yet" and end in a
        // timeout.
        std::optional<std::optional<HoverResult>> answer;
        // The generation passed in, 3 here, must come back with the answer, so that a caller can
        // tell which lookup it belongs to.
        HoverLookup::lookup(restPoint(point), pixels.dict, 1.0, snapshot, std::nullopt, 3, &receiver,
                            [&](quint64 generation, std::optional<HoverResult> r) {
                                QCOMPARE(generation, 3u);
                                answer = std::move(r);
                            });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 60000);
        QVERIFY2(*answer, "nothing was read under the pointer");
        QCOMPARE((*answer)->key(), key);
        // Log lines pass through a queue; without this wait the log could be read before the trace
        // line is in it.
        DebugLog::waitForQueue();
        const QStringList lines = traceLines();
        QCOMPARE(lines.size(), 1);
        // A matching line is "[Visionneuse] AX vide ; OCR-zh «图书馆» → zh:图书馆 · 412 ms". The key is
        // escaped because it is plain text, and the time may be any whole number.
        const QString line = QStringLiteral("^\\[Visionneuse\\] AX vide ; ") + step + QStringLiteral(" → ")
                             + QRegularExpression::escape(key) + QStringLiteral(" · \\d+ ms$");
        QVERIFY2(QRegularExpression(line).match(lines.first()).hasMatch(), qPrintable(lines.first()));
    }
};

int main(int argc, char *argv[])
{
    return runPixelTextTest<HoverReadPixelsTest>(argc, argv);
}

#include "tst_hoverreadpixels.moc"
