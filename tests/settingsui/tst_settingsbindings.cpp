/*
 * Covers the two settings whose change touches others: the bubble's height limits and the
 * interface language. Each test first writes a known state, then makes one call to
 * SettingsBindings, and reads the result from the platform's defaults, for the heights also from
 * the shared Settings.
 */
#include "settings.h"
#include "settingsbindings.h"
#include "testplatform.h"

#include <QTest>

// The rules between the settings window's controls and the settings.
class SettingsBindingsTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        Settings::shared();
    }

    // The lowest and highest bubble heights never cross.
    void heights_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<bool>("settingMin");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("storedMin");
        QTest::addColumn<double>("storedMax");
        // The limit being moved gives way and the other stays: a lowest of 0.6 against a highest
        // of 0.5 is stored as 0.5.
        QTest::addRow("lowest above the highest") << 0.0 << 0.5 << true << 0.6 << 0.5 << 0.5;
        QTest::addRow("highest below the lowest") << 0.5 << 0.9 << false << 0.4 << 0.5 << 0.5;
        // Equal limits are allowed, so meeting the other one exactly changes nothing about the
        // value asked for.
        QTest::addRow("lowest meets the highest") << 0.0 << 0.5 << true << 0.5 << 0.5 << 0.5;
        QTest::addRow("highest meets the lowest") << 0.3 << 0.9 << false << 0.3 << 0.3 << 0.3;
        QTest::addRow("lowest within") << 0.0 << 0.9 << true << 0.2 << 0.2 << 0.9;
        QTest::addRow("highest within") << 0.2 << 0.9 << false << 0.7 << 0.2 << 0.7;
    }

    void heights()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(bool, settingMin);
        QFETCH(double, value);
        QFETCH(double, storedMin);
        QFETCH(double, storedMax);
        Settings &s = Settings::shared();
        // Both limits are written directly, past the rule under test, so each table row starts
        // from its own pair.
        s.minHeightPct.set(min);
        s.maxHeightPct.set(max);
        if (settingMin)
            SettingsBindings::setMinHeight(value);
        else
            SettingsBindings::setMaxHeight(value);
        QCOMPARE(s.minHeightPct.get(), storedMin);
        QCOMPARE(s.maxHeightPct.get(), storedMax);
        // The defaults are read as well, to prove the value was stored and not just held by the
        // Settings object.
        QCOMPARE(m_platform.defaults->real(QStringLiteral("minHeightPct")), storedMin);
        QCOMPARE(m_platform.defaults->real(QStringLiteral("maxHeightPct")), storedMax);
    }

    // A new interface language puts every definition language back on automatic.
    void interfaceLanguageResetsDefinitionLanguages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addRow("English") << "en";
        QTest::addRow("traditional Chinese") << "zh-Hant";
        QTest::addRow("automatic") << "auto";
    }

    void interfaceLanguageResetsDefinitionLanguages()
    {
        QFETCH(QString, code);
        const QStringList learned{"zh", "fr", "en", "th", "ja", "ru", "pl"};
        // Every language starts on "orig", so the "auto" found afterwards can only come from the
        // call.
        for (const QString &l : learned)
            m_platform.defaults->setString(QStringLiteral("defLang.") + l, QStringLiteral("orig"));
        SettingsBindings::setInterfaceLanguage(code);
        // The code is stored as given, "auto" included.
        QCOMPARE(m_platform.defaults->string(QStringLiteral("uiLang")), code);
        for (const QString &l : learned)
            QCOMPARE(m_platform.defaults->string(QStringLiteral("defLang.") + l), QStringLiteral("auto"));
    }
};

QTEST_GUILESS_MAIN(SettingsBindingsTest)
#include "tst_settingsbindings.moc"
