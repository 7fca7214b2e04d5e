#pragma once

#include <QDeadlineTimer>
#include <functional>
#include <optional>
#include <utility>

// The walk from a browser's element down to the element whose own text lies
// under a point. A browser answers a point with the element its previous hit
// test found (after a rest on a page's margin: the page itself, or the
// paragraph rested on before) and finds the right one only for a later
// request. Its text interface answers at once: on the page or on any element
// that holds others, the character at the point is an embedded object, which
// leads down to the element whose own text is there. An element whose text
// lies elsewhere is climbed out of, up to its page, and the page is descended
// from.
//
// Each request of the walk has its own time-out, and a page can nest
// elements deeply: `expired` bounds the whole walk, which then ends on the
// deepest element reached, still read. `Tree` gives, for its `Text` elements
// and the point it was made for:
//   std::optional<int> offsetAt(const Text &)      the character at the point
//   bool holdsObjectAt(const Text &, int offset)   whether it is an embedded object
//   Text embeddedAt(const Text &, int offset)       the element it stands for
//   Text documentOf(const Text &, const std::function<bool()> &expired)
//                                                   the page holding the element
namespace WebDescent {

// Deeper than any page's nesting: a tree that answers in a loop ends here.
inline constexpr int kMaxDepth = 64;

template <typename Tree>
typename Tree::Text textAt(Tree &tree, typename Tree::Text text, const std::function<bool()> &expired)
{
    const std::optional<int> own = tree.offsetAt(text);
    if (own && !tree.holdsObjectAt(text, *own))
        return text;
    if (!own) {
        if (expired())
            return text;
        typename Tree::Text page = tree.documentOf(text, expired);
        if (!page)
            return text;
        text = std::move(page);
    }
    for (int depth = 0; depth < kMaxDepth && !expired(); ++depth) {
        const std::optional<int> offset = tree.offsetAt(text);
        if (!offset || !tree.holdsObjectAt(text, *offset))
            return text;
        typename Tree::Text inner = tree.embeddedAt(text, *offset);
        if (!inner)
            return text;
        text = std::move(inner);
    }
    return text;
}

// The bound of one read's walk on the clock: `deadline` read each time asked.
inline std::function<bool()> until(const QDeadlineTimer &deadline)
{
    return [deadline] { return deadline.hasExpired(); };
}

} // namespace WebDescent
