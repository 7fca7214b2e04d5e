/*
 * Checks the journal of four-character idioms the user has met: how meetings are counted, how they
 * are stored as JSON, and what happens when the file is damaged or cannot be read. Each test makes
 * a WordsSetup first, because path() takes the data directory from the current platform, and then
 * a ChengyuLog on that path. Time comes from the setup's clock, which the tests set or advance by
 * hand, so the counts and dates are exact. Several tests then read the file itself, or a second
 * journal on it, to compare the disk with memory.
 */
#include "chengyulog.h"
#include "datasafety.h"
#include "failingreads.h"
#include "wordsfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

using WordsFixture::readAll;
using WordsFixture::writeFile;

class TestChengyuLog : public QObject
{
    Q_OBJECT

    QString path() const { return Platform::get().dataDir + QStringLiteral("/chengyu-vus.json"); }
    // Damaged files are set aside under a name whose ending varies, hence the pattern. The
    // journal's own file does not match it.
    QStringList asideFiles() const
    {
        return QDir(Platform::get().dataDir).entryList({QStringLiteral("chengyu-vus.broken-*")}, QDir::Files);
    }

private slots:
    // The gap runs from the latest meeting, counted or not, and must exceed 60 seconds. In the
    // first row, 30 is too soon, 91 comes 61 seconds after 30 and counts, and 151 comes exactly 60
    // after 91 and does not.
    void meetingsCloserThanAMinuteCountOnce_data()
    {
        QTest::addColumn<QList<int>>("offsets"); // seconds after the first meeting
        QTest::addColumn<QList<qint64>>("counts");
        QTest::addRow("30 s, 91 s, 151 s") << QList<int>{0, 30, 91, 151} << QList<qint64>{1, 1, 2, 2};
        QTest::addRow("exactly 60 s keeps the count") << QList<int>{0, 60} << QList<qint64>{1, 1};
        QTest::addRow("61 s counts again") << QList<int>{0, 61} << QList<qint64>{1, 2};
        // Shows that a meeting too close to count still restarts the minute. Measured from the
        // last counted meeting, the one at 100 seconds would already give 2.
        QTest::addRow("every 50 s for ten minutes")
            << QList<int>{0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600}
            << QList<qint64>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    }
    void meetingsCloserThanAMinuteCountOnce()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(QList<qint64>, counts);
        WordsSetup setup;
        ChengyuLog log(path());
        const QDateTime start = setup.platform->clock->now();
        for (qsizetype i = 0; i < offsets.size(); ++i) {
            // Offsets start from the first meeting, not from the one before, so the clock is set
            // from start each time rather than advanced.
            setup.platform->clock->setNow(start.addSecs(offsets.at(i)));
            QCOMPARE(log.record(QStringLiteral("一石二鸟"), QStringLiteral("yī shí èr niǎo"), QStringLiteral("d")),
                     counts.at(i));
        }
        // Repeated meetings update one record, whatever the count.
        QCOMPARE(log.items().size(), 1);
    }

    void theFileHoldsSecondsSince2001()
    {
        WordsSetup setup;
        setup.platform->clock->setNow(QDateTime(QDate(2001, 1, 2), QTime(0, 0, 1, 500), QTimeZone::utc()));
        ChengyuLog log(path());
        log.record(QStringLiteral("一石二鸟"), QStringLiteral("yī shí èr niǎo"), QStringLiteral("kill two birds"));
        // No save() comes before this read: record() has already written the file.
        const QJsonArray a = QJsonDocument::fromJson(readAll(path())).array();
        QCOMPARE(a.size(), 1);
        const QJsonObject o = a.first().toObject();
        // One whole day after the start of 2001 in UTC is 86400 seconds, and the time of day adds
        // 1.5. The half second shows that fractions are kept.
        QCOMPARE(o.value(u"last").toDouble(), 86401.5);
        QCOMPARE(o.value(u"count").toInteger(), 1);
        QCOMPARE(o.value(u"word").toString(), QStringLiteral("一石二鸟"));
        QCOMPARE(o.value(u"pinyin").toString(), QStringLiteral("yī shí èr niǎo"));
        QCOMPARE(o.value(u"definition").toString(), QStringLiteral("kill two birds"));
        // Read back by a new journal as it was written.
        ChengyuLog again(path());
        QCOMPARE(again.items(), log.items());
    }

    void pinyinAndDefinitionStayFromTheFirstMeeting()
    {
        WordsSetup setup;
        ChengyuLog log(path());
        log.record(QStringLiteral("画蛇添足"), QStringLiteral("huà shé tiān zú"), QStringLiteral("first"));
        // Two minutes in milliseconds, long enough for the second meeting to count. The count of 2
        // proves it was recorded, although its pinyin and definition were ignored.
        setup.platform->clock->advance(120000);
        log.record(QStringLiteral("画蛇添足"), QStringLiteral("other"), QStringLiteral("second"));
        QCOMPARE(log.items().first().pinyin, QStringLiteral("huà shé tiān zú"));
        QCOMPARE(log.items().first().definition, QStringLiteral("first"));
        QCOMPARE(log.items().first().count, 2);
    }

    // Words are compared as written, with no conversion between scripts, so 鸟 and 鳥 make two
    // records, each with its own count.
    void simplifiedAndTraditionalAreTwoIdioms()
    {
        WordsSetup setup;
        ChengyuLog log(path());
        QCOMPARE(log.record(QStringLiteral("一石二鸟"), {}, {}), 1);
        QCOMPARE(log.record(QStringLiteral("一石二鳥"), {}, {}), 1);
        QCOMPARE(log.items().size(), 2);
    }

    void aClockSetBackKeepsTheCount()
    {
        WordsSetup setup;
        ChengyuLog log(path());
        const QDateTime start = setup.platform->clock->now();
        log.record(QStringLiteral("一石二鸟"), {}, {});
        // The gap is now minus 600 seconds, which is not more than 60, so the count stays at 1.
        setup.platform->clock->setNow(start.addSecs(-600));
        QCOMPARE(log.record(QStringLiteral("一石二鸟"), {}, {}), 1);
        // The date follows the clock backwards. Had it kept the later time, meetings would not
        // count again until the clock had caught up with it.
        QCOMPARE(log.items().first().last, RefDate::now());
    }

    void newestFirstKeepsStoredOrderOnTies()
    {
        WordsSetup setup;
        ChengyuLog log(path());
        log.record(QStringLiteral("甲甲甲甲"), {}, {});
        log.record(QStringLiteral("乙乙乙乙"), {}, {});
        // The first two idioms share the same instant, since the clock moves only when told to.
        // This second makes the third one strictly newer.
        setup.platform->clock->advance(1000);
        log.record(QStringLiteral("丙丙丙丙"), {}, {});
        const QList<SeenChengyu> list = log.newestFirst();
        QCOMPARE(list.at(0).word, QStringLiteral("丙丙丙丙"));
        // On equal dates the one recorded first comes first, so the sort must be stable.
        QCOMPARE(list.at(1).word, QStringLiteral("甲甲甲甲"));
        QCOMPARE(list.at(2).word, QStringLiteral("乙乙乙乙"));
    }

    // A record with a missing key or a count given as a string is as bad as text that is not JSON:
    // the file is not read in part.
    void aBrokenFileIsSetAsideAndTheLogStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("a record lacks count")
            << QByteArray(R"([{"word":"一石二鸟","pinyin":"","definition":"","last":1}])");
        QTest::addRow("count of the wrong type")
            << QByteArray(R"([{"word":"一石二鸟","pinyin":"","definition":"","count":"2","last":1}])");
        QTest::addRow("not JSON") << QByteArray("[{");
    }
    void aBrokenFileIsSetAsideAndTheLogStartsEmpty()
    {
        QFETCH(QByteArray, content);
        WordsSetup setup;
        QVERIFY(writeFile(path(), content));
        ChengyuLog log(path());
        QVERIFY(log.items().isEmpty());
        const QStringList aside = asideFiles();
        QCOMPARE(aside.size(), 1);
        // The copy set aside holds the same bytes, so nothing the user had is lost when the
        // journal starts empty.
        QCOMPARE(readAll(Platform::get().dataDir + u'/' + aside.first()), content);
        // The path is free again after that, and the next meeting writes a new valid file there.
        log.record(QStringLiteral("一石二鸟"), {}, {});
        QCOMPARE(QJsonDocument::fromJson(readAll(path())).array().size(), 1);
    }

    // Unknown keys are no damage, unlike missing ones: the record loads and no file is set aside.
    // The key is not remembered, so the next save writes the record without it.
    void anExtraKeyIsReadAndDropped()
    {
        WordsSetup setup;
        QVERIFY(writeFile(path(), R"([{"word":"一石二鸟","pinyin":"p","definition":"d","count":3,"last":5.5,"x":1}])"));
        ChengyuLog log(path());
        QCOMPARE(log.items().size(), 1);
        QCOMPARE(log.items().first().count, 3);
        QVERIFY(asideFiles().isEmpty());
        log.save();
        QVERIFY(!readAll(path()).contains("\"x\""));
    }

    // A read that fails is met by root too: the file stays as it was.
    void anUnreadableFileIsNeverWrittenOver()
    {
        WordsSetup setup;
        const QByteArray content = R"([{"word":"一石二鸟","pinyin":"","definition":"","count":4,"last":1}])";
        QVERIFY(writeFile(path(), content));
        {
            // Reads fail as long as this object lives. The inner scope ends it before the file is
            // read back below.
            const FailingReads failing;
            ChengyuLog log(path());
            QVERIFY(log.items().isEmpty());
            // The journal still counts in memory for the session, though it must not write: its
            // empty list says nothing about what the file holds.
            QCOMPARE(log.record(QStringLiteral("画蛇添足"), {}, {}), 1);
        }
        QCOMPARE(readAll(path()), content);
        // A failed read is not proof of damage, so the file is not set aside either.
        QVERIFY(asideFiles().isEmpty());
        // The user is told only after a delay, so the clock goes one millisecond past it.
        setup.platform->clock->advance(DataSafety::kNoticeDelayMs + 1);
        QVERIFY(!setup.platform->toasts->shown().isEmpty());
    }
};

// No widget is made here, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestChengyuLog)
#include "tst_chengyulog.moc"
