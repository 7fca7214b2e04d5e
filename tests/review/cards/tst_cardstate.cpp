/*
 * Drives a CardState over a word store and a fake AI, and compares what the card shows with what
 * the saved file holds. FakeReviewAI keeps the callbacks in checks, so a test asks with recheck(),
 * looks at the waiting state, then plays the answer by calling the callback itself. An accepted
 * answer is stored and leaves a proposal and an undo on the card; show() for another word drops
 * both.
 */
#include "cardstate.h"
#include "reviewfixture.h"
#include "reviewsession.h"

#include <QtTest>

using namespace ReviewFixture;

// The card's meaning check and correction, and its state that belongs to the
// word it was set for.
class CardStateTest : public QObject
{
    Q_OBJECT

    static SavedWord withSentence(const QString &text)
    {
        SavedWord w = old(text, 1);
        w.context = QStringLiteral("Le ") + text + QStringLiteral(" dort.");
        w.definition = QStringLiteral("meaning of ") + text;
        return w;
    }

private slots:
    void checkThenTakeBack()
    {
        ReviewSetup s;
        const SavedWord a = withSentence(QStringLiteral("chat"));
        WordStore &store = s.with({a});
        // The raw bytes are kept rather than the decoded word, so that a field left behind as
        // empty instead of absent fails the comparison after takeBack().
        const QByteArray before = s.file();
        FakeReviewAI ai;
        CardState card(store, ai);
        card.show(a);
        card.recheck(a, a.context);
        QVERIFY(card.checking());
        QCOMPARE(ai.checks.size(), 1);
        // The pair is the sentence's meaning, then the word's. An accepted answer is written to
        // disk at once: cat replaces the definition, and the sentence goes to sentenceMeaning.
        ai.checks.first()(std::make_pair(QStringLiteral("The cat sleeps."), QStringLiteral("cat")));
        QVERIFY(!card.checking());
        QCOMPARE(card.proposal()->sentence, QStringLiteral("The cat sleeps."));
        QCOMPARE(s.onDisk().first().definition, QStringLiteral("cat"));
        QCOMPARE(s.onDisk().first().sentenceMeaning, std::optional<QString>(QStringLiteral("The cat sleeps.")));
        card.takeBack();
        QVERIFY(!card.proposal());
        QCOMPARE(s.file(), before); // byte for byte, the absent translation absent again
    }

    // Each row is a failure message that arrives in the place of the sentence's meaning, with an
    // empty word line. By its type it is an ordinary answer, so it has to be told apart by its
    // text.
    void failureAnswersStoreNothing_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addRow("network failure") << "⚠️ Pas de réseau" << "";
        QTest::addRow("key failure") << "⚠️ Clé API manquante" << "";
        QTest::addRow("pause") << "⏸ L'IA est en pause" << "";
        QTest::addRow("dash") << "—" << "";
    }
    void failureAnswersStoreNothing()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        ReviewSetup s;
        const SavedWord a = withSentence(QStringLiteral("chat"));
        WordStore &store = s.with({a});
        const QByteArray before = s.file();
        FakeReviewAI ai;
        CardState card(store, ai);
        card.recheck(a, a.context);
        ai.checks.first()(std::make_pair(sentence, word));
        QCOMPARE(s.file(), before);
        QVERIFY(!card.proposal());
        QVERIFY(!card.checking());
        // Emptied so that first() is the second request's callback, which is there only if the
        // failed check let the card ask again. It then gets no pair at all, the other form a
        // failure can take.
        ai.checks.clear();
        card.recheck(a, a.context);
        ai.checks.first()(std::nullopt);
        QCOMPARE(s.file(), before);
    }

    // An answer can be good in one half: the sentence's meaning is stored, while the empty word
    // line leaves the definition the word already had.
    void emptyWordLineStoresTheSentenceOnly()
    {
        ReviewSetup s;
        const SavedWord a = withSentence(QStringLiteral("chat"));
        WordStore &store = s.with({a});
        FakeReviewAI ai;
        CardState card(store, ai);
        card.recheck(a, a.context);
        ai.checks.first()(std::make_pair(QStringLiteral("The cat sleeps."), QString()));
        QCOMPARE(s.onDisk().first().definition, a.definition);
        QCOMPARE(s.onDisk().first().sentenceMeaning, std::optional<QString>(QStringLiteral("The cat sleeps.")));
    }

    // Grade, move to the next card: the check's proposal and undo stay with
    // the word they were made for, and never touch the next one.
    void stateStaysWithItsWord()
    {
        ReviewSetup s;
        const SavedWord a = withSentence(QStringLiteral("chat"));
        SavedWord b = withSentence(QStringLiteral("chien"));
        // One hour later than a, so that the session gives a first and b after it.
        b.reviewDue = *b.reviewDue + 3600;
        WordStore &store = s.with({a, b});
        FakeReviewAI ai;
        CardState card(store, ai);
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        card.show(*session.current());
        QCOMPARE(card.wordId(), a.id);
        card.recheck(a, a.context);
        ai.checks.first()(std::make_pair(QStringLiteral("The cat sleeps."), QStringLiteral("cat")));
        QVERIFY(card.undo());
        session.answerCurrent(4);
        const SavedWord next = *session.current();
        QCOMPARE(next.id, b.id);
        // Just b's record is encoded: the whole file has already changed through a's check and
        // grade, so it can't serve as the reference.
        const QByteArray nextBefore = SavedWordFile::encode({s.onDisk().at(1)});
        card.show(next);
        QVERIFY(!card.proposal());
        QVERIFY(!card.undo());
        card.takeBack(); // "Annuler" on the next card has nothing to take back
        QCOMPARE(SavedWordFile::encode({s.onDisk().at(1)}), nextBefore);
        QCOMPARE(s.onDisk().at(0).definition, QStringLiteral("cat")); // the check stays on its word
    }

    // A check answered after the card moved on is kept on its own word, and
    // leaves the next card's state alone.
    void lateAnswerLandsOnItsWord()
    {
        ReviewSetup s;
        const SavedWord a = withSentence(QStringLiteral("chat"));
        const SavedWord b = withSentence(QStringLiteral("chien"));
        WordStore &store = s.with({a, b});
        FakeReviewAI ai;
        CardState card(store, ai);
        card.recheck(a, a.context);
        // The card moves on while the request for a is still open, so the answer has to find the
        // word it was asked for, not the one on show.
        card.show(b);
        ai.checks.first()(std::make_pair(QStringLiteral("The cat sleeps."), QStringLiteral("cat")));
        QVERIFY(!card.proposal());
        QVERIFY(!card.undo());
        QVERIFY(!card.checking());
        QCOMPARE(s.onDisk().at(0).definition, QStringLiteral("cat"));
        QCOMPARE(s.onDisk().at(1).definition, b.definition);
    }

    void correctionForm()
    {
        ReviewSetup s;
        SavedWord a = withSentence(QStringLiteral("chat"));
        a.sentenceAuto = QStringLiteral("auto");
        WordStore &store = s.with({a});
        FakeReviewAI ai;
        CardState card(store, ai);
        const CardState::Form f = card.toggleEditing(a);
        QVERIFY(card.editing());
        QCOMPARE(f.sentence, QStringLiteral("auto"));
        QCOMPARE(f.word, a.definition);
        // The form opened on the automatic translation, as no sentenceMeaning was saved. A
        // sentence of blanks counts as none: sentenceMeaning stays absent instead of becoming two
        // spaces, and sentenceAuto is left as it was.
        card.saveForm(a, QStringLiteral("  "), QStringLiteral("the cat"));
        QVERIFY(!card.editing());
        QCOMPARE(s.onDisk().first().definition, QStringLiteral("the cat"));
        QCOMPARE(s.onDisk().first().sentenceMeaning, std::nullopt);
        QCOMPARE(s.onDisk().first().sentenceAuto, std::optional<QString>(QStringLiteral("auto")));
    }
};

QTEST_GUILESS_MAIN(CardStateTest)
#include "tst_cardstate.moc"
