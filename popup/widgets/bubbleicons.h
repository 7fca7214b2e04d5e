#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The symbols of the bubble's buttons. A neutral symbol comes from the
// desktop's icon theme when it has one; otherwise, and for the stars (whose
// colour says whether the word is kept), from the drawings bundled with the
// program, so the bubble looks the same on a desktop without an icon theme.
namespace BubbleIcons {

enum class Symbol { Star, StarFill, MinusCircle, Copy, Speaker, ChevronLeft, Play, ChevronRight, ChevronDown, OpenNew };

// The freedesktop icon name tried first; empty for the stars.
QString themeName(Symbol symbol);
// The bundled drawing's resource path.
QString resourcePath(Symbol symbol);
// The symbol `size` points high in `color` (the bundled drawing's ink).
QIcon icon(Symbol symbol, const QColor &color, double size);

}
