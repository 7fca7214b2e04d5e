#pragma once

#include "minicard.h"

#include <QPointF>
#include <QRect>
#include <QString>
#include <functional>

class MiniCardView;
class QWidget;

// Shows a mini card in the program's small transient popover, anchored to a
// rectangle of a view: the card shown before closes, a kept word counts as
// met again. Main thread.
namespace MiniCardPopup {
// The sources the cards are built from; the program's by default.
void setSources(MiniCardSources sources);
MiniCardView *show(const QString &word, const QString &context, QWidget *view, const QRect &rect);
// The card of a short text at a point of the screen: anchored to a
// rectangle 16 wide and 20 high centred on it, in the program's window
// there. False, and nothing shown, when the text does not fit a card
// (`MiniCard::accepts`) or no window of the program is at the point.
bool showAt(const QString &word, const QString &context, QPointF global);
MiniCardView *current();
// The card a word of the bubble opens in place of its ordinary card, built
// with no context, its open action given; null when it has no definition
// line. The caller shows it and counts the word as met.
MiniCardView *forBubbleWord(const QString &word, std::function<void()> open);
} // namespace MiniCardPopup
