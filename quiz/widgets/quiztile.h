#pragma once

#include "quizrecords.h"

#include <QFrame>
#include <functional>

class QLabel;

// One answer option as a large tile: its text, its hint word and, after the
// answer, the line that says why. Before the answer a click answers; after
// it a click speaks the option (or its hint, on the hint line).
class QuizTile : public QFrame
{
    Q_OBJECT
public:
    enum State { Neutral = 0, Right = 1, Wrong = 2 };

    QuizTile(int index, const QuizOption &option, int mode, int state, bool showWhy, QWidget *parent = nullptr);

    int state() const { return m_state; }

signals:
    void answer(int index);
    void speak(const QString &text);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    int m_index;
    QuizOption m_option;
    int m_state;
    bool m_showWhy;
    QLabel *m_hint = nullptr;
    QLabel *m_why = nullptr;
    QString m_whyText;
};
