/*
 * Strokes the mark on a fixed grid, which draw fits into the target; menuBarIcon runs the same
 * drawing on an image.
 */
#include "bubbleglyph.h"

#include <QPainter>
#include <QPainterPath>

namespace BubbleGlyph {

void draw(QPainter &painter, const QRectF &target, const QColor &color)
{
    constexpr qreal kWidth = 20.0, kHeight = 18.0;
    const qreal scale = std::min(target.width() / kWidth, target.height() / kHeight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.center().x() - kWidth * scale / 2, target.center().y() - kHeight * scale / 2);
    painter.scale(scale, scale);
    painter.setBrush(Qt::NoBrush);

    // The grid's origin is at the bottom left: y counts upwards.
    auto oval = [&](qreal x, qreal y, qreal w, qreal h, qreal width) {
        painter.setPen(QPen(color, width));
        // Qt's y grows downwards, so the box is flipped: y 11.8 with height 4.4 puts its top at
        // 1.8.
        painter.drawEllipse(QRectF(x, kHeight - y - h, w, h));
    };
    oval(2.0, 1.5, 13.0, 13.0, 1.6);
    oval(14.3, 11.8, 4.4, 4.4, 1.2);
    oval(13.0, 0.6, 6.0, 6.0, 1.3);

    QPen arcPen(color, 1.2);
    arcPen.setCapStyle(Qt::RoundCap);
    painter.setPen(arcPen);
    const qreal r = 4.2;
    const QPointF centre(8.5, kHeight - 8.0);
    // Qt counts sixteenths of a degree, counter-clockwise from three o'clock: 115 to 165 degrees,
    // the upper left.
    painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 115 * 16, 50 * 16);
    painter.restore();
}

QImage menuBarIcon(qreal scale)
{
    QImage image(QSize(qRound(20 * scale), qRound(18 * scale)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // At scale 2, the 40 by 36 pixels are then painted in 20 by 18 units.
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    draw(p, QRectF(0, 0, 20, 18), Qt::black);
    return image;
}

}
