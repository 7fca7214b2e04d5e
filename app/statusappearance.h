#pragma once

#include <QString>

// How the tray icon looks and what its tooltip says: dimmed while reading is
// off; a badge for a build waiting in the update folder (it wins) or for
// missing accessibility permission.
struct StatusAppearance
{
    enum class Badge { None, Update, Untrusted };

    bool dimmed = false;
    Badge badge = Badge::None;
    QString toolTip;

    static StatusAppearance make(bool enabled, bool updateReady, bool trusted, const QString &toggleLetter);
};
