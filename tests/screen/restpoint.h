#pragma once

#include "accessibilityfakes.h"

#include <QPointF>

// The height of the first screen that the hover read's tests give their
// fake desktops.
inline constexpr double kFakeScreenHeight = 800;

// The window-system point (origin bottom-left) of the centre of a character
// laid out by FakeTextElement.
inline QPointF restPointOf(const FakeTextElement::Script &s, int index)
{
    const QPointF screen(s.origin.x() + (index + 0.5) * s.cell.width(), s.origin.y() + 0.5 * s.cell.height());
    return QPointF(screen.x(), kFakeScreenHeight - screen.y());
}
