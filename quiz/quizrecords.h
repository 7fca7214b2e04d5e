#pragma once

#include <QList>
#include <QString>
#include <QUuid>

// One answer option of a quiz question. A plain value.
struct QuizOption
{
    QString text;    // what the tile shows; the right option is recognised by it
    QString pinyin;  // the reading shown with the text; may be empty
    QString meaning; // a short gloss shown after the answer; may be empty
    QString why;     // why it is right ("✓ …") or where a wrong option comes from
    QString speak;   // what is spoken for this option; empty: nothing
    QString hint;    // a familiar word holding the option's character; may be empty

    bool operator==(const QuizOption &) const = default;
};

// One multiple-choice question, built once and never changed.
struct QuizQuestion
{
    // The kept word asked about. Questions that belong to no kept word carry a
    // fresh identifier, so grading them records nothing.
    QUuid wordID;
    QString prompt;
    QString context; // the sentence with the answer blanked by `mark`; may be empty
    QString mark;
    QList<QuizOption> options; // already shuffled
    int correct = 0;           // always a valid index of `options`
    QString explain;
    QString sentence; // spoken and translated after the answer; may be empty
    QString lang;

    bool operator==(const QuizQuestion &) const = default;
};
