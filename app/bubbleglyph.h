#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

// The program's mark: a round bubble with a highlight and two small bubbles
// rising from it, drawn in strokes on a 20 by 18 grid.
namespace BubbleGlyph {
// Draws the mark scaled into `target`, centred, in `color`.
void draw(QPainter &painter, const QRectF &target, const QColor &color);
// The mark alone in black on transparent, 20 by 18 points at `scale`.
QImage menuBarIcon(qreal scale = 2.0);
}
