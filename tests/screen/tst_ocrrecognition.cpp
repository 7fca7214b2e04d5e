#include "hoverservices.h"
#include "hunspelltagger.h"
#include "ocrbandreader.h"
#include "ocrhittest.h"
#include "ocrrecognition.h"
#include "recognitionfakes.h"
#include "renderedline.h"
#include "tesseractrecognizer.h"

#include <QGuiApplication>
#include <QTest>

// Each pass reads a line drawn in the Noto fonts at screen sizes, on light
// and dark grounds, with the real recogniser; the character under the middle
// of each drawn character must be found again.
class OcrRecognitionTest : public QObject
{
    Q_OBJECT

    std::shared_ptr<TesseractRecognizer> m_recognizer;

private slots:
    void initTestCase()
    {
        m_recognizer = std::make_shared<TesseractRecognizer>();
        const QStringList needed{"zh-Hans", "zh-Hant", "ja-JP", "th-TH", "ru-RU", "fr-FR", "en-US", "pl-PL"};
        for (const QString &l : needed)
            QVERIFY2(m_recognizer->languages().contains(l), qPrintable(l + " model missing (tesseract-ocr-*)"));
        // The word lists that weigh Latin readings, wired as the program
        // wires them.
        auto hunspell = std::make_shared<HunspellTagger>();
        for (const char *lang : {"fr", "en", "pl"})
            QVERIFY2(hunspell->knows(QStringLiteral("a"), QLatin1String(lang)) ||
                         hunspell->knows(QStringLiteral("i"), QLatin1String(lang)),
                     qPrintable(QStringLiteral("the %1 Hunspell dictionary is missing").arg(QLatin1String(lang))));
        HoverServices s;
        s.frenchLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("fr")); };
        s.englishLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("en")); };
        s.polishLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("pl")); };
        HoverServices::install(std::move(s));
    }

    // Per script, over sizes 13 to 16 px on light and dark grounds, with
    // lines of other text above and below: at most 2 % of the characters
    // read wrong, and at least 95 % of the characters found again at their
    // middle.
    void readsItsLine_data()
    {
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("neighbours");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("chineseScript");
        QTest::addColumn<QStringList>("latin");

        const QString sans = QStringLiteral("Noto Sans");
        QTest::addRow("simplified Chinese")
            << "zh" << QString::fromUtf8("图书馆今天下午五点关门，请大家提前离开。这个问题我们明天再讨论吧。")
            << QString::fromUtf8("欢迎使用新的软件版本") << "Noto Sans CJK SC" << "zh-Hans" << QStringList();
        QTest::addRow("traditional Chinese, simplified reader")
            << "zh" << QString::fromUtf8("圖書館今天下午五點關門，請大家提前離開。這個問題我們明天再討論吧。")
            << QString::fromUtf8("歡迎使用新的軟體版本") << "Noto Sans CJK TC" << "zh-Hans" << QStringList();
        QTest::addRow("Japanese") << "ja" << QString::fromUtf8("東京の図書館は毎週月曜日にお休みです。新しい本を借りました。")
                                  << QString::fromUtf8("ようこそ、日本語の本") << "Noto Sans CJK JP" << "zh-Hans"
                                  << QStringList();
        QTest::addRow("Thai") << "th" << QString::fromUtf8("ห้องสมุดเปิดทุกวันตั้งแต่เก้าโมงเช้า")
                              << QString::fromUtf8("ยินดีต้อนรับ") << "Noto Sans Thai" << "zh-Hans" << QStringList();
        QTest::addRow("Russian") << "ru" << QString::fromUtf8("Библиотека открыта каждый день до шести вечера.")
                                 << QString::fromUtf8("Добро пожаловать") << sans << "zh-Hans" << QStringList();
        QTest::addRow("French") << "latin"
                                << QString::fromUtf8("La maison de mes grands-parents est près de la rivière.")
                                << QString::fromUtf8("Bienvenue à tous") << sans << "zh-Hans"
                                << QStringList{"fr", "en"};
        QTest::addRow("English") << "latin" << QString::fromUtf8("The library opens every morning at nine o'clock.")
                                 << QString::fromUtf8("Welcome back") << sans << "zh-Hans" << QStringList{"fr", "en"};
        QTest::addRow("Polish") << "latin"
                                << QString::fromUtf8("Biblioteka jest otwarta codziennie od dziewiątej rano.")
                                << QString::fromUtf8("Witamy serdecznie") << sans << "zh-Hans" << QStringList{"pl"};
    }

    void readsItsLine()
    {
        QFETCH(QString, pass);
        QFETCH(QString, text);
        QFETCH(QString, neighbours);
        QFETCH(QString, family);
        QFETCH(QString, chineseScript);
        QFETCH(QStringList, latin);
        const OcrRecognition::Reader reader{chineseScript, latin};

        int characters = 0, edits = 0, found = 0;
        QStringList reads;
        for (int pixels : {13, 14, 16}) {
            for (bool dark : {false, true}) {
                const RenderedLine drawn = RenderedLine::draw(text, family, pixels, dark, 65, neighbours);
                const QRectF rect(0, 0, drawn.image.width(), drawn.image.height());
                const QPointF point = drawn.centres.value(drawn.centres.size() / 2);
                const QList<OCRLine> lines =
                    OcrRecognition::recognize(*m_recognizer, drawn.image, pass, rect, point, reader);
                const auto hit = OcrHitTest::hitTest(lines, point);
                const QString read = hit ? hit->text : QString();
                reads << read;
                const Alignment a = Alignment::of(text, read);
                characters += TextCuts::count(text);
                edits += a.edits;
                for (qsizetype i = 0; i < drawn.centres.size(); ++i) {
                    const auto h = OcrHitTest::hitTest(lines, drawn.centres[i]);
                    if (h && a.partner[i] >= 0 && h->index == TextCuts::offsetAfter(h->text, a.partner[i]))
                        ++found;
                }
            }
        }
        const double errors = double(edits) / characters;
        const double hitRate = double(found) / characters;
        qInfo("%s: %.1f %% character errors, %.1f %% characters found", QTest::currentDataTag(), errors * 100,
              hitRate * 100);
        QVERIFY2(errors <= 0.02, qPrintable(reads.join(QLatin1Char('\n'))));
        QVERIFY2(hitRate >= 0.95, qPrintable(QString::number(hitRate)));
    }

    // A French subtitle line as a player shows it (large, light on dark),
    // read as the subtitle band reads it: the blank after an accented word
    // stays, and an apostrophe neither splits nor glues its words. With
    // every language on, the Polish model is surer of its misreading
    // ("allć") than the French one of the line, and the English one of
    // "La ot": the words decide.
    void readsAFrenchSubtitleWordForWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QStringList>("languages");
        // A reader of Chinese or Japanese has that language read first: its
        // model reads the Latin line too, as letters of its own without
        // blanks or accents.
        const QList<std::pair<const char *, QStringList>> readers{
            {"French", {"fr-FR"}},
            {"Chinese and French", {"zh-Hans", "zh-Hant", "fr-FR"}},
            {"Japanese and French", {"ja-JP", "fr-FR"}},
            {"all eight", kAllEight}};
        for (int pixels : {24, 32}) {
            for (const auto &[who, languages] : readers) {
                QTest::addRow("où il, %d px, %s", pixels, who)
                    << QString::fromUtf8("Je ne sais pas où il est allé.") << pixels << languages;
                QTest::addRow("apostrophes, %d px, %s", pixels, who)
                    << QString::fromUtf8("C'est l'heure, qu'il vienne à la fête.") << pixels << languages;
                QTest::addRow("où first, %d px, %s", pixels, who)
                    << QString::fromUtf8("Où il est allé, je ne sais pas.") << pixels << languages;
                QTest::addRow("là où, %d px, %s", pixels, who)
                    << QString::fromUtf8("Là où il est allé.") << pixels << languages;
            }
        }
    }
    void readsAFrenchSubtitleWordForWord()
    {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(QStringList, languages);
        QCOMPARE(bandReads(text, pixels, languages), QStringList{text});
    }

    // Subtitles of the other Latin languages, with every language on: each
    // is read in its own language, not in French.
    void readsASubtitleInItsOwnLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        for (int pixels : {24, 32}) {
            QTest::addRow("Polish, %d px", pixels)
                << QString::fromUtf8("Nie wiem, dokąd on wczoraj poszedł.") << pixels;
            QTest::addRow("Polish accents, %d px", pixels)
                << QString::fromUtf8("Zażółć gęślą jaźń, powiedziała cicho.") << pixels;
            QTest::addRow("English, %d px", pixels)
                << QString::fromUtf8("I don't know where he went last night.") << pixels;
        }
    }
    void readsASubtitleInItsOwnLanguage()
    {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QCOMPARE(bandReads(text, pixels, kAllEight), QStringList{text});
    }

private:
    inline static const QStringList kAllEight{"zh-Hans", "zh-Hant", "th-TH", "ja-JP",
                                              "ru-RU",   "fr-FR",   "en-US", "pl-PL"};

    // The lines the subtitle band reads from `text` drawn light on dark,
    // with the band's languages.
    QStringList bandReads(const QString &text, int pixels, const QStringList &languages) const
    {
        const RenderedLine drawn = RenderedLine::draw(text, QStringLiteral("Noto Sans"), pixels, true);
        auto screen = std::make_shared<MemoryScreenCapture>();
        screen->image = drawn.image;
        OcrBandReader band(m_recognizer, screen, [languages] { return languages; });
        return band.readLines(QRect(QPoint(0, 0), drawn.image.size()));
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    OcrRecognitionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ocrrecognition.moc"
