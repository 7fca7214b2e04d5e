#pragma once

#include <QWidget>

class QHBoxLayout;
class UserDefaults;

// The first line of the quiz screen: the pick order, the speech options, the
// gap sentence and self-grading, each kept in the user defaults.
class QuizOptionsBar : public QWidget
{
    Q_OBJECT
public:
    QuizOptionsBar(UserDefaults &defaults, bool showPick, bool showContextToggle, QWidget *parent = nullptr);

    // As narrow as the line without self-grading, which then goes under it.
    QSize minimumSizeHint() const override;

signals:
    void pickChanged();
    // An option that changes what is shown (the order of the speech boxes).
    void optionsChanged();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    int oneLineWidth() const;

    QHBoxLayout *m_line = nullptr;
    QHBoxLayout *m_under = nullptr;
    QWidget *m_selfGrade = nullptr;
    bool m_selfGradeUnder = false;
};
