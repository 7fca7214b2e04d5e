/*
 * Checks how saved words are picked by language and period, and how the picked ones are deleted
 * after an alert. periodBounds turns a period and a moment into a Span of seconds, which
 * chosenWords and languageCount then use as a filter. Days are cut in the local zone, so
 * initTestCase sets Paris time before anything else, while expected moments are written in UTC.
 * The deletion cases work on real store files in the test platform's data directory and compare
 * memory with disk.
 */
#include "alertsink.h"
#include "refdate.h"
#include "testplatform.h"
#include "wordchoice.h"
#include "worddeletion.h"
#include "wordstore.h"

#include <QFileInfo>
#include <QTest>
#include <QTimeZone>
#include <ctime>

namespace {

const QTimeZone kUtc = QTimeZone::utc();

// Gives a UTC wall time as the seconds that SavedWord dates and Span bounds use, so an expected
// bound does not depend on the zone under test.
double at(int y, int m, int d, int h, int min)
{
    return RefDate::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min), kUtc));
}

SavedWord word(const QString &text, const QString &lang, double date)
{
    SavedWord w = SavedWord::make(text, lang, QStringLiteral("def"), QString());
    w.date = date;
    return w;
}

QStringList texts(const QList<SavedWord> &words)
{
    QStringList out;
    for (const SavedWord &w : words)
        out << w.word;
    return out;
}

// An alert that, while it is open, lets something else happen.
class AlertWhile : public AlertSink
{
public:
    // Runs inside ask(), before the answer is returned, which is when a real alert would be
    // waiting for the user.
    std::function<void()> meanwhile;
    // 0 confirms the deletion and 1 cancels it, as the two deletion cases show.
    int answer = 0;
    int ask(const QString &, const QString &, const QStringList &) override
    {
        if (meanwhile)
            meanwhile();
        return answer;
    }
};

} // namespace

// The words chosen by language and period, the ten latest, and the deletion
// of the chosen words after the user confirms.
class WordChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A day of 23 hours falls inside the periods below.
        qputenv("TZ", "Europe/Paris");
        // Makes the C library read the TZ just set; without it, local times could still be worked
        // out in the machine's own zone.
        tzset();
        m_platform.install();
    }

    // Paris went from +01:00 to +02:00 on 29 March 2026 at 02:00.
    void periodBounds_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("period");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("end");
        const QDateTime dstDay(QDate(2026, 3, 29), QTime(12, 0), kUtc);
        const QDateTime afterDst(QDate(2026, 3, 31), QTime(21, 30), kUtc); // 23:30 in Paris
        // Midnight on the 29th is still at +01:00, so 23:00 UTC the day before; the next midnight
        // is at +02:00, so 22:00 UTC. The span is 23 hours long, and adding 24 hours to the start
        // would miss the end.
        QTest::addRow("today on the short day") << dstDay << qint64(1) << at(2026, 3, 28, 23, 0) << at(2026, 3, 29, 22, 0);
        QTest::addRow("today after it") << afterDst << qint64(1) << at(2026, 3, 30, 22, 0) << at(2026, 3, 31, 22, 0);
        // Seven days include today: 31 March less 6 days is 25 March, whose midnight at +01:00 is
        // 23:00 UTC on the 24th. The span lasts 167 hours, not 168.
        QTest::addRow("7 days across it") << afterDst << qint64(2) << at(2026, 3, 24, 23, 0) << at(2026, 3, 31, 22, 0);
        // Today and the 29 days before it, so the first day is 2 March, which begins at 23:00 UTC
        // on the 1st.
        QTest::addRow("30 days across it") << afterDst << qint64(3) << at(2026, 3, 1, 23, 0) << at(2026, 3, 31, 22, 0);
        QTest::addRow("an hour after midnight in Paris, still the day before in UTC")
            << QDateTime(QDate(2026, 3, 30), QTime(22, 30), kUtc) << qint64(1) << at(2026, 3, 30, 22, 0)
            << at(2026, 3, 31, 22, 0);
    }
    void periodBounds()
    {
        QFETCH(QDateTime, now);
        QFETCH(qint64, period);
        QFETCH(double, first);
        QFETCH(double, end);
        // The two empty dates are the bounds of a custom period and have no part in these periods.
        const WordChoice::Span s = WordChoice::periodBounds(period, now, QDate(), QDate());
        QCOMPARE(s.first, first);
        QCOMPARE(s.end, end);
    }

    void everythingElseIsAll_data()
    {
        QTest::addColumn<qint64>("period");
        QTest::addRow("Tout") << qint64(0);
        QTest::addRow("unknown") << qint64(9);
        QTest::addRow("negative") << qint64(-1);
    }
    void everythingElseIsAll()
    {
        QFETCH(qint64, period);
        const WordChoice::Span s = WordChoice::periodBounds(period, QDateTime::currentDateTimeUtc(), QDate(), QDate());
        // The end of a Span is itself outside it, so holding kMaxSeconds too means that the open
        // span must end beyond the largest date.
        QVERIFY(s.contains(RefDate::kMinSeconds));
        QVERIFY(s.contains(RefDate::kMaxSeconds));
    }

    void lastWeekToTheMinute()
    {
        const QDateTime now(QDate(2026, 3, 31), QTime(8, 0), kUtc);
        const WordChoice::Span s = WordChoice::periodBounds(WordChoice::LastWeek, now, QDate(), QDate());
        // Six days ago began at 00:00 Paris (+01:00), seven days ago ended a minute before.
        QVERIFY(s.contains(at(2026, 3, 24, 23, 0)));
        QVERIFY(s.contains(at(2026, 3, 24, 23, 0) + 59));
        QVERIFY(!s.contains(at(2026, 3, 24, 22, 59)));
        QVERIFY(s.contains(at(2026, 3, 31, 21, 59)));
        // The end is exclusive: 22:00 UTC is midnight in Paris and already belongs to 1 April.
        QVERIFY(!s.contains(at(2026, 3, 31, 22, 0)));
    }

    void customPeriod_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("chosen");
        // Both dates are whole local days, the last one included. The 29th runs from 23:00 UTC on
        // the 28th to 22:00 UTC on the 29th, so early sits on the first moment and late in the
        // last minute, while next and before fall just outside.
        QTest::addRow("one day") << QDate(2026, 3, 29) << QDate(2026, 3, 29) << QStringList{"late", "early"};
        // Reversed dates choose nothing; they are not swapped.
        QTest::addRow("from after to") << QDate(2026, 3, 30) << QDate(2026, 3, 29) << QStringList{};
        QTest::addRow("two days") << QDate(2026, 3, 29) << QDate(2026, 3, 30) << QStringList{"next", "late", "early"};
    }
    void customPeriod()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, chosen);
        const QList<SavedWord> words{word("early", "fr", at(2026, 3, 28, 23, 0)), word("late", "fr", at(2026, 3, 29, 21, 59)),
                                     word("next", "fr", at(2026, 3, 29, 22, 0)), word("before", "fr", at(2026, 3, 28, 22, 59))};
        const auto span = WordChoice::periodBounds(WordChoice::Custom, QDateTime::currentDateTimeUtc(), from, to);
        QCOMPARE(texts(WordChoice::chosenWords(words, {QStringLiteral("fr")}, span)), chosen);
    }

    void chosenWordsUseTheReferenceMoment()
    {
        const QDateTime now(QDate(2026, 3, 31), QTime(8, 0), kUtc);
        const double today = at(2026, 3, 31, 7, 0);
        const double fortyDaysAgo = today - 40 * 86400.0;
        QList<SavedWord> words{word("met again", "zh", fortyDaysAgo), word("kept today", "zh", today - 60),
                               word("old", "zh", fortyDaysAgo), word("other language", "ja", today),
                               word("useless", "zh", today - 30)};
        // The word was kept forty days ago but met today, and the later meeting is what brings it
        // into the period.
        words[0].lastSeen = today;
        words[4].archived = QStringLiteral("useless");
        const auto span = WordChoice::periodBounds(WordChoice::Today, now, QDate(), QDate());
        // Newest reference moment first; useless words are chosen too.
        QCOMPARE(texts(WordChoice::chosenWords(words, {QStringLiteral("zh")}, span)),
                 (QStringList{"met again", "useless", "kept today"}));
        // An empty set of languages means none, not all, even with a default Span, which sets no
        // limit on the date.
        QCOMPARE(WordChoice::chosenWords(words, {}, WordChoice::Span()).size(), 0);
        QCOMPARE(WordChoice::languageCount(words, QStringLiteral("ja"), span), 1);
        // All four Chinese words count without a period, the useless one included.
        QCOMPARE(WordChoice::languageCount(words, QStringLiteral("zh"), WordChoice::Span()), 4);
    }

    void tenRecentWords()
    {
        QList<SavedWord> words;
        for (int i = 0; i < 12; ++i)
            words << word(QString::number(i), "fr", 1000.0 + i);
        words[11].archived = QStringLiteral("useless");
        // Were lastSeen used, word 0 would come first. Word 11 is dropped before the cut to ten,
        // so the list runs from 10 down to 1.
        words[0].lastSeen = 5000; // a later meeting does not count here
        const QList<SavedWord> recent = WordChoice::recentWords(words);
        QCOMPARE(texts(recent), (QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    }

    void deletionRemovesTheCountedIds()
    {
        WordStore store(Platform::get().dataDir + QStringLiteral("/delete-counted.json"));
        // The QByteArray makes the test for b compare text; two plain char pointers would be
        // compared by address.
        for (const char *w : {"a", "b", "c", "d", "e"})
            store.add(word(QString::fromLatin1(w), w == QByteArray("b") ? "ja" : "fr", RefDate::now()));
        // Store order: e d c b a.
        const QList<SavedWord> chosen = WordChoice::chosenWords(store.words(), {QStringLiteral("fr")}, WordChoice::Span());
        QCOMPARE(chosen.size(), 4);
        // Only two of the four French words are handed over, so deleting by language instead of by
        // id would remove too many.
        const QList<SavedWord> counted{chosen.at(1), chosen.at(3)};
        AlertWhile alerts;
        // The store changes while the alert is open. The new word is French too and must survive,
        // because only the ids that were counted may go.
        alerts.meanwhile = [&store] { store.add(word(QStringLiteral("kept meanwhile"), "fr", RefDate::now())); };
        QVERIFY(WordDeletion::confirmAndDelete(store, counted, alerts));
        QStringList left;
        for (const SavedWord &w : store.words())
            left << w.word;
        // Written as the full store order, then reduced by the counted words, so the check does
        // not rely on how chosenWords orders dates set moments apart.
        QStringList expected{"kept meanwhile", "e", "d", "c", "b", "a"};
        expected.removeOne(counted.at(0).word);
        expected.removeOne(counted.at(1).word);
        QCOMPARE(left, expected);
        // A file that cannot be opened or decoded gives an empty list, which differs from the
        // store's four words and fails the comparison.
        const auto onDisk = [&store] {
            QFile f(store.path());
            return f.open(QIODevice::ReadOnly) ? SavedWordFile::decode(f.readAll()).value_or(QList<SavedWord>())
                                               : QList<SavedWord>();
        };
        QCOMPARE(onDisk(), store.words());
    }

    void cancellingWritesNothing()
    {
        WordStore store(Platform::get().dataDir + QStringLiteral("/delete-cancel.json"));
        store.add(word(QStringLiteral("a"), "fr", RefDate::now()));
        // An old time stamp: any write now would change it.
        const QDateTime before(QDate(2020, 1, 1), QTime(12, 0), kUtc);
        {
            QFile f(store.path());
            // ReadWrite leaves the content in place, whereas WriteOnly alone would truncate the
            // file.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(before, QFileDevice::FileModificationTime));
        }
        const QByteArray bytes = [&] {
            QFile f(store.path());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        AlertWhile alerts;
        alerts.answer = 1;
        QVERIFY(!WordDeletion::confirmAndDelete(store, store.words(), alerts));
        QCOMPARE(store.words().size(), 1);
        // The time catches a rewrite with identical content, and the bytes below catch a change
        // that left the time alone.
        QCOMPARE(QFileInfo(store.path()).lastModified(), before);
        QFile f(store.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }

    void alertTexts()
    {
        QCOMPARE(WordDeletion::title(), QStringLiteral("Supprimer ces mots ?"));
        // Only the start is fixed: the number and the plural wording.
        QVERIFY(WordDeletion::message(3).startsWith(QStringLiteral("3 mots seront retirés")));
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(WordChoiceTest)
#include "tst_wordchoice.moc"
