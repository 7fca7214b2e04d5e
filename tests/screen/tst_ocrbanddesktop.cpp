#include "builtcedict.h"
#include "ocrbandreader.h"
#include "pixeltextwindow.h"
#include "recognitionfakes.h"
#include "tesseractrecognizer.h"
#include "x11screencapture.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTest>

namespace {

// A screen of `size` showing `shown` as a subtitle: light text on a dark
// ground, across its middle.
std::shared_ptr<MemoryScreenCapture> subtitleOnScreen(const QString &shown, const QString &family, int pixels,
                                                      QSize size)
{
    auto screen = std::make_shared<MemoryScreenCapture>();
    screen->image = QImage(size, QImage::Format_RGB32);
    screen->image.fill(QColor(0x10, 0x10, 0x10));
    QPainter p(&screen->image);
    QFont font(family);
    font.setPixelSize(pixels);
    p.setFont(font);
    p.setPen(QColor(0xf0, 0xf0, 0xf0));
    p.drawText(QPointF(20, size.height() / 2 + pixels / 3.0), shown);
    return screen;
}

} // namespace

// Lines that are only pixels in another program's window, read under a band
// rectangle through the X server's screen and the real recogniser.
class OcrBandDesktopTest : public QObject
{
    Q_OBJECT

    QProcess child;
    QHash<QString, QPointF> where;
    std::shared_ptr<X11ScreenCapture> capture;
    std::shared_ptr<TesseractRecognizer> recognizer;

private slots:
    void initTestCase()
    {
        where = startPixelTextChild(child);
        QVERIFY2(where.contains("maison") && where.contains(QString::fromUtf8("图书馆")),
                 "the window of pixel text did not show");
        capture = std::make_shared<X11ScreenCapture>();
        QVERIFY(capture->captureAllowed());
        // As the program's band reads: with half a line's height around it.
        recognizer = std::make_shared<TesseractRecognizer>();
        recognizer->setLineMargin(BandMargin::halfOfHeight);
        recognizer->warmUp({"zh-Hans", "fr-FR"});
        const QPointF m = where.value("maison");
        QTRY_VERIFY_WITH_TIMEOUT(hasInk(capture->capture(QRectF(m - QPointF(30, 10), QSizeF(60, 20)), 1.0)), 30000);
    }

    void cleanupTestCase()
    {
        child.kill();
        child.waitForFinished(5000);
    }

    void readsTheLinesUnderTheBand_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        const QString chinese = QString::fromUtf8("图书馆");
        QTest::addRow("one line") << QStringList{"fr-FR"} << "maison" << "maison" << QStringList{"maison"};
        QTest::addRow("two lines in two scripts")
            << QStringList{"zh-Hans", "fr-FR"} << "maison" << chinese << QStringList{"maison", chinese};
    }
    void readsTheLinesUnderTheBand()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        // Inside the window, from above the first line to below the last.
        const QRect band(QPoint(kPixelWindowAt.x() + 10, int(where.value(from).y()) - 30),
                         QPoint(kPixelWindowAt.x() + 500, int(where.value(to).y()) + 30));
        OcrBandReader reader(recognizer, capture, [languages] { return languages; });
        QCOMPARE(reader.readLines(band), expected);
    }

    // A Chinese line under the band keeps the script it is drawn in, with
    // every language read: each Chinese model reads the other script's
    // glyphs as its own, as surely (里 came back 裡).
    void aChineseLineKeepsItsScript_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        const QString simplified = QString::fromUtf8("我们在公园里散步，他见多识广。");
        const QString traditional = QString::fromUtf8("我們在公園裡散步，他見多識廣。");
        const QString simplifiedWhere = QString::fromUtf8("你今天晚上去哪里，这里的东西很便宜。");
        const QString traditionalWhere = QString::fromUtf8("你今天晚上去哪裡，這裡的東西很便宜。");
        for (const int pixels : {16, 22, 28}) {
            QTest::addRow("simplified, %d px", pixels) << simplified << "Noto Sans CJK SC" << pixels;
            QTest::addRow("traditional, %d px", pixels) << traditional << "Noto Sans CJK TC" << pixels;
            QTest::addRow("simplified where, %d px", pixels) << simplifiedWhere << "Noto Sans CJK SC" << pixels;
            QTest::addRow("traditional where, %d px", pixels) << traditionalWhere << "Noto Sans CJK TC" << pixels;
        }
    }
    void aChineseLineKeepsItsScript()
    {
        QFETCH(QString, shown);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        auto screen = subtitleOnScreen(shown, family, pixels, QSize(700, 80));
        const QStringList seven{"zh-Hans", "zh-Hant", "th-TH", "ja-JP", "ru-RU", "fr-FR", "en-US", "pl-PL"};
        OcrBandReader reader(recognizer, screen, [seven] { return seven; });
        QCOMPARE(reader.readLines(QRect(0, 0, 700, 80)), QStringList{shown});
    }

    // Everyday Chinese lines whose characters the Japanese model writes in
    // its own forms (毎 for 每, 党 for 觉), often surer than the Chinese
    // model reads them right: under the band they keep their Chinese forms,
    // with Japanese read or not, as subtitles are drawn (light on dark) at
    // two sizes. Lines holding 门 are drawn too in the Japanese-shaped font
    // a desktop not set to Chinese falls back to for Han, as large as
    // subtitles are: 门 drawn so came back 让 with too little ground cut
    // around the line. On the built Chinese dictionary, as the program reads.
    void aChineseLineKeepsItsChineseForms_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QStringList>("languages");
        const QStringList withJapanese{"zh-Hans", "zh-Hant", "ja-JP", "fr-FR", "en-US"};
        const QStringList chineseAndEnglish{"zh-Hans", "zh-Hant", "en-US"};
        const auto add = [&](const char *line, const QString &family, const char *drawn, int pixels) {
            QTest::addRow("%s, %d px%s, with Japanese", line, pixels, drawn)
                << QString::fromUtf8(line) << family << pixels << withJapanese;
            QTest::addRow("%s, %d px%s, Chinese and English", line, pixels, drawn)
                << QString::fromUtf8(line) << family << pixels << chineseAndEnglish;
        };
        const char *const lines[] = {"院子里有一只猫在睡觉。",   "小猫每天晚上都睡得很好。", "他觉得这只猫很可爱。",
                                     "妈妈每天都觉得很累。",     "这只猫喜欢在沙发上睡觉。", "每个人都觉得今天很热。",
                                     "我们每天下午去公园散步。", "昨天晚上我睡得不太好。"};
        for (const char *line : lines)
            for (const int pixels : {24, 32})
                add(line, QStringLiteral("Noto Sans CJK SC"), "", pixels);
        const std::pair<const char *, QList<int>> doorLines[] = {
            {"我在门外等你。", {34, 42}},       {"黑色的猫在门口等我们。", {38, 42}},
            {"请把门关上。", {34, 42}},         {"我们在学校门口见面。", {36, 42}},
            {"他每天早上七点出门。", {36, 40}}, {"门口有一辆红色的车。", {36, 42}},
        };
        for (const auto &[line, sizes] : doorLines)
            for (const int pixels : sizes)
                add(line, QStringLiteral("Noto Sans CJK JP"), " in a Japanese-shaped font", pixels);
        // 遍, which both scripts write alike, drawn in that font: the
        // simplified model wrote 逼, 远 or 静 there, unsure of it, and the
        // traditional one, whose reading of the line is in the other script,
        // read it right.
        const char *const timesLines[] = {"这本书我已经读了三遍。", "这个电影我看了两遍。", "他把课文读了一遍。",
                                          "我已经说了好几遍了。"};
        for (const char *line : timesLines)
            for (const int pixels : {36, 42})
                add(line, QStringLiteral("Noto Sans CJK JP"), " in a Japanese-shaped font", pixels);
    }
    void aChineseLineKeepsItsChineseForms()
    {
        QFETCH(QString, shown);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(QStringList, languages);
        QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family + " is not installed"));
        REQUIRE_BUILT_DATA("cedict.txt", "unihan.tsv", "wordfreq.tsv");
        const CEDict &dict = builtCEDict();
        QVERIFY(dict.loaded());
        auto screen = subtitleOnScreen(shown, family, pixels, QSize(900, 90));
        OcrBandReader reader(recognizer, screen, [languages] { return languages; }, &dict);
        QCOMPARE(reader.readLines(QRect(0, 0, 900, 90)), QStringList{shown});
    }

    // A recogniser surer of the other script's reading of a line (as the
    // traditional model read 里 as 裡): the glyphs' shapes decide, and the
    // script drawn stands whichever reading comes first.
    void theDrawnScriptStands_data()
    {
        QTest::addColumn<bool>("traditionalDrawn");
        QTest::addRow("simplified drawn, traditional read surer") << false;
        QTest::addRow("traditional drawn, simplified read surer") << true;
    }
    void theDrawnScriptStands()
    {
        QFETCH(bool, traditionalDrawn);
        const QString simplified = QString::fromUtf8("这里的东西");
        const QString traditional = QString::fromUtf8("這裡的東西");
        auto screen = std::make_shared<MemoryScreenCapture>();
        screen->image = QImage(400, 60, QImage::Format_RGB32);
        screen->image.fill(Qt::white);
        constexpr int kCell = 28;
        {
            QPainter p(&screen->image);
            QFont font(QLatin1String(traditionalDrawn ? "Noto Sans CJK TC" : "Noto Sans CJK SC"));
            font.setPixelSize(kCell);
            p.setFont(font);
            p.setPen(Qt::black);
            const QString shown = traditionalDrawn ? traditional : simplified;
            for (qsizetype i = 0; i < shown.size(); ++i)
                p.drawText(QRect(20 + int(i) * kCell, 16, kCell, kCell), Qt::AlignCenter, shown.mid(i, 1));
        }
        const auto line = [&](const QString &text, const QString &language, double confidence) {
            TextRecognizer::Line l;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QRectF cell(20 + i * kCell, 16, kCell, kCell);
                l.words << TextRecognizer::Word{text.mid(i, 1), cell, confidence, {confidence}};
                l.inkRuns << std::pair(cell.left() + 2, cell.right() - 2);
            }
            l.box = QRectF(20, 16, text.size() * kCell, kCell);
            l.confidence = confidence;
            l.language = language;
            return l;
        };
        // The other script's reading comes first, surer.
        const TextRecognizer::Line wrong = traditionalDrawn ? line(simplified, "zh-Hans", 96) : line(traditional, "zh-Hant", 96);
        const TextRecognizer::Line right = traditionalDrawn ? line(traditional, "zh-Hant", 91) : line(simplified, "zh-Hans", 91);
        auto scripted = std::make_shared<ScriptedTextRecognizer>();
        scripted->set(QStringLiteral("zh-Hans"), {wrong, right});
        scripted->set(QStringLiteral("zh-Hant"), {wrong, right});
        OcrBandReader reader(scripted, screen, [] { return QStringList{"zh-Hans", "zh-Hant", "fr-FR"}; });
        QCOMPARE(reader.readLines(QRect(0, 0, 400, 60)), QStringList{traditionalDrawn ? traditional : simplified});
    }
};

int main(int argc, char *argv[])
{
    return runPixelTextTest<OcrBandDesktopTest>(argc, argv);
}

#include "tst_ocrbanddesktop.moc"
