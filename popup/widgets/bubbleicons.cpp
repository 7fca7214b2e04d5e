/*
 * Supplies the bubble's symbols as icons, preferring the desktop theme and falling back to bundled
 * SVG drawings. icon() looks in a cache first and calls made() on a miss; made() asks themeName()
 * and then resourcePath() where to find the picture. Only the bundled drawings take the requested
 * colour and size, as a theme icon is returned unchanged.
 */
#include "bubbleicons.h"

#include <QFile>
#include <QHash>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cmath>

namespace BubbleIcons {

QString themeName(Symbol symbol)
{
    switch (symbol) {
    case Symbol::MinusCircle: return QStringLiteral("list-remove");
    case Symbol::Copy: return QStringLiteral("edit-copy");
    case Symbol::Speaker: return QStringLiteral("audio-volume-high");
    case Symbol::ChevronLeft: return QStringLiteral("go-previous");
    case Symbol::Play: return QStringLiteral("media-playback-start");
    case Symbol::ChevronRight: return QStringLiteral("go-next");
    case Symbol::ChevronDown: return QStringLiteral("go-down");
    case Symbol::OpenNew: return QStringLiteral("window-new");
    // An empty name makes made() skip the theme, so both stars come from the bundled drawings and
    // take the caller's colour.
    case Symbol::Star:
    case Symbol::StarFill: return {};
    }
    return {};
}

QString resourcePath(Symbol symbol)
{
    switch (symbol) {
    case Symbol::Star: return QStringLiteral(":/bubble/icons/star.svg");
    case Symbol::StarFill: return QStringLiteral(":/bubble/icons/star-filled.svg");
    case Symbol::MinusCircle: return QStringLiteral(":/bubble/icons/minus-circle.svg");
    case Symbol::Copy: return QStringLiteral(":/bubble/icons/copy.svg");
    case Symbol::Speaker: return QStringLiteral(":/bubble/icons/speaker.svg");
    case Symbol::ChevronLeft: return QStringLiteral(":/bubble/icons/chevron-left.svg");
    case Symbol::Play: return QStringLiteral(":/bubble/icons/play.svg");
    case Symbol::ChevronRight: return QStringLiteral(":/bubble/icons/chevron-right.svg");
    case Symbol::ChevronDown: return QStringLiteral(":/bubble/icons/chevron-down.svg");
    case Symbol::OpenNew: return QStringLiteral(":/bubble/icons/open-new.svg");
    }
    return {};
}

namespace {

QIcon made(Symbol symbol, const QColor &color, double size)
{
    const QString name = themeName(symbol);
    if (!name.isEmpty() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    QFile file(resourcePath(symbol));
    // An unreadable drawing gives a null icon, which icon() caches like any other result.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // The colour is written into the SVG source before parsing. HexRgb leaves out the alpha, which
    // the painter's opacity applies below.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    const double dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // Size 16 on a 1.5 ratio gives 24 device pixels; the minimum of 1 avoids an empty pixmap for
    // tiny sizes.
    const int side = std::max(1, int(std::lround(size * dpr)));
    QPixmap pixmap(side, side);
    // A new pixmap starts with undefined contents, so it is cleared before the drawing is laid
    // over it.
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is altered and copied into the icon.
        QPainter p(&pixmap);
        p.setOpacity(color.alphaF());
        renderer.render(&p);
    }
    // Marks the 24 pixels as 16 logical units, so the icon keeps its requested size on a dense
    // screen.
    pixmap.setDevicePixelRatio(dpr);
    return QIcon(pixmap);
}

} // namespace

QIcon icon(Symbol symbol, const QColor &color, double size)
{
    // Every bubble asks for the same few symbols: the theme looked up, the
    // drawing parsed and painted once each, and the icon shared, so that its
    // pictures are made once too. The theme is part of the key: a desktop
    // that changes it gets the new symbols. Main thread, as pixmaps are.
    const double dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // Colour with alpha, size and pixel ratio all change the painted result, so each has its place
    // in the key. The theme name is filled in last, so a percent sign in it cannot be taken for a
    // placeholder.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(int(symbol))
                            .arg(color.rgba(), 0, 16)
                            .arg(size)
                            .arg(dpr)
                            .arg(QIcon::themeName());
    // Entries are not removed, so each new combination of colour, size, ratio and theme adds an
    // icon for the rest of the run.
    static QHash<QString, QIcon> cache;
    const auto found = cache.constFind(key);
    if (found != cache.cend())
        return *found;
    const QIcon result = made(symbol, color, size);
    cache.insert(key, result);
    return result;
}

}
