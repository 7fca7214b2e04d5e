/*
 * Turns a journal of seen words into table rows, then filters, sorts and exports them. A fixture
 * journal is read by a word log, and its rows are joined with the kept words to tell which seen
 * words are kept. The tests work on the resulting list, whose rows carry an id made of language
 * and word. Each test builds a WordsSetup before it reads the journal or asks for the data folder,
 * and that order must stay.
 */
#include "seentable.h"
#include "wordsfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using WordsFixture::readAll;

class TestSeenTable : public QObject
{
    Q_OBJECT

    // The fixture journal read by a real word log, and two kept words.
    QList<SeenRow> fixtureRows()
    {
        WordLog log(WordsFixture::fixture(QStringLiteral("seen-journal.tsv")), nullptr);
        // The case differs on purpose: "Chat" in "FR" must match fr|chat. The second word is kept
        // in English, so it must not mark the French arbre.
        QList<SavedWord> kept{WordsFixture::word(QStringLiteral("Chat"), QStringLiteral("FR")),
                              WordsFixture::word(QStringLiteral("arbre"), QStringLiteral("en"))};
        return SeenTable::rows(log.rows(), kept);
    }

private slots:
    void rowsOfTheFixture()
    {
        WordsSetup setup;
        const QList<SeenRow> rows = fixtureRows();
        // Rows come with the latest last day first. For fr|chat the 3 counts days on which it was
        // seen, not the span: the 10th to the 15th would be 6.
        const QList<SeenRow> expected{
            {QStringLiteral("fr|arbre"), QStringLiteral("arbre"), QStringLiteral("fr"), 1, QStringLiteral("2026-01-15"),
             QStringLiteral("2026-01-15"), false},
            {QStringLiteral("fr|chat"), QStringLiteral("chat"), QStringLiteral("fr"), 3, QStringLiteral("2026-01-10"),
             QStringLiteral("2026-01-15"), true},
            {QStringLiteral("en|chat"), QStringLiteral("chat"), QStringLiteral("en"), 1, QStringLiteral("2026-01-12"),
             QStringLiteral("2026-01-12"), false},
            {QStringLiteral("zh|你好"), QStringLiteral("你好"), QStringLiteral("zh"), 1, QStringLiteral("2026-01-12"),
             QStringLiteral("2026-01-12"), false},
            {QStringLiteral("fr|maison"), QStringLiteral("maison"), QStringLiteral("fr"), 1,
             QStringLiteral("2026-01-10"), QStringLiteral("2026-01-10"), false},
        };
        QCOMPARE(rows, expected);
    }

    void aJournalOutOfDayOrderCountsTheSameDays()
    {
        WordsSetup setup;
        WordLog log(WordsFixture::fixture(QStringLiteral("seen-journal-unordered.tsv")), nullptr);
        const QList<SeenRow> rows = SeenTable::rows(log.rows(), {});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().days, 3);
        // First and last must be the smallest and largest day, not those of the first and last
        // lines in the journal.
        QCOMPARE(rows.first().first, QStringLiteral("2026-01-10"));
        QCOMPARE(rows.first().last, QStringLiteral("2026-01-15"));
    }

    void exportText()
    {
        WordsSetup setup;
        const QList<SeenRow> rows = SeenTable::filtered(fixtureRows(), QStringLiteral("  CHA "), QStringLiteral("fr"));
        // Fields are parted by tabs and no line break ends the text. The blanks and capitals of
        // the query do not matter, and the language leaves out en|chat.
        QCOMPARE(SeenTable::csv(rows), QStringLiteral("mot\tlangue\tjours\tpremier\tdernier\t☆\n"
                                                      "chat\tfr\t3\t2026-01-10\t2026-01-15\t★"));
        // Without rows the heading still comes out, again with no line break after it.
        QCOMPARE(SeenTable::csv({}), QStringLiteral("mot\tlangue\tjours\tpremier\tdernier\t☆"));
    }

    void filtering_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("ids");
        QTest::addRow("everything") << QString() << QString()
                                    << QStringList{QStringLiteral("fr|arbre"), QStringLiteral("fr|chat"),
                                                   QStringLiteral("en|chat"), QStringLiteral("zh|你好"),
                                                   QStringLiteral("fr|maison")};
        // Trimmed and in lower case the query is "ai", which only maison contains, in the middle
        // of the word.
        QTest::addRow("inside the word, any case, blanks around")
            << QStringLiteral("\tAI ") << QString() << QStringList{QStringLiteral("fr|maison")};
        QTest::addRow("one language") << QString() << QStringLiteral("en") << QStringList{QStringLiteral("en|chat")};
        QTest::addRow("none") << QStringLiteral("zzz") << QString() << QStringList{};
    }
    void filtering()
    {
        QFETCH(QString, query);
        QFETCH(QString, lang);
        QFETCH(QStringList, ids);
        WordsSetup setup;
        QStringList got;
        for (const SeenRow &r : SeenTable::filtered(fixtureRows(), query, lang))
            got << r.id;
        QCOMPARE(got, ids);
    }

    void languagesAreSorted()
    {
        WordsSetup setup;
        // The fixture has three French rows, but each language is listed once.
        QCOMPARE(SeenTable::languages(fixtureRows()),
                 (QStringList{QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("zh")}));
    }

    void sortingByDays()
    {
        WordsSetup setup;
        QList<SeenRow> rows = fixtureRows();
        // Sorts the list in place; false puts the largest first. Only the first row is checked,
        // because the four others tie at one day.
        SeenTable::sort(rows, SeenTable::Column::Days, false);
        QCOMPARE(rows.first().id, QStringLiteral("fr|chat"));
    }

    void writingTheExport()
    {
        WordsSetup setup;
        const QString path = Platform::get().dataDir + QStringLiteral("/export/Orlyn-mots-vus.csv");
        // The folder has to exist before the export is written, so the test makes it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        QVERIFY(SeenTable::write(path, fixtureRows().mid(0, 1), &error));
        const QByteArray bytes = readAll(path);
        // The row ends in a tab because arbre is not kept and its last field is empty. The three
        // escaped bytes are ☆ in UTF-8.
        QCOMPARE(bytes, QByteArray("mot\tlangue\tjours\tpremier\tdernier\t\xE2\x98\x86\narbre\tfr\t1\t2026-01-15\t2026-01-15\t"));
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        // A folder that is not there cannot be written, and says so.
        QVERIFY(!SeenTable::write(QStringLiteral("/proc/orlyn-no-such/x.csv"), fixtureRows(), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSeenTable)
#include "tst_seentable.moc"
