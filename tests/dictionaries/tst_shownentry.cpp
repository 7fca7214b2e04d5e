#include "cedict.h"
#include "pinyin.h"
#include "shownentry.h"

#include <QFile>
#include <QTest>

// The entry of a Chinese word that its bubble shows first, on the
// dictionary and character data the build makes (data/generated): the
// entry a kept word stores and the meaning every tile of the word shows.
class ShownEntryTest : public QObject
{
    Q_OBJECT

    CEDict m_dict;

private slots:
    void initTestCase()
    {
        const QString dir = QStringLiteral(ORLYN_BUILT_DATA);
        for (const char *name : {"cedict.txt", "unihan.tsv", "wordfreq.tsv", "hanzi.tsv"})
            QVERIFY2(QFile::exists(dir + u'/' + QString::fromLatin1(name)),
                     "the built data is missing: run ./scripts/build-data.sh first");
        m_dict.load(dir + QStringLiteral("/cedict.txt"), dir + QStringLiteral("/unihan.tsv"),
                    dir + QStringLiteral("/wordfreq.tsv"));
        QVERIFY(m_dict.loaded());
    }

    // Everyday words whose dictionary lists a name, a book title or a
    // variant first.
    void theCommonEntryFirst_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pinyin"); // with tone marks, as kept
        QTest::addColumn<QString>("trad");
        QTest::addColumn<QString>("definition"); // as kept
        QTest::addColumn<QString>("meaning");    // as a tile shows it, before its cut
        QTest::addRow("苹果, after the company") << "苹果" << "píng guǒ" << "蘋果" << "apple" << "apple";
        QTest::addRow("书, after the book's title")
            << "书" << "shū" << "書" << "book; letter; document; to write" << "book";
        QTest::addRow("水, after the surname") << "水" << "shuǐ" << "水"
                                               << "water; (after a name) ... River; to swim (used mostly in 会水 and "
                                                  "水性); (coll.) lacking in substance; shoddy"
                                               << "water";
        QTest::addRow("王, after the surname")
            << "王" << "wáng" << "王" << "king or monarch; best or strongest of its type; grand; great"
            << "king or monarch";
        QTest::addRow("法, after France") << "法" << "fǎ" << "法" << "law; method; way; to emulate" << "law";
        QTest::addRow("图书馆, one entry") << "图书馆" << "tú shū guǎn" << "圖書館" << "library" << "library";
        QTest::addRow("北京, only a name") << "北京" << "Běi jīng" << "北京"
                                           << "Beijing municipality, capital of the People's Republic of China "
                                              "(short name 京)"
                                           << "Beijing municipality, capital of the People's Republic of China "
                                              "(short name 京)";
    }
    void theCommonEntryFirst()
    {
        QFETCH(QString, word);
        QFETCH(QString, pinyin);
        QFETCH(QString, trad);
        QFETCH(QString, definition);
        QFETCH(QString, meaning);
        const std::optional<ShownEntry::Shown> shown = ShownEntry::of(word, m_dict.lookup(word));
        QVERIFY(shown);
        QCOMPARE(Pinyin::marked(shown->entry.pinyin), pinyin);
        QCOMPARE(shown->entry.simp, word);
        QCOMPARE(shown->entry.trad, trad);
        QCOMPARE(ShownEntry::keptDefinition(*shown), definition);
        QCOMPARE(ShownEntry::meaning(*shown), meaning);
    }

    // 和: the conjunction, not the old variant listed before it.
    void aVariantIsNotShownFirst()
    {
        const std::optional<ShownEntry::Shown> shown = ShownEntry::of(QStringLiteral("和"), m_dict.lookup(QStringLiteral("和")));
        QVERIFY(shown);
        QCOMPARE(shown->entry.trad, QStringLiteral("和"));
        QCOMPARE(shown->entry.pinyin, QStringLiteral("he2"));
        QVERIFY2(!ShownEntry::keptDefinition(*shown).contains(QStringLiteral("variant")),
                 qPrintable(ShownEntry::keptDefinition(*shown)));
        QVERIFY(ShownEntry::meaning(*shown).startsWith(QStringLiteral("(joining two nouns) and")));
    }

    // The reading the bubble shows first, where the sentence chose it, is
    // the one kept: 长 long (cháng) in 我的头发很长。, not the commoner
    // zhǎng; a reading the word has not leaves the commonest.
    void theReadingTheBubbleShowsFirst_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("meaning");
        QTest::addRow("长 long") << "长" << "chang2" << "cháng" << "long";
        QTest::addRow("长 to grow, commonest") << "长" << QString() << "zhǎng" << "chief";
        QTest::addRow("教 to teach") << "教" << "jiao1" << "jiāo" << "to teach";
        QTest::addRow("水, no such reading") << "水" << "huo3" << "shuǐ" << "water";
    }
    void theReadingTheBubbleShowsFirst()
    {
        QFETCH(QString, word);
        QFETCH(QString, reading);
        QFETCH(QString, pinyin);
        QFETCH(QString, meaning);
        const std::optional<ShownEntry::Shown> shown = ShownEntry::of(
            word, m_dict.lookup(word), reading.isEmpty() ? std::nullopt : std::optional<QString>(reading));
        QVERIFY(shown);
        QCOMPARE(Pinyin::marked(shown->entry.pinyin), pinyin);
        QVERIFY2(ShownEntry::meaning(*shown).startsWith(meaning), qPrintable(ShownEntry::meaning(*shown)));
    }

    void noEntries() { QVERIFY(!ShownEntry::of(QStringLiteral("字"), {})); }

    // Where a word stands where Chinese counts things: after a numeral, a
    // digit or a demonstrative, anywhere the word is written in its sentence.
    void whereAWordCounts_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("counts");
        QTest::addRow("after one") << "匹" << "一匹马" << true;
        QTest::addRow("after two") << "只" << "两只猫" << true;
        QTest::addRow("after a digit") << "张" << "买了3张票" << true;
        QTest::addRow("after how many") << "口" << "几口人" << true;
        QTest::addRow("after this and one") << "行" << "这一行字" << true;
        QTest::addRow("after each") << "条" << "每条路" << true;
        QTest::addRow("its second place counts") << "头" << "头很大，一头牛" << true;
        QTest::addRow("after a character of two halves") << "条" << "𠀀条" << false;
        QTest::addRow("a sentence's start") << "头" << "头很疼" << false;
        QTest::addRow("after a noun") << "头" << "我的头很疼" << false;
        QTest::addRow("not in the sentence") << "匹" << "一头牛" << false;
        QTest::addRow("an empty word") << "" << "一" << false;
    }
    void whereAWordCounts()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(bool, counts);
        QCOMPARE(ShownEntry::counted(word, sentence), counts);
    }
};

QTEST_GUILESS_MAIN(ShownEntryTest)
#include "tst_shownentry.moc"
