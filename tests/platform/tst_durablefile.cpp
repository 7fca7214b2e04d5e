/*
 * Exercises DurableFile's write, append, read and leftover cleanup on real files in temporary
 * folders. Where the order or the failure of a system call matters, a Recorder wraps the real
 * calls in a Layer, and a LayerScope installs it through DurableFile::setLayer. The test then
 * compares the recorded calls, the error text and the bytes left on disk. Those bytes are set up
 * and read back with plain QFile, outside the layer, so the checks neither add to the record nor
 * meet its failures. A test declares the Recorder first, then its Layer, then the scope, since the
 * lambdas point into the Recorder.
 */
#include "durablefile.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so a comparison
// proves something only against expected bytes that are not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. The bytes have left QFile's buffer once f is destroyed on return. A
// failed check returns from this helper only: the test is marked failed but runs on.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Records the system calls the writer makes, in order; a step can be made to
// fail.
struct Recorder
{
    QStringList calls;
    int failWriteAfter = -1; // bytes written before writes fail with ENOSPC
    // Bytes the real write accepted, summed over the calls, so the limit holds for the whole
    // sequence and not for each write.
    qint64 written = 0;
    // Fails the fsync of a file only; a folder's fsync and fdatasync still go through.
    bool failSync = false;

    // The lambdas hold this, so the Recorder must stay in place for as long as the layer is
    // installed. Each notes its call before doing it, so a call that fails is in the list too.
    DurableFile::Layer layer()
    {
        const DurableFile::Layer real = DurableFile::realLayer();
        DurableFile::Layer l;
        l.write = [this, real](int fd, const void *data, size_t size) -> ssize_t {
            calls << QStringLiteral("write");
            if (failWriteAfter >= 0) {
                // Acts as a filling disk does: a short write first, then an error. With a limit of
                // 3, a write of 18 bytes passes 3 on and returns 3; the next finds room 0 and
                // fails with ENOSPC.
                const qint64 room = failWriteAfter - written;
                if (room <= 0) {
                    errno = ENOSPC;
                    return -1;
                }
                size = std::min<size_t>(size, size_t(room));
            }
            const ssize_t n = real.write(fd, data, size);
            // A failed write returns -1, which must not lower the count.
            if (n > 0)
                written += n;
            return n;
        };
        l.fsync = [this, real](int fd) {
            // fsync is given only a descriptor; the link under /proc/self/fd leads back to the
            // path, which tells a folder from a file.
            const bool folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd))).isDir();
            calls << (folder ? QStringLiteral("fsync folder") : QStringLiteral("fsync file"));
            if (failSync && !folder) {
                errno = ENOSPC;
                return -1;
            }
            return real.fsync(fd);
        };
        l.fdatasync = [this, real](int fd) {
            calls << QStringLiteral("fdatasync");
            return real.fdatasync(fd);
        };
        l.rename = [this, real](const char *from, const char *to) {
            calls << QStringLiteral("rename");
            return real.rename(from, to);
        };
        return l;
    }
};

// Puts the real calls back at the end of a test, whatever happens.
struct LayerScope
{
    // Declared last in a test, the scope is destroyed first, also when a failed check returns
    // early, so no installed lambda outlives its Recorder.
    explicit LayerScope(const DurableFile::Layer &l) { DurableFile::setLayer(&l); }
    ~LayerScope() { DurableFile::setLayer(nullptr); }
};

// Folds only neighbours, since one file may take several writes: write, write, fsync file becomes
// write, fsync file. A write coming after the fsync would still show.
QStringList withoutRepeats(const QStringList &calls)
{
    QStringList out;
    for (const QString &c : calls)
        if (out.isEmpty() || out.last() != c)
            out << c;
    return out;
}

} // namespace

class DurableFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Syncing the file first keeps a crash from leaving the name on a file whose data never
    // reached the disk; syncing the folder afterwards makes the rename itself last.
    void writeSyncsTheFileBeforeTheRenameAndTheFolderAfter()
    {
        QTemporaryDir dir;
        Recorder r;
        const DurableFile::Layer l = r.layer();
        LayerScope scope(l);
        const QString path = dir.filePath(QStringLiteral("mots.json"));
        QVERIFY(DurableFile::write(path, "[1]"));
        QCOMPARE(withoutRepeats(r.calls),
                 (QStringList{QStringLiteral("write"), QStringLiteral("fsync file"), QStringLiteral("rename"),
                              QStringLiteral("fsync folder")}));
        QCOMPARE(readAll(path), QByteArray("[1]"));
    }

    // The whole file, across the reader's blocks; a read that fails gives
    // the reason and no bytes, never a part taken for the whole.
    void readGivesTheWholeFileOrWhyNot()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gros.json"));
        QByteArray content(200000, 'a');
        // One differing byte far into the file makes a block lost, repeated or out of place show
        // up, which equal bytes alone could hide.
        content[150000] = 'b';
        QVERIFY(DurableFile::write(path, content));
        QByteArray bytes;
        QString error;
        QVERIFY(DurableFile::read(path, &bytes, &error));
        QCOMPARE(bytes, content);

        int reads = 0;
        DurableFile::Layer failing = DurableFile::realLayer();
        // The first read goes through and the second fails, so some bytes have already arrived.
        // The real function is copied into the lambda before the member is replaced; calling
        // failing.read from inside would call the lambda itself.
        failing.read = [&reads, real = failing.read](int fd, void *data, size_t size) -> ssize_t {
            if (++reads < 2)
                return real(fd, data, size);
            errno = EIO;
            return -1;
        };
        const LayerScope scope(failing);
        QVERIFY(!DurableFile::read(path, &bytes, &error));
        // bytes still held the 200000 bytes of the successful read, so this also shows that a
        // failure clears the caller's buffer.
        QVERIFY(bytes.isEmpty());
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EIO)));
        // The counter is already at 2, so any read now would give EIO; ENOENT shows that the
        // failure came before reading.
        QVERIFY(!DurableFile::read(dir.filePath(QStringLiteral("absent.json")), &bytes, &error));
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENOENT)));
    }

    void appendSyncsItsData()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.tsv"));
        put(path, "a\n");
        Recorder r;
        const DurableFile::Layer l = r.layer();
        LayerScope scope(l);
        QVERIFY(DurableFile::append(path, "b\n"));
        // An append works on the file in place, hence no rename and no folder to sync; fdatasync
        // also covers the new size needed to read the data back.
        QCOMPARE(withoutRepeats(r.calls), (QStringList{QStringLiteral("write"), QStringLiteral("fdatasync")}));
        QCOMPARE(readAll(path), QByteArray("a\nb\n"));
    }

    // A failed step leaves the old file whole and nothing beside it.
    void failedStepKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("failWriteAfter");
        QTest::addColumn<bool>("failSync");
        QTest::addRow("no room at all") << 0 << false;
        // Half of the 10000 bytes the test writes, so a partly written file exists when the error
        // comes.
        QTest::addRow("room for half") << 5000 << false;
        // With -1 the writes have no limit, and the error appears only at the file's fsync.
        QTest::addRow("sync reports the full disk") << -1 << true;
    }
    void failedStepKeepsTheOldFile()
    {
        QFETCH(int, failWriteAfter);
        QFETCH(bool, failSync);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        put(path, "old");
        Recorder r;
        r.failWriteAfter = failWriteAfter;
        r.failSync = failSync;
        const DurableFile::Layer l = r.layer();
        LayerScope scope(l);
        QString error;
        QVERIFY(!DurableFile::write(path, QByteArray(10000, 'n'), &error));
        // All three rows fail with ENOSPC, whose system text is "No space left on device".
        QVERIFY2(error.contains(QStringLiteral("space"), Qt::CaseInsensitive), qPrintable(error));
        QVERIFY(!r.calls.contains(QStringLiteral("rename")));
        QCOMPARE(readAll(path), QByteArray("old"));
        // Hidden is asked for so that a file aside with a leading dot would be listed too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("defaults.json")});
    }

    void appendStartsOnALineOfItsOwn_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addRow("whole last line") << QByteArray("2026-01-30\tfr\tk\t1\n")
                                         << QByteArray("2026-01-30\tfr\tk\t1\n2026-01-31\tfr\tl\t1\n");
        // A record cut off by a crash gets its newline first: "2026" stays a line by itself and
        // the new record is not glued to it.
        QTest::addRow("torn last line") << QByteArray("2026-01-30\tfr\tk\t1\n2026")
                                        << QByteArray("2026-01-30\tfr\tk\t1\n2026\n2026-01-31\tfr\tl\t1\n");
        // With no line before it, the record must not be preceded by an empty one.
        QTest::addRow("empty file") << QByteArray() << QByteArray("2026-01-31\tfr\tl\t1\n");
    }
    void appendStartsOnALineOfItsOwn()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.tsv"));
        put(path, before);
        QVERIFY(DurableFile::append(path, "2026-01-31\tfr\tl\t1\n"));
        QCOMPARE(readAll(path), after);
    }

    void failedAppendTakesBackWhatItWrote()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.tsv"));
        put(path, "a\n");
        Recorder r;
        // At most 3 of the record's 18 bytes, "202", can reach the file before the error, and they
        // must be gone afterwards.
        r.failWriteAfter = 3;
        const DurableFile::Layer l = r.layer();
        LayerScope scope(l);
        QVERIFY(!DurableFile::append(path, "2026-01-31\tfr\tl\t1\n"));
        QCOMPARE(readAll(path), QByteArray("a\n"));
    }

    void appendNeverCreatesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("journal.tsv"));
        QString error;
        QVERIFY(!DurableFile::append(path, "x\n", &error));
        QVERIFY(!error.isEmpty());
        // An attempt that failed but left an empty file behind would be caught here.
        QVERIFY(!QFile::exists(path));
    }

    // A rename onto the link's own path would replace the link with a plain file and leave its
    // target old, so the write has to land on the target.
    void writeThroughALinkRewritesItsTarget()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("real.json"));
        const QString link = dir.filePath(QStringLiteral("mots.json"));
        put(target, "old");
        QVERIFY(QFile::link(target, link));
        QVERIFY(DurableFile::write(link, "new"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(target), QByteArray("new"));
    }

    void writeKeepsThePermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        put(path, "old");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(DurableFile::write(path, "new"));
        // The mask keeps the owner, group and other bits and drops Qt's separate bits for the
        // current user (0x0700): 0x6600 becomes 0x6000, read and write for the owner alone.
        QCOMPARE(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    }

    // On a real full disk: the old file stays whole, the error names the cause.
    void fullDiskKeepsTheOldFile()
    {
        SmallDisk disk(64);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        const QString path = disk.filePath(QStringLiteral("defaults.json"));
        const QByteArray old(20000, 'o');
        QVERIFY(DurableFile::write(path, old));
        disk.fill();
        QString error;
        QVERIFY(!DurableFile::write(path, QByteArray(40000, 'n'), &error));
        QVERIFY2(error.contains(QStringLiteral("space"), Qt::CaseInsensitive), qPrintable(error));
        QCOMPARE(readAll(path), old);
        disk.release();
        // The same size that failed now succeeds, so the lack of room was the only obstacle.
        QVERIFY(DurableFile::write(path, QByteArray(40000, 'n')));
        QCOMPARE(readAll(path).size(), 40000);
        QCOMPARE(DurableFile::removeLeftovers(path), 0); // a failed write leaves nothing aside
    }

    // Two forms count: the file's name followed by the save mark and some text, or by a dot and
    // six letters of mixed case. Since leftovers get deleted, the near misses matter as much as
    // the matches.
    void leftoversAreKnownByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        QTest::addRow("own file aside") << QStringLiteral("mots.json.orlyn-save-0a9z3kq") << true;
        QTest::addRow("earlier versions' file aside") << QStringLiteral("mots.json.qWeRty") << true;
        QTest::addRow("earlier, upper case inside") << QStringLiteral("mots.json.abcDef") << true;
        QTest::addRow("the file itself") << QStringLiteral("mots.json") << false;
        QTest::addRow("user's backup") << QStringLiteral("mots.json.backup") << false;
        // A capital at the start alone is how a person may write a word; the accepted rows have
        // one further in.
        QTest::addRow("user's titled backup") << QStringLiteral("mots.json.Backup") << false;
        QTest::addRow("user's upper-case name") << QStringLiteral("mots.json.BACKUP") << false;
        QTest::addRow("seven letters") << QStringLiteral("mots.json.qWeRtyU") << false;
        QTest::addRow("digits") << QStringLiteral("mots.json.qWe4ty") << false;
        QTest::addRow("set-aside copy") << QStringLiteral("mots.broken-2026-01-31-1405.json") << false;
        QTest::addRow("another file's") << QStringLiteral("journal.tsv.qWeRty") << false;
        QTest::addRow("empty mark") << QStringLiteral("mots.json.orlyn-save-") << false;
    }
    void leftoversAreKnownByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        // Only the two names are compared; no such file exists in this test.
        QCOMPARE(DurableFile::isLeftoverOf(name, QStringLiteral("mots.json")), leftover);
    }

    void removeLeftoversTakesOnlyThem()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mots.json"));
        put(path, "[]");
        put(dir.filePath(QStringLiteral("mots.json.orlyn-save-abc1234")), QByteArray(1000, 'x'));
        put(dir.filePath(QStringLiteral("mots.json.aBcDeF")), QByteArray(1000, 'x'));
        put(dir.filePath(QStringLiteral("mots.json.backup")), "[]");
        // The name fits the save mark, but it is a folder, so it must stay and not be counted.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("mots.json.orlyn-save-folder1")));
        QCOMPARE(DurableFile::removeLeftovers(path), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("mots.json"), QStringLiteral("mots.json.backup"),
                              QStringLiteral("mots.json.orlyn-save-folder1")}));
    }

    // A target whose name is near the file system's 255-byte limit: its file
    // aside is named from a cut of that name, so it is still written, and a
    // crash's leftover under that cut name is still known and removed.
    void longNameIsWrittenAndItsLeftoverKnown()
    {
        QTemporaryDir dir;
        const QString name = QString(240, u'l') + QStringLiteral(".json");
        const QString path = dir.filePath(name);
        QVERIFY(DurableFile::write(path, "{}"));
        QCOMPARE(readAll(path), QByteArray("{}"));
        // The cut is exact: 236 letters, 12 characters of mark and 7 after it make 255. On the
        // full 245-byte name the same ending would need 264.
        const QString leftover = QString(236, u'l') + QStringLiteral(".orlyn-save-abc1234");
        QVERIFY(DurableFile::isLeftoverOf(leftover, name));
        // Sharing the cut beginning is not enough; without the mark the name remains a user's
        // file.
        QVERIFY(!DurableFile::isLeftoverOf(QString(236, u'l') + QStringLiteral(".json.backup"), name));
        put(dir.filePath(leftover), QByteArray(100, 'x'));
        QCOMPARE(DurableFile::removeLeftovers(path), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(DurableFileTest)
#include "tst_durablefile.moc"
