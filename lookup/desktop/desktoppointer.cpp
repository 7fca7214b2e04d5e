/*
 * Turns one query of the X pointer into the lookup's pointer state, adding the time since the last
 * noticed move.
 */
#include "desktoppointer.h"

#include "movenotice.h"
#include "x11pointer.h"

#include <QGuiApplication>
#include <chrono>

PointerState DesktopPointer::state() const
{
    const X11Pointer::State x = X11Pointer::query();
    // Root pixels to the toolkit's global coordinates.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    PointerState s;
    // With a ratio of 2, root pixel (300, 200) becomes (150, 100).
    s.pos = QPointF(x.pos) / (ratio > 0 ? ratio : 1.0);
    s.anyButton = x.anyButton;
    s.modifiers = x.modifiers;
    s.msSinceMove = msSinceMove();
    return s;
}

std::optional<qint64> DesktopPointer::msSinceMove() const
{
    const qint64 moved = MoveNotice::latestMoveNs();
    if (!moved)
        return std::nullopt;
    using namespace std::chrono;
    const qint64 nowNs = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    // Whole milliseconds: 2,500,000 ns give 2. A stamp later than this reading gives 0, never a
    // negative age.
    return std::max<qint64>(0, (nowNs - moved) / 1000000);
}
