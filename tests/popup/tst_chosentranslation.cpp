/*
 * Puts a value into the platform's settings under chosenTranslations, reads one choice, sets
 * another and compares the dictionary that is then stored. A choice is keyed by word and language
 * joined with a bar, as in maison|en, so the same word has a separate choice for another language.
 */
#include "chosentranslation.h"
#include "testplatform.h"

#include <QTest>

class ChosenTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before each data row, so no row sees what an earlier one stored. The
        // assignment destroys the previous platform before the new one is installed.
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
    }

    void storedValue_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: absent
        QTest::addColumn<QString>("before");   // get("maison", "en") before the choice; empty: none
        QTest::addColumn<QVariantMap>("after"); // the stored dictionary after set("maison", "en", "house")
        QTest::addRow("nothing stored") << QVariant() << "" << QVariantMap{{"maison|en", "house"}};
        QTest::addRow("a choice stored")
            << QVariant(QVariantMap{{"maison|en", "home"}, {"chat|en", "cat"}}) << "home"
            << QVariantMap{{"maison|en", "house"}, {"chat|en", "cat"}};
        QTest::addRow("a string instead of a dictionary")
            << QVariant(QStringLiteral("oops")) << "" << QVariantMap{{"maison|en", "house"}};
        // One value that is not a string spoils the whole dictionary: chat|en is lost as well, and
        // the new choice is all that remains.
        QTest::addRow("a dictionary holding a number")
            << QVariant(QVariantMap{{"maison|en", qint64(3)}, {"chat|en", "cat"}}) << ""
            << QVariantMap{{"maison|en", "house"}};
    }

    void storedValue()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, before);
        QFETCH(QVariantMap, after);
        if (stored.isValid())
            m_platform->defaults->setObject(QStringLiteral("chosenTranslations"), stored);
        QCOMPARE(ChosenTranslation::get(QStringLiteral("maison"), QStringLiteral("en")).value_or(QString()), before);
        ChosenTranslation::set(QStringLiteral("maison"), QStringLiteral("en"), QStringLiteral("house"));
        QCOMPARE(m_platform->defaults->object(QStringLiteral("chosenTranslations")).toMap(), after);
        QCOMPARE(*ChosenTranslation::get(QStringLiteral("maison"), QStringLiteral("en")), QStringLiteral("house"));
        QVERIFY(!ChosenTranslation::get(QStringLiteral("maison"), QStringLiteral("th")));
    }

    void emptyWordIsNotStored()
    {
        // An empty word must not even create the settings key.
        ChosenTranslation::set(QString(), QStringLiteral("en"), QStringLiteral("house"));
        QVERIFY(!m_platform->defaults->contains(QStringLiteral("chosenTranslations")));
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_GUILESS_MAIN(ChosenTranslationTest)
#include "tst_chosentranslation.moc"
