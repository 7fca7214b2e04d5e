/*
 * Draws a tab segment by hand from its on state and scale factor: the fill, then the symbol, then
 * the title. Measuring and painting share the same font, padding and symbol side, so a change to
 * one of these helpers alters both together.
 */
#include "seglabel.h"

#include "bubblecolors.h"
#include "bubbleparts.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr int kIconGap = 4; // between the symbol and the title
}

SegLabel::SegLabel(const QString &title, const QIcon &icon, bool on, double k, QWidget *parent)
    : QAbstractButton(parent), m_on(on), m_k(k)
{
    setObjectName(QStringLiteral("segLabel"));
    setText(title);
    setIcon(icon);
    setCursor(Qt::PointingHandCursor);
    setFont(titleFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Emits no signal; it updates the look alone.
void SegLabel::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    setFont(titleFont());
    // The heavier font of the on state can change the title's width, so the layout must ask for
    // the size hint again.
    updateGeometry();
    update();
}

QFont SegLabel::titleFont() const
{
    return BubbleParts::font(13 * m_k, m_on ? QFont::DemiBold : QFont::Normal);
}

QColor SegLabel::titleColor() const
{
    const QColor primary = BubbleColors::current().label;
    return m_on ? primary : BubbleParts::faded(primary, 0.8);
}

QColor SegLabel::fillColor() const
{
    return m_on ? BubbleParts::faded(BubbleColors::current().label, 0.17) : QColor(Qt::transparent);
}

QMargins SegLabel::padding() const
{
    // At k = 1.25 this gives 10 at the sides and 5 above and below.
    const int h = int(std::lround(8 * m_k));
    const int v = int(std::lround(4 * m_k));
    return {h, v, h, v};
}

int SegLabel::iconSide() const
{
    // Zero means no symbol, and callers then leave out the gap beside it too.
    return icon().isNull() ? 0 : int(std::lround(QFontMetricsF(titleFont()).height() * 0.9));
}

QSize SegLabel::sizeHint() const
{
    const QFontMetrics fm(titleFont());
    const QMargins p = padding();
    const int side = iconSide();
    // At k = 1, a symbol side of 14 and a title 40 wide make 14 + 4 + 40 = 58, or 74 with the
    // padding.
    const int width = (side > 0 ? side + kIconGap : 0) + fm.horizontalAdvance(text());
    return {p.left() + width + p.right(), p.top() + std::max(fm.height(), side) + p.bottom()};
}

void SegLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_on) {
        QPainterPath path;
        path.addRoundedRect(box, cornerRadius(), cornerRadius());
        p.fillPath(path, fillColor());
    }
    const QRect inner = rect().marginsRemoved(padding());
    int x = inner.left();
    const int side = iconSide();
    if (side > 0) {
        const QRect iconRect(x, inner.top() + (inner.height() - side) / 2, side, side);
        icon().paint(&p, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        x += side + kIconGap;
    }
    p.setFont(titleFont());
    p.setPen(titleColor());
    // QRect::right() is the last column inside the rectangle, hence the + 1 to get the full
    // remaining width.
    p.drawText(QRect(x, inner.top(), inner.right() - x + 1, inner.height()), Qt::AlignLeft | Qt::AlignVCenter,
               text());
}
