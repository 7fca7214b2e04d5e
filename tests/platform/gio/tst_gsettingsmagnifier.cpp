// GLib's headers come first: they use "signals" as a name.
#include <gio/gio.h>

#include "gsettingsmagnifier.h"

#include <QTemporaryDir>
#include <QTest>

// Runs on GLib's in-memory settings, so the user's desktop is never read or
// changed; the schemas are the system's (package gsettings-desktop-schemas).
class GSettingsMagnifierTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheMagnifierSettings_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("factor");
        // The factor is expected here too: it is read as stored, whether or not the magnifier is
        // on.
        QTest::addRow("off") << false << 2.0;
        QTest::addRow("on at 1.25") << true << 1.25;
        QTest::addRow("on at 4") << true << 4.0;
    }

    void readsTheMagnifierSettings()
    {
        QFETCH(bool, enabled);
        QFETCH(double, factor);
        // g_settings_new aborts the process when its schema is not installed, so the schema is
        // looked up first and its absence fails the case with a message.
        GSettingsSchemaSource *source = g_settings_schema_source_get_default();
        GSettingsSchema *schema =
            source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.a11y.magnifier", TRUE) : nullptr;
        QVERIFY2(schema, "the GNOME accessibility schemas are needed (package gsettings-desktop-schemas)");
        g_settings_schema_unref(schema);

        // The values are written through objects of the test's own, released before the reader is
        // made: the reader finds them because the in-memory settings are shared within the
        // process.
        GSettings *applications = g_settings_new("org.gnome.desktop.a11y.applications");
        GSettings *magnifier = g_settings_new("org.gnome.desktop.a11y.magnifier");
        QVERIFY(g_settings_set_boolean(applications, "screen-magnifier-enabled", enabled));
        QVERIFY(g_settings_set_double(magnifier, "mag-factor", factor));
        g_object_unref(applications);
        g_object_unref(magnifier);

        GSettingsMagnifier reader;
        QCOMPARE(reader.enabled(), enabled);
        // No row has a factor of -1, so an absent factor fails the comparison.
        QCOMPARE(reader.factor().value_or(-1), factor);
    }

    // A schema folder with nothing in it must give "off" and no factor, not an abort.
    void absentSchemasMeanNoZoom()
    {
        QTemporaryDir emptySchemas;
        GSettingsMagnifier reader(emptySchemas.path());
        QVERIFY(!reader.enabled());
        QVERIFY(!reader.factor());
    }
};

// Written out in place of a QTEST macro, so that the environment is set before any case calls
// GLib.
int main(int argc, char *argv[])
{
    // Before GLib picks its settings backend.
    qputenv("GSETTINGS_BACKEND", "memory");
    GSettingsMagnifierTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gsettingsmagnifier.moc"
