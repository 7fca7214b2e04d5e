/*
 * Builds the listen tooltips around the installed source's label, which is asked for at each call,
 * so a changed hot key shows in the next tooltip.
 */
#include "listenshortcut.h"

#include "loc.h"

namespace {
std::shared_ptr<ListenShortcut> &installed()
{
    static std::shared_ptr<ListenShortcut> source;
    return source;
}

QString listen()
{
    return Loc::t(QStringLiteral("Écouter"));
}
}

void ListenShortcut::install(std::shared_ptr<ListenShortcut> source)
{
    installed() = std::move(source);
}

QString ListenShortcut::currentLabel()
{
    const std::shared_ptr<ListenShortcut> &source = installed();
    // No source and an empty label look the same to callers, so headerTooltip() needs a single
    // test.
    return source ? source->label() : QString();
}

QString ListenShortcut::headerTooltip()
{
    const QString label = currentLabel();
    return label.isEmpty() ? listen() : listen() + QStringLiteral(" (") + label + QLatin1Char(')');
}

QString ListenShortcut::rowTooltip()
{
    return listen() + QStringLiteral(" (") + currentLabel() + QLatin1Char(')');
}
