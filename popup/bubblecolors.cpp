/*
 * Decides between the light and the dark look and hands out the colours for it. A look forced by
 * the theme wins over the desktop's, which is judged from the application palette; forcedPalette
 * overlays fixed colours on that same palette.
 */
#include "bubblecolors.h"

#include "platform.h"
#include "theme.h"

#include <QGuiApplication>
#include <QPalette>

bool BubbleColors::desktopIsDark()
{
    if (!QGuiApplication::instance())
        return false;
    // A window colour of lightness 0.5 or more counts as light.
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

bool BubbleColors::bubbleIsDark()
{
    // Without the program's services there is no theme setting to read.
    if (Platform::isInstalled())
        if (const std::optional<Theme::Appearance> forced = Theme::current().appearance)
            return *forced == Theme::Appearance::Dark;
    return desktopIsDark();
}

std::optional<QPalette> BubbleColors::forcedPalette()
{
    if (!Platform::isInstalled() || !Theme::current().appearance)
        return std::nullopt;
    // Past the check above a look is forced, so this is the theme's choice and never the
    // desktop's.
    const bool dark = bubbleIsDark();
    QPalette p = QGuiApplication::palette();
    const QColor text = dark ? QColor(235, 235, 240) : QColor(20, 20, 24);
    const QColor window = dark ? QColor(40, 40, 48) : QColor(246, 246, 246);
    // setColor without a group sets the active, inactive and disabled colours alike; roles not
    // named here keep the application's values.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    p.setColor(QPalette::PlaceholderText, forLook(dark).secondaryLabel);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, window);
    p.setColor(QPalette::Button, window);
    return p;
}

BubbleColors BubbleColors::forLook(bool dark)
{
    BubbleColors c;
    // Translucent, so the text blends with its fill: black at 0.6 over a grey of 246 shows as
    // about 98.
    c.label = dark ? QColor::fromRgbF(1, 1, 1, 0.85) : QColor::fromRgbF(0, 0, 0, 0.85);
    // Secondary texts still read at 4.5:1 on the palest light fills.
    c.secondaryLabel = dark ? QColor::fromRgbF(1, 1, 1, 0.55) : QColor::fromRgbF(0, 0, 0, 0.6);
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
