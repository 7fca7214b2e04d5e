#pragma once

#include "theme.h"

#include <QColor>

// How a bubble panel is painted for a theme: its fill, the fill's opacity and
// whether the panel is translucent.
struct PanelLook
{
    QColor background;   // invalid: the desktop's window colour
    double opacity = 1;  // of the fill
    double translucency = 0;
    bool dark = false;   // the panel is drawn in the dark look

    bool translucent() const { return translucency >= 0.01; }
    bool operator==(const PanelLook &) const = default;

    // `blur` is the blur setting; `desktopDark` whether the desktop is dark.
    static PanelLook forTheme(const Theme &theme, double blur, bool desktopDark);
    // The same look where nothing composites windows: a translucent window
    // would show black, so the fill is painted solid.
    PanelLook opaque() const;
};
