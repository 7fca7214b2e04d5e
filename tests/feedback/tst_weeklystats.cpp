/*
 * Runs WeeklyStats against two fake servers, a port that refuses connections, and a clock set by
 * hand. Each sending test writes the consent keys and the last stamp, installs the list of bases,
 * calls pingIfDue and then compares three things: the callback, the requests each server received
 * and the stamp left behind. The other tests call weekKey and body directly. Settings, clock and
 * servers are shared by the rows, so each test first clears the keys and requests it depends on.
 * Weeks are counted in local time, which main() fixes before anything else.
 */
#include "ai/aitestenv.h"
#include "consent.h"
#include "heldport.h"
#include "weeklystats.h"
#include "wordlog.h"
#include "wordstore.h"

#include <QJsonArray>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

// The weekly report: when it goes (consent, switch, ISO week in local time),
// where (each base in turn until one accepts) and what it holds.
class WeeklyStatsTest : public QObject
{
    Q_OBJECT

    AITestEnv env;
    // A second base to fall back on, with its own list of requests, so a test can tell which
    // server a report reached.
    FakeAIServer second;

    static QString deadBase() { return HeldPort::refusing().base(); }

    // A moment in local time, which is Paris time here.
    static QDateTime at(int y, int m, int d, int h, int min) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

private slots:
    void initTestCase()
    {
        env.install();
        env.reset();
    }

    void pingIfDue_data()
    {
        QTest::addColumn<QVariant>("consent");
        QTest::addColumn<QVariant>("anonStats");
        QTest::addColumn<QDateTime>("stamp");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("bases"); // "dead", "first", "second", "204" joined by spaces
        QTest::addColumn<int>("toFirst");
        QTest::addColumn<int>("toSecond");
        QTest::addColumn<bool>("stamped");

        // An invalid value stands for a key that is not stored at all, which differs from a stored
        // false.
        const QVariant none;
        const QDateTime never;
        const QDateTime monday = at(2026, 3, 9, 10, 0);
        QTest::addRow("consent absent") << none << none << never << monday << "first" << 0 << 0 << false;
        QTest::addRow("consent refused") << QVariant(false) << QVariant(false) << never << monday << "first" << 0 << 0
                                         << false;
        // Only a real boolean counts as consent; the text "true" does not, even with the switch
        // on.
        QTest::addRow("consent held as text") << QVariant("true") << QVariant(true) << never << monday << "first" << 0
                                              << 0 << false;
        QTest::addRow("switch off") << QVariant(true) << QVariant(false) << never << monday << "first" << 0 << 0
                                    << false;
        QTest::addRow("switch on, never asked") << none << QVariant(true) << never << monday << "first" << 0 << 0
                                                << false;
        // A missing switch counts as on once consent is given, while a missing consent blocks the
        // report whatever the switch says.
        QTest::addRow("accepted, switch absent") << QVariant(true) << none << never << monday << "first" << 1 << 0
                                                 << true;
        // Twenty minutes apart, but the weeks are 2026-10 and 2026-11, so a report is due.
        QTest::addRow("Sunday 23:50, then Monday 00:10")
            << QVariant(true) << QVariant(true) << at(2026, 3, 8, 23, 50) << at(2026, 3, 9, 0, 10) << "first" << 1 << 0
            << true;
        // Nearly seven days apart, yet both moments fall in 2026-11, so nothing goes.
        QTest::addRow("Monday 00:05, then Sunday of that week")
            << QVariant(true) << QVariant(true) << at(2026, 3, 9, 0, 5) << at(2026, 3, 15, 23, 30) << "first" << 0 << 0
            << false;
        QTest::addRow("30 Dec 2024, then 2 Jan 2025: one ISO week")
            << QVariant(true) << QVariant(true) << at(2024, 12, 30, 12, 0) << at(2025, 1, 2, 12, 0) << "first" << 0 << 0
            << false;
        // Due means a different week, not a later one. A stamp left by a clock that ran ahead
        // would otherwise hold reports back until April; here it is replaced by the present
        // moment.
        QTest::addRow("stamp in a future week") << QVariant(true) << QVariant(true) << at(2026, 4, 20, 9, 0) << monday
                                                << "first" << 1 << 0 << true;
        QTest::addRow("first base down") << QVariant(true) << QVariant(true) << never << monday << "dead second" << 0
                                         << 1 << true;
        QTest::addRow("204 is accepted") << QVariant(true) << QVariant(true) << never << monday << "204 second" << 1
                                         << 0 << true;
        // The first server does receive the request, hence 1 and 1: its 500 is a refusal, and the
        // report goes on to the next base.
        QTest::addRow("500, then the next base") << QVariant(true) << QVariant(true) << never << monday
                                                 << "500 second" << 1 << 1 << true;
    }
    void pingIfDue()
    {
        QFETCH(QVariant, consent);
        QFETCH(QVariant, anonStats);
        QFETCH(QDateTime, stamp);
        QFETCH(QDateTime, now);
        QFETCH(QString, bases);
        QFETCH(int, toFirst);
        QFETCH(int, toSecond);
        QFETCH(bool, stamped);

        UserDefaults &d = *env.platform.defaults;
        // The rows share one set of defaults, so whatever the row before stored or stamped is
        // removed first.
        for (const char *key : {"consent.stats", "anonStats", "stats.lastPing"})
            d.remove(QString::fromLatin1(key));
        if (consent.isValid())
            d.setObject(QStringLiteral("consent.stats"), consent);
        if (anonStats.isValid())
            d.setObject(QStringLiteral("anonStats"), anonStats);
        if (stamp.isValid())
            d.setObject(QStringLiteral("stats.lastPing"), stamp);
        env.platform.clock->setNow(now);
        env.server.clear();
        second.clear();

        QStringList list;
        for (const QString &b : bases.split(u' ')) {
            if (b == u"dead")
                list << deadBase();
            else if (b == u"second")
                list << second.base();
            else {
                // "first" answers 200; a number is the status this same server answers with, so
                // "204" and "500" also count under toFirst.
                env.server.reply("/v1/ping", b == u"first" ? 200 : b.toInt(), "");
                list << env.server.base();
            }
        }
        second.reply("/v1/ping", 200, "");
        env.install(list);

        std::optional<bool> outcome;
        // Empty sources are enough here: the report still has all its members, as the count of 13
        // below shows.
        WeeklyStats::pingIfDue(WeeklyStats::Sources{}, [&](bool accepted) { outcome = accepted; });
        // A row that expects a request waits for the callback. A row that expects none has no
        // event to wait for, because pingIfDue does not call back when nothing is due.
        if (toFirst + toSecond > 0) {
            QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 30000);
            QCOMPARE(*outcome, stamped);
        } else {
            QVERIFY(!WeeklyStats::isDue(d, now));
            // Leaves time for a report that should not have gone to reach a server before the
            // requests are counted.
            QTest::qWait(100);
            QVERIFY(!outcome.has_value());
        }
        QCOMPARE(env.server.requestsTo("/v1/ping").size(), toFirst);
        QCOMPARE(second.requestsTo("/v1/ping").size(), toSecond);
        // The stamp is the platform clock's time, not the real one. When nothing was sent the old
        // stamp must be untouched, and an absent one reads back as the invalid date of the row.
        if (stamped)
            QCOMPARE(d.object(QStringLiteral("stats.lastPing")).toDateTime(), now);
        else
            QCOMPARE(d.object(QStringLiteral("stats.lastPing")).toDateTime(), stamp);
        for (const FakeAIServer::Request &r : env.server.requestsTo("/v1/ping") + second.requestsTo("/v1/ping")) {
            QCOMPARE(r.method, QByteArray("POST"));
            QCOMPARE(r.headers.value("content-type"), QByteArray("application/json"));
            QCOMPARE(r.json().size(), 13);
        }
        env.install();
    }

    // "Oui, j'aide" sends at once and the start-up ping comes while that
    // report is still on its way: one report goes; once refused, the next
    // ping may try again.
    void pingWhileOnItsWay_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("afterwards");
        QTest::addRow("accepted: none after") << 200 << 0;
        // A refusal leaves no stamp, so the week still counts as unreported and the third call
        // sends again.
        QTest::addRow("refused: the next ping goes") << 500 << 1;
    }
    void pingWhileOnItsWay()
    {
        QFETCH(int, status);
        QFETCH(int, afterwards);
        UserDefaults &d = *env.platform.defaults;
        d.remove(QStringLiteral("stats.lastPing"));
        d.remove(QStringLiteral("anonStats"));
        d.setObject(QStringLiteral("consent.stats"), true);
        env.platform.clock->setNow(at(2026, 3, 9, 10, 0));
        env.server.clear();
        env.server.reply("/v1/ping", status, "");
        // A single base, so that a 500 ends the attempt instead of moving on to another server.
        env.install({env.server.base()});

        int answers = 0;
        WeeklyStats::pingIfDue(WeeklyStats::Sources{}, [&](bool) { ++answers; });
        // Made before the event loop has run, so the first report is still pending. This call
        // sends nothing and its callback stays silent, which is why answers stops at 1 and not 2.
        WeeklyStats::pingIfDue(WeeklyStats::Sources{}, [&](bool) { ++answers; });
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 30000);
        // The first answer may come before a stray second request; the wait gives that one time to
        // show up.
        QTest::qWait(200);
        QCOMPARE(env.server.requestsTo("/v1/ping").size(), 1);

        WeeklyStats::pingIfDue(WeeklyStats::Sources{}, [&](bool) { ++answers; });
        // When nothing more is expected this holds at once, so the wait and the request count
        // after it do the real checking for that row.
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1 + afterwards, 30000);
        QTest::qWait(100);
        QCOMPARE(env.server.requestsTo("/v1/ping").size(), 1 + afterwards);
        env.install();
    }

    void weekKeys_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("key");
        // 1 January 2026 is a Thursday, so its week is the first of 2026. The number is written
        // without a leading zero.
        QTest::addRow("first week of 2026") << at(2026, 1, 1, 12, 0) << "2026-1";
        // The year in the key is the year the week belongs to, not the one in the date.
        QTest::addRow("30 Dec 2024 is in 2025's first week") << at(2024, 12, 30, 0, 30) << "2025-1";
        QTest::addRow("Sunday belongs to the week before") << at(2026, 3, 8, 23, 50) << "2026-10";
        QTest::addRow("Monday starts a week") << at(2026, 3, 9, 0, 10) << "2026-11";
        // 23:30 UTC on Sunday is already Monday in Paris.
        QTest::addRow("local time decides") << QDateTime(QDate(2026, 3, 8), QTime(23, 30), Qt::UTC) << "2026-11";
    }
    void weekKeys()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, key);
        QCOMPARE(WeeklyStats::weekKey(moment), key);
    }

    void body_data()
    {
        QTest::addColumn<QVariant>("usage");
        QTest::addColumn<QVariantMap>("modes");
        QTest::addColumn<QStringList>("learned");
        QTest::addColumn<int>("fiches");
        QTest::addColumn<int>("ai");
        QTest::addColumn<int>("zones");
        QTest::addColumn<int>("usageSize");

        const QVariantMap allOn;
        // 2 switches a language off; any language not named here keeps its default. Japanese at 1
        // is still learned, so zh, ja and pl remain.
        const QVariantMap someOff{{"frMode", 2}, {"enMode", 2}, {"thMode", 2}, {"ruMode", 2}, {"jaMode", 1}};
        QVariantMap allOff;
        for (const char *m : {"zhMode", "frMode", "enMode", "thMode", "jaMode", "ruMode", "plMode"})
            allOff.insert(QString::fromLatin1(m), 2);
        // The ai total is 2 + 1 + 3 + 1 + 4 = 11: both "c'est quoi" counters, "décortiquer
        // phrase", "origine" and "traduction IA". "prononciation" enters no total and appears only
        // among the 8 entries of usage.
        const QVariantMap counters{{"fiches", qint64(5)},       {"zone d'écran", qint64(6)},
                                   {"c'est quoi", qint64(2)},   {"c'est quoi phrase", qint64(1)},
                                   {"décortiquer phrase", qint64(3)}, {"origine", qint64(1)},
                                   {"traduction IA", qint64(4)}, {"prononciation", qint64(9)}};
        QVariantMap bad = counters;
        bad.insert(QStringLiteral("prononciation"), QStringLiteral("neuf"));
        const QStringList all{"zh", "fr", "en", "th", "ja", "ru", "pl"};

        QTest::addRow("counters") << QVariant(counters) << allOn << all << 5 << 11 << 6 << 8;
        // One bad value discards the whole dictionary, not just its own entry: the totals fall to
        // 0 and usage is empty.
        QTest::addRow("one value not an integer") << QVariant(bad) << allOn << all << 0 << 0 << 0 << 0;
        QTest::addRow("no counters") << QVariant() << allOn << all << 0 << 0 << 0 << 0;
        QTest::addRow("counters not a dictionary") << QVariant(QStringLiteral("x")) << allOn << all << 0 << 0 << 0 << 0;
        QTest::addRow("learned in the fixed order")
            << QVariant(counters) << someOff << QStringList{"zh", "ja", "pl"} << 5 << 11 << 6 << 8;
        QTest::addRow("every language off") << QVariant(counters) << allOff << QStringList{} << 5 << 11 << 6 << 8;
    }
    void body()
    {
        QFETCH(QVariant, usage);
        QFETCH(QVariantMap, modes);
        QFETCH(QStringList, learned);
        QFETCH(int, fiches);
        QFETCH(int, ai);
        QFETCH(int, zones);
        QFETCH(int, usageSize);

        env.reset(modes);
        QTemporaryDir dir;
        // The log keeps a pointer to the store, so the store is declared first and outlives it;
        // the directory outlives both.
        WordStore store(dir.filePath(QStringLiteral("mots.json")));
        SavedWord w;
        w.id = QUuid::createUuid();
        w.word = QStringLiteral("motsecret");
        w.lang = QStringLiteral("fr");
        w.context = QStringLiteral("une phrase avec motsecret dedans");
        QVERIFY(store.add(w));
        WordLog log(dir.filePath(QStringLiteral("journal-mots.tsv")), &store);
        log.record(QStringLiteral("motsecret"), QStringLiteral("fr"));
        // Keeping and looking up count themselves: the counters are set after.
        UserDefaults &d = *env.platform.defaults;
        d.remove(QStringLiteral("usage"));
        if (usage.isValid())
            d.setObject(QStringLiteral("usage"), usage);

        const QJsonObject b = WeeklyStats::body(WeeklyStats::Sources::of(store, log));
        QStringList keys = b.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"ai", "days7", "device", "fiches", "lang", "learned", "mac", "streak", "usage",
                                    "version", "words", "words7", "zones"}));
        // The kept word is in the store, in its sentence and in the log, so this one search covers
        // all three ways it could slip into the report.
        QVERIFY(!QJsonDocument(b).toJson().contains("motsecret"));
        QCOMPARE(b.value(u"words").toInteger(), 1);
        QCOMPARE(b.value(u"days7").toInteger(), 1);
        QCOMPARE(b.value(u"words7").toInteger(), 1);
        QCOMPARE(b.value(u"fiches").toInteger(), fiches);
        QCOMPARE(b.value(u"ai").toInteger(), ai);
        QCOMPARE(b.value(u"zones").toInteger(), zones);
        QCOMPARE(b.value(u"usage").toObject().size(), usageSize);
        QCOMPARE(b.value(u"learned").toVariant().toStringList(), learned);
        QCOMPARE(b.value(u"mac").toString(), QSysInfo::prettyProductName());
        QCOMPARE(b.value(u"lang").toString(), QStringLiteral("fr"));
        QVERIFY(!QUuid::fromString(b.value(u"device").toString()).isNull());
    }
};

int main(int argc, char *argv[])
{
    // Must come before the first date is converted, since the local zone is read from TZ. The row
    // with 23:30 UTC on Sunday expects Monday in Paris and would fail in a zone such as UTC. This
    // is why the test has its own main().
    qputenv("TZ", "Europe/Paris");
    QCoreApplication app(argc, argv);
    WeeklyStatsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_weeklystats.moc"
