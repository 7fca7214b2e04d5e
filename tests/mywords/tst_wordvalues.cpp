#include "cedict.h"
#include "hantcache.h"
#include "langrule.h"
#include "savedword.h"
#include "settings.h"
#include "testplatform.h"
#include "wordstore.h"
#include "wordvalues.h"

#include <QFile>
#include <QTest>

// What the words table and the meaning quiz show of a kept word's
// translations, on the data the build makes: the English-Chinese list gives
// some words in traditional forms (teacher: 師); they show in the script of
// the interface, converted by the Chinese dictionary as the program does.
class WordValuesTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        const QString dir = QStringLiteral(ORLYN_BUILT_DATA);
        QVERIFY2(QFile::exists(dir + QStringLiteral("/cedict.txt")),
                 "the built data is missing: run ./scripts/build-data.sh first");
        CEDict::shared().load(dir + QStringLiteral("/cedict.txt"), dir + QStringLiteral("/unihan.tsv"),
                              dir + QStringLiteral("/wordfreq.tsv"));
        QVERIFY(CEDict::shared().loaded());
        HantCache::setConverter([](const QString &t) -> std::optional<QString> {
            return CEDict::shared().convertScript(t, CEDict::Script::Traditional);
        });
        HantCache::setSimplifier([](const QString &t) -> std::optional<QString> {
            return CEDict::shared().convertScript(t, CEDict::Script::Simplified);
        });
    }
    void cleanupTestCase() { HantCache::resetForTesting(); }

    void chineseTranslationsInTheInterfaceScript_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addRow("teacher, simplified interface") << "zh" << "zh-Hans" << u"師"_qs << u"师"_qs;
        QTest::addRow("teacher, two characters") << "zh" << "zh-Hans" << u"老師"_qs << u"老师"_qs;
        QTest::addRow("music") << "zh" << "zh-Hans" << u"音韻"_qs << u"音韵"_qs;
        QTest::addRow("already simplified") << "zh" << "zh-Hans" << u"学校"_qs << u"学校"_qs;
        QTest::addRow("traditional interface") << "zh-Hant" << "zh-Hant" << u"老师"_qs << u"老師"_qs;
        QTest::addRow("a French translation") << "fr" << "fr" << u"maître"_qs << u"maître"_qs;
    }

    // Outside a Chinese interface, the script the reader chose for Chinese:
    // the table as the export.
    void chineseTranslationsInTheReadersScript_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<qint64>("script");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addRow("French, traditional chosen") << "fr" << qint64(2) << "zh-Hant" << u"學校"_qs << u"學校"_qs;
        QTest::addRow("English, traditional chosen, kept simplified")
            << "en" << qint64(2) << "zh-Hans" << u"学校"_qs << u"學校"_qs;
        QTest::addRow("Russian, simplified chosen") << "ru" << qint64(1) << "zh-Hant" << u"老師"_qs << u"老师"_qs;
    }
    void chineseTranslationsInTheReadersScript()
    {
        QFETCH(QString, uiLang);
        QFETCH(qint64, script);
        QFETCH(QString, key);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        m_platform.defaults->setString(u"uiLang"_qs, uiLang);
        Settings::shared().zhScript.set(script);
        SavedWord w = SavedWord::make(QStringLiteral("school"), QStringLiteral("en"), QString(), QString());
        w.translations.insert(key, kept);
        const QString table = TranslationPick().text(w);
        const QString exported = WordStore::exportCell(w, key);
        Settings::shared().zhScript.set(0);
        // The table says the Chinese row is not in the reader's language;
        // the export's column says it in its heading.
        QCOMPARE(table, shown + QStringLiteral(" (zh)"));
        QCOMPARE(exported, shown);
    }
    // The words table shows a word's translation in the reader's language,
    // else one in another language, which says which it is ("sacoche
    // (fr)"); the English glosses kept for want of a translation carry
    // their own mark, and the translation the reader chose none.
    void aTranslationInAnotherLanguageSaysWhich_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QStringList>("kept"); // key, text, key, text …
        QTest::addColumn<QString>("shown");
        QTest::addRow("Russian reader, French row alone")
            << "ru" << QStringList{"fr", u"sacoche"_qs} << u"sacoche (fr)"_qs;
        QTest::addRow("Russian reader, own row first")
            << "ru" << QStringList{"fr", u"sacoche"_qs, "ru", u"кошелёк"_qs} << u"кошелёк"_qs;
        QTest::addRow("Polish reader, French row alone")
            << "pl" << QStringList{"fr", u"portefeuille"_qs} << u"portefeuille (fr)"_qs;
        QTest::addRow("Thai reader, French row alone")
            << "th" << QStringList{"fr", u"portefeuille"_qs} << u"portefeuille (fr)"_qs;
        QTest::addRow("French reader, own row") << "fr" << QStringList{"fr", u"sacoche"_qs} << u"sacoche"_qs;
        QTest::addRow("English reader, French row")
            << "en" << QStringList{"fr", u"sacoche"_qs} << u"sacoche (fr)"_qs;
        QTest::addRow("Russian reader, English glosses kept for want of a translation")
            << "ru" << QStringList{"ru", u"wallet (en)"_qs} << u"wallet (en)"_qs;
        QTest::addRow("Russian reader, the chosen translation")
            << "ru" << QStringList{"choisie", u"бумажник"_qs, "fr", u"sacoche"_qs} << u"бумажник"_qs;
        QTest::addRow("Chinese reader, the other script") << "zh" << QStringList{"zh-Hant", u"錢包"_qs}
                                                          << u"钱包"_qs;
    }
    void aTranslationInAnotherLanguageSaysWhich()
    {
        QFETCH(QString, uiLang);
        QFETCH(QStringList, kept);
        QFETCH(QString, shown);
        m_platform.defaults->setString(u"uiLang"_qs, uiLang);
        SavedWord w = SavedWord::make(QStringLiteral("wallet"), QStringLiteral("en"),
                                      QStringLiteral("a pocket-size case for holding papers and paper money"),
                                      QString());
        for (qsizetype i = 0; i + 1 < kept.size(); i += 2)
            w.translations.insert(kept.at(i), kept.at(i + 1));
        QCOMPARE(TranslationPick().text(w), shown);
    }

    void chineseTranslationsInTheInterfaceScript()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, key);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        m_platform.defaults->setString(u"uiLang"_qs, uiLang);
        SavedWord w = SavedWord::make(QStringLiteral("teacher"), QStringLiteral("en"),
                                      QStringLiteral("a person whose occupation is teaching"), QString());
        w.translations.insert(key, kept);
        // The words table.
        QCOMPARE(TranslationPick().text(w), shown);
        // The meaning quiz and the word's card.
        QCOMPARE(LangRule::pickTranslation({{key, kept}}, w.definition), shown);
    }
};

QTEST_GUILESS_MAIN(WordValuesTest)
#include "tst_wordvalues.moc"
