/*
 * Supplies what a grade button shows: its help text, its colour, and a caption that foretells the
 * result. The caption asks `ReviewRhythm::next`, the rule that moves a word along the ladder, so
 * the two must agree on what each grade does.
 */
#include "gradetexts.h"

#include "loc.h"
#include "reviewrhythm.h"

#include <algorithm>

QString GradeTexts::gradeHelp(int grade)
{
    switch (std::clamp(grade, 0, 5)) {
    case 0: return Loc::t(QStringLiteral("Juste relu"));
    case 1: return Loc::t(QStringLiteral("1 — raté : revient dans 10 minutes, une couleur en moins"));
    case 2: return Loc::t(QStringLiteral("2 — pas très à l'aise : revient demain, une couleur en moins"));
    case 3: return Loc::t(QStringLiteral("3 — moyen : même rythme"));
    case 4: return Loc::t(QStringLiteral("4 — à l'aise : étape suivante"));
    default: return Loc::t(QStringLiteral("5 — très à l'aise : deux étapes d'un coup"));
    }
}

QColor GradeTexts::gradeColor(int grade)
{
    // The range starts at 1 here, so grade 0 takes the red of grade 1, while `gradeHelp` gives it
    // a text of its own.
    switch (std::clamp(grade, 1, 5)) {
    case 1: return QColor(Qt::red);
    case 2: return QColor(255, 165, 0);
    case 3: return QColor(Qt::yellow);
    case 4: return QColor(Qt::green);
    default: return QColor(Qt::blue);
    }
}

GradeTexts::Caption GradeTexts::nextReviewCaption(int step, bool early, int grade)
{
    const ReviewRhythm::Next next = ReviewRhythm::next(step, early, grade);
    Caption c{MasteryLevel::fromStep(next.step), {}};
    if (grade == 1) {
        c.text = Loc::t(QStringLiteral("10 min"));
    } else if (grade == 2) {
        c.text = Loc::t(QStringLiteral("demain"));
    } else {
        // The interval the answer schedules: for an early 3 or 5 that is a
        // rung shorter or longer than the step reached.
        const int days = int(next.seconds / ReviewRhythm::kDay);
        // At step 3 an early 3 is scheduled by the 7-day rung and reads "dans 7 j", while the
        // level remains that of step 3. A one-day interval, as for step 0 graded 3, reads
        // "demain".
        if (days >= 365)
            c.text = Loc::t(QStringLiteral("dans 1 an"));
        else if (days > 1)
            c.text = Loc::tf(QStringLiteral("dans %d j"), {days});
        else
            c.text = Loc::t(QStringLiteral("demain"));
    }
    return c;
}
