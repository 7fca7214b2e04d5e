#pragma once

#include <QWidget>

// The circular progress of a series: the arc of the questions done and
// "n/total" in the middle.
class QuizRing : public QWidget
{
public:
    QuizRing(int done, int total, QWidget *parent = nullptr);
    QString text() const;
    double fraction() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_done;
    int m_total;
};
