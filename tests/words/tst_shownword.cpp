#include "savedword.h"
#include "shownword.h"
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
