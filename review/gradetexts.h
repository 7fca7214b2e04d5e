#pragma once

#include "mastery.h"

#include <QColor>
#include <QString>

// The texts and colours of the grade buttons.
namespace GradeTexts {
QString gradeHelp(int grade);
QColor gradeColor(int grade);

struct Caption
{
    Mastery level;
    QString text;
};
// When a word at `step` (absent counts as 0) would come back with `grade`,
// and the level it would reach. The interval named is the one the answer
// schedules.
Caption nextReviewCaption(int step, bool early, int grade);
} // namespace GradeTexts
