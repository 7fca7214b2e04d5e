/*
 * Checks the rules that turn the user's settings into language choices: which languages count,
 * which one a text is translated into, which of several kept translations is shown and in which
 * Chinese script, and how it is all summed up in words. The tests that depend on settings put
 * their values in place with applySettings on one shared platform, then ask LangRule, which is not
 * handed the settings. Chinese conversion goes through two converters set before the first test
 * and reset after the last.
 */
#include "hantcache.h"
#include "langrule.h"
#include "settingsfixture.h"

#include <QTest>

using Values = QVariantMap;

// The rows name only the settings they change, so the expectations also rest on the defaults: a
// French interface, with Chinese, French, English and Japanese among the languages learned.
class LangRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        // The conversions the Chinese dictionary gives, for the words below.
        static const QHash<QString, QString> traditional{{"学校", "學校"}, {"老师", "老師"}, {"师", "師"}};
        // The table is static so that these lambdas can use it without a capture, and so that it
        // is still there when later tests convert. A word outside it comes back unchanged: 學校 is
        // no key, so making it traditional again gives 學校.
        HantCache::setConverter([](const QString &t) -> std::optional<QString> { return traditional.value(t, t); });
        // The same table read backwards, 學校 to 学校. Each traditional form must stay unique in it,
        // or the simplified word found would be arbitrary.
        HantCache::setSimplifier([](const QString &t) -> std::optional<QString> { return traditional.key(t, t); });
    }
    // The converters belong to HantCache and not to this object, so they would outlast the tests
    // without this.
    void cleanupTestCase() { HantCache::resetForTesting(); }

    // What follows the hyphen is dropped, script or region alike; a code without one comes back
    // whole, even a single letter or nothing.
    void baseCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("base");
        QTest::addRow("traditional") << "zh-Hant" << "zh";
        QTest::addRow("bare zh") << "zh" << "zh";
        QTest::addRow("region tag") << "en-US" << "en";
        QTest::addRow("one letter") << "x" << "x";
        QTest::addRow("empty") << "" << "";
    }
    void baseCode()
    {
        QFETCH(QString, code);
        QTEST(LangRule::baseCode(code), "base");
    }

    void mineOrLearned_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("learned");
        QTest::addColumn<bool>("mineOrLearned");
        // French interface, Japanese learned, English off, Chinese learned.
        QTest::addRow("my language with a region") << "fr-CA" << false << true;
        QTest::addRow("learned") << "ja" << true << true;
        QTest::addRow("switched off") << "en" << false << false;
        // The two rules part here: isLearned does not take the tagged code for Chinese,
        // isMineOrLearned goes by its base, zh.
        QTest::addRow("script-tagged Chinese") << "zh-Hans" << false << true;
        QTest::addRow("unknown") << "de" << false << false;
    }
    void mineOrLearned()
    {
        QFETCH(QString, code);
        // Mode 2 is off. With French off too, fr-CA can pass only as the interface's language.
        applySettings(m_platform, {{"enMode", 2}, {"frMode", 2}});
        QTEST(LangRule::isLearned(code), "learned");
        QTEST(LangRule::isMineOrLearned(code), "mineOrLearned");
    }

    // English is off and German unknown, so both go; the rest keep their order, their tags and
    // their repeats.
    void filterKeepsOrder()
    {
        applySettings(m_platform, {{"enMode", 2}});
        QCOMPARE(LangRule::filterMineOrLearned({"ja", "en", "fr", "zh-Hant", "de", "ja"}),
                 (QStringList{"ja", "fr", "zh-Hant", "ja"}));
    }

    void targetLang_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("textLang");
        QTest::addColumn<QVariant>("target"); // invalid = none
        QTest::addRow("traditional interface, French text") << Values{{"uiLang", "zh-Hant"}} << "fr"
                                                            << QVariant("zh-Hant");
        // A French text is not translated into French. Of the languages left on, Chinese comes
        // before English, and is returned with its script.
        QTest::addRow("own language: first learned other one, Chinese first")
            << Values{{"thMode", 2}, {"jaMode", 2}, {"ruMode", 2}, {"plMode", 2}} << "fr" << QVariant("zh-Hans");
        // French alone is left, the text's own language, so the answer is none and not French.
        QTest::addRow("own language, only it learned")
            << Values{{"zhMode", 2}, {"enMode", 2}, {"thMode", 2}, {"jaMode", 2}, {"ruMode", 2}, {"plMode", 2}}
            << "fr" << QVariant();
        // en-GB counts as the interface's English despite its region; with Chinese off, French is
        // next.
        QTest::addRow("English interface, English text, Chinese off")
            << Values{{"uiLang", "en"}, {"zhMode", 2}} << "en-GB" << QVariant("fr");
    }
    void targetLang()
    {
        QFETCH(Values, values);
        QFETCH(QString, textLang);
        QFETCH(QVariant, target);
        applySettings(m_platform, values);
        const auto t = LangRule::targetLang(textLang);
        // A failed comparison leaves the method, so past this line the value is there exactly when
        // the row expects one.
        QCOMPARE(t.has_value(), target.isValid());
        if (t)
            QCOMPARE(*t, target.toString());
    }

    // Most translations are spelled like their key, so the picked text tells which entry won.
    void pickTranslation_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<Values>("translations");
        QTest::addColumn<QString>("picked");
        // An empty text counts as missing, even in the interface's language; the entry kept under
        // "choisie" then goes before English.
        QTest::addRow("empty mine, chosen wins over English")
            << Values{} << Values{{"fr", ""}, {"choisie", "choisie"}, {"en", "anglais"}} << "choisie";
        QTest::addRow("content language first") << Values{{"uiLang", "zh-Hant"}}
                                                << Values{{"zh", "zh"}, {"zh-Hant", "hant"}} << "hant";
        QTest::addRow("interface code second") << Values{{"uiLang", "zh-Hant"}} << Values{{"zh", "zh"}, {"en", "en"}}
                                               << "zh";
        QTest::addRow("unlearned skipped") << Values{{"enMode", 2}} << Values{{"en", "en"}, {"ja", "ja"}} << "ja";
        // English is off and German unknown: with no entry allowed, the fallback text passed by
        // the caller is returned.
        QTest::addRow("nothing usable") << Values{{"enMode", 2}} << Values{{"en", "en"}, {"de", "de"}} << "repli";
    }
    void pickTranslation()
    {
        QFETCH(Values, values);
        QFETCH(Values, translations);
        applySettings(m_platform, values);
        QHash<QString, QString> d;
        for (auto it = translations.begin(); it != translations.end(); ++it)
            d.insert(it.key(), it.value().toString());
        QTEST(LangRule::pickTranslation(d, QStringLiteral("repli")), "picked");
    }

    // A Chinese translation is shown in the reader's script, whatever the
    // interface writes and whichever script it was kept in.
    void shownTranslation_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addRow("French interface, traditional chosen")
            << Values{{"zhScript", 2}} << "zh-Hans" << "学校" << "學校";
        QTest::addRow("Russian interface, traditional chosen")
            << Values{{"uiLang", "ru"}, {"zhScript", 2}} << "zh-Hant" << "學校" << "學校";
        // The script chosen wins over the one the text was kept in, so conversion must work in
        // this direction too.
        QTest::addRow("English interface, simplified chosen")
            << Values{{"uiLang", "en"}, {"zhScript", 1}} << "zh-Hant" << "學校" << "学校";
        // With no script chosen, the Taiwan voice is enough to make it traditional.
        QTest::addRow("Taiwan voice, nothing chosen") << Values{{"zhVoice", "zh-TW"}} << "zh-Hans" << "老师" << "老師";
        QTest::addRow("traditional interface") << Values{{"uiLang", "zh-Hant"}} << "zh-Hans" << "师" << "師";
        QTest::addRow("not Chinese") << Values{{"zhScript", 2}} << "en" << "school" << "school";
    }
    void shownTranslation()
    {
        QFETCH(Values, values);
        QFETCH(QString, key);
        QFETCH(QString, kept);
        applySettings(m_platform, values);
        QTEST(LangRule::shownTranslation(key, kept), "shown");
    }

    void summary_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("summary");
        // French comes second among the languages learned but first among the targets, as the
        // interface's language, and is not repeated there.
        QTest::addRow("French, learning Chinese and Japanese")
            << Values{{"enMode", 2}, {"thMode", 2}, {"ruMode", 2}, {"plMode", 2}}
            << "Ma langue : Français  ·  J'apprends : 中文, Français, 日本語  →  Orlyn traduit seulement vers : "
               "Français, 中文, 日本語";
        // An empty list is written as a dash, and the interface's language stays a target though
        // it is not learned.
        QTest::addRow("nothing learned")
            << Values{{"zhMode", 2}, {"frMode", 2}, {"enMode", 2}, {"thMode", 2}, {"jaMode", 2}, {"ruMode", 2},
                      {"plMode", 2}}
            << "Ma langue : Français  ·  J'apprends : —  →  Orlyn traduit seulement vers : Français";
    }
    void summary()
    {
        QFETCH(Values, values);
        applySettings(m_platform, values);
        QTEST(LangRule::summaryText(), "summary");
    }

    // Only the opening is compared, enough to show that the sentence itself follows the
    // interface's language.
    void summaryInEnglish()
    {
        applySettings(m_platform, {{"uiLang", "en"}, {"zhMode", 2}, {"frMode", 2}, {"thMode", 2}, {"jaMode", 2},
                                   {"ruMode", 2}, {"plMode", 2}});
        const QString s = LangRule::summaryText();
        QVERIFY2(s.startsWith(QStringLiteral("My language : English  ·  ")), qPrintable(s));
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(LangRuleTest)
#include "tst_langrule.moc"
