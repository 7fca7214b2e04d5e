/*
 * Tests what is shown once the text of a region is known: a word bubble, a sentence bubble or a
 * toast, and whether part of a Chinese word is first widened from its line.
 * RegionRoute::showRegionText drives a RecordingRegionSink, whose calls are compared as strings in
 * their order; widenRegionWord is also tested by itself. initTestCase sets up the dictionary and
 * the word lists once, and the expected results rest on that test data. The last test reads the
 * shared debug log, which it clears before each widening.
 */
#include "cedict.h"
#include "debuglog.h"
#include "recordingregionsink.h"
#include "regionroute.h"
#include "testplatform.h"

#include <QtTest>

class RegionRouteTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    CEDict dict;

    static QString data(const char *name) { return QStringLiteral(ORLYN_TEST_DATA "/region/") + QLatin1String(name); }

private slots:
    void initTestCase()
    {
        platform.install();
        // The Japanese and Thai word lists of the screen tests.
        qputenv("ORLYN_DATA_DIR", ORLYN_TEST_DATA "/screen");
        dict.load(data("cedict.txt"), data("absent-unihan.tsv"));
        QVERIFY(dict.loaded());
    }

    void widenRegionWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected"); // "" for none
        // The longer word is looked for in the line around the text: 识广 ends the line, and the two
        // characters before it complete 见多识广.
        QTest::addRow("widened inside its line") << "识广" << "他见多识广" << "见多识广";
        QTest::addRow("no line") << "识广" << "" << "";
        // The Latin letter rules out widening, although 识广 alone widens in the row above the last.
        QTest::addRow("latin mixed in") << "识广a" << "他见多识广a" << "";
        QTest::addRow("eight characters") << "多识广多识广多识" << "见多识广多识广多识广" << "";
        // The word reaches two characters to the left of 识 and one to the right.
        QTest::addRow("one character") << "识" << "见多识广" << "见多识广";
        QTest::addRow("five away is too far") << "广" << "见多识x广" << "";
        QTest::addRow("four on the left") << "广" << "见多识广" << "见多识广";
        QTest::addRow("not in the line") << "国人" << "他见多识广" << "";
        // Any shorter word around 国 gives way to 中国人.
        QTest::addRow("longest wins") << "国" << "是中国人" << "中国人";
    }
    void widenRegionWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(QString, expected);
        // An empty string stands for no word, so the rows that expect none can share the column.
        QCOMPARE(RegionRoute::widenRegionWord(text, line, dict).value_or(QString()), expected);
    }

    void showRegionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("calls");
        // Recorded ahead of either bubble; the toast comes without it.
        const QString pin = QStringLiteral("close, pin next");
        QTest::addRow("a latin word") << "Bonjour" << "Bonjour" << QStringList{pin, "word: Bonjour"};
        QTest::addRow("trimmed word") << "  Bonjour \n" << "" << QStringList{pin, "word: Bonjour"};
        QTest::addRow("latin with a space") << "Bonjour Marie" << "Bonjour Marie, ça va ?"
                                           << QStringList{pin, "sentence: Bonjour Marie | Bonjour Marie, ça va ?"};
        // 你好 is a word already, so the longer line changes nothing.
        QTest::addRow("dictionary word unchanged") << "你好" << "你好世界" << QStringList{pin, "word: 你好"};
        QTest::addRow("han widened") << "识广" << "他见多识广" << QStringList{pin, "word: 见多识广"};
        // Not a word, alone or widened, so the text goes to the sentence bubble with its line.
        QTest::addRow("han neither known nor widened")
            << "甲" << "甲乙" << QStringList{pin, "sentence: 甲 | 甲乙"};
        QTest::addRow("han mixed with latin") << "你好a" << "你好a" << QStringList{pin, "sentence: 你好a | 你好a"};
        QTest::addRow("nothing found") << "" << "" << QStringList{"toast: Aucun texte trouvé dans la zone."};
        // Scripts without blanks between words: one word opens its bubble,
        // several the sentence's.
        QTest::addRow("thai line of several words")
            << "เขากินข้าวทุกวัน" << "" << QStringList{pin, "sentence: เขากินข้าวทุกวัน | "};
        // The text begins with the listed ข้าว, but it is judged as a whole and not by its first
        // word.
        QTest::addRow("thai line starting with a listed word")
            << "ข้าวอร่อยมาก" << "" << QStringList{pin, "sentence: ข้าวอร่อยมาก | "};
        QTest::addRow("thai word the list holds") << "ข้าว" << "" << QStringList{pin, "word: ข้าว"};
        QTest::addRow("thai word the list lacks, one cut") << "สวัสดี" << "" << QStringList{pin, "word: สวัสดี"};
        QTest::addRow("kana line") << "ねこがすきです" << "" << QStringList{pin, "sentence: ねこがすきです | "};
        QTest::addRow("katakana line") << "コーヒーとパン" << "" << QStringList{pin, "sentence: コーヒーとパン | "};
        // The verb and its ending count as one word. So they do with the stop in the next row,
        // where the stop is passed on with the word.
        QTest::addRow("kana word with its ending") << "たべました" << "" << QStringList{pin, "word: たべました"};
        QTest::addRow("kana word and its stop") << "たべました。" << "" << QStringList{pin, "word: たべました。"};
        QTest::addRow("katakana word") << "コーヒー" << "" << QStringList{pin, "word: コーヒー"};
    }
    void showRegionText()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(QStringList, calls);
        RecordingRegionSink sink;
        RegionRoute::showRegionText(sink, text, line, QPointF(12, 34), dict);
        QCOMPARE(sink.calls, calls);
        // Either bubble opens beside where the capture began.
        if (!calls.last().startsWith(QLatin1String("toast")))
            QCOMPARE(sink.start, QPointF(12, 34));
    }

    void wideningLogsOnlyAShortExcerpt()
    {
        // Entries left by earlier rows could otherwise satisfy or upset the searches below.
        DebugLog::clearForTesting();
        RecordingRegionSink sink;
        // 20 characters, ending in 日志. These two lie past the excerpt of 10, so finding them would
        // mean the whole line was logged.
        const QString line = QStringLiteral("他见多识广，秘密的长句子不能全部写进日志");
        RegionRoute::showRegionText(sink, QStringLiteral("识广"), line, {}, dict);
        // Entries pass through a queue, so the log is read after it has been worked off.
        DebugLog::waitForQueue();
        const QString log = DebugLog::recent();
        QVERIFY2(log.contains(QStringLiteral("élargi à 4 car. « 见多识广 »")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("20 car. « 他见多识广，秘密的长 »")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("日志")), qPrintable(log));

        // A long widened word: its length and its first 10 characters.
        DebugLog::clearForTesting();
        // The text has 7 characters, with 3 more on either side in the line: 3 + 7 + 3 = 13, the
        // length logged.
        RegionRoute::showRegionText(sink, QStringLiteral("民共和国中央人"), QStringLiteral("中华人民共和国中央人民政府"), {},
                                    dict);
        DebugLog::waitForQueue();
        const QString longer = DebugLog::recent();
        QVERIFY2(longer.contains(QStringLiteral("élargi à 13 car. « 中华人民共和国中央人 »")), qPrintable(longer));
        QVERIFY2(!longer.contains(QStringLiteral("政府")), qPrintable(longer));
    }
};

QTEST_GUILESS_MAIN(RegionRouteTest)
#include "tst_regionroute.moc"
