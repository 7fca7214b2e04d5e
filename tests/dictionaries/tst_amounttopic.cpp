/*
 * Checks how AmountTopic decides whether a sentence, or one pound word in it, speaks of money, of
 * weight or of neither. Each test slot is run once per row that its _data slot adds, and the rows
 * mix languages so that one set of expectations covers them all. The first pair judges a whole
 * sentence; the next two judge a word at its place through WordInSentence::first; then come the
 * pounds counted in a longer text and the wording of a dictionary sense. The slots share no state,
 * so rows and slots can be added in any order.
 */
#include "amounttopic.h"

#include <QTest>

// Money or weight, where a word names both a currency and a weight: the
// sentence's structure tells, in every language whose texts write such
// words.
class AmountTopicTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before of() and hands it the rows one by one. The column names and types
    // have to agree with the QFETCH lines there, or the run stops at the first row.
    void of_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("topic");
        const int money = int(AmountTopic::Topic::Money), weight = int(AmountTopic::Topic::Weight),
                  none = int(AmountTopic::Topic::None);
        QTest::addRow("fr, a price") << "Le billet m'a coûté 12 livres." << money;
        QTest::addRow("fr, spent") << "Nous avons dépensé 300 livres à Londres." << money;
        QTest::addRow("fr, weighed") << "Le poisson pesait 4 livres." << weight;
        // Livres can be books as well as pounds. A number in front is not enough: without a sign
        // of price or weight in the sentence the answer stays None.
        QTest::addRow("fr, neither") << "J'ai rangé trois livres." << none;
        QTest::addRow("en, rent") << "The rent is 900 pounds." << money;
        QTest::addRow("en, owed") << "He owes me ten pounds." << money;
        QTest::addRow("en, heavy") << "The box is heavy: twenty pounds." << weight;
        // The letters of "payment" stand inside "Repayment", and they must not count as a sign of
        // money: signs are matched as words, not as runs of letters.
        QTest::addRow("en, a word inside another") << "Repayment of five pounds." << none;
        // "cost" and "dollars" point to money, "weigh" to weight. When both are present the weight
        // has precedence.
        QTest::addRow("en, both: the weight") << "Apples cost 2 dollars and weigh a pound." << weight;
        QTest::addRow("zh, spent") << "他在伦敦花了五十英镑。" << money;
        QTest::addRow("zh, body weight") << "他的体重是一百六十磅。" << weight;
        QTest::addRow("ja, paid") << "ホテルに100ポンド払った。" << money;
        QTest::addRow("ja, heavy") << "この荷物は重い。10ポンドある。" << weight;
        // The pound is named as a unit, with no figure, payment or heaviness beside it.
        QTest::addRow("ja, neither") << "ポンドは英国の単位です。" << none;
    }
    void of()
    {
        QFETCH(QString, sentence);
        QFETCH(int, topic);
        // The topic passes through the table as an int, so both sides are a built-in type whose
        // values QCOMPARE prints when they differ.
        QCOMPARE(int(AmountTopic::of(sentence)), topic);
    }

    // The pound word where it stands: a quantity of goods or a body weight
    // is a weight, a price or a payment money, whichever verb the sentence
    // has beside.
    void ofPlacedWord_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("topic");
        const int money = int(AmountTopic::Topic::Money), weight = int(AmountTopic::Topic::Weight),
                  none = int(AmountTopic::Topic::None);
        // Builds a row from plain literals. The word is given in the form the sentence has, фунта
        // or фунтов, not as a dictionary headword.
        const auto add = [](const char *sentence, const char *word, int topic) {
            QTest::addRow("%s in «%s»", word, sentence) << QString::fromUtf8(sentence) << QString::fromUtf8(word)
                                                       << topic;
        };
        // English
        add("I bought two pounds of cherries at the market.", "pounds", weight);
        // No verb of weighing here: the baby is what makes seven pounds a weight. The French,
        // Russian and Polish rows about a child ask the same.
        add("The baby was fine, seven pounds.", "pounds", weight);
        add("The newborn came out healthy: eight pounds.", "pounds", weight);
        add("A pound of butter is enough for the cake.", "pound", weight);
        add("My ticket to Leeds cost 40 pounds.", "pounds", money);
        add("They charged me twelve pounds for parking.", "pounds", money);
        // Neither a verb of paying nor one of costing: the other sum in the sentence, £20, stands
        // beside the 25 pounds.
        add("The taxi was £20, so 25 pounds with the tip.", "pounds", money);
        // Here "pounds" is a verb, so it has no topic at all.
        add("He pounds the table with his fist.", "pounds", none);
        // Set against the cherries above: the same verb and number, but no goods after the word,
        // so buying alone decides nothing.
        add("We bought two pounds at the fair.", "pounds", none);
        // French
        add("J'ai acheté 3 livres de pommes.", "livres", weight);
        add("Elle a pris deux livres de cerises au marché.", "livres", weight);
        add("Une livre d'oignons suffit.", "livre", weight);
        add("Le bébé allait bien, sept livres.", "livres", weight);
        add("Le taxi nous a coûté 25 livres.", "livres", money);
        add("On a dépensé 60 livres au pub.", "livres", money);
        // "de plus" has the shape of "de pommes", yet names no goods; the payment must win.
        add("Il a payé 5 livres de plus.", "livres", money);
        add("Il a lu trois livres cet été.", "livres", none);
        add("Elle a vendu deux livres hier.", "livres", none);
        // Russian: the goods in the genitive, with no preposition.
        add("Я купил три фунта муки.", "фунта", weight);
        add("Возьми фунт сыра на рынке.", "фунт", weight);
        add("Ребёнок родился здоровым, семь фунтов.", "фунтов", weight);
        add("Билет стоил 20 фунтов.", "фунтов", money);
        add("Мы заплатили 50 фунтов за ужин.", "фунтов", money);
        // A genitive follows the pound word, as the goods do in "фунта муки", but стерлингов makes
        // it the currency.
        add("Он получил 100 фунтов стерлингов.", "фунтов", money);
        // Polish
        add("Kupiłam dwa funty mąki.", "funty", weight);
        add("Poproszę funt sera.", "funt", weight);
        add("Dziecko urodziło się zdrowe, siedem funtów.", "funtów", weight);
        add("Obiad kosztował 18 funtów.", "funtów", money);
        add("Za bilet zapłaciłem 30 funtów.", "funtów", money);
        // The same "za bilet" as in the row before, without the verb of paying: the phrase alone
        // is not a sign of money.
        add("Mam 30 funtów za bilet.", "funtów", none);
        // Japanese
        add("ロンドンでホテルに80ポンド払った。", "ポンド", money);
        add("猫の体重は9ポンドだ。", "ポンド", weight);
        // Words that name no pound.
        add("Il a payé 12 euros.", "euros", none);
        // A quantity of goods, which would be a weight if the word were a pound word. The word
        // itself is checked, not only what surrounds it.
        add("Я купил три килограмма муки.", "килограмма", none);
    }
    void ofPlacedWord()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(int, topic);
        QCOMPARE(int(AmountTopic::of(WordInSentence::first(word, sentence))), topic);
    }

    // Whether the word at its place means a pound of either kind. Money and weight both give true,
    // so the rows only separate pounds from the other senses of the word, such as the French book.
    void namesPound_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("pound");
        QTest::addRow("figures before it") << "Le poisson pesait 4 livres." << "livres" << true;
        QTest::addRow("a cardinal in words") << "Il a payé quinze livres." << "livres" << true;
        QTest::addRow("une, the feminine") << "Achète une livre de beurre, c'est lourd." << "livre" << true;
        QTest::addRow("goods bought") << "J'ai acheté 3 livres de pommes." << "livres" << true;
        // The sentence has a price and a number, but 30 counts the euros and nothing counts
        // "livre", so it stays a book.
        QTest::addRow("no number counts it") << "Ce livre coûte cher, 30 euros." << "livre" << false;
        // The cardinal is there, but the sentence is of neither topic, and a number alone does not
        // make a pound.
        QTest::addRow("a sentence of neither") << "J'ai rangé trois livres." << "livres" << false;
        QTest::addRow("English, a pound") << "A pound of cheese weighs more than you think." << "pound" << true;
        QTest::addRow("Russian, a cardinal") << "Я купил три фунта муки." << "фунта" << true;
        QTest::addRow("Polish, a cardinal") << "Kupiłam dwa funty mąki." << "funty" << true;
        QTest::addRow("Japanese") << "ホテルに100ポンド払った。" << "ポンド" << true;
        QTest::addRow("not a pound word") << "Il a payé 12 euros." << "euros" << false;
    }
    void namesPound()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(bool, pound);
        QCOMPARE(AmountTopic::namesPound(WordInSentence::first(word, sentence)), pound);
    }

    // Where the pounds of money stand, for the money reader that converts
    // them and leaves the weights to the units'.
    void poundsOfMoney_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addRow("two paid") << "We paid 10 pounds and then 20 pounds." << 2;
        // The verb is one of buying, yet 2 pounds of pears is a weight, so the money reader gets
        // nothing to convert.
        QTest::addRow("goods, though bought") << "I bought 2 pounds of pears." << 0;
        // Each pound is judged by its own surroundings: 4 livres is the price and counts, 2 livres
        // de poires is goods and does not, which leaves 1.
        QTest::addRow("a price and goods") << "Il a payé 4 livres pour 2 livres de poires." << 1;
    }
    void poundsOfMoney()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(AmountTopic::pounds(text, AmountTopic::Topic::Money).size(), count);
    }

    // Here the input is the text of a dictionary sense rather than a sentence. Both the singular
    // and the plural count, but only as a whole word: "compound" ends in the same letters and must
    // give false.
    void senseNamesPound_data()
    {
        QTest::addColumn<QString>("sense");
        QTest::addColumn<bool>("pound");
        QTest::addRow("the pound") << "nom — pound" << true;
        QTest::addRow("pounds") << "unit: pounds sterling" << true;
        QTest::addRow("the book") << "nom — book" << false;
        QTest::addRow("a word inside another") << "compound" << false;
    }
    void senseNamesPound()
    {
        QFETCH(QString, sense);
        QFETCH(bool, pound);
        QCOMPARE(AmountTopic::senseNamesPound(sense), pound);
    }
};

// Runs on a QCoreApplication, so no display is needed. The class is declared in a .cpp file, which
// is why its moc output has to be included after it.
QTEST_GUILESS_MAIN(AmountTopicTest)
#include "tst_amounttopic.moc"
