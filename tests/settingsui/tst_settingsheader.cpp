/*
 * Checks the app name and the version line of the settings header, with the interface language
 * written straight into the defaults before each call.
 */
#include "settingsheader.h"
#include "testplatform.h"

#include <QTest>

class SettingsHeaderTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase() { m_platform.install(); }

    void appName_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("name");
        // The two Chinese scripts differ in one character, 词 against 詞; the other languages tested
        // show the bare name.
        QTest::addRow("simplified Chinese") << "zh" << "Orlyn词典";
        QTest::addRow("traditional Chinese") << "zh-Hant" << "Orlyn詞典";
        QTest::addRow("French") << "fr" << "Orlyn";
        QTest::addRow("English") << "en" << "Orlyn";
        QTest::addRow("Thai") << "th" << "Orlyn";
        QTest::addRow("Russian") << "ru" << "Orlyn";
        QTest::addRow("Polish") << "pl" << "Orlyn";
    }

    void appName()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, name);
        m_platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        QCOMPARE(SettingsHeader::appName(), name);
    }

    void versionLine()
    {
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        // ORLYN_TEST_VERSION must be a string literal, because the compiler joins it to "Version "
        // as adjacent literals.
        QCOMPARE(SettingsHeader::versionLine(), QStringLiteral("Version " ORLYN_TEST_VERSION));
    }
};

QTEST_GUILESS_MAIN(SettingsHeaderTest)
#include "tst_settingsheader.moc"
