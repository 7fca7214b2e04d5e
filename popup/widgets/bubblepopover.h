#pragma once

#include <QPointer>
#include <QRect>

class QFrame;
class QWidget;

// The small card that opens under a word of the bubble (a hovered word, a
// tapped word, a selection's chip). Only one exists in the whole program:
// opening one closes the one before. A click outside closes it; a click on
// another of the program's widgets also reaches that widget, and the popover
// closes at its release.
namespace BubblePopover {

// Shows `content` in a new popover under `rect` (in `anchor`'s coordinates).
QFrame *show(QWidget *content, QWidget *anchor, const QRect &rect);
// The same beside `place`, in screen coordinates, on the screen that holds
// it; `owner`, when given, is the widget it was opened from.
QFrame *showBeside(QWidget *content, const QRect &place, QWidget *owner = nullptr);
QFrame *current();
void close();
// Closes the popover when it was opened from a widget of `window`.
void closeWithin(const QWidget *window);

}
