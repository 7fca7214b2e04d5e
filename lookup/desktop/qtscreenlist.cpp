/*
 * Returns the scale of the first screen whose geometry holds the point, or none outside them all.
 */
#include "qtscreenlist.h"

#include <QGuiApplication>
#include <QScreen>

std::optional<double> QtScreenList::scaleAt(QPointF p) const
{
    for (const QScreen *screen : QGuiApplication::screens())
        if (QRectF(screen->geometry()).contains(p))
            return screen->devicePixelRatio();
    return std::nullopt;
}
