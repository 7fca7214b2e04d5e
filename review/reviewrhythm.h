#pragma once

#include <array>

// The review ladder and the rule that moves a word along it when it is
// graded. Steps run 0 to 6; a step outside that range (a hand-edited file)
// is brought back into it before it indexes the ladder.
class ReviewRhythm
{
public:
    static constexpr int kTop = 6;
    static constexpr double kDay = 86400.0;
    // Interval lengths in days, indexed by step.
    static constexpr std::array<double, 7> intervals{1, 3, 7, 16, 35, 90, 365};

    struct Next
    {
        int step = 0;
        double seconds = 0;
    };

    // `early`: graded while the word's next review still lies ahead.
    static Next next(int step, bool early, int grade);
    // The step a grade leads to, without its interval.
    static int nextStep(int step, bool early, int grade);
    static int clampStep(int step);
    static double intervalDays(int step) { return intervals[clampStep(step)]; }
};
