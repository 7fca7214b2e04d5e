#include "cedict.h"
#include "hantcache.h"
#include "langrule.h"
#include "savedword.h"
#include "testplatform.h"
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
