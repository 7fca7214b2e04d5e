#include "guardedmapping.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <vector>
#include <unistd.h>

namespace {

constexpr qint64 kPage = 4096;

// A file of `pages` pages, each filled with a letter of its own ('a', 'b'…).
QString pagesFile(const QTemporaryDir &dir, const QString &name, int pages)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    QByteArray bytes;
    for (int i = 0; i < pages; ++i)
        bytes += QByteArray(kPage, char('a' + i));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The fd of `path`, open for reading, or -1.
int openRead(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

} // namespace

// A mapping whose file is cut short under it: the bytes still in the file
// read as they are, those gone read as zeros where they would end the
// program, and the mapping says so; other mappings are left as they are.
class GuardedMappingTest : public QObject
{
    Q_OBJECT

private slots:
    void aFileCutShort_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("read"); // the offset read after the cut
        QTest::addColumn<char>("byte");   // what it reads
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("cutMappedLast"); // the other mapping made first, which the system places elsewhere
        QTest::addRow("emptied, its first byte") << qint64(0) << qint64(0) << char(0) << true << false;
        QTest::addRow("emptied, its last byte") << qint64(0) << 4 * kPage - 1 << char(0) << true << false;
        QTest::addRow("cut after a page, a byte kept") << kPage << kPage - 1 << 'a' << false << false;
        QTest::addRow("cut after a page, the next page") << kPage << kPage << char(0) << true << false;
        QTest::addRow("cut inside a page, past the cut") << kPage + 10 << kPage + 20 << char(0) << false << false;
        QTest::addRow("cut inside a page, a page on") << kPage + 10 << 3 * kPage << char(0) << true << false;
        QTest::addRow("not cut") << 4 * kPage << 3 * kPage << 'd' << false << false;
        QTest::addRow("made last, cut after a page, the next page") << kPage << kPage << char(0) << true << true;
        QTest::addRow("made last, emptied") << qint64(0) << 3 * kPage << char(0) << true << true;
    }
    void aFileCutShort()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, read);
        QFETCH(char, byte);
        QFETCH(bool, damaged);
        QFETCH(bool, cutMappedLast);
        QTemporaryDir dir;
        const QString path = pagesFile(dir, u"cut.bin"_qs, 4), other = pagesFile(dir, u"other.bin"_qs, 4);
        const int fd = openRead(path), otherFd = openRead(other);
        GuardedMapping mapping, untouched;
        if (cutMappedLast)
            QVERIFY(untouched.map(otherFd, 4 * kPage));
        QVERIFY(mapping.map(fd, 4 * kPage));
        if (!cutMappedLast)
            QVERIFY(untouched.map(otherFd, 4 * kPage));
        ::close(fd);
        ::close(otherFd);
        QCOMPARE(mapping.data()[3 * kPage], 'd');
        QVERIFY(QFile::resize(path, size));
        const volatile char *bytes = mapping.data();
        QCOMPARE(char(bytes[read]), byte);
        QCOMPARE(mapping.damaged(), damaged);
        for (int page = 0; page < 4; ++page)
            QCOMPARE(untouched.data()[page * kPage], char('a' + page));
        QVERIFY(!untouched.damaged());
    }

    // Mapped again once done with, a file's new mapping starts intact.
    void aNewMappingStartsIntact()
    {
        QTemporaryDir dir;
        const QString path = pagesFile(dir, u"again.bin"_qs, 2);
        {
            const int fd = openRead(path);
            GuardedMapping mapping;
            QVERIFY(mapping.map(fd, 2 * kPage));
            ::close(fd);
            QVERIFY(QFile::resize(path, 0));
            QCOMPARE(static_cast<const volatile char *>(mapping.data())[kPage], char(0));
            QVERIFY(mapping.damaged());
        }
        pagesFile(dir, u"again.bin"_qs, 2);
        const int fd = openRead(path);
        GuardedMapping mapping;
        QVERIFY(mapping.map(fd, 2 * kPage));
        ::close(fd);
        QCOMPARE(mapping.data()[kPage], 'b');
        QVERIFY(!mapping.damaged());
    }

    // The guards are a table of fixed size: past it a mapping is refused,
    // never placed out of it, and one given back makes room again.
    void aFullTableRefusesTheNextMapping()
    {
        QTemporaryDir dir;
        const QString path = pagesFile(dir, u"many.bin"_qs, 2);
        const int fd = openRead(path);
        std::vector<std::unique_ptr<GuardedMapping>> held;
        bool refused = false;
        while (!refused && held.size() < 4096) {
            auto mapping = std::make_unique<GuardedMapping>();
            refused = !mapping->map(fd, 2 * kPage);
            if (refused)
                QVERIFY(!mapping->data());
            else
                held.push_back(std::move(mapping));
        }
        QVERIFY(refused);
        QVERIFY(!held.empty());
        held.erase(held.begin());
        GuardedMapping again;
        QVERIFY(again.map(fd, 2 * kPage));
        ::close(fd);
        // Every mapping held is still guarded.
        QVERIFY(QFile::resize(path, 0));
        QCOMPARE(static_cast<const volatile char *>(again.data())[kPage], char(0));
        QCOMPARE(static_cast<const volatile char *>(held.back()->data())[kPage], char(0));
        QVERIFY(again.damaged());
        QVERIFY(held.back()->damaged());
    }

    // A mapping that fails gives its guard back: failures one after another
    // never fill the table.
    void failedMappingsTakeNoGuard()
    {
        QTemporaryDir dir;
        const QString path = pagesFile(dir, u"unreadable.bin"_qs, 1);
        // Open for writing only: a read-only mapping of it is refused.
        const int writeOnly = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
        QVERIFY(writeOnly >= 0);
        for (int i = 0; i < 1000; ++i) {
            GuardedMapping refused;
            QVERIFY(!refused.map(writeOnly, kPage));
        }
        ::close(writeOnly);
        const int fd = openRead(path);
        GuardedMapping mapping;
        QVERIFY(mapping.map(fd, kPage));
        ::close(fd);
        QCOMPARE(mapping.data()[0], 'a');
    }

    // A mapping given up holds nothing, and its guard, taken by another
    // mapping since, is that one's alone.
    void aMappingGivenUpIsNotAnothersDamage()
    {
        QTemporaryDir dir;
        const QString path = pagesFile(dir, u"first.bin"_qs, 2), other = pagesFile(dir, u"second.bin"_qs, 2);
        const int fd = openRead(path), otherFd = openRead(other);
        GuardedMapping first;
        QVERIFY(first.map(fd, 2 * kPage));
        QVERIFY(!first.map(-1, kPage));
        QVERIFY(!first.data());
        QCOMPARE(first.size(), 0);
        GuardedMapping second;
        QVERIFY(second.map(otherFd, 2 * kPage));
        ::close(fd);
        ::close(otherFd);
        QVERIFY(QFile::resize(other, 0));
        QCOMPARE(static_cast<const volatile char *>(second.data())[kPage], char(0));
        QVERIFY(second.damaged());
        QVERIFY(!first.damaged());
    }

    // A bus error that is no guarded mapping's goes to the handler the
    // process had before the guard, with its details, or ends the process
    // as it would have without the guard (guardprobe.cpp).
    void aFaultOutsideTheGuardsReachesTheHandlerBefore_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("crashes");
        QTest::addColumn<int>("code"); // when it does not
        QTest::addRow("a handler taking the fault's details") << u"details"_qs << false << 3;
        QTest::addRow("a handler taking the signal alone") << u"signal"_qs << false << 4;
        QTest::addRow("no handler: the signal ends the program") << u"none"_qs << true << 0;
    }
    void aFaultOutsideTheGuardsReachesTheHandlerBefore()
    {
        QFETCH(QString, handler);
        QFETCH(bool, crashes);
        QFETCH(int, code);
        QTemporaryDir dir;
        QProcess probe;
        probe.start(QStringLiteral(ORLYN_GUARD_PROBE), {handler, dir.path()});
        QVERIFY2(probe.waitForFinished(30000), qPrintable(probe.errorString()));
        QCOMPARE(probe.readAllStandardOutput(), QByteArray("guarded\n"));
        QCOMPARE(probe.exitStatus() == QProcess::CrashExit, crashes);
        if (!crashes)
            QCOMPARE(probe.exitCode(), code);
    }

    void nothingToMap()
    {
        GuardedMapping mapping;
        QVERIFY(!mapping.map(-1, kPage));
        QVERIFY(!mapping.data());
        QVERIFY(!mapping.damaged());
    }
};

QTEST_GUILESS_MAIN(GuardedMappingTest)
#include "tst_guardedmapping.moc"
