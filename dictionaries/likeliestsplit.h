#pragma once

#include <QList>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

// The likeliest split of a run of characters into words: the path through
// the run whose words' log-probabilities add up highest (a unigram model).
// A character on its own is always a step, so a path always exists.
// `score(start, length)` gives a word's log-probability, or none when the
// characters there are no word; single characters must always be scored.
// Ties keep the earlier-found, longer first word.
struct LikeliestSplit
{
    struct Piece
    {
        int start = 0;
        int length = 0;
    };

    template<typename Score>
    static QList<Piece> of(int n, int maxLen, Score score)
    {
        QList<Piece> out;
        if (n <= 0)
            return out;
        constexpr double kNone = -std::numeric_limits<double>::infinity();
        std::vector<double> best(size_t(n) + 1, kNone);
        std::vector<int> step(size_t(n) + 1, 1);
        best[0] = 0;
        for (int i = 0; i < n; ++i) {
            if (best[size_t(i)] == kNone)
                continue;
            const int longest = std::min(maxLen, n - i);
            for (int len = longest; len >= 1; --len) {
                const std::optional<double> s = score(i, len);
                if (!s)
                    continue;
                const double total = best[size_t(i)] + *s;
                if (total > best[size_t(i + len)]) {
                    best[size_t(i + len)] = total;
                    step[size_t(i + len)] = len;
                }
            }
        }
        for (int end = n; end > 0;) {
            const int len = step[size_t(end)];
            out.prepend({end - len, len});
            end -= len;
        }
        return out;
    }
};
