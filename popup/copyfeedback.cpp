/*
 * Puts text on the clipboard, notes the time and shows a toast. Clipboard and toasts may be
 * absent, but the clock must exist: the time is noted in either case.
 */
#include "copyfeedback.h"

#include "loc.h"
#include "platform.h"

namespace CopyFeedback {

namespace {
std::optional<QDateTime> &ownCopy()
{
    static std::optional<QDateTime> at;
    return at;
}
}

void copyWithToast(const QString &text, const QString &toast)
{
    const Platform &p = Platform::get();
    if (p.clipboard)
        p.clipboard->setText(text);
    ownCopy() = p.clock->now();
    if (p.toasts)
        p.toasts->show(toast, 1.4);
}

void copyToPasteboard(const QString &text)
{
    copyWithToast(text, QStringLiteral("📋 ") + Loc::t(QStringLiteral("Copié")));
}

std::optional<QDateTime> lastOwnCopy()
{
    return ownCopy();
}

}
