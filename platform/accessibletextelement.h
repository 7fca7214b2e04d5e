#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

// One element of another application that exposes its text through the
// desktop's accessibility interface. Positions in its text are counted in
// characters (Unicode scalars), as the accessibility interface counts them;
// points and rectangles are in screen pixels (origin top-left of the first
// screen, y downwards). Every request is bounded by the reader's time-out and
// answers none when the application fails or does not answer.
class AccessibleTextElement
{
public:
    // A visual line of the text: where it starts and what it holds.
    struct Line
    {
        int start = 0;
        QString text;
    };

    virtual ~AccessibleTextElement() = default;

    // Browser content, read line by line; other elements are read around the
    // character under the point.
    virtual bool isWebContent() const = 0;
    // The character at the point; none on a failure, -1 when the element
    // places no character there (some clamp to the nearest one instead).
    virtual std::optional<int> offsetAtPoint(QPointF point) = 0;
    virtual std::optional<QRectF> characterExtents(int offset) = 0;
    virtual std::optional<int> characterCount() = 0;
    // The characters from `start` up to `end` (excluded).
    virtual std::optional<QString> text(int start, int end) = 0;
    // The visual line that holds the character at `offset`.
    virtual std::optional<Line> lineAt(int offset) = 0;
    // The text the user selected in the element (its first selection); none
    // when nothing is selected or the element cannot tell.
    virtual std::optional<QString> selectedText() { return std::nullopt; }
};
