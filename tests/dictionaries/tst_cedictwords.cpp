/*
 * Tests how words are found in Chinese text with a CEDict filled from a small word list. The
 * set-up slot loads the shared m_dict; the row-driven slots only read it, each fetching the rows
 * built by the _data slot of its name. Words from longestMatch and wordAt must also carry the
 * entries that lookup gives for them. The tests of the default limit and of an empty dictionary
 * use a CEDict of their own. Offsets and starts count UTF-16 units, not characters.
 */
#include "cedict.h"
#include "testplatform.h"

#include <QTest>
#include <memory>

// Word finding on the Chinese dictionary: the Han test, longest match,
// segmentation, distinct words and the word under a position.
class CEDictWordsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;
    // Declared after m_platform and so destroyed before it: the dictionary goes while the platform
    // still stands.
    std::unique_ptr<CEDict> m_dict;

private slots:
    // Qt Test runs this once before the other slots and runs none of them if it fails, so a word
    // list that does not load stops the whole test here.
    void initTestCase()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_dict = std::make_unique<CEDict>();
        // The third argument, where word counts can go, is left out, so the splits expected below
        // rest on numbers of words and single characters alone.
        m_dict->load(QStringLiteral(ORLYN_TEST_DATA "/dictionaries/cedict-words.txt"), QString());
        QVERIFY(m_dict->loaded());
    }

    // The rows sit on the edges of the ranges: U+9FFF, U+FAFF and U+2FA1F are still Han, while
    // U+A000 and U+2FA20, one past an edge, are not.
    void isHan_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("han");
        QTest::addRow("Latin letter") << QStringLiteral("a") << false;
        QTest::addRow("digit") << QStringLiteral("7") << false;
        QTest::addRow("kana") << QStringLiteral("か") << false;
        QTest::addRow("hangul") << QStringLiteral("한") << false;
        QTest::addRow("ideographic full stop") << QStringLiteral("。") << false;
        QTest::addRow("full-width comma") << QStringLiteral("，") << false;
        QTest::addRow("U+3400") << QStringLiteral("\u3400") << true;
        QTest::addRow("U+9FFF") << QStringLiteral("\u9FFF") << true;
        QTest::addRow("U+F900") << QStringLiteral("\uF900") << true;
        QTest::addRow("U+FAFF") << QStringLiteral("\uFAFF") << true;
        QTest::addRow("U+20000") << QString::fromUcs4(U"\U00020000") << true;
        QTest::addRow("U+2FA1F") << QString::fromUcs4(U"\U0002FA1F") << true;
        QTest::addRow("U+A000") << QStringLiteral("\uA000") << false;
        QTest::addRow("U+2FA20") << QString::fromUcs4(U"\U0002FA20") << false;
        QTest::addRow("with a variation selector") << QStringLiteral("中\uFE00") << true;
        QTest::addRow("with a combining mark") << QStringLiteral("中\u0301") << true;
        QTest::addRow("no scalar") << QString() << false;
        QTest::addRow("lone surrogate") << QString(QChar(0xD840)) << false;
    }

    void isHan()
    {
        QFETCH(QString, character);
        QFETCH(bool, han);
        QCOMPARE(CEDict::isHan(character), han);
    }

    // The match has to begin at the first character of the text: 们中国 gives nothing, although 中国
    // follows.
    void longestMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word"); // empty: nothing
        QTest::addRow("empty") << QString() << QString();
        QTest::addRow("longest first") << QStringLiteral("中国人民") << QStringLiteral("中国人");
        QTest::addRow("traditional") << QStringLiteral("中國人") << QStringLiteral("中國人");
        QTest::addRow("single character") << QStringLiteral("人们") << QStringLiteral("人");
        QTest::addRow("Latin start, Chinese after") << QStringLiteral("a中国") << QString();
        // AA制 is a word of the list, as wordsIn finds it, but a match must start on a Han
        // character.
        QTest::addRow("Latin word in the dictionary") << QStringLiteral("AA制") << QString();
        QTest::addRow("unknown Han start") << QStringLiteral("们中国") << QString();
        QTest::addRow("supplementary plane")
            << QString::fromUcs4(U"\U00020000\U00020001x") << QString::fromUcs4(U"\U00020000\U00020001");
    }

    void longestMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        const auto m = m_dict->longestMatch(text);
        QCOMPARE(m ? m->word : QString(), word);
        if (m)
            QCOMPARE(m->entries, m_dict->lookup(word));
    }

    // The pieces of a row joined together give its text again: what no word covers stays as a
    // piece of one character. For 研究生命起源 both splits have three words, but 研究生/命/起源 has one single
    // character and 研究/生命/起源 none, so the second wins.
    void segment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::addRow("empty") << QString() << QStringList{};
        QTest::addRow("Latin letters one by one") << QStringLiteral("AAb") << QStringList{"A", "A", "b"};
        // Without word counts: the fewest words, then the fewest single
        // characters, not the longest word first (研究生/命/起源).
        QTest::addRow("fewest words and single characters")
            << QStringLiteral("研究生命起源") << QStringList{"研究", "生命", "起源"};
        QTest::addRow("unknown character on its own")
            << QStringLiteral("你好们中国") << QStringList{"你好", "们", "中国"};
        QTest::addRow("punctuation") << QStringLiteral("你好，中国人。") << QStringList{"你好", "，", "中国人", "。"};
    }

    void segment()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QCOMPARE(m_dict->segment(text), pieces);
    }

    // The limit counts distinct words, not places: with 2, 你好 and 中国人 fill it and 研究 is left out.
    // Characters that are no word of the list are dropped, unlike in segment.
    void wordsIn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("words");
        QTest::addRow("limit 0") << QStringLiteral("你好中国") << 0 << QStringList{};
        QTest::addRow("repeated word given once")
            << QStringLiteral("你好，中国，你好") << 40 << QStringList{"你好", "中国"};
        QTest::addRow("Latin dictionary words found") << QStringLiteral("我们AA制吧") << 40 << QStringList{"AA制"};
        QTest::addRow("limit stops the walk") << QStringLiteral("你好中国人研究") << 2 << QStringList{"你好", "中国人"};
    }

    void wordsIn()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QStringList, words);
        QStringList found;
        for (const CEDict::Match &m : m_dict->wordsIn(text, limit)) {
            found << m.word;
            QVERIFY(!m.entries.isEmpty());
        }
        QCOMPARE(found, words);
    }

    void wordsInDefaultLimit()
    {
        // 50 distinct dictionary words: the default limit gives 40.
        CEDict dict;
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("many.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QString text;
        for (int i = 0; i < 50; ++i) {
            // Word i is U+4E00+2i followed by U+4E01+2i: the first is 4E00 4E01, the last 4E62
            // 4E63. No character occurs twice, so no two words compete for one and all 50 are
            // distinct.
            const QString w = QString(QChar(0x4E00 + 2 * i)) + QChar(0x4E01 + 2 * i);
            f.write((w + QLatin1Char(' ') + w + QStringLiteral(" [x1] /w/\n")).toUtf8());
            text += w;
        }
        // Closing writes out what is still buffered; load opens the file by name and could
        // otherwise miss the last lines.
        f.close();
        dict.load(f.fileName(), QString());
        QCOMPARE(dict.wordsIn(text).size(), 40);
    }

    // Each pair is a start and a length: of the lengths 1, 3 and 1, two are single characters; an
    // empty split has none.
    void singleCount()
    {
        QCOMPARE(CEDict::singleCount({}), 0);
        QCOMPARE(CEDict::singleCount({{0, 1}, {1, 3}, {4, 1}}), 2);
    }

    void wordAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("word"); // empty: nothing
        QTest::addColumn<int>("start");
        QTest::addRow("negative offset") << QStringLiteral("中国") << -1 << QString() << 0;
        QTest::addRow("offset at the end") << QStringLiteral("中国") << 2 << QString() << 0;
        QTest::addRow("on a Latin letter") << QStringLiteral("AA制") << 0 << QString() << 0;
        QTest::addRow("single Han character in Latin text") << QStringLiteral("ab人cd") << 2 << QStringLiteral("人") << 2;
        QTest::addRow("middle of a run, start in UTF-16 units")
            << QStringLiteral("ok 我是中国人。") << 6 << QStringLiteral("中国人") << 5;
        // Offset 2 is on 生. Read from the left, 研究生 would take it and leave 命 alone; read from the
        // right, 生命 takes it and nothing is left alone.
        QTest::addRow("backward segmentation wins with fewer single characters")
            << QStringLiteral("研究生命起源") << 2 << QStringLiteral("生命") << 2;
        QTest::addRow("tie in the overlap goes to the backward segment")
            << QStringLiteral("甲乙丙丁") << 1 << QStringLiteral("乙丙丁") << 1;
        QTest::addRow("same segment both ways") << QStringLiteral("你好中国") << 1 << QStringLiteral("你好") << 0;
        QTest::addRow("unknown single character falls back to the longest match")
            << QStringLiteral("们中国") << 0 << QString() << 0;
        QTest::addRow("supplementary character in Latin text")
            << QString::fromUcs4(U"a\U00020000b") << 1 << QString::fromUcs4(U"\U00020000") << 1;
        // Unit 2 is the second half of the pair at 1 and 2; the hit must go back to 1 and not
        // split the character.
        QTest::addRow("offset on a low surrogate")
            << QString::fromUcs4(U"a\U00020000b") << 2 << QString::fromUcs4(U"\U00020000") << 1;
        QTest::addRow("supplementary word after Han text")
            << QString::fromUcs4(U"你好\U00020000\U00020001") << 4 << QString::fromUcs4(U"\U00020000\U00020001") << 2;
    }

    void wordAt()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QString, word);
        QFETCH(int, start);
        const auto hit = m_dict->wordAt(text, offset);
        QCOMPARE(hit ? hit->word : QString(), word);
        if (hit) {
            QCOMPARE(hit->start, start);
            QCOMPARE(hit->entries, m_dict->lookup(word));
        }
    }

    void wordAtLooksTwentyFourCharactersEachWay()
    {
        // 63 Han characters made of dictionary words, so that the words
        // around the offset compete for its characters; the start is
        // measured from the beginning of the text.
        const QString filler = QStringLiteral("中国人").repeated(10);
        const QString text = filler + QStringLiteral("你好") + filler;
        const auto hit = m_dict->wordAt(text, 31);
        QVERIFY(hit);
        QCOMPARE(hit->word, QStringLiteral("你好"));
        QCOMPARE(hit->start, 30);
        // Inside the filler, far from both ends, the run is cut at 24
        // characters each way and still reads the word where it stands.
        const auto inner = m_dict->wordAt(text, 45);
        QVERIFY(inner);
        QCOMPARE(inner->word, QStringLiteral("中国人"));
        // The second filler starts at 32 and repeats every 3 units, so 44 = 32 + 4 * 3 begins a
        // word and 45 is its 国.
        QCOMPARE(inner->start, 44);

        // A page of text: the same word at the same place of its paragraph.
        const QString para = QStringLiteral("我是中国人。");
        const QString page = para.repeated(2000);
        // A paragraph has 6 units, so this is 6003, on 国 of paragraph 1000 counted from 0; the
        // word starts at 6002.
        const qsizetype at = para.size() * 1000 + 3;
        const auto far = m_dict->wordAt(page, at);
        QVERIFY(far);
        QCOMPARE(far->word, QStringLiteral("中国人"));
        QCOMPARE(far->start, para.size() * 1000 + 2);
    }

    void combiningMarksStayWithTheirCharacter()
    {
        // "中\u0301" is one character whose first scalar is Han: it is part of
        // the run, but is no word of the dictionary.
        const QString text = QStringLiteral("你好中\u0301国");
        const auto hit = m_dict->wordAt(text, 1);
        QVERIFY(hit);
        QCOMPARE(hit->word, QStringLiteral("你好"));
        // The mark stands between 中 and 国, so 中国 is not found here, and it is kept in one piece
        // with 中. The brackets round the list keep the macro from taking its commas as argument
        // separators.
        QCOMPARE(m_dict->segment(text), (QStringList{"你好", "中\u0301", "国"}));
    }

    void emptyDictionaryFindsNothing()
    {
        // Never loaded: the searches must answer with nothing rather than fail, and segment still
        // gives back every character.
        CEDict empty;
        QVERIFY(!empty.longestMatch(u"中国"));
        QVERIFY(!empty.wordAt(u"中国", 0));
        QVERIFY(empty.wordsIn(u"中国").isEmpty());
        QCOMPARE(empty.segment(u"中国"), (QStringList{"中", "国"}));
    }
};

QTEST_GUILESS_MAIN(CEDictWordsTest)
#include "tst_cedictwords.moc"
