#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

class ScreenMagnifier;

// How big the bubble is drawn: the user's size settings, shrunk while the
// desktop magnifies the screen so that a magnified bubble stays usable.
// Every size in the bubble's views is multiplied by `scale()`. Main thread.
class ScreenZoom
{
public:
    // The magnifier the program reads; without one the screen never counts
    // as magnified.
    static void installMagnifier(std::shared_ptr<ScreenMagnifier> magnifier);

    // The desktop's magnification, read at most once a second.
    static std::optional<double> systemZoomFactor();
    static double panelScale();
    static double scale();
    static double widthScale();
    // Height of the free strip at the top of every bubble.
    static double margin();

    // The arithmetic behind the above, for given settings and readings.
    static double panelScaleFor(bool zoomShrink, bool zoomOn, std::optional<double> factor);
    static double scaleFor(double popupScale, double panelScale);
    static double widthScaleFor(double popupWidth, double panelScale);
    static double marginFor(double panelScale);

    // Forgets the cached factor (tests, or a new magnifier).
    static void resetCache();
};
