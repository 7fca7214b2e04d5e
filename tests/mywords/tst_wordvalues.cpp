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
        QCOMPARE(table, shown);
        QCOMPARE(exported, shown);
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
