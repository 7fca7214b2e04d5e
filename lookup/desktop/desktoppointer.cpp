#include "desktoppointer.h"

#include "x11pointer.h"

#include <QGuiApplication>

PointerState DesktopPointer::state() const
{
    const X11Pointer::State x = X11Pointer::query();
    // Root pixels to the toolkit's global coordinates.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    PointerState s;
    s.pos = QPointF(x.pos) / (ratio > 0 ? ratio : 1.0);
    s.anyButton = x.anyButton;
    s.modifiers = x.modifiers;
    return s;
}
