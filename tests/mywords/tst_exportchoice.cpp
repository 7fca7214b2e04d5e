#include "exportchoice.h"
#include "savedword.h"
#include "testplatform.h"

#include <QTest>

// The export options' stored lists and what the export is handed.
class ExportChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void defaultsHoldEveryLanguage()
    {
        const QSet<QString> langs = ExportChoice::chosenLanguages(ExportChoice::defaultLanguages());
        for (const char *code : {"zh", "fr", "en", "th", "ja", "ru", "pl"})
            QVERIFY2(langs.contains(QString::fromLatin1(code)), code);
        QCOMPARE(ExportChoice::chosenColumns(ExportChoice::defaultColumns()),
                 (QStringList{"word", "pinyin", "definition", "fr", "en", "zh-Hans", "zh-Hant", "th", "context"}));
    }

    void languages_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("stored");
        QTest::addRow("ru,zh plus French") << "ru,zh" << "fr" << true << "zh,fr,ru";
        QTest::addRow("turning off") << "zh,fr,ru" << "fr" << false << "zh,ru";
        QTest::addRow("unknown code dropped at a change") << "de,zh" << "pl" << true << "zh,pl";
        QTest::addRow("empty pieces ignored") << ",,zh,," << "ja" << true << "zh,ja";
        QTest::addRow("last one off") << "th" << "th" << false << "";
        QTest::addRow("on twice stays once") << "zh" << "zh" << true << "zh";
    }
    void languages()
    {
        QFETCH(QString, raw);
        QFETCH(QString, code);
        QFETCH(bool, on);
        QFETCH(QString, stored);
        QCOMPARE(ExportChoice::withLanguage(raw, code, on), stored);
    }

    void columns_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("stored");
        QTest::addRow("date on") << "word,context" << "date" << true << "word,context,date";
        QTest::addRow("lang on goes in its place") << "word,pinyin" << "lang" << true << "word,lang,pinyin";
        QTest::addRow("pinyin off") << "word,pinyin,definition" << "pinyin" << false << "word,definition";
        QTest::addRow("off keeps a stored order") << "context,word,pinyin" << "pinyin" << false << "context,word";
        QTest::addRow("unknown key stays, after the known ones")
            << "word,extra,context" << "lang" << true << "word,lang,context,extra";
        QTest::addRow("duplicates of the key removed") << "word,date,word" << "word" << true << "word,date";
        QTest::addRow("last off") << "word" << "word" << false << "";
    }
    void columns()
    {
        QFETCH(QString, raw);
        QFETCH(QString, key);
        QFETCH(bool, on);
        QFETCH(QString, stored);
        QCOMPARE(ExportChoice::withColumn(raw, key, on), stored);
    }

    void translationColumnsFollowTheLanguages()
    {
        // French interface, no language learned: only the French column is offered.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        QVERIFY(ExportChoice::isOffered(QStringLiteral("fr")));
        QVERIFY(ExportChoice::isOffered(QStringLiteral("word")));
        QVERIFY(ExportChoice::isOffered(QStringLiteral("extra")));
        const QStringList exported = ExportChoice::exportedColumns(QStringLiteral("word,extra,fr,th,context"));
        QVERIFY(exported.startsWith(QStringLiteral("word")));
        QVERIFY(exported.contains(QStringLiteral("extra")));
        QVERIFY(exported.contains(QStringLiteral("fr")));
        QVERIFY(exported.contains(QStringLiteral("context")));
        QCOMPARE(exported.contains(QStringLiteral("th")), ExportChoice::isOffered(QStringLiteral("th")));
    }

    void oldestFirst()
    {
        QList<SavedWord> words;
        for (const auto &[text, date] : {std::pair{"b", 20.0}, std::pair{"a", 10.0}, std::pair{"c", 30.0},
                                         std::pair{"a2", 10.0}}) {
            words << SavedWord::make(QString::fromLatin1(text), QStringLiteral("fr"), QString(), QString());
            words.last().date = date;
        }
        QStringList order;
        for (const SavedWord &w : ExportChoice::exportOrder(words))
            order << w.word;
        QCOMPARE(order, (QStringList{"a", "a2", "b", "c"}));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addRow("zh") << "zh" << "中文 (3)";
        QTest::addRow("fr") << "fr" << "Français (3)";
        QTest::addRow("ja") << "ja" << "日本語 (3)";
        QTest::addRow("ru") << "ru" << "Русский (3)";
        QTest::addRow("pl") << "pl" << "Polski (3)";
    }
    void labels()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(ExportChoice::languageLabel(code, 3), label);
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(ExportChoiceTest)
#include "tst_exportchoice.moc"
