/*
 * Draws a key in shades of the palette's text colour, so it follows the theme, and sizes itself to
 * its text.
 */
#include "keycap.h"

#include "quizlook.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

KeyCap::KeyCap(const QString &key, QWidget *parent) : QWidget(parent), m_key(key)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize KeyCap::sizeHint() const
{
    const QFontMetrics fm(QuizLook::font(11, QFont::Bold));
    // A text 6 wide would give 16, so it is raised to 19, a square; one 30 wide gives 40.
    return {std::max(19, fm.horizontalAdvance(m_key) + 10), 19};
}

void KeyCap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::Text);
    QColor fill = ink, line = ink, bar = ink;
    fill.setAlphaF(0.1f);
    line.setAlphaF(0.4f);
    bar.setAlphaF(0.25f);
    // The half-pixel inset keeps the one-pixel outline sharp and inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(line, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(r.left() + 2, r.bottom() - 2, r.width() - 4, 2), 1, 1);
    p.setPen(ink);
    p.setFont(QuizLook::font(11, QFont::Bold));
    p.drawText(rect(), Qt::AlignCenter, m_key);
}
