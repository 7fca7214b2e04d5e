// Everyday words whose rest gave nothing, read by the program's own classes
// over the data that scripts/build-data.sh builds (data/generated) and the
// desktop's dictionaries, through the bubble's path (tests/bubblepath.h): a
// Polish verb form shows its verb's entry, and an English word that no
// dictionary defines still has its bubble, with its class and its
// pronunciation, by accessible text and by pixels; a French verb form
// shows its verb's conjugation.

#include "bubblepath.h"
#include "dictddictionaries.h"
#include "extras/extrastestenv.h"
#include "ocrpasses.h"
#include "systemdictionaries.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kData = QStringLiteral(ORLYN_BUILT_DATA);

// The words of a bubble's sense lines, in lower case.
QStringList glossWords(const QString &senses)
{
    static const QRegularExpression wordSplit(QStringLiteral("[^\\p{L}]+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    return senses.toLower().split(wordSplit);
}

} // namespace

class EverydayFormsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ExtrasTestEnv> env;
    std::shared_ptr<SystemDictionaries> before;

private slots:
    void initTestCase()
    {
        for (const char *path : {"/usr/share/hunspell/pl_PL.dic", "/usr/share/dictd/wn.index"})
            if (!QFile::exists(QString::fromLatin1(path)))
                QFAIL(qPrintable(QStringLiteral("a desktop dictionary is missing: %1 (scripts/install-deps.sh)")
                                     .arg(QString::fromLatin1(path))));
        if (!QFile::exists(kData + QStringLiteral("/pl-dict.tsv")))
            QFAIL("the built data is missing: run ./scripts/build-data.sh before the tests");
        env = std::make_unique<ExtrasTestEnv>();
        const QString missing = BubblePath::install(kData);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The desktop's dictionaries, as the program reads them.
        before = SystemDictionaries::installed();
        SystemDictionaries::install(std::make_shared<DictdDictionaries>());
    }
    void cleanupTestCase() { SystemDictionaries::install(before); }

    // A Polish verb form in its sentence shows its verb's entry, whichever
    // other word the dictionary also spells so (szyją: szyja's instrumental,
    // grają: graja's) and whatever its tense and person.
    void polishVerbFormsShowTheirVerb_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("gloss");
        const auto add = [](const char *word, const char *sentence, const char *verb, const char *gloss) {
            QTest::addRow("%s in «%s»", word, sentence) << QString::fromUtf8(sentence) << QString::fromUtf8(word)
                                                       << QString::fromUtf8(verb) << QString::fromUtf8(gloss);
        };
        // The third person plural, -ą and -ją.
        add("szyją", "Krawcowe szyją płaszcze.", "szyć", "sew");
        add("grają", "Wieczorem grają w karty.", "grać", "play");
        add("czytają", "Uczniowie czytają książki.", "czytać", "read");
        add("piszą", "Dzieci piszą list.", "pisać", "write");
        add("niosą", "Tragarze niosą walizki.", "nieść", "carry");
        add("pracują", "Rodzice pracują w biurze.", "pracować", "work");
        add("patrzą", "Oni patrzą w okno.", "patrzeć", "look");
        // Verbs whose present no affix rule gives.
        add("mają", "Sąsiedzi mają psa.", "mieć", "have");
        add("idą", "Turyści idą do muzeum.", "iść", "go");
        add("śpią", "Koty śpią na kanapie.", "spać", "sleep");
        // The past, with and without a person's ending.
        add("grał", "Wczoraj grał na gitarze.", "grać", "play");
        add("tańczyły", "Dziewczyny tańczyły całą noc.", "tańczyć", "dance");
        add("mieszkaliśmy", "Mieszkaliśmy w Krakowie.", "mieszkać", "live");
    }
    void polishVerbFormsShowTheirVerb()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, verb);
        QFETCH(QString, gloss);
        const BubbleShown shown = BubblePath::rest(sentence, word, 0, BubblePath::reading(QStringLiteral("pl")));
        const QString senses = shown.senses.join(QStringLiteral(" ¶ "));
        const QString told = shown.describe() + QStringLiteral(" — ") + senses;
        QVERIFY2(shown.result && OcrPasses::isDictionaryWord(*shown.result), qPrintable(told));
        QCOMPARE(shown.lang(), QStringLiteral("pl"));
        QCOMPARE(shown.headword(), verb);
        QVERIFY2(glossWords(senses).contains(gloss), qPrintable(told));
    }

    // An English word that no dictionary defines (a pronoun, a
    // conjunction) still has its bubble, as other words do: its class and
    // its pronunciation. A read by pixels takes it as a word, as it takes a
    // defined one.
    void anEnglishWordWithoutEntryHasItsBubble_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("nature");
        QTest::addRow("Nobody") << "Nobody answered the phone." << "Nobody" << "pronom";
        QTest::addRow("everyone") << "I thanked everyone at the party." << "everyone" << "pronom";
        QTest::addRow("Someone") << "Someone left the door open." << "Someone" << "pronom";
        QTest::addRow("anybody") << "Did anybody call me?" << "anybody" << "pronom";
        QTest::addRow("themselves") << "The children dressed themselves." << "themselves" << "pronom";
    }
    void anEnglishWordWithoutEntryHasItsBubble()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, nature);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result, qPrintable(sentence));
        QVERIFY2(shown.lang() == QStringLiteral("en"), qPrintable(shown.describe()));
        QVERIFY2(shown.nature == std::optional(nature), qPrintable(shown.describe()));
        QVERIFY2(!shown.ipa().isEmpty(), qPrintable(shown.describe()));
        QVERIFY2(OcrPasses::isKnownWord(*shown.result), qPrintable(shown.describe()));
    }

    // A French verb form after its subject shows its verb's conjugation, its
    // own form among the table's lines, whatever the verb's group, tense and
    // person: the tables a rest reads where they lie in their file.
    void frenchVerbFormsShowTheirConjugation_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("verb");
        const auto add = [](const char *word, const char *sentence, const char *verb) {
            QTest::addRow("%s in «%s»", word, sentence)
                << QString::fromUtf8(sentence) << QString::fromUtf8(word) << QString::fromUtf8(verb);
        };
        add("mangeons", "Nous mangeons à midi.", "manger");
        add("finissent", "Les élèves finissent leurs devoirs.", "finir");
        add("prenais", "Je prenais le train chaque matin.", "prendre");
        add("veux", "Je veux un café.", "vouloir");
        add("dormez", "Vous dormez bien ?", "dormir");
        add("choisiras", "Tu choisiras demain.", "choisir");
        add("buvons", "Nous buvons du thé.", "boire");
        add("achète", "Elle achète des pommes.", "acheter");
        add("appelle", "Il appelle sa mère.", "appeler");
        add("répondent", "Ils répondent vite.", "répondre");
        add("sommes", "Nous sommes en retard.", "être");
        add("iront", "Ils iront à la plage.", "aller");
    }
    void frenchVerbFormsShowTheirConjugation()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, verb);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.lang() == u"fr", qPrintable(shown.describe()));
        QVERIFY2(shown.result->conj, qPrintable(shown.describe()));
        QCOMPARE(shown.result->conj->infinitive, verb);
        QStringList lines;
        for (const auto &tense : shown.result->conj->tenses)
            lines << tense.second;
        // A whole line matches: the form ends it, after its pronoun.
        const QRegularExpression asAWord(QStringLiteral("(.*[ '])?%1").arg(QRegularExpression::escape(word)));
        QVERIFY2(lines.indexOf(asAWord) >= 0, qPrintable(lines.join(u'|')));
    }

    // A misreading that no lexicon spells is no word for a read by pixels.
    void aMisreadingIsNoWord_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addRow("English") << "Tbe qirl sat down." << "qirl";
        QTest::addRow("French") << "Il écrivalt des lettres." << "écrivalt";
    }
    void aMisreadingIsNoWord()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(!shown.result || !OcrPasses::isKnownWord(*shown.result), qPrintable(shown.describe()));
    }
};

QTEST_MAIN(EverydayFormsTest)
#include "tst_everydayforms.moc"
