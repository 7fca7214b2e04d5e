#include "builtcedict.h"
#include "hoverservices.h"
#include "ocrbandreader.h"
#include "ocrlinebuilder.h"
#include "recognitionfakes.h"
#include "textcuts.h"

#include <QScopeGuard>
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
    void prepare(const QStringList &languages) const override
    {
        QMutexLocker lock(&m_preparedLock);
        m_prepared << languages;
    }
    using ScriptedTextRecognizer::prepared;
    QList<QStringList> prepared() const
    {
        QMutexLocker lock(&m_preparedLock);
        return m_prepared;
    }

private:
    mutable QMutex m_preparedLock;
    mutable QList<QStringList> m_prepared;
};

// Reads the line with each model asked and tells which model read it; with
// `onlySurest`, as the real recogniser reads the languages of one call side
// by side, it gives only the first language's reading, or another's when
// that one is clearly surer.
class EveryModelRecognizer : public NearestLineRecognizer
{
public:
    bool onlySurest = false;

    QList<Line> recognize(const QImage &image, const QStringList &languages, QPointF focus) const override
    {
        QList<Line> out;
        for (const QString &language : languages)
            for (Line line : NearestLineRecognizer::recognize(image, {language}, focus)) {
                line.language = language;
                out << line;
            }
        if (!onlySurest || out.isEmpty())
            return out;
        Line best = out.first();
        for (const Line &line : std::as_const(out))
            if (line.confidence > best.confidence + 2)
                best = line;
        return {best};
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

    // A window's title bar under the band, a light bar in a dark picture,
    // reads as a line no model is sure of: Thai letters from the Thai model,
    // digits from the English one. Beside a line read as text it is left
    // out, or it would make the whole text Thai; alone, it is what the band
    // holds. Latin words the language's word list knows are text however
    // unsure the model.
    void aLineReadAsNoTextIsLeftOutBesideText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("top");
        QTest::addColumn<double>("topConfidence");
        QTest::addColumn<double>("subtitleConfidence");
        QTest::addColumn<QStringList>("expected");
        const QString thai = QString::fromUtf8("1แแแ11็11");
        QTest::addRow("a title bar read as Thai over a subtitle")
            << "th-TH" << thai << 37.3 << 96.4 << QStringList{"Bonjour Marie"};
        QTest::addRow("a title bar read as Thai marks on digits, surely enough, over a subtitle")
            << "th-TH" << QString::fromUtf8("1โ111โ1ื0็็รโ(โ") << 62.8 << 96.4 << QStringList{"Bonjour Marie"};
        QTest::addRow("a title bar read as digits over a subtitle")
            << "en-US" << "202020" << 27.2 << 96.4 << QStringList{"Bonjour Marie"};
        QTest::addRow("two lines read as text")
            << "en-US" << "Good evening" << 91.0 << 96.4 << QStringList{"Good evening", "Bonjour Marie"};
        QTest::addRow("an unsure line of known words over a subtitle")
            << "fr-FR" << "Lecteur vidéo" << 52.0 << 96.4 << QStringList{"Lecteur vidéo", "Bonjour Marie"};
        QTest::addRow("nothing read as text") << "th-TH" << thai << 37.3 << 41.0 << QStringList{thai, "Bonjour Marie"};
        QTest::addRow("no confidence told")
            << "th-TH" << QString::fromUtf8("สวัสดีครับ") << -1.0 << -1.0
            << QStringList{QString::fromUtf8("สวัสดีครับ"), "Bonjour Marie"};
        QTest::addRow("a Thai line over a subtitle")
            << "th-TH" << QString::fromUtf8("สวัสดีครับ คุณมารี") << 94.0 << 96.4
            << QStringList{QString::fromUtf8("สวัสดีครับ คุณมารี"), "Bonjour Marie"};
    }

    // Text in any script is written as words; what a bar or a picture reads
    // as is not.
    void shapedAsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("words");
        QTest::addRow("French") << QString::fromUtf8("Où il est allé, je ne sais pas.") << true;
        QTest::addRow("an accent apart") << QString::fromUtf8("cafe\u0301 au lait") << true;
        QTest::addRow("Thai with marks on marks") << QString::fromUtf8("สวัสดีครับ กี่โมงแล้ว") << true;
        QTest::addRow("Chinese") << QString::fromUtf8("你好，玛丽。我们走吧") << true;
        QTest::addRow("Russian") << QString::fromUtf8("Привет, Мария") << true;
        QTest::addRow("a time in a sentence") << QStringLiteral("See you at 10:30 tonight") << true;
        QTest::addRow("digits") << QStringLiteral("202020") << false;
        QTest::addRow("Thai letters among digits") << QString::fromUtf8("1แแแ11็11") << false;
        QTest::addRow("a mark on a digit") << QString::fromUtf8("โ1ื0") << false;
        QTest::addRow("a mark first") << QString::fromUtf8("็ก") << false;
        QTest::addRow("nothing") << QStringLiteral("  ") << false;
    }
    void shapedAsWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, words);
        QCOMPARE(OcrBandReader::shapedAsWords(text), words);
    }
    void aLineReadAsNoTextIsLeftOutBesideText()
    {
        QFETCH(QString, language);
        QFETCH(QString, top);
        QFETCH(double, topConfidence);
        QFETCH(double, subtitleConfidence);
        QFETCH(QStringList, expected);
        const auto before = HoverServices::get()->frenchLexiconHas;
        const auto restore =
            qScopeGuard([&] { HoverServices::update([&](HoverServices &s) { s.frenchLexiconHas = before; }); });
        HoverServices::update([](HoverServices &s) {
            s.frenchLexiconHas = [](const QString &w) { return w == u"lecteur" || w == u"vidéo"; };
        });
        TextRecognizer::Line title = readLine(top, 10);
        title.confidence = topConfidence;
        title.language = language;
        TextRecognizer::Line subtitle = readLine("Bonjour Marie", 50);
        subtitle.confidence = subtitleConfidence;
        subtitle.language = "fr-FR";
        languages = {"fr-FR"};
        recognizer->set("fr-FR", {title, subtitle});
        QCOMPARE(read(), expected);
    }

    // Of a line read by several models, the band keeps the reading a region
    // capture of it would: the surest, unless it is Han without kana read by
    // a model other than the Chinese ones (the Japanese model writes a
    // Chinese line in its own forms), where the Chinese reading the
    // dictionary likes best stands. On the built Chinese dictionary.
    void decidesBetweenReadingsAsTheRegionCapture_data()
    {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("texts");  // each language's reading, in their order
        QTest::addColumn<QList<double>>("sure"); // each reading's confidence
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("onlySurest");
        const QStringList zhJa{"zh-Hans", "ja-JP"};
        const QStringList jaZh{"ja-JP", "zh-Hans"};
        // A recogniser that tells every model's reading of a call, or, as
        // the real one, only one.
        for (const bool onlySurest : {false, true}) {
            const auto addRow = [onlySurest](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", name, onlySurest ? "one reading a call" : "every reading told");
            };
            addRow("Chinese line the Japanese model is surer of, in its forms")
                << zhJa << QStringList{"我每天早上喝咖啡。", "我毎天早上喝咖啡。"} << QList<double>{86, 93}
                << "我每天早上喝咖啡。" << onlySurest;
            addRow("the same, Japanese asked first")
                << jaZh << QStringList{"他党得很累。", "他觉得很累。"} << QList<double>{92, 85}
                << "他觉得很累。" << onlySurest;
            addRow("Chinese line the Chinese model is surer of")
                << zhJa << QStringList{"我们明天去图书馆。", "我們明天去図書館。"} << QList<double>{94, 81}
                << "我们明天去图书馆。" << onlySurest;
            addRow("Japanese line with its kana")
                << zhJa << QStringList{"每日口一匕一老饮。", "毎日コーヒーを飲みます。"} << QList<double>{61, 94}
                << "毎日コーヒーを飲みます。" << onlySurest;
            addRow("Japanese line with its kana, Japanese asked first")
                << jaZh << QStringList{"駅まで歩きました。", "驿末飞步老。"} << QList<double>{95, 58}
                << "駅まで歩きました。" << onlySurest;
            addRow("Japanese line of kana only")
                << zhJa << QStringList{"去么乙女伍", "さようなら"} << QList<double>{52, 93} << "さようなら"
                << onlySurest;
            addRow("Latin line: the first reading found")
                << QStringList{"fr-FR", "en-US"} << QStringList{"Bonjour Marie", "Bonjour Marie"}
                << QList<double>{90, 92} << "Bonjour Marie" << onlySurest;
        }
    }
    void decidesBetweenReadingsAsTheRegionCapture()
    {
        QFETCH(QStringList, asked);
        QFETCH(QStringList, texts);
        QFETCH(QList<double>, sure);
        QFETCH(QString, expected);
        QFETCH(bool, onlySurest);
        REQUIRE_BUILT_DATA("cedict.txt", "unihan.tsv", "wordfreq.tsv");
        const CEDict &dict = builtCEDict();
        QVERIFY(dict.loaded());
        auto models = std::make_shared<EveryModelRecognizer>();
        models->onlySurest = onlySurest;
        for (qsizetype i = 0; i < asked.size(); ++i) {
            TextRecognizer::Line line = readLine(texts[i], 40);
            line.confidence = sure[i];
            models->set(asked[i], {line});
        }
        OcrBandReader reader(models, capture, [&] { return asked; }, &dict);
        QCOMPARE(reader.readLines(kBand), QStringList{expected});
    }

    // Readied, the reader loads the models of the languages being read then.
    void preparesTheLanguagesBeingRead()
    {
        OcrBandReader reader(recognizer, capture, [this] { return languages; });
        reader.prepare();
        languages = {"th-TH", "en-US"};
        reader.prepare();
        QCOMPARE(recognizer->prepared(), (QList<QStringList>{{"fr-FR", "en-US"}, {"th-TH", "en-US"}}));
        QCOMPARE(recognizer->calls(), 0);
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
