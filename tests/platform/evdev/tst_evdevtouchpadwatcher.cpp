#include "evdevtouchpadwatcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Without a readable touchpad the watcher does not start (the program then
// says once that the three-finger tap is absent).
class EvdevTouchpadWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingToRead_data()
    {
        QTest::addColumn<QString>("file"); // made in the folder, empty for none
        QTest::addColumn<bool>("folderExists");
        QTest::addRow("no folder") << QString() << false;
        QTest::addRow("an empty folder") << QString() << true;
        QTest::addRow("a file that is no device") << "event0" << true;
    }

    void nothingToRead()
    {
        QFETCH(QString, file);
        QFETCH(bool, folderExists);
        QTemporaryDir dir;
        const QString folder = folderExists ? dir.path() : dir.filePath(QStringLiteral("missing"));
        if (!file.isEmpty()) {
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not an input device");
            f.close();
        }
        EvdevTouchpadWatcher watcher(folder);
        int calls = 0;
        QVERIFY(!watcher.start([&calls](int, qint64) { ++calls; }));
        QCOMPARE(calls, 0);
    }
};

QTEST_GUILESS_MAIN(EvdevTouchpadWatcherTest)
#include "tst_evdevtouchpadwatcher.moc"
