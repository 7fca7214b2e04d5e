/*
 * Paints the side view of a mouth for a consonant and the tongue chart for a vowel, and wraps both
 * in widgets. MouthDiagram hands its size and data to drawMouth(); VowelChart stacks a Canvas,
 * which calls drawVowelChart(), above the front and back captions and a small drawing of the lips.
 * The mouth is drawn in a space of 400 by 460 units scaled to the widget, from outlines that are
 * built once and shared by all diagrams.
 */
#include "mouthdrawing.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "loc.h"
#include "mouthshapes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

using IPAGuide::Manner;
using IPAGuide::Place;

QColor rgb(double r, double g, double b, double a = 1.0)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

// Joins the points with straight segments; a curve comes only from smoothing them first. No points
// give an empty path, which paints nothing.
QPainterPath pathOf(const MouthShapes::Points &points, bool smoothed, bool closed)
{
    const MouthShapes::Points p = smoothed ? MouthShapes::smooth(points) : points;
    QPainterPath path;
    if (p.isEmpty())
        return path;
    path.moveTo(p.first());
    for (qsizetype i = 1; i < p.size(); ++i)
        path.lineTo(p[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

struct Paths
{
    QPainterPath head, cavity, palate, nasalPassage, upperTeeth, lowerTeeth, nasalAir;
    // Indexed by the numeric value of Place, so those values must stay within 0 to 11; a further
    // place needs a larger array and a longer loop in paths().
    QPainterPath tongues[12];
};

// Built once: the smoothing is not redone at every paint.
const Paths &paths()
{
    static const Paths p = [] {
        Paths p;
        p.head = pathOf(MouthShapes::head(), true, true);
        p.cavity = pathOf(MouthShapes::cavity(), true, true);
        p.palate = pathOf(MouthShapes::palate(), true, false);
        p.nasalPassage = pathOf(MouthShapes::nasalPassage(), true, false);
        p.upperTeeth = pathOf(MouthShapes::upperTeeth(), false, true);
        p.lowerTeeth = pathOf(MouthShapes::lowerTeeth(), false, true);
        p.nasalAir = pathOf(MouthShapes::nasalAir(), true, false);
        for (int i = 0; i < 12; ++i)
            p.tongues[i] = pathOf(MouthShapes::tongue(Place(i)), true, true);
        return p;
    }();
    return p;
}

} // namespace

QColor MouthDrawing::lipColor()
{
    return rgb(0.82, 0.44, 0.44);
}

void MouthDrawing::drawMouth(QPainter &painter, QSizeF size, const IPAGuide::ConsonantInfo &c)
{
    const Paths &p = paths();
    // The smaller ratio keeps the proportions. At the card's 170 by 196 it is min(0.425, 0.426) =
    // 0.425, so the drawing fills the width and stays half a pixel short of the height. It starts
    // at the top left corner and is not centred.
    const double s = std::min(size.width() / 400.0, size.height() / 460.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(s, s);
    painter.setPen(Qt::NoPen);
    // Painted from back to front: the cavity covers the head, the tongue covers the cavity and the
    // teeth cover the tongue. Changing the order would hide parts.
    painter.fillPath(p.head, rgb(0.97, 0.89, 0.82));
    painter.fillPath(p.cavity, rgb(0.46, 0.15, 0.2));
    painter.strokePath(p.palate, QPen(rgb(0.43, 0.33, 0.29), 5));
    painter.strokePath(p.nasalPassage, QPen(rgb(0.8, 0.7, 0.65), 3));
    painter.fillPath(p.tongues[int(c.place)], rgb(0.93, 0.44, 0.49));
    painter.fillPath(p.upperTeeth, Qt::white);
    painter.fillPath(p.lowerTeeth, Qt::white);
    // Rounding pushes both lips 10 units to the left, the way the face looks.
    const double dx = c.rounded ? -10 : 0;
    const double lx = c.place == Place::labiodental ? 14 : 0;
    // The upper lip ends at 182 + 50 = 232. A lower lip at 226 overlaps it, so the mouth is
    // closed; the usual 244 leaves a gap of 12. For a labiodental the lower lip rises to 218 and
    // also moves 14 to the right.
    const double ly = c.place == Place::bilabial ? 226 : c.place == Place::labiodental ? 218 : 244;
    painter.setBrush(lipColor());
    painter.drawEllipse(QRectF(38 + dx, 182, 54, 50));
    painter.drawEllipse(QRectF(40 + dx + lx, ly, 54, 48));
    const QPointF t = IPAGuide::placePoint(c.place);
    const QColor air = rgb(0.27, 0.55, 0.92);
    // Nasal air takes the dashed path through the nose and replaces the oral one. A glottal sound
    // gets no air line.
    if (c.manner == Manner::nasal) {
        QPen pen(air, 3);
        // Dashes of 6 units and gaps of 4, divided by the pen width of 3.
        pen.setDashPattern({6.0 / 3, 4.0 / 3}); // in pen widths
        painter.strokePath(p.nasalAir, pen);
    } else if (c.place != Place::glottal) {
        // Built at each paint, unlike the shared outlines, because the path depends on the place
        // of articulation.
        painter.strokePath(pathOf(MouthShapes::oralAir(t), true, false), QPen(air, 3));
    }
    painter.setBrush(QColor::fromRgbF(1.0f, 0.584f, 0.0f, 0.85f));
    painter.drawEllipse(t, 9, 9);
    // The cross marks the manners in which the mouth is fully closed at that point; the others
    // show the dot alone.
    if (c.manner == Manner::plosive || c.manner == Manner::nasal || c.manner == Manner::affricate) {
        painter.setPen(QPen(Qt::white, 2.5));
        painter.drawLine(QPointF(t.x() - 6, t.y() - 6), QPointF(t.x() + 6, t.y() + 6));
        painter.drawLine(QPointF(t.x() + 6, t.y() - 6), QPointF(t.x() - 6, t.y() + 6));
    }
    painter.restore();
}

void MouthDrawing::drawVowelChart(QPainter &painter, QSizeF size, const IPAGuide::VowelInfo &v,
                                  const QString &symbol, const QColor &secondary)
{
    // The margin of 10 on each side leaves room for the dot of radius 9 when a vowel sits on a
    // corner.
    const double w = size.width() - 20;
    const double h = size.height() - 20;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath trapezoid;
    trapezoid.moveTo(10, 10);
    trapezoid.lineTo(w + 10, 10);
    trapezoid.lineTo(w + 10, h + 10);
    // The bottom edge starts at half the width, so the left side slants while the right side is
    // upright.
    trapezoid.lineTo(w / 2 + 10, h + 10);
    trapezoid.closeSubpath();
    painter.strokePath(trapezoid, QPen(secondary, 1.5));
    QColor guide = secondary;
    // Multiplied, not replaced, so a colour that is already translucent stays in proportion.
    guide.setAlphaF(guide.alphaF() * 0.4f);
    QPen dashed(guide, 1);
    dashed.setDashPattern({3, 3});
    painter.setPen(dashed);
    // The guides start on the slanted side, which moves right by half the depth: 0.33 / 2 = 0.165
    // here and 0.66 / 2 = 0.33 for the next.
    painter.drawLine(QPointF(0.165 * w + 10, 0.33 * h + 10), QPointF(w + 10, 0.33 * h + 10));
    painter.drawLine(QPointF(0.33 * w + 10, 0.66 * h + 10), QPointF(w + 10, 0.66 * h + 10));
    // Both values are expected from 0 to 1. The left side lies at open / 2, and `back` divides
    // what remains up to the right side. With back 0.5 and open 0.5 this gives 0.5 * 0.75 + 0.25 =
    // 0.625 of the width; on a canvas of 170 by 120 the dot is at (103.75, 60).
    const QPointF point((v.back * (1 - v.open / 2) + v.open / 2) * w + 10, v.open * h + 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(1.0f, 0.584f, 0.0f));
    painter.drawEllipse(point, 9, 9);
    // Text is drawn with the pen, which was switched off for the dot.
    painter.setPen(Qt::white);
    painter.setFont(BubbleParts::font(13, QFont::Bold));
    painter.drawText(QRectF(point.x() - 20, point.y() - 12, 40, 24), Qt::AlignCenter, symbol);
    painter.restore();
}

MouthDiagram::MouthDiagram(const IPAGuide::ConsonantInfo &info, QWidget *parent) : QWidget(parent), m_info(info)
{
    setObjectName(QStringLiteral("mouthDiagram"));
    setAccessibleName(Loc::t(QStringLiteral("Schéma de profil de la bouche")));
}

void MouthDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    MouthDrawing::drawMouth(painter, size(), m_info);
}

class VowelChart::Canvas : public QWidget
{
public:
    Canvas(const IPAGuide::VowelInfo &info, const QString &symbol) : m_info(info), m_symbol(symbol)
    {
        setObjectName(QStringLiteral("vowelChartCanvas"));
        // Only the height is fixed; the width comes from the chart, 170 on a card.
        setFixedHeight(120);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The colour is read at each paint, whereas the captions of the chart keep the one they
        // were built with.
        MouthDrawing::drawVowelChart(painter, size(), m_info, m_symbol, BubbleColors::current().secondaryLabel);
    }

private:
    IPAGuide::VowelInfo m_info;
    QString m_symbol;
};

namespace {
// The lips as a capsule outline.
class Lips : public QWidget
{
public:
    // The size is that of the outline plus 2 on each side, half the pen width of 4, so the stroke
    // is not cut off.
    explicit Lips(bool rounded) : m_rounded(rounded) { setFixedSize(rounded ? QSize(30, 28) : QSize(54, 16)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(MouthDrawing::lipColor(), 4));
        const QRectF r = m_rounded ? QRectF(2, 2, 26, 24) : QRectF(2, 2, 50, 12);
        // Half the shorter side makes the ends round: 12 for rounded lips, which come close to a
        // circle, and 6 for spread ones.
        const double radius = std::min(r.width(), r.height()) / 2;
        painter.drawRoundedRect(r, radius, radius);
    }

private:
    bool m_rounded;
};
} // namespace

VowelChart::VowelChart(const IPAGuide::VowelInfo &info, const QString &symbol, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("vowelChart"));
    setAccessibleName(Loc::t(QStringLiteral("Position de la langue pour cette voyelle")));
    const QColor secondary = BubbleColors::current().secondaryLabel;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new Canvas(info, symbol));
    auto *sides = new QHBoxLayout;
    // The captions match the chart above, where `back` grows from left to right.
    sides->addWidget(BubbleParts::label(Loc::t(QStringLiteral("avant")), BubbleParts::font(10), secondary));
    sides->addStretch(1);
    sides->addWidget(BubbleParts::label(Loc::t(QStringLiteral("arrière")), BubbleParts::font(10), secondary));
    column->addLayout(sides);
    auto *lips = new QHBoxLayout;
    lips->setSpacing(8);
    lips->addStretch(1);
    lips->addWidget(new Lips(info.rounded));
    lips->addWidget(BubbleParts::label(
        Loc::t(info.rounded ? QStringLiteral("lèvres arrondies") : QStringLiteral("lèvres étirées")),
        BubbleParts::font(12), secondary));
    lips->addStretch(1);
    column->addLayout(lips);
    column->addStretch(1);
}
