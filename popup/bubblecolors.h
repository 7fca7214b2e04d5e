#pragma once

#include <QColor>

// The named colours of the bubble's texts, in the light or the dark look.
// The desktop's look is read from the palette's window colour.
struct BubbleColors
{
    QColor label;
    QColor secondaryLabel;
    QColor orange;
    QColor blue;

    static bool desktopIsDark();
    static BubbleColors forLook(bool dark);
    static BubbleColors current() { return forLook(desktopIsDark()); }
};

// The warm accent of the bubble's own marks (stars, kept and linked words).
struct AccentInk
{
    static QColor color(bool dark);
    static QColor color() { return color(BubbleColors::desktopIsDark()); }
    // A fill behind highlighted words.
    static QColor highlight();
};
