/*
 * Computes the band's rectangles: the first placement, the ready-made sizes, the result of a drag,
 * and the text and key under which a frame is stored. A press goes through hitMode to pick the
 * edge, then dragFrame turns the pointer's travel into a new frame. Edges are computed as origin
 * plus size, because QRect::right() and bottom() return one pixel less.
 */
#include "bandgeometry.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace BandGeometry {

// Size is settled first, since the position limits depend on it. The display's limit is applied
// last and wins over the minimum. On a 1920 × 1080 display at the origin, a 3000 × 700 frame at
// (-50, 900) becomes 1920 × 540 at (0, 540).
QRect clampFrame(const QRect &display, const QRect &frame)
{
    const int w = std::min(display.width(), std::max(kMinWidth, frame.width()));
    const int h = std::min(display.height() / 2, std::max(kMinHeight, frame.height()));
    const int x = std::min(display.x() + display.width() - w, std::max(frame.x(), display.x()));
    const int y = std::min(display.y() + display.height() - h, std::max(frame.y(), display.y()));
    return QRect(x, y, w, h);
}

// For a usable area of 1920 × 1040 at the origin: width 1344, gap 62, bottom 978, so the band is
// 1344 × 96 at (288, 882).
QRect defaultFrame(const QRect &visible)
{
    const int w = int(std::lround(visible.width() * 0.7));
    const int above = int(std::lround(visible.height() * 0.06));
    const int bottom = visible.y() + visible.height() - above; // one past the band's last row
    const int x = int(std::lround(visible.x() + visible.width() / 2.0 - w / 2.0));
    return QRect(x, bottom - kDefaultHeight, w, kDefaultHeight);
}

bool usableStoredFrame(const QRect &frame)
{
    return frame.isValid() && frame.width() > 40 && frame.height() > 20;
}

// The tens of the tag choose the width, its last digit the height. Tag 12 on a 1920 × 1080
// display, with a band at y 900 and 96 high, keeps the bottom at 996 and gives 1920 × 104 at (0,
// 892).
QRect presetFrame(int tag, const QRect &display, const QRect &current)
{
    const int w = tag >= 10 ? display.width() : int(std::lround(display.width() * 0.62));
    const int h = tag % 10 == 1 ? 58 : 104;
    const int bottom = current.y() + current.height();
    const int x = int(std::lround(display.x() + display.width() / 2.0 - w / 2.0));
    return clampFrame(display, QRect(x, bottom - h, w, h));
}

// The sides are tested before top and bottom, so a corner resizes the width only.
Mode hitMode(QPoint p, QSize size)
{
    if (p.x() < kEdge)
        return Mode::Left;
    if (p.x() > size.width() - kEdge)
        return Mode::Right;
    // Rows grow downwards here: the bottom edge holds the largest y.
    if (p.y() > size.height() - kEdge)
        return Mode::Bottom;
    if (p.y() < kEdge)
        return Mode::Top;
    return Mode::Move;
}

// Works from the frame at the press, not the last one, so travel past a stop is not lost when the
// pointer comes back.
QRect dragFrame(Mode mode, const QRect &start, QPoint delta)
{
    const int x = start.x(), y = start.y(), w = start.width(), h = start.height();
    switch (mode) {
    case Mode::None:
        return start;
    case Mode::Move:
        return QRect(x + delta.x(), y + delta.y(), w, h);
    case Mode::Left: {
        // Capping the shift, not the width, keeps the right edge still: 100 wide and pulled 50
        // right, t is 20 and the width 80.
        const int t = std::min(w - kMinWidth, delta.x());
        return QRect(x + t, y, w - t, h);
    }
    case Mode::Right:
        return QRect(x, y, std::max(kMinWidth, w + delta.x()), h);
    case Mode::Top: {
        // Pulling the top edge up (negative y) makes the band taller; its
        // bottom edge stays.
        const int nh = std::max(kMinHeight, h - delta.y());
        return QRect(x, y + h - nh, w, nh);
    }
    case Mode::Bottom: {
        // Pushing the bottom edge up shrinks the band down to 28; its top stays.
        const int t = std::min(h - kMinHeight, -delta.y());
        return QRect(x, y, w, h - t);
    }
    }
    return start;
}

bool isDrag(QPoint delta)
{
    return std::abs(delta.x()) >= kClickSlop || std::abs(delta.y()) >= kClickSlop;
}

QString frameKey(const QString &screenName, QSize screenSize)
{
    QString name;
    for (const QChar c : screenName) {
        // "%" is escaped too, otherwise a screen named "A%2FB" would share the key of "A/B"; it
        // becomes "A%252FB".
        if (c == u'/' || c == u'%' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            name += QLatin1Char('%') + QString::number(c.unicode(), 16).rightJustified(2, u'0').toUpper();
        else
            name += c;
    }
    // The name may hold "%1"-like text: it is appended, never formatted.
    return QStringLiteral("bandFrame.") + name + QLatin1Char('.') + QString::number(screenSize.width())
           + QLatin1Char('x') + QString::number(screenSize.height());
}

QString frameToString(const QRect &frame)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

QRect frameFromString(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*\{\s*\{\s*(-?\d+)\s*,\s*(-?\d+)\s*\}\s*,\s*\{\s*(\d+)\s*,\s*(\d+)\s*\}\s*\}\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return QRect();
    // Digits too large for an int convert to 0; a zero width or height is then refused by
    // usableStoredFrame.
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

QPoint readAnchor(const QRect &frame)
{
    return QPoint(frame.x() + 40, frame.y() - 12);
}

} // namespace BandGeometry
