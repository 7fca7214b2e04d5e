/*
 * Checks the rows GoingFurther::rows builds from the languages that have a dictionary and a cloud
 * AI flag, then the languages desktopDictionaries finds among installed dictionaries. The last
 * test joins the two by feeding the languages found back into rows. The settings object is shared
 * by all the tests, so the interface language set in initTestCase has to be put back by a test
 * that changes it.
 */
#include "credits.h"
#include "fakesystemdictionaries.h"
#include "goingfurther.h"
#include "settings.h"
#include "testplatform.h"

#include <QTest>

// The "Aller plus loin" page: its steps' marks.
class GoingFurtherTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    // Qt Test calls this once before the other slots. The platform is installed before the
    // settings are first used here.
    void initTestCase()
    {
        m_platform.install();
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }

    void marks_data()
    {
        QTest::addColumn<QStringList>("dictionaries");
        QTest::addColumn<bool>("cloudAI");
        QTest::addColumn<QStringList>("marks");
        const QString done = GoingFurther::kDone, todo = GoingFurther::kNotDone;
        QTest::addRow("nothing") << QStringList{} << false << QStringList{todo, todo, todo};
        QTest::addRow("French only") << QStringList{"fr"} << false << QStringList{todo, todo, todo};
        QTest::addRow("English only") << QStringList{"en"} << true << QStringList{todo, todo, done};
        QTest::addRow("both") << QStringList{"fr", "en"} << false << QStringList{done, todo, todo};
        // The offline step is never marked done.
        QTest::addRow("everything") << QStringList{"en", "fr"} << true << QStringList{done, todo, done};
    }
    void marks()
    {
        QFETCH(QStringList, dictionaries);
        QFETCH(bool, cloudAI);
        QFETCH(QStringList, marks);
        const QList<GoingFurther::Row> rows = GoingFurther::rows(dictionaries, cloudAI);
        // The size is checked before the first and last rows are read, since constFirst and
        // constLast need a list that is not empty.
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows.constFirst().kind, GoingFurther::Kind::Hint);
        QCOMPARE(rows.constLast().kind, GoingFurther::Kind::Credits);
        // Keeps one entry per Step row, taken from the start of its text. A step with neither mark
        // adds an empty entry instead of being skipped, so the comparison fails at that step's
        // position and the later marks do not shift.
        QStringList got;
        for (const GoingFurther::Row &r : rows)
            if (r.kind == GoingFurther::Kind::Step)
                got << (r.text.startsWith(GoingFurther::kDone)      ? GoingFurther::kDone
                        : r.text.startsWith(GoingFurther::kNotDone) ? GoingFurther::kNotDone
                                                                    : QString());
        QCOMPARE(got, marks);
    }

    // The line names the dictionaries the build ships, from the credits
    // table, and none it does not ship.
    void creditsFromTheTable()
    {
        Settings::shared().uiLang.set(QStringLiteral("en"));
        const QString credits = GoingFurther::rows({}, false).constLast().text;
        QCOMPARE(credits, Credits::line());
        // The comparison with Credits::line() only shows that both texts agree; these names pin
        // what the text holds. Each name is also the failure message, so a failed run tells which
        // one is concerned.
        for (const char *source : {"CC-CEDICT", "JMdict", "FreeDict", "WordNet"})
            QVERIFY2(credits.contains(QString::fromUtf8(source)), source);
        for (const char *absent : {"ECDICT", "Wiktionary", "CFDICT", "Kaikki"})
            QVERIFY2(!credits.contains(QString::fromUtf8(absent)), absent);
        // Back to the language of initTestCase, for the tests that run after this one.
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }

    // Debian's dictd databases: French ones are all pairs, which the
    // automatic choice leaves; the one chosen on the French page counts.
    void desktopDictionaries_data()
    {
        QTest::addColumn<QString>("frenchChoice");
        QTest::addColumn<QStringList>("found");
        QTest::addRow("automatic choice") << QString() << QStringList{"en"};
        QTest::addRow("the pair chosen for French")
            << QStringLiteral("French-English FreeDict Dictionary ver. 0.4.1") << QStringList{"fr", "en"};
        // This name matches none of the three dictionaries added below, so the result is the same
        // as for the automatic choice.
        QTest::addRow("a choice no longer installed") << QStringLiteral("Le Robert") << QStringList{"en"};
    }
    void desktopDictionaries()
    {
        QFETCH(QString, frenchChoice);
        QFETCH(QStringList, found);
        // The static initialiser runs once although this slot runs once per row, so the three
        // dictionaries are added a single time. The shared pointer given to install owns the
        // object; the raw pointer kept here must not be deleted.
        static FakeSystemDictionaries *dictionaries = [] {
            auto *fake = new FakeSystemDictionaries;
            fake->addDictionary(QStringLiteral("French-English FreeDict Dictionary ver. 0.4.1"), QStringLiteral("fe"));
            fake->addDictionary(QStringLiteral("English-French FreeDict Dictionary ver. 0.1.6"), QStringLiteral("ef"));
            fake->addDictionary(QStringLiteral("WordNet (r) 3.0 (2006)"), QStringLiteral("wn"));
            SystemDictionaries::install(std::shared_ptr<SystemDictionaries>(fake));
            return fake;
        }();
        Q_UNUSED(dictionaries);
        const QHash<QString, QString> choices{{QStringLiteral("fr"), frenchChoice}};
        // The order counts: French comes before English in the expected list. That list then goes
        // to rows, where index 0 is the hint and index 1 the dictionaries step, so {"en"} must
        // leave it without the done mark.
        QCOMPARE(GoingFurther::desktopDictionaries(choices), found);
        // The step is done exactly when both languages have one.
        const QString step = GoingFurther::rows(found, false).at(1).text;
        QCOMPARE(step.startsWith(GoingFurther::kDone), found.size() == 2);
    }
};

QTEST_GUILESS_MAIN(GoingFurtherTest)
#include "tst_goingfurther.moc"
