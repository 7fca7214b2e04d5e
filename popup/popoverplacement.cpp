#include "popoverplacement.h"

#include <algorithm>

namespace PopoverPlacement {

namespace {
// `from` kept where [from, from + length) fits in [low, high); else as close
// as it fits, the low edge winning when nothing fits.
int within(int from, int length, int low, int high)
{
    return std::max(low, std::min(from, high - length));
}
} // namespace

QPoint place(const QRect &anchor, const QSize &card, const QRect &available, int gap)
{
    const int left = available.left();
    const int right = available.left() + available.width();
    const int top = available.top();
    const int bottom = available.top() + available.height();
    const QRect a(QPoint(std::clamp(anchor.left(), left, std::max(left, right - 1)),
                         std::clamp(anchor.top(), top, std::max(top, bottom - 1))),
                  anchor.size());
    const int x = within(a.left(), card.width(), left, right);
    const int below = a.top() + a.height() + gap;
    const int above = a.top() - gap - card.height();
    int y;
    if (below + card.height() <= bottom)
        y = below;
    else if (above >= top)
        y = above;
    else // room on neither side: the larger one, kept on the screen
        y = within(bottom - below >= a.top() - top ? below : above, card.height(), top, bottom);
    return {x, y};
}

} // namespace PopoverPlacement
