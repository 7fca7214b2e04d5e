#include "bubblecolors.h"

#include <QGuiApplication>
#include <QPalette>

bool BubbleColors::desktopIsDark()
{
    if (!QGuiApplication::instance())
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

BubbleColors BubbleColors::forLook(bool dark)
{
    BubbleColors c;
    c.label = dark ? QColor::fromRgbF(1, 1, 1, 0.85) : QColor::fromRgbF(0, 0, 0, 0.85);
    c.secondaryLabel = dark ? QColor::fromRgbF(1, 1, 1, 0.55) : QColor::fromRgbF(0, 0, 0, 0.5);
    c.orange = dark ? QColor(255, 159, 10) : QColor(255, 149, 0);
    c.blue = dark ? QColor(10, 132, 255) : QColor(0, 122, 255);
    return c;
}

QColor AccentInk::color(bool dark)
{
    return dark ? QColor::fromRgbF(1.0, 0.68, 0.32, 1) : QColor::fromRgbF(0.7, 0.25, 0.0, 1);
}

QColor AccentInk::highlight()
{
    QColor c(255, 149, 0);
    c.setAlphaF(0.2);
    return c;
}
