#include "builtdata.h"
#include "cedict.h"
#include "hoverlookup.h"
#include "ocrpasses.h"
#include "renderedline.h"
#include "screenfixture.h"
#include "screenimage.h"
#include "tesseractrecognizer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

// Everyday Chinese lines drawn as a screen shows them and read by their
// pixels with the real recogniser, on the dictionaries the build makes: a
// rest on any Chinese character gives the word that the accessible text of
// the same line gives at that character (the same lookup on the line's
// text), never nothing and never a neighbour's word.
class PixelRestWordsTest : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    CEDict dict;
    std::shared_ptr<TesseractRecognizer> recognizer;

    // Where the drawn strip stands on the screen: far from its edges.
    static constexpr QPoint kOrigin{200, 200};

    // The drawn strip on a screen of its own ground, at kOrigin.
    static std::shared_ptr<ScreenImage> onScreen(const RenderedLine &drawn)
    {
        auto screen = std::make_shared<ScreenImage>();
        screen->image.fill(drawn.image.pixel(0, 0));
        QPainter(&screen->image).drawImage(kOrigin, drawn.image);
        return screen;
    }

    static Snapshot chineseAndEnglish()
    {
        Snapshot snapshot;
        snapshot.zh = true;
        snapshot.en = true;
        return snapshot;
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
        QVERIFY2(recognizer->languages().contains(QStringLiteral("zh-Hans")),
                 "the simplified Chinese model is needed (tesseract-ocr-chi-sim)");
    }

    void init() { OCRCache::shared().clear(); }

    void everyCharacterGivesTheWordItsTextGives_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("scriptKnown"); // the simplified script chosen, or a new reader's guess
        const QStringList lines{
            QStringLiteral("他见多识广，我们今天去北京大学图书馆看书。"),
            QStringLiteral("他见多识广，我们今天去北京大学图书馆看书。 Il pleut. Viens vite !"),
            QStringLiteral("我妈妈每天早上在公园里跑步。"),
            QStringLiteral("我妈妈每天早上在公园里跑步。 We walk home."),
            QStringLiteral("明天我们一起去超市买水果吧。"),
            QStringLiteral("明天我们一起去超市买水果吧。 See you soon."),
        };
        for (const bool known : {true, false})
            for (const int pixels : {16, 30})
                for (const QString &line : lines)
                    QTest::addRow("%s, %d px, %s", qPrintable(line), pixels, known ? "chosen" : "guessed")
                        << line << pixels << known;
    }
    // Each Chinese character of the line rested on in turn, at its middle,
    // each read from a fresh capture.
    void everyCharacterGivesTheWordItsTextGives()
    {
        QFETCH(QString, line);
        QFETCH(int, pixels);
        QFETCH(bool, scriptKnown);
        const RenderedLine drawn = RenderedLine::draw(line, QStringLiteral("Noto Sans CJK SC"), pixels, false);
        const std::shared_ptr<ScreenImage> screen = onScreen(drawn);
        const Snapshot snapshot = chineseAndEnglish();
        const QList<QStringView> chars = TextCuts::characters(line);
        QStringList wrong;
        qsizetype offset = 0;
        for (qsizetype i = 0; i < chars.size(); offset += chars[i].size(), ++i) {
            if (!CEDict::isHan(chars[i]))
                continue;
            const std::optional<HoverResult> byText = HoverLookup::result(line, offset, dict, snapshot);
            QVERIFY2(byText && !byText->entries.isEmpty(), qPrintable(chars[i].toString()));
            OCRCache::shared().clear();
            OcrPasses passes(recognizer, screen, OCRCache::shared(), [] { return QStringLiteral("zh-Hans"); },
                             [scriptKnown] { return scriptKnown; });
            const OcrStage::Outcome read = passes.lookupOCR({QStringLiteral("zh"), QStringLiteral("latin")},
                                                            drawn.centres[i] + kOrigin, 1.0, dict, snapshot);
            const QString got = read.result ? read.result->text : QStringLiteral("nothing");
            // A reader who chose the simplified script gets it; for a new
            // reader whose script is only guessed, which script's model a
            // tie of the two readings goes to is not weighed here: the word
            // is.
            const QString word = scriptKnown ? got : dict.convertScript(got, CEDict::Script::Simplified);
            if (word != byText->text)
                wrong << QStringLiteral("%1: %2 by its pixels (%3), %4 by its text")
                             .arg(chars[i].toString(), got, read.step, byText->text);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // A Chinese sentence before a Japanese one on the same line, Chinese and
    // Japanese read: the Japanese model's other reading of the Chinese
    // sentence takes none of its words away.
    void aChineseSentenceBesideAJapaneseOneKeepsItsWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("pixels");
        for (const int pixels : {16, 30}) {
            QTest::addRow("银行, %d px", pixels) << QStringLiteral("我的朋友在银行工作。友達は銀行で働いています。") << pixels;
            QTest::addRow("豆浆, %d px", pixels) << QStringLiteral("他每天早上喝豆浆。私は紅茶が好きです。") << pixels;
        }
    }
    void aChineseSentenceBesideAJapaneseOneKeepsItsWords()
    {
        QFETCH(QString, line);
        QFETCH(int, pixels);
        const RenderedLine drawn = RenderedLine::draw(line, QStringLiteral("Noto Sans CJK SC"), pixels, false);
        const std::shared_ptr<ScreenImage> screen = onScreen(drawn);
        Snapshot snapshot;
        snapshot.zh = true;
        snapshot.ja = true;
        const QList<QStringView> chars = TextCuts::characters(line);
        QStringList wrong;
        qsizetype offset = 0;
        // The Chinese sentence's characters, up to its full stop.
        for (qsizetype i = 0; chars[i] != u"。"; offset += chars[i].size(), ++i) {
            const std::optional<HoverResult> byText = HoverLookup::result(line, offset, dict, snapshot);
            QVERIFY2(byText && byText->isChinese(), qPrintable(chars[i].toString()));
            OCRCache::shared().clear();
            OcrPasses passes(recognizer, screen, OCRCache::shared(), [] { return QStringLiteral("zh-Hans"); },
                             [] { return true; });
            const OcrStage::Outcome read = passes.lookupOCR({QStringLiteral("zh"), QStringLiteral("ja")},
                                                            drawn.centres[i] + kOrigin, 1.0, dict, snapshot);
            const QString got = read.result ? read.result->key() : QStringLiteral("nothing");
            if (got != byText->key())
                wrong << QStringLiteral("%1: %2 by its pixels (%3), %4 by its text")
                             .arg(chars[i].toString(), got, read.step, byText->key());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PixelRestWordsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pixelrestwords.moc"
