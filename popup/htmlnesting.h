#pragma once

#include <QString>

// A bound on how deep an entry's HTML nests its elements. The toolkit's HTML
// reader matches its style rules against every ancestor of each element, so
// that elements nested thousands deep (a bold never closed, boxes in boxes)
// cost the square of their number; no real entry nests that deep. An opening
// tag past the bound is left out, with the closing tag that matches it; the
// text and every tag within the bound stay as they are.
namespace HtmlNesting {

inline constexpr int kMaxDepth = 64;

QString bounded(const QString &html, int maxDepth = kMaxDepth);

}
