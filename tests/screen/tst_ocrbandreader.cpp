#include "ocrbandreader.h"
#include "ocrlinebuilder.h"
#include "recognitionfakes.h"
#include "textcuts.h"

#include <QTest>

namespace {

const QRect kBand(100, 600, 600, 90);

// What the recogniser reads: `text` in characters of their usual widths (an
// em is 18 pixels), from column 20, rows `top` to `top` + 15 of the image.
TextRecognizer::Line readLine(const QString &text, double top)
{
    auto width = [](QStringView c) { return c == u" " ? 6.0 : 18 * OcrLineBuilder::usualWidth(c); };
    const QList<QStringView> chars = TextCuts::characters(text);
    double x = 20;
    TextRecognizer::Line line;
    TextRecognizer::Word word;
    for (qsizetype i = 0; i <= chars.size(); ++i) {
        const bool blank = i == chars.size() || chars[i] == u" ";
        if (blank) {
            if (!word.text.isEmpty())
                line.words << word;
            word = {};
        } else {
            if (word.text.isEmpty())
                word.box = QRectF(x, top, 0, 16);
            word.text += chars[i];
            word.box.setRight(x + width(chars[i]) - 1);
            line.inkRuns << std::pair<double, double>(x, x + width(chars[i]) - 1);
        }
        if (i < chars.size())
            x += width(chars[i]);
    }
    line.box = QRectF(20, top, x - 20, 16);
    return line;
}

// Like the real recogniser, reads only the line nearest the focus, and none
// farther than 8 rows (or half its height) from it.
class NearestLineRecognizer : public ScriptedTextRecognizer
{
public:
    QList<Line> recognize(const QImage &image, const QStringList &languages, QPointF focus) const override
    {
        std::optional<Line> nearest;
        double best = 0;
        for (const Line &line : ScriptedTextRecognizer::recognize(image, languages, focus)) {
            const double distance = focus.y() < line.box.top()      ? line.box.top() - focus.y()
                                    : focus.y() > line.box.bottom() ? focus.y() - line.box.bottom()
                                                                    : 0;
            if (distance <= std::max(8.0, line.box.height() / 2) && (!nearest || distance < best)) {
                nearest = line;
                best = distance;
            }
        }
        return nearest ? QList<Line>{*nearest} : QList<Line>{};
    }
};

} // namespace

class OcrBandReaderTest : public QObject
{
    Q_OBJECT

    std::shared_ptr<NearestLineRecognizer> recognizer;
    std::shared_ptr<MemoryScreenCapture> capture;
    QStringList languages;

    QStringList read(const QRect &rect = kBand)
    {
        OcrBandReader reader(recognizer, capture, [this] { return languages; });
        return reader.readLines(rect);
    }

private slots:
    void init()
    {
        recognizer = std::make_shared<NearestLineRecognizer>();
        capture = std::make_shared<MemoryScreenCapture>();
        capture->image = QImage(kBand.size(), QImage::Format_RGB32);
        languages = {"fr-FR", "en-US"};
    }

    void readsEveryLineTopToBottom_data()
    {
        QTest::addColumn<QList<TextRecognizer::Line>>("scripted");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("one line") << QList{readLine("Bonjour", 40)} << QStringList{"Bonjour"};
        QTest::addRow("two lines, read bottom first")
            << QList{readLine("le monde", 60), readLine("Bonjour", 10)} << QStringList{"Bonjour", "le monde"};
        QTest::addRow("three lines close together")
            << QList{readLine("un", 2), readLine("deux", 20), readLine("trois", 38)}
            << QStringList{"un", "deux", "trois"};
        QTest::addRow("a line against the bottom edge")
            << QList{readLine("fin", 74)} << QStringList{"fin"};
        QTest::addRow("nothing to read") << QList<TextRecognizer::Line>{} << QStringList{};
    }
    void readsEveryLineTopToBottom()
    {
        QFETCH(QList<TextRecognizer::Line>, scripted);
        QFETCH(QStringList, expected);
        recognizer->set("fr-FR", scripted);
        QCOMPARE(read(), expected);
        QCOMPARE(capture->rects(), QList<QRectF>{QRectF(kBand)});
    }

    // The recogniser is asked in the languages being read, at each read.
    void readsInTheLanguagesBeingRead()
    {
        recognizer->set("fr-FR", {readLine("Bonjour", 40)});
        recognizer->set("zh-Hans", {readLine(QString::fromUtf8("你好"), 40)});
        QCOMPARE(read(), QStringList{"Bonjour"});
        languages = {"zh-Hans", "fr-FR"};
        QCOMPARE(read(), QStringList{QString::fromUtf8("你好")});
    }

    void readsNothingWithoutPixels_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("captures");
        QTest::addRow("the capture fails") << true << true << kBand << 1;
        QTest::addRow("capture not allowed") << false << false << kBand << 0;
        QTest::addRow("an empty band") << true << false << QRect(100, 600, 0, 90) << 0;
    }
    void readsNothingWithoutPixels()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, fails);
        QFETCH(QRect, rect);
        QFETCH(int, captures);
        recognizer->set("fr-FR", {readLine("Bonjour", 40)});
        capture->allowed = allowed;
        if (fails)
            capture->image = QImage();
        QCOMPARE(read(rect), QStringList{});
        QCOMPARE(capture->captures(), captures);
        QCOMPARE(recognizer->calls(), 0);
    }
};

QTEST_GUILESS_MAIN(OcrBandReaderTest)
#include "tst_ocrbandreader.moc"
