/*
 * Checks a login item kept as an orlyn.desktop file in an autostart folder: how the program's path
 * is quoted, how the entry's state is read back, and when it is written or left alone. The tests
 * give the item its folder, its writer and mostly the program's path, so that writes stay in test
 * folders and can be counted or made to fail. The item reads its state from the file, so an entry
 * changed behind its back is seen at the next call.
 */
#include "xdgautostartloginitem.h"
#include "durablefile.h"
#include "smalldisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A plain whole-file writer; the program passes its durable one.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile does not create folders, so the missing parents are made first. It writes to a
    // temporary file that takes the final name at commit, so a failed write leaves no half-written
    // entry.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

} // namespace

class XdgAutostartLoginItemTest : public QObject
{
    Q_OBJECT

private slots:
    void execArgument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::addRow("plain") << "/usr/bin/orlyn" << "\"/usr/bin/orlyn\"";
        QTest::addRow("blank") << "/opt/my apps/orlyn" << "\"/opt/my apps/orlyn\"";
        // Two layers of escaping apply: the quoted argument puts a backslash before the dollar
        // sign or backquote, and the desktop file's string rules double that backslash. The file
        // thus holds two backslashes, which the C++ literal doubles once more to four.
        QTest::addRow("shell characters stay text")
            << "/tmp/$(rm -rf ~)/`id`/a;b/orlyn" << "\"/tmp/\\\\$(rm -rf ~)/\\\\`id\\\\`/a;b/orlyn\"";
        QTest::addRow("double quote") << "/tmp/a\"b/orlyn" << "\"/tmp/a\\\\\"b/orlyn\"";
        // One backslash in the path becomes two by the quoting and four by the string rules, which
        // makes eight in this literal.
        QTest::addRow("backslash") << "/tmp/a\\b/orlyn" << "\"/tmp/a\\\\\\\\b/orlyn\"";
        // A percent sign starts a field code in Exec, so a literal one is doubled. Left single,
        // the %u would be replaced at launch.
        QTest::addRow("field code") << "/tmp/100%u/orlyn" << "\"/tmp/100%%u/orlyn\"";
    }

    void execArgument()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(XdgAutostartLoginItem::execArgument(path), exec);
    }

    void controlCharactersAreRefused()
    {
        // A line break would end the Exec line and turn the rest of the path into a key of its
        // own. No quoting helps against that, so the text comes back empty, as it does for an
        // empty path.
        QVERIFY(XdgAutostartLoginItem::entryText(QStringLiteral("/tmp/a\nExec=evil")).isEmpty());
        QVERIFY(XdgAutostartLoginItem::entryText(QString()).isEmpty());
        QTemporaryDir dir;
        XdgAutostartLoginItem item(dir.filePath(QStringLiteral("autostart")), writeFile, QStringLiteral("/tmp/a\rb"));
        // The refusal reaches the caller: enable returns false for a carriage return in the path,
        // and no enabled entry exists afterwards.
        QVERIFY(!item.enable());
        QVERIFY(!item.isEnabled());
    }

    void enableWritesAndDisableRemovesTheEntry()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("config/autostart")); // made on demand
        XdgAutostartLoginItem item(folder, writeFile, QStringLiteral("/opt/orlyn/bin/orlyn"));
        QVERIFY(!item.isEnabled());
        QVERIFY(item.enable());
        QVERIFY(item.isEnabled());
        QFile f(folder + QStringLiteral("/orlyn.desktop"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.startsWith("[Desktop Entry]\nType=Application\nName=Orlyn\n"));
        QVERIFY(text.contains("\nExec=\"/opt/orlyn/bin/orlyn\"\n"));
        QVERIFY(item.enable()); // again: the same file
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("orlyn.desktop")});
        QVERIFY(item.disable());
        QVERIFY(!item.isEnabled());
        QVERIFY(item.disable()); // nothing to remove is no failure
    }

    // What the desktop's startup settings leave in the entry.
    void stateOfTheEntry_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("state");
        const int on = int(LoginItem::State::On);
        const int off = int(LoginItem::State::Off);
        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Orlyn\nExec=orlyn\n";
        // Ties the two directions together: what entryText writes, stateOf must read as on.
        QTest::addRow("as written") << QByteArray(XdgAutostartLoginItem::entryText("/usr/bin/orlyn").toUtf8()) << on;
        QTest::addRow("Hidden=true") << head + "Hidden=true\n" << off;
        QTest::addRow("Hidden=false") << head + "Hidden=false\n" << on;
        QTest::addRow("GNOME switch off") << head + "X-GNOME-Autostart-enabled=false\n" << off;
        QTest::addRow("GNOME switch on") << head + "X-GNOME-Autostart-enabled=true\n" << on;
        // Blanks around the equals sign and after the value do not count.
        QTest::addRow("blanks around") << head + "Hidden = true \n" << off;
        // The key counts only in the Desktop Entry group. Here it belongs to an action, so the
        // entry stays on.
        QTest::addRow("another group's key") << head + "[Desktop Action x]\nHidden=true\n" << on;
        QTest::addRow("comment") << head + "# Hidden=true\n" << on;
        // A file without a key that switches it off is on, even an empty one. Missing is kept for
        // the case where there is no file.
        QTest::addRow("empty file") << QByteArray() << on;
    }
    void stateOfTheEntry()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, state);
        // The expected state is checked twice: on the bytes alone, then through an item that finds
        // the same bytes on disk.
        QCOMPARE(int(XdgAutostartLoginItem::stateOf(entry)), state);
        QTemporaryDir dir;
        XdgAutostartLoginItem item(dir.path(), writeFile, QStringLiteral("/usr/bin/orlyn"));
        QCOMPARE(item.state(), LoginItem::State::Missing);
        // Written around the item, as the desktop's settings would do it, so the next call must
        // read the file again.
        QVERIFY(writeFile(item.entryPath(), entry));
        QCOMPARE(int(item.state()), state);
        // isEnabled is true for On alone; Off and Missing both give false, and state tells them
        // apart.
        QCOMPARE(item.isEnabled(), state == int(LoginItem::State::On));
    }

    // An entry already there is the user's: enabling leaves it byte for byte.
    void enableNeverRewritesAnEntry_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("edited Exec") << QByteArray("[Desktop Entry]\nType=Application\nExec=/usr/local/bin/orlyn -x\n")
                                     << true;
        QTest::addRow("switched off") << QByteArray("[Desktop Entry]\nType=Application\nExec=orlyn\nHidden=true\n")
                                      << false;
    }
    void enableNeverRewritesAnEntry()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, enabled);
        QTemporaryDir dir;
        int writes = 0;
        XdgAutostartLoginItem item(
            dir.path(),
            [&writes](const QString &path, const QByteArray &bytes) {
                ++writes;
                return writeFile(path, bytes);
            },
            QStringLiteral("/usr/bin/orlyn"));
        // Calls the plain function and not the counting writer, so the setup does not add to
        // writes.
        QVERIFY(writeFile(item.entryPath(), entry));
        // With an entry present, enable returns whether that entry is on. For the one with
        // Hidden=true this is false, and the user's choice to switch it off stands.
        QCOMPARE(item.enable(), enabled);
        QCOMPARE(writes, 0);
        QFile f(item.entryPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), entry);
    }

    void writesThroughItsWriter()
    {
        QTemporaryDir dir;
        QStringList written;
        XdgAutostartLoginItem item(
            dir.path(),
            [&written](const QString &path, const QByteArray &bytes) {
                written << path;
                return writeFile(path, bytes);
            },
            QStringLiteral("/usr/bin/orlyn"));
        QVERIFY(item.enable());
        // Exactly one write, and to the entry's own path.
        QCOMPARE(written, QStringList{item.entryPath()});
        // A writer that fails (a full disk): no entry, and enable says so.
        QTemporaryDir other;
        XdgAutostartLoginItem failing(
            other.path(), [](const QString &, const QByteArray &) { return false; }, QStringLiteral("/usr/bin/orlyn"));
        QVERIFY(!failing.enable());
        QCOMPARE(failing.state(), LoginItem::State::Missing);
        // An item without a writer cannot create the entry, so enable returns false here too.
        XdgAutostartLoginItem none(other.path(), {}, QStringLiteral("/usr/bin/orlyn"));
        QVERIFY(!none.enable());
    }

    void theRunningProgramByDefault()
    {
        QTemporaryDir dir;
        // With no path given, the entry starts the running program, here the test itself.
        XdgAutostartLoginItem item(dir.path(), writeFile);
        QVERIFY(item.enable());
        QFile f(item.entryPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The expected line is built with execArgument, since the folder the test runs from may
        // hold characters that need escaping.
        QVERIFY(f.readAll().contains(
            ("Exec=" + XdgAutostartLoginItem::execArgument(QCoreApplication::applicationFilePath()) + "\n").toUtf8()));
    }

    // On a full disk the durable writer fails: enabling says so and leaves no
    // partial entry behind (a truncated entry would start nothing, for good).
    void fullDiskLeavesNoEntry()
    {
        SmallDisk disk(64);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        // The disk is filled before enabling, so that the writer finds no room for the entry.
        disk.fill();
        XdgAutostartLoginItem item(
            disk.path(), [](const QString &path, const QByteArray &bytes) { return DurableFile::write(path, bytes); },
            QStringLiteral("/opt/orlyn/bin/orlyn"));
        QVERIFY(!item.enable());
        QCOMPARE(item.state(), LoginItem::State::Missing);
        // Lists the files under whatever name, so a partial file beside the entry's own name would
        // show as well.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{});
    }
};

QTEST_GUILESS_MAIN(XdgAutostartLoginItemTest)
#include "tst_xdgautostartloginitem.moc"
