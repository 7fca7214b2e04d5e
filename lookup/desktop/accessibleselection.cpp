/*
 * Reads the selection under a point by scaling the point to pixels, running the query on the
 * reading thread and waiting for its answer.
 */
#include "accessibleselection.h"

#include "accessibledesktop.h"
#include "readingthreadcall.h"

#include <QGuiApplication>

std::optional<QString> AccessibleSelection::selectedText(QPointF point) const
{
    // Global coordinates to the screen pixels the accessibility reader takes.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QPointF pixels = point * (ratio > 0 ? ratio : 1.0);
    // The outer optional tells whether an answer came back, the inner one whether there was a
    // selection; both are tested before the text is read.
    const std::optional<std::optional<QString>> read = askReadingThread<std::optional<QString>>(
        [pixels](AccessibleDesktop *desktop) -> std::optional<QString> {
            if (!desktop)
                return std::nullopt;
            const auto element = desktop->textElementAt(pixels);
            return element ? element->selectedText() : std::nullopt;
        },
        kWaitMs);
    if (!read || !*read || (*read)->trimmed().isEmpty())
        return std::nullopt;
    return *read;
}
