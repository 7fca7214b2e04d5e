/*
 * Checks the French and translated texts that ReviewTexts builds from a saved word: its level, the
 * ladder of intervals, the next review date, the summary and the card's facts. Words are made by
 * hand with just the fields a case needs, and no store or session takes part. The texts depend on
 * the word, on the time passed in and on the interface language kept in the defaults, so a test
 * platform is installed before a word is made.
 */
#include "reviewfixture.h"
#include "reviewtexts.h"

#include <QtTest>

using namespace ReviewFixture;

// The phrasings of a word's place on the ladder, and the card's facts line.
class ReviewTextsTest : public QObject
{
    Q_OBJECT

    static SavedWord at(std::optional<qint64> step, const QString &archived = {}, double dueInDays = 1.5)
    {
        // Gives a word whose step, archive reason and due date are chosen by the caller. The due
        // date is set even when the step is null, and a negative dueInDays puts it in the past.
        SavedWord w = SavedWord::make(QStringLiteral("chat"), QStringLiteral("fr"), QStringLiteral("cat"), QString());
        w.reviewStep = step;
        // An empty reason leaves the field unset rather than storing an empty string, so the
        // default means "not archived".
        if (!archived.isEmpty())
            w.archived = archived;
        w.reviewDue = RefDate::now() + dueInDays * 86400;
        return w;
    }

    TestPlatform m_platform; // the rows are made before the test functions run

private slots:
    // Qt Test calls this before the first data function, and ladder_data already needs the clock
    // when at() asks for the current time.
    void initTestCase() { m_platform.install(); }

    void ladder_data()
    {
        QTest::addColumn<SavedWord>("w");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("schedule");
        // No step means no rung to mark, so the schedule comes out without brackets.
        QTest::addRow("new") << at(std::nullopt) << "Nouveau : pas encore relu"
                             << "1 · 3 · 7 · 16 · 35 · 90 jours, puis une fois par an (acquis)";
        // Steps count from 0 and levels from 1: step 2 reads as level 3 and brackets the third
        // interval, 7 days.
        QTest::addRow("step 2") << at(2) << "Niveau 3 sur 6" << "1 · 3 · [7] · 16 · 35 · 90 jours, puis une fois par an (acquis)";
        QTest::addRow("step 5") << at(5) << "Niveau 6 sur 6" << "1 · 3 · 7 · 16 · 35 · [90] jours, puis une fois par an (acquis)";
        // Step 6 lies past the last of the six intervals (steps 0 to 5), so the word is acquired
        // and no interval is bracketed.
        QTest::addRow("step 6") << at(6) << "✅ Acquis" << "1 · 3 · 7 · 16 · 35 · 90 jours, puis une fois par an (acquis)";
        // The archive reason "known" outweighs the step: step 2 alone would give level 3 with [7]
        // bracketed.
        QTest::addRow("known at step 2") << at(2, "known") << "✅ Acquis"
                                         << "1 · 3 · 7 · 16 · 35 · 90 jours, puis une fois par an (acquis)";
    }
    void ladder()
    {
        QFETCH(SavedWord, w);
        QFETCH(QString, level);
        QFETCH(QString, schedule);
        QCOMPARE(ReviewTexts::levelText(w), level);
        QCOMPARE(ReviewTexts::scheduleText(w), schedule);
    }

    void nextReview()
    {
        TestPlatform p;
        p.install();
        // The same clock sets the due dates made by at() and the "now" given to the texts, so the
        // distances between them are exact.
        const QDateTime now = p.clock->now();
        SavedWord fresh = SavedWord::make(QStringLiteral("chat"), QStringLiteral("fr"), QStringLiteral("cat"), QString());
        // A word without a step or a due date is announced for tomorrow.
        QCOMPARE(ReviewTexts::nextReviewText(fresh, now), QStringLiteral("Prochaine révision : demain"));
        // -0.001 day is about 86 seconds ago, so the word is already due.
        QCOMPARE(ReviewTexts::nextReviewText(at(1, {}, -0.001), now), QStringLiteral("À relire maintenant"));
        // Just the start is compared, since the rest is a date that moves with the clock.
        QVERIFY(ReviewTexts::nextReviewText(at(2, QStringLiteral("known"), 200), now)
                    .startsWith(QStringLiteral("Une fois par an pour vérifier · prochaine : ")));
        // Same wording as above but in lower case: dueText gives a fragment to be placed inside a
        // longer line.
        QCOMPARE(ReviewTexts::dueText(RefDate::now() - 60, now), QStringLiteral("à relire maintenant"));
        // With no review recorded the count is left out altogether, rather than shown as zero.
        QVERIFY(!ReviewTexts::summary(fresh, now).contains(QStringLiteral("relu ×")));
        SavedWord reviewed = at(1);
        reviewed.reviews = 3;
        QVERIFY(ReviewTexts::summary(reviewed, now).endsWith(QStringLiteral(" · relu ×3")));
    }

    // A later day in the interface language's own order, with its year
    // when it is another year.
    void dueDayInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("text");
        QTest::addRow("French") << "fr" << QDate(2026, 12, 14) << "lun. 14 déc.";
        QTest::addRow("English") << "en" << QDate(2026, 12, 14) << "Mon, Dec 14";
        QTest::addRow("Chinese") << "zh" << QDate(2026, 12, 14) << "12月14日周一";
        QTest::addRow("Chinese, traditional") << "zh-Hant" << QDate(2026, 12, 14) << "12月14日 週一";
        QTest::addRow("Russian") << "ru" << QDate(2026, 12, 14) << "пн, 14 дек.";
        // In another year the year comes in and the weekday drops out.
        QTest::addRow("Chinese, next year") << "zh" << QDate(2027, 1, 5) << "2027年1月5日";
        QTest::addRow("English, next year") << "en" << QDate(2027, 1, 5) << "Jan 5, 2027";
        // Thai dates often use the Buddhist calendar, where 2027 is 2570, so this row holds the
        // text to the Gregorian year.
        QTest::addRow("Thai, next year: Gregorian") << "th" << QDate(2027, 1, 5) << "5 ม.ค. 2027";
    }
    void dueDayInTheInterfaceLanguage()
    {
        QFETCH(QString, uiLang);
        QFETCH(QDate, day);
        QFETCH(QString, text);
        TestPlatform p;
        p.install();
        // The language reaches dueText through the defaults, not as an argument, so it must be
        // stored before the call.
        p.defaults->setString(QStringLiteral("uiLang"), uiLang);
        // A fixed "now" of 1 December 2026 puts 14 December in the same year, 13 days off, and 5
        // January in the next year, though it is just 35 days off.
        const QDateTime now(QDate(2026, 12, 1), QTime(10, 0));
        QCOMPARE(ReviewTexts::dueText(RefDate::fromDateTime(QDateTime(day, QTime(9, 0))), now), text);
    }

    void facts_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("confidence"); // -1: none
        QTest::addColumn<qint64>("reviews");
        QTest::addColumn<QString>("kindText");
        QTest::addColumn<QString>("confidenceText");
        QTest::addColumn<QString>("reviewsText");
        QTest::addRow("plain word") << "chat" << "fr" << "" << qint64(-1) << qint64(0) << "Mot" << "" << "";
        // A confidence above 5 is shown as stored, 7/5, with the top face; it is neither clamped
        // nor hidden.
        QTest::addRow("out of range confidence") << "chat" << "fr" << "" << qint64(7) << qint64(1) << "Mot" << "😎 7/5"
                                                 << "· relu ×1";
        // Four Han characters in Chinese are shown as an idiom even though the word was saved as a
        // phrase. The next row has the same shape in Japanese and stays a phrase, so the language
        // decides.
        QTest::addRow("idiom saved as phrase") << "一石二鸟" << "zh" << "phrase" << qint64(3) << qint64(0)
                                               << "📜 Chengyu" << "😐 3/5" << "";
        QTest::addRow("Japanese four Han characters") << "一石二鳥" << "ja" << "phrase" << qint64(-1) << qint64(0)
                                                      << "Phrase" << "" << "";
        QTest::addRow("structure") << "ne … que" << "fr" << "structure" << qint64(-1) << qint64(0) << "Structure" << ""
                                   << "";
    }
    void facts()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, kind);
        QFETCH(qint64, confidence);
        QFETCH(qint64, reviews);
        QFETCH(QString, kindText);
        QFETCH(QString, confidenceText);
        QFETCH(QString, reviewsText);
        TestPlatform p;
        p.install();
        SavedWord w = SavedWord::make(word, lang, QStringLiteral("x"), QString());
        // An empty kind, a confidence of -1 and 0 reviews leave their fields as SavedWord::make
        // set them, which is how the rows test a value that was never stored.
        if (!kind.isEmpty())
            w.kind = kind;
        if (confidence >= 0)
            w.confidence = confidence;
        if (reviews > 0)
            w.reviews = reviews;
        const ReviewTexts::Facts f = ReviewTexts::facts(w, QString());
        QCOMPARE(f.kind, kindText);
        QCOMPARE(f.confidence, confidenceText);
        QCOMPARE(f.reviews, reviewsText);
        // No row sets a review step, so the mastery is "new" throughout, even with a confidence or
        // a review count.
        QCOMPARE(f.mastery, QStringLiteral("⚪ nouveau"));
        // The date after this prefix depends on the day, so it is left out of the comparison.
        QVERIFY(f.added.startsWith(QStringLiteral("ajouté le ")));
    }
};

QTEST_GUILESS_MAIN(ReviewTextsTest)
#include "tst_reviewtexts.moc"
