/*
 * Checks what Settings works out from its stored values: which languages are read at a given
 * moment, the hold key and toggle letter, the Chinese script, and the lists of translation
 * targets, example languages and active languages. The tests install one platform, load a set of
 * values into it with applySettings, then question the shared Settings object. Two of them go the
 * other way, calling a method that changes settings and then looking at both the settings and the
 * stored defaults.
 */
#include "platform.h"
#include "settingsfixture.h"

#include <QRegularExpression>
#include <QTest>

using Values = QVariantMap;

// Every test works on the same shared Settings, so each calls applySettings before it asks
// anything. The rows count on that call dropping the values of the row before: the one named
// "none" expects an empty list right after a row that switched examples on.
class LanguageSwitchesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    // Mode 0 reads on hover, 1 only while the key is held, 2 not at all. The "enabled" switch
    // overrides them: off, nothing is read even in hover mode with the key down.
    void snapshot_data()
    {
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<bool>("read");
        QTest::addRow("hover mode") << qint64(0) << true << false << true;
        QTest::addRow("hold mode, key up") << qint64(1) << true << false << false;
        QTest::addRow("hold mode, key down") << qint64(1) << true << true << true;
        QTest::addRow("off, key down") << qint64(2) << true << true << false;
        // A stored number outside the known modes must not silence a language, so 5 acts like 0.
        QTest::addRow("unknown mode reads on hover") << qint64(5) << true << false << true;
        QTest::addRow("master switch off") << qint64(0) << false << true << false;
    }
    void snapshot()
    {
        QFETCH(qint64, mode);
        QFETCH(bool, enabled);
        QFETCH(bool, hold);
        Values v{{"enabled", enabled}, {"dictJA", "大辞林"}, {"prefLatin", "pl"}};
        // All seven languages get the same mode, so one expected value serves for every flag
        // below.
        for (const char *m : {"zhMode", "frMode", "enMode", "thMode", "jaMode", "ruMode", "plMode"})
            v.insert(QString::fromLatin1(m), mode);
        applySettings(m_platform, v);
        const Snapshot s = Settings::shared().snapshot(hold);
        QFETCH(bool, read);
        for (bool on : {s.zh, s.fr, s.en, s.th, s.ja, s.ru, s.pl})
            QCOMPARE(on, read);
        QCOMPARE(s.anyLanguageOn(), read);
        QCOMPARE(s.dicts.value(QStringLiteral("ja")), QStringLiteral("大辞林"));
        QCOMPARE(s.dicts.size(), 5);
        QCOMPARE(s.prefLatin, QStringLiteral("pl"));
    }

    // Chinese keeps its default mode, which reads with the key up. It must count for the first
    // question and not for the second.
    void onlyChineseIsNotANonChineseLanguage()
    {
        applySettings(m_platform, {{"frMode", 2}, {"enMode", 2}, {"thMode", 2}, {"jaMode", 2}, {"ruMode", 2},
                                   {"plMode", 2}});
        const Snapshot s = Settings::shared().snapshot(false);
        QVERIFY(s.anyLanguageOn());
        QVERIFY(!s.anyNonChinese());
    }

    // The stored numbers are positions in short lists, and may lie outside them; the last two rows
    // fix what happens then.
    void holdKeyAndToggleLetter_data()
    {
        QTest::addColumn<qint64>("modifier");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<qint64>("toggleKey");
        QTest::addColumn<QString>("letter");
        QTest::addRow("option") << qint64(0) << int(Qt::AltModifier) << "Alt" << qint64(0) << "X";
        QTest::addRow("control") << qint64(1) << int(Qt::ControlModifier) << "Ctrl" << qint64(3) << "T";
        QTest::addRow("shift") << qint64(2) << int(Qt::ShiftModifier) << "Shift" << qint64(6) << "H";
        QTest::addRow("command") << qint64(3) << int(Qt::MetaModifier) << "Super" << qint64(1) << "E";
        // The two answers differ for the same 7: the flag goes back to the first choice, Alt,
        // while the name stops at the last, Super. The toggle letter stops at the last too, 9
        // giving the H of 6.
        QTest::addRow("too high: flag falls back, symbol clamps") << qint64(7) << int(Qt::AltModifier) << "Super"
                                                                 << qint64(9) << "H";
        // Below zero, the flag, the name and the letter all take the first choice.
        QTest::addRow("negative") << qint64(-1) << int(Qt::AltModifier) << "Alt" << qint64(-1) << "X";
    }
    void holdKeyAndToggleLetter()
    {
        QFETCH(qint64, modifier);
        QFETCH(qint64, toggleKey);
        applySettings(m_platform, {{"modifier", modifier}, {"toggleKey", toggleKey}});
        const Settings &s = Settings::shared();
        QTEST(int(s.modifierFlags()), "flag");
        QTEST(s.modifierSymbol(), "keyName");
        QTEST(s.toggleLetter(), "letter");
    }

    // Three sources in order: a Chinese interface decides, then zhScript (1 simplified, 2
    // traditional), then the voice. Only the voice counts as a guess, with "chosen" false.
    void chineseScript_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("script");
        // Whether the user chose it, or it is guessed from the voice.
        QTest::addColumn<bool>("chosen");
        // The interface wins over a zhScript that says the opposite, here and in the next row.
        QTest::addRow("simplified interface") << Values{{"uiLang", "zh"}, {"zhScript", 2}} << "zh-Hans" << true;
        QTest::addRow("traditional interface") << Values{{"uiLang", "zh-Hant"}, {"zhScript", 1}} << "zh-Hant" << true;
        QTest::addRow("simplified only") << Values{{"zhScript", 1}, {"zhVoice", "zh-TW"}} << "zh-Hans" << true;
        QTest::addRow("traditional only") << Values{{"zhScript", 2}} << "zh-Hant" << true;
        QTest::addRow("both, Taiwan voice") << Values{{"zhVoice", "zh-TW"}} << "zh-Hant" << false;
        QTest::addRow("both, mainland voice") << Values{{"zhVoice", "zh-CN"}} << "zh-Hans" << false;
    }
    void chineseScript()
    {
        QFETCH(Values, values);
        applySettings(m_platform, values);
        QTEST(Settings::shared().chineseScript(), "script");
        QTEST(Settings::shared().chineseScriptChosen(), "chosen");
    }

    // A target needs its switch, such as frToEN, and a language still learned. The interface's
    // language can join without a switch, and Chinese is listed in the script read.
    void translationTargets_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("targets");
        QTest::addRow("French to all three")
            << Values{{"frToEN", true}, {"frToTH", true}, {"frToZH", true}, {"zhScript", 2}} << "fr"
            << QStringList{"en", "th", "zh-Hant"};
        QTest::addRow("unlearned target dropped")
            << Values{{"enToFR", true}, {"enToZH", true}, {"zhMode", 2}, {"uiLang", "en"}} << "en"
            << QStringList{"fr"};
        // Both switches are on, but French and English are not learned, so neither is listed;
        // Russian is there as the interface's language alone.
        QTest::addRow("Russian interface, Japanese learned")
            << Values{{"uiLang", "ru"}, {"jaToFR", true}, {"jaToEN", true}, {"frMode", 2}, {"enMode", 2}} << "ja"
            << QStringList{"ru"};
        // Thai is asked for twice, by its switch and by the interface, and must appear once.
        QTest::addRow("Thai interface lists Thai once")
            << Values{{"uiLang", "th"}, {"frToTH", true}, {"frToEN", true}} << "fr" << QStringList{"en", "th"};
        // The interface's language is not added when the text is already in it.
        QTest::addRow("Polish interface, Polish text") << Values{{"uiLang", "pl"}, {"plToFR", true}} << "pl"
                                                        << QStringList{"fr"};
        // frToZH concerns French texts only. The interface's French is not added for a Chinese
        // text, nor for the unknown language below.
        QTest::addRow("Chinese has no targets") << Values{{"frToZH", true}} << "zh" << QStringList{};
        QTest::addRow("unknown language") << Values{} << "de" << QStringList{};
    }
    void translationTargets()
    {
        QFETCH(Values, values);
        QFETCH(QString, source);
        applySettings(m_platform, values);
        QTEST(Settings::shared().translationTargets(source), "targets");
    }

    void exampleLanguages_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("languages");
        // Two switches for Chinese, one entry: the list holds the script the user reads, whichever
        // of them is on.
        QTest::addRow("both scripts merge into the one read")
            << Values{{"exFR", true}, {"exZHs", true}, {"exZHt", true}, {"zhScript", 2}}
            << QStringList{"fr", "zh-Hant"};
        // Only the traditional switch is on, yet the entry is zh-Hans, since the switch asks for
        // Chinese and zhScript decides the script.
        QTest::addRow("traditional only, simplified reader")
            << Values{{"exZHt", true}, {"exTH", true}, {"zhScript", 1}} << QStringList{"zh-Hans", "th"};
        QTest::addRow("Chinese not learned") << Values{{"exZHs", true}, {"exEN", true}, {"zhMode", 2}}
                                             << QStringList{"en"};
        // Polish leads the list with no example switch of its own set. The French interface of the
        // last row adds nothing in the same way: French waits for exFR.
        QTest::addRow("Polish interface first") << Values{{"uiLang", "pl"}, {"exEN", true}}
                                                << QStringList{"pl", "en"};
        QTest::addRow("none") << Values{} << QStringList{};
    }
    void exampleLanguages()
    {
        QFETCH(Values, values);
        applySettings(m_platform, values);
        QTEST(Settings::shared().exampleLanguages(), "languages");
    }

    // A change must reach both the live setting and the stored defaults, so both are looked at.
    void setExamples()
    {
        applySettings(m_platform, {});
        Settings &s = Settings::shared();
        s.setExamples(QStringLiteral("zh-Hant"), true);
        QVERIFY(s.exZHt.get());
        QCOMPARE(m_platform.defaults->object(QStringLiteral("exZHt")), QVariant(true));
        QVERIFY(s.wantsExamples(QStringLiteral("zh-Hans"))); // merged into the script read
        s.setExamples(QStringLiteral("de"), true); // no such switch: nothing changes
        // Still the one entry from the first call, shown as simplified because no traditional
        // script or voice is set.
        QCOMPARE(s.exampleLanguages(), QStringList{QStringLiteral("zh-Hans")});
    }

    void activeLanguages_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("languages");
        // The interface's language leads, followed by the learned ones in their own order; French
        // is both, and is not repeated.
        QTest::addRow("French interface lists French once")
            << Values{{"thMode", 2}, {"jaMode", 2}, {"ruMode", 2}, {"plMode", 2}}
            << QStringList{"fr", "zh-Hans", "en"};
        // Chinese is both the interface's language and learned, and gives one entry in the
        // interface's script.
        QTest::addRow("traditional interface")
            << Values{{"uiLang", "zh-Hant"}, {"frMode", 2}, {"thMode", 2}, {"jaMode", 2}, {"ruMode", 2}, {"plMode", 2}}
            << QStringList{"zh-Hant", "en"};
        // The list is not empty even with every language off: the interface's language remains.
        QTest::addRow("nothing learned") << Values{{"zhMode", 2}, {"frMode", 2}, {"enMode", 2}, {"thMode", 2},
                                                   {"jaMode", 2}, {"ruMode", 2}, {"plMode", 2}, {"uiLang", "ru"}}
                                         << QStringList{"ru"};
    }
    void activeLanguages()
    {
        QFETCH(Values, values);
        applySettings(m_platform, values);
        QTEST(Settings::shared().activeLanguages(), "languages");
    }

    // "switchedOn" names every example and translation switch expected on; those it leaves out
    // must be off. A zhScript of 0 means no script is chosen.
    void applyLanguageDefaults_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("switchedOn");
        QTest::addColumn<qint64>("zhScript");
        QTest::addRow("auto on a Taiwanese desktop")
            << "auto" << QStringList{"zh-TW"} << QStringList{"exZHt", "frToZH", "enToZH", "thToZH"} << qint64(2);
        // Macau's tag gets the simplified switch and script, unlike Taiwan's above.
        QTest::addRow("auto on Macau is simplified here")
            << "auto" << QStringList{"zh-MO"} << QStringList{"exZHs", "frToZH", "enToZH", "thToZH"} << qint64(1);
        QTest::addRow("auto with no languages is French")
            << "auto" << QStringList{} << QStringList{"exFR", "enToFR", "thToFR", "jaToFR", "ruToFR", "plToFR"}
            << qint64(0);
        // A language named outright wins over the desktop's: fr-FR is preferred here and changes
        // nothing.
        QTest::addRow("English") << "en" << QStringList{"fr-FR"}
                                 << QStringList{"exEN", "frToEN", "thToEN", "jaToEN", "ruToEN", "plToEN"} << qint64(0);
        QTest::addRow("Thai") << "th" << QStringList{"fr-FR"} << QStringList{"exTH", "frToTH", "enToTH"} << qint64(0);
        QTest::addRow("Russian switches nothing") << "ru" << QStringList{"fr-FR"} << QStringList{} << qint64(0);
    }
    void applyLanguageDefaults()
    {
        QFETCH(QString, uiLang);
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, switchedOn);
        applySettings(m_platform, {}, preferred);
        // Filled with a value that is not "auto", so that finding "auto" afterwards proves the
        // call wrote it.
        for (const char *c : {"zh", "fr", "en", "th", "ja", "ru", "pl"})
            m_platform.defaults->setString(QStringLiteral("defLang.") + QLatin1String(c), QStringLiteral("orig"));

        Settings &s = Settings::shared();
        s.applyLanguageDefaults(uiLang);

        for (const char *c : {"zh", "fr", "en", "th", "ja", "ru", "pl"})
            QCOMPARE(m_platform.defaults->string(QStringLiteral("defLang.") + QLatin1String(c)), QStringLiteral("auto"));
        // Matches exFR or frToZH, a prefix followed by a capital, and leaves out keys such as
        // enMode or zhScript.
        static const QRegularExpression switchKey(QStringLiteral("^(ex|[a-z]{2}To)[A-Z]"));
        // Going through all the fields, and not just the expected ones, also catches a switch
        // wrongly left on. The key is put on both sides so that a failure names it, as in exFR=1
        // against exFR=0.
        for (SettingBase *f : s.fields())
            if (auto *b = dynamic_cast<Setting<bool> *>(f); b && switchKey.match(f->key()).hasMatch())
                QCOMPARE(f->key() + u'=' + (b->get() ? u'1' : u'0'),
                         f->key() + u'=' + (switchedOn.contains(f->key()) ? u'1' : u'0'));
        QTEST(s.zhScript.get(), "zhScript");
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(LanguageSwitchesTest)
#include "tst_languageswitches.moc"
