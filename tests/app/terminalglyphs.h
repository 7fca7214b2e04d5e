#pragma once

// Where a terminal draws the characters of its first line: found from the
// screen's pixels, since a terminal has no accessibility to tell.

#include <QImage>
#include <QList>
#include <QPointF>

// Runs of rows, then of columns, that hold dark ink in `image`: the glyphs of
// its first line, each as its centre. A terminal gives a Chinese character
// two cells, so glyphs stand far apart and a gap of a few pixels splits them.
inline QList<QPointF> glyphCentres(const QImage &image)
{
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width() && !any; ++x)
            any = dark(x, y);
        if (any && top < 0)
            top = y;
        if (!any && top >= 0) {
            bottom = y;
            break;
        }
    }
    if (top < 0 || bottom < 0)
        return {};
    QList<QPointF> centres;
    int from = -1, last = -1;
    for (int x = 0; x <= image.width(); ++x) {
        bool any = false;
        for (int y = top; x < image.width() && y < bottom && !any; ++y)
            any = dark(x, y);
        if (any) {
            if (from < 0)
                from = x;
            last = x;
        } else if (from >= 0 && x - last > 6) {
            centres << QPointF((from + last + 1) / 2.0, (top + bottom) / 2.0);
            from = -1;
        }
    }
    return centres;
}
