// What is kept of a damaged data file and how it is told: the lines that
// are not UTF-8 are left out, the others kept as they were, a file that
// does not end in a line feed told of; each file is told of once, in the log and in the
// list the settings show; an empty file gives way to the next data folder's.

#include "builtdata.h"
#include "datadamage.h"
#include "datafiles.h"
#include "debuglog.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class DataDamageTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { DataDamage::clearForTesting(); }

    void keepGoodLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QString>("told");
        QTest::addRow("sound") << QByteArray("chat\tcat\nchien\tdog\n") << QByteArray("chat\tcat\nchien\tdog\n") << 0
                               << QString();
        QTest::addRow("sound, CRLF lines") << QByteArray("chat\tcat\r\nchien\tdog\r\n")
                                           << QByteArray("chat\tcat\r\nchien\tdog\r\n") << 0 << QString();
        QTest::addRow("sound, accented") << QByteArray("été\tsummer\n") << QByteArray("été\tsummer\n") << 0
                                         << QString();
        QTest::addRow("a byte that is not UTF-8")
            << QByteArray("chat\tcat\nch\xFFien\tdog\noiseau\tbird\n") << QByteArray("chat\tcat\noiseau\tbird\n") << 1
            << QStringLiteral("1 ligne(s) qui ne sont pas de l'UTF-8");
        QTest::addRow("two such lines") << QByteArray("\xC3\tx\nchat\tcat\n\xE4\xB8\n") << QByteArray("chat\tcat\n")
                                        << 2 << QStringLiteral("2 ligne(s)");
        // A last line without its line feed may be whole (a list written
        // by hand) or cut (a copy that stopped): kept when it is UTF-8, told.
        QTest::addRow("cut after a tab") << QByteArray("chat\tcat\nchien\t") << QByteArray("chat\tcat\nchien\t") << 0
                                         << QStringLiteral("ne finit pas par un saut de ligne");
        QTest::addRow("cut inside a character")
            << QByteArray("chat\tcat\n\xE4\xB8") << QByteArray("chat\tcat\n") << 1
            << QStringLiteral("1 ligne(s) qui ne sont pas de l'UTF-8 laissée(s) de côté ; le fichier ne finit pas");
        QTest::addRow("one line, cut") << QByteArray("chat\tc") << QByteArray("chat\tc") << 0
                                       << QStringLiteral("ne finit pas par un saut de ligne");
        QTest::addRow("both") << QByteArray("\xFF\nchat\tcat\nchi") << QByteArray("chat\tcat\nchi") << 1
                              << QStringLiteral("1 ligne(s) qui ne sont pas de l'UTF-8 laissée(s) de côté ; le "
                                                "fichier ne finit pas par un saut de ligne");
    }
    void keepGoodLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, kept);
        QFETCH(int, leftOut);
        QFETCH(QString, told);
        const QString path = QStringLiteral("/nowhere/mots.tsv");
        QCOMPARE(DataDamage::keepGoodLines(bytes, path), qsizetype(leftOut));
        QCOMPARE(bytes, kept);
        const QStringList reports = DataDamage::reports();
        QCOMPARE(reports.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            QVERIFY2(reports.first().startsWith(QStringLiteral("mots.tsv : ")), qPrintable(reports.first()));
            QVERIFY2(reports.first().contains(told), qPrintable(reports.first()));
        }
    }

    // Told once a file, in the log and to the settings, however many
    // loaders or lookups meet it; another file is told of too.
    void toldOnceAFile()
    {
        DebugLog::clearForTesting();
        QSignalSpy told(&DataDamage::shared(), &DataDamage::reported);
        const QString path = QStringLiteral("/nowhere/abime-%1.tsv").arg(QCoreApplication::applicationPid());
        DataDamage::report(path, QStringLiteral("fichier vide"));
        DataDamage::report(path, QStringLiteral("fichier vide"));
        DataDamage::reportLines(path, 3, false);
        DataDamage::report(QStringLiteral("/nowhere/autre.tsv"), QStringLiteral("fichier vide"));
        QCOMPARE(told.size(), 2);
        QCOMPARE(DataDamage::reports(),
                 QStringList({QFileInfo(path).fileName() + QStringLiteral(" : fichier vide"),
                              QStringLiteral("autre.tsv : fichier vide")}));
        DebugLog::waitForQueue();
        QCOMPARE(DebugLog::recent().count(path), 1);
    }

    // An empty file in the first data folder gives way to the next folder's
    // file, and is told of; a sound one is taken as it is.
    void emptyFileGivesWay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("givesWay");
        QTest::addRow("empty") << QByteArray() << true;
        QTest::addRow("one line") << QByteArray("你好 你好 [ni3 hao3] /hello/\n") << false;
    }
    void emptyFileGivesWay()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, givesWay);
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"));
        QTemporaryDir first;
        const QString own = QFileInfo(first.filePath(QStringLiteral("cedict.txt"))).absoluteFilePath();
        QFile f(own);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        qputenv("ORLYN_DATA_DIR", first.path().toLocal8Bit());
        const QString found = DataFiles::path(QStringLiteral("cedict.txt"));
        qunsetenv("ORLYN_DATA_DIR");
        if (givesWay) {
            QCOMPARE(QFileInfo(found).canonicalFilePath(),
                     QFileInfo(BuiltData::path(QStringLiteral("cedict.txt"))).canonicalFilePath());
            QCOMPARE(DataDamage::reports(), QStringList{QStringLiteral("cedict.txt : fichier vide, pris dans un "
                                                                       "autre dossier s'il s'y trouve")});
        } else {
            QCOMPARE(found, own);
            QCOMPARE(DataDamage::reports(), QStringList());
        }
    }
};

QTEST_GUILESS_MAIN(DataDamageTest)
#include "tst_datadamage.moc"
