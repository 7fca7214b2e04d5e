// Which of several models' readings of one text stands, as the region
// capture and the subtitle band ask, on the dictionary the build makes.

#include "cedict.h"
#include "readingchoice.h"

#include <QTest>

using Readings = QList<ReadingChoice::Reading>;

class ReadingChoiceTest : public QObject
{
    Q_OBJECT

    CEDict m_dict;

private slots:
    void initTestCase()
    {
        m_dict.load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"), QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        QVERIFY2(m_dict.loaded(), "the Chinese dictionary was not built");
    }

    void surest_data()
    {
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<int>("surest"); // -1: none
        QTest::addRow("the surest reading")
            << Readings{{u"图书馆"_qs, 80, "zh-Hans"}, {u"図書館"_qs, 95, "ja-JP"}} << 1;
        QTest::addRow("the first of equally sure ones")
            << Readings{{"maison", 90, "fr-FR"}, {"mansion", 90, "en-US"}} << 0;
        QTest::addRow("a sure reading without text passed over")
            << Readings{{"", 99, "ja-JP"}, {u"书"_qs, 60, "zh-Hans"}} << 1;
        QTest::addRow("the surest after one that told no confidence")
            << Readings{{"chat", -1, "fr-FR"}, {"cat", 10, "en-US"}} << 1;
        QTest::addRow("a surer one last") << Readings{{"dom", 40, "pl-PL"}, {"dam", 50, "en-US"}, {"don", 70, "fr-FR"}}
                                          << 2;
        QTest::addRow("none holds text") << Readings{{"", 90, "fr-FR"}, {"", 80, "en-US"}} << -1;
        QTest::addRow("no reading") << Readings{} << -1;
    }
    void surest()
    {
        QFETCH(Readings, readings);
        QFETCH(int, surest);
        const std::optional<qsizetype> found = ReadingChoice::surest(readings);
        QCOMPARE(found ? int(*found) : -1, surest);
    }

    void standsAsRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("stands");
        QTest::addRow("Latin text") << "Bonjour Marie" << "fr-FR" << true;
        QTest::addRow("Cyrillic text") << u"Добрый вечер"_qs << "ru-RU" << true;
        QTest::addRow("Thai text") << u"สวัสดี"_qs << "th-TH" << true;
        QTest::addRow("Han read by a Chinese model") << u"我在图书馆"_qs << "zh-Hans" << false;
        QTest::addRow("Han read by the Japanese model, no kana") << u"図書館"_qs << "ja-JP" << false;
        QTest::addRow("a Japanese sentence with kana") << u"図書館へ行きます"_qs << "ja-JP" << true;
        QTest::addRow("Han and kana from a Chinese model") << u"图书馆へ"_qs << "zh-Hant" << false;
        QTest::addRow("kana alone from a Chinese model") << u"ありがとう"_qs << "zh-Hans" << true;
        QTest::addRow("Han with Latin letters from the Latin model") << u"CD 图书"_qs << "en-US" << false;
    }
    void standsAsRead()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(bool, stands);
        QCOMPARE(ReadingChoice::standsAsRead({text, 90, language}), stands);
    }

    // The script the glyphs are drawn in decides before the dictionary; a
    // drawn reading that is not there leaves it to the dictionary.
    void chinese_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("drawn"); // -2: the glyphs told nothing
        QTest::addColumn<int>("stands");
        const QStringList wordSecond{u"囗书官"_qs, u"图书馆"_qs};
        const QStringList wordFirst{u"图书馆"_qs, u"囗书官"_qs};
        QTest::addRow("the drawn script over the dictionary's choice") << wordFirst << 1 << 1;
        QTest::addRow("the drawn script as read first") << wordSecond << 0 << 0;
        QTest::addRow("no script drawn: the reading that forms words") << wordSecond << -2 << 1;
        QTest::addRow("no script drawn, the words first already") << wordFirst << -2 << 0;
        QTest::addRow("a drawn reading past the readings") << wordSecond << 2 << 1;
        QTest::addRow("a drawn reading before the readings") << wordSecond << -1 << 1;
        QTest::addRow("a drawn reading that is empty") << (wordSecond + QStringList{QString()}) << 2 << 1;
        QTest::addRow("as many words each: the first")
            << QStringList{u"我们看书"_qs, u"我們看書"_qs} << -2 << 0;
        QTest::addRow("the last of three forms the words")
            << QStringList{u"囗书官"_qs, u"囗書官"_qs, u"图书馆"_qs} << -2 << 2;
        QTest::addRow("one reading") << QStringList{u"囗书官"_qs} << -2 << 0;
    }
    void chinese()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, drawn);
        QFETCH(int, stands);
        const std::optional<qsizetype> script = drawn == -2 ? std::nullopt : std::optional<qsizetype>(drawn);
        QCOMPARE(int(ReadingChoice::chinese(texts, script, m_dict)), stands);
    }
};

QTEST_GUILESS_MAIN(ReadingChoiceTest)
#include "tst_readingchoice.moc"
