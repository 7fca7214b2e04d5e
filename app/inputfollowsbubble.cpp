/*
 * Forwards each shown bubble and its word rectangle to the living GlobalInput.
 */
#include "inputfollowsbubble.h"

#include "globalinput.h"

void InputFollowsBubble::bubbleShown(QWindow *bubble, std::optional<QRectF> wordRect)
{
    if (GlobalInput *input = GlobalInput::shared())
        input->bubbleShown(bubble, wordRect);
}
