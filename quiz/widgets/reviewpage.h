#pragma once

#include "quizview.h"

#include <QWidget>
#include <functional>

class ReviewModeBar;
class QVBoxLayout;

// The review page: the mode bar over the quiz of the chosen mode, or over
// the card review for "Cartes". The mode is kept under "reviewMode".
class ReviewPage : public QWidget
{
    Q_OBJECT
public:
    // `cards` makes the card review's view; empty: a placeholder saying it
    // is not there yet.
    ReviewPage(QuizView::Services services, std::function<QWidget *(QWidget *parent)> cards = nullptr,
               QWidget *parent = nullptr);

    ReviewModeBar *modeBar() const { return m_bar; }
    QuizView *quizView() const { return m_quiz; }
    // Chooses a mode as its tab does: kept under "reviewMode" and shown.
    void setMode(int mode);

private:
    void showMode(int mode);

    QuizView::Services m_services;
    std::function<QWidget *(QWidget *)> m_cards;
    ReviewModeBar *m_bar = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_below = nullptr;
    QuizView *m_quiz = nullptr;
};
