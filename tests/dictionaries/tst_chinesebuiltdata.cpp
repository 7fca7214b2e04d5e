#include "builtdata.h"
#include "cedict.h"

#include <QFile>
#include <QTest>

// Chinese word finding and script conversion against the real dictionary and
// word counts that the data build makes (skipped only when the data folder
// has not been built).
class ChineseBuiltDataTest : public QObject
{
    Q_OBJECT

    CEDict m_dict;

    // Character spans [start, end) of a list of words.
    static QSet<std::pair<int, int>> spans(const QStringList &words)
    {
        QSet<std::pair<int, int>> out;
        int at = 0;
        for (const QString &w : words) {
            out.insert({at, at + int(w.size())});
            at += int(w.size());
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        const QString dir = QStringLiteral(ORLYN_BUILT_DATA);
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"), QStringLiteral("unihan.tsv"), QStringLiteral("wordfreq.tsv"));
        m_dict.load(dir + QStringLiteral("/cedict.txt"), dir + QStringLiteral("/unihan.tsv"), dir + QStringLiteral("/wordfreq.tsv"));
        QVERIFY(m_dict.loaded());
    }

    void convertScript_data()
    {
        QTest::addColumn<QString>("simplified");
        QTest::addColumn<QString>("traditional");
        QTest::addColumn<bool>("bothWays"); // false: only simplified → traditional
        QTest::addRow("头发") << "头发" << "頭髮" << true;
        QTest::addRow("干净") << "干净" << "乾淨" << true;
        QTest::addRow("公里") << "公里" << "公里" << true;
        QTest::addRow("只有") << "只有" << "只有" << true;
        QTest::addRow("台湾") << "台湾" << "台灣" << true;
        QTest::addRow("皇后") << "皇后" << "皇后" << true;
        QTest::addRow("面条") << "面条" << "麵條" << true;
        QTest::addRow("后来") << "后来" << "後來" << true;
        QTest::addRow("干部") << "干部" << "幹部" << true;
        QTest::addRow("几乎") << "几乎" << "幾乎" << true;
        QTest::addRow("历史") << "历史" << "歷史" << true;
        QTest::addRow("钟表") << "钟表" << "鐘錶" << true;
        QTest::addRow("理发") << "理发" << "理髮" << true;
        QTest::addRow("a sentence") << "我的头发很干净" << "我的頭髮很乾淨" << true;
        QTest::addRow("Latin stays") << "OK头发" << "OK頭髮" << true;
        // A character both scripts write alike stays, not turned into the
        // old variant a line of the dictionary names ("旾 春 /old variant of
        // 春/"); one with a traditional form of its own takes that form.
        QTest::addRow("春") << "春" << "春" << true;
        QTest::addRow("以") << "以" << "以" << true;
        QTest::addRow("最") << "最" << "最" << true;
        QTest::addRow("夜") << "夜" << "夜" << true;
        QTest::addRow("草") << "草" << "草" << true;
        QTest::addRow("时") << "时" << "時" << true;
        QTest::addRow("岛") << "岛" << "島" << true;
        QTest::addRow("饮") << "饮" << "飲" << true;
        QTest::addRow("old variant back") << "春" << "旾" << false;
        // 臺灣 is the other traditional spelling; it converts back all the same.
        QTest::addRow("臺灣 back") << "台湾" << "臺灣" << false;
    }
    void convertScript()
    {
        QFETCH(QString, simplified);
        QFETCH(QString, traditional);
        QFETCH(bool, bothWays);
        if (bothWays)
            QCOMPARE(m_dict.convertScript(simplified, CEDict::Script::Traditional), traditional);
        QCOMPARE(m_dict.convertScript(traditional, CEDict::Script::Simplified), simplified);
    }

    void segment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addRow("他说明天") << "他说明天" << QStringList{"他", "说", "明天"};
        QTest::addRow("研究生命") << "研究生命" << QStringList{"研究", "生命"};
        QTest::addRow("和尚未") << "和尚未" << QStringList{"和", "尚未"};
        QTest::addRow("他说明了") << "他说明了理由" << QStringList{"他", "说明", "了", "理由"};
        QTest::addRow("研究生 stays") << "我是研究生" << QStringList{"我", "是", "研究生"};
        QTest::addRow("和尚 stays") << "和尚来了" << QStringList{"和尚", "来", "了"};
        QTest::addRow("traditional") << "他說明天來" << QStringList{"他", "說", "明天", "來"};
    }
    void segment()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(m_dict.segment(text), words);
    }

    // The word under the pointer follows the same split.
    void wordAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("word");
        QTest::addRow("明 of 明天") << "他说明天会来" << 2 << "明天";
        QTest::addRow("说 alone") << "他说明天会来" << 1 << "说";
        QTest::addRow("生 of 生命") << "科学家研究生命的起源" << 5 << "生命";
        QTest::addRow("尚 of 尚未") << "车站和尚未建成的路" << 3 << "尚未";
    }
    void wordAt()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        const auto hit = m_dict.wordAt(text, offset);
        QVERIFY(hit);
        QTEST(hit->word, "word");
    }

    // Running text segmented by hand: precision and recall of the words.
    void runningText()
    {
        QFile f(QStringLiteral(ORLYN_TEST_DATA "/dictionaries/zh-segmented.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        qsizetype found = 0, right = 0, expected = 0;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList gold = line.split(u' ', Qt::SkipEmptyParts);
            const auto want = spans(gold);
            const auto got = spans(m_dict.segment(gold.join(QString())));
            found += got.size();
            expected += want.size();
            right += (got & want).size();
        }
        QVERIFY(expected > 400);
        const double precision = double(right) / double(found), recall = double(right) / double(expected);
        qInfo("precision %.3f, recall %.3f over %lld words", precision, recall, qlonglong(expected));
        QVERIFY2(precision >= 0.94, qPrintable(QString::number(precision)));
        QVERIFY2(recall >= 0.94, qPrintable(QString::number(recall)));
    }
};

QTEST_GUILESS_MAIN(ChineseBuiltDataTest)
#include "tst_chinesebuiltdata.moc"
