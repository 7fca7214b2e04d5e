/*
 * Fills the classic edit-distance table, where d[i][j] is the fewest edits between the first i and
 * first j characters, then walks back from its end to recover the pairs. Time and memory grow with
 * the product of both lengths.
 */
#include "characteralignment.h"

#include <algorithm>

CharacterAlignment CharacterAlignment::of(const QList<QStringView> &first, const QList<QStringView> &second,
                                          const std::function<bool(QStringView, QStringView)> &same)
{
    const auto alike = [&](qsizetype i, qsizetype j) { return same ? same(first[i], second[j]) : first[i] == second[j]; };
    const qsizetype n = first.size(), m = second.size();
    QList<QList<int>> d(n + 1, QList<int>(m + 1, 0));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = int(j);
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j)
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (alike(i - 1, j - 1) ? 0 : 1)});
    CharacterAlignment out;
    out.edits = d[n][m];
    out.partner = QList<qsizetype>(n, -1);
    // The diagonal is tried first, so a changed character also gets a partner. "cat" against
    // "cart" gives partners 0, 1, 3 and one edit.
    for (qsizetype i = n, j = m; i > 0 && j > 0;) {
        if (d[i][j] == d[i - 1][j - 1] + (alike(i - 1, j - 1) ? 0 : 1)) {
            out.partner[i - 1] = j - 1;
            --i;
            --j;
        } else if (d[i][j] == d[i - 1][j] + 1) {
            --i;
        } else {
            --j;
        }
    }
    return out;
}
