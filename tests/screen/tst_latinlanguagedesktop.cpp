#include "cedict.h"
#include "cld2languagerecognizer.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "hunspelltagger.h"
#include "snapshot.h"
#include "testplatform.h"

#include <QTest>

// The language a Latin word under the pointer is read in, with French and
// English both read, on this desktop's word lists (Hunspell) and language
// recogniser (CLD2), wired as the program wires them.
class LatinLanguageDesktopTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        qputenv("ORLYN_DATA_DIR", ORLYN_TEST_DATA "/screen");
        auto hunspell = std::make_shared<HunspellTagger>();
        if (!hunspell->knows(QStringLiteral("maison"), QStringLiteral("fr"))
            || !hunspell->knows(QStringLiteral("house"), QStringLiteral("en")))
            QSKIP("the French and English Hunspell dictionaries are not installed");
        HoverServices s;
        s.recognizer = std::make_shared<Cld2LanguageRecognizer>();
        s.englishLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("en")); };
        s.frenchLexiconHas = [hunspell](const QString &w) { return hunspell->knows(w, QStringLiteral("fr")); };
        HoverServices::install(std::move(s));
    }

    void wordLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word"); // the pointer on its first letter
        QTest::addColumn<QString>("prefLatin");
        QTest::addColumn<QString>("key");
        // Short sentences, too short for the recogniser: the word decides.
        QTest::addRow("French verb form") << "Il pleut. Viens vite !" << "Viens" << "" << "fr:Viens";
        QTest::addRow("French, inside") << "Il pleut. Viens vite !" << "pleut" << "" << "fr:pleut";
        QTest::addRow("French, English preferred") << "Il pleut. Viens vite !" << "vite" << "en" << "fr:vite";
        QTest::addRow("English") << "It rains. Come quickly!" << "rains" << "" << "en:rains";
        QTest::addRow("English, French preferred") << "It rains. Come quickly!" << "quickly" << "fr" << "en:quickly";
        QTest::addRow("English sentence start") << "The cat sleeps." << "The" << "fr" << "en:The";
        // Words both lists hold: the sentence, when long enough to tell.
        QTest::addRow("shared word, French sentence") << "Le chat dort sur le tapis." << "chat" << "en" << "fr:chat";
        QTest::addRow("shared word, English sentence") << "The chat was long and friendly." << "chat" << "fr"
                                                       << "en:chat";
        QTest::addRow("shared word, French kitchen") << "Le pain est sur la table de la cuisine." << "table" << ""
                                                     << "fr:table";
        QTest::addRow("shared word, English kitchen") << "The table is in the kitchen near the window." << "table"
                                                      << "" << "en:table";
        // A name both lists hold, alone: the preferred language; among words
        // only French has, the sentence's.
        QTest::addRow("shared name, French preferred") << "Paris" << "Paris" << "fr" << "fr:Paris";
        QTest::addRow("shared name, English preferred") << "Paris" << "Paris" << "en" << "en:Paris";
        QTest::addRow("shared name in French words, English preferred")
            << "Paris la nuit" << "Paris" << "en" << "fr:Paris";
    }

    void wordLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QString, prefLatin);
        Snapshot snapshot;
        snapshot.fr = snapshot.en = true;
        snapshot.prefLatin = prefLatin;
        const CEDict dict;
        const qsizetype index = text.indexOf(word);
        QVERIFY(index >= 0);
        const std::optional<HoverResult> result = HoverLookup::result(text, index, dict, snapshot);
        QVERIFY(result);
        QTEST(result->key(), "key");
    }
};

QTEST_GUILESS_MAIN(LatinLanguageDesktopTest)
#include "tst_latinlanguagedesktop.moc"
