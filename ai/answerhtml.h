#pragma once

#include <QString>

// An AI answer as rich text for a view: every character of the answer is
// text (escaped), so markup, links and addresses in it stay inert, including
// the program's own action scheme; only bold spans between "**" and the line
// breaks are kept.
namespace AI {
QString answerHtml(const QString &answer);
}
