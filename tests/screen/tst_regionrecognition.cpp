/*
 * Tests how a captured region becomes text: padding a small image, choosing among the readings of
 * several language models, joining and cleaning the pieces, and finding the line around a point. A
 * FakeRegionRecognizer holds scripted readings and lines and records the models and rectangles
 * asked of it, so the tests check the requests and their order as well as the text. Tests that
 * need a fake make a new one for each run, while the dictionary is loaded once in initTestCase and
 * shared. The test of a late capture runs against real time and lasts at least 1.9 seconds.
 */
#include "cedict.h"
#include "fakeregionrecognizer.h"
#include "regionrecognition.h"

#include <QPainter>
#include <QtTest>

using Readings = QHash<QString, RegionRecognizer::Reading>;
// The alias keeps the comma of the QHash type out of the macro's argument. The declaration lets
// the type be used as a test column.
Q_DECLARE_METATYPE(Readings)

class RegionRecognitionTest : public QObject
{
    Q_OBJECT

    CEDict dict;

    static QString data(const char *name) { return QStringLiteral(ORLYN_TEST_DATA "/region/") + QLatin1String(name); }

private slots:
    void initTestCase()
    {
        dict.load(data("cedict.txt"), data("absent-unihan.tsv"));
        QVERIFY(dict.loaded());
    }

    // A region is read with the models of the languages the reader reads,
    // as the pointer's rests are, its line around the pointer too: none of
    // a language switched off loads.
    void readsTheLanguagesRead_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QString>("script");
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("lines");
        // The script asked for is zh-Hans, but with Chinese off no Chinese model is used, not even
        // to read the Han text a second time. Japanese reads the line.
        QTest::addRow("Chinese off: Han read as Japanese")
            << QStringList{"ja", "fr", "en"} << "zh-Hans" << Readings{{"ja-JP", {{"図書館"}, 90}}} << "図書館"
            << QStringList{"ja-JP", "fr-FR", "en-US"} << QStringList{"ja-JP"};
        // The Russian model returns Han text here. With no Han language on, the text is kept as
        // read and no line is asked for.
        QTest::addRow("Chinese off: Han read in no Han language")
            << QStringList{"fr", "en", "ru"} << "zh-Hans" << Readings{{"ru-RU", {{"中文"}, 70}}} << "中文"
            << QStringList{"ru-RU", "fr-FR", "en-US"} << QStringList{};
        // The script given leads both the joined model and the single reads that follow it.
        QTest::addRow("Chinese alone, traditional first")
            << QStringList{"zh"} << "zh-Hant"
            << Readings{{"zh-Hant+zh-Hans", {{"圖書館"}, 90}}, {"zh-Hant", {{"圖書館"}, 80}}, {"zh-Hans", {{"圖書館"}, 80}}}
            << "圖書館"
            << QStringList{"zh-Hant+zh-Hans", "zh-Hant", "zh-Hans"} << QStringList{"zh-Hant+zh-Hans"};
        QTest::addRow("Polish and Thai off")
            << QStringList{"zh", "fr", "en", "ja"} << "zh-Hans" << Readings{{"en-US", {{"Hello"}, 80}}} << "Hello"
            << QStringList{"zh-Hans+zh-Hant", "ja-JP", "fr-FR", "en-US"} << QStringList{"fr-FR+en-US"};
        // Models are asked in an order of their own, not that of the languages switched on: Thai
        // comes second and Polish last. The line of a Latin text is read with the three Latin
        // models joined.
        QTest::addRow("every language on")
            << QStringList{"zh", "fr", "en", "ja", "ru", "pl", "th"} << "zh-Hans"
            << Readings{{"pl-PL", {{"Cześć"}, 80}}} << "Cześć"
            << QStringList{"zh-Hans+zh-Hant", "th-TH", "ja-JP", "ru-RU", "fr-FR", "en-US", "pl-PL"}
            << QStringList{"fr-FR+en-US+pl-PL"};
    }
    void readsTheLanguagesRead()
    {
        QFETCH(QStringList, on);
        QFETCH(QString, script);
        QFETCH(Readings, readings);
        QFETCH(QString, text);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, lines);
        const QStringList languages = LineModels::ofLanguagesRead(snapshotOf(on), script);
        FakeRegionRecognizer fake;
        fake.readings = readings;
        fake.answerLines = {{"x " + text, QRectF(0, 360, 300, 20)}};
        // The pixels are left unset: the scripted readings, keyed by model, decide the text.
        const QImage image(10, 10, QImage::Format_RGB32);
        QCOMPARE(RegionRecognition::recognizeRegion(image, fake, dict, languages), text);
        // The line returned is not compared; the call is made for the models it asks for.
        RegionRecognition::lineAround(text, QPointF(300, 400), fake, languages);
        QCOMPARE(fake.askedLanguages, asked);
        QCOMPARE(fake.askedLines, lines);
    }

    void padSmallImage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("expected");
        // The border is half the smaller side, but at least 24. Here 30 / 2 = 15 is raised to 24,
        // which gives 100 + 48 by 30 + 48.
        QTest::addRow("100x30 padded by 24") << QSize(100, 30) << QSize(148, 78);
        // Half of 90 is above the minimum: 45 on each side gives 120 + 90 by 90 + 90.
        QTest::addRow("120x90 padded by 45") << QSize(120, 90) << QSize(210, 180);
        // A smaller side of 160 is the first that needs no border.
        QTest::addRow("200x160 unchanged") << QSize(200, 160) << QSize(200, 160);
        // A side of 2 gets no border, although it is far below 160.
        QTest::addRow("2x50 unchanged") << QSize(2, 50) << QSize(2, 50);
        // 159 / 2 is cut to 79, which gives 300 + 158 by 159 + 158.
        QTest::addRow("159 smaller side padded") << QSize(300, 159) << QSize(458, 317);
    }
    void padSmallImage()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, expected);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QCOMPARE(RegionRecognition::padSmallImage(image).size(), expected);
    }

    void paddedBorderTakesCornerColour_data()
    {
        QTest::addColumn<QColor>("page");
        QTest::addRow("white page") << QColor(Qt::white);
        QTest::addRow("dark page") << QColor(20, 40, 60);
    }
    void paddedBorderTakesCornerColour()
    {
        QFETCH(QColor, page);
        QImage image(100, 30, QImage::Format_RGB32);
        image.fill(page);
        QPainter painter(&image);
        // The text keeps clear of the corners, which give the border its colour, and contrasts
        // with the page: 20, 40, 60 has a lightness of 40, so its text is white.
        painter.fillRect(QRect(30, 10, 40, 10), page.lightness() > 128 ? Qt::black : Qt::white); // the text
        painter.end();
        const QImage padded = RegionRecognition::padSmallImage(image);
        // The padded image is 148 by 78, with the source placed at 24, 24. The points are two
        // opposite corners, then one in each of the left, right and top borders.
        for (const QPoint p : {QPoint(0, 0), QPoint(147, 77), QPoint(10, 40), QPoint(140, 40), QPoint(70, 2)}) {
            const QColor c = padded.pixelColor(p);
            QVERIFY2(std::abs(c.red() - page.red()) <= 1 && std::abs(c.green() - page.green()) <= 1
                         && std::abs(c.blue() - page.blue()) <= 1,
                     qPrintable(c.name()));
        }
        // The middle of the source, 50, 15, lies within the text. Finding it moved by 24 both ways
        // shows that the source is neither scaled nor painted over.
        QCOMPARE(padded.pixelColor(24 + 50, 24 + 15), page.lightness() > 128 ? QColor(Qt::black) : QColor(Qt::white));
    }

    void joinPieces_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("expected");
        QTest::addRow("han after han") << QStringList{"你好", "世界"} << "你好世界";
        // The piece before decides: a blank follows Latin, and none follows Han, as in the next
        // row.
        QTest::addRow("han after latin") << QStringList{"Hello", "世界"} << "Hello 世界";
        QTest::addRow("latin after han") << QStringList{"世界", "Hello"} << "世界Hello";
        QTest::addRow("latin lines") << QStringList{"Bonjour", "Marie,", "ça va ?"} << "Bonjour Marie, ça va ?";
        // Pieces keep their own blanks when joined. " a ", a blank and "b\n" are trimmed at the
        // two outer ends, which leaves two blanks in the middle.
        QTest::addRow("trimmed") << QStringList{" a ", "b\n"} << "a  b";
        QTest::addRow("nothing") << QStringList{} << "";
    }
    void joinPieces()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QString, expected);
        QCOMPARE(RegionRecognition::joinPieces(pieces), expected);
    }

    void cleanRegionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("corner brackets") << "「你好」" << "你好";
        QTest::addRow("stray l before") << "l你好" << "你好";
        QTest::addRow("stray J after") << "你好J" << "你好";
        // The a stands between the J and the Han text, so both letters stay; in the row above, the
        // J touches it and goes.
        QTest::addRow("J not next to han") << "Ja你好" << "Ja你好";
        // Without Han the full stop is kept. In the rows below, which have Han, the punctuation
        // around it goes.
        QTest::addRow("no han only trimmed") << "  hello. " << "hello.";
        QTest::addRow("blanks and punctuation around") << " ,你好。 " << "你好";
        QTest::addRow("han never removed") << "。你。" << "你";
    }
    void cleanRegionText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(RegionRecognition::cleanRegionText(text), expected);
    }

    void recognizeRegion_data()
    {
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("asked");
        // What is asked when the winning text holds no Han: the two Chinese scripts as one joined
        // model, then the other languages. Rows with Han append a read of each script alone.
        const QStringList latinOnly{"zh-Hans+zh-Hant", "en-US", "fr-FR"};
        // The reading at 80 wins over the one at 60, and its two pieces are joined with a blank.
        QTest::addRow("latin read once per language")
            << Readings{{"en-US", {{"Hello", "world"}, 80}},
                                                         {"fr-FR", {{"Hel1o", "wor1d"}, 60}}}
            << "Hello world" << latinOnly;
        QTest::addRow("surest reading wins")
            << Readings{{"en-US", {{"Bonjour"}, 50}}, {"fr-FR", {{"Bonjour", "ça"}, 90}}}
            << "Bonjour ça" << latinOnly;
        // en-US is asked before fr-FR, so at 70 each its text stays.
        QTest::addRow("tie keeps the first")
            << Readings{{"en-US", {{"one"}, 70}}, {"fr-FR", {{"two"}, 70}}} << "one"
            << latinOnly;
        // The joined reading is the surest and holds Han, so each script is then read alone. 你好世界
        // wins at 50 over 甲乙丙 at 90, so the choice among these three does not follow the
        // confidence.
        QTest::addRow("han re-read, better script wins")
            << Readings{{"zh-Hans+zh-Hant", {{"甲乙丙"}, 90}},
                                                         {"zh-Hant", {{"甲乙"}, 50}},
                                                         {"zh-Hans", {{"你好世界"}, 50}}}
            << "你好世界" << latinOnly + QStringList{"zh-Hant", "zh-Hans"};
        // 世界 from zh-Hant is the first new text, but it weighs no more than 你好 and does not
        // displace it.
        QTest::addRow("han re-read, tie keeps first")
            << Readings{{"zh-Hans+zh-Hant", {{"你好"}, 90}},
                                                         {"zh-Hant", {{"世界"}, 50}},
                                                         {"zh-Hans", {{"你好"}, 50}}}
            << "你好" << latinOnly + QStringList{"zh-Hant", "zh-Hans"};
        // The same tie with the scripts swapped: here the last reading is the one that differs.
        QTest::addRow("han re-read, a later tie keeps the first")
            << Readings{{"zh-Hans+zh-Hant", {{"你好"}, 90}},
                        {"zh-Hant", {{"你好"}, 50}},
                        {"zh-Hans", {{"世界"}, 50}}}
            << "你好" << latinOnly + QStringList{"zh-Hant", "zh-Hans"};
        QTest::addRow("nothing read") << Readings{} << "" << latinOnly;
    }
    void recognizeRegion()
    {
        QFETCH(Readings, readings);
        QFETCH(QString, expected);
        QFETCH(QStringList, asked);
        FakeRegionRecognizer fake;
        fake.readings = readings;
        const QImage image(10, 10, QImage::Format_RGB32);
        QCOMPARE(RegionRecognition::recognizeRegion(image, fake, dict, {"zh-Hans", "zh-Hant", "en-US", "fr-FR"}),
                 expected);
        QCOMPARE(fake.askedLanguages, asked);
    }

    void lineAround_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("models");
        QTest::addColumn<QRectF>("band");
        // The band spans the width of the screen, from 110 above the point to 40 below it: 400
        // gives 290 to 440. The text is found across the blanks of the line, which is returned
        // with them.
        QTest::addRow("spaced han line") << "中国人" << QPointF(300, 400) << "我 是 中 国 人" << "zh-Hans+zh-Hant"
                                         << QRectF(0, 290, 1280, 150);
        QTest::addRow("latin line") << "Marie," << QPointF(300, 400) << "Bonjour Marie, ça va ?" << "fr-FR+en-US"
                                    << QRectF(0, 290, 1280, 150);
        // 50 - 110 falls above the screen, so the band starts at 0 and still ends at 50 + 40 = 90.
        QTest::addRow("band cut at the top") << "Marie," << QPointF(300, 50) << "Bonjour Marie, ça va ?" << "fr-FR+en-US"
                                             << QRectF(0, 0, 1280, 90);
        // Past 12 characters nothing is captured or read, so the models and the band stay empty.
        QTest::addRow("13 characters get no line") << "abcdefghijklm" << QPointF(300, 400) << "" << "" << QRectF();
        // 13 characters with the blank, 12 without: blanks count neither towards the limit nor in
        // the search.
        QTest::addRow("12 with spaces do") << "abcdef ghijkl" << QPointF(300, 400) << "x abcdefghijkl" << "fr-FR+en-US"
                                           << QRectF(0, 290, 1280, 150);
        QTest::addRow("off every screen") << "Marie" << QPointF(3000, 400) << "" << "" << QRectF();
        // The capture and the reading both take place; the search through the lines is what comes
        // back empty.
        QTest::addRow("no line holds it") << "Paul" << QPointF(300, 400) << "" << "fr-FR+en-US" << QRectF(0, 290, 1280, 150);
    }
    void lineAround()
    {
        QFETCH(QString, text);
        QFETCH(QPointF, point);
        QFETCH(QString, expected);
        QFETCH(QString, models);
        QFETCH(QRectF, band);
        FakeRegionRecognizer fake;
        fake.answerLines = {{"Titre", QRectF(0, 300, 100, 20)},
                            {"Bonjour Marie, ça va ?", QRectF(0, 330, 300, 20)},
                            {"我 是 中 国 人", QRectF(0, 360, 300, 20)},
                            {"x abcdefghijkl", QRectF(0, 390, 300, 20)}};
        // One list of models is given for all rows, and the text picks from it: Han asks for the
        // Chinese pair, Latin for French and English together.
        QCOMPARE(RegionRecognition::lineAround(text, point, fake, regionModels(false, false, false, false)), expected);
        // value(0) gives a default when the list is empty, which is what the rows with no reading
        // and no capture expect.
        QCOMPARE(fake.askedLines.value(0), models);
        QCOMPARE(fake.capturedRects.value(0), band);
    }

    void lineAroundGivesUpOnALateCapture()
    {
        // Held by pointer so that it can be destroyed at a chosen point, after the checks made
        // while the capture is still under way.
        auto fake = std::make_unique<FakeRegionRecognizer>();
        fake->answerLines = {{"Bonjour Marie", QRectF(0, 330, 300, 20)}};
        // Longer than the wait under test: lineAround has to come back empty before these 3000 ms
        // are over.
        fake->captureDelay = std::chrono::milliseconds(3000);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(RegionRecognition::lineAround(QStringLiteral("Marie"), QPointF(300, 400), *fake,
                                               regionModels(false, false, false, false)),
                 QString());
        // The lower bound shows that the capture was waited for and not skipped.
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(fake->askedLines.isEmpty());
        // Has to be checked before the reset. 0 shows that the call returned ahead of the capture.
        QCOMPARE(fake->landed.load(), 0);
        fake.reset(); // waits for the late capture to land into its holder
    }
};

QTEST_GUILESS_MAIN(RegionRecognitionTest)
#include "tst_regionrecognition.moc"
