#pragma once

#include "plugpoints.h"

#include <QString>
#include <QStringList>
#include <functional>

// What the review asks of subsystems built elsewhere: the vocabulary themes,
// the works texts come from, speech and the full lookup of a word. An empty
// member answers nothing (no theme table, no emoji, silence).
struct ReviewNeighbours
{
    // The theme table's ids, in table order ("autre" is not among them).
    std::function<QStringList()> themeIds;
    // A theme's emoji and label; none for an unknown id.
    std::function<QString(const QString &id)> themeLabel;
    // Starts sorting the words without a theme, when that is allowed.
    std::function<void()> classifyUnthemed;
    // The emoji of a work's title.
    std::function<QString(const QString &title)> workEmoji;
    std::function<void(const QString &text, const QString &lang)> speak;
    // Opens the full lookup of a word with its sentence.
    std::function<void(const QString &word, const QString &sentence)> lookUp;

    QStringList themeTable() const { return themeIds ? themeIds() : QStringList(); }
    // The label shown for a theme id: the table's, else "🔖 Autre".
    QString labelOfTheme(const QString &id) const;
    QString emojiOfWork(const QString &title) const { return workEmoji ? workEmoji(title) : QString(); }
};

#define ORLYN_REVIEW_NEIGHBOURS(X) X(themeIds) X(themeLabel) X(classifyUnthemed) X(workEmoji) X(speak) X(lookUp)
ORLYN_PLUG_POINTS(ReviewNeighbours, ORLYN_REVIEW_NEIGHBOURS)
