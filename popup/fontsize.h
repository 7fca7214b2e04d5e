#pragma once

#include <QFont>

// The bubble measures text in the unit of its width, logical pixels; the
// toolkit sizes fonts in points of the screen's logical resolution. One
// conversion for every text of the bubble keeps text and frames in
// proportion whatever the desktop's font resolution.
namespace FontSize {

// The point size of a font `pixels` logical pixels high.
double points(double pixels);
// The logical pixels of a font's size.
double pixels(const QFont &font);
double pixelsOfPoints(double points);

}

// The base size, in logical pixels, given to the small views that other
// parts of the program place in the bubble.
double baseFontSize();
