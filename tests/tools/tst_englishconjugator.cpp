/*
 * Checks the English verb forms at three levels: single endings built by spelling rules, the full
 * table that forms puts together, and the step from a word in a sentence to its infinitive. The
 * rule functions for the past do not look at irregular verbs, while the table does, so "be" gives
 * "bed" in one test and "was/were" in the other. The infinitive test uses a fake tagger that is
 * told by each row what to answer, so its results do not depend on a real language model.
 */
#include "englishconjugator.h"
#include "textfakes.h"

#include <QTest>

using Tenses = QList<QPair<QString, QStringList>>;

class EnglishConjugatorTest : public QObject
{
    Q_OBJECT

private slots:
    // The past column holds goed, maked and haved on purpose: pastForm applies the spelling rules
    // alone. thirdPerson is different, since has and is come from no ending rule.
    void rules_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("past");
        QTest::addColumn<QString>("ing");
        // A y after a consonant turns into ie before s and into i before ed; in play it follows a
        // vowel and stays. Before ing it stays in both.
        QTest::addRow("try") << "try" << "tries" << "tried" << "trying";
        QTest::addRow("play") << "play" << "plays" << "played" << "playing";
        // The p doubles after a single vowel in a one-syllable verb. The next row, visit, also
        // ends in vowel and consonant but has two syllables, and its t stays single.
        QTest::addRow("stop") << "stop" << "stops" << "stopped" << "stopping";
        QTest::addRow("visit") << "visit" << "visits" << "visited" << "visiting";
        // fix and snow have the shape of stop, yet x and w are not doubled; the x also calls for
        // es instead of s.
        QTest::addRow("fix") << "fix" << "fixes" << "fixed" << "fixing";
        QTest::addRow("snow") << "snow" << "snows" << "snowed" << "snowing";
        QTest::addRow("go") << "go" << "goes" << "goed" << "going";
        QTest::addRow("watch") << "watch" << "watches" << "watched" << "watching";
        // The ie turns into y before ing; for the past, a verb that ends in e just gets a d.
        QTest::addRow("die") << "die" << "dies" << "died" << "dying";
        // A double e is kept before ing, in see and agree alike, while the single e of make is
        // dropped.
        QTest::addRow("see") << "see" << "sees" << "seed" << "seeing";
        QTest::addRow("agree") << "agree" << "agrees" << "agreed" << "agreeing";
        QTest::addRow("make") << "make" << "makes" << "maked" << "making";
        QTest::addRow("have") << "have" << "has" << "haved" << "having";
        // The e of be stays before ing, unlike that of make, or the result would be "bing".
        QTest::addRow("be") << "be" << "is" << "bed" << "being";
    }
    void rules()
    {
        QFETCH(QString, base);
        QFETCH(QString, third);
        QFETCH(QString, past);
        QFETCH(QString, ing);
        QCOMPARE(EnglishConjugator::thirdPerson(base), third);
        QCOMPARE(EnglishConjugator::pastForm(base), past);
        QCOMPARE(EnglishConjugator::ingForm(base), ing);
    }

    void forms_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<Tenses>("tenses");
        // The Past group has five entries here and three for the verbs below, because was and were
        // differ by person. The heading "past" shows them as one string with a slash.
        QTest::addRow("be") << "be"
                            << Tenses{
                                   {"Formes",
                                    {"infinitive: to be", "past: was/were", "past participle: been", "-ing: being",
                                     "3rd person: is"}},
                                   {"Present", {"I am", "you are", "he/she is", "we are", "they are"}},
                                   {"Past", {"I was", "you were", "he/she was", "we were", "they were"}},
                                   {"Present perfect", {"I have been", "he/she has been"}},
                                   {"Future", {"I will be"}},
                                   {"Conditional", {"I would be"}},
                                   {"Continuous", {"I am being", "I was being"}}};
        QTest::addRow("try") << "try"
                             << Tenses{
                                    {"Formes",
                                     {"infinitive: to try", "past: tried", "past participle: tried", "-ing: trying",
                                      "3rd person: tries"}},
                                    {"Present", {"I try", "you try", "he/she tries", "we try", "they try"}},
                                    {"Past", {"I tried", "you tried", "he/she tried"}},
                                    {"Present perfect", {"I have tried", "he/she has tried"}},
                                    {"Future", {"I will try"}},
                                    {"Conditional", {"I would try"}},
                                    {"Continuous", {"I am trying", "I was trying"}}};
        // The doubled p has to reach each place the past or the -ing form is used: Formes, Past,
        // Present perfect and Continuous.
        QTest::addRow("stop") << "stop"
                              << Tenses{
                                     {"Formes",
                                      {"infinitive: to stop", "past: stopped", "past participle: stopped",
                                       "-ing: stopping", "3rd person: stops"}},
                                     {"Present", {"I stop", "you stop", "he/she stops", "we stop", "they stop"}},
                                     {"Past", {"I stopped", "you stopped", "he/she stopped"}},
                                     {"Present perfect", {"I have stopped", "he/she has stopped"}},
                                     {"Future", {"I will stop"}},
                                     {"Conditional", {"I would stop"}},
                                     {"Continuous", {"I am stopping", "I was stopping"}}};
    }
    void forms()
    {
        QFETCH(QString, base);
        QFETCH(Tenses, tenses);
        const Conjugation c = EnglishConjugator::forms(base);
        // The field holds the bare verb; the "to" is part of the first Formes entry. The gloss
        // stays empty, as no translation is looked up.
        QCOMPARE(c.infinitive, base);
        QCOMPARE(c.gloss, QString());
        QCOMPARE(c.tenses, tenses);
    }

    void infinitive_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("tagVerb");
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<QString>("expected");
        // The tagger's lemma wins over the word itself and is put in lower case: Go becomes go.
        QTest::addRow("verb with lemma") << "went" << "they went home" << true << "Go" << "go";
        // With no lemma the word itself is returned in lower case; its ending is not undone, so
        // runs does not become run.
        QTest::addRow("verb without lemma") << "Runs" << "Runs fast" << true << "" << "runs";
        // Accepted without a verb tag because go is a base form in the irregular table. The next
        // row's walk is neither tagged nor in it, so it gives nothing.
        QTest::addRow("irregular base, not tagged") << "Go" << "Go!" << false << "" << "go";
        QTest::addRow("regular, not tagged") << "walk" << "a walk" << false << "" << "";
        // The word is looked for with its case: go is not in "Go!", and then neither the verb tag
        // nor the lemma helps.
        QTest::addRow("absent from the sentence") << "go" << "Go!" << true << "go" << "";
    }
    void infinitive()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(bool, tagVerb);
        QFETCH(QString, lemma);
        QFETCH(QString, expected);
        // A new tagger for each row, so that no tag or lemma carries over from the row before.
        FakeWordTagger tagger;
        if (tagVerb)
            tagger.setClass(word, QStringLiteral("en"), WordTagger::LexicalClass::Verb);
        if (!lemma.isEmpty())
            tagger.setLemma(word, QStringLiteral("en"), lemma);
        // No result becomes a null string, which compares equal to the empty one in the expected
        // column.
        QCOMPARE(EnglishConjugator::infinitive(word, sentence, &tagger).value_or(QString()), expected);
    }

    void irregularTableHasEveryRow()
    {
        // Pins the number of verbs in the table, so a row added or lost must be matched by a
        // change here.
        QCOMPARE(EnglishConjugator::irregulars().size(), 134);
        // Two participles are kept as one string with a slash. A missing key would give a pair of
        // empty strings and fail too.
        QCOMPARE(EnglishConjugator::irregulars().value(QStringLiteral("bear")),
                 qMakePair(QStringLiteral("bore"), QStringLiteral("born/borne")));
    }
};

QTEST_GUILESS_MAIN(EnglishConjugatorTest)
#include "tst_englishconjugator.moc"
