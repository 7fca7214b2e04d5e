#pragma once

#include <QPointF>
#include <memory>

class FloatingWindows;

class BubbleWindow;
class QWidget;

// Builds the panel of a bubble around its content: measured, limited to the
// screen, themed and placed beside the word. The caller shows it.
namespace Popup {

// `anchor` is where the word was read, with the origin at the bottom left of
// the first screen; `gap` the distance between the anchor and the panel's top
// when it goes below (12 for lookup bubbles, 16 for the sentence bubble).
BubbleWindow *show(QWidget *content, QPointF anchor, double gap);
// Builds a panel around `content` (taken) and paints it unseen, then drops
// both: the first bubble shown then finds its window kind, style and fonts
// ready.
void warmUp(QWidget *content);

// What the desktop offers floating windows; without it panels are opaque and
// stay on the desktop where they opened.
void installFloatingWindows(std::shared_ptr<FloatingWindows> windows);

// The same anchor from window-system coordinates (origin top left).
QPointF anchorFromWindow(QPointF globalPos);

}
