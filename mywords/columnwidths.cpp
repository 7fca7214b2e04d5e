/*
 * Sums the widths in 64 bits, settles what the columns other than the stretching one may take
 * together, shares that out, and gives the stretching column the rest.
 */
#include "columnwidths.h"

#include <algorithm>

QList<int> fitColumns(const QList<int> &ideal, const QList<int> &least, int stretch, int room)
{
    qint64 ideals = 0;
    qint64 leasts = 0;
    for (int i = 0; i < ideal.size(); ++i)
        if (i != stretch) {
            ideals += ideal[i];
            leasts += least[i];
        }
    const qint64 forOthers = std::clamp(qint64(room) - least.value(stretch), leasts, ideals);
    // Ideals 100 and 60 over leasts 40 and 30 give a slack of 90; with 115 for both, they get 70
    // and 45.
    const qint64 slack = ideals - leasts;
    QList<int> out(ideal.size());
    qint64 used = 0;
    for (int i = 0; i < ideal.size(); ++i) {
        if (i == stretch)
            continue;
        // Rounded down: the columns together never take more than their room.
        out[i] = slack == 0 ? ideal[i] : least[i] + int((ideal[i] - least[i]) * (forOthers - leasts) / slack);
        used += out[i];
    }
    if (stretch >= 0 && stretch < out.size())
        out[stretch] = int(std::max<qint64>(least[stretch], room - used));
    return out;
}
