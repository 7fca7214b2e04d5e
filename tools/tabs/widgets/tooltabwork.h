#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// What the tool tabs show of the work being read, made by the work context
// once it registered: the source bar above the AI tabs (its change asks the
// open tab again) and the badges of the work's terms found in an answer.
// Unset, nothing shows. Main thread.
namespace ToolTabWork {
using SourceBarMaker = std::function<QWidget *(std::function<void()> onChange)>;
// Null when no term of the work is in the text; `sentence` is the one the
// word was read in, kept with a term the user keeps.
using TermBadgesMaker = std::function<QWidget *(const QString &text, const QString &lang, const QString &sentence)>;

void install(SourceBarMaker sourceBar, TermBadgesMaker termBadges);
QWidget *sourceBar(std::function<void()> onChange);
QWidget *termBadges(const QString &text, const QString &lang, const QString &sentence);
} // namespace ToolTabWork
