/*
 * Checks the choices behind a word export: which languages and columns are ticked, how a change
 * rewrites the stored comma-separated lists, and what is finally exported. withLanguage and
 * withColumn turn one stored string into the next, while chosenLanguages, chosenColumns and
 * exportedColumns read such strings. Whether a translation column is offered depends on the uiLang
 * default of the shared test platform, so the cases that need it set it first. The upgrade of
 * older stored lists runs on separate in-memory defaults.
 */
#include "exportchoice.h"
#include "langrule.h"
#include "memoryuserdefaults.h"
#include "savedword.h"
#include "testplatform.h"

#include <QTest>

// The export options' stored lists and what the export is handed.
class ExportChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other cases, which write uiLang into the defaults of the
    // platform installed here.
    void initTestCase() { m_platform.install(); }

    void defaultsHoldEveryLanguage()
    {
        const QSet<QString> langs = ExportChoice::chosenLanguages(ExportChoice::defaultLanguages());
        // Only the presence of these codes is checked, so a further default language would not
        // fail here; a missing one is named by its code in the message.
        for (const char *code : {"zh", "fr", "en", "th", "ja", "ru", "pl"})
            QVERIFY2(langs.contains(QString::fromLatin1(code)), code);
        // Here the whole list counts, order included, so adding or moving a default column means
        // changing this list.
        QCOMPARE(ExportChoice::chosenColumns(ExportChoice::defaultColumns()),
                 (QStringList{"word", "pinyin", "definition", "fr", "en", "zh-Hans", "zh-Hant", "th", "ru", "pl",
                              "context"}));
    }

    void languages_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("stored");
        // The result comes out in a fixed language order, not in the stored one: ru,zh with fr
        // added becomes zh,fr,ru.
        QTest::addRow("ru,zh plus French") << "ru,zh" << "fr" << true << "zh,fr,ru";
        QTest::addRow("turning off") << "zh,fr,ru" << "fr" << false << "zh,ru";
        // A code the export does not know is lost as soon as the user changes something, unlike an
        // unknown column key, which is kept.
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
        // Turning a column on puts the known keys in their fixed order, so lang lands between word
        // and pinyin instead of at the end.
        QTest::addRow("lang on goes in its place") << "word,pinyin" << "lang" << true << "word,lang,pinyin";
        QTest::addRow("pinyin off") << "word,pinyin,definition" << "pinyin" << false << "word,definition";
        // Turning a column off only takes it out: context stays ahead of word, although turning
        // one on would sort them.
        QTest::addRow("off keeps a stored order") << "context,word,pinyin" << "pinyin" << false << "context,word";
        QTest::addRow("unknown key stays, after the known ones")
            << "word,extra,context" << "lang" << true << "word,lang,context,extra";
        // Turning on a key that is there twice leaves it once, at its fixed place before date.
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
        // A key that is no known column is offered as well, so the export does not drop it in the
        // filtering below.
        QVERIFY(ExportChoice::isOffered(QStringLiteral("extra")));
        const QStringList exported = ExportChoice::exportedColumns(QStringLiteral("word,extra,fr,th,context"));
        QVERIFY(exported.startsWith(QStringLiteral("word")));
        QVERIFY(exported.contains(QStringLiteral("extra")));
        QVERIFY(exported.contains(QStringLiteral("fr")));
        QVERIFY(exported.contains(QStringLiteral("context")));
        // Thai is compared with isOffered rather than a fixed answer, which ties the exported list
        // to the same rule whatever languages count as learned.
        QCOMPARE(exported.contains(QStringLiteral("th")), ExportChoice::isOffered(QStringLiteral("th")));
    }

    // A Russian or Polish reader's own translation column is offered and
    // written by default; a French reader who learns neither is not offered
    // them.
    void readersOwnTranslationColumn_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::addRow("Russian reader") << "ru" << "ru" << "pl";
        QTest::addRow("Polish reader") << "pl" << "pl" << "ru";
    }
    void readersOwnTranslationColumn()
    {
        QFETCH(QString, ui);
        QFETCH(QString, own);
        QFETCH(QString, other);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        QVERIFY(ExportChoice::isTranslationColumn(own));
        QVERIFY(ExportChoice::isOffered(own));
        const QStringList exported = ExportChoice::exportedColumns(ExportChoice::defaultColumns());
        QVERIFY2(exported.contains(own), qPrintable(exported.join(u',')));
        // The other reader's column may still be offered if that language is learned, so the list
        // is only required to agree with isOffered.
        QCOMPARE(exported.contains(other), ExportChoice::isOffered(other));
        // The existing columns keep their place: the new ones come after them.
        QVERIFY(exported.indexOf(own) > exported.indexOf(QStringLiteral("fr")));
        QVERIFY(exported.indexOf(own) < exported.indexOf(QStringLiteral("context")));
        // Once the interface is no longer in that language, learning it is the only reason left to
        // offer its column.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        QCOMPARE(ExportChoice::isOffered(own), LangRule::isLearned(own));
    }

    // A list of columns stored before the Russian and Polish columns existed
    // gets them ticked once, and keeps the rest as stored; one stored since,
    // with a column the user unticked, stays so.
    void storedColumnsGainTheNewTranslationColumns_data()
    {
        // QVariant lets a row tell a key that was never written from one holding an empty list;
        // the two are read differently.
        QTest::addColumn<QVariant>("stored");  // the list kept, invalid for none
        QTest::addColumn<QVariant>("version"); // its version, invalid for none
        QTest::addColumn<QString>("read");
        QTest::addRow("nothing stored") << QVariant() << QVariant() << ExportChoice::defaultColumns();
        // A list without a version counts as the first version: ru and pl go in after en and
        // before context, not at the end.
        QTest::addRow("a list of the first version") << QVariant(u"word,fr,en,context"_qs) << QVariant()
                                                     << "word,fr,en,ru,pl,context";
        QTest::addRow("an empty list of the first version") << QVariant(QString()) << QVariant() << "ru,pl";
        // Version 2 says the list was stored when ru could already be unticked, so its absence is
        // the user's choice and nothing is added.
        QTest::addRow("Russian unticked since") << QVariant(u"word,fr,pl,context"_qs) << QVariant(qint64(2))
                                                << "word,fr,pl,context";
    }
    void storedColumnsGainTheNewTranslationColumns()
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, version);
        QFETCH(QString, read);
        // Each row gets new defaults, so a version recorded by one row cannot stop the upgrade in
        // the next.
        MemoryUserDefaults defaults;
        if (stored.isValid())
            defaults.setObject(QString::fromLatin1(ExportChoice::kColumnsKey), stored);
        if (version.isValid())
            defaults.setObject(QString::fromLatin1(ExportChoice::kColumnsVersionKey), version);
        QCOMPARE(ExportChoice::storedColumns(defaults), read);
        // Read again, or after a restart: the same list, nothing added twice.
        QCOMPARE(ExportChoice::storedColumns(defaults), read);
        // Reading also writes the upgraded list back. With nothing stored there is no such
        // promise, hence the condition.
        if (stored.isValid())
            QCOMPARE(defaults.string(QString::fromLatin1(ExportChoice::kColumnsKey)), read);
        // A column unticked now stays unticked.
        ExportChoice::storeColumns(defaults, ExportChoice::withColumn(read, QStringLiteral("ru"), false));
        // For the rows that began without a version, this holds only if one has been recorded by
        // now; otherwise the next read would add ru again.
        QVERIFY(!ExportChoice::chosenColumns(ExportChoice::storedColumns(defaults)).contains(QStringLiteral("ru")));
    }

    void oldestFirst()
    {
        QList<SavedWord> words;
        // std::pair deduces const char * for both "b" and "a2", so the braces hold one element
        // type despite the different literal lengths.
        for (const auto &[text, date] : {std::pair{"b", 20.0}, std::pair{"a", 10.0}, std::pair{"c", 30.0},
                                         std::pair{"a2", 10.0}}) {
            words << SavedWord::make(QString::fromLatin1(text), QStringLiteral("fr"), QString(), QString());
            // make() is given no date, so the one to sort by is set afterwards.
            words.last().date = date;
        }
        QStringList order;
        for (const SavedWord &w : ExportChoice::exportOrder(words))
            order << w.word;
        // a and a2 share the date 10.0 and are expected in the order they were put in.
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
        // The label is the language's name in that language, followed by the word count in
        // brackets.
        QCOMPARE(ExportChoice::languageLabel(code, 3), label);
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(ExportChoiceTest)
#include "tst_exportchoice.moc"
