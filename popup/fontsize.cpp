/*
 * Converts between points and logical pixels through the primary screen's vertical DPI, read again
 * at each call.
 */
#include "fontsize.h"

#include <QGuiApplication>
#include <QScreen>

namespace FontSize {

namespace {
double logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
}

double points(double pixels)
{
    return pixels * 72.0 / logicalDpi();
}

double pixelsOfPoints(double points)
{
    return points * logicalDpi() / 72.0;
}

double pixels(const QFont &font)
{
    // Qt reports a pixel size of -1 for a font set in points; that font is converted instead, 12
    // pt at 96 dpi giving 16.
    return font.pixelSize() > 0 ? font.pixelSize() : pixelsOfPoints(font.pointSizeF());
}

}

double baseFontSize()
{
    return 13.0;
}
