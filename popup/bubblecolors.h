#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

// The named colours of the bubble's texts, in the light or the dark look.
// The desktop's look is read from the palette's window colour; the bubble's
// is the look its theme forces, else the desktop's. The panel's fill and
// palette, its views and their HTML all take the bubble's look from here.
struct BubbleColors
{
    QColor label;
    QColor secondaryLabel;
    QColor orange;
    QColor blue;

    static bool desktopIsDark();
    static bool bubbleIsDark();
    static BubbleColors forLook(bool dark);
    static BubbleColors current() { return forLook(bubbleIsDark()); }
    // The palette of the bubble's windows (the panel, its cards) when their
    // theme forces a look; none when they follow the desktop's.
    static std::optional<QPalette> forcedPalette();
};

// The warm accent of the bubble's own marks (stars, kept and linked words).
struct AccentInk
{
    static QColor color(bool dark);
    static QColor color() { return color(BubbleColors::bubbleIsDark()); }
    // A fill behind highlighted words.
    static QColor highlight();
};
