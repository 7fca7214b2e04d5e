#pragma once

#include "savedword.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The fixed phrasings of a kept word's place on the review ladder, and the
// small facts of a review card. Pure functions of the word and the time.
namespace ReviewTexts {

// When a moment (seconds since 2001) falls, seen from `now`.
QString dueText(double when, const QDateTime &now);
QString levelText(const SavedWord &w);
QString nextReviewText(const SavedWord &w, const QDateTime &now);
QString scheduleText(const SavedWord &w);
QString summary(const SavedWord &w, const QDateTime &now);
QString shortStatus(const SavedWord &w, const QDateTime &now);

// The card's facts line, item by item.
struct Facts
{
    QString mastery;
    QString confidence; // empty without a grade
    QString kind;
    QString added;
    QString theme;   // empty without a theme
    QString reviews; // empty before the first graded review
};
Facts facts(const SavedWord &w, const QString &themeLabel);
QString confidenceFace(qint64 confidence);

// "Couper la phrase", with " (longue)" for a long sentence.
QString cutLabel(bool isLong);

} // namespace ReviewTexts
