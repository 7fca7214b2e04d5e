/*
 * Checks, on French and Russian sentences, whether the capital at a given place points to a name.
 * A row gives a text, a word and the expected answer; the test looks the word up and passes only
 * its offset, so marksName has to judge from the surrounding text.
 */
#include "sentencecapital.h"

#include <QTest>

// Which capitals mark a name: never the sentence's own.
class SentenceCapitalTest : public QObject
{
    Q_OBJECT

private slots:
    void marksName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("name");
        QTest::addRow("first word of the text") << "Nous partons à Marseille." << "Nous" << false;
        QTest::addRow("inside the sentence") << "Nous partons à Marseille." << "Marseille" << true;
        QTest::addRow("first word of the second sentence") << "Il pleut. Nous restons." << "Nous" << false;
        QTest::addRow("after a question mark") << "Tu viens ? Demain, peut-être." << "Demain" << false;
        QTest::addRow("after an ellipsis") << u"Bon… Voilà Paris."_qs << "Voilà" << false;
        QTest::addRow("after an opening quote") << u"« Aujourd’hui, maman est morte. »"_qs
                                                << u"Aujourd’hui"_qs << false;
        QTest::addRow("quoted speech after a colon") << u"Il dit : « Demain, Lyon. »"_qs << "Demain" << false;
        // A colon alone does not start a sentence, so Lyon counts as a name; in the row above, the
        // opening quote after the colon does.
        QTest::addRow("a name after a colon") << "Trois villes : Lyon, Lille et Nice." << "Lyon" << true;
        QTest::addRow("after a line break") << "un titre\nPartons vite" << "Partons" << false;
        // After a comma a capital would normally count, but here the whole sentence is in capitals
        // and the letter tells nothing. NASA below stands among small letters and does count.
        QTest::addRow("a sentence in capitals") << u"AUJOURD’HUI, RELÂCHE POUR TOUS."_qs << "RELÂCHE" << false;
        QTest::addRow("its first word in capitals") << u"AUJOURD’HUI, nous partons."_qs << u"AUJOURD’HUI"_qs
                                                    << false;
        QTest::addRow("an acronym in running text") << "Elle travaille à la NASA depuis." << "NASA" << true;
        QTest::addRow("after a comma") << "Le soir, Marie lit." << "Marie" << true;
        QTest::addRow("a small letter") << "Le soir, marie-toi." << "marie-toi" << false;
        QTest::addRow("Russian, first word") << u"Сегодня Москва спит."_qs << u"Сегодня"_qs << false;
        QTest::addRow("Russian, inside") << u"Сегодня Москва спит."_qs << u"Москва"_qs << true;
    }
    void marksName()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        // indexOf finds the first occurrence, so a row's word must not appear earlier in its text.
        // The check below stops a mistyped row, whose -1 would otherwise be answered with true.
        const qsizetype at = text.indexOf(word);
        QVERIFY(at >= 0);
        // QTEST compares with the row's "name" column directly, so that column needs no QFETCH.
        QTEST(SentenceCapital::marksName(text, at), "name");
    }

    void aPlaceOutsideTheTextTellsNothing()
    {
        // Offsets before or past the text give true: without context, the capital is taken as a
        // name's.
        QVERIFY(SentenceCapital::marksName(QString(), -1));
        QVERIFY(SentenceCapital::marksName(QStringLiteral("Paris"), 9));
    }
};

QTEST_GUILESS_MAIN(SentenceCapitalTest)
#include "tst_sentencecapital.moc"
