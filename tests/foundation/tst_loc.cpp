/*
 * Checks how the interface language follows from a stored choice and the system's preferred
 * languages, how a French text is looked up through tables and fallbacks, and how placeholders are
 * filled. Most tests come in pairs: a slot ending in _data adds rows, and Qt Test runs the slot of
 * the same name once for each row. Tests that depend on settings write them into the one platform
 * object shared by the whole run, then call Loc. The fallback tests instead pass the language and
 * the small tables below as arguments, so they don't depend on stored settings.
 */
#include "hantcache.h"
#include "loc.h"
#include "loctable.h"
#include "testplatform.h"

#include <QTest>

namespace {

using Table = QHash<QString, QString>;

// Small tables: "clé commune" is everywhere, "clé anglaise" only in English,
// "clé simplifiée" only in the simplified table. The English one is built as
// the program builds its tables, from a Linguist file that also holds texts
// not yet translated.
const Table &enTable()
{
    // The lambda runs on the first call only, and later calls return the same table. qFatal ends
    // the whole run if the file can't be read, because the English rows would otherwise fail with
    // misleading differences.
    static const Table t = [] {
        Table read;
        if (!LocTable::load(QStringLiteral(ORLYN_TEST_DATA "/loc-sample-en.ts"), read))
            qFatal("cannot read the sample table");
        return read;
    }();
    return t;
}
const Table &hansTable()
{
    static const Table t{{"clé commune", "共同键"}, {"clé simplifiée", "简体"}};
    return t;
}
const Table &hantTable()
{
    // "clé simplifiée" is left out on purpose: a traditional lookup of it has to go on to the
    // simplified table, which the conversion test relies on.
    static const Table t{{"clé commune", "共同鍵"}};
    return t;
}
const Table &thTable()
{
    static const Table t{{"clé commune", "คีย์ร่วม"}};
    return t;
}
const Table &ruTable()
{
    // Russian, like Thai and Polish, holds only the shared key, so any other text found for it
    // must have come from a fallback.
    static const Table t{{"clé commune", "общий ключ"}};
    return t;
}
const Table &plTable()
{
    static const Table t{{"clé commune", "wspólny klucz"}};
    return t;
}
// The order counts: the six functions have the same type, so the compiler can't notice two of them
// swapped, and only wrong texts would show it. Passing functions rather than tables also lets each
// table be built when it is first asked for.
const Loc::Tables kTables{&enTable, &hansTable, &hantTable, &thTable, &ruTable, &plTable};

} // namespace

class LocTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so every slot below finds the platform
    // already in place.
    void initTestCase() { m_platform.install(); }
    // Runs before each test and each data row. The conversion test ends with 简体 remembered as 簡體,
    // while notLoadedYetMemoisesNothing starts by expecting 简体 back unchanged, so a result carried
    // over would break it.
    void init() { HantCache::resetForTesting(); }

    void interfaceLanguage_data()
    {
        QTest::addColumn<QVariant>("uiLang"); // invalid = absent
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<QString>("localeId");
        QTest::addColumn<QString>("languageName");
        // Without a stored choice the interface is French. The expected language names are in
        // French too, whatever the language found.
        QTest::addRow("absent, Canadian French") << QVariant() << QStringList{"fr-CA"} << "fr" << false << "fr_FR"
                                                 << "français";
        QTest::addRow("auto, German") << QVariant("auto") << QStringList{"de-DE"} << "en" << false << "en_US"
                                      << "anglais";
        // Only the first preferred language decides: Japanese has no table, so the result is
        // English even though French comes second in the list.
        QTest::addRow("auto, Japanese") << QVariant("auto") << QStringList{"ja-JP", "fr-FR"} << "en" << false
                                        << "en_US" << "anglais";
        // An empty list gives French, unlike a list that starts with an unsupported language,
        // which gives English.
        QTest::addRow("auto, no languages") << QVariant("auto") << QStringList{} << "fr" << false << "fr_FR"
                                            << "français";
        // Hong Kong, Macau and the Hant script all count as traditional and share the zh_TW
        // locale; Singapore and the Hans script lead to zh_CN.
        QTest::addRow("auto, Hong Kong") << QVariant("auto") << QStringList{"zh-HK"} << "zh" << true << "zh_TW"
                                         << "chinois traditionnel (Taïwan)";
        QTest::addRow("auto, Macau") << QVariant("auto") << QStringList{"zh-MO"} << "zh" << true << "zh_TW"
                                     << "chinois traditionnel (Taïwan)";
        QTest::addRow("auto, Hant script") << QVariant("auto") << QStringList{"zh-Hant-TW"} << "zh" << true
                                           << "zh_TW" << "chinois traditionnel (Taïwan)";
        QTest::addRow("auto, Singapore") << QVariant("auto") << QStringList{"zh-SG"} << "zh" << false << "zh_CN"
                                         << "chinois simplifié";
        QTest::addRow("auto, Hans China") << QVariant("auto") << QStringList{"zh-Hans-CN"} << "zh" << false
                                          << "zh_CN" << "chinois simplifié";
        // A plain "zh" chosen by hand means simplified. The desktop's zh-TW must not override it,
        // as it would with "auto".
        QTest::addRow("chosen simplified on a Taiwanese desktop")
            << QVariant("zh") << QStringList{"zh-TW"} << "zh" << false << "zh_CN" << "chinois simplifié";
        QTest::addRow("chosen traditional") << QVariant("zh-Hant") << QStringList{"fr-FR"} << "zh" << true
                                            << "zh_TW" << "chinois traditionnel (Taïwan)";
        QTest::addRow("auto, Thai") << QVariant("auto") << QStringList{"th-TH"} << "th" << false << "th_TH" << "thaï";
        QTest::addRow("chosen Russian") << QVariant("ru") << QStringList{"fr-FR"} << "ru" << false << "ru_RU"
                                        << "russe";
        QTest::addRow("auto, Polish") << QVariant("auto") << QStringList{"pl-PL"} << "pl" << false << "pl_PL"
                                      << "polonais";
        // A stored code without a table stays as it is in lang(), while the locale and the
        // language name fall back to French. Under "auto" the same German gives English instead.
        QTest::addRow("unknown code kept") << QVariant("de") << QStringList{"fr-FR"} << "de" << false << "fr_FR"
                                           << "français";
    }
    void interfaceLanguage()
    {
        QFETCH(QVariant, uiLang);
        QFETCH(QStringList, preferred);
        // Both inputs are written for every row because the platform keeps the values of the row
        // before. An invalid QVariant stands for no stored choice.
        m_platform.defaults->setObject(QStringLiteral("uiLang"), uiLang);
        m_platform.languages->set(preferred);
        QTEST(Loc::lang(), "lang");
        QTEST(Loc::isTraditional(), "traditional");
        QTEST(Loc::localeId(), "localeId");
        QTEST(Loc::languageName(), "languageName");
    }

    void translateFallbacks_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addRow("English") << "en" << false << "clé commune" << "common key";
        QTest::addRow("English, missing") << "en" << false << "clé simplifiée" << "clé simplifiée";
        // Keys are the French texts themselves, so getting the key back means French is shown. An
        // entry that is unfinished or empty must count as missing, or the interface would show a
        // blank.
        QTest::addRow("unfinished text shows the French") << "en" << false << "vide" << "vide";
        QTest::addRow("empty text shows the French") << "en" << false << "blanc" << "blanc";
        // The same French word can have two translations: looked up bare it gives "Cancel", and
        // with the EditMenu context it gives "Undo". Neither may hide the other.
        QTest::addRow("text of another context stays there") << "en" << false << "Annuler" << "Cancel";
        QTest::addRow("text in its own context")
            << "en" << false << LocTable::contextKey("EditMenu", "Annuler") << "Undo";
        QTest::addRow("simplified") << "zh" << false << "clé commune" << "共同键";
        // Chinese skips the English table and goes straight to the French key, whereas Russian and
        // Polish try English first, as the rows further down show.
        QTest::addRow("simplified ignores English") << "zh" << false << "clé anglaise" << "clé anglaise";
        QTest::addRow("traditional") << "zh" << true << "clé commune" << "共同鍵";
        QTest::addRow("traditional, missing everywhere") << "zh" << true << "rien" << "rien";
        QTest::addRow("Thai") << "th" << false << "clé commune" << "คีย์ร่วม";
        QTest::addRow("Russian falls back to English") << "ru" << false << "clé anglaise" << "English only";
        QTest::addRow("Polish falls back to English") << "pl" << false << "clé anglaise" << "English only";
        // The whole chain for Polish: the key is in neither the Polish nor the English table, the
        // simplified table that does hold it isn't consulted, and the key itself comes back.
        QTest::addRow("Polish falls back to French") << "pl" << false << "clé simplifiée" << "clé simplifiée";
        QTest::addRow("French") << "fr" << false << "clé commune" << "clé commune";
        QTest::addRow("unknown language") << "de" << false << "clé commune" << "clé commune";
    }
    void translateFallbacks()
    {
        QFETCH(QString, lang);
        QFETCH(bool, traditional);
        QFETCH(QString, key);
        QTEST(Loc::translate(key, lang, traditional, kTables), "text");
    }

    // Follows one text through the traditional path. The key is missing from the traditional
    // table, so the simplified 简体 is taken and handed to HantCache. With no converter yet it comes
    // out unchanged, and that result must not be remembered, or the calls made after the converter
    // is set would still give 简体.
    void traditionalConvertsOnceTheDictionaryIsThere()
    {
        QCOMPARE(Loc::translate("clé simplifiée", "zh", true, kTables), QStringLiteral("简体"));
        int conversions = 0;
        HantCache::setConverter([&](const QString &s) -> std::optional<QString> {
            ++conversions;
            return s == u"简体" ? QStringLiteral("簡體") : s;
        });
        QCOMPARE(Loc::translate("clé simplifiée", "zh", true, kTables), QStringLiteral("簡體"));
        QCOMPARE(Loc::translate("clé simplifiée", "zh", true, kTables), QStringLiteral("簡體"));
        // Two translations but one conversion: the second call was answered from the cache.
        QCOMPARE(conversions, 1);
    }

    // A converter returning nullopt says it isn't ready. The input then comes back as it is and
    // nothing is stored, so the same text is converted properly once the converter can answer.
    void notLoadedYetMemoisesNothing()
    {
        bool loaded = false;
        HantCache::setConverter([&](const QString &) -> std::optional<QString> {
            if (!loaded)
                return std::nullopt;
            return QStringLiteral("簡體");
        });
        QCOMPARE(HantCache::convert(QStringLiteral("简体")), QStringLiteral("简体"));
        loaded = true;
        QCOMPARE(HantCache::convert(QStringLiteral("简体")), QStringLiteral("簡體"));
    }

    void realTablesThroughTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("text");
        QTest::addRow("fr") << "fr" << "Prochaine révision : %@";
        QTest::addRow("en") << "en" << "Next review: %@";
        QTest::addRow("zh") << "zh" << "下次复习：%@";
        QTest::addRow("zh-Hant") << "zh-Hant" << "下次複習：%@";
        QTest::addRow("th") << "th" << "ทบทวนครั้งต่อไป: %@";
        QTest::addRow("ru") << "ru" << "Следующее повторение: %@";
        QTest::addRow("pl") << "pl" << "Następna powtórka: %@";
    }
    void realTablesThroughTheInterfaceLanguage()
    {
        QFETCH(QString, uiLang);
        m_platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        // Unlike translateFallbacks, this goes through the stored uiLang and the program's own
        // tables. The key's French blank before the colon must not appear in the other languages.
        QTEST(Loc::t(QStringLiteral("Prochaine révision : %@")), "text");
        QCOMPARE(Loc::t(QStringLiteral("texte que personne n'a traduit")),
                 QStringLiteral("texte que personne n'a traduit"));
    }

    // The language for definitions of Russian content, stored under "defLang.ru". "orig" gives no
    // language at all, an explicit code is used as it is, and an absent or "auto" setting follows
    // the interface. Chinese then always carries its script: interface "zh" becomes "zh-Hans".
    void definitionLang_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QVariant>("result"); // invalid = none
        QTest::addRow("orig") << QVariant("orig") << "fr" << QVariant();
        QTest::addRow("chosen") << QVariant("en") << "fr" << QVariant("en");
        QTest::addRow("absent, traditional interface") << QVariant() << "zh-Hant" << QVariant("zh-Hant");
        QTest::addRow("auto, simplified interface") << QVariant("auto") << "zh" << QVariant("zh-Hans");
        QTest::addRow("auto, Polish interface") << QVariant("auto") << "pl" << QVariant("pl");
    }
    void definitionLang()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, uiLang);
        QFETCH(QVariant, result);
        m_platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        m_platform.defaults->setObject(QStringLiteral("defLang.ru"), stored);
        const auto lang = Loc::definitionLang(QStringLiteral("ru"));
        // Whether there is a value is compared first, so that a missing language and an unexpected
        // one both fail, and *lang is read only when it exists.
        QCOMPARE(lang.has_value(), result.isValid());
        if (lang)
            QCOMPARE(*lang, result.toString());
    }

    void contentAndBaseLanguage()
    {
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("zh-Hant"));
        // A bare "zh" takes its script from the interface, here traditional; a code such as "ja"
        // passes through untouched.
        QCOMPARE(Loc::contentLang(QStringLiteral("zh")), QStringLiteral("zh-Hant"));
        QCOMPARE(Loc::contentLang(QStringLiteral("ja")), QStringLiteral("ja"));
        QCOMPARE(Loc::baseLang(), QStringLiteral("zh"));
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("th"));
        // The base language keeps Chinese without its script but turns Thai into English, even
        // though Thai has an interface table of its own.
        QCOMPARE(Loc::baseLang(), QStringLiteral("en"));
    }

    void format_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("result");
        QTest::addRow("number") << "%d 天后" << QVariantList{5} << "5 天后";
        QTest::addRow("two numbers in order") << "Niveau %d sur %d" << QVariantList{2, 5} << "Niveau 2 sur 5";
        QTest::addRow("text") << "Prochaine révision : %@" << QVariantList{"demain"} << "Prochaine révision : demain";
        QTest::addRow("mixed kinds") << "%@ : %d" << QVariantList{"mots", 3} << "mots : 3";
        QTest::addRow("percent sign") << "%d %%" << QVariantList{40} << "40 %";
        // Numbered placeholders pick their argument by position, counted from 1: with {1, 2},
        // "%2$d / %1$d" gives "2 / 1". Translations need this when their word order differs from
        // the French.
        QTest::addRow("positional") << "%2$d / %1$d" << QVariantList{1, 2} << "2 / 1";
        // Too few arguments is not an error: a missing number becomes 0 and a missing text becomes
        // empty.
        QTest::addRow("missing argument") << "%d et %@" << QVariantList{} << "0 et ";
        // Inserted text is not scanned again. The argument "%d" stays as written, and the 1 goes
        // to the placeholder of the original text, giving "%d 1".
        QTest::addRow("placeholder inside an argument stays") << "%@ %d" << QVariantList{"%d", 1} << "%d 1";
    }
    void format()
    {
        QFETCH(QString, text);
        QFETCH(QVariantList, args);
        QTEST(Loc::format(text, args), "result");
    }

    void versionLine()
    {
        QCOMPARE(Loc::appVersion(), QStringLiteral(ORLYN_TEST_VERSION));
        // English is set so that the word "installed" can be expected literally. What follows it
        // isn't fixed, so the test only asks that something does.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
        const QString line = Loc::versionLine();
        QVERIFY2(line.startsWith(QStringLiteral("Orlyn " ORLYN_TEST_VERSION " · installed ")), qPrintable(line));
        QVERIFY(line.size() > QStringLiteral("Orlyn " ORLYN_TEST_VERSION " · installed ").size());
    }

private:
    // A member rather than a local of initTestCase, so that the installed platform outlives that
    // slot and the later ones can still write to it.
    TestPlatform m_platform;
};

// Provides a main() with a QCoreApplication, so the tests need no display. The include below is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(LocTest)
#include "tst_loc.moc"
