// The text under a point through the desktop's accessibility interface.

#include "cedict.h"
#include "hoverlookup.h"

#include "accessibledesktop.h"

#include <climits>

namespace {

constexpr qreal kHitTolerance = 2;  // pixels on every side of a character
constexpr int kHalfWindow = 200;    // characters on either side of the pointer

// The UTF-16 offset of the `scalars`-th character of `text` (accessibility
// offsets count characters); none when the text is shorter.
std::optional<qsizetype> utf16Offset(const QString &text, int scalars)
{
    qsizetype at = 0;
    for (int n = 0; n < scalars; ++n) {
        if (at >= text.size())
            return std::nullopt;
        at += (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) ? 2 : 1;
    }
    return at;
}

// The point must lie on the character: toolkits answer the nearest one,
// such as the last of a line for a point in the blank to its right.
std::optional<QRectF> characterUnder(AccessibleTextElement &element, int offset, QPointF point)
{
    const auto rect = element.characterExtents(offset);
    if (!rect || !rect->adjusted(-kHitTolerance, -kHitTolerance, kHitTolerance, kHitTolerance).contains(point))
        return std::nullopt;
    return rect;
}

} // namespace

std::optional<HoverLookup::TextAt> HoverLookup::axText(QPointF point, AccessibleDesktop &desktop)
{
    const std::unique_ptr<AccessibleTextElement> element = desktop.textElementAt(point);
    if (!element)
        return std::nullopt;
    if (element->isWebContent())
        return axWebText(*element, point);
    // A failed request is not asked again another way: the application may
    // be frozen, and each further request would cost another time-out.
    const auto loc = element->offsetAtPoint(point);
    if (!loc || *loc < 0)
        return std::nullopt;
    const auto rect = characterUnder(*element, *loc, point);
    if (!rect)
        return std::nullopt;
    setLastWordRect(*rect);

    const auto reported = element->characterCount();
    const int count = reported && *reported > 0 ? *reported : INT_MAX;
    const int start = std::max(0, *loc - kHalfWindow);
    const int end = std::min(*loc > INT_MAX - kHalfWindow ? INT_MAX : *loc + kHalfWindow, count);
    if (end - start <= 0)
        return std::nullopt;
    const auto text = element->text(start, end);
    if (!text || text->isEmpty())
        return std::nullopt;
    const auto index = utf16Offset(*text, *loc - start);
    if (!index || *index >= text->size())
        return std::nullopt;
    return TextAt{*text, *index};
}

std::optional<HoverLookup::TextAt> HoverLookup::axWebText(AccessibleTextElement &element, QPointF point)
{
    const auto loc = element.offsetAtPoint(point);
    if (!loc || *loc < 0 || !characterUnder(element, *loc, point))
        return std::nullopt;
    // Without the line's start the pointer's place in the line is unknown:
    // no answer, rather than the line's first word.
    const auto line = element.lineAt(*loc);
    if (!line || line->text.trimmed().isEmpty())
        return std::nullopt;
    const auto index = utf16Offset(line->text, *loc - line->start);
    if (!index || *index >= line->text.size())
        return std::nullopt;
    const QString &t = line->text;
    char32_t c = t[*index].unicode();
    if (t[*index].isHighSurrogate() && *index + 1 < t.size() && t[*index + 1].isLowSurrogate())
        c = QChar::surrogateToUcs4(t[*index], t[*index + 1]);
    if (!QChar::isLetter(c) && !CEDict::isHan(c))
        return std::nullopt;
    return TextAt{line->text, *index};
}
