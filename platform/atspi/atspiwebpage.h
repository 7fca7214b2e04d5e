#pragma once

#include "atspiref.h"

#include <functional>

// A browser's page through libatspi: which application is a browser, the
// page a window shows at a point and the element whose own text lies there.
// Points are the application's logical pixels. `expired` bounds the read's
// whole walk (see WebDescent): what was reached by then is answered.
namespace AtspiWebPage {

bool isBrowser(AtspiAccessible *app);

// The text of the page that a window of the browser `app` shows under the
// point: what a browser that answers the point with no element at all
// (Firefox, as its tree catches up with a move) is read from.
AtspiRef::Ref<AtspiText> pageAt(AtspiAccessible *app, int x, int y, const std::function<bool()> &expired);

// From `text`, the element a browser answered the point with, down to the
// element whose own text is at the point.
AtspiRef::Ref<AtspiText> textAt(AtspiRef::Ref<AtspiText> text, int x, int y,
                                const std::function<bool()> &expired);

} // namespace AtspiWebPage
