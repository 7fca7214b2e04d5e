/*
 * Feeds sentences to the recognizer and checks its best guess within a list of allowed languages.
 * A table drives the main check, and a separate one asks for zero guesses. Each call uses a fresh
 * recognizer, so no state passes between rows.
 */
#include "cld2languagerecognizer.h"

#include <QTest>

// Language guesses from the Compact Language Detector 2 on whole sentences.
class Cld2LanguageRecognizerTest : public QObject
{
    Q_OBJECT

private slots:
    void sentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("constraints");
        QTest::addColumn<QString>("first"); // empty: no hypothesis
        QTest::addColumn<double>("atLeast");
        const QStringList all{"pl", "fr", "en"};
        QTest::addRow("English") << "The cat sat on the mat in the kitchen today." << all << "en" << 0.9;
        QTest::addRow("French") << "Il fait beau aujourd'hui, allons nous promener dans le parc." << all << "fr"
                                << 0.9;
        QTest::addRow("Polish") << "Ten bank jest bardzo duży i stary, ale ładny." << all << "pl" << 0.8;
        // The sentence of the row above, with Polish not allowed: the answer must be empty, not
        // the better of French and English.
        QTest::addRow("outside the constraints") << "Ten bank jest bardzo duży i stary, ale ładny."
                                                 << QStringList{"fr", "en"} << "" << 0.0;
        QTest::addRow("one word is undecided") << "Paris" << all << "" << 0.0;
    }
    void sentences()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, constraints);
        QFETCH(QString, first);
        QFETCH(double, atLeast);
        const auto hs = Cld2LanguageRecognizer().hypotheses(text, constraints, 2);
        // A row without an expected language wants an empty list; returning here keeps first()
        // from being called on it.
        if (first.isEmpty()) {
            QVERIFY(hs.isEmpty());
            return;
        }
        QVERIFY(!hs.isEmpty());
        QCOMPARE(hs.first().lang, first);
        QVERIFY2(hs.first().probability >= atLeast, qPrintable(QString::number(hs.first().probability)));
        QVERIFY(hs.first().probability <= 1.0);
    }

    void maxCountHolds()
    {
        // The table expects English for this same sentence, so here it is the limit of 0 that must
        // empty the list.
        QVERIFY(Cld2LanguageRecognizer()
                    .hypotheses(QStringLiteral("The cat sat on the mat in the kitchen today."), {"en"}, 0)
                    .isEmpty());
    }
};

QTEST_GUILESS_MAIN(Cld2LanguageRecognizerTest)
#include "tst_cld2languagerecognizer.moc"
