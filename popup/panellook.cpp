/*
 * Turns a theme, the blur setting and the desktop's darkness into a fill, opacity and
 * translucency; a glass theme returns before the blur is read, since its tint carries its own
 * alpha.
 */
#include "panellook.h"

#include <algorithm>
#include <cmath>

PanelLook PanelLook::forTheme(const Theme &theme, double blur, bool desktopDark)
{
    PanelLook look;
    look.dark = theme.appearance ? *theme.appearance == Theme::Appearance::Dark : desktopDark;
    if (theme.glass) {
        look.background = look.dark ? QColor::fromRgbF(32 / 255.0, 32 / 255.0, 40 / 255.0, 0.8)
                                    : QColor::fromRgbF(1, 1, 1, 0.62);
        look.opacity = 1;
        look.translucency = 1;
        return look;
    }
    look.background = theme.bg.value_or(QColor());
    look.translucency = std::isnan(blur) ? 0 : std::clamp(blur, 0.0, 1.0);
    // The fill fades as the blur grows: 0.5 gives 0.55 and 1 gives 0.1, while below 0.01 it stays
    // solid, as translucent() expects.
    look.opacity = look.translucency < 0.01 ? 1 : 1 - 0.9 * look.translucency;
    return look;
}

PanelLook PanelLook::opaque() const
{
    PanelLook look = *this;
    look.translucency = 0;
    look.opacity = 1;
    if (look.background.isValid())
        look.background.setAlphaF(1);
    return look;
}
