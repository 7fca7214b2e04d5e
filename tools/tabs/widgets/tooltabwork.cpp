/*
 * Keeps two widget makers in function-local statics, created on first use, and forwards each
 * request to its maker, or returns null while that maker is empty.
 */
#include "tooltabwork.h"

namespace ToolTabWork {
namespace {
SourceBarMaker &barMaker()
{
    static SourceBarMaker maker;
    return maker;
}
TermBadgesMaker &badgesMaker()
{
    static TermBadgesMaker maker;
    return maker;
}
} // namespace

void install(SourceBarMaker sourceBar, TermBadgesMaker termBadges)
{
    // Both are replaced together; passing an empty function turns its widget off.
    barMaker() = std::move(sourceBar);
    badgesMaker() = std::move(termBadges);
}

QWidget *sourceBar(std::function<void()> onChange)
{
    return barMaker() ? barMaker()(std::move(onChange)) : nullptr;
}

QWidget *termBadges(const QString &text, const QString &lang, const QString &sentence)
{
    return badgesMaker() ? badgesMaker()(text, lang, sentence) : nullptr;
}
} // namespace ToolTabWork
