/*
 * Checks the conversion of stored dates, which are seconds counted from the start of 2001 in UTC,
 * into QDateTime. Values outside years 1 to 9999, and values that are not finite, must give an
 * invalid date, while the saved record keeps its original number.
 */
#include "refdate.h"
#include "wordsfixture.h"

#include <QTest>

#include <cmath>
#include <limits>

class RefDateTest : public QObject
{
    Q_OBJECT

private slots:
    void datesOfTheFile_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QDateTime>("expected"); // invalid: absent
        QTest::addRow("the reference day") << 0.0 << QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        // 2001 to 2025 is 8766 days of 86400 seconds, or 757382400; the .123 must survive as
        // milliseconds.
        QTest::addRow("fractions kept") << 757382400.123
                                        << QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0, 123), Qt::UTC);
        QTest::addRow("last second of 9999") << RefDate::kMaxSeconds
                                             << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);
        QTest::addRow("first second of year 1") << RefDate::kMinSeconds
                                                << QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
        // In milliseconds this is 9.2e18, which still fits in 64 bits, so a check for overflow
        // alone would let it through.
        QTest::addRow("near 9.2e15") << 9.2e15 << QDateTime();
        // Doubles of this size are two apart, so the literal becomes 9223372036854776; times 1000,
        // that is just over the 64-bit limit.
        QTest::addRow("largest 64-bit milliseconds") << 9223372036854775.807 << QDateTime();
        QTest::addRow("far before") << -9.2e15 << QDateTime();
        QTest::addRow("largest double") << std::numeric_limits<double>::max() << QDateTime();
        QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << QDateTime();
        QTest::addRow("not a number") << std::nan("") << QDateTime();
        QTest::addRow("just past 9999") << RefDate::kMaxSeconds + 1 << QDateTime();
    }
    void datesOfTheFile()
    {
        QFETCH(double, seconds);
        QFETCH(QDateTime, expected);
        const QDateTime got = RefDate::toDateTime(seconds);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got.toUTC(), expected);
    }

    // A word whose date is out of range shows no date in the export and
    // counts on no day, and its record keeps the number it had.
    void anOutOfRangeDateReadsAsAbsent()
    {
        WordsSetup s;
        SavedWord w = WordsFixture::word(QStringLiteral("mot"));
        w.date = 9.2e15;
        QCOMPARE(WordStore::exportCell(w, QStringLiteral("date")), QString());
        // Goes through the real file format, so the number must survive both encoding and reading,
        // not just stay in memory.
        QVERIFY(WordsFixture::writeFile(s.path(), SavedWordFile::encode({w})));
        const QList<SavedWord> back = s.open().words();
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().date, 9.2e15);
    }
};

QTEST_GUILESS_MAIN(RefDateTest)
#include "tst_refdate.moc"
