#pragma once

#include "bubblewindows.h"

// Tells the program's desktop input which bubble window is on screen, so that
// the click shield and the gestures follow it. Does nothing while no input
// object lives. Main thread.
class InputFollowsBubble : public BubbleWindows::Observer
{
public:
    void bubbleShown(QWindow *bubble, std::optional<QRectF> wordRect) override;
};
