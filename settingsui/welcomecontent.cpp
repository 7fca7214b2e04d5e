/*
 * Pure functions of their arguments that choose the demo line and compute the panel's geometry.
 * origin() and pointer() agree only through their constants: the 30 px here and the inset and half
 * width there put the apex next to the icon's centre, so change them together.
 */
#include "welcomecontent.h"

#include <algorithm>

namespace WelcomeContent {

QString demoText(qint64 zhMode, qint64 frMode, qint64 enMode, qint64 jaMode, const QString &uiLang)
{
    constexpr qint64 off = 2;
    if (zhMode != off)
        return QStringLiteral("你好，世界");
    if (frMode != off && uiLang != u"fr")
        return QStringLiteral("Bonjour le monde");
    if (enMode != off && uiLang != u"en")
        return QStringLiteral("Hello world");
    if (jaMode != off)
        return QStringLiteral("こんにちは");
    return QStringLiteral("你好，世界");
}

QPoint origin(const QRect &anchor, const QRect &available, QSize size)
{
    // Not QRect::right(), which is x + width - 1. With a free area 1920 wide from 0, an icon at x
    // 1800 of width 30 and a 400 px panel, x is min(1508, 1445) = 1445.
    const int right = available.x() + available.width();
    const int x = std::max(available.x() + 12,
                           std::min(right - size.width() - 12, anchor.x() + anchor.width() / 2 + 30 - size.width()));
    // Below a panel at the top; above the anchor when the tray is at the bottom.
    const int y = trayAtBottom(anchor, available) ? available.y() + available.height() - size.height() - 6 : available.y() + 6;
    return {x, y};
}

bool trayAtBottom(const QRect &anchor, const QRect &available)
{
    // On a tie the tray counts as being at the top.
    return anchor.y() + anchor.height() / 2 > available.y() + available.height() / 2;
}

QPolygon pointer(QSize size, bool down)
{
    const int left = size.width() - kPointerInset - kPointerWidth;
    const int apex = left + kPointerWidth / 2;
    if (!down)
        return QPolygon({QPoint(left, kPointerHeight), QPoint(apex, 0), QPoint(left + kPointerWidth, kPointerHeight)});
    const int base = size.height() - kPointerHeight;
    return QPolygon({QPoint(left, base), QPoint(apex, size.height()), QPoint(left + kPointerWidth, base)});
}

QRect fallbackAnchor(const QRect &screen)
{
    return {screen.x() + screen.width() - 140, screen.y(), 30, 24};
}

} // namespace WelcomeContent
