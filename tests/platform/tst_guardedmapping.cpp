#include "guardedmapping.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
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
        QTest::addRow("emptied, its first byte") << qint64(0) << qint64(0) << char(0) << true;
        QTest::addRow("emptied, its last byte") << qint64(0) << 4 * kPage - 1 << char(0) << true;
        QTest::addRow("cut after a page, a byte kept") << kPage << kPage - 1 << 'a' << false;
        QTest::addRow("cut after a page, the next page") << kPage << kPage << char(0) << true;
        QTest::addRow("cut inside a page, past the cut") << kPage + 10 << kPage + 20 << char(0) << false;
        QTest::addRow("cut inside a page, a page on") << kPage + 10 << 3 * kPage << char(0) << true;
        QTest::addRow("not cut") << 4 * kPage << 3 * kPage << 'd' << false;
    }
    void aFileCutShort()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, read);
        QFETCH(char, byte);
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        const QString path = pagesFile(dir, u"cut.bin"_qs, 4), other = pagesFile(dir, u"other.bin"_qs, 4);
        const int fd = openRead(path), otherFd = openRead(other);
        GuardedMapping mapping, untouched;
        QVERIFY(mapping.map(fd, 4 * kPage));
        QVERIFY(untouched.map(otherFd, 4 * kPage));
        ::close(fd);
        ::close(otherFd);
        QCOMPARE(mapping.data()[3 * kPage], 'd');
        QVERIFY(QFile::resize(path, size));
        const volatile char *bytes = mapping.data();
        QCOMPARE(char(bytes[read]), byte);
        QCOMPARE(mapping.damaged(), damaged);
        QCOMPARE(untouched.data()[3 * kPage], 'd');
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
