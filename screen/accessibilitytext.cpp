// The text under a point through the desktop's accessibility interface.

#include "cedict.h"
#include "hoverlookup.h"
#include "wrappedsentence.h"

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

// The line's text followed by the next visual lines of the same element that
// the sentence at `index` runs into. Each is asked once: a request past the
// element's last line fails, and waiting on it would delay every read of a
// paragraph's last line.
QString followingLines(AccessibleTextElement &element, const AccessibleTextElement::Line &line, qsizetype index)
{
    int next = line.start + int(line.text.toUcs4().size());
    return WrappedSentence::continued(line.text, index, [&]() -> std::optional<QString> {
        const auto below = element.lineAt(next);
        // An element that answers the line before again has no more.
        if (!below || below->start != next || below->text.isEmpty())
            return std::nullopt;
        next += int(below->text.toUcs4().size());
        return below->text;
    });
}

// The visual line of browser content under the point, as axWebText
// describes it; a failed request is asked again until `busy`.
std::optional<HoverLookup::TextAt> webTextAt(AccessibleTextElement &element, QPointF point, const QDeadlineTimer &busy)
{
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
    HoverLookup::setLastWordRect(*rect);
    return HoverLookup::TextAt{followingLines(element, *line, *index), *index};
}

// The element at the point. An application that did not answer in time is
// asked again within the same bounded patience as a busy element; an answer
// of no element, or of one without text, stands. `firstContact` tells
// whether the first request was the first the application was ever asked.
// No patience lasts past `limit`.
std::unique_ptr<AccessibleTextElement> elementAt(QPointF point, AccessibleDesktop &desktop, bool &firstContact,
                                                 const QDeadlineTimer &limit)
{
    std::unique_ptr<AccessibleTextElement> element = desktop.textElementAt(point);
    firstContact = desktop.lastWasFirstContact();
    if (element || desktop.lastMiss() != AccessibleDesktop::Miss::NoAnswer)
        return element;
    const QDeadlineTimer busy = std::min(QDeadlineTimer(HoverLookup::kBusyPatienceMs), limit);
    return askedUntil(busy, [&] {
               auto found = desktop.textElementAt(point);
               // Only a silent application is asked again.
               return found || desktop.lastMiss() != AccessibleDesktop::Miss::NoAnswer
                          ? std::optional<std::unique_ptr<AccessibleTextElement>>(std::move(found))
                          : std::nullopt;
           })
        .value_or(nullptr);
}

// One read of the text at the point, as axText describes it.
std::optional<HoverLookup::TextAt> textAt(QPointF point, AccessibleDesktop &desktop, bool &firstContact,
                                          const QDeadlineTimer &limit)
{
    const std::unique_ptr<AccessibleTextElement> element = elementAt(point, desktop, firstContact, limit);
    if (!element)
        return std::nullopt;
    // A failed request is asked again, within a bounded patience, but not
    // another way: each further way would cost another time-out.
    if (element->isWebContent())
        return webTextAt(*element, point, std::min(QDeadlineTimer(HoverLookup::kBrowserBusyPatienceMs), limit));
    const QDeadlineTimer busy = std::min(QDeadlineTimer(HoverLookup::kBusyPatienceMs), limit);
    const auto loc = askedUntil(busy, [&] { return element->offsetAtPoint(point); });
    if (!loc || *loc < 0)
        return std::nullopt;
    const auto rect = characterUnder(*element, *loc, point, busy);
    if (!rect)
        return std::nullopt;
    HoverLookup::setLastWordRect(*rect);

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
    return HoverLookup::TextAt{*text, *index};
}

} // namespace

// An application asked for the first time may be building its accessible
// tree: whatever empty answer it gives (late, no element, a document whose
// text is not there yet), it is read again within a bounded patience, so
// that its first read does not fall to the pixels. It happens once per
// application; one asked before, and a window of no application on the
// accessibility bus, are read once.
std::optional<HoverLookup::TextAt> HoverLookup::axText(QPointF point, AccessibleDesktop &desktop)
{
    // Counted from the first request: a first answer that came late, or
    // after a busy element's patience, leaves the rest of it.
    const QDeadlineTimer patience(kFirstContactPatienceMs);
    bool firstContact = false;
    std::optional<TextAt> found = textAt(point, desktop, firstContact, QDeadlineTimer(QDeadlineTimer::Forever));
    if (found || !firstContact)
        return found;
    for (qint64 pause = kFirstPauseMs; !found && !patience.hasExpired(); pause = std::min(pause * 2, kLongestPauseMs)) {
        QThread::msleep(static_cast<unsigned long>(std::min(pause, patience.remainingTime())));
        bool again = false;
        found = textAt(point, desktop, again, patience);
    }
    return found;
}

std::optional<HoverLookup::TextAt> HoverLookup::axWebText(AccessibleTextElement &element, QPointF point)
{
    return webTextAt(element, point, QDeadlineTimer(kBrowserBusyPatienceMs));
}
