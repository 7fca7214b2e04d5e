#include "savedword.h"
#include "shownword.h"
#include "taggedsenses.h"
#include "testplatform.h"

#include <QTest>

// A kept word as the words table, the review card and the export show it.
class ShownWordTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase() { m_platform.install(); }

    // The Chinese dictionary's glosses as the bubble shows them; texts
    // without its markup as they were written.
    void sense_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addRow("classifiers") << "zh" << "library; CL:家[jia1],個|个[ge4]" << "library; cl. 家 / 个";
        QTest::addRow("readings and pairs") << "zh" << "variant of 書|书[shu1]; letter" << "variant of 书; letter";
        QTest::addRow("classifier alone") << "zh" << "CL:本[ben3]" << "cl. 本";
        QTest::addRow("a clean translation") << "zh" << "bibliothèque ; salle de lecture"
                                             << "bibliothèque ; salle de lecture";
        QTest::addRow("plain glosses") << "zh" << "book; letter" << "book; letter";
        QTest::addRow("another language") << "fr" << "maison [fam.]; CL:x" << "maison [fam.]; CL:x";
        QTest::addRow("empty") << "zh" << "" << "";
    }
    void sense()
    {
        QFETCH(QString, lang);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ShownWord::sense(lang, text), shown);
        const SavedWord w = SavedWord::make(QStringLiteral("图书馆"), lang, text, QString());
        QCOMPARE(ShownWord::definition(w), shown);
    }

    // A word kept with its senses in one interface language shows their
    // parts of speech in the language of the moment; a definition kept
    // before, with a label written in, gets the label of today's language
    // where it is one; a definition the user changed is shown as written.
    void partsOfSpeechInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("keptIn");
        QTest::addColumn<QStringList>("lines"); // as the bubble showed them
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("edited");    // empty: the definition as kept
        QTest::addColumn<QString>("shownIn");
        QTest::addColumn<QString>("shown");
        QTest::addRow("French word list, shown in Russian")
            << "fr" << QStringList{u"nom — street"_qs} << "" << "" << "ru" << u"существительное — street"_qs;
        QTest::addRow("two parts of speech, shown in French")
            << "ru" << QStringList{u"существительное — couch"_qs, u"глагол — lie down"_qs} << "" << "" << "fr"
            << u"nom — couch · verbe — lie down"_qs;
        QTest::addRow("system dictionary, part of speech in the header")
            << "fr" << QStringList{u"informal terms for money"_qs, u"[verbe] cover with bread"_qs} << u"bread nom"_qs
            << "" << "en" << u"noun — informal terms for money · verb — cover with bread"_qs;
        QTest::addRow("no part of speech") << "fr" << QStringList{u"street"_qs, u"road"_qs} << "" << "" << "ru"
                                           << u"street / road"_qs;
        QTest::addRow("edited by the user") << "fr" << QStringList{u"nom — street"_qs} << "" << u"ma rue"_qs << "ru"
                                            << u"ma rue"_qs;
        QTest::addRow("kept before, in Russian") << "" << QStringList{} << "" << u"существительное — couch"_qs << "fr"
                                                 << u"nom — couch"_qs;
        QTest::addRow("kept before, in French") << "" << QStringList{} << "" << u"nom — street / verbe — pave"_qs
                                                << "zh" << u"名词 — street / 动词 — pave"_qs;
        QTest::addRow("kept before, a dash that is no label")
            << "" << QStringList{} << "" << u"Structure — il faut que"_qs << "ru" << u"Structure — il faut que"_qs;
    }
    void partsOfSpeechInTheInterfaceLanguage()
    {
        QFETCH(QString, keptIn);
        QFETCH(QStringList, lines);
        QFETCH(QString, header);
        QFETCH(QString, edited);
        QFETCH(QString, shownIn);
        QFETCH(QString, shown);
        m_platform.defaults->setString(u"uiLang"_qs, keptIn);
        const QList<TaggedSense> senses = TaggedSenses::fromLines(lines, header);
        SavedWord w = SavedWord::make(QStringLiteral("bread"), QStringLiteral("en"), TaggedSenses::text(senses),
                                      QString());
        if (!senses.isEmpty())
            w.taggedSenses = senses;
        if (!edited.isEmpty())
            w.definition = edited;
        // Through the file, as the next start reads it.
        const auto read = SavedWordFile::decode(SavedWordFile::encode({w}));
        QVERIFY(read && read->size() == 1);
        m_platform.defaults->setString(u"uiLang"_qs, shownIn);
        QCOMPARE(ShownWord::definition(read->first()), shown);
        QCOMPARE(ShownWord::meaning(read->first(), read->first().definition), shown);
        m_platform.defaults->setString(u"uiLang"_qs, u"fr"_qs);
    }

    // On the data the build makes: the reading a word was kept with, else
    // for French and English the IPA the bubble shows.
    void reading_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addRow("French, kept without") << "maison" << "fr" << "" << "/mɛzɔ̃/";
        QTest::addRow("English, kept without") << "library" << "en" << "" << "/ˈlaɪbɹɛˌɹi/";
        QTest::addRow("kept with one") << "maison" << "fr" << "/mezɔ̃/" << "/mezɔ̃/";
        QTest::addRow("Chinese") << "书" << "zh" << "shū" << "shū";
        QTest::addRow("Chinese without") << "书" << "zh" << "" << "";
        QTest::addRow("unknown French") << "zzxqv" << "fr" << "" << "";
    }
    void reading()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        const SavedWord w = SavedWord::make(word, lang, QStringLiteral("sens"), QString(), kept);
        QCOMPARE(ShownWord::reading(w), shown);
    }
};

QTEST_GUILESS_MAIN(ShownWordTest)
#include "tst_shownword.moc"
