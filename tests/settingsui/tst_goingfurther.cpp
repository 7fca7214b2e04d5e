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
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows.constFirst().kind, GoingFurther::Kind::Hint);
        QCOMPARE(rows.constLast().kind, GoingFurther::Kind::Credits);
        QStringList got;
        for (const GoingFurther::Row &r : rows)
            if (r.kind == GoingFurther::Kind::Step)
                got << (r.text.startsWith(GoingFurther::kDone)      ? GoingFurther::kDone
                        : r.text.startsWith(GoingFurther::kNotDone) ? GoingFurther::kNotDone
                                                                    : QString());
        QCOMPARE(got, marks);
    }

    void creditsAsWritten()
    {
        Settings::shared().uiLang.set(QStringLiteral("en"));
        const QString credits = GoingFurther::rows({}, false).constLast().text;
        for (const char *source : {"ECDICT (MIT)", "CC-CEDICT", "Wiktionary (CC BY-SA)"})
            QVERIFY2(credits.contains(QString::fromUtf8(source)), source);
        // No dictionary the user does not have.
        QVERIFY2(!credits.contains(QStringLiteral("CFDICT")), qPrintable(credits));
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }
};

QTEST_GUILESS_MAIN(GoingFurtherTest)
#include "tst_goingfurther.moc"
