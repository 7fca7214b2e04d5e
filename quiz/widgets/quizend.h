#pragma once

#include <QWidget>
#include <functional>

// The end of a series: the score, praise or the reminder that missed words
// come back soon, and "Encore une série".
class QuizEnd : public QWidget
{
public:
    // `mode` as the review's mode bar numbers them: its emoji leads the score.
    QuizEnd(int mode, int score, int total, bool missedComesBack, std::function<void()> again,
            QWidget *parent = nullptr);
    static QString note(int score, int total, bool missedComesBack);
    // The series' own mark, as on its tab: 🎯 the meaning, 🔊 the sound …
    static QString emoji(int mode);
};
