/*
 * Checks how Updater finds a newer build by comparing the running build number with the one in the
 * Info.plist of an update folder, and what it tells the user. Most tests pass the folder and the
 * running number to the constructor, so the results do not depend on the build under test. The
 * folder lies in the test platform's home and is removed before each test. The last test checks
 * that installing opens the folder and does not start what is in it.
 */
#include "appinfo.h"
#include "settings.h"
#include "testplatform.h"
#include "updater.h"

#include <QDir>
#include <QTest>

namespace {

// The nested dictionary holds a build of 999 as a trap: a reader that takes the key at any depth
// would report an update in rows where there is none, such as the one with no version.
QByteArray plist(const QByteArray &versionElement)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "  <key>CFBundleName</key><string>Orlyn</string>\n"
           "  <key>Nested</key><dict><key>CFBundleVersion</key><string>999</string></dict>\n"
           + versionElement + "\n</dict>\n</plist>\n";
}

} // namespace

class UpdaterTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

    QString folder() const { return m_platform.home.filePath(QStringLiteral("Applications/Orlyn")); }

    // A failed QVERIFY returns from this helper only, though the test is still marked as failed.
    // The file is closed when the function returns, so the bytes are written out before an Updater
    // looks at them.
    void writePlist(const QByteArray &bytes)
    {
        QDir().mkpath(folder());
        QFile f(folder() + QStringLiteral("/Info.plist"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void initTestCase()
    {
        // Comes first because the next line uses the shared settings. The language is then fixed
        // to French, as the expected texts are French.
        m_platform.install();
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }

    // Qt Test calls this before each data row too, so a row that expects no folder does not find
    // the one left by the row before.
    void init()
    {
        QDir(m_platform.home.filePath(QStringLiteral("Applications"))).removeRecursively();
        m_platform.urls->clear();
    }

    void theUpdateFolderIsInTheHome()
    {
        QCOMPARE(Updater::appFolder(), folder());
        QCOMPARE(Updater::shared().currentBuild(), AppInfo::build());
    }

    void folderStates_data()
    {
        QTest::addColumn<qint64>("running");
        QTest::addColumn<QByteArray>("file"); // "-": no folder, "none": folder without Info.plist
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("text");
        // A missing folder, a missing or unreadable file and an unusable version all lead to this
        // one text.
        const QString missing = QStringLiteral("Dossier des mises à jour introuvable (~/Applications/Orlyn).");
        QTest::addRow("same build") << qint64(120) << plist("<key>CFBundleVersion</key><string>120</string>")
                                    << false << QStringLiteral("✅ Orlyn est à jour (120)");
        QTest::addRow("newer build")
            << qint64(120) << plist("<key>CFBundleVersion</key><string>121</string>") << true
            << QStringLiteral("Nouvelle version disponible : 121 (installée : 120)");
        // The text shows the running build, 120, and not the older 119 found in the folder.
        QTest::addRow("older build") << qint64(120) << plist("<key>CFBundleVersion</key><string>119</string>")
                                     << false << QStringLiteral("✅ Orlyn est à jour (120)");
        // Reading only the leading digits would give 121 and announce an update.
        QTest::addRow("a letter in the build")
            << qint64(120) << plist("<key>CFBundleVersion</key><string>121a</string>") << false << missing;
        QTest::addRow("folder missing") << qint64(120) << QByteArray("-") << false << missing;
        QTest::addRow("Info.plist missing") << qint64(120) << QByteArray("none") << false << missing;
        QTest::addRow("not a property list") << qint64(120) << QByteArray("CFBundleVersion=121") << false << missing;
        // 121 is above 120, but the version counts only when it is a string element.
        QTest::addRow("version not text")
            << qint64(120) << plist("<key>CFBundleVersion</key><integer>121</integer>") << false << missing;
        QTest::addRow("no version") << qint64(120) << plist("") << false << missing;
        // With 0 as the running build, even build 1 is newer.
        QTest::addRow("running build unknown") << qint64(0) << plist("<key>CFBundleVersion</key><string>1</string>")
                                               << true << QStringLiteral("Nouvelle version disponible : 1 (installée : 0)");
    }

    void folderStates()
    {
        QFETCH(qint64, running);
        QFETCH(QByteArray, file);
        QFETCH(bool, ready);
        QFETCH(QString, text);
        // "-" matches neither branch, so nothing is created and the folder stays missing.
        if (file == "none")
            QDir().mkpath(folder());
        else if (file != "-")
            writePlist(file);
        const Updater u(folder(), running);
        QCOMPARE(u.updateReady(), ready);
        QCOMPARE(u.statusText(), text);
    }

    void buildNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value"); // -1 with "valid" false
        QTest::addColumn<bool>("valid");
        QTest::addRow("plain") << "121" << qint64(121) << true;
        QTest::addRow("plus") << "+12" << qint64(12) << true;
        // A sign is accepted, so a parsed build can be negative.
        QTest::addRow("minus") << "-3" << qint64(-3) << true;
        QTest::addRow("dotted") << "1.2" << qint64(-1) << false;
        QTest::addRow("leading blank") << " 12" << qint64(-1) << false;
        QTest::addRow("empty") << "" << qint64(-1) << false;
        QTest::addRow("sign alone") << "+" << qint64(-1) << false;
        QTest::addRow("letter") << "121a" << qint64(-1) << false;
        // Twenty digits, while the largest qint64 has nineteen: the result is empty and not a
        // wrapped or clipped number.
        QTest::addRow("beyond 64 bits") << "99999999999999999999" << qint64(-1) << false;
    }

    void buildNumbers()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QFETCH(bool, valid);
        const std::optional<qint64> n = Updater::parseBuild(text);
        QCOMPARE(n.has_value(), valid);
        // The value is read only when there is one, as dereferencing an empty optional is
        // undefined.
        if (valid)
            QCOMPARE(*n, value);
    }

    void installShowsTheFolderAndRunsNothing()
    {
        writePlist(plist("<key>CFBundleVersion</key><string>121</string>"));
        QFile script(folder() + QStringLiteral("/Installer.command"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Leaves a visible trace in the home if it is ever run.
        script.write("#!/bin/sh\ntouch \"$HOME/ran\"\n");
        script.close();
        // Made executable so that a missing trace cannot be put down to a script that could not
        // start.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

        Updater(folder(), 120).install();
        QCOMPARE(m_platform.urls->opened(), QList<QUrl>{QUrl::fromLocalFile(folder())});
        QVERIFY(!QFile::exists(m_platform.home.filePath(QStringLiteral("ran"))));

        // Cleared so that the URL opened above does not hide the result of the second case, a
        // folder that does not exist, for which nothing may be opened.
        m_platform.urls->clear();
        Updater(m_platform.home.filePath(QStringLiteral("nowhere")), 120).install();
        QVERIFY(m_platform.urls->opened().isEmpty());
    }
};

QTEST_GUILESS_MAIN(UpdaterTest)
#include "tst_updater.moc"
