#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The four grades of a quiz answer, by position 0 to 3: their labels, the
// review grades they give the ladder, their colours, and the wait text shown
// under each grade button.
namespace QuizGrade {
inline constexpr int kCount = 4;
QStringList labels(); // localised at each call
const QList<int> &reviewGrades(); // 1, 3, 4, 5
const QList<QColor> &colors();
// Seconds until the word comes back, as shown under a grade button.
QString waitText(double seconds);
} // namespace QuizGrade
