#include "amounttopic.h"

#include <QTest>

// What a sentence speaks of where a word names both a currency and a weight,
// in the languages whose texts write such words.
class AmountTopicTest : public QObject
{
    Q_OBJECT

private slots:
    void of_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("topic");
        const int money = int(AmountTopic::Topic::Money), weight = int(AmountTopic::Topic::Weight),
                  none = int(AmountTopic::Topic::None);
        QTest::addRow("fr, a price") << "Le billet m'a coûté 12 livres." << money;
        QTest::addRow("fr, spent") << "Nous avons dépensé 300 livres à Londres." << money;
        QTest::addRow("fr, weighed") << "Le poisson pesait 4 livres." << weight;
        QTest::addRow("fr, neither") << "J'ai rangé trois livres." << none;
        QTest::addRow("en, rent") << "The rent is 900 pounds." << money;
        QTest::addRow("en, owed") << "He owes me ten pounds." << money;
        QTest::addRow("en, heavy") << "The box is heavy: twenty pounds." << weight;
        QTest::addRow("en, a word inside another") << "Repayment of five pounds." << none;
        QTest::addRow("en, both: the weight") << "Apples cost 2 dollars and weigh a pound." << weight;
        QTest::addRow("zh, spent") << "他在伦敦花了五十英镑。" << money;
        QTest::addRow("zh, body weight") << "他的体重是一百六十磅。" << weight;
        QTest::addRow("ja, paid") << "ホテルに100ポンド払った。" << money;
        QTest::addRow("ja, heavy") << "この荷物は重い。10ポンドある。" << weight;
        QTest::addRow("ja, neither") << "ポンドは英国の単位です。" << none;
    }
    void of()
    {
        QFETCH(QString, sentence);
        QFETCH(int, topic);
        QCOMPARE(int(AmountTopic::of(sentence)), topic);
    }

    void namesPound_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("pound");
        QTest::addRow("figures before it") << "Le poisson pesait 4 livres." << "livres" << true;
        QTest::addRow("a cardinal in words") << "Il a payé quinze livres." << "livres" << true;
        QTest::addRow("une, the feminine") << "Achète une livre de beurre, c'est lourd." << "livre" << true;
        QTest::addRow("no number counts it") << "Ce livre coûte cher, 30 euros." << "livre" << false;
        QTest::addRow("a sentence of neither") << "J'ai rangé trois livres." << "livres" << false;
        QTest::addRow("English, a pound") << "A pound of cheese weighs more than you think." << "pound" << true;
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
};

QTEST_GUILESS_MAIN(AmountTopicTest)
#include "tst_amounttopic.moc"
