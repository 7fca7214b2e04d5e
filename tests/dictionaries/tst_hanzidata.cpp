/*
 * Checks the character cards that HanziData builds by joining a tab-separated table with an
 * English and a French dictionary. The fixtures are loaded once in initTestCase() and shared,
 * while the two language settings are cleared before each test and set again through languages()
 * by the tests that need others. Because one HanziData serves all those languages, it has to
 * follow the settings at each call. Other tests build their own HanziData from a table written on
 * the spot, a path with no table, or the data the build produces.
 */
#include "builtdata.h"
#include "cedict.h"
#include "cfdict.h"
#include "hanzidata.h"
#include "testplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QString fixture(const QString &name) { return QStringLiteral(ORLYN_TEST_DATA "/dictionaries/") + name; }

using Parts = QList<QPair<QString, QString>>;

} // namespace

class HanziDataTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;
    // Members are destroyed in reverse order, so m_data goes before the m_french it was built
    // from; keep m_french declared first.
    std::unique_ptr<CEDict> m_dict;
    std::unique_ptr<CFDict> m_french;
    std::unique_ptr<HanziData> m_data;

    // Interface language and definition language for Chinese.
    void languages(const QString &ui, const QString &definitions)
    {
        // An empty string removes the key instead of storing "", so a test can tell "not set" from
        // a chosen language.
        if (ui.isEmpty())
            m_platform->defaults->remove(QStringLiteral("uiLang"));
        else
            m_platform->defaults->setString(QStringLiteral("uiLang"), ui);
        if (definitions.isEmpty())
            m_platform->defaults->remove(QStringLiteral("defLang.zh"));
        else
            m_platform->defaults->setString(QStringLiteral("defLang.zh"), definitions);
    }

    // For text with exactly one distinct Chinese character. QCOMPARE returns without a value on
    // failure and so cannot be used in a function that returns one; qFatal ends the whole run
    // instead of failing a single row.
    RootInfo card(const QString &character)
    {
        const QList<RootInfo> cards = m_data->rootInfo(character, *m_dict);
        if (cards.size() != 1)
            qFatal("expected one card");
        return cards.first();
    }

private slots:
    void initTestCase()
    {
        // The platform comes first, since languages() writes through its defaults, and m_french
        // must exist before m_data takes it by reference.
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_dict = std::make_unique<CEDict>();
        m_dict->load(fixture(QStringLiteral("cedict-hanzi.txt")), QString());
        // The French gloss of a traditional character converts it with the
        // program's dictionary.
        CEDict::shared().load(fixture(QStringLiteral("cedict-hanzi.txt")), QString());
        m_french = std::make_unique<CFDict>(fixture(QStringLiteral("cfdict-hanzi.txt")));
        m_data = std::make_unique<HanziData>(fixture(QStringLiteral("hanzi-sample.tsv")), *m_french);
    }

    // Qt Test runs this before each test and each data row, so a language set by one row does not
    // reach the next. With both settings removed the cards come out in French, which frenchCard()
    // and the other tests that set no language rely on.
    void init() { languages(QString(), QString()); }

    void cardsPerDistinctCharacter()
    {
        QVERIFY(m_data->rootInfo(QStringLiteral("abc，。"), *m_dict).isEmpty());
        // The second 好 adds no card and "a" is passed over; the cards keep the order in which the
        // characters first appear.
        const QList<RootInfo> cards = m_data->rootInfo(QStringLiteral("好a好你"), *m_dict);
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards[0].character, QStringLiteral("好"));
        QCOMPARE(cards[1].character, QStringLiteral("你"));
        QVERIFY(cards[0].id != cards[1].id);
    }

    void frenchCard()
    {
        // The reading is expected with its tone mark, though the table and readingUse() write it
        // with a number: hao3 there, hǎo here.
        const RootInfo c = card(QStringLiteral("好"));
        QCOMPARE(c.pinyin, QStringLiteral("hǎo"));
        QCOMPARE(c.meaning, QStringLiteral("bon ; bien"));
        QCOMPARE(c.radical, QStringLiteral("女"));
        QCOMPARE(c.radicalMeaning, QStringLiteral("femme"));
        QCOMPARE(c.components, (Parts{{"女", "femme"}, {"子", "enfant"}}));
        QCOMPARE(c.origin, QStringLiteral("Idéogramme : l'idée vient de l'assemblage des composants"));
        QCOMPARE(c.hint, QString());
        QVERIFY(c.mmah);
    }

    // The reading a card shows: a proper name's last, then the commonest
    // that the table names.
    void cardReading_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("pinyin");
        QTest::addRow("surname reading first in the dictionary") << "书" << "shū";
        // The table gives xing2 2943 uses and hang2 218 (see readingUse_data()), and that order
        // outweighs the dictionary's.
        QTest::addRow("commonest reading, though listed last") << "行" << "xíng";
        QTest::addRow("neutral tone named without a number") << "了" << "le";
        QTest::addRow("one reading") << "好" << "hǎo";
    }
    void cardReading()
    {
        QFETCH(QString, character);
        const QList<RootInfo> cards = m_data->rootInfo(character, *m_dict);
        QCOMPARE(cards.size(), 1);
        QTEST(cards[0].pinyin, "pinyin");
    }

    // How common a reading of a character is: its count where the table
    // counts the character's readings, and its place among them; a reading
    // the table does not name comes after them.
    void readingUse_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("count"); // -1: none
        QTest::addColumn<int>("rank");
        QTest::addRow("commonest") << "行" << "xing2" << true << 2943 << 0;
        QTest::addRow("second") << "行" << "hang2" << true << 218 << 1;
        QTest::addRow("written in capitals") << "行" << "HANG2" << true << 218 << 1;
        // The table names two readings for 行, ranks 0 and 1, so an unnamed one gets rank 2. Its
        // count is a real 0, not "none", because the row does count its readings.
        QTest::addRow("a reading the table does not name") << "行" << "heng2" << true << 0 << 2;
        QTest::addRow("neutral tone named without a number") << "了" << "le5" << true << -1 << 0;
        // Counts that cannot be paired with the readings are dropped as a whole: le5 and liao3
        // both have none, yet they keep their ranks 0 and 1.
        QTest::addRow("counts that do not match the readings") << "了" << "liao3" << true << -1 << 1;
        // Without named readings there is nothing to rank against, so the result is empty; the -1
        // and 0 that follow are fillers which readingUse() does not compare.
        QTest::addRow("no readings named") << "好" << "hao3" << false << -1 << 0;
        QTest::addRow("no row") << "你" << "ni3" << false << -1 << 0;
    }
    void readingUse()
    {
        QFETCH(QString, character);
        QFETCH(QString, reading);
        QFETCH(bool, known);
        QFETCH(int, count);
        QFETCH(int, rank);
        const std::optional<HanziData::ReadingUse> use = m_data->readingUse(character, reading);
        QCOMPARE(use.has_value(), known);
        if (!use)
            return;
        // -1 stands for a missing count, which keeps it apart from the count 0 of a reading the
        // table leaves out.
        QCOMPARE(use->count.value_or(-1), count);
        QCOMPARE(use->rank, rank);
    }

    // The rows of a table as a text editor may leave it: out of order,
    // lines ending "\r\n", a character written twice (its later row
    // counts), lines too short to be rows.
    void rowsOfAnEditedTable_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rank");
        // hang2 is the last field of its row, so it is found only if the "\r" before the line feed
        // is dropped. The row has no counts, hence -1.
        QTest::addRow("a row ending in a carriage return") << "行" << "hang2" << true << -1 << 1;
        // The later row reads "hao4 hao3" with "9 1", giving hao3 count 1 and rank 1; the earlier
        // row would have given 5 and 0.
        QTest::addRow("the later of two rows") << "好" << "hao3" << true << 1 << 1;
        QTest::addRow("the earlier row's first reading") << "好" << "hao4" << true << 9 << 0;
        QTest::addRow("a line too short to be a row") << "你" << "ni3" << false << -1 << 0;
        QTest::addRow("the last line, without a line feed") << "了" << "le5" << true << 4 << 0;
    }
    void rowsOfAnEditedTable()
    {
        QFETCH(QString, character);
        QFETCH(QString, reading);
        QFETCH(bool, known);
        QFETCH(int, count);
        QFETCH(int, rank);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hanzi.tsv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Up to its readings, or its readings' counts too.
        const auto row = [](const char *character, const char *readings, const char *counts = nullptr) {
            // Eight tabs and one more put the readings in the tenth field, after the character and
            // eight empty fields; the counts, when given, are the eleventh.
            const QByteArray upToReadings = QByteArray(character) + QByteArray(8, '\t') + '\t' + readings;
            return counts ? upToReadings + '\t' + counts : upToReadings;
        };
        file.write(row("好", "hao3 hao4", "5 6") + "\r\n" + row("行", "xing2 hang2") + "\r\n"
                   + "你\tyou\tx\r\n" + row("好", "hao4 hao3", "9 1") + "\n" + row("了", "le5", "4"));
        // Closing flushes what QFile still buffers; HanziData opens the same path by itself and
        // could otherwise find the table cut short.
        file.close();
        HanziData data(path, *m_french);
        const std::optional<HanziData::ReadingUse> use = data.readingUse(character, reading);
        QCOMPARE(use.has_value(), known);
        if (!use)
            return;
        QCOMPARE(use->count.value_or(-1), count);
        QCOMPARE(use->rank, rank);
    }

    // A French interface with no French gloss for the character shows its
    // English meaning, marked, rather than nothing.
    void frenchInterfaceWithoutFrenchGloss_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("meaning");
        QTest::addRow("no French entry") << "晴" << "fine weather (en)";
        // Two sources can supply the English text, the table's own meaning or, as here, the
        // dictionary's gloss; the mark is added to both.
        QTest::addRow("no French entry, the dictionary's gloss") << "请" << "to ask (en)";
        QTest::addRow("French gloss kept") << "好" << "bon ; bien";
    }
    void frenchInterfaceWithoutFrenchGloss()
    {
        QFETCH(QString, character);
        QFETCH(QString, meaning);
        QCOMPARE(card(character).meaning, meaning);
    }

    void characterWithoutRow()
    {
        // Reading and meaning come from the dictionaries, so they survive without a row; the
        // radical, parts and origin are the table's and stay empty.
        const RootInfo c = card(QStringLiteral("你"));
        QCOMPARE(c.pinyin, QStringLiteral("nǐ"));
        QCOMPARE(c.meaning, QStringLiteral("tu ; toi"));
        QCOMPARE(c.radical, QString());
        QVERIFY(c.components.isEmpty());
        QCOMPARE(c.origin, QString());
        QVERIFY(!c.mmah);
    }

    void origins_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("origin");
        QTest::addRow("pictophonetic, English")
            << "en" << "清" << "Phono-semantic: meaning from 氵 + sound from 青 (qīng)";
        QTest::addRow("pictophonetic, French") << "fr" << "清" << "Idéo-phonétique : sens donné par 氵 + son donné par 青 (qīng)";
        QTest::addRow("pictophonetic, simplified Chinese") << "zh" << "请" << "形声字：讠 表义，青 表音 (qīng)";
        QTest::addRow("pictophonetic, traditional Chinese") << "zh-Hant" << "清" << "形聲字：氵 表義，青 表音 (qīng)";
        // The sentence is built in pieces, so with neither part known what remains is the prefix,
        // with its colon and closing space.
        QTest::addRow("pictophonetic without parts: prefix alone") << "fr" << "㑇" << "Idéo-phonétique : ";
        QTest::addRow("ideographic, traditional Chinese") << "zh-Hant" << "好" << "會意字：由各部件組合表達意思";
        // Polish has no origin sentences of its own and takes the English ones, without the "(en)"
        // mark that French meanings get.
        QTest::addRow("ideographic, Polish reads English") << "pl" << "好" << "Ideogram: the idea comes from combining the components";
        QTest::addRow("pictographic") << "en" << "日" << "Pictogram: a simplified drawing of the thing";
        QTest::addRow("variant column") << "fr" << "鍊" << "Variante de 煉 (même sens)";
        QTest::addRow("variant column, Chinese") << "zh" << "鍊" << "煉 的异体字（意思相同）";
        QTest::addRow("eight fields are never a variant") << "fr" << "木" << "";
    }

    void origins()
    {
        QFETCH(QString, ui);
        QFETCH(QString, character);
        QFETCH(QString, origin);
        // The settings must be written before card() is called, since the sentence is worded while
        // the card is built.
        languages(ui, QString());
        QCOMPARE(card(character).origin, origin);
    }

    void componentsLeaveMarksOut()
    {
        // An empty list of parts does not mean mmah is false: 乂 has the flag and no parts, while 木
        // has a row but not the flag.
        QVERIFY(card(QStringLiteral("乂")).components.isEmpty());
        QVERIFY(card(QStringLiteral("乂")).mmah);
        QCOMPARE(card(QStringLiteral("㑇")).components.size(), 1);
        QVERIFY(!card(QStringLiteral("木")).mmah);
    }

    void meaningsFollowTheDefinitionLanguage_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("definitions");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("hint");
        QTest::addRow("English column") << "en" << "" << "清" << "clear" << "water that is clear";
        // "orig" asks for the dictionary's own language, so a French interface shows plain "good",
        // with no "(en)", and the English hint as well.
        QTest::addRow("kept in the dictionary's language") << "fr"
                                                           << "orig"
                                                           << "好"
                                                           << "good"
                                                           << "a woman with her child";
        QTest::addRow("dictionary gloss when the column is empty, pointers skipped")
            << "en" << "" << "木" << "wood" << "";
        QTest::addRow("Chinese definitions: no meaning") << "fr" << "zh-Hans" << "好" << "" << "";
        // The same character has a hint under "en". Polish shares the English meaning but not the
        // hint.
        QTest::addRow("Polish interface: English column, no hint") << "pl" << "" << "清" << "clear" << "";
    }

    void meaningsFollowTheDefinitionLanguage()
    {
        QFETCH(QString, ui);
        QFETCH(QString, definitions);
        QFETCH(QString, character);
        QFETCH(QString, meaning);
        QFETCH(QString, hint);
        languages(ui, definitions);
        const RootInfo c = card(character);
        QCOMPARE(c.meaning, meaning);
        QCOMPARE(c.hint, hint);
        // Chinese definitions blank the meanings of the radical and of each part too, not just the
        // character's own.
        if (definitions == QLatin1String("zh-Hans")) {
            QCOMPARE(c.radicalMeaning, QString());
            for (const auto &part : c.components)
                QCOMPARE(part.second, QString());
        }
    }

    void frenchGloss_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("gloss");
        QTest::addRow("capitals dropped") << "好" << "bon ; bien";
        // When no usable entry is left, the name from the radical table stands in.
        QTest::addRow("only pointers and capitals: radical name") << "水" << "eau";
        QTest::addRow("proper-name readings after the others") << "李" << "prune ; prunier";
        // The conversion goes through CEDict::shared(), not m_dict, which is why initTestCase()
        // loads the fixture into both.
        QTest::addRow("traditional character found through its simplified form") << "長" << "long";
        // The cut falls at exactly 40 characters, even inside a word: "sur u" is what is left at
        // the end.
        QTest::addRow("long gloss cut to 40 characters") << "龍" << "un texte bien trop long pour tenir sur u";
        QTest::addRow("repeats dropped") << "日" << "soleil ; jour";
        QTest::addRow("nothing known") << "㐀" << "";
    }

    void frenchGloss()
    {
        QFETCH(QString, character);
        QFETCH(QString, gloss);
        QCOMPARE(m_data->frenchGloss(character), gloss);
    }

    void lookAlikes()
    {
        // The character itself is left out of its own list, and the number is an upper limit: 30
        // still gives the two there are, 1 keeps the first, 0 gives none.
        QCOMPARE(m_data->lookAlikes(QStringLiteral("清"), 30), (QStringList{"晴", "请"}));
        QCOMPARE(m_data->lookAlikes(QStringLiteral("晴"), 30), (QStringList{"清", "请"}));
        QCOMPARE(m_data->lookAlikes(QStringLiteral("清"), 1), QStringList{"晴"});
        QCOMPARE(m_data->lookAlikes(QStringLiteral("清"), 0), QStringList{});
        QCOMPARE(m_data->lookAlikes(QStringLiteral("你"), 30), QStringList{});
    }

    void missingTableGivesDictionaryOnlyCards()
    {
        // A table that cannot be opened counts as an empty one: cards are still made from the
        // dictionary, and what needs rows comes back empty.
        HanziData empty(fixture(QStringLiteral("no-such-hanzi.tsv")), *m_french);
        languages(QStringLiteral("en"), QString());
        const QList<RootInfo> cards = empty.rootInfo(QStringLiteral("好"), *m_dict);
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.first().pinyin, QStringLiteral("hǎo"));
        QCOMPARE(cards.first().meaning, QStringLiteral("good"));
        QVERIFY(cards.first().components.isEmpty());
        QVERIFY(empty.lookAlikes(QStringLiteral("好"), 10).isEmpty());
    }

    void tables()
    {
        QCOMPARE(HanziData::frenchRadicalNames().size(), 228);
        QCOMPARE(HanziData::frenchRadicalNames().value(QStringLiteral("月")), QStringLiteral("lune ; chair"));
        QCOMPARE(HanziData::structureMarks().size(), 13);
        // Three tabs make four fields. Empty fields are kept, the last one too, because a column
        // is known by its position and dropping one would shift those after it.
        QCOMPARE(HanziData::parseLine(u"a\t\tb\t"), (QStringList{"a", "", "b", ""}));
    }

    void builtData()
    {
        const QString hanzi = QStringLiteral(ORLYN_BUILT_DATA "/hanzi.tsv");
        const QString cedict = QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt");
        REQUIRE_BUILT_DATA(QStringLiteral("hanzi.tsv"), QStringLiteral("cedict.txt"));
        CEDict dict;
        dict.load(cedict, QString());
        // The French dictionary is still the small fixture; the English interface set next keeps
        // the expected meanings from depending on it.
        HanziData data(hanzi, *m_french);
        languages(QStringLiteral("en"), QString());
        const QList<RootInfo> cards = data.rootInfo(QStringLiteral("好清"), dict);
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards[0].radical, QStringLiteral("女"));
        QCOMPARE(cards[0].components, (Parts{{"女", "woman, girl"}, {"子", "offspring, child"}}));
        QVERIFY(cards[1].mmah);
        // The limit is far above what the check needs, so that 请 is found wherever it stands in
        // the list.
        QVERIFY(data.lookAlikes(QStringLiteral("清"), 5000).contains(QStringLiteral("请")));
        // The commonest character first, then in order of use.
        QFile table(hanzi);
        QVERIFY(table.open(QIODevice::ReadOnly));
        // The bytes are the character in UTF-8, and the tab after them makes sure that it is the
        // whole first field.
        QVERIFY(table.readLine().startsWith("\xe7\x9a\x84\t")); // 的
        QVERIFY(table.readLine().startsWith("\xe4\xb8\x80\t")); // 一
        // The origin from the phonetic series, the readings in order of use.
        QCOMPARE(cards[1].origin, QStringLiteral("Phono-semantic: meaning from 氵 + sound from 青 (qīng)"));
        const QList<RootInfo> readings = data.rootInfo(QStringLiteral("书行了"), dict);
        QCOMPARE(readings.size(), 3);
        QCOMPARE(readings[0].pinyin, QStringLiteral("shū"));
        QCOMPARE(readings[1].pinyin, QStringLiteral("xíng"));
        QCOMPARE(readings[2].pinyin, QStringLiteral("le"));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included
// afterwards because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(HanziDataTest)
#include "tst_hanzidata.moc"
