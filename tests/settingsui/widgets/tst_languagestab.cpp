#include "languagemodes.h"
#include "languagesection.h"
#include "languagestab.h"
#include "learnchecks.h"
#include "settings.h"
#include "testplatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

const QStringList kCodes{"zh", "fr", "en", "th", "ja", "ru", "pl"};

void turnOn(const QStringList &on)
{
    for (const QString &code : kCodes)
        LanguageModes::setMode(code, on.contains(code) ? 0 : 2);
}

constexpr int kWaitMs = 10000;

} // namespace

class LanguagesTabTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        Settings::shared();
    }

    void segmentsFollowTheModes_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("page");
        QTest::addRow("all on") << kCodes
                                << QStringList{"中文", "Français", "Anglais", "Thaï", "日本語", "Русский", "Polski",
                                               "Plus de dictionnaires"}
                                << "zh";
        QTest::addRow("only Thai") << QStringList{"th"} << QStringList{"Thaï", "Plus de dictionnaires"} << "th";
        QTest::addRow("none on") << QStringList()
                                 << QStringList{"中文", "Français", "Anglais", "Thaï", "日本語", "Русский", "Polski",
                                                "Plus de dictionnaires"}
                                 << "zh";
    }

    void segmentsFollowTheModes()
    {
        QFETCH(QStringList, on);
        QFETCH(QStringList, labels);
        QFETCH(QString, page);
        turnOn(on);
        LanguagesTab tab;
        QCOMPARE(tab.segmentLabels(), labels);
        QCOMPARE(tab.shownPage(), page);
        QVERIFY(tab.section());
        QCOMPARE(tab.section()->code(), page);
        QVERIFY(tab.segment(page)->isChecked());
    }

    // Polish chosen, then switched off on its own page: the first language on
    // is shown; on again with the check boxes, Polish comes back chosen.
    void chosenLanguageOffThenOn()
    {
        turnOn({"fr", "pl"});
        LanguagesTab tab;
        QCOMPARE(tab.shownPage(), QStringLiteral("fr"));
        tab.segment(QStringLiteral("pl"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(tab.shownPage(), QStringLiteral("pl"), kWaitMs);
        QCOMPARE(tab.section()->code(), QStringLiteral("pl"));

        tab.section()->languageSwitch()->click(); // off, from the page being replaced
        QCOMPARE(Settings::shared().plMode.get(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(tab.shownPage(), QStringLiteral("fr"), kWaitMs);
        QCOMPARE(tab.segmentTags(), (QStringList{"fr", "more"}));
        QVERIFY(!tab.learnChecks()->box(QStringLiteral("pl"))->isChecked());

        tab.learnChecks()->box(QStringLiteral("pl"))->click();
        QCOMPARE(Settings::shared().plMode.get(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(tab.shownPage(), QStringLiteral("pl"), kWaitMs);
        QCOMPARE(tab.segmentTags(), (QStringList{"fr", "pl", "more"}));
    }

    void morePage()
    {
        turnOn({"th"});
        LanguagesTab tab;
        tab.segment(QStringLiteral("more"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(tab.shownPage(), QStringLiteral("more"), kWaitMs);
        QVERIFY(!tab.section());
        // "more" stays whatever languages are on.
        LanguageModes::setOn(QStringLiteral("ja"), true);
        QTRY_COMPARE_WITH_TIMEOUT(tab.segmentTags(), (QStringList{"th", "ja", "more"}), kWaitMs);
        QCOMPARE(tab.shownPage(), QStringLiteral("more"));
    }

    // The check boxes store 0 and 2, and follow changes made elsewhere.
    void learnChecks_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : kCodes)
            QTest::addRow("%s", qPrintable(code)) << code;
    }

    void learnChecks()
    {
        QFETCH(QString, code);
        turnOn({});
        LearnChecks checks;
        QCheckBox *box = checks.box(code);
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        box->click();
        QCOMPARE(LanguageModes::mode(code), 0);
        QCOMPARE(m_platform.defaults->integer(code + QStringLiteral("Mode")), 0);
        box->click();
        QCOMPARE(LanguageModes::mode(code), 2);
        LanguageModes::setMode(code, 1); // elsewhere
        QVERIFY(box->isChecked());
    }

    // The page's switch and mode picker over one language.
    void section()
    {
        turnOn({});
        LanguageSection page(QStringLiteral("zh"));
        QVERIFY(!page.languageSwitch()->isChecked());
        QCOMPARE(page.modePicker()->currentText(), QStringLiteral("Désactivé"));
        QCOMPARE(page.switchCaption()->text(), QStringLiteral("Désactivée : Orlyn ignore cette langue."));
        QCOMPARE(page.languageSwitch()->text(), QStringLiteral("Chinois"));

        page.modePicker()->setCurrentIndex(1);
        emit page.modePicker()->activated(1); // as the user picks it
        QCOMPARE(Settings::shared().zhMode.get(), 1);
        QVERIFY(page.languageSwitch()->isChecked());
        QCOMPARE(page.switchCaption()->text(), QStringLiteral("Activée : Orlyn traduit cette langue."));

        page.languageSwitch()->click();
        QCOMPARE(Settings::shared().zhMode.get(), 2);
        page.languageSwitch()->click();
        QCOMPARE(Settings::shared().zhMode.get(), 0); // on hover, not the earlier hold key
        QCOMPARE(page.modePicker()->currentIndex(), 0);

        // The hold-key option names the key chosen now.
        Settings::shared().modifier.set(3);
        QCOMPARE(page.modePicker()->itemText(1), LanguageModes::options().at(1));
        QVERIFY(page.modePicker()->itemText(1).endsWith(Settings::shared().modifierSymbol() + u')'));
        Settings::shared().modifier.set(0);
    }
};

QTEST_MAIN(LanguagesTabTest)
#include "tst_languagestab.moc"
