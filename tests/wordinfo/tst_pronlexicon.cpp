/*
 * Checks a lexicon that reads a tab-separated file of words and transcriptions, asked through
 * ipa(), with loads() telling how many reads it has counted. Nearly every case builds its own
 * lexicon, because the file is first read on a lookup and the count belongs to the object. Small
 * fixture files settle the parsing rules, temporary files stand for missing and damaged ones, and
 * the built English table is copied with one byte changed. The last two cases let eight threads
 * race for the first lookup.
 */
#include "builtdata.h"
#include "pronlexicon.h"

#include <QtTest>
#include <sys/resource.h>
#include <unistd.h>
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
        // "-" stands for no entry, which leaves the empty string free to mean a word that is found
        // with an empty transcription.
        QCOMPARE(got, ipa == u"-" ? std::nullopt : std::optional<QString>(ipa));
        // QString compares a null string equal to an empty one, so the comparison above would let
        // a null through for "word"; a found entry must be empty but not null.
        if (got)
            QCOMPARE(got->isNull(), false);
        // A word that is not found costs the one read as well.
        QCOMPARE(lexicon.loads(), 1);
    }

    void aMissingFileIsTriedOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("late.tsv"));
        PronLexicon lexicon(QStringLiteral("late"), path);
        // This lookup has to come before the file is written: it is the failed attempt that the
        // lexicon must remember.
        QCOMPARE(lexicon.ipa(QStringLiteral("the")), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the\tðə\n");
        file.close();
        QCOMPARE(lexicon.ipa(QStringLiteral("the")), std::nullopt);
        // The failed attempt is not counted, and the file's later appearance brought no read.
        QCOMPARE(lexicon.loads(), 0);
    }

    void invalidUtf8LeavesItEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.tsv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes 0xff and 0xfe occur nowhere in UTF-8, while the key is plain ASCII, so only
        // the transcription is bad.
        file.write("the\t\xff\xfe\n");
        file.close();
        PronLexicon lexicon(QStringLiteral("bad"), path);
        QCOMPARE(lexicon.ipa(QStringLiteral("the")), std::nullopt);
    }

    // One byte that is not UTF-8 in the built English lexicon costs the
    // word of its line, not the lexicon's other words.
    void aBadLineCostsItsWordOnly_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("kept");
        QTest::addRow("the damaged line's word") << "garden" << false;
        // "gardener" begins with the damaged word and "gap" shares its first two letters, so a
        // loss that spreads to neighbouring keys would show here.
        for (const char *word : {"house", "water", "kitchen", "bread", "window", "table", "gardener", "gap"})
            QTest::addRow("%s", word) << QString::fromLatin1(word) << true;
    }
    void aBadLineCostsItsWordOnly()
    {
        QFETCH(QString, word);
        QFETCH(bool, kept);
        REQUIRE_BUILT_DATA(u"en-ipa.tsv"_qs);
        QFile built(BuiltData::path(u"en-ipa.tsv"_qs));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QByteArray bytes = built.readAll();
        // The newline and the tab pin the whole key, so "gardener" cannot match.
        const qsizetype line = bytes.indexOf("\ngarden\t");
        QVERIFY(line >= 0);
        // The newline, six letters and the tab make 8 bytes, so line + 8 is the byte just after
        // the tab.
        bytes[line + 8] = '\xff'; // the first byte of its transcription
        QTemporaryDir dir;
        const QString path = dir.filePath(u"en-ipa.tsv"_qs);
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write(bytes) == bytes.size());
        damaged.close();
        PronLexicon whole(u"en-ipa"_qs, BuiltData::path(u"en-ipa.tsv"_qs)), lexicon(u"en-ipa"_qs, path);
        const std::optional<QString> expected = whole.ipa(word);
        // Without this, "garden" would pass even if the built table had no such word to lose.
        QVERIFY2(expected && !expected->isEmpty(), qPrintable(word));
        QCOMPARE(lexicon.ipa(word), kept ? expected : std::nullopt);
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
        // Checked after the joins on the test's own thread: a failing QCOMPARE returns from the
        // function around it, which inside a thread would be only the lambda.
        QCOMPARE(right.load(), 8);
        QCOMPARE(lexicon.loads(), 1);
    }

    // Lowered preparing threads and ordinary ones on first use: every
    // answer right, and at most one read beside the lowered one (an
    // ordinary thread reads for itself rather than wait behind it).
    void firstUseAtMixedPriorities()
    {
        PronLexicon lexicon(QStringLiteral("test"), QStringLiteral(ORLYN_TEST_DATA "/wordinfo/lexicon.tsv"));
        const int own = ThreadPriority::niceness();
        std::atomic<int> right{0};
        std::vector<std::thread> threads;
        // The lambda copies i, which the loop goes on changing; the rest is held by reference and
        // outlives the threads because they are joined below.
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&, i] {
                // Odd i gives four lowered threads. On Linux a thread id here changes that thread
                // alone, and raising niceness needs no privilege.
                if (i % 2)
                    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), own + 5);
                if (lexicon.ipa(QStringLiteral("water")) == std::optional<QString>(QStringLiteral("ˈwɔtɚ")))
                    ++right;
            });
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(right.load(), 8);
        // The order in which the threads arrive is not fixed, so one read and two are both right.
        QVERIFY2(lexicon.loads() >= 1 && lexicon.loads() <= 2, qPrintable(QString::number(lexicon.loads())));
    }
};

QTEST_GUILESS_MAIN(PronLexiconTest)
#include "tst_pronlexicon.moc"
