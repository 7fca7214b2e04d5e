#pragma once

#include <QIcon>
#include <QString>

// The application icon the user chose in the settings ("appIcon"): the
// program's own icon for the empty text, else the image "AppIcon-" + variant
// + ".png" shipped with the program, and the own icon again when no such
// image ships. Main thread.
class AppIcon
{
public:
    static QIcon ownIcon();
    // The variant's image; a null icon when the variant is empty or ships none.
    static QIcon variantIcon(const QString &variant);
    // The icon for "appIcon" as stored in the user defaults now.
    static QIcon current();
    // Puts the chosen icon on the program's windows (the settings' apply).
    static void apply();
};
