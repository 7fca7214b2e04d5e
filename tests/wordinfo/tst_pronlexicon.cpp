#include "pronlexicon.h"

#include <QtTest>
#include <atomic>
#include <thread>
#include <vector>

class PronLexiconTest : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("ipa"); // "-": none
        QTest::addRow("capitals and a typographic apostrophe") << "Don’t" << "doʊnt";
        QTest::addRow("an upper-case key is never found") << "Don" << "-";
        QTest::addRow("an empty transcription") << "word" << "";
        QTest::addRow("a line without a tab") << "notab" << "-";
        QTest::addRow("the later duplicate wins") << "water" << "ˈwɔtɚ";
        QTest::addRow("after an empty line") << "the" << "ðə";
    }
    void lookups()
    {
        QFETCH(QString, word);
        QFETCH(QString, ipa);
        PronLexicon lexicon(QStringLiteral("test"), QStringLiteral(ORLYN_TEST_DATA "/wordinfo/lexicon.tsv"));
        const std::optional<QString> got = lexicon.ipa(word);
        QCOMPARE(got, ipa == u"-" ? std::nullopt : std::optional<QString>(ipa));
        if (got)
            QCOMPARE(got->isNull(), false);
        QCOMPARE(lexicon.loads(), 1);
    }

    void aMissingFileIsTriedOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("late.tsv"));
        PronLexicon lexicon(QStringLiteral("late"), path);
        QCOMPARE(lexicon.ipa(QStringLiteral("the")), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the\tðə\n");
        file.close();
        QCOMPARE(lexicon.ipa(QStringLiteral("the")), std::nullopt);
        QCOMPARE(lexicon.loads(), 0);
    }

    void invalidUtf8LeavesItEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.tsv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the\t\xff\xfe\n");
        file.close();
        PronLexicon lexicon(QStringLiteral("bad"), path);
        QCOMPARE(lexicon.ipa(QStringLiteral("the")), std::nullopt);
    }

    // Eight threads on first use: one read, every answer right.
    void concurrentFirstUse()
    {
        PronLexicon lexicon(QStringLiteral("test"), QStringLiteral(ORLYN_TEST_DATA "/wordinfo/lexicon.tsv"));
        std::atomic<int> right{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&] {
                if (lexicon.ipa(QStringLiteral("water")) == std::optional<QString>(QStringLiteral("ˈwɔtɚ")))
                    ++right;
            });
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(right.load(), 8);
        QCOMPARE(lexicon.loads(), 1);
    }
};

QTEST_GUILESS_MAIN(PronLexiconTest)
#include "tst_pronlexicon.moc"
