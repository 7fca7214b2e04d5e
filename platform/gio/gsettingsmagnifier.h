#pragma once

#include "screenmagnifier.h"

#include <QString>
#include <memory>

// The GNOME magnifier's settings: "screen-magnifier-enabled" of
// org.gnome.desktop.a11y.applications and "mag-factor" of
// org.gnome.desktop.a11y.magnifier. Where the schemas are not installed the
// screen counts as not magnified.
class GSettingsMagnifier : public ScreenMagnifier
{
public:
    // `schemaDir`: read the schemas from this folder instead of the system's.
    explicit GSettingsMagnifier(const QString &schemaDir = {});
    ~GSettingsMagnifier() override;

    bool enabled() override;
    std::optional<double> factor() override;

private:
    struct Settings;
    std::unique_ptr<Settings> d;
};
