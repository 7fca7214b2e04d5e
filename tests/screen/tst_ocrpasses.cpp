#include "accessibilityfakes.h"
#include "hoverlookup.h"
#include "ocrlinebuilder.h"
#include "ocrpasses.h"
#include "recognitionfakes.h"
#include "screenfixture.h"
#include "snapshotof.h"
#include "textcuts.h"

#include <QSemaphore>
#include <QTest>
#include <future>

namespace {

// The rest point of most rows and the capture around it.
const QPointF kPoint(645, 400);
const QRectF kRect(195, 335, 900, 130);
// The height of the first screen, whose bottom-left is the rest point's origin.
constexpr double kScreenHeight = 800;

// What the recogniser reads: `text` in characters of their usual widths
// (an em is 18 pixels), a pixel of ground between them, rows `top` to
// `top` + 16 of the image (57: under kPoint), placed so that the middle of
// character `at` is at kPoint's x.
TextRecognizer::Line readLine(const QString &text, int at = 5, double confidence = -1, double top = 57)
{
    const QList<QStringView> chars = TextCuts::characters(text);
    auto width = [](QStringView c) { return c == u" " ? 6.0 : 18 * OcrLineBuilder::usualWidth(c); };
    double x = kPoint.x() - kRect.left() - width(chars[at]) / 2;
    for (int i = 0; i < at; ++i)
        x -= width(chars[i]);
    TextRecognizer::Line line;
    TextRecognizer::Word word;
    const double start = x;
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
    line.box = QRectF(start, top, x - start, 16);
    line.confidence = confidence;
    return line;
}

// Where characters [from, to) of `text`, read by readLine(text, at), stand
// on screen.
QRectF drawnSpan(const QString &text, int at, int from, int to)
{
    const QList<QStringView> chars = TextCuts::characters(text);
    auto width = [](QStringView c) { return c == u" " ? 6.0 : 18 * OcrLineBuilder::usualWidth(c); };
    double x = kPoint.x() - width(chars[at]) / 2;
    for (int i = 0; i < at; ++i)
        x -= width(chars[i]);
    double left = x;
    for (int i = 0; i < to; ++i) {
        if (i == from)
            left = x;
        x += width(chars[i]);
    }
    return QRectF(left, kRect.top() + 57, x - left, 16);
}

// A capture that empties the cache while it runs, as a scroll would.
class ClearingCapture : public MemoryScreenCapture
{
public:
    QImage capture(const QRectF &rect, double scale) override
    {
        OCRCache::shared().clear();
        return MemoryScreenCapture::capture(rect, scale);
    }
};

// A recogniser that holds the reads of one language until the test lets
// them go, as a model still loading does, and tells when they have ended.
class HeldTextRecognizer : public ScriptedTextRecognizer
{
public:
    explicit HeldTextRecognizer(QString held) : m_held(std::move(held)) {}
    QList<Line> recognize(const QImage &image, const QStringList &languages, QPointF focus) const override
    {
        if (languages.value(0) != m_held)
            return ScriptedTextRecognizer::recognize(image, languages, focus);
        started.release();
        proceed.acquire();
        QList<Line> lines = ScriptedTextRecognizer::recognize(image, languages, focus);
        ended = true;
        return lines;
    }
    mutable QSemaphore started;
    mutable QSemaphore proceed;
    mutable std::atomic<bool> ended{false};

private:
    QString m_held;
};

} // namespace

class OcrPassesTest : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    std::shared_ptr<ScriptedTextRecognizer> recognizer;
    std::shared_ptr<MemoryScreenCapture> capture;
    std::shared_ptr<HeldTextRecognizer> held;

    // The Japanese model reads `japanese` surely, the pointer on its
    // character `at`, the line at `confidence`; then a rest with Chinese and
    // Japanese read.
    OcrStage::Outcome readWithJapanese(const QString &japanese, int at, double confidence)
    {
        TextRecognizer::Line ja = readLine(japanese, at, confidence);
        ja.language = "ja-JP";
        for (TextRecognizer::Word &w : ja.words)
            w.symbolConfidences = QList<double>(TextCuts::count(w.text), 99);
        recognizer->set("ja-JP", {ja});
        Snapshot s;
        s.zh = s.ja = true;
        return read(s);
    }

    OcrStage::Outcome read(const Snapshot &snapshot, QPointF point = kPoint)
    {
        QStringList passes;
        if (snapshot.zh)
            passes << "zh";
        if (snapshot.th)
            passes << "th";
        if (snapshot.ja)
            passes << "ja";
        if (snapshot.ru)
            passes << "ru";
        if (snapshot.fr || snapshot.en || snapshot.pl)
            passes << "latin";
        OcrPasses stage(recognizer, capture);
        return stage.lookupOCR(passes, point, 1.0, f.dict, snapshot);
    }

private slots:
    void initTestCase() { f.install(); }

    void init()
    {
        held.reset();
        OCRCache::shared().clear();
        recognizer = std::make_shared<ScriptedTextRecognizer>();
        capture = std::make_shared<MemoryScreenCapture>();
    }

    // What a read's answer waits for, prepared while the pointer moves onto
    // pixel text: the Chinese and Japanese readings (the second Chinese
    // script only while the user's is a guess, else read only when the
    // first is unsure); without them, the first language of each pass, of
    // the Latin languages read for the Latin pass (an English reader's rest
    // waits for the English model, not the French one).
    void theLanguagesPreparedAreThoseTheAnswerWaitsFor_data()
    {
        QTest::addColumn<QStringList>("passes");
        QTest::addColumn<QStringList>("latin");
        QTest::addColumn<bool>("scriptKnown");
        QTest::addColumn<QStringList>("languages");
        const QStringList frenchAndEnglish{"fr", "en"};
        QTest::addRow("Chinese, the script chosen")
            << QStringList{"zh", "latin"} << frenchAndEnglish << true << QStringList{"zh-Hans", "fr-FR"};
        QTest::addRow("Chinese, the script a guess")
            << QStringList{"zh", "latin"} << frenchAndEnglish << false
            << QStringList{"zh-Hans", "zh-Hant", "fr-FR"};
        QTest::addRow("Chinese and English") << QStringList{"zh", "latin"} << QStringList{"en"} << false
                                             << QStringList{"zh-Hans", "zh-Hant", "en-US"};
        QTest::addRow("Chinese, no Latin language read")
            << QStringList{"zh"} << QStringList() << true << QStringList{"zh-Hans"};
        QTest::addRow("Chinese and Russian, no Latin language read")
            << QStringList{"zh", "ru"} << QStringList() << true << QStringList{"zh-Hans"};
        QTest::addRow("Chinese and Japanese")
            << QStringList{"zh", "ja", "latin"} << QStringList{"en"} << true
            << QStringList{"zh-Hans", "ja-JP", "en-US"};
        QTest::addRow("Japanese and Polish")
            << QStringList{"ja", "latin"} << QStringList{"pl"} << true << QStringList{"ja-JP", "pl-PL"};
        QTest::addRow("French and English, and Russian")
            << QStringList{"ru", "latin"} << frenchAndEnglish << true << QStringList{"ru-RU", "fr-FR"};
        QTest::addRow("English alone") << QStringList{"latin"} << QStringList{"en"} << true << QStringList{"en-US"};
        QTest::addRow("Polish alone") << QStringList{"latin"} << QStringList{"pl"} << true << QStringList{"pl-PL"};
        QTest::addRow("English and Polish")
            << QStringList{"latin"} << QStringList{"en", "pl"} << true << QStringList{"en-US"};
        QTest::addRow("Russian and English")
            << QStringList{"ru", "latin"} << QStringList{"en"} << true << QStringList{"ru-RU", "en-US"};
        QTest::addRow("Russian and every Latin language")
            << QStringList{"ru", "latin"} << QStringList() << true << QStringList{"ru-RU", "fr-FR"};
        QTest::addRow("Russian and Polish, French off")
            << QStringList{"ru", "latin"} << QStringList{"pl"} << true << QStringList{"ru-RU", "pl-PL"};
        QTest::addRow("English alone, Chinese off")
            << QStringList{"latin"} << QStringList{"en"} << false << QStringList{"en-US"};
    }
    void theLanguagesPreparedAreThoseTheAnswerWaitsFor()
    {
        QFETCH(QStringList, passes);
        QFETCH(QStringList, latin);
        QFETCH(bool, scriptKnown);
        QFETCH(QStringList, languages);
        OcrPasses stage(recognizer, capture, OCRCache::shared(), [] { return QStringLiteral("zh-Hans"); },
                        [scriptKnown] { return scriptKnown; });
        QCOMPARE(stage.answerLanguages(passes, latin), languages);
        QCOMPARE(stage.prepareRead(passes, latin), languages);
        capture->allowed = false;
        QCOMPARE(stage.prepareRead(passes, latin), QStringList());
    }

    // A Chinese line may come back in two readings, the user's script's
    // model first, the other's after it when the first was unsure. A
    // reading counts only when the characters of its word were each read
    // surely and the word is written in that model's script: each model
    // reads the other script's glyphs as its own, confidently.
    void aReadingCountsWhenItsWordIsSureAndInItsScript_data()
    {
        QTest::addColumn<QString>("first");      // read by the simplified model
        QTest::addColumn<QList<double>>("sure"); // its characters' confidences
        QTest::addColumn<QString>("second");     // read by the traditional model ("" none)
        QTest::addColumn<QString>("key");        // "" no result
        const QList<double> allSure{99, 98, 99, 97, 99};
        QTest::addRow("a sure word") << "我去大学了" << allSure << "" << "zh:大学";
        QTest::addRow("the first reading stands") << "我去大学了" << allSure << "我去大學了" << "zh:大学";
        QTest::addRow("a guess beside the word does not matter")
            << "我去大学了" << QList<double>{40, 98, 99, 97, 99} << "" << "zh:大学";
        QTest::addRow("a guessed character in the word: nothing")
            << "我去大学了" << QList<double>{99, 98, 99, 60, 99} << "" << "";
        QTest::addRow("a guessed character, the other reading sure")
            << "我去大学了" << QList<double>{99, 98, 99, 60, 99} << "我去大學了" << "zh:大學";
        QTest::addRow("a traditional word from the simplified model: nothing")
            << "我去大學了" << allSure << "" << "";
        QTest::addRow("a simplified word from the traditional model: nothing")
            << "我去大学了" << QList<double>{99, 98, 99, 60, 99} << "我去大学了" << "";
        // The traditional model reads a character only the simplified script
        // has as a look-alike that both have (图 as 回), surely: the former
        // is what is drawn, and the look-alike is no word to show, even when
        // the simplified model was unsure of its character.
        QTest::addRow("a look-alike of a simplified-only character: nothing")
            << "是中国的" << QList<double>{99, 98, 60, 99} << "是中王的" << "";
        QTest::addRow("a simplified-only character read surely stands")
            << "是中国的" << QList<double>{99, 98, 99, 99} << "是中王的" << "zh:中国";
        // A character both scripts have, read as another one: the models
        // disagree and neither shows.
        QTest::addRow("the models disagree on a shared character: nothing")
            << "我去大学了" << QList<double>{99, 98, 60, 99, 99} << "我去王學了" << "";
    }

    void aReadingCountsWhenItsWordIsSureAndInItsScript()
    {
        QFETCH(QString, first);
        QFETCH(QList<double>, sure);
        QFETCH(QString, second);
        QFETCH(QString, key);
        TextRecognizer::Line simplified = readLine(first, 2, 95);
        simplified.language = "zh-Hans";
        simplified.words.first().symbolConfidences = sure;
        QList<TextRecognizer::Line> lines{simplified};
        if (!second.isEmpty()) {
            TextRecognizer::Line traditional = readLine(second, 2, 99);
            traditional.language = "zh-Hant";
            traditional.words.first().symbolConfidences = QList<double>(second.size(), 99);
            lines << traditional;
        }
        recognizer->set("zh-Hans", lines);
        const OcrStage::Outcome outcome = read(snapshotWith({"zh"}));
        QCOMPARE(outcome.result ? outcome.result->key() : QString(), key);
    }

    // The two Chinese scripts' models and the Japanese one each read a
    // Chinese line as their own script, with look-alikes (王 for 国) and
    // kana (の for 的). Where the readings disagree, the one that forms more
    // words of its script holds the line, unless another pass is clearly
    // surer of its own; the others' words there are not shown.
    void theReadingOfMoreWordsHoldsTheLine_data()
    {
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<QString>("simplified"); // each model's reading ("" none), the pointer on character 2
        QTest::addColumn<QList<double>>("sure"); // its characters' confidences
        QTest::addColumn<QString>("traditional");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<double>("japaneseConfidence");
        QTest::addColumn<QString>("key"); // "" no result
        const QStringList chineseAndJapanese{"zh", "ja"};
        const QList<double> allSure{99, 99, 99, 99, 99, 99};
        QTest::addRow("a misread kana by the pointer leaves the Chinese word")
            << chineseAndJapanese << "我是中国的" << allSure << "" << "我是中國の" << 55.0 << "zh:中国";
        QTest::addRow("the Japanese look-alike where the Chinese word is unsure: nothing")
            << chineseAndJapanese << "是中国的" << QList<double>{99, 99, 60, 99} << "" << "是中王的" << 50.0 << "";
        QTest::addRow("each Chinese model reads a character only its script has: the reading of more words")
            << QStringList{"zh"} << "我去大学了" << allSure << "我去大書了" << "" << -1.0 << "zh:大学";
        QTest::addRow("with Japanese read too") << chineseAndJapanese << "我去大学了" << allSure << "我去大書了"
                                                << "我去大字了" << 50.0 << "zh:大学";
        // A Japanese line: the Chinese model makes unsure Han characters of
        // its kana; the Japanese model, sure of them, keeps its word.
        QTest::addRow("a Japanese line keeps its Japanese word")
            << chineseAndJapanese << "是的中国王" << allSure << "" << "茶は中國の" << 92.0 << "ja:中國";
    }
    void theReadingOfMoreWordsHoldsTheLine()
    {
        QFETCH(QStringList, langs);
        QFETCH(QString, simplified);
        QFETCH(QList<double>, sure);
        QFETCH(QString, traditional);
        QFETCH(QString, japanese);
        QFETCH(double, japaneseConfidence);
        QFETCH(QString, key);
        // The Chinese models read a Japanese line unsurely.
        const double chineseConfidence = japaneseConfidence > 90 ? 50 : 95;
        TextRecognizer::Line first = readLine(simplified, 2, chineseConfidence);
        first.language = "zh-Hans";
        first.words.first().symbolConfidences = sure.mid(0, TextCuts::count(simplified));
        QList<TextRecognizer::Line> lines{first};
        if (!traditional.isEmpty()) {
            TextRecognizer::Line second = readLine(traditional, 2, chineseConfidence - 5);
            second.language = "zh-Hant";
            second.words.first().symbolConfidences = QList<double>(TextCuts::count(traditional), 99);
            lines << second;
        }
        recognizer->set("zh-Hans", lines);
        if (!japanese.isEmpty()) {
            TextRecognizer::Line line = readLine(japanese, 2, japaneseConfidence);
            line.language = "ja-JP";
            line.words.first().symbolConfidences = QList<double>(TextCuts::count(japanese), 99);
            recognizer->set("ja-JP", {line});
        }
        Snapshot s;
        for (const QString &l : langs) {
            s.zh |= l == u"zh";
            s.ja |= l == u"ja";
        }
        const OcrStage::Outcome out = read(s);
        QVERIFY2((out.result ? out.result->key() : QString()) == key, qPrintable(out.step));
    }

    // A Chinese sentence before a Japanese one on the same line: the
    // Japanese model reads the Chinese words as they stand and is surer of
    // its line, which the Chinese models misread past the kana; and its
    // kana stand two characters from the pointer, past the sentence's end.
    // The characters near the pointer tell its script: the Chinese word.
    void theCharactersNearThePointerTellItsScript_data()
    {
        QTest::addColumn<QString>("chinese");   // the pointer on character 2
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("key");
        QTest::addRow("a Chinese word before a Japanese sentence")
            << QString::fromUtf8("是中国。本将该") << QString::fromUtf8("是中國。お茶は") << QString::fromUtf8("zh:中国");
        QTest::addRow("a Japanese word with its kana") << QString::fromUtf8("是中国将该") << QString::fromUtf8("是中國は茶")
                                                      << QString::fromUtf8("ja:中國");
        // The Japanese model, surer of the line, reads another character in
        // the Chinese word: its sentence holds no kana, the Chinese word stands.
        QTest::addRow("a Chinese word the Japanese model misreads, before a Japanese sentence")
            << QString::fromUtf8("是中国。本将该") << QString::fromUtf8("是王國。お茶は") << QString::fromUtf8("zh:中国");
    }
    void theCharactersNearThePointerTellItsScript()
    {
        QFETCH(QString, chinese);
        QFETCH(QString, japanese);
        QFETCH(QString, key);
        // Sure of the Chinese sentence, unsure of what the kana became.
        TextRecognizer::Line zh = readLine(chinese, 2, 60);
        zh.language = "zh-Hans";
        QList<double> chineseSure;
        for (qsizetype i = 0; i < TextCuts::count(chinese); ++i)
            chineseSure << (i < 4 ? 99 : 30);
        for (TextRecognizer::Word &w : zh.words) {
            w.symbolConfidences = chineseSure.mid(0, TextCuts::count(w.text));
            chineseSure = chineseSure.mid(TextCuts::count(w.text));
        }
        recognizer->set("zh-Hans", {zh});
        const OcrStage::Outcome out = readWithJapanese(japanese, 2, 90);
        QVERIFY2((out.result ? out.result->key() : QString()) == key, qPrintable(out.step));
    }

    // A Japanese sentence after a Chinese one: the Chinese model, ranked
    // first for the line's Chinese words and about as sure of the line,
    // misreads the Japanese word's glyph as one of its own. Unsure of that
    // character, it tells nothing against the Japanese reading; sure of it,
    // its word stands.
    void aCharacterTheOtherModelIsUnsureOfContradictsNothing_data()
    {
        QTest::addColumn<double>("zhSure"); // the Chinese model's confidence in its character at the pointer
        QTest::addColumn<QString>("key");
        QTest::addRow("unsure Chinese misreading: the Japanese word") << 70.0 << QString::fromUtf8("ja:猫");
        QTest::addRow("sure Chinese reading: the Chinese word") << 99.0 << QString::fromUtf8("zh:书");
    }
    void aCharacterTheOtherModelIsUnsureOfContradictsNothing()
    {
        QFETCH(double, zhSure);
        QFETCH(QString, key);
        TextRecognizer::Line zh = readLine(QString::fromUtf8("是中国。书将该"), 4, 75);
        zh.language = "zh-Hans";
        for (TextRecognizer::Word &w : zh.words)
            w.symbolConfidences = {99, 99, 99, 99, zhSure, 30, 30};
        recognizer->set("zh-Hans", {zh});
        const OcrStage::Outcome out = readWithJapanese(QString::fromUtf8("是中國。猫が好"), 4, 78);
        QVERIFY2((out.result ? out.result->key() : QString()) == key, qPrintable(out.step));
    }

    void weighsThePasses_data()
    {
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<QString>("zh");    // what each pass reads ("" nothing)
        QTest::addColumn<QString>("ja");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("key");   // "" no result
        QTest::addColumn<QString>("step");

        QTest::addRow("French word") << QStringList{"fr"} << "" << "" << "la maison bleue" << "fr:maison"
                                     << QString::fromUtf8("OCR-latin « maison bl»");
        QTest::addRow("Chinese finds nothing, then French")
            << QStringList{"zh", "fr"} << "" << "" << "la maison bleue" << "fr:maison"
            << QString::fromUtf8("OCR-zh vide ; OCR-latin « maison bl»");
        QTest::addRow("Chinese word") << QStringList{"zh", "fr"} << QString::fromUtf8("我的書是中國的") << ""
                                      << "" << QString::fromUtf8("zh:中國")
                                      << QString::fromUtf8("OCR-zh «書是中國的»");
        QTest::addRow("Latin letters under the Chinese pass go on to Latin")
            << QStringList{"zh", "fr"} << "la maison bleue" << "" << "la maison bleue" << "fr:maison"
            << QString::fromUtf8("OCR-zh « maison bl» ; OCR-latin « maison bl»");
        QTest::addRow("nothing anywhere") << QStringList{"zh", "fr"} << "" << "" << "" << ""
                                          << "OCR-zh vide ; OCR-latin vide ; ";
        QTest::addRow("a digit under the pointer") << QStringList{"fr"} << "" << "" << "page 12345 sur 9" << ""
                                                   << QString::fromUtf8("OCR-latin «ge 12345 s» ; ");
        QTest::addRow("Japanese and Russian without hits leave no token")
            << QStringList{"ja", "ru"} << "" << "" << "" << "" << "";
        QTest::addRow("kana on the Japanese line skips Chinese")
            << QStringList{"zh", "ja"} << QString::fromUtf8("中國中國中國") << QString::fromUtf8("中國のの中國")
            << "" << QString::fromUtf8("ja:中國") << QString::fromUtf8("OCR-ja «のの中國»");
        // The Japanese model makes kana of a glyph cut at the capture's
        // edge: far from the pointer they tell nothing.
        QTest::addRow("kana far from the pointer leave Chinese its turn")
            << QStringList{"zh", "ja"} << QString::fromUtf8("中國中國中國") << QString::fromUtf8("き中國中國中國")
            << "" << QString::fromUtf8("zh:中國") << QString::fromUtf8("OCR-zh «中國中國»");
        // A reading the dictionaries do not know is no word: nothing shows.
        QTest::addRow("no dictionary word at the pointer")
            << QStringList{"fr"} << "" << "" << "la xqzwk bleue" << ""
            << QString::fromUtf8("OCR-latin « xqzwk ble» ; ");
    }

    void cleanup()
    {
        // A held read that the test left held ends, and with it its rest.
        if (held) {
            held->proceed.release(100);
            QTRY_VERIFY_WITH_TIMEOUT(held->ended, 10000);
        }
        OcrStage::install(nullptr);
    }

    // A rest on pixels is answered as soon as the passes still being read
    // cannot change the word: the Chinese reading is sure to within the
    // margin by which a later pass must be surer to replace it. The
    // Japanese reading is ranked with the Chinese one, and an unsure word
    // may yet be replaced: both are waited for.
    void answersOnceThePassesStillReadCannotChangeTheWord_data()
    {
        QTest::addColumn<QString>("heldLanguage");
        QTest::addColumn<double>("zh");
        QTest::addColumn<bool>("before");
        QTest::addRow("a sure word, the Latin pass still read") << "fr-FR" << 95.0 << true;
        QTest::addRow("a word of untold confidence, the Latin pass still read") << "fr-FR" << -1.0 << true;
        QTest::addRow("an unsure word waits for the Latin pass") << "fr-FR" << 85.0 << false;
        QTest::addRow("a sure word waits for the Japanese pass") << "ja-JP" << 95.0 << false;
    }
    void answersOnceThePassesStillReadCannotChangeTheWord()
    {
        QFETCH(QString, heldLanguage);
        QFETCH(double, zh);
        QFETCH(bool, before);
        held = std::make_shared<HeldTextRecognizer>(heldLanguage);
        held->set("zh-Hans", {readLine(QString::fromUtf8("中國中國中國"), 5, zh)});
        held->set("fr-FR", {readLine(QStringLiteral("la maison bleue"), 5, 52)});
        OcrStage::install(std::make_shared<OcrPasses>(held, capture));
        auto probe = std::make_shared<FakeScreenCaptureProbe>();
        HoverServices::update([probe](HoverServices &s) {
            s.captureProbe = probe;
            s.firstScreenHeight = [] { return std::optional(kScreenHeight); };
        });
        Snapshot s;
        s.zh = s.ja = s.fr = true;
        QObject receiver;
        std::optional<QString> key;
        bool heldEndedFirst = false;
        HoverLookup::lookup(QPointF(kPoint.x(), kScreenHeight - kPoint.y()), f.dict, 1.0, s, QStringLiteral("a"), 1,
                            &receiver, [&](quint64, std::optional<HoverResult> r) {
                                key = r ? r->key() : QString();
                                heldEndedFirst = held->ended;
                            });
        QVERIFY(held->started.tryAcquire(1, 10000));
        if (!before)
            held->proceed.release();
        QTRY_VERIFY_WITH_TIMEOUT(key.has_value(), 10000);
        QCOMPARE(*key, QString::fromUtf8("zh:中國"));
        QCOMPARE(heldEndedFirst, !before);
        held->proceed.release();
        // The held pass's lines are cached once it ends.
        QTRY_VERIFY_WITH_TIMEOUT(held->ended, 10000);
    }

    // Whether the word chosen so far stands whatever the passes still being
    // read find, in the order zh, th, ja, ru, latin.
    void aWordStandsWhenNoPassStillReadCanChangeIt_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<bool>("stands");
        QTest::addRow("every pass read") << -1 << -1.0 << QStringList{} << true;
        QTest::addRow("no word yet") << -1 << -1.0 << QStringList{"latin"} << false;
        QTest::addRow("a sure word, a later pass read") << 0 << 95.0 << QStringList{"latin"} << true;
        QTest::addRow("at the margin") << 0 << 92.0 << QStringList{"ru", "latin"} << true;
        QTest::addRow("within the margin") << 0 << 91.5 << QStringList{"latin"} << false;
        QTest::addRow("untold confidence") << 0 << -1.0 << QStringList{"latin"} << true;
        QTest::addRow("an earlier pass still read") << 2 << 97.0 << QStringList{"th"} << false;
        QTest::addRow("the Japanese pass still read") << 0 << 97.0 << QStringList{"ja"} << false;
        QTest::addRow("the Chinese pass still read") << 4 << 97.0 << QStringList{"zh"} << false;
    }
    void aWordStandsWhenNoPassStillReadCanChangeIt()
    {
        QFETCH(int, chosen);
        QFETCH(double, confidence);
        QFETCH(QStringList, pending);
        QFETCH(bool, stands);
        const std::vector<QString> order{"zh", "th", "ja", "ru", "latin"};
        QCOMPARE(OcrPasses::settles(order, chosen, confidence, pending), stands);
    }

    // A rest where the recogniser sees no line that could hold the point
    // (flat pixels beside a window) reads nothing and asks no pass; each
    // rest tells the recogniser whether it found its word, so that models
    // that read nothing are not kept for later rests.
    void aRestTellsTheRecognizerWhatItFound_data()
    {
        QTest::addColumn<bool>("lineAtPoint");
        QTest::addColumn<QString>("latin"); // what the Latin pass reads ("" nothing)
        QTest::addColumn<QString>("key");   // "" no result
        QTest::addColumn<int>("reads");     // of the recogniser's passes
        QTest::addRow("a word") << true << "la maison bleue" << "fr:maison" << 2;
        QTest::addRow("no dictionary word") << true << "la xqzwk bleue" << "" << 2;
        QTest::addRow("no line at the point") << false << "la maison bleue" << "" << 0;
    }
    void aRestTellsTheRecognizerWhatItFound()
    {
        QFETCH(bool, lineAtPoint);
        QFETCH(QString, latin);
        QFETCH(QString, key);
        QFETCH(int, reads);
        recognizer->lineAtPoint = lineAtPoint;
        recognizer->set("fr-FR", {readLine(latin, 5)});
        const OcrStage::Outcome out = read(snapshotWith({"zh", "fr"}));
        QCOMPARE(out.result ? out.result->key() : QString(), key);
        QCOMPARE(recognizer->calls(), reads);
        QCOMPARE(recognizer->outcomes(), QList<bool>{!key.isEmpty()});
    }

    // No answer comes before the Chinese and Japanese readings: while they
    // are read, their models load first and the other passes' wait. Nothing
    // waits when no other pass is read.
    void theChineseAndJapaneseModelsLoadFirst_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QList<QStringList>>("held");
        QTest::addRow("Chinese, Japanese and Latin")
            << QStringList{"zh", "ja", "fr", "en"} << QList<QStringList>{{"zh-Hans", "zh-Hant", "ja-JP"}};
        QTest::addRow("Chinese and Thai") << QStringList{"zh", "th"} << QList<QStringList>{{"zh-Hans", "zh-Hant"}};
        QTest::addRow("Japanese and Russian") << QStringList{"ja", "ru"} << QList<QStringList>{{"ja-JP"}};
        QTest::addRow("Chinese and Japanese alone") << QStringList{"zh", "ja"} << QList<QStringList>{};
        QTest::addRow("Latin alone") << QStringList{"fr"} << QList<QStringList>{};
    }
    void theChineseAndJapaneseModelsLoadFirst()
    {
        QFETCH(QStringList, languages);
        QFETCH(QList<QStringList>, held);
        read(snapshotOf(languages));
        QCOMPARE(recognizer->firstLoads(), held);
        QCOMPARE(recognizer->livingHolds(), 0);
    }

    // The other passes' models wait only for the Chinese and Japanese
    // reads: the hold ends with them, while the Latin read goes on.
    void theHoldEndsWithTheChineseAndJapaneseReads()
    {
        held = std::make_shared<HeldTextRecognizer>("fr-FR");
        held->set("zh-Hans", {readLine(QString::fromUtf8("中國中國中國"), 5, 85)});
        OcrPasses stage(held, capture);
        Snapshot s;
        s.zh = s.ja = s.fr = true;
        std::future<OcrStage::Outcome> out = std::async(std::launch::async, [&] {
            return stage.lookupOCR({"zh", "ja", "latin"}, kPoint, 1.0, f.dict, s);
        });
        QVERIFY(held->started.tryAcquire(1, 10000));
        QCOMPARE(held->firstLoads().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(held->livingHolds(), 0, 10000);
        QVERIFY(!held->ended);
        held->proceed.release();
        out.get();
    }

    // A later pass replaces an earlier one only when clearly surer: the
    // Chinese model reads Han characters into a Latin line, unsure.
    void weighsTheirConfidence_data()
    {
        QTest::addColumn<double>("zh");
        QTest::addColumn<double>("latin");
        QTest::addColumn<QString>("key");
        QTest::addRow("both unsaid: the order") << -1.0 << -1.0 << QString::fromUtf8("zh:中國");
        QTest::addRow("the later one a little surer") << 88.0 << 91.0 << QString::fromUtf8("zh:中國");
        QTest::addRow("the later one clearly surer") << 52.0 << 93.0 << QStringLiteral("fr:maison");
        QTest::addRow("the first one surer") << 93.0 << 52.0 << QString::fromUtf8("zh:中國");
    }
    void weighsTheirConfidence()
    {
        QFETCH(double, zh);
        QFETCH(double, latin);
        QFETCH(QString, key);
        recognizer->set("zh-Hans", {readLine(QString::fromUtf8("中國中國中國"), 5, zh)});
        recognizer->set("fr-FR", {readLine(QStringLiteral("la maison bleue"), 5, latin)});
        Snapshot s;
        s.zh = s.fr = true;
        const OcrStage::Outcome out = read(s);
        QCOMPARE(out.result ? out.result->key() : QString(), key);
    }
    // Each Latin model reads the other Latin languages' lines too, and may be
    // surer of a misreading: of the Latin pass's readings, the one more of
    // whose words its own language's list knows is shown; at a tie, or
    // with no word known, the recogniser's first.
    void weighsLatinReadingsByTheirWords_data()
    {
        QTest::addColumn<QString>("polish"); // read first, surer
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("key");
        QTest::addRow("the French reading's words are French") << "le kot paris" << "le chat paris" << "fr:chat";
        QTest::addRow("a Polish line stays Polish") << "i kot dom" << "i chat dom" << "pl:kot";
        QTest::addRow("as many words known: the first") << "xq kot zz" << "xq chat zz" << "pl:kot";
        QTest::addRow("no word known: the first") << "xq woda zz" << "xq homme zz" << "pl:woda";
    }
    void weighsLatinReadingsByTheirWords()
    {
        QFETCH(QString, polish);
        QFETCH(QString, french);
        QFETCH(QString, key);
        // The point is on the word after the first blank of each line.
        const qsizetype at = polish.indexOf(u' ') + 1;
        TextRecognizer::Line first = readLine(polish, int(at), 95);
        first.language = "pl-PL";
        TextRecognizer::Line second = readLine(french, int(french.indexOf(u' ') + 1), 90);
        second.language = "fr-FR";
        recognizer->set("fr-FR", {first, second});
        const OcrStage::Outcome out = read(snapshotWith({"fr", "pl"}));
        QCOMPARE(out.result ? out.result->key() : QString(), key);
    }

    void weighsThePasses()
    {
        QFETCH(QStringList, langs);
        QFETCH(QString, zh);
        QFETCH(QString, ja);
        QFETCH(QString, latin);
        QFETCH(QString, key);
        QFETCH(QString, step);
        // The point is on the sixth character of each line.
        if (!zh.isEmpty())
            recognizer->set("zh-Hans", {readLine(zh)});
        if (!ja.isEmpty())
            recognizer->set("ja-JP", {readLine(ja)});
        if (!latin.isEmpty())
            recognizer->set("fr-FR", {readLine(latin)});
        Snapshot s;
        for (const QString &l : langs) {
            s.zh |= l == u"zh";
            s.fr |= l == u"fr";
            s.ja |= l == u"ja";
            s.ru |= l == u"ru";
        }
        const OcrStage::Outcome out = read(s);
        QCOMPARE(out.result ? out.result->key() : QString(), key);
        QCOMPARE(out.step, step);
        QCOMPARE(capture->captures(), 1);
        QCOMPARE(capture->rects(), QList<QRectF>{kRect});
    }

    // The bubble goes beside the word read, not beside its whole line, nor
    // beside a line another pass hit: every pass's reading is hit-tested,
    // one answers.
    void theWordsPlaceIsThatOfTheWordRead_data()
    {
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("latinBelow"); // a line under the pointer's, read by the Latin pass
        QTest::addColumn<int>("from");          // the word's characters in its line
        QTest::addColumn<int>("to");
        const QString chinese = QString::fromUtf8("我的書是中國的");
        QTest::addRow("a French word") << QStringList{"fr"} << "" << "la maison bleue" << "" << 3 << 9;
        QTest::addRow("a Chinese word") << QStringList{"zh"} << chinese << "" << "" << 4 << 6;
        QTest::addRow("a Chinese word, a French line below")
            << QStringList{"zh", "fr"} << chinese << "" << "la maison bleue" << 4 << 6;
    }
    void theWordsPlaceIsThatOfTheWordRead()
    {
        QFETCH(QStringList, langs);
        QFETCH(QString, zh);
        QFETCH(QString, latin);
        QFETCH(QString, latinBelow);
        QFETCH(int, from);
        QFETCH(int, to);
        if (!zh.isEmpty())
            recognizer->set("zh-Hans", {readLine(zh)});
        if (!latin.isEmpty())
            recognizer->set("fr-FR", {readLine(latin)});
        // Its rows 80 to 96, under the pointer's row 65: the Latin pass,
        // read last, reads it.
        if (!latinBelow.isEmpty())
            recognizer->set("fr-FR", {readLine(latinBelow, 5, -1, 80)});
        Snapshot s;
        for (const QString &l : langs) {
            s.zh |= l == u"zh";
            s.fr |= l == u"fr";
        }
        HoverLookup::setLastWordRect(std::nullopt);
        const OcrStage::Outcome out = read(s);
        QVERIFY2(out.result, qPrintable(out.step));
        const QString line = zh.isEmpty() ? latin : zh;
        const QRectF word = drawnSpan(line, 5, from, to);
        const std::optional<QRectF> place = HoverLookup::lastWordRect();
        QVERIFY(place);
        const auto describe = [](const QRectF &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(place->contains(kPoint) && place->left() >= word.left() - 3 && place->right() <= word.right() + 3
                     && place->top() >= word.top() - 3 && place->bottom() <= word.bottom() + 3,
                 qPrintable(describe(*place) + QStringLiteral(" for the word at ") + describe(word)));
    }

    void aRestWithinTheCacheMakesNoCapture()
    {
        recognizer->set("fr-FR", {readLine("la maison bleue")});
        Snapshot s;
        s.fr = true;
        QCOMPARE(read(s).result->key(), "fr:maison");
        QCOMPARE(read(s).result->key(), "fr:maison");
        QCOMPARE(read(s, kPoint + QPointF(45, 0)).result->key(), "fr:bleue");
        QCOMPARE(capture->captures(), 1);
        QCOMPARE(recognizer->calls(), 1);
        // Just below the line, where the next line may begin: read again.
        read(s, kPoint + QPointF(0, 8 + 4));
        QCOMPARE(capture->captures(), 2);
        OCRCache::shared().clear();
        QCOMPARE(read(s).result->key(), "fr:maison");
        QCOMPARE(capture->captures(), 3);
    }

    void nothingIsCapturedWithoutPermission()
    {
        capture->allowed = false;
        recognizer->set("fr-FR", {readLine("la maison bleue")});
        Snapshot s;
        s.fr = true;
        const OcrStage::Outcome out = read(s);
        QVERIFY(!out.result);
        QCOMPARE(out.step, "OCR-latin vide ; ");
        QCOMPARE(capture->captures(), 0);
    }

    void aFailedCaptureLeavesTheCache()
    {
        const QRectF elsewhere(0, 0, 900, 130);
        OCRCache::shared().store({OCRLine{"x", QRectF(400, 60, 10, 10), {QRectF(400, 60, 10, 10)}}}, "latin",
                                 elsewhere, OCRCache::shared().generation());
        capture->image = QImage();
        Snapshot s;
        s.fr = true;
        QVERIFY(!read(s).result);
        QCOMPARE(capture->captures(), 1);
        QCOMPARE(recognizer->calls(), 0);
        QVERIFY(OCRCache::shared().lines("latin", QPointF(405, 65)));
    }

    // A scroll while the capture is read: what was captured is not kept.
    void aClearDuringTheReadKeepsNothing()
    {
        auto clearing = std::make_shared<ClearingCapture>();
        capture = clearing;
        recognizer->set("fr-FR", {readLine("la maison bleue")});
        Snapshot s;
        s.fr = true;
        QCOMPARE(read(s).result->key(), "fr:maison");
        QVERIFY(!OCRCache::shared().lines("latin", kPoint));
        read(s);
        QCOMPARE(capture->captures(), 2);
    }

    void captureRect_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QRectF>("rect");
        QTest::addRow("in the middle") << QPointF(640, 400) << QRectF(190, 335, 900, 130);
        QTest::addRow("near the top: cut") << QPointF(640, 30) << QRectF(190, 0, 900, 95);
        QTest::addRow("near the left: cut") << QPointF(100, 400) << QRectF(0, 335, 550, 130);
        QTest::addRow("on the second display: cut to it") << QPointF(1300, 400) << QRectF(1280, 335, 470, 130);
        QTest::addRow("outside every display: uncut") << QPointF(-100, 400) << QRectF(-550, 335, 900, 130);
    }
    void captureRect()
    {
        QFETCH(QPointF, point);
        QFETCH(QRectF, rect);
        const QList<QRectF> displays{QRectF(0, 0, 1280, 800), QRectF(1280, 0, 1920, 1080)};
        QCOMPARE(OcrPasses::captureRect(point, displays), rect);
    }

    void passLanguages_data()
    {
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QStringList>("supported");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("latin");
        QTest::addColumn<QStringList>("languages");
        const QStringList all{"zh-Hans", "zh-Hant", "ja-JP", "th-TH", "ru-RU", "en-US", "fr-FR", "pl-PL"};
        QTest::addRow("Chinese, simplified reader") << "zh" << all << "zh-Hans" << QStringList()
                                                    << QStringList{"zh-Hans", "zh-Hant"};
        QTest::addRow("Chinese, traditional reader") << "zh" << all << "zh-Hant" << QStringList()
                                                     << QStringList{"zh-Hant", "zh-Hans"};
        QTest::addRow("unknown pass reads Chinese") << "" << all << "zh-Hans" << QStringList()
                                                    << QStringList{"zh-Hans", "zh-Hant"};
        QTest::addRow("Thai") << "th" << all << "zh-Hans" << QStringList() << QStringList{"th-TH", "en-US"};
        QTest::addRow("Russian") << "ru" << all << "zh-Hans" << QStringList() << QStringList{"ru-RU", "en-US"};
        QTest::addRow("Japanese") << "ja" << all << "zh-Hans" << QStringList() << QStringList{"ja-JP"};
        QTest::addRow("Latin, all") << "latin" << all << "zh-Hans" << QStringList()
                                    << QStringList{"fr-FR", "en-US", "pl-PL"};
        QTest::addRow("Latin, Polish reader") << "latin" << all << "zh-Hans" << QStringList{"pl"}
                                              << QStringList{"pl-PL"};
        QTest::addRow("nothing known: unfiltered") << "ru" << QStringList() << "zh-Hans" << QStringList()
                                                   << QStringList{"ru-RU", "en-US"};
        QTest::addRow("none installed: English") << "ja" << QStringList{"en-US", "fr-FR"} << "zh-Hans"
                                                 << QStringList() << QStringList{"en-US"};
    }
    void passLanguages()
    {
        QFETCH(QString, pass);
        QFETCH(QStringList, supported);
        QFETCH(QString, script);
        QFETCH(QStringList, latin);
        QFETCH(QStringList, languages);
        const QSet<QString> set(supported.cbegin(), supported.cend());
        QCOMPARE(OcrRecognition::languagesOf(pass, set, OcrReader{script, latin}), languages);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    OcrPassesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ocrpasses.moc"
