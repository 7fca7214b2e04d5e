#include "xdgautostartloginitem.h"
#include "smalldisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
        QTest::addRow("shell characters stay text")
            << "/tmp/$(rm -rf ~)/`id`/a;b/orlyn" << "\"/tmp/\\\\$(rm -rf ~)/\\\\`id\\\\`/a;b/orlyn\"";
        QTest::addRow("double quote") << "/tmp/a\"b/orlyn" << "\"/tmp/a\\\\\"b/orlyn\"";
        QTest::addRow("backslash") << "/tmp/a\\b/orlyn" << "\"/tmp/a\\\\\\\\b/orlyn\"";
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
        QVERIFY(XdgAutostartLoginItem::entryText(QStringLiteral("/tmp/a\nExec=evil")).isEmpty());
        QVERIFY(XdgAutostartLoginItem::entryText(QString()).isEmpty());
        QTemporaryDir dir;
        XdgAutostartLoginItem item(dir.filePath(QStringLiteral("autostart")), QStringLiteral("/tmp/a\rb"));
        QVERIFY(!item.enable());
        QVERIFY(!item.isEnabled());
    }

    void enableWritesAndDisableRemovesTheEntry()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("config/autostart")); // made on demand
        XdgAutostartLoginItem item(folder, QStringLiteral("/opt/orlyn/bin/orlyn"));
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

    void theRunningProgramByDefault()
    {
        QTemporaryDir dir;
        XdgAutostartLoginItem item(dir.path());
        QVERIFY(item.enable());
        QFile f(item.entryPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains(
            ("Exec=" + XdgAutostartLoginItem::execArgument(QCoreApplication::applicationFilePath()) + "\n").toUtf8()));
    }

    // On a full disk enabling fails and the entry already there stays whole.
    void fullDiskKeepsTheEntry()
    {
        SmallDisk disk(64);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        XdgAutostartLoginItem first(disk.path(), QStringLiteral("/opt/orlyn/bin/orlyn"));
        QVERIFY(first.enable());
        QFile f(first.entryPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        disk.fill();
        XdgAutostartLoginItem moved(disk.path(), QStringLiteral("/usr/local/bin/orlyn"));
        QVERIFY(!moved.enable());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("orlyn.desktop")});
    }
};

QTEST_GUILESS_MAIN(XdgAutostartLoginItemTest)
#include "tst_xdgautostartloginitem.moc"
