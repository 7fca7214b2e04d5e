#pragma once

#include <QString>

class QWidget;

// A sentence with the first occurrence of the asked word in bold accent
// colour, as a text whose words can be looked up by resting on them.
namespace QuizMarkedSentence {
QWidget *make(const QString &text, const QString &mark, double size, bool centred, QWidget *parent);
} // namespace QuizMarkedSentence
