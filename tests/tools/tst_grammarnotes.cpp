/*
 * Checks the French sentences that explain the grammar of a French, English or Chinese word. Each
 * language has a table of rows and one test that passes a row to its GrammarNotes function and
 * compares the whole list, so wording, punctuation and order all count. The French notes also draw
 * on a conjugator filled from the verb fixture before the first test, while the English and
 * Chinese ones work from the arguments alone.
 */
#include "frenchconjugator.h"
#include "grammarnotes.h"
#include "testplatform.h"
#include "textfakes.h"

#include <QFile>
#include <QTest>

class GrammarNotesTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    // Supplies the form descriptions that the French verb rows expect, such as "participe passé
    // masculin singulier"; loaded once and then shared by the rows.
    FrenchConjugator conj;

private slots:
    // A failed check here makes Qt Test skip the tests, so a missing fixture shows as one failure
    // and not as a wrong note in every verb row.
    void initTestCase()
    {
        platform.install();
        QFile f(QStringLiteral(ORLYN_TEST_DATA "/tools/conj-fr.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(conj.loadData(f.readAll()));
    }

    void french_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<bool>("noun");
        QTest::addColumn<QStringList>("expected");
        // Two sources add up: the fixed note on the word "la" comes first, then the gender read
        // from "n. f." in the gloss.
        QTest::addRow("la, feminine gloss")
            << "la" << "la table" << "" << "n. f. table" << false
            << QStringList{"« la » : article défini (la table) ou pronom COD féminin (je la vois).",
                           "Genre : féminin (une / la)."};
        // The first two lines follow from the form itself; the third needs the sentence, where
        // "j'ai" stands before the participle.
        QTest::addRow("mangé after j'ai")
            << "mangé" << "j'ai mangé" << "manger" << "" << false
            << QStringList{"Verbe « manger » — participe passé masculin singulier.",
                           "→ Participe Passé : temps composés (avec avoir/être), voix passive ou adjectif.",
                           "→ Ici, temps composé (ex. passé composé) : auxiliaire avoir/être + participe passé."};
        // Same row with U+2019 in the sentence: the auxiliary must be recognised with either
        // apostrophe, giving the same three lines.
        QTest::addRow("mangé after j’ai (typographic apostrophe)")
            << "mangé" << "j’ai mangé" << "manger" << "" << false
            << QStringList{"Verbe « manger » — participe passé masculin singulier.",
                           "→ Participe Passé : temps composés (avec avoir/être), voix passive ou adjectif.",
                           "→ Ici, temps composé (ex. passé composé) : auxiliaire avoir/être + participe passé."};
        // The word is matched and also printed with the straight apostrophe, whichever one the
        // text used.
        QTest::addRow("l’ (typographic apostrophe)")
            << "l’" << "l’homme" << "" << "" << false
            << QStringList{"« l' » : article ou pronom COD (le/la) élidé devant une voyelle."};
        // falloir earns a third line of its own, after the description of the form and the use of
        // its tense.
        QTest::addRow("faut") << "faut" << "il faut partir" << "falloir" << "" << false
                              << QStringList{"Verbe « falloir » — indicatif présent, 3e pers. du singulier (il/elle/on).",
                                             "→ Indicatif Présent : action actuelle, habitude ou vérité générale.",
                                             "→ Verbe impersonnel : toujours avec « il » qui ne remplace rien (il faut, il faudrait)."};
        // A known infinitive outranks the gloss, so "nom masculin" adds no gender line. The five
        // readings of "parle" are joined with "ou" into one entry, while only the first one's
        // tense is explained.
        QTest::addRow("verb form with a noun gloss: no gender")
            << "parle" << "il parle" << "parler" << "nom masculin" << false
            << QStringList{"Verbe « parler » — indicatif présent, 1re pers. du singulier (je) ou indicatif présent, "
                           "3e pers. du singulier (il/elle/on) ou subjonctif présent, 1re pers. du singulier (je) ou "
                           "subjonctif présent, 3e pers. du singulier (il/elle/on) ou impératif, 2e pers. du singulier (tu).",
                           "→ Indicatif Présent : action actuelle, habitude ou vérité générale."};
        // Two separate markers give one gender, and the feminine wins even though the masculine is
        // written first. The joint marker "n. m. et f." in the next row gives both.
        QTest::addRow("both markers: feminine first, as the nature label")
            << "voile" << "la voile" << "" << "nom masculin ; nom féminin" << false
            << QStringList{"Genre : féminin (une / la)."};
        QTest::addRow("n. m. et f. is both") << "élève" << "un élève" << "" << "n. m. et f. pupil" << false
                                             << QStringList{"Genre : masculin ou féminin (un / une, le / la)."};
        // With neither infinitive nor gloss, the tagger's word class is the only source left for a
        // note.
        QTest::addRow("tagged noun") << "chat" << "le chat" << "" << "" << true << QStringList{"Nature : nom."};
        // When nothing applies the list holds one fallback sentence, so there is still something
        // to show.
        QTest::addRow("nothing") << "zzz" << "" << "" << "" << false
                                 << QStringList{"Pas de remarque de grammaire particulière pour ce mot."};
    }
    void french()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, infinitive);
        QFETCH(QString, gloss);
        QFETCH(bool, noun);
        QFETCH(QStringList, expected);
        FakeWordTagger tagger;
        if (noun)
            tagger.setClass(word, QStringLiteral("fr"), WordTagger::LexicalClass::Noun);
        // The columns hold plain strings, so an empty one stands for "not known" and is turned
        // into nullopt here.
        const QStringList got = GrammarNotes::french(
            word, sentence, infinitive.isEmpty() ? std::nullopt : std::optional<QString>(infinitive),
            gloss.isEmpty() ? std::nullopt : std::optional<QString>(gloss), conj, &tagger);
        QCOMPARE(got, expected);
    }

    void english_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("expected");
        // "went" is only the preterite of go, so no participle is mentioned; the irregular verb's
        // three parts follow on a line of their own.
        QTest::addRow("went") << "went" << "go"
                              << QStringList{"Verbe « to go » — prétérit (passé simple) : action passée terminée.",
                                             "→ Verbe irrégulier : go – went – gone."};
        // The preterite of be has two forms, and "were" must be found in the pair "was/were".
        QTest::addRow("were") << "were" << "be"
                              << QStringList{"Verbe « to be » — prétérit (passé simple) : action passée terminée.",
                                             "→ Verbe irrégulier : be – was/were – been."};
        QTest::addRow("the") << "the" << "" << QStringList{"« the » : article défini « le / la / les »."};
        // The curly apostrophe is matched as a straight one and printed that way, as in the French
        // row for "l'".
        QTest::addRow("it’s") << "it’s" << "" << QStringList{"« it's » : contraction de « it is » ou « it has »."};
        // A regular verb has one form for preterite and participle, so both readings share one
        // entry, separated by a semicolon, and no line on irregular verbs follows.
        QTest::addRow("stopped") << "stopped" << "stop"
                                 << QStringList{"Verbe « to stop » — prétérit (passé simple) : action passée terminée ; "
                                                "participe passé : present perfect (have + …) ou passif (be + …)."};
    }
    void english()
    {
        QFETCH(QString, word);
        QFETCH(QString, base);
        QFETCH(QStringList, expected);
        // The word also serves as the second argument, and the null at the end means the notes
        // must come from the word and its base alone.
        QCOMPARE(GrammarNotes::english(word, word, base.isEmpty() ? std::nullopt : std::optional<QString>(base), nullptr),
                 expected);
    }

    void chinese_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QStringList>("expected");
        // The gloss starting with "CL:" gives the classifier, and its numbered pinyin "ben3" is
        // shown as "běn". The example is built from 一, the classifier and the word: 一本书.
        QTest::addRow("书") << "书" << EntryList{{"書", "书", "shu1", {"book", "CL:本[ben3]"}}}
                           << QStringList{"Classificateur(s) : 本 (běn) — ex. 一本书"};
        // Of "個|个" the simplified half after the bar is used. Each entry contributes its own
        // classifier, but the example is built only once.
        QTest::addRow("two 个") << "人" << EntryList{{"人", "人", "ren2", {"CL:個|个[ge4]"}}, {"人", "人", "ren2", {"CL:個|个[ge4]"}}}
                               << QStringList{"Classificateur(s) : 个 (gè), 个 (gè) — ex. 一个人"};
        // The fixed note on 了 comes first; then the marks in brackets in the glosses, "(particle)"
        // and "(coll.)", are gathered into one line of French labels.
        QTest::addRow("了 with a mark") << "了" << EntryList{{"了", "了", "le5", {"(particle) completed action", "(coll.) x"}}}
                                       << QStringList{"« 了 » : particule d'aspect : action accomplie (après le verbe) ou "
                                                      "changement de situation (en fin de phrase).",
                                                      "Indications : particule, registre familier."};
        // The fallback appears only because the entry has no classifier, no mark and no fixed note
        // for the word.
        QTest::addRow("plain word") << "猫" << EntryList{{"貓", "猫", "mao1", {"cat"}}}
                                    << QStringList{"Mot plein : pas de règle de grammaire particulière. Regarde les "
                                                   "exemples pour voir comment il s'emploie."};
    }
    void chinese()
    {
        QFETCH(QString, text);
        QFETCH(EntryList, entries);
        QFETCH(QStringList, expected);
        QCOMPARE(GrammarNotes::chinese(text, entries), expected);
    }
};

// Needs no graphical session, since the notes are plain strings and lists.
QTEST_GUILESS_MAIN(GrammarNotesTest)
#include "tst_grammarnotes.moc"
