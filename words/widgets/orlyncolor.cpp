/*
 * Returns one of two fixed violets, asking about the desktop on each call.
 */
#include "orlyncolor.h"

#include "bubblecolors.h"

QColor OrlynColor::accent()
{
    return BubbleColors::desktopIsDark() ? QColor::fromRgbF(0.718f, 0.608f, 1.0f) : QColor::fromRgbF(0.427f, 0.247f, 0.816f);
}
