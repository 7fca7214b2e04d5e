#pragma once

#include "quizcardinput.h"

#include <QFrame>

class QuizTile;

// The card of one question: header with the progress ring, the prompt of the
// mode, the sentence, the tiles and "Je ne sais pas du tout"; once answered,
// the result in place of that row. Keeps no state of its own.
class QuizCard : public QFrame
{
    Q_OBJECT
public:
    explicit QuizCard(const QuizCardInput &in, QWidget *parent = nullptr);

    static QString promptTitle(int mode, const QString &prompt);
    // The header's pick label: "Unités et monnaies" in mode 3; else the
    // label of the order the series was picked in (1 and 2 have their own,
    // every other value picks by spaced repetition).
    static QString pickLabel(int mode, int pick);
    static int tileState(const QuizCardInput &in, int index);
};
