#include "languagemodes.h"
#include "goingfurther.h"
#include "goingfurtherpage.h"
#include "languagesection.h"
#include "languagestab.h"
#include "learnchecks.h"
#include "loc.h"
#include "mylanguagerow.h"
#include "settings.h"
#include "testplatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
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
        auto *page = tab.findChild<GoingFurtherPage *>();
        QVERIFY(page);
        const QStringList steps = page->stepTexts();
        QCOMPARE(steps.size(), 3);
        // The offline step can never tell it is done.
        QVERIFY(steps.at(1).startsWith(GoingFurther::kNotDone));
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

    // The rows under the switch: a translation toggle comes and goes with its
    // target language, and every control stores its setting at once.
    void sectionRows()
    {
        Settings::shared().uiLang.set(QStringLiteral("en"));
        turnOn({"zh", "fr"});
        Settings::shared().zhToTH.set(false);
        LanguageSection page(QStringLiteral("zh"));
        QCOMPARE(page.rowKeys(), (QStringList{"defLang.zh", "zhMode", "zhScript", "zhVoice", "showParts", "zhToFR"}));

        auto *parts = qobject_cast<QCheckBox *>(page.control(QStringLiteral("showParts")));
        QVERIFY(parts);
        QVERIFY(parts->isChecked());
        parts->click();
        QCOMPARE(Settings::shared().showParts.get(), false);
        QCOMPARE(m_platform.defaults->boolean(QStringLiteral("showParts")), false);
        parts->click();

        auto *script = qobject_cast<QComboBox *>(page.control(QStringLiteral("zhScript")));
        QVERIFY(script);
        QCOMPARE(script->currentIndex(), 0);
        script->setCurrentIndex(2);
        emit script->activated(2);
        QCOMPARE(Settings::shared().zhScript.get(), 2);
        // Changed elsewhere: the picker follows.
        Settings::shared().zhVoice.set(QStringLiteral("zh-CN"));
        auto *voice = qobject_cast<QComboBox *>(page.control(QStringLiteral("zhVoice")));
        QVERIFY(voice);
        QCOMPARE(voice->currentData().toString(), QStringLiteral("zh-CN"));
        Settings::shared().zhVoice.set(QStringLiteral("zh-TW"));
        Settings::shared().zhScript.set(0);

        // Thai learned: its toggle comes, with its stored value.
        LanguageModes::setOn(QStringLiteral("th"), true);
        QTRY_VERIFY_WITH_TIMEOUT(page.rowKeys().contains(QStringLiteral("zhToTH")), kWaitMs);
        auto *thai = qobject_cast<QCheckBox *>(page.control(QStringLiteral("zhToTH")));
        QVERIFY(thai);
        QVERIFY(!thai->isChecked());
        LanguageModes::setOn(QStringLiteral("fr"), false);
        QTRY_VERIFY_WITH_TIMEOUT(!page.rowKeys().contains(QStringLiteral("zhToFR")), kWaitMs);
        QCOMPARE(Settings::shared().zhToFR.get(), true);
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }

    // One setting behind two controls: both show the same value.
    void sharedSettingTwoControls()
    {
        turnOn({"fr", "th"});
        Settings::shared().frToTH.set(false);
        LanguageSection french(QStringLiteral("fr"));
        LanguageSection thai(QStringLiteral("th"));
        auto *inFrench = qobject_cast<QCheckBox *>(french.control(QStringLiteral("frToTH")));
        auto *inThai = qobject_cast<QCheckBox *>(thai.control(QStringLiteral("frToTH")));
        QVERIFY(inFrench && inThai);
        inThai->click();
        QCOMPARE(Settings::shared().frToTH.get(), true);
        QVERIFY(inFrench->isChecked());
        // Japanese reading: "Chinois" until "Japonais" is chosen.
        LanguageSection japanese(QStringLiteral("ja"));
        auto *reading = qobject_cast<QComboBox *>(japanese.control(QStringLiteral("prefHan")));
        QVERIFY(reading);
        QCOMPARE(reading->currentText(), QStringLiteral("Chinois"));
        reading->setCurrentIndex(1);
        emit reading->activated(1);
        QCOMPARE(m_platform.defaults->string(QStringLiteral("prefHan")), QStringLiteral("ja"));
        Settings::shared().prefHan.set(QStringLiteral("zh"));
        // Polish has no dictionary picker, Russian has one.
        LanguageSection polish(QStringLiteral("pl"));
        QVERIFY(!polish.rowKeys().join(u' ').contains(QStringLiteral("dict")));
        LanguageSection russian(QStringLiteral("ru"));
        auto *dict = qobject_cast<QComboBox *>(russian.control(QStringLiteral("dictRU")));
        QVERIFY(dict);
        QCOMPARE(dict->itemText(0), QStringLiteral("Automatique"));
        QCOMPARE(dict->count(), 1 + LanguageSection::dictionaryNames().size());
    }

    // "Ma langue": a new interface language resets the definition languages
    // and offers to start again.
    void myLanguage()
    {
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        m_platform.defaults->setString(QStringLiteral("defLang.ja"), QStringLiteral("en"));
        LanguagesTab tab;
        MyLanguageRow *row = tab.myLanguage();
        QVERIFY(row);
        QCOMPARE(row->picker()->currentData().toString(), QStringLiteral("fr"));
        QVERIFY(row->relaunchButton()->isHidden());
        const int en = row->picker()->findData(QStringLiteral("en"));
        QVERIFY(en >= 0);
        row->picker()->setCurrentIndex(en);
        emit row->picker()->activated(en);
        QCOMPARE(Settings::shared().uiLang.get(), QStringLiteral("en"));
        QCOMPARE(m_platform.defaults->string(QStringLiteral("defLang.ja")), QStringLiteral("auto"));
        QVERIFY(!row->relaunchButton()->isHidden());
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        QCOMPARE(row->picker()->currentData().toString(), QStringLiteral("fr"));
    }

    // Each language of "Ma langue" is stored as a code the interface reads:
    // its texts then come in that language.
    void myLanguageChoices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("traditional");
        QTest::addRow("French") << QStringLiteral("Français") << QStringLiteral("fr") << false;
        QTest::addRow("English") << QStringLiteral("English") << QStringLiteral("en") << false;
        QTest::addRow("simplified Chinese") << QStringLiteral("简体中文") << QStringLiteral("zh") << false;
        QTest::addRow("traditional Chinese") << QStringLiteral("繁體中文") << QStringLiteral("zh") << true;
        QTest::addRow("Thai") << QStringLiteral("ไทย") << QStringLiteral("th") << false;
        QTest::addRow("Russian") << QStringLiteral("Русский") << QStringLiteral("ru") << false;
        QTest::addRow("Polish") << QStringLiteral("Polski") << QStringLiteral("pl") << false;
    }
    void myLanguageChoices()
    {
        QFETCH(QString, name);
        QFETCH(QString, lang);
        QFETCH(bool, traditional);
        Settings::shared().uiLang.set(QStringLiteral("auto"));
        LanguagesTab tab;
        MyLanguageRow *row = tab.myLanguage();
        QVERIFY(row);
        const int index = row->picker()->findText(name);
        QVERIFY(index >= 0);
        row->picker()->setCurrentIndex(index);
        emit row->picker()->activated(index);
        QCOMPARE(Loc::lang(), lang);
        QCOMPARE(Loc::isTraditional(), traditional);
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }
};

QTEST_MAIN(LanguagesTabTest)
#include "tst_languagestab.moc"
