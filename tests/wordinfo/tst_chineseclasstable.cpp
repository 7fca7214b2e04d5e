#include "chineseclasstable.h"

#include <QtTest>
#include <thread>
#include <vector>

namespace {

// A table file of the given bytes in `dir`.
QString tableFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("zh-class.tsv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class ChineseClassTableTest : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("classes"); // "∅": none
        QTest::addRow("a classifier") << "个" << "q";
        QTest::addRow("an adverb that may count") << "只" << "dq";
        QTest::addRow("a word of two characters") << "工作" << "vn";
        QTest::addRow("a character beyond the basic plane") << "𠮷" << "n";
        QTest::addRow("a word the table does not know") << "猫" << "∅";
        QTest::addRow("a word's first character alone") << "工" << "∅";
        QTest::addRow("a line with no class") << "空" << "∅";
        QTest::addRow("a line with no tab") << "无" << "∅";
        QTest::addRow("the empty word") << "" << "∅";
    }
    // The file's lines out of their order, as a hand-made table might be.
    void lookups()
    {
        QFETCH(QString, word);
        QFETCH(QString, classes);
        QTemporaryDir dir;
        const QString path = tableFile(dir, QByteArray("只\tdq\n工作\tvn\n空\t\n无\n个\tq\n𠮷\tn\n"));
        QVERIFY(!path.isEmpty());
        ChineseClassTable table(path);
        QVERIFY(!table.published());
        const std::optional<QString> got = table.classesOf(word);
        QCOMPARE(got, classes == u"∅" ? std::nullopt : std::optional<QString>(classes));
        QVERIFY(table.published());
        QCOMPARE(table.size(), 4);
    }

    // The glosses decide then: the table is empty, not an error that stops
    // the bubble.
    void aMissingFileIsAnEmptyTable()
    {
        QTemporaryDir dir;
        ChineseClassTable table(dir.filePath(QStringLiteral("none.tsv")));
        QCOMPARE(table.classesOf(QStringLiteral("个")), std::nullopt);
        QVERIFY(table.published());
        QCOMPARE(table.size(), 0);
    }

    // A line that is not UTF-8 is left out; the table keeps the others.
    void aLineNotUtf8IsLeftOut()
    {
        QTemporaryDir dir;
        const QString path = tableFile(dir, QByteArray("个\tq\n\xff\xfe\tn\n"));
        QVERIFY(!path.isEmpty());
        ChineseClassTable table(path);
        QVERIFY(table.classesOf(QStringLiteral("个")));
        QCOMPARE(table.size(), 1);
    }

    // The first questions from eight threads at once: one read, published
    // whole, the same answer for every thread.
    void firstUseFromEightThreads()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 0; i < 2000; ++i)
            bytes += QStringLiteral("词%1\tn\n").arg(i, 4, 10, QLatin1Char('0')).toUtf8();
        bytes += QByteArray("个\tq\n");
        const QString path = tableFile(dir, bytes);
        QVERIFY(!path.isEmpty());
        ChineseClassTable table(path);
        std::vector<std::optional<QString>> answers(8);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < answers.size(); ++i)
            threads.emplace_back([&table, &answers, i] { answers[i] = table.classesOf(QStringLiteral("个")); });
        for (std::thread &t : threads)
            t.join();
        for (const std::optional<QString> &a : answers)
            QCOMPARE(a, std::optional<QString>(QStringLiteral("q")));
        QCOMPARE(table.size(), 2001);
    }
};

QTEST_GUILESS_MAIN(ChineseClassTableTest)
#include "tst_chineseclasstable.moc"
