#include "cedict.h"
#include "desktopregionrecognizer.h"
#include "fakeregionrecognizer.h"
#include "recognitionfakes.h"
#include "regionrecognition.h"
#include "tesseractrecognizer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QThread>

namespace {

// Text drawn as a screen shows it, dark on a light ground or light on dark.
QImage drawn(QSize size, const QStringList &lines, const QString &family, int pixels, bool dark = false)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(dark ? QColor(0x1e, 0x1f, 0x22) : QColor(0xfb, 0xfb, 0xfa));
    QPainter p(&image);
    QFont font(family);
    font.setPixelSize(pixels);
    p.setFont(font);
    p.setPen(dark ? QColor(0xe8, 0xe8, 0xe6) : QColor(0x1a, 0x1a, 0x1a));
    const double pitch = QFontMetricsF(font).height() * 1.6;
    double baseline = (size.height() - pitch * (lines.size() - 1)) / 2 + pixels / 3.0;
    for (const QString &line : lines) {
        p.drawText(QPointF(30, baseline), line);
        baseline += pitch;
    }
    return image;
}

// A recogniser that notes the pixels each block read was handed.
class PixelNotingRecognizer : public ScriptedTextRecognizer
{
public:
    Block recognizeBlock(const QImage &image, const QStringList &) const override
    {
        QMutexLocker lock(&m_mutex);
        m_pixels << image.constBits();
        return {};
    }
    QList<const uchar *> pixels() const
    {
        QMutexLocker lock(&m_mutex);
        return m_pixels;
    }

private:
    mutable QMutex m_mutex;
    mutable QList<const uchar *> m_pixels;
};

// The dictionary the build makes, loaded once; empty when it is missing.
const CEDict &builtDictionary()
{
    static CEDict dict;
    static const bool loaded = [] {
        dict.load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"), QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        return true;
    }();
    Q_UNUSED(loaded);
    return dict;
}

} // namespace

// A region read on this desktop's recogniser: the region's own text in
// every language read, the lines of a band placed on screen, and captures
// handed over from a thread of their own.
class DesktopRegionRecognizerTest : public QObject
{
    Q_OBJECT

    std::shared_ptr<TesseractRecognizer> m_tesseract;
    std::shared_ptr<MemoryScreenCapture> m_screen;
    std::unique_ptr<DesktopRegionRecognizer> m_recognizer;
    CEDict m_dict;

private slots:
    void initTestCase()
    {
        m_tesseract = std::make_shared<TesseractRecognizer>();
        for (const QString &l : regionModels(true, true, true, true))
            QVERIFY2(m_tesseract->languages().contains(l), qPrintable(l + " model missing (tesseract-ocr-*)"));
        m_screen = std::make_shared<MemoryScreenCapture>();
        m_recognizer = std::make_unique<DesktopRegionRecognizer>(m_tesseract, m_screen);
        m_dict.load(QStringLiteral(ORLYN_TEST_DATA "/region/cedict.txt"),
                    QStringLiteral(ORLYN_TEST_DATA "/region/absent.tsv"));
    }

    // Every language read is a pass of its own; the surest reading is the
    // region's text, whatever its script and ground.
    void readsTheRegion_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("expected");
        const QString sans = QStringLiteral("Noto Sans");
        QTest::addRow("a word") << QStringList{"Bonjour"} << sans << 16 << false << "Bonjour";
        QTest::addRow("a sentence") << QStringList{"Bonjour Marie, ça va ?"} << sans << 15 << false
                                    << "Bonjour Marie, ça va ?";
        QTest::addRow("on a dark ground") << QStringList{"Bonjour Marie, ça va ?"} << sans << 15 << true
                                          << "Bonjour Marie, ça va ?";
        QTest::addRow("two lines joined") << QStringList{"Il fait beau.", "Nous partons demain."} << sans << 16
                                          << false << "Il fait beau. Nous partons demain.";
        QTest::addRow("Chinese") << QStringList{QString::fromUtf8("他见多识广")} << "Noto Sans CJK SC" << 18
                                 << false << QString::fromUtf8("他见多识广");
    }
    void readsTheRegion()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, dark);
        QFETCH(QString, expected);
        const QImage image = RegionRecognition::padSmallImage(drawn(QSize(600, 80), lines, family, pixels, dark));
        const QString text = RegionRecognition::cleanRegionText(RegionRecognition::recognizeRegion(
            image, *m_recognizer, m_dict, regionModels(true, true, true, true)));
        QCOMPARE(text, expected);
    }

    // A line of each CJK script reads in its own script, with the languages
    // of a Chinese and Japanese reader and with every language on, judged
    // by the dictionary the build makes: a Japanese line is no Chinese
    // misreading, and neither Chinese script turns into the other.
    void readsEachScript_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("seven");
        const QString japanese = QString::fromUtf8("私は毎日図書館で本を読みます。");
        const QString simplified = QString::fromUtf8("他见多识广，我们今天去公园散步。");
        const QString traditional = QString::fromUtf8("他見多識廣，我們今天去公園散步。");
        for (const int pixels : {18, 22, 28, 40})
            for (const bool seven : {false, true}) {
                const char *langs = seven ? "seven" : "two";
                QTest::addRow("japanese, %d px, %s", pixels, langs) << japanese << "Noto Sans CJK JP" << pixels << seven;
                QTest::addRow("simplified, %d px, %s", pixels, langs)
                    << simplified << "Noto Sans CJK SC" << pixels << seven;
                QTest::addRow("traditional, %d px, %s", pixels, langs)
                    << traditional << "Noto Sans CJK TC" << pixels << seven;
            }
    }
    // Lines holding 遍, which both scripts write alike, drawn in a
    // Japanese-shaped font: the simplified model wrote 逼, 远 or 静 there,
    // unsure of it, where the traditional one read it right.
    void readsASharedCharacterInAJapaneseShapedFont_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("seven");
        const char *const lines[] = {"这本书我已经读了三遍。", "这个电影我看了两遍。", "他把课文读了一遍。",
                                     "我已经说了好几遍了。"};
        for (const char *line : lines)
            for (const int pixels : {28, 36})
                for (const bool seven : {false, true})
                    QTest::addRow("%s, %d px, %s", line, pixels, seven ? "seven" : "two")
                        << QString::fromUtf8(line) << pixels << seven;
    }
    void readsASharedCharacterInAJapaneseShapedFont()
    {
        QFETCH(QString, shown);
        QFETCH(int, pixels);
        QFETCH(bool, seven);
        const CEDict &dict = builtDictionary();
        QVERIFY2(!dict.map().isEmpty(), "the built data is missing (scripts/build-data.sh)");
        const QString family = QStringLiteral("Noto Sans CJK JP");
        QFont font(family);
        font.setPixelSize(pixels);
        const QSize region(QFontMetrics(font).horizontalAdvance(shown) + 24, QFontMetrics(font).height() + 20);
        const QImage image = RegionRecognition::padSmallImage(drawn(region, {shown}, family, pixels));
        const QStringList languages = seven ? regionModels(true, true, true, true) : regionModels(false, false, false, false);
        QCOMPARE(RegionRecognition::cleanRegionText(RegionRecognition::recognizeRegion(image, *m_recognizer, dict, languages)),
                 shown.chopped(1));
    }

    void readsEachScript()
    {
        QFETCH(QString, shown);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, seven);
        const CEDict &dict = builtDictionary();
        QVERIFY2(!dict.map().isEmpty(), "the built data is missing (scripts/build-data.sh)");
        QFont font(family);
        font.setPixelSize(pixels);
        const QSize region(QFontMetrics(font).horizontalAdvance(shown) + 24, QFontMetrics(font).height() + 20);
        const QImage image = RegionRecognition::padSmallImage(drawn(region, {shown}, family, pixels));
        // Two languages: Chinese (both scripts, always read) and Japanese.
        const QStringList languages = seven ? regionModels(true, true, true, true)
                                            : regionModels(true, false, false, false);
        const QString text = RegionRecognition::cleanRegionText(
            RegionRecognition::recognizeRegion(image, *m_recognizer, dict, languages));
        QCOMPARE(text, shown.chopped(1));
    }

    // Each pass is handed pixels of its own: none shares its image's data
    // with another pass, nor with the caller's image.
    void eachPassOwnsItsPixels()
    {
        auto noting = std::make_shared<PixelNotingRecognizer>();
        DesktopRegionRecognizer recognizer(noting, m_screen);
        const QImage image = drawn(QSize(600, 80), {QStringLiteral("Bonjour")}, QStringLiteral("Noto Sans"), 16);
        const QList<QStringList> passes{{QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant")},
                                        {QStringLiteral("en-US")}, {QStringLiteral("fr-FR")}};
        QCOMPARE(recognizer.recognizeEach(image, passes, true).size(), passes.size());
        QList<const uchar *> pixels = noting->pixels();
        QCOMPARE(pixels.size(), passes.size());
        pixels << image.constBits();
        const QSet<const uchar *> distinct(pixels.cbegin(), pixels.cend());
        QCOMPARE(distinct.size(), pixels.size());
    }

    // The passes of a region read the one image side by side, each on its
    // own thread; none may change what another reads. A new recogniser each
    // time: its first region also loads every model at once, as a user's
    // first capture does.
    void passesSideBySide_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("six");
        // Small text is read enlarged; large text is converted in parts.
        for (const int pixels : {18, 26, 40})
            for (const bool six : {false, true})
                QTest::addRow("%d px, %s languages", pixels, six ? "six" : "two") << pixels << six;
    }
    void passesSideBySide()
    {
        QFETCH(int, pixels);
        QFETCH(bool, six);
        const QString shown = QString::fromUtf8("他见多识广，我们今天去北京大学图书馆看书。");
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        // The rectangle a drag over the line takes: the line and a little more.
        const QSize region(metrics.horizontalAdvance(shown) + 24, metrics.height() + 20);
        const QImage image =
            RegionRecognition::padSmallImage(drawn(region, {shown}, font.family(), pixels));
        const QStringList languages = six ? regionModels(true, true, false, true)
                                          : regionModels(false, false, false, false);
        QList<QStringList> passes{{QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant")}};
        for (const QString &l : languages)
            if (!l.startsWith(u"zh-"))
                passes << QStringList{l};
        // Each pass read alone, one after the other: what side by side must give.
        QList<RegionRecognizer::Reading> alone;
        for (const QStringList &pass : passes)
            alone << m_recognizer->recognize(image, pass, true);
        for (int round = 0; round < 2; ++round) {
            auto tesseract = std::make_shared<TesseractRecognizer>();
            DesktopRegionRecognizer recognizer(tesseract, m_screen);
            const QList<RegionRecognizer::Reading> together = recognizer.recognizeEach(image, passes, true);
            QCOMPARE(together.size(), alone.size());
            for (qsizetype i = 0; i < passes.size(); ++i)
                QCOMPARE(together.at(i).pieces, alone.at(i).pieces);
            QCOMPARE(RegionRecognition::cleanRegionText(
                         RegionRecognition::recognizeRegion(image, recognizer, m_dict, languages)),
                     shown.chopped(1));
        }
    }

    // The band's lines in display coordinates, the one around the pointer
    // found by the words read in the region.
    void linesOfTheBand()
    {
        const QStringList shown{"Titre de la page", "Bonjour Marie, ça va ?", "Au revoir."};
        m_screen->image = drawn(QSize(1280, 150), shown, QStringLiteral("Noto Sans"), 15);
        const QRectF band(0, 290, 1280, 150);
        const QList<RegionLine> lines = m_recognizer->lines(m_screen->image, {QStringLiteral("fr-FR"), QStringLiteral("en-US")}, band);
        QStringList texts;
        for (const RegionLine &l : lines) {
            texts << l.text;
            QVERIFY2(band.contains(l.rect), qPrintable(l.text));
            QVERIFY(l.rect.left() >= 25 && l.rect.left() < 45);
        }
        QCOMPARE(texts, shown);
        QVERIFY(lines.at(0).rect.bottom() < lines.at(1).rect.top());
        QCOMPARE(RegionRecognition::lineAround(QStringLiteral("Marie,"), QPointF(300, 400), *m_recognizer,
                                               regionModels(false, false, false, false)),
                 QStringLiteral("Bonjour Marie, ça va ?"));
        QCOMPARE(m_screen->rects().last(), band);
    }

    // A capture lands on another thread; a refused or failed one gives nothing.
    void captures_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("image");
        QTest::addRow("captured") << true << false << true;
        QTest::addRow("refused by the session") << false << false << false;
        QTest::addRow("failed") << true << true << false;
    }
    void captures()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, fails);
        QFETCH(bool, image);
        auto screen = std::make_shared<MemoryScreenCapture>();
        screen->allowed = allowed;
        if (fails)
            screen->image = QImage();
        DesktopRegionRecognizer recognizer(m_tesseract, screen);
        QCOMPARE(recognizer.displays().size(), 1);
        QCOMPARE(recognizer.displays().first().bounds, QRectF(0, 0, 1280, 800));
        struct Landed
        {
            QMutex mutex;
            std::optional<std::optional<QImage>> image;
            QThread *thread = nullptr;
        };
        auto landed = std::make_shared<Landed>();
        recognizer.capture(QRectF(10, 20, 300, 40), 1.0, [landed](std::optional<QImage> i) {
            QMutexLocker lock(&landed->mutex);
            landed->image = std::move(i);
            landed->thread = QThread::currentThread();
        });
        QTRY_VERIFY_WITH_TIMEOUT([&] { QMutexLocker l(&landed->mutex); return landed->image.has_value(); }(), 20000);
        QMutexLocker lock(&landed->mutex);
        QCOMPARE(landed->image->has_value(), image);
        QVERIFY(landed->thread != QThread::currentThread());
        QCOMPARE(screen->captures(), allowed ? 1 : 0);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    DesktopRegionRecognizerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopregionrecognizer.moc"
