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

void copyToPasteboard(const QString &text)
{
    const Platform &p = Platform::get();
    if (p.clipboard)
        p.clipboard->setText(text);
    ownCopy() = p.clock->now();
    if (p.toasts)
        p.toasts->show(QStringLiteral("📋 ") + Loc::t(QStringLiteral("Copié")), 1.4);
}

std::optional<QDateTime> lastOwnCopy()
{
    return ownCopy();
}

}
