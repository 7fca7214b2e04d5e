#pragma once

#include "quizrecords.h"
#include "quizsession.h"

#include <QStringList>
#include <functional>
#include <optional>

// What the quiz screen hands to the card of one question and to its result.
struct QuizCardInput
{
    QuizQuestion q;
    int mode = 2;
    std::optional<int> answered;
    QStringList waits;
    bool canGrade = false;
    QList<QuizExample> examples;
    bool selfGrade = true;
    bool showContext = true;
    std::optional<QString> sentenceMeaning;
    int done = 0;
    int total = 0;
    int pick = 0;
    QString keyset;
    qint64 streak = 0;
    qint64 keptToday = 0;
    std::function<void(int)> onAnswer;
    std::function<void(int)> onGrade;
    std::function<void(const QString &text, const QString &lang)> speak;
    std::function<void(const QString &keys)> setKeys;
};
