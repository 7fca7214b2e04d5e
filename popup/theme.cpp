/*
 * Holds the fixed table of bubble themes and picks the current one from the stored setting,
 * clamped so that the lookup stays in range.
 */
#include "theme.h"

#include "settings.h"

#include <algorithm>

const QList<Theme> &Theme::all()
{
    // Row positions are what the setting stores, and defaultIndex points at the glass row:
    // inserting or reordering rows changes what a stored index selects.
    static const QList<Theme> themes = {
        {QStringLiteral("Système"), std::nullopt, std::nullopt, false},
        {QStringLiteral("Jaune (Zhongwen)"), QColor::fromRgbF(1.0, 1.0, 0.8, 1.0), Appearance::Light, false},
        {QStringLiteral("Blanc"), QColor(Qt::white), Appearance::Light, false},
        {QStringLiteral("Sombre"), QColor::fromRgbF(0.12, 0.12, 0.12, 1.0), Appearance::Dark, false},
        {QStringLiteral("Bleu nuit"), QColor::fromRgbF(0.08, 0.12, 0.22, 1.0), Appearance::Dark, false},
        {QStringLiteral("Papier"), QColor::fromRgbF(0.98, 0.95, 0.89, 1.0), Appearance::Light, false},
        {QStringLiteral("Verre (translucide, clair ou sombre comme le bureau)"), std::nullopt, std::nullopt, true},
    };
    return themes;
}

int Theme::clampedIndex(qint64 stored)
{
    // Clamped in 64 bits before narrowing, so a huge value ends at 6 instead of wrapping.
    return int(std::clamp<qint64>(stored, 0, all().size() - 1));
}

const Theme &Theme::current()
{
    return all().at(clampedIndex(Settings::shared().popupTheme.get()));
}
