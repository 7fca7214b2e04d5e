// The lines of a data file looked up by their key: the last line of a key,
// in a file sorted or not, with or without a final line feed, lines across
// the read buffer's edges; mapped from the installed data folder and the
// build's, read from any other, answering the same either way, and a mapped
// file replaced by a new one renamed over it still answering from the old.
#include "builtdata.h"
#include "datafiles.h"
#include "debuglog.h"
#include "keyedlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

std::optional<QByteArrayView> wordOf(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    if (tab <= 0)
        return std::nullopt;
    return line.first(tab);
}

// What befalls the file as its first line is read, once.
std::function<void()> whileRead;

std::optional<QByteArrayView> wordOfWhileChanged(QByteArrayView line)
{
    if (whileRead)
        std::exchange(whileRead, nullptr)();
    return wordOf(line);
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// About 2 MiB of "wNNNNN TAB value NNNNN xxx…" lines of varied length, in
// the order of their words: lines cross the 1 MiB read buffer's edges.
QByteArray bigList(const QByteArray &value, bool finalNewline = true)
{
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i) {
        const QByteArray n = QByteArray::number(i).rightJustified(5, '0');
        bytes += "w" + n + "\t" + value + " " + n + " " + QByteArray(i % 97, 'x');
        if (finalNewline || i < 39999)
            bytes += '\n';
    }
    return bytes;
}

// The installed data folder, made for the test; its files are taken away
// after it, the folder is not: tests in other folders of the build map their
// lists from the same one and run side by side with this one.
class InstalledFolder
{
public:
    InstalledFolder() : m_path(DataFiles::installedFolder())
    {
        QDir().mkpath(m_path);
    }
    ~InstalledFolder()
    {
        for (const QString &file : m_files)
            QFile::remove(file);
    }
    QString file(const QString &name)
    {
        m_files << QDir(m_path).filePath(u"orlyn-test-%1-"_qs.arg(QCoreApplication::applicationPid()) + name);
        return m_files.last();
    }

private:
    QString m_path;
    QStringList m_files;
};

// `bigList(value)` written to the installed folder as `name` and loaded into
// `lines`: its path, empty when it was not loaded mapped.
QString loadMapped(InstalledFolder &installed, const QString &name, const QByteArray &value, KeyedLines &lines)
{
    const QString path = installed.file(name);
    write(path, bigList(value));
    return lines.load(path, wordOf) && lines.isMapped() ? path : QString();
}

// The same file read from a folder of the test's own and mapped from the
// installed folder.
struct BothWays
{
    QTemporaryDir dir;
    InstalledFolder installed;
    KeyedLines read, mapped;

    bool load(const QByteArray &file)
    {
        const QString readPath = dir.filePath(u"list.tsv"_qs), mappedPath = installed.file(u"list.tsv"_qs);
        write(readPath, file);
        write(mappedPath, file);
        return read.load(readPath, wordOf) && mapped.load(mappedPath, wordOf) && !read.isMapped() && mapped.isMapped();
    }
};

} // namespace

class KeyedLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void lastLineOfAKey_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("line"); // "-": none
        const QByteArray sorted = "apple\t1\nbanana\t2\nbanana\t3\ncherry\t4\n";
        const QByteArray unsorted = "cherry\t4\nbanana\t2\napple\t1\nbanana\t3";
        for (const auto &[name, file] : {std::pair{"sorted", sorted}, std::pair{"unsorted", unsorted}}) {
            QTest::addRow("%s, first", name) << file << QByteArray("apple") << QByteArray("apple\t1");
            QTest::addRow("%s, last of two", name) << file << QByteArray("banana") << QByteArray("banana\t3");
            QTest::addRow("%s, last line", name) << file << QByteArray("cherry") << QByteArray("cherry\t4");
            QTest::addRow("%s, none", name) << file << QByteArray("avocado") << QByteArray("-");
            QTest::addRow("%s, a prefix", name) << file << QByteArray("app") << QByteArray("-");
            QTest::addRow("%s, empty", name) << file << QByteArray() << QByteArray("-");
        }
        QTest::addRow("unsorted, equal keys apart") << QByteArray("banana\t2\napple\t1\nbanana\t3\napple\t0\n")
                                                    << QByteArray("apple") << QByteArray("apple\t0");
        QTest::addRow("a line without a key") << QByteArray("a\t1\nlonely\nb\t2\n") << QByteArray("lonely")
                                              << QByteArray("-");
        QTest::addRow("after a line without a key") << QByteArray("a\t1\nlonely\nb\t2\n") << QByteArray("b")
                                                    << QByteArray("b\t2");
        QTest::addRow("bytes above ASCII") << QByteArray("zoo\t1\n\xc3\xa9t\xc3\xa9\t2\n") << QByteArray("\xc3\xa9t\xc3\xa9")
                                           << QByteArray("\xc3\xa9t\xc3\xa9\t2");
    }
    // Read into memory, and mapped: an unsorted mapped file is sorted on
    // keys read through the buffer, not through its mapping.
    void lastLineOfAKey()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, line);
        BothWays both;
        QVERIFY(both.load(file));
        for (const KeyedLines *lines : {&both.read, &both.mapped}) {
            const std::optional<QByteArrayView> got = lines->last(key);
            QCOMPARE(got ? got->toByteArray() : QByteArray("-"), line);
        }
    }

    // Each key once, with its last line, in the order of the keys' bytes.
    void everyKeyWithItsLastLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("visited"); // "key=line|…"
        QTest::addRow("sorted") << QByteArray("apple\t1\nbanana\t2\nbanana\t3\ncherry\t4\n")
                                << QByteArray("apple=apple\t1|banana=banana\t3|cherry=cherry\t4|");
        QTest::addRow("unsorted, no final line feed") << QByteArray("cherry\t4\nbanana\t2\napple\t1\nbanana\t3")
                                                      << QByteArray("apple=apple\t1|banana=banana\t3|cherry=cherry\t4|");
        QTest::addRow("a key's three lines last") << QByteArray("b\t1\nlonely\na\t1\nb\t2\nb\t3\n")
                                                  << QByteArray("a=a\t1|b=b\t3|");
        QTest::addRow("bytes above ASCII after ASCII") << QByteArray("\xc3\xa9\t2\nz\t1\n")
                                                       << QByteArray("z=z\t1|\xc3\xa9=\xc3\xa9\t2|");
    }
    void everyKeyWithItsLastLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, visited);
        BothWays both;
        QVERIFY(both.load(file));
        for (const KeyedLines *lines : {&both.read, &both.mapped}) {
            QByteArray got;
            lines->forEachLast([&got](QByteArrayView key, QByteArrayView line) {
                got += key.toByteArray() + '=' + line.toByteArray() + '|';
            });
            QCOMPARE(got, visited);
        }
    }

    void unusableFiles_data()
    {
        QTest::addColumn<QByteArray>("file"); // "-": none
        QTest::addRow("missing") << QByteArray("-");
        QTest::addRow("empty") << QByteArray();
    }
    void unusableFiles()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.tsv"_qs);
        if (file != "-")
            write(path, file);
        KeyedLines lines;
        QVERIFY(!lines.load(path, wordOf));
        QCOMPARE(lines.count(), size_t(0));
        QVERIFY(!lines.last("a"));
    }

    // A line that is not UTF-8 is left out and logged with its file; the
    // table keeps every other line, read or mapped.
    void aLineNotUtf8IsLeftOut_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("line"); // "-": none
        const QByteArray bad = "house\th\xc9\x91\xca\x8as\ngarden\t\xff\nkitchen\tk\xc9\xaa\n";
        QTest::addRow("before the bad line") << bad << QByteArray("house") << QByteArray("house\th\xc9\x91\xca\x8as");
        QTest::addRow("the bad line") << bad << QByteArray("garden") << QByteArray("-");
        QTest::addRow("after the bad line") << bad << QByteArray("kitchen") << QByteArray("kitchen\tk\xc9\xaa");
        QTest::addRow("a bad later line of a key") << QByteArray("door\td1\ndoor\td\xfe\nwindow\tw\n")
                                                   << QByteArray("door") << QByteArray("door\td1");
        QTest::addRow("an overlong slash") << QByteArray("a\t\xc0\xaf\nb\t2\n") << QByteArray("b") << QByteArray("b\t2");
        QTest::addRow("a lone surrogate") << QByteArray("a\t\xed\xa0\x80\nb\t2\n") << QByteArray("a") << QByteArray("-");
        QTest::addRow("a sequence cut at the end") << QByteArray("a\t1\nb\t\xc3") << QByteArray("a") << QByteArray("a\t1");
        QTest::addRow("unsorted, bad line first") << QByteArray("z\t\x80\ny\t1\nx\t2\n") << QByteArray("x")
                                                  << QByteArray("x\t2");
    }
    void aLineNotUtf8IsLeftOut()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, line);
        DebugLog::clearForTesting();
        BothWays both;
        QVERIFY(both.load(file));
        for (const KeyedLines *lines : {&both.read, &both.mapped}) {
            const std::optional<QByteArrayView> got = lines->last(key);
            QCOMPARE(got ? got->toByteArray() : QByteArray("-"), line);
        }
        const QString log = DebugLog::recent();
        QVERIFY2(log.contains(both.dir.filePath(u"list.tsv"_qs)) && log.contains(u"UTF-8"_qs), qPrintable(log));
    }

    // A line of tens of MiB, longer than many reads of the buffer, loads
    // whole, read or mapped; the time it takes is the benchmark's.
    void aLongLineLoads()
    {
        const QByteArray longLine = "long\t" + QByteArray(24 << 20, 'x');
        BothWays both;
        QVERIFY(both.load("a\t1\n" + longLine + "\nz\t2\n"));
        for (const KeyedLines *lines : {&both.read, &both.mapped}) {
            QCOMPARE(lines->count(), size_t(3));
            QVERIFY(lines->last("long") == QByteArrayView(longLine));
            QCOMPARE(lines->last("z")->toByteArray(), QByteArray("z\t2"));
        }
    }

    // A mapped file cut short while the program runs (a copy over it, a full
    // disk): a lookup reaching past its new end finds nothing, nor does any
    // later one, and the file is named in the log; the program goes on.
    void aMappedFileCutShortAnswersNothing_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addRow("emptied") << qint64(0);
        QTest::addRow("cut inside its first page") << qint64(100);
        QTest::addRow("cut after its first MiB") << qint64(1 << 20);
    }
    void aMappedFileCutShortAnswersNothing()
    {
        QFETCH(qint64, size);
        DebugLog::clearForTesting();
        InstalledFolder installed;
        KeyedLines lines;
        const QString path = loadMapped(installed, u"shrunk.tsv"_qs, "v", lines);
        QVERIFY(!path.isEmpty());
        QVERIFY(lines.last("w39999"));
        QVERIFY(QFile::resize(path, size));
        QVERIFY(!lines.last("w39999"));
        QVERIFY(!lines.last("w00000"));
        int visited = 0;
        lines.forEachLast([&visited](QByteArrayView, QByteArrayView) { ++visited; });
        QCOMPARE(visited, 0);
        const QString log = DebugLog::recent();
        QVERIFY2(log.contains(path), qPrintable(log));
        // Loaded again, what is left of the file answers.
        KeyedLines again;
        if (size == 0) {
            QVERIFY(!again.load(path, wordOf));
        } else {
            QVERIFY(again.load(path, wordOf));
            QVERIFY(again.last("w00000"));
            QVERIFY(!again.last("w39999"));
        }
    }

    // A list rewritten in place while it is read (a data step or an editor
    // writing over it) is refused whole, mapped or read: the lines indexed
    // would not be those of the file held.
    void aFileChangedWhileReadIsRefused_data()
    {
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<bool>("grown"); // else cut short
        QTest::addRow("read, grown") << false << true;
        QTest::addRow("read, cut short") << false << false;
        QTest::addRow("mapped, grown") << true << true;
        QTest::addRow("mapped, cut short") << true << false;
    }
    void aFileChangedWhileReadIsRefused()
    {
        QFETCH(bool, mapped);
        QFETCH(bool, grown);
        QTemporaryDir dir;
        InstalledFolder installed;
        const QString path = mapped ? installed.file(u"changing.tsv"_qs) : dir.filePath(u"changing.tsv"_qs);
        // Cut short past the first read of the buffer, it must be longer
        // than one.
        write(path, grown ? QByteArray("a\t1\nb\t2\n") : bigList("v"));
        whileRead = [&] {
            QFile f(path);
            if (grown) {
                if (!f.open(QIODevice::Append) || f.write("c\t3\n") != 4)
                    qFatal("cannot append to %s", qPrintable(path));
            } else if (!f.resize(100)) {
                qFatal("cannot cut %s", qPrintable(path));
            }
        };
        KeyedLines lines;
        const bool loaded = lines.load(path, wordOfWhileChanged);
        QVERIFY2(!whileRead, "the file was not changed during the read");
        QVERIFY(!loaded);
        QCOMPARE(lines.count(), size_t(0));
        QVERIFY(!lines.last("a"));
        QVERIFY(!lines.last("w00000"));
        // Read again once it is still, it is taken.
        QVERIFY(lines.load(path, wordOf));
        QCOMPARE(lines.isMapped(), mapped);
    }

    // Mapped in the installed folder and read elsewhere, a list crossing
    // the read buffer's edges answers the same.
    void mappedAnswersAsRead_data()
    {
        QTest::addColumn<bool>("finalNewline");
        QTest::addColumn<bool>("reversed"); // its lines last first: to be sorted
        QTest::addRow("final line feed") << true << false;
        QTest::addRow("no final line feed") << false << false;
        QTest::addRow("reversed") << true << true;
    }
    void mappedAnswersAsRead()
    {
        QFETCH(bool, finalNewline);
        QFETCH(bool, reversed);
        QByteArray list = bigList("v", finalNewline);
        if (reversed) {
            QList<QByteArray> lines = list.split('\n');
            lines.removeLast(); // after the final line feed
            std::reverse(lines.begin(), lines.end());
            list = lines.join('\n') + '\n';
        }
        InstalledFolder installed;
        const QString mappedPath = installed.file(u"mapped.tsv"_qs);
        write(mappedPath, list);
        QTemporaryDir dir;
        write(dir.filePath(u"read.tsv"_qs), list);
        KeyedLines mapped, read;
        QVERIFY(mapped.load(mappedPath, wordOf));
        QVERIFY(read.load(dir.filePath(u"read.tsv"_qs), wordOf));
        QVERIFY(mapped.isMapped());
        QVERIFY(!read.isMapped());
        QCOMPARE(mapped.count(), size_t(40000));
        QCOMPARE(read.count(), size_t(40000));
        for (const char *word : {"w00000", "w39999", "w12345", "w20000", "w2", "w400000", "x"}) {
            const std::optional<QByteArrayView> a = mapped.last(word);
            const std::optional<QByteArrayView> b = read.last(word);
            QCOMPARE(bool(a), bool(b));
            QCOMPARE(bool(a), qstrlen(word) == 6);
            if (a)
                QCOMPARE(a->toByteArray(), b->toByteArray());
        }
        QCOMPARE(mapped.last("w39999")->toByteArray(), "w39999\tv 39999 " + QByteArray(39999 % 97, 'x'));
    }

    // The build's data folder is one whose files are only replaced whole.
    void theBuildsFolderIsMapped()
    {
        REQUIRE_BUILT_DATA(u"places.tsv"_qs);
        const QString built = BuiltData::path(u"places.tsv"_qs);
        KeyedLines lines;
        QVERIFY(lines.load(built, wordOf));
        QVERIFY(lines.isMapped());
        QVERIFY(lines.last("paris"));
    }

    // Replaced as the data steps and a package upgrade replace it, a new
    // file renamed over the old one, a mapped list answers from the old one
    // still; loaded afterwards, from the new one.
    void aMappedFileReplacedKeepsAnswering()
    {
        InstalledFolder installed;
        KeyedLines old;
        const QString path = loadMapped(installed, u"replaced.tsv"_qs, "old", old);
        QVERIFY(!path.isEmpty());
        const QString next = installed.file(u"replaced.tsv.part"_qs);
        write(next, "w00007\tnew\n");
        QCOMPARE(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
        for (const char *word : {"w00000", "w00007", "w12345", "w39999"}) {
            const std::optional<QByteArrayView> got = old.last(word);
            QVERIFY2(got, word);
            QVERIFY2(got->startsWith(QByteArray(word) + "\told "), word);
        }
        KeyedLines fresh;
        QVERIFY(fresh.load(path, wordOf));
        QCOMPARE(fresh.last("w00007")->toByteArray(), QByteArray("w00007\tnew"));
        QVERIFY(!fresh.last("w12345"));
    }
};

QTEST_GUILESS_MAIN(KeyedLinesTest)
#include "tst_keyedlines.moc"
