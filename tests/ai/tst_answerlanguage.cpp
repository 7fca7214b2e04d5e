/*
 * Checks the guard that tells whether an answer came in another language than the interface's.
 * guard() sets the interface language, then passes the answer to answerLanguageGuard(), where true
 * means wrong. Rows for Chinese, Thai and Russian turn on the script of the letters; those for
 * French, English and Polish need the words themselves, as all three use Latin letters. blocks()
 * checks the counting helpers directly.
 */
#include "aitestenv.h"
#include "answerlanguage.h"

// The local test for an answer in the wrong language, per interface language.
class AnswerLanguageTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    static QString latin(int n) { return QString(n, u'a'); }
    static QString han(int n) { return QString(n, QChar(0x4E2D)); }
    static QString thai(int n) { return QString(n, QChar(0x0E01)); }

private slots:
    void initTestCase() { env.install(); }

    void guard_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("wrong");
        QTest::addRow("zh: 70 Latin, 20 Han") << "zh" << latin(70) + han(20) << false;
        QTest::addRow("zh: 70 Latin, 10 Han") << "zh" << latin(70) + han(10) << true;
        // The answer holds 60 Han characters in all, yet one line of 48 Latin letters without Han
        // is enough to make it wrong. The next row has a line of 39 and passes.
        QTest::addRow("zh: one French line without Han")
            << "zh-Hant" << han(30) + "\n" + "Ceci est une ligne francaise avec beaucoup de lettres ici" + "\n" + han(30) << true;
        QTest::addRow("zh: a Latin line of 39 letters") << "zh" << han(30) + "\n" + latin(39) << false;
        // The 80 Latin letters stand between « and », so they are a quotation and don't weigh
        // against the 20 Han characters.
        QTest::addRow("zh: quoted French does not count")
            << "zh" << han(20) + "「" + "« " + latin(80) + " »" << false;
        // Below 60 Latin letters the answer passes even with no Thai at all. From 60 on Thai is
        // required: 19 characters are too few, 20 are enough.
        QTest::addRow("th: 59 Latin letters, no Thai") << "th" << latin(59) << false;
        QTest::addRow("th: 60 Latin, 19 Thai") << "th" << latin(60) + thai(19) << true;
        QTest::addRow("th: 60 Latin, 20 Thai") << "th" << latin(60) + thai(20) << false;
        QTest::addRow("ru: Latin answer") << "ru" << latin(90) << true;
        QTest::addRow("fr: six English words, two French")
            << "fr" << "the word is used here with the verb de la" << true;
        QTest::addRow("fr: five English words") << "fr" << "the word is used here" << false;
        QTest::addRow("fr: English only in « »")
            << "fr" << "Exemple : « the word is used here with the verb » et voilà" << false;
        QTest::addRow("fr: English only in quotes")
            << "fr" << "Exemple : \"the word is used here with the verb\" et **this is the meaning of it**" << false;
        QTest::addRow("en: long French answer")
            << "en" << "Ce mot veut dire partir : on l'emploie quand quelqu'un quitte un endroit pour aller ailleurs, souvent sans revenir." << true;
        QTest::addRow("en: short French answer, few function words") << "en" << "Partir, quitter un endroit." << false;
        QTest::addRow("en: English answer")
            << "en" << "This word means to leave: it is used when someone goes away from a place, often for good." << false;
        // Too short to judge, so it passes although it is English; the longer English answer below
        // is caught.
        QTest::addRow("pl: short English") << "pl" << "This is short." << false;
        QTest::addRow("pl: long English")
            << "pl" << "This word means to leave: it is used when someone goes away from a place, often for good and ever." << true;
        QTest::addRow("pl: long Polish")
            << "pl" << "To słowo oznacza odejść: używa się go, gdy ktoś opuszcza jakieś miejsce, często na zawsze i bez powrotu." << false;
    }
    void guard()
    {
        QFETCH(QString, ui);
        QFETCH(QString, answer);
        QFETCH(bool, wrong);
        env.reset({{"uiLang", ui}});
        QCOMPARE(AI::answerLanguageGuard(answer), wrong);
    }

    void blocks()
    {
        // 𝄞 takes two UTF-16 units, so the text has to be read by code point; only б and в lie in
        // the range.
        QCOMPARE(AI::scalarsInRange(QStringLiteral("aб𝄞вc"), 0x0400, 0x04FF), QStringLiteral("бв"));
        QCOMPARE(AI::scalarsInRange(QString(), 0, 0x10FFFF), QString());
        // The titlecase letter ǅ counts as a Latin letter, while the Han and Cyrillic letters, the
        // digit and the punctuation are dropped.
        QCOMPARE(AI::latinLetters(QStringLiteral("Ça, ǅ! 中б1")), QStringLiteral("Çaǅ"));
        // Case is ignored and repeats count: the same word six times is enough.
        QVERIFY(AI::functionWordMajority("The the the the the the", AI::englishFunctionWords(), AI::frenchFunctionWords()));
        // Six English words against three French ones are not a sufficient majority.
        QVERIFY(!AI::functionWordMajority("the is of to with for le la les", AI::englishFunctionWords(), AI::frenchFunctionWords()));
        QCOMPARE(AI::frenchFunctionWords().size(), 40);
        QCOMPARE(AI::englishFunctionWords().size(), 28);
    }
};

QTEST_GUILESS_MAIN(AnswerLanguageTest)
#include "tst_answerlanguage.moc"
