/*
 * Computes a graded word's new step and the delay before its return. `next` takes the step from
 * `nextStep`, then the delay from the grade or the ladder.
 */
#include "reviewrhythm.h"

#include <algorithm>

int ReviewRhythm::clampStep(int step)
{
    return std::clamp(step, 0, kTop);
}

int ReviewRhythm::nextStep(int step, bool early, int grade)
{
    step = clampStep(step);
    int raw;
    if (grade <= 2)
        raw = std::max(step - 1, 0);
    else if (grade == 3)
        raw = step;
    else if (grade == 4)
        raw = std::min(step + 1, kTop);
    else
        raw = std::min(step + 2, kTop);
    // An early review cannot raise the step, though it can lower it.
    if (early)
        raw = std::min(step, raw);
    // The top rung (a year) is reached only from the rung below it or itself.
    if (raw == kTop && step < kTop - 1)
        raw = kTop - 1;
    // From step 4, a 5 aims at 6 but is held at 5.
    return raw;
}

ReviewRhythm::Next ReviewRhythm::next(int step, bool early, int grade)
{
    step = clampStep(step);
    Next n;
    n.step = nextStep(step, early, grade);
    if (grade == 1)
        n.seconds = 600;
    else if (grade == 2)
        n.seconds = kDay;
    else
        n.seconds = intervals[n.step] * kDay;
    // An early 5 at step 2 leaves the step at 2 but waits 16 days, the interval of step 3.
    if (early) {
        if (grade == 3)
            n.seconds = intervals[std::max(step - 1, 0)] * kDay;
        else if (grade >= 5)
            n.seconds = intervals[std::min(step + 1, kTop)] * kDay;
    }
    return n;
}
