#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

// The bubble panel's colour themes; the stored setting is the index.
struct Theme
{
    enum class Appearance { Light, Dark };

    QString name;                         // French display name, shown through Loc::t
    std::optional<QColor> bg;             // none: the desktop's window colour
    std::optional<Appearance> appearance; // none: follows the desktop
    bool glass = false;                   // translucent tint instead of a fill

    static constexpr int defaultIndex = 6;
    static const QList<Theme> &all();
    // A stored index clamped to the table: below it the first, past it the last.
    static int clampedIndex(qint64 stored);
    // The theme of `Settings.popupTheme`.
    static const Theme &current();
};
