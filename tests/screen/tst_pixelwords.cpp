#include "bubblepresenter.h"
#include "builtdata.h"
#include "cedict.h"
#include "lookupfakes.h"
#include "ocrpasses.h"
#include "recognitionfakes.h"
#include "screenfixture.h"
#include "screenimage.h"
#include "tesseractrecognizer.h"

#include <QFile>
#include <atomic>
#include <thread>
#include <QPainter>
#include <QTest>

// Saved captures of windows whose text is only pixels (made by
// tests/data/screen/windows/make-captures.sh): an image window, GTK labels
// without accessibility, Qt labels and xterm. Each is read at a character by
// the real recogniser and weighed on the dictionaries the build makes: the
// read gives the word there, or nothing; never another word with confidence,
// and never simplified text back in traditional characters.

class PixelWordsTest : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    CEDict dict;
    std::shared_ptr<TesseractRecognizer> recognizer;

    // Where the pointer rests on the screen: far from its edges, so that the
    // capture around it is whole.
    static constexpr QPointF kRest{640, 400};

    // The read of a saved capture at `at`, its point under the pointer, for
    // a reader of `script`, chosen or (`known` false) guessed from the voice.
    OcrStage::Outcome readCapture(const QString &capture, QPointF at, const QString &script = QStringLiteral("zh-Hans"),
                                  bool known = true, bool everyLanguage = false)
    {
        const QImage shot(QStringLiteral(ORLYN_TEST_DATA "/screen/windows/") + capture + QStringLiteral(".png"));
        if (shot.isNull())
            return {std::nullopt, QStringLiteral("no capture ") + capture};
        // The screen around the pointer: the capture with the character
        // under the pointer, on the window's own ground.
        auto screen = std::make_shared<MemoryScreenCapture>();
        screen->image = QImage(int(OcrPasses::kCaptureWidth), int(OcrPasses::kCaptureHeight), QImage::Format_RGB32);
        screen->image.fill(shot.pixel(shot.width() - 1, 0));
        {
            QPainter p(&screen->image);
            p.drawImage(QPointF(OcrPasses::kCaptureWidth / 2, OcrPasses::kCaptureHeight / 2) - at, shot);
        }
        OcrPasses passes(
            recognizer, screen, OCRCache::shared(), [script] { return script; }, [known] { return known; });
        Snapshot snapshot;
        snapshot.zh = true;
        snapshot.en = true;
        if (!everyLanguage)
            return passes.lookupOCR({QStringLiteral("zh"), QStringLiteral("latin")}, kRest, 1.0, dict, snapshot);
        snapshot.th = snapshot.ja = snapshot.ru = snapshot.fr = snapshot.pl = true;
        return passes.lookupOCR({QStringLiteral("zh"), QStringLiteral("th"), QStringLiteral("ja"), QStringLiteral("ru"),
                                 QStringLiteral("latin")},
                                kRest, 1.0, dict, snapshot);
    }

    // The space-separated word that holds a hit's character.
    static QString wordOf(const OcrHitTest::Hit &hit)
    {
        const qsizetype from = hit.text.lastIndexOf(u' ', hit.index) + 1;
        const qsizetype space = hit.text.indexOf(u' ', hit.index);
        return hit.text.mid(from, space < 0 ? -1 : space - from);
    }

private slots:
    void initTestCase()
    {
        f.install();
        const QString built = QStringLiteral(ORLYN_BUILT_DATA "/");
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"), QStringLiteral("unihan.tsv"), QStringLiteral("wordfreq.tsv"));
        dict.load(built + "cedict.txt", built + "unihan.tsv", built + "wordfreq.tsv");
        QVERIFY(dict.loaded());
        recognizer = std::make_shared<TesseractRecognizer>();
        QVERIFY2(recognizer->languages().contains(QStringLiteral("zh-Hans")) &&
                     recognizer->languages().contains(QStringLiteral("zh-Hant")),
                 "the Chinese models are needed (tesseract-ocr-chi-sim, tesseract-ocr-chi-tra)");
    }

    void init() { OCRCache::shared().clear(); }

    // The GTK label's window on a dark desktop, by the screen's edges and in
    // its middle: the capture around the pointer, cut by an edge, holds
    // more desktop than window. Read at 图, for a reader who chose the
    // simplified script and for a new one whose script is guessed from the
    // Taiwan voice. And a narrow label whose sentence wraps over two lines,
    // read at 看 on the first.
    void aWindowByTheScreensEdgeReadsItsWord_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QPoint>("window"); // its top left on the screen
        QTest::addColumn<QPointF>("at");    // the character's middle in the window
        QTest::addColumn<QString>("word");  // the right word's key
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("known"); // chosen, or only guessed
        const QList<std::pair<const char *, QPoint>> places = {{"top left corner", QPoint(0, 0)},
                                                               {"bottom right corner", QPoint(860, 720)},
                                                               {"middle", QPoint(400, 450)}};
        for (const auto &[name, at] : places) {
            QTest::addRow("%s, simplified chosen", name)
                << "gtk28" << at << QPointF(167, 40) << "zh:图书馆" << QStringLiteral("zh-Hans") << true;
            QTest::addRow("%s, new reader", name)
                << "gtk28" << at << QPointF(167, 40) << "zh:图书馆" << QStringLiteral("zh-Hant") << false;
        }
        QTest::addRow("two lines, middle, simplified chosen")
            << "gtk28-wrapped" << QPoint(300, 300) << QPointF(154, 21) << "zh:看书" << QStringLiteral("zh-Hans") << true;
    }
    void aWindowByTheScreensEdgeReadsItsWord()
    {
        QFETCH(QString, capture);
        QFETCH(QPoint, window);
        QFETCH(QPointF, at);
        QFETCH(QString, word);
        QFETCH(QString, script);
        QFETCH(bool, known);
        auto screen = std::make_shared<ScreenImage>();
        screen->image.fill(Qt::black);
        QPainter(&screen->image)
            .drawImage(window, QImage(QStringLiteral(ORLYN_TEST_DATA "/screen/windows/%1.png").arg(capture)));
        OcrPasses passes(
            recognizer, screen, OCRCache::shared(), [script] { return script; }, [known] { return known; });
        Snapshot snapshot;
        snapshot.zh = true;
        snapshot.en = true;
        const OcrStage::Outcome outcome = passes.lookupOCR({QStringLiteral("zh"), QStringLiteral("latin")},
                                                           QPointF(window) + at, 1.0, dict, snapshot);
        QVERIFY2(outcome.result, qPrintable(outcome.step));
        QCOMPARE(outcome.result->key(), word);
    }

    // A terminal (xterm) beside the black desktop, at the screen's top edge
    // and lower down: a rest on the line's first letter, on its first ink
    // column, and on a later word's first ink column finds the line there,
    // with the word under the pointer.
    void aTerminalLineByTheDesktopIsReadAtThePointer_data()
    {
        QTest::addColumn<int>("screenY"); // where the saved capture's top stands
        QTest::addColumn<QPointF>("at");  // in the saved capture
        QTest::addColumn<QString>("word");
        for (const int y : {0, 300})
            QTest::addRow("first ink column of school's s, screen y %d", y) << y << QPointF(214, 19) << "school";
    }
    void aTerminalLineByTheDesktopIsReadAtThePointer()
    {
        QFETCH(int, screenY);
        QFETCH(QPointF, at);
        QFETCH(QString, word);
        auto screen = std::make_shared<ScreenImage>();
        screen->image.fill(Qt::black);
        QPainter(&screen->image)
            .drawImage(QPoint(0, screenY), QImage(QStringLiteral(ORLYN_TEST_DATA "/screen/windows/screen-top-xterm.png")));
        OcrPasses passes(recognizer, screen, OCRCache::shared());
        const QList<OcrHitTest::Hit> hits = passes.ocrHits({QStringLiteral("latin")}, at + QPointF(0, screenY), 1.0,
                                                           {QStringLiteral("en")})
                                                .value(QStringLiteral("latin"));
        QVERIFY2(!hits.isEmpty(), "no line read under the pointer");
        QVERIFY2(wordOf(hits.first()) == word, qPrintable(hits.first().text + QStringLiteral(" at ") +
                                                           QString::number(hits.first().index)));
    }

    // A rest on a terminal's first word while the recognition model it
    // needs still loads (slowly, on a busy machine), whether the pointer's
    // way there started loading it or the read itself does: the read waits
    // for the model and finds the word, never nothing for want of a model.
    void aRestWhileItsModelLoadsReadsItsWord_data()
    {
        QTest::addColumn<bool>("preparedOnTheWay");
        QTest::addRow("loading since the pointer's way there") << true;
        QTest::addRow("loaded by the read") << false;
    }
    void aRestWhileItsModelLoadsReadsItsWord()
    {
        QFETCH(bool, preparedOnTheWay);
        using namespace std::chrono_literals;
        auto engines = std::make_shared<TesseractEngines>(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        std::atomic<int> loads{0};
        engines->setLoadObserver([&loads](const QString &) {
            ++loads;
            std::this_thread::sleep_for(1500ms);
        });
        auto slow = std::make_shared<TesseractRecognizer>(engines, TesseractEngines::Keep::byOutcome);
        auto screen = std::make_shared<ScreenImage>();
        screen->image.fill(Qt::black);
        QPainter(&screen->image)
            .drawImage(QPoint(0, 0), QImage(QStringLiteral(ORLYN_TEST_DATA "/screen/windows/screen-top-xterm.png")));
        OcrPasses passes(slow, screen, OCRCache::shared());
        const QStringList latin{QStringLiteral("en")};
        if (preparedOnTheWay) {
            QCOMPARE(passes.prepareRead({QStringLiteral("latin")}, latin), QStringList{QStringLiteral("en-US")});
            QTRY_COMPARE_WITH_TIMEOUT(loads.load(), 1, 10000);
            QVERIFY(passes.readPrepared({QStringLiteral("latin")}, latin));
        }
        // Four pixels into hello's first letter, the line at the screen's top.
        const QList<OcrHitTest::Hit> hits =
            passes.ocrHits({QStringLiteral("latin")}, QPointF(110, 19), 1.0, latin).value(QStringLiteral("latin"));
        QVERIFY2(!hits.isEmpty(), "no line read under the pointer");
        QCOMPARE(wordOf(hits.first()), QStringLiteral("hello"));
        // One load of the one model the read needed.
        QCOMPARE(loads.load(), 1);
        QVERIFY(passes.readPrepared({QStringLiteral("latin")}, latin));
        engines->stop();
    }

    // A GTK label without accessibility, 我们今天去北京大学图书馆看书。 Il
    // pleut., read by a reader whose script is guessed: rests along it one
    // after the other, each on the lines the one before cached. The
    // simplified model's boxes put the pointer a character off (我们 touch,
    // and the Latin words after them skew the widths), which laid its
    // reading against the traditional one's at the wrong place: each
    // contradicted the other at 看书, and nothing showed.
    void laterRestsAlongAMixedLineReadTheirWords()
    {
        auto screen = std::make_shared<ScreenImage>();
        screen->image.fill(Qt::black);
        const QPoint window(40, 300);
        QPainter(&screen->image)
            .drawImage(window, QImage(QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtk28-pleut.png")));
        OcrPasses passes(
            recognizer, screen, OCRCache::shared(), [] { return QStringLiteral("zh-Hant"); }, [] { return false; });
        Snapshot snapshot;
        snapshot.zh = snapshot.fr = snapshot.en = true;
        const QList<std::pair<double, QString>> rests{
            {266, "zh:图书馆"}, {490, ""}, {350, "zh:看书"}, {378, "zh:看书"}, {266, "zh:图书馆"}};
        for (const auto &[x, word] : rests) {
            const OcrStage::Outcome out = passes.lookupOCR({QStringLiteral("zh"), QStringLiteral("latin")},
                                                           QPointF(window) + QPointF(x, 40), 1.0, dict, snapshot);
            if (!word.isEmpty())
                QVERIFY2(out.result && out.result->key() == word,
                         qPrintable(QString::number(x) + u' ' + (out.result ? out.result->key() : QString()) +
                                    QStringLiteral(" after ") + out.step));
        }
    }

    void aCharacterReadsItsWordOrNothing_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QPointF>("at");     // the character's middle in the capture
        QTest::addColumn<QString>("word");   // the right word's key
        QTest::addColumn<bool>("orNothing"); // whether no word is right too
        // 我在图书馆看书。 in simplified characters: the word, in them.
        QTest::addRow("image window, 28 px, on 图") << "image28" << QPointF(167, 40) << "zh:图书馆" << false;
        QTest::addRow("GTK label, 28 px, on 图") << "gtk28" << QPointF(167, 40) << "zh:图书馆" << false;
        QTest::addRow("GTK label, 28 px, on 馆") << "gtk28" << QPointF(223, 40) << "zh:图书馆" << false;
        QTest::addRow("GTK label, 28 px, on 看") << "gtk28" << QPointF(251, 40) << "zh:看书" << false;
        QTest::addRow("GTK label, 16 px, on 图") << "gtk16" << QPointF(185, 40) << "zh:图书馆" << false;
        QTest::addRow("Qt label, 28 px, on 图") << "qt28" << QPointF(167, 40) << "zh:图书馆" << false;
        QTest::addRow("Qt label, 28 px, on 书") << "qt28" << QPointF(195, 40) << "zh:图书馆" << false;
        QTest::addRow("Qt label, 16 px, on 图") << "qt16" << QPointF(185, 40) << "zh:图书馆" << false;
        QTest::addRow("Qt label, 28 px, 图书馆 alone") << "library28" << QPointF(181, 40) << "zh:图书馆" << false;
        QTest::addRow("Qt label, 28 px, on 北") << "university28" << QPointF(224, 40) << "zh:北京大学" << false;
        // The same line as Firefox ESR draws tests/data/browser/page.html, cut
        // from the browser session's screen: the traditional model reads 图
        // there as 回 in a line of traditional forms, surely.
        QTest::addRow("Firefox page, 40 px, on 图") << "firefox40" << QPointF(140, 64) << "zh:图书馆" << true;
        // 我們學習筆畫 in traditional characters, in a terminal.
        QTest::addRow("xterm, on 筆") << "xterm-traditional" << QPointF(171, 16) << "zh:筆畫" << true;
        QTest::addRow("xterm, on 學") << "xterm-traditional" << QPointF(91, 16) << "zh:學習" << true;
        // 私は大学に行きます, Japanese, with only Chinese and English read.
        QTest::addRow("xterm, Japanese, on 大") << "xterm-japanese" << QPointF(91, 17) << "zh:大学" << true;
    }

    void aCharacterReadsItsWordOrNothing()
    {
        QFETCH(QString, capture);
        QFETCH(QPointF, at);
        QFETCH(QString, word);
        QFETCH(bool, orNothing);
        const OcrStage::Outcome outcome = readCapture(capture, at);
        const QString read = outcome.result ? outcome.result->key() : QString();
        const QString trace = read + QStringLiteral(" after ") + outcome.step;
        if (orNothing) {
            // Each model reads the other script's glyphs as its own script:
            // traditional text read by the simplified model, the user's,
            // gives the same word in the user's script.
            const QString simplified = QStringLiteral("zh:") + dict.convertScript(word.mid(3), CEDict::Script::Simplified);
            QVERIFY2(read.isEmpty() || read == word || read == simplified, qPrintable(trace));
        } else {
            QVERIFY2(read == word, qPrintable(trace));
            // Its sentence as the screen shows it, in simplified characters.
            const QString context = outcome.result->context;
            QVERIFY2(!context.isEmpty() && dict.convertScript(context, CEDict::Script::Simplified) == context,
                     qPrintable(context));
        }
        qInfo("%s", qPrintable(trace));
    }

    // A new user's settings: no script chosen, the Taiwan voice, whose
    // script is only a guess. Each Chinese model reads the other script's
    // glyphs as its own, surely: the word comes in the script the screen
    // shows, with its sentence in it, or no word comes.
    void aNewReaderGetsTheScriptDrawn_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence"); // empty: the word alone is checked
        QTest::addColumn<bool>("orNothing");
        const QString library = QStringLiteral("我在图书馆看书。");
        QTest::addRow("Qt label, on 图") << "qt28" << QPointF(167, 40) << "zh:图书馆" << library << false;
        QTest::addRow("GTK label, on 看") << "gtk28" << QPointF(251, 40) << "zh:看书" << library << false;
        QTest::addRow("GTK label, 16 px, on 图") << "gtk16" << QPointF(185, 40) << "zh:图书馆" << library << false;
        QTest::addRow("image window, on 馆") << "image28" << QPointF(223, 40) << "zh:图书馆" << library << false;
        QTest::addRow("Qt label, on 北") << "university28" << QPointF(224, 40) << "zh:北京大学"
                                         << QStringLiteral("我们今天去北京大学。") << false;
        QTest::addRow("Qt label, traditional, on 北")
            << "university28-traditional" << QPointF(224, 40) << "zh:北京大學"
            << QStringLiteral("我們今天去北京大學。") << false;
        QTest::addRow("xterm, traditional, on 筆") << "xterm-traditional" << QPointF(171, 16) << "zh:筆畫"
                                                    << QString() << true;
        QTest::addRow("xterm, traditional, on 學") << "xterm-traditional" << QPointF(91, 16) << "zh:學習"
                                                    << QString() << true;
    }

    void aNewReaderGetsTheScriptDrawn()
    {
        QFETCH(QString, capture);
        QFETCH(QPointF, at);
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(bool, orNothing);
        const OcrStage::Outcome outcome = readCapture(capture, at, QStringLiteral("zh-Hant"), false);
        const QString read = outcome.result ? outcome.result->key() : QString();
        const QString trace = read + QStringLiteral(" after ") + outcome.step;
        qInfo("%s", qPrintable(trace));
        if (orNothing && read.isEmpty())
            return;
        QVERIFY2(read == word, qPrintable(trace));
        if (!sentence.isEmpty())
            QCOMPARE(outcome.result->context, sentence);
    }

    // Every language read: the Japanese model reads a Chinese line too, as
    // its own script, with look-alikes (園 for 图, 国 for 图) and sure of
    // some; the two Chinese scripts' models each read characters only their
    // script has. The Chinese word drawn comes, never a look-alike; a
    // Japanese line gives no Chinese word.
    void everyLanguageReadGivesTheWordDrawn_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("word"); // "" no Chinese word
        QTest::addRow("xterm, 11 pt, on 图") << "xterm-library" << QPointF(74, 14) << "zh-Hans" << true
                                             << "zh:图书馆";
        QTest::addRow("xterm, 11 pt, new reader, on 图")
            << "xterm-library" << QPointF(74, 14) << "zh-Hant" << false << "zh:图书馆";
        QTest::addRow("xterm, 14 pt, new reader, on 图")
            << "xterm-university-library" << QPointF(371, 17) << "zh-Hant" << false << "zh:图书馆";
        QTest::addRow("xterm, 14 pt, on 大") << "xterm-university-library" << QPointF(291, 17) << "zh-Hans" << true
                                              << "zh:北京大学";
        QTest::addRow("Qt label, new reader, on 书")
            << "qt28-university-library" << QPointF(224, 40) << "zh-Hant" << false << "zh:图书馆";
        QTest::addRow("GTK line with Latin words, new reader, on 图")
            << "gtk28-latin" << QPointF(70, 40) << "zh-Hant" << false << "zh:图书馆";
        QTest::addRow("GTK line with Latin words, on 馆") << "gtk28-latin" << QPointF(126, 40) << "zh-Hans" << true
                                                          << "zh:图书馆";
        // A line of French, English, Chinese and Japanese sentences: the
        // kana of the Japanese one do not make the Chinese words Japanese.
        for (const auto &[name, x] : {std::pair("图", 482), std::pair("书", 510), std::pair("馆", 538)})
            QTest::addRow("GTK line of four languages, on %s", name)
                << "gtk28-mixed" << QPointF(x, 42) << "zh-Hans" << true << "zh:图书馆";
        QTest::addRow("xterm, Japanese, on 大") << "xterm-japanese" << QPointF(91, 17) << "zh-Hans" << true << "";
        QTest::addRow("xterm, Japanese, on は") << "xterm-japanese" << QPointF(51, 17) << "zh-Hans" << true << "";
    }
    void everyLanguageReadGivesTheWordDrawn()
    {
        QFETCH(QString, capture);
        QFETCH(QPointF, at);
        QFETCH(QString, script);
        QFETCH(bool, known);
        QFETCH(QString, word);
        const OcrStage::Outcome outcome = readCapture(capture, at, script, known, true);
        const QString read = outcome.result ? outcome.result->key() : QString();
        const QString trace = read + QStringLiteral(" after ") + outcome.step;
        qInfo("%s", qPrintable(trace));
        if (word.isEmpty())
            QVERIFY2(!read.startsWith(u"zh:"), qPrintable(trace));
        else
            QVERIFY2(read == word, qPrintable(trace));
    }

    // A focused terminal (xterm, its Chinese in the wide font) shows its
    // block cursor after the line: a solid cell the recognisers read as a
    // character (量, 国, 目 after 。) that joined the word before it (上海
    // read 海量) or turned the line to traditional characters; and the small
    // window stands on the dark desktop, which fills most of the capture.
    // Without the focus the cursor is the cell's outline, read likewise.
    // With every language read, each character gives its word and the line
    // as drawn, wherever on it the pointer rests.
    void aTerminalLineWithItsCursorReadsEachWord_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        const QString train = QStringLiteral("我们坐火车去上海。");
        const QString phone = QStringLiteral("他的手机没有电了。");
        const QString bike = QStringLiteral("她买了一辆新自行车。");
        QTest::addRow("12 pt, on 我") << "xterm-train-cursor" << QPointF(14, 10) << "zh:我们" << train;
        QTest::addRow("12 pt, on 火") << "xterm-train-cursor" << QPointF(74, 10) << "zh:火车" << train;
        QTest::addRow("12 pt, on 上") << "xterm-train-cursor" << QPointF(134, 10) << "zh:上海" << train;
        QTest::addRow("12 pt, on 海") << "xterm-train-cursor" << QPointF(154, 10) << "zh:上海" << train;
        QTest::addRow("13 pt, on 他") << "xterm-phone-cursor" << QPointF(15, 11) << "zh:他" << phone;
        QTest::addRow("13 pt, on 手") << "xterm-phone-cursor" << QPointF(59, 11) << "zh:手机" << phone;
        QTest::addRow("13 pt, on 有") << "xterm-phone-cursor" << QPointF(125, 11) << "zh:没有" << phone;
        QTest::addRow("13 pt, on 电") << "xterm-phone-cursor" << QPointF(147, 11) << "zh:电" << phone;
        QTest::addRow("11 pt, on 买") << "xterm-bike-cursor" << QPointF(31, 9) << "zh:买" << bike;
        QTest::addRow("11 pt, on 辆") << "xterm-bike-cursor" << QPointF(85, 9) << "zh:辆" << bike;
        QTest::addRow("11 pt, on 自") << "xterm-bike-cursor" << QPointF(121, 9) << "zh:自行车" << bike;
        QTest::addRow("11 pt, on 车") << "xterm-bike-cursor" << QPointF(157, 9) << "zh:自行车" << bike;
        // Without the focus, the cursor is the cell's outline.
        QTest::addRow("10 pt, unfocused, on 新") << "xterm-bike-outline" << QPointF(92, 8) << "zh:新" << bike;
        QTest::addRow("10 pt, unfocused, on 行") << "xterm-bike-outline" << QPointF(124, 8) << "zh:自行车" << bike;
        QTest::addRow("13 pt, unfocused, on 坐") << "xterm-train-outline" << QPointF(59, 11) << "zh:坐" << train;
        QTest::addRow("13 pt, unfocused, on 海") << "xterm-train-outline" << QPointF(169, 11) << "zh:上海" << train;
        // A terminal one line high on a dark desktop: the desktop above and
        // below it holds more of the pointer's surroundings than the
        // terminal's own ground.
        const QString subway = QStringLiteral("我们明天坐地铁去机场");
        const QString kitchen = QStringLiteral("妈妈在厨房里做饭");
        const QString milk = QStringLiteral("他每天早上喝牛奶");
        QTest::addRow("one line, 13 pt, on 们") << "term13-subway" << QPointF(93, 53) << "zh:我们" << subway;
        QTest::addRow("one line, 13 pt, on 铁") << "term13-subway" << QPointF(203, 53) << "zh:地铁" << subway;
        QTest::addRow("one line, 13 pt, on 场") << "term13-subway" << QPointF(269, 53) << "zh:机场" << subway;
        QTest::addRow("one line, 15 pt, on 妈") << "term15-kitchen" << QPointF(73, 55) << "zh:妈妈" << kitchen;
        QTest::addRow("one line, 15 pt, on 厨") << "term15-kitchen" << QPointF(151, 55) << "zh:厨房" << kitchen;
        QTest::addRow("one line, 15 pt, on 饭") << "term15-kitchen" << QPointF(255, 55) << "zh:做饭" << kitchen;
        QTest::addRow("one line, 17 pt, on 他") << "term17-milk" << QPointF(74, 56) << "zh:他" << milk;
        QTest::addRow("one line, 17 pt, on 上") << "term17-milk" << QPointF(186, 56) << "zh:早上" << milk;
        QTest::addRow("one line, 17 pt, on 奶") << "term17-milk" << QPointF(270, 56) << "zh:牛奶" << milk;
        // A terminal one line high whose Latin font is the wide one too: its
        // characters stand a character apart, a blank cell between two
        // characters of one word. Its line ends with no stop, so the sentence
        // is looked for below it, where the terminal's white edge meets the
        // desktop: that edge is no line (read as «(CC 交» after it).
        const QString park = QStringLiteral("我们下午在公园散步");
        const QString film = QStringLiteral("昨天晚上我们看电影");
        const QString weather = QStringLiteral("今天早上天气很好");
        const QString study = QStringLiteral("她明年要去美国留学");
        QTest::addRow("wide cells, 12 pt, on 下") << "mono12-park" << QPointF(118, 54) << "zh:下午" << park;
        QTest::addRow("wide cells, 12 pt, on 园") << "mono12-park" << QPointF(253, 54) << "zh:公园" << park;
        // At a character's edge, a blank half cell from the next one.
        QTest::addRow("wide cells, 12 pt, right edge of 下") << "mono12-park" << QPointF(126, 61) << "zh:下午" << park;
        QTest::addRow("wide cells, 12 pt, left edge of 园") << "mono12-park" << QPointF(245, 47) << "zh:公园" << park;
        QTest::addRow("wide cells, 12 pt, on 昨") << "mono12-film" << QPointF(50, 54) << "zh:昨天" << film;
        QTest::addRow("wide cells, 12 pt, on 晚") << "mono12-film" << QPointF(118, 54) << "zh:晚上" << film;
        QTest::addRow("wide cells, 12 pt, on 电") << "mono12-film" << QPointF(288, 54) << "zh:电影" << film;
        QTest::addRow("wide cells, 12 pt, on 影") << "mono12-film" << QPointF(322, 54) << "zh:电影" << film;
        QTest::addRow("wide cells, 14 pt, on 上") << "mono14-weather" << QPointF(171, 56) << "zh:早上" << weather;
        QTest::addRow("wide cells, 14 pt, on 气") << "mono14-weather" << QPointF(251, 56) << "zh:天气" << weather;
        QTest::addRow("wide cells, 11 pt, on 明") << "mono11-study" << QPointF(81, 53) << "zh:明年" << study;
        QTest::addRow("wide cells, 11 pt, on 国") << "mono11-study" << QPointF(241, 53) << "zh:美国" << study;
        QTest::addRow("wide cells, 11 pt, on 留") << "mono11-study" << QPointF(273, 53) << "zh:留学" << study;
    }
    void aTerminalLineWithItsCursorReadsEachWord()
    {
        QFETCH(QString, capture);
        QFETCH(QPointF, at);
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        const OcrStage::Outcome outcome = readCapture(capture, at, QStringLiteral("zh-Hans"), true, true);
        const QString read = outcome.result ? outcome.result->key() : QString();
        QVERIFY2(read == word, qPrintable(read + QStringLiteral(" after ") + outcome.step));
        QCOMPARE(outcome.result->context, sentence);
    }

    // A word kept from the bubble of a read of simplified text is kept as
    // it was read: in simplified characters, with its sentence in them.
    void aWordKeptFromSimplifiedTextStaysSimplified()
    {
        const OcrStage::Outcome outcome = readCapture(QStringLiteral("university28"), QPointF(224, 40));
        QVERIFY2(outcome.result, qPrintable(outcome.step));
        LookupRig rig;
        rig.lookup->bubbles().showResult(*outcome.result, false, {10, 10});
        const std::shared_ptr<TranslationModel> model = rig.state().currentModel.lock();
        QVERIFY(model && model->save);
        model->save();
        QCOMPARE(rig.kept->keptWord, QStringLiteral("北京大学"));
        QCOMPARE(rig.kept->keptReading.simp, QStringLiteral("北京大学"));
        QCOMPARE(rig.kept->keptReading.trad, QStringLiteral("北京大學"));
        QCOMPARE(rig.kept->keptContext, QStringLiteral("我们今天去北京大学。"));
    }

    // A paragraph laid out on a screen in lines of `first` then `second`,
    // 28 px text, `pitch` pixels from baseline to baseline; read at `at`, a
    // point of the screen.
    void aSentenceGoesOnInTheLineBelow_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<QString>("sentence");
        const QString first = QStringLiteral("我们今天去北京大学看书，");
        const QString second = QStringLiteral("然后回家吃饭。");
        QTest::addRow("a sentence over two lines") << first << second << 40 << first + second;
        QTest::addRow("a paragraph gap stops it") << first << second << 110 << first;
        QTest::addRow("a line that ends its sentence")
            << QStringLiteral("我们今天去北京大学看书。") << second << 40 << QStringLiteral("我们今天去北京大学看书。");
    }

    void aSentenceGoesOnInTheLineBelow()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, pitch);
        auto screen = std::make_shared<ScreenImage>();
        screen->image.fill(QColor(0xfb, 0xfb, 0xfa));
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(28);
        const QPointF start(300, 380); // the first line's baseline
        {
            QPainter p(&screen->image);
            p.setFont(font);
            p.setPen(QColor(0x1a, 0x1a, 0x1a));
            p.drawText(start, first);
            p.drawText(start + QPointF(0, pitch), second);
        }
        // On 北, the sixth character.
        const QFontMetricsF m(font);
        const QPointF onWord = start + QPointF(m.horizontalAdvance(first.left(5)) + 14, -m.ascent() / 2);
        OcrPasses passes(recognizer, screen, OCRCache::shared(), [] { return QStringLiteral("zh-Hans"); });
        Snapshot snapshot;
        snapshot.zh = true;
        const OcrStage::Outcome outcome = passes.lookupOCR({QStringLiteral("zh")}, onWord, 1.0, dict, snapshot);
        QVERIFY2(outcome.result, qPrintable(outcome.step));
        QCOMPARE(outcome.result->key(), QStringLiteral("zh:北京大学"));
        QTEST(outcome.result->context, "sentence");
    }

};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PixelWordsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pixelwords.moc"
