/*
 * Looks up words in Japanese sentences through HoverLookup::japaneseWordAt and checks both the
 * stretch of text it picks out and the dictionary form it gives back. One word list, loaded once
 * before the tests, is lent to each lookup as a raw pointer. The rows of one test are written out
 * here, while those of the other are read from a table of forms at run time. Both tests make sure
 * that there is a hit before they read it.
 */
#include "builtdata.h"
#include "hoverlookup.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

// Japanese word finding against the real Japanese word list that the data
// build makes (skipped only when the data folder has not been built).
class JapaneseBuiltDataTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WikiDict> m_dict;

private slots:
    void initTestCase()
    {
        const QString path = QStringLiteral(ORLYN_BUILT_DATA "/ja-dict.tsv");
        REQUIRE_BUILT_DATA(QStringLiteral("ja-dict.tsv"));
        m_dict = std::make_unique<WikiDict>(QStringLiteral("ja-dict"), path);
        // QTest runs no test function once initTestCase has failed, so a cut-off list ends the run
        // here instead of failing row after row.
        QVERIFY(m_dict->lineCount() > 1000);
    }

    void wordAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("key");
        QTest::addRow("polite past") << "昨日すしを食べました。" << 6 << "食べました" << "食べる";
        // The index may fall inside the word: 本 is 0, を 1 and 読 2, so 3 is ん, and the surface must
        // still begin at 読.
        QTest::addRow("continuous with で") << "本を読んでいる" << 3 << "読んでいる" << "読む";
        QTest::addRow("i-adjective negative") << "高くない" << 1 << "高くない" << "高い";
        QTest::addRow("continuous with て") << "食べています" << 0 << "食べています" << "食べる";
        QTest::addRow("iteration mark") << "人々が来た" << 1 << "人々" << "人人";
        QTest::addRow("causative passive past in a sentence")
            << "母に野菜を食べさせられた。" << 5 << "食べさせられた" << "食べる";
        QTest::addRow("potential negative in a sentence") << "もう食べられない。" << 2 << "食べられない" << "食べる";
        QTest::addRow("potential in a sentence") << "日本語が話せる人" << 4 << "話せる" << "話す";
        QTest::addRow("imperative in a sentence") << "早く帰れ！" << 2 << "帰れ" << "帰る";
        QTest::addRow("passive of する after a noun") << "彼に質問される。" << 4 << "される" << "する";
        QTest::addRow("できる after が") << "日本語ができる。" << 4 << "できる" << "できる";
    }
    void wordAt()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        const auto hit = HoverLookup::japaneseWordAt(text, index, m_dict.get());
        QVERIFY(hit);
        QTEST(hit->surface, "surface");
        QTEST(hit->key, "key");
        QVERIFY(!hit->entry.senses.isEmpty());
    }

    // Everyday forms of a conjugation table, each resting the pointer on its
    // first character.
    void commonForms_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("dictionaryForm");
        QFile table(QStringLiteral(ORLYN_TEST_DATA "/screen/ja-forms.tsv"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!table.atEnd()) {
            const QString line = QString::fromUtf8(table.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList f = line.split(u'\t');
            QVERIFY(f.size() == 2 || f.size() == 3);
            // In a row of three columns the dictionary form is the third, and the middle one goes
            // unused.
            QTest::addRow("%s", qPrintable(f[0])) << f[0] << f.last();
        }
    }
    void commonForms()
    {
        QFETCH(QString, surface);
        QFETCH(QString, dictionaryForm);
        // The full stop gives the form something to end against; a surface that took it in would
        // fail the comparison below.
        const auto hit = HoverLookup::japaneseWordAt(surface + QStringLiteral("。"), 0, m_dict.get());
        QVERIFY(hit);
        QCOMPARE(hit->surface, surface);
        QCOMPARE(hit->key, dictionaryForm);
    }
};

QTEST_GUILESS_MAIN(JapaneseBuiltDataTest)
#include "tst_japanesebuiltdata.moc"
