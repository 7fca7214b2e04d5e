/*
 * Pins down how a review step and a grade lead to the next step and delay, and how steps, archive
 * marks and grades become levels, colors and French texts. Qt Test runs each slot ending in _data
 * first, then calls the slot of the same name once for each row, which fetches its columns by
 * name. The ladder table is the base: the caption rows follow the same moves, and their level is
 * that of the step reached, not of the step left.
 */
#include "gradetexts.h"
#include "mastery.h"
#include "reviewrhythm.h"
#include "testplatform.h"

#include <QTest>

// The ladder is 1, 3, 7, 16, 35, 90 and 365 days.
class ReviewRhythmTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

    // Adds one ladder row, named for example "step 4 due grade 5". The values must be streamed in
    // the order in which ladder_data adds its columns, and with the same types; the double
    // parameter turns whole numbers such as 600 into the type of the "seconds" column.
    static void row(int step, bool early, int grade, int newStep, double seconds)
    {
        QTest::addRow("step %d %s grade %d", step, early ? "early" : "due", grade)
            << step << early << grade << newStep << seconds;
    }

private slots:
    // Runs once before the first test. The platform is a member, so it stays alive for all the
    // tests instead of ending with this slot.
    void initTestCase() { m_platform.install(); }

    // Covers the seven steps, due and early, with grades 1 to 5: 70 rows. The column names must
    // match the QFETCH names in ladder().
    void ladder_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("early");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("newStep");
        QTest::addColumn<double>("seconds");
        // A failed answer goes one step down but not below 0: grade 1 comes back after 600
        // seconds, grade 2 after a day, whatever the step was.
        row(0, false, 1, 0, 600);
        row(0, false, 2, 0, 86400);
        row(0, false, 3, 0, 86400);
        // On a due card, grade 3 keeps the step, 4 climbs one and 5 climbs two, and the delay is
        // that of the rung reached. From step 0, grade 5 lands on step 2, so 7 × 86400 = 604800
        // seconds.
        row(0, false, 4, 1, 259200);
        row(0, false, 5, 2, 604800);
        row(0, true, 1, 0, 600);
        row(0, true, 2, 0, 86400);
        // An early answer of 3 to 5 never moves the step, only the delay. Grade 3 takes the rung
        // below, which at step 0 is still the first one, one day; grade 5 takes the rung above, 3
        // days or 259200 seconds.
        row(0, true, 3, 0, 86400);
        row(0, true, 4, 0, 86400);
        row(0, true, 5, 0, 259200);
        row(1, false, 1, 0, 600);
        row(1, false, 2, 0, 86400);
        row(1, false, 3, 1, 259200);
        row(1, false, 4, 2, 604800);
        row(1, false, 5, 3, 1382400);
        row(1, true, 1, 0, 600);
        row(1, true, 2, 0, 86400);
        row(1, true, 3, 1, 86400);
        row(1, true, 4, 1, 259200);
        row(1, true, 5, 1, 604800);
        row(2, false, 1, 1, 600);
        row(2, false, 2, 1, 86400);
        row(2, false, 3, 2, 604800);
        row(2, false, 4, 3, 1382400);
        row(2, false, 5, 4, 3024000);
        row(2, true, 1, 1, 600);
        row(2, true, 2, 1, 86400);
        row(2, true, 3, 2, 259200);
        row(2, true, 4, 2, 604800);
        row(2, true, 5, 2, 1382400);
        row(3, false, 1, 2, 600);
        row(3, false, 2, 2, 86400);
        row(3, false, 3, 3, 1382400);
        row(3, false, 4, 4, 3024000);
        row(3, false, 5, 5, 7776000);
        row(3, true, 1, 2, 600);
        row(3, true, 2, 2, 86400);
        row(3, true, 3, 3, 604800);
        row(3, true, 4, 3, 1382400);
        row(3, true, 5, 3, 3024000);
        row(4, false, 1, 3, 600);
        row(4, false, 2, 3, 86400);
        row(4, false, 3, 4, 3024000);
        row(4, false, 4, 5, 7776000);
        // The double climb stops at step 5 here: grade 5 from step 4 gives 90 days, the same as
        // grade 4. In this table step 6 is reached only from step 5 or by staying on step 6.
        row(4, false, 5, 5, 7776000);
        row(4, true, 1, 3, 600);
        row(4, true, 2, 3, 86400);
        row(4, true, 3, 4, 1382400);
        row(4, true, 4, 4, 3024000);
        row(4, true, 5, 4, 7776000);
        row(5, false, 1, 4, 600);
        row(5, false, 2, 4, 86400);
        row(5, false, 3, 5, 7776000);
        row(5, false, 4, 6, 31536000);
        row(5, false, 5, 6, 31536000);
        row(5, true, 1, 4, 600);
        row(5, true, 2, 4, 86400);
        row(5, true, 3, 5, 3024000);
        row(5, true, 4, 5, 7776000);
        row(5, true, 5, 5, 31536000);
        row(6, false, 1, 5, 600);
        row(6, false, 2, 5, 86400);
        row(6, false, 3, 6, 31536000);
        // Step 6 is the top, so grades 4 and 5 stay on it with 365 days.
        row(6, false, 4, 6, 31536000);
        row(6, false, 5, 6, 31536000);
        row(6, true, 1, 5, 600);
        row(6, true, 2, 5, 86400);
        // Early at the top, grade 3 still drops to the rung below, 90 days, while 5 has no longer
        // rung to take and gives 365 days like 4.
        row(6, true, 3, 6, 7776000);
        row(6, true, 4, 6, 31536000);
        row(6, true, 5, 6, 31536000);
    }
    void ladder()
    {
        QFETCH(int, step);
        QFETCH(bool, early);
        QFETCH(int, grade);
        QFETCH(int, newStep);
        QFETCH(double, seconds);
        const ReviewRhythm::Next n = ReviewRhythm::next(step, early, grade);
        QCOMPARE(n.step, newStep);
        QCOMPARE(n.seconds, seconds);
    }

    // A stored step outside 0 to 6 is brought to the nearest end before the grade applies: 9
    // counts as 6 and gives 365 days, -4 counts as 0 and gives one day.
    void stepsOutsideTheLadderStayOnIt_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("newStep");
        QTest::addColumn<double>("seconds");
        // The factor 365.0 makes the product a double, as the column's type requires.
        QTest::addRow("hand-edited 9, grade 3") << 9 << 6 << 365.0 * 86400;
        QTest::addRow("hand-edited -4, grade 3") << -4 << 0 << 86400.0;
    }
    void stepsOutsideTheLadderStayOnIt()
    {
        QFETCH(int, step);
        // A due grade 3 keeps the step it is given, so the result shows the clamping alone.
        const ReviewRhythm::Next n = ReviewRhythm::next(step, false, 3);
        QFETCH(int, newStep);
        QFETCH(double, seconds);
        QCOMPARE(n.step, newStep);
        QCOMPARE(n.seconds, seconds);
    }

    void mastery_data()
    {
        QTest::addColumn<int>("step"); // -99: never reviewed
        QTest::addColumn<QString>("archived");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("emoji");
        QTest::addColumn<QString>("label");
        QTest::addRow("never reviewed") << -99 << "" << 0 << "⚪" << "nouveau";
        QTest::addRow("step 0") << 0 << "" << 1 << "🔴" << "fragile";
        // A step below the ladder still means the word was reviewed, so it reads as fragile and
        // not as new.
        QTest::addRow("step -1") << -1 << "" << 1 << "🔴" << "fragile";
        QTest::addRow("step 1") << 1 << "" << 2 << "🟠" << "en cours";
        QTest::addRow("step 2") << 2 << "" << 3 << "🟡" << "ça vient";
        QTest::addRow("step 3") << 3 << "" << 4 << "🟢" << "solide";
        QTest::addRow("step 5") << 5 << "" << 4 << "🟢" << "solide";
        QTest::addRow("step 6") << 6 << "" << 5 << "🔵" << "acquis";
        // The "known" mark wins over the step, even when there is none; "useless" leaves the level
        // to the step.
        QTest::addRow("archived known at step 0") << 0 << "known" << 5 << "🔵" << "acquis";
        QTest::addRow("archived known, never reviewed") << -99 << "known" << 5 << "🔵" << "acquis";
        QTest::addRow("useless keeps its step's level") << 2 << "useless" << 3 << "🟡" << "ça vient";
    }
    void mastery()
    {
        QFETCH(int, step);
        QFETCH(QString, archived);
        QFETCH(int, level);
        QFETCH(QString, emoji);
        QFETCH(QString, label);
        // The table's -99 and empty text are turned into absent values here, since both arguments
        // are optional and absent differs from step 0.
        const Mastery m = MasteryLevel::of(step == -99 ? std::nullopt : std::optional<qint64>(step),
                                           archived.isEmpty() ? std::nullopt : std::optional<QString>(archived));
        QCOMPARE(int(m), level);
        QCOMPARE(MasteryLevel::emoji(m), emoji);
        QCOMPARE(MasteryLevel::label(m), label);
        // The raw number must lead back to the same level, which ties fromRaw to the enum's own
        // values.
        QCOMPARE(MasteryLevel::fromRaw(level), std::optional<Mastery>(m));
    }

    // Levels run from 0 to 5, so the first number on either side must give no level rather than
    // the nearest one.
    void rawLevelsOutsideTheRange()
    {
        QCOMPARE(MasteryLevel::fromRaw(-1), std::nullopt);
        QCOMPARE(MasteryLevel::fromRaw(6), std::nullopt);
    }

    // Grades out of range still get a text and a color: -3 gets the red "Juste relu" and 9 gets
    // those of grade 5.
    void gradeButtons_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QColor>("color");
        QTest::addRow("-3 reads as re-read, red") << -3 << "Juste relu" << QColor(Qt::red);
        QTest::addRow("2") << 2 << "2 — pas très à l'aise : revient demain, une couleur en moins" << QColor(255, 165, 0);
        QTest::addRow("4") << 4 << "4 — à l'aise : étape suivante" << QColor(Qt::green);
        QTest::addRow("9 reads as 5") << 9 << "5 — très à l'aise : deux étapes d'un coup" << QColor(Qt::blue);
    }
    void gradeButtons()
    {
        QFETCH(int, grade);
        QFETCH(QString, help);
        QFETCH(QColor, color);
        QCOMPARE(GradeTexts::gradeHelp(grade), help);
        QCOMPARE(GradeTexts::gradeColor(grade), color);
    }

    void nextReviewCaption_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("early");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addRow("grade 5 at step 5") << 5 << false << 5 << int(Mastery::Known) << "dans 1 an";
        QTest::addRow("grade 5 at step 0") << 0 << false << 5 << int(Mastery::Coming) << "dans 7 j";
        QTest::addRow("grade 3 at step 0") << 0 << false << 3 << int(Mastery::Fragile) << "demain";
        // The level is the one after the answer: failing at step 3 leads to step 2, hence Coming,
        // although the delay is only ten minutes.
        QTest::addRow("grade 1 at step 3") << 3 << false << 1 << int(Mastery::Coming) << "10 min";
        QTest::addRow("grade 2 at step 6") << 6 << false << 2 << int(Mastery::Solid) << "demain";
        // Early answers name the interval they schedule: a rung shorter for 3,
        // longer for 5, the current one for 4.
        QTest::addRow("early grade 3 at step 3") << 3 << true << 3 << int(Mastery::Solid) << "dans 7 j";
        QTest::addRow("early grade 5 at step 3") << 3 << true << 5 << int(Mastery::Solid) << "dans 35 j";
        QTest::addRow("early grade 4 at step 3") << 3 << true << 4 << int(Mastery::Solid) << "dans 16 j";
        QTest::addRow("early grade 5 at step 6") << 6 << true << 5 << int(Mastery::Known) << "dans 1 an";
        QTest::addRow("early grade 3 at step 0") << 0 << true << 3 << int(Mastery::Fragile) << "demain";
    }
    void nextReviewCaption()
    {
        QFETCH(int, step);
        QFETCH(bool, early);
        QFETCH(int, grade);
        QFETCH(int, level);
        QFETCH(QString, caption);
        const GradeTexts::Caption c = GradeTexts::nextReviewCaption(step, early, grade);
        QCOMPARE(int(c.level), level);
        QCOMPARE(c.text, caption);
    }
};

QTEST_GUILESS_MAIN(ReviewRhythmTest)
#include "tst_reviewrhythm.moc"
