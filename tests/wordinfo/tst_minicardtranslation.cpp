/*
 * Checks which pair of languages a word card asks its translation in, and which answers are then
 * shown. The pair is tested twice: once with the definition and interface languages passed in, and
 * once through the overload that reads them from the program's settings. An empty optional means
 * that no translation is asked, or that nothing is shown.
 */
#include "minicardtranslation.h"

#include "testplatform.h"

#include <QtTest>

using Pair = MiniCardTranslation::Pair;
// QTest keeps its columns in QVariants, so both optional types used as columns are declared to the
// meta-type system.
Q_DECLARE_METATYPE(std::optional<Pair>)
Q_DECLARE_METATYPE(std::optional<QString>)

class MiniCardTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    // Which languages a card asks its translation in, if any.
    void pair_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("phrase");
        QTest::addColumn<QString>("definitionLang"); // "-": none chosen
        QTest::addColumn<QString>("interfaceLang");
        QTest::addColumn<std::optional<Pair>>("expected");
        // A typed empty value: QTest checks that the streamed type is the column's, which a bare
        // std::nullopt is not.
        const std::optional<Pair> none;
        // Only the phrase flag stands in the way here, as French into English would otherwise be a
        // valid pair.
        QTest::addRow("a single word is never translated") << "chat" << "fr" << false << "en" << "fr" << none;
        QTest::addRow("an English phrase into the definition language")
            << "ice cream" << "en" << true << "fr" << "en" << std::optional(Pair{"en", "fr"});
        QTest::addRow("no definition language: the interface's")
            << "pomme de terre" << "fr" << true << "-" << "en" << std::optional(Pair{"fr", "en"});
        // The source code changes from "zh" to "zh-Hans"; the other sources in this table are
        // passed on as they are.
        QTest::addRow("Chinese is asked as simplified")
            << "我喜欢书" << "zh" << true << "fr" << "fr" << std::optional(Pair{"zh-Hans", "fr"});
        // Either script as target gives no pair, although "zh-Hant" differs from the "zh-Hans"
        // that would be asked. The row after next shows the same when the target comes from the
        // interface.
        QTest::addRow("Chinese into simplified Chinese") << "我喜欢书" << "zh" << true << "zh-Hans" << "fr" << none;
        QTest::addRow("Chinese into traditional Chinese") << "我喜欢书" << "zh" << true << "zh-Hant" << "fr" << none;
        QTest::addRow("Chinese interface, no definition language")
            << "我喜欢书" << "zh" << true << "-" << "zh-Hant" << none;
        // A definition language equal to the word's ends the matter: the French interface is not
        // tried instead.
        QTest::addRow("into its own language") << "ice cream" << "en" << true << "en" << "fr" << none;
        QTest::addRow("a blank word") << "" << "en" << true << "fr" << "fr" << none;
    }
    void pair()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(bool, phrase);
        QFETCH(QString, definitionLang);
        QFETCH(QString, interfaceLang);
        const MiniCardData data{word, lang, {}, std::nullopt, {}, phrase};
        // "-" becomes nullopt, which is what sends pair() to the interface language.
        const std::optional<QString> chosen =
            definitionLang == u"-" ? std::nullopt : std::optional<QString>(definitionLang);
        QTEST(MiniCardTranslation::pair(data, chosen, interfaceLang), "expected");
    }

    // The program's settings: "auto" reads definitions in the interface
    // language, "orig" in none, so the interface's language is asked.
    void pairFromSettings_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("defLang"); // "-": never set
        QTest::addColumn<std::optional<Pair>>("expected");
        QTest::addRow("French interface") << "fr" << "-" << std::optional(Pair{"en", "fr"});
        // On the target side too, "zh" is asked as "zh-Hans".
        QTest::addRow("Chinese interface") << "zh" << "-" << std::optional(Pair{"en", "zh-Hans"});
        QTest::addRow("definitions in Polish") << "fr" << "pl" << std::optional(Pair{"en", "pl"});
        QTest::addRow("definitions left original") << "fr" << "orig" << std::optional(Pair{"en", "fr"});
        // "orig" falls back to the interface, which is English like the word, so source and target
        // meet and no pair is left.
        QTest::addRow("English interface, definitions left original")
            << "en" << "orig" << std::optional<Pair>();
    }
    void pairFromSettings()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, defLang);
        // Nothing here clears defLang.en, so the "-" rows count on a new TestPlatform starting
        // without it.
        TestPlatform platform;
        platform.install();
        platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        // The key ends in the language of the word, "en" for the card below; a choice is kept per
        // word language.
        if (defLang != u"-")
            platform.defaults->setString(QStringLiteral("defLang.en"), defLang);
        const MiniCardData data{"ice cream", "en", {}, std::nullopt, {}, true};
        QTEST(MiniCardTranslation::pair(data), "expected");
    }

    void shown_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::addRow("an answer") << std::optional<QString>("glace") << std::optional<QString>("glace");
        QTest::addRow("trimmed") << std::optional<QString>(" glace\n") << std::optional<QString>("glace");
        QTest::addRow("no answer") << std::optional<QString>() << std::optional<QString>();
        QTest::addRow("blank") << std::optional<QString>("  ") << std::optional<QString>();
        // A message asking for the languages to be downloaded comes back as an answer, but must
        // not be shown as a translation.
        QTest::addRow("languages not installed")
            << std::optional<QString>("⬇︎ Télécharge les langues") << std::optional<QString>();
    }
    void shown()
    {
        QFETCH(std::optional<QString>, answer);
        QTEST(MiniCardTranslation::shown(answer), "expected");
    }
};

QTEST_GUILESS_MAIN(MiniCardTranslationTest)
#include "tst_minicardtranslation.moc"
