/*
 * Reads two GNOME accessibility settings, each through a GSettings object opened once in the
 * constructor and kept until destruction. An absent schema or key leaves its object null, and the
 * getters check for that before they read, so either setting can be missing without the other.
 */
#include "gsettingsmagnifier.h"

#include <gio/gio.h>

namespace {
const char kApplications[] = "org.gnome.desktop.a11y.applications";
const char kEnabledKey[] = "screen-magnifier-enabled";
const char kMagnifier[] = "org.gnome.desktop.a11y.magnifier";
const char kFactorKey[] = "mag-factor";

// A GSettings object for a schema that has `key`, or null.
GSettings *open(GSettingsSchemaSource *source, const char *schemaId, const char *key)
{
    if (!source)
        return nullptr;
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema)
        return nullptr;
    GSettings *settings = nullptr;
    // Reading a key its schema lacks makes GSettings end the program, so the key is checked before
    // an object is made.
    if (g_settings_schema_has_key(schema, key))
        settings = g_settings_new_full(schema, nullptr, nullptr);
    g_settings_schema_unref(schema);
    return settings;
}
}

struct GSettingsMagnifier::Settings
{
    GSettings *applications = nullptr;
    GSettings *magnifier = nullptr;
    ~Settings()
    {
        if (applications)
            g_object_unref(applications);
        if (magnifier)
            g_object_unref(magnifier);
    }
};

GSettingsMagnifier::GSettingsMagnifier(const QString &schemaDir) : d(std::make_unique<Settings>())
{
    GSettingsSchemaSource *source = nullptr;
    if (schemaDir.isEmpty()) {
        source = g_settings_schema_source_get_default();
        // The default source is borrowed, one made from a directory is owned: this extra reference
        // lets both end in the same unref.
        if (source)
            g_settings_schema_source_ref(source);
    } else {
        source = g_settings_schema_source_new_from_directory(schemaDir.toLocal8Bit().constData(), nullptr,
                                                             FALSE, nullptr);
    }
    d->applications = open(source, kApplications, kEnabledKey);
    d->magnifier = open(source, kMagnifier, kFactorKey);
    if (source)
        g_settings_schema_source_unref(source);
}

GSettingsMagnifier::~GSettingsMagnifier() = default;

bool GSettingsMagnifier::enabled()
{
    return d->applications && g_settings_get_boolean(d->applications, kEnabledKey);
}

std::optional<double> GSettingsMagnifier::factor()
{
    // Empty rather than 1.0, so that a caller can tell an absent setting from a stored factor.
    if (!d->magnifier)
        return std::nullopt;
    return g_settings_get_double(d->magnifier, kFactorKey);
}
