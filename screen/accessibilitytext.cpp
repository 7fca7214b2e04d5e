// The text under a point through the desktop's accessibility interface.

#include "cedict.h"
#include "hoverlookup.h"

#include "accessibledesktop.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <climits>

namespace {

constexpr qreal kHitTolerance = 2;  // pixels on every side of a character
constexpr int kHalfWindow = 200;    // characters on either side of the pointer
constexpr qint64 kFirstPauseMs = 10;
constexpr qint64 kLongestPauseMs = 100;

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

// The answer of `request`, asked again while it fails and the deadline
// lasts, in growing pauses.
template <typename Request>
auto askedUntil(const QDeadlineTimer &deadline, Request request)
{
    auto answer = request();
    for (qint64 pause = kFirstPauseMs; !answer && !deadline.hasExpired(); pause = std::min(pause * 2, kLongestPauseMs)) {
        QThread::msleep(static_cast<unsigned long>(std::min(pause, deadline.remainingTime())));
        answer = request();
    }
    return answer;
}

// The point must lie on the character: toolkits answer the nearest one,
// such as the last of a line for a point in the blank to its right.
std::optional<QRectF> characterUnder(AccessibleTextElement &element, int offset, QPointF point,
                                     const QDeadlineTimer &busy)
{
    const auto rect = askedUntil(busy, [&] { return element.characterExtents(offset); });
    if (!rect || !rect->adjusted(-kHitTolerance, -kHitTolerance, kHitTolerance, kHitTolerance).contains(point))
        return std::nullopt;
    return rect;
}

// The element at the point. An application that answers its very first
// request with no element at all is building its accessible tree: it is
// asked again while it keeps answering nothing, within a bounded patience,
// so that its first read does not fall to the pixels. Applications asked
// before are asked once, unless they did not answer in time: a busy one is
// asked again within the same bounded patience as a busy element.
std::unique_ptr<AccessibleTextElement> elementAt(QPointF point, AccessibleDesktop &desktop)
{
    std::unique_ptr<AccessibleTextElement> element = desktop.textElementAt(point);
    if (!element && desktop.lastMiss() == AccessibleDesktop::Miss::NoAnswer) {
        const QDeadlineTimer busy(HoverLookup::kBusyPatienceMs);
        element = askedUntil(busy, [&] {
            auto found = desktop.textElementAt(point);
            // Only a silent application is asked again; an answer of no
            // element, or of one without text, stands.
            return found || desktop.lastMiss() != AccessibleDesktop::Miss::NoAnswer
                       ? std::optional<std::unique_ptr<AccessibleTextElement>>(std::move(found))
                       : std::nullopt;
        }).value_or(nullptr);
        return element;
    }
    if (element || desktop.lastMiss() != AccessibleDesktop::Miss::FirstNoElement)
        return element;
    const QDeadlineTimer patience(HoverLookup::kFirstContactPatienceMs);
    for (qint64 pause = kFirstPauseMs; !patience.hasExpired(); pause = std::min(pause * 2, kLongestPauseMs)) {
        QThread::msleep(static_cast<unsigned long>(std::min(pause, patience.remainingTime())));
        element = desktop.textElementAt(point);
        if (element || desktop.lastMiss() != AccessibleDesktop::Miss::NoElement)
            break;
    }
    return element;
}

} // namespace

std::optional<HoverLookup::TextAt> HoverLookup::axText(QPointF point, AccessibleDesktop &desktop)
{
    const std::unique_ptr<AccessibleTextElement> element = elementAt(point, desktop);
    if (!element)
        return std::nullopt;
    if (element->isWebContent())
        return axWebText(*element, point);
    // A failed request is asked again, within a bounded patience, but not
    // another way: each further way would cost another time-out.
    const QDeadlineTimer busy(kBusyPatienceMs);
    const auto loc = askedUntil(busy, [&] { return element->offsetAtPoint(point); });
    if (!loc || *loc < 0)
        return std::nullopt;
    const auto rect = characterUnder(*element, *loc, point, busy);
    if (!rect)
        return std::nullopt;
    setLastWordRect(*rect);

    const auto reported = element->characterCount();
    const int count = reported && *reported > 0 ? *reported : INT_MAX;
    const int start = std::max(0, *loc - kHalfWindow);
    const int end = std::min(*loc > INT_MAX - kHalfWindow ? INT_MAX : *loc + kHalfWindow, count);
    if (end - start <= 0)
        return std::nullopt;
    const auto text = askedUntil(busy, [&] { return element->text(start, end); });
    if (!text || text->isEmpty())
        return std::nullopt;
    const auto index = utf16Offset(*text, *loc - start);
    if (!index || *index >= text->size())
        return std::nullopt;
    return TextAt{*text, *index};
}

std::optional<HoverLookup::TextAt> HoverLookup::axWebText(AccessibleTextElement &element, QPointF point)
{
    const QDeadlineTimer busy(kBusyPatienceMs);
    const auto loc = askedUntil(busy, [&] { return element.offsetAtPoint(point); });
    if (!loc || *loc < 0)
        return std::nullopt;
    const auto rect = characterUnder(element, *loc, point, busy);
    if (!rect)
        return std::nullopt;
    // Without the line's start the pointer's place in the line is unknown:
    // no answer, rather than the line's first word.
    const auto line = askedUntil(busy, [&] { return element.lineAt(*loc); });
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
    // Browsers report each character's bounds: the bubble goes beside the
    // line, not over it.
    setLastWordRect(*rect);
    return TextAt{line->text, *index};
}
