/*
 * Checks which Qt catalogue goes with an interface language, and that the texts and dates Qt
 * produces change with the uiLang setting. The two language-switching tests begin in another
 * language, call follow(), then set the language under test and read the result at once. The
 * setting and Qt's default locale are shared by the whole process, so each test that depends on
 * them sets its own starting language.
 */
#include "qttranslations.h"
#include "settings.h"
#include "testplatform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>

// Qt's own texts follow the interface language.
class QtTranslationsTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    // translate() returns its source text when no installed translator has the entry, so "Cancel"
    // also means that no catalogue answered.
    static QString cancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

private slots:
    void initTestCase() { m_platform.install(); }

    void catalogue_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<QString>("name");
        QTest::addRow("French") << "fr" << false << "qt_fr";
        QTest::addRow("Russian") << "ru" << false << "qt_ru";
        QTest::addRow("Polish") << "pl" << false << "qt_pl";
        QTest::addRow("simplified Chinese") << "zh" << false << "qt_zh_CN";
        QTest::addRow("traditional Chinese") << "zh" << true << "qt_zh_TW";
        // An empty name means there is no catalogue to load.
        QTest::addRow("English: Qt's own") << "en" << false << "";
        QTest::addRow("Thai: none shipped") << "th" << false << "";
    }
    void catalogue()
    {
        QFETCH(QString, lang);
        QFETCH(bool, traditional);
        QFETCH(QString, name);
        QCOMPARE(QtTranslations::catalogue(lang, traditional), name);
    }

    // With Qt's installed catalogues: the standard buttons speak the
    // interface language, and change with it.
    void standardButtonsFollowTheInterface_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("text");
        QTest::addRow("French") << "fr" << "Annuler";
        QTest::addRow("English") << "en" << "Cancel";
        QTest::addRow("Thai: Qt's English") << "th" << "Cancel";
    }
    void standardButtonsFollowTheInterface()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, text);
        QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_fr.qm")),
                 "Qt's translations are not installed");
        // Starting in Russian makes the English and Thai rows prove that a loaded catalogue goes
        // away: from a fresh start they would read "Cancel" anyway.
        Settings::shared().uiLang.set(QStringLiteral("ru"));
        QtTranslations texts;
        texts.follow();
        QVERIFY(cancel() != u"Cancel");
        Settings::shared().uiLang.set(uiLang);
        // No event loop runs in between, so the new language must be in place when set() returns.
        QCOMPARE(cancel(), text);
    }

    // A date Qt writes speaks the interface language, whatever the system's.
    void datesFollowTheInterface_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("date");
        QTest::addRow("French") << "fr" << "13 déc.";
        QTest::addRow("English") << "en" << "13 Dec";
        QTest::addRow("Russian") << "ru" << "13 дек.";
    }
    void datesFollowTheInterface()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, date);
        // Clears the default locale left by the previous row. The C locale also writes "13 Dec",
        // hence the Polish start on the next line.
        QLocale::setDefault(QLocale::c());
        Settings::shared().uiLang.set(QStringLiteral("pl"));
        QtTranslations texts;
        texts.follow();
        Settings::shared().uiLang.set(uiLang);
        QCOMPARE(QLocale().toString(QDate(2026, 12, 13), QStringLiteral("d MMM")), date);
    }

    // French has a catalogue name, so it is the folder that makes apply() return false.
    void aMissingCatalogueLeavesQtsOwn()
    {
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        QtTranslations texts(QStringLiteral("/nonexistent"));
        QVERIFY(!texts.apply());
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
    }
};

QTEST_GUILESS_MAIN(QtTranslationsTest)
#include "tst_qttranslations.moc"
