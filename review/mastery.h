#pragma once

#include <QColor>
#include <QString>
#include <optional>

// How well a kept word is known, from never reviewed to known.
enum class Mastery { New = 0, Fragile, Learning, Coming, Solid, Known };

namespace MasteryLevel {
std::optional<Mastery> fromRaw(int raw);
Mastery fromStep(int step);
// The level of a word from its review fields.
Mastery of(std::optional<qint64> reviewStep, const std::optional<QString> &archived);
QString emoji(Mastery m);
QString label(Mastery m); // localised
QColor color(Mastery m);
} // namespace MasteryLevel
