#pragma once

#include "quizcardinput.h"

#include <QFrame>

// What follows an answer: the verdict, the example words, the sentence with
// its translation, and the grade buttons (or the grade the program chose and
// "Suivant").
class QuizResult : public QFrame
{
public:
    explicit QuizResult(const QuizCardInput &in, QWidget *parent = nullptr);

    static bool isRight(const QuizCardInput &in) { return in.answered && *in.answered == in.q.correct; }
    static int proposed(const QuizCardInput &in) { return isRight(in) ? 2 : 0; }
    static QString verdict(const QuizCardInput &in);
    // Whether a wrong option was close to the right one: a character shared,
    // the same sound but for its tones, or a spelling one slip away.
    static bool isNear(const QuizOption &chosen, const QuizOption &right);
    // Whether the four grade buttons are offered.
    static bool selfGrading(const QuizCardInput &in) { return in.canGrade && in.selfGrade; }
};
