#pragma once

#include <QWidget>

class UserDefaults;

// The first line of the quiz screen: the pick order, the speech options, the
// gap sentence and self-grading, each kept in the user defaults.
class QuizOptionsBar : public QWidget
{
    Q_OBJECT
public:
    QuizOptionsBar(UserDefaults &defaults, bool showPick, bool showContextToggle, QWidget *parent = nullptr);

signals:
    void pickChanged();
    // An option that changes what is shown (the order of the speech boxes).
    void optionsChanged();
};
