#pragma once

#include "quizoptions.h"
#include "quizrandom.h"
#include "quizrecords.h"
#include "quizsources.h"
#include "savedword.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QuizState;
class UserDefaults;
class WordStore;

// A dictionary word shown with an answer as an example of its character.
struct QuizExample
{
    QString id;
    QString word;
    QString pinyin;
    QString gloss;
};

// The state of one quiz screen: its series, the current question, the answer,
// the score and the follow-ups of an answer (the sentence's translation and
// two example words), and what answering and grading do. No widgets.
class QuizSession : public QObject
{
    Q_OBJECT
public:
    // What the screen asks of the program. Empty members answer nothing.
    struct Services
    {
        WordStore *store = nullptr;
        UserDefaults *defaults = nullptr; // the quiz's options
        std::function<QuizSources(QuizRandom &)> sources;
        std::function<void(const QString &counter)> bumpUsage;
        std::function<void(const QStringList &texts, const QString &lang)> speakSequence;
        // The translation of the kept word's sentence, possibly later; none
        // when none can be made.
        std::function<void(const SavedWord &word, std::function<void(std::optional<QString>)> done)> translateSentence;
        // Dictionary words holding a character, in one script, possibly later.
        std::function<void(const QString &character, bool traditional, std::function<void(QList<QuizExample>)> done)>
            relatedWords;
        // The Chinese script setting and the interface's own script.
        std::function<int()> zhScript;
        std::function<bool()> interfaceTraditional;

        // The shared store, preferences, dictionary, translation server and
        // usage counters of the running program (speech left to the caller).
        static Services program();
    };

    QuizSession(int mode, QuizState &state, Services services, std::unique_ptr<QuizRandom> random = nullptr,
                QObject *parent = nullptr);

    int mode() const { return m_mode; }
    const QList<QuizQuestion> &questions() const { return m_questions; }
    int index() const { return m_index; }
    std::optional<int> answered() const { return m_answered; }
    int score() const { return m_score; }
    const QList<QuizExample> &examples() const { return m_examples; }
    std::optional<QString> sentenceMeaning() const { return m_sentenceMeaning; }
    bool atEnd() const { return !m_questions.isEmpty() && m_index >= m_questions.size(); }
    const QuizQuestion *current() const;
    QuizOptions options() const;
    QuizState &state() const { return m_state; }

    // Whether a missed question of this series was graded "À revoir" on a
    // kept word, so that it comes back soon in the review.
    bool missedComesBack() const { return m_missedComesBack; }

    // Counts the questions shown since the session began (a new series
    // counts too): a view acts once per question by it.
    quint64 questionShown() const { return m_ask; }

    QString emptyMessage() const;
    QString usageCounter() const;
    int seriesLength() const { return m_mode == 4 ? 5 : 10; }
    std::optional<SavedWord> currentWord() const;
    // The grade position the program proposes for the answer given: "Bien"
    // when right, else "À revoir". Without self-grading it is the grade.
    int proposedPosition() const;
    QStringList gradeWaits() const;

    void newSeries();
    void answer(int chosen);
    // A grade position 0 to 3; any other value records nothing. Either way
    // the next question follows.
    void grade(int position);
    // "Tous mes mots".
    void allWords();

signals:
    // Any change of what the screen shows.
    void changed();

private:
    void loadExamples(const QuizQuestion &q);
    void translateSentence(const QuizQuestion &q);
    void speak(const QuizQuestion &q, int chosen);
    bool stillAsking(quint64 ask) const { return ask == m_ask && current(); }

    const int m_mode;
    QuizState &m_state;
    Services m_services;
    std::unique_ptr<QuizRandom> m_random;
    QList<QuizQuestion> m_questions;
    int m_index = 0;
    std::optional<int> m_answered;
    int m_score = 0;
    QList<QuizExample> m_examples;
    std::optional<QString> m_sentenceMeaning;
    bool m_missedComesBack = false;
    // Counts each question shown: a follow-up answers only the question it
    // was asked for.
    quint64 m_ask = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
