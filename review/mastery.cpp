/*
 * Maps a word's review fields to one of six levels, and each level to its emoji, label and colour.
 * `of` is the way in for a stored word: it settles the archived and never-reviewed cases, then
 * leaves the step to `fromStep`.
 */
#include "mastery.h"

#include "loc.h"

#include <algorithm>

std::optional<Mastery> MasteryLevel::fromRaw(int raw)
{
    // The bounds are those of the enum, `New` = 0 to `Known` = 5; another level would need the
    // upper one raised.
    if (raw < 0 || raw > 5)
        return std::nullopt;
    return static_cast<Mastery>(raw);
}

Mastery MasteryLevel::fromStep(int step)
{
    if (step <= 0)
        return Mastery::Fragile;
    if (step == 1)
        return Mastery::Learning;
    if (step == 2)
        return Mastery::Coming;
    // Steps 3, 4 and 5 share one level, so a word can climb there without changing colour.
    if (step <= 5)
        return Mastery::Solid;
    return Mastery::Known;
}

Mastery MasteryLevel::of(std::optional<qint64> reviewStep, const std::optional<QString> &archived)
{
    // This test precedes the step, so a word archived as known counts as such even if it was never
    // reviewed.
    if (archived && *archived == QLatin1String("known"))
        return Mastery::Known;
    if (!reviewStep)
        return Mastery::New;
    // Clamping comes before the narrowing to `int`: with a 32-bit `int`, 4294967296 would
    // otherwise wrap to 0 and read as fragile. It now becomes 7, which is `Known`.
    return fromStep(int(std::clamp<qint64>(*reviewStep, -1, 7)));
}

QString MasteryLevel::emoji(Mastery m)
{
    switch (m) {
    case Mastery::New: return QStringLiteral("⚪");
    case Mastery::Fragile: return QStringLiteral("🔴");
    case Mastery::Learning: return QStringLiteral("🟠");
    case Mastery::Coming: return QStringLiteral("🟡");
    case Mastery::Solid: return QStringLiteral("🟢");
    case Mastery::Known: return QStringLiteral("🔵");
    }
    return {};
}

QString MasteryLevel::label(Mastery m)
{
    switch (m) {
    case Mastery::New: return Loc::t(QStringLiteral("nouveau"));
    case Mastery::Fragile: return Loc::t(QStringLiteral("fragile"));
    case Mastery::Learning: return Loc::t(QStringLiteral("en cours"));
    case Mastery::Coming: return Loc::t(QStringLiteral("ça vient"));
    case Mastery::Solid: return Loc::t(QStringLiteral("solide"));
    case Mastery::Known: return Loc::t(QStringLiteral("acquis"));
    }
    return {};
}

QColor MasteryLevel::color(Mastery m)
{
    switch (m) {
    case Mastery::New: return QColor(Qt::gray);
    case Mastery::Fragile: return QColor(Qt::red);
    case Mastery::Learning: return QColor(255, 165, 0);
    case Mastery::Coming: return QColor(Qt::yellow);
    case Mastery::Solid: return QColor(Qt::green);
    case Mastery::Known: return QColor(Qt::blue);
    }
    return {};
}
