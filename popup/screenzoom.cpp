/*
 * Derives the bubble's scales from the user's size settings and the desktop's magnification. One
 * shared state holds the installed magnifier and the last factor read from it. panelScale() checks
 * the setting and the magnifier first and fetches the factor only when both call for shrinking;
 * scale(), widthScale() and margin() pass its result to the pure arithmetic.
 */
#include "screenzoom.h"

#include "platform.h"
#include "screenmagnifier.h"
#include "settings.h"

#include <QtGlobal>
#include <cmath>

namespace {
struct ZoomState
{
    std::shared_ptr<ScreenMagnifier> magnifier;
    // The first request always reads: the cache starts without a time.
    std::optional<QDateTime> readAt;
    std::optional<double> factor;
};

ZoomState &state()
{
    static ZoomState s;
    return s;
}

QDateTime now()
{
    return Platform::isInstalled() && Platform::get().clock ? Platform::get().clock->now()
                                                            : QDateTime::currentDateTimeUtc();
}
}

void ScreenZoom::installMagnifier(std::shared_ptr<ScreenMagnifier> magnifier)
{
    state().magnifier = std::move(magnifier);
    resetCache();
}

void ScreenZoom::resetCache()
{
    state().readAt.reset();
    state().factor.reset();
}

std::optional<double> ScreenZoom::systemZoomFactor()
{
    ZoomState &s = state();
    // If the clock is set back, the age below turns negative and forces a new read, so the old
    // factor is not held until the time catches up.
    const QDateTime t = now();
    // Every view asks for its scale at every layout: the setting is read at
    // most once a second, a missing value being cached like a present one.
    if (s.readAt && s.readAt->msecsTo(t) >= 0 && s.readAt->msecsTo(t) < 1000)
        return s.factor;
    s.factor = s.magnifier ? s.magnifier->factor() : std::nullopt;
    // A NaN would fail the comparison in panelScaleFor() and leave the bubble at full size;
    // dropped, it counts as an unknown factor.
    if (s.factor && !std::isfinite(*s.factor))
        s.factor.reset();
    s.readAt = t;
    return s.factor;
}

double ScreenZoom::panelScaleFor(bool zoomShrink, bool zoomOn, std::optional<double> factor)
{
    if (!zoomShrink || !zoomOn)
        return 1.0;
    // Magnified by an unknown amount: the strongest shrink is assumed.
    if (!factor)
        return 0.6;
    // A factor of 1.25 gives 0.8; a factor of 2 would give 0.5 and is held at 0.6.
    if (*factor > 1.05)
        return std::clamp(1.0 / *factor, 0.6, 1.0);
    return 1.0;
}

double ScreenZoom::scaleFor(double popupScale, double panelScale)
{
    return std::clamp(popupScale, 0.6, 2.5) * panelScale;
}

double ScreenZoom::widthScaleFor(double popupWidth, double panelScale)
{
    // Wins back some width when the panel shrinks: 0.8 gives 1.0625, and 0.6 would give about
    // 1.417, capped at 1.4.
    const double compensation = panelScale < 1.0 ? std::min(0.85 / panelScale, 1.4) : 1.0;
    return std::clamp(popupWidth, 0.6, 2.0) * compensation;
}

double ScreenZoom::marginFor(double panelScale)
{
    return std::round(22.0 * panelScale); // halves away from zero
}

double ScreenZoom::panelScale()
{
    const Settings &settings = Settings::shared();
    if (!settings.zoomShrink.get())
        return 1.0;
    const std::shared_ptr<ScreenMagnifier> &magnifier = state().magnifier;
    if (!magnifier || !magnifier->enabled())
        return 1.0;
    return panelScaleFor(true, true, systemZoomFactor());
}

double ScreenZoom::scale()
{
    return scaleFor(Settings::shared().popupScale.get(), panelScale());
}

double ScreenZoom::widthScale()
{
    return widthScaleFor(Settings::shared().popupWidth.get(), panelScale());
}

double ScreenZoom::margin()
{
    return marginFor(panelScale());
}
