/*
 * Checks the debug log on both of its sides: a bounded list in memory that recent() reads back,
 * and an optional file in the home that is written through a queue. Each test starts with an empty
 * list, the file switched off and a fake clock at 14:05:00, which gives the stamps in the expected
 * lines. The log is shared by the whole process, so init() and cleanup() reset it around each
 * test. Tests that read the file call waitForQueue() or shutdown() first, because a message may
 * not be written yet when log() returns.
 */
#include "debuglog.h"
#include "testplatform.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>
#include <memory>
#include <sys/stat.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The checks inside return from this helper alone, so after a failure the calling test goes on,
// already marked as failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

int modeOf(const QString &path)
{
    // The mask drops the file type and keeps the permission bits: 0100600 becomes 0600. A failed
    // stat gives -1, which can't equal a real mode.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

// Threads that each log `each` messages "t<thread>-<index>", started.
QList<QThread *> startLoggers(int threads, int each)
{
    QList<QThread *> workers;
    // The thread number is captured by value because the loop variable changes, and is gone, while
    // the threads run. The caller has to wait for each thread and delete it.
    for (int t = 0; t < threads; ++t)
        workers << QThread::create([t, each] {
            for (int i = 0; i < each; ++i)
                DebugLog::log(QStringLiteral("t%1-%2").arg(t).arg(i));
        });
    // Started in a second loop, once they all exist, so that they overlap as much as possible.
    for (QThread *w : workers)
        w->start();
    return workers;
}

QStringList recentLines(double seconds = DebugLog::kRecentDefaultSeconds)
{
    const QString text = DebugLog::recent(seconds);
    // Splitting an empty text would give one empty line, not zero, hence the special case. A
    // message with a line break in it counts as several lines.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

} // namespace

class DebugLogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;

    QString logFolder() const { return m_platform->home.path() + QStringLiteral("/Applications/Orlyn"); }
    // The log doesn't create its own folder, so a test that expects a file has to call this before
    // logging.
    void makeLogFolder() const { QVERIFY(QDir().mkpath(logFolder())); }

private slots:
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        QVERIFY(m_platform->home.isValid());
        m_platform->install();
        DebugLog::setFileEnabled(false);
        DebugLog::clearForTesting();
    }

    void cleanup()
    {
        // Writing is switched off before the queue is emptied, and the platform goes last, because
        // its temporary home is where the file lives.
        DebugLog::setFileEnabled(false);
        DebugLog::waitForQueue(); // nothing may still write into the home about to go
        DebugLog::clearForTesting();
        m_platform.reset();
    }

    // ---- the in-memory list ----

    void keepsTheMostRecentMessages_data()
    {
        // The list holds 400 messages and drops the oldest first, so firstKept is the number
        // logged minus 400, and never below 0: 401 gives 1, 1000 gives 600.
        QTest::addColumn<int>("logged");
        QTest::addColumn<int>("firstKept");
        QTest::addRow("one") << 1 << 0;
        QTest::addRow("just under the capacity") << 399 << 0;
        QTest::addRow("exactly the capacity") << 400 << 0;
        QTest::addRow("one more than the capacity") << 401 << 1;
        QTest::addRow("far more") << 1000 << 600;
    }

    void keepsTheMostRecentMessages()
    {
        QFETCH(int, logged);
        QFETCH(int, firstKept);
        for (int i = 0; i < logged; ++i)
            DebugLog::log(QStringLiteral("m%1").arg(i));
        const QStringList lines = recentLines();
        QCOMPARE(lines.size(), logged - firstKept);
        // Comparing by position also checks the order, oldest first, and that no message is
        // missing in the middle.
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i), QStringLiteral("14:05:00  m%1").arg(firstKept + i));
    }

    void recentFormat_data()
    {
        // Each entry is the time, two spaces and the message, joined by line feeds with none at
        // the end. An empty message still leaves its stamp, unlike an empty log.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("expected");
        QTest::addRow("nothing logged") << QStringList() << QString();
        QTest::addRow("one") << QStringList{QStringLiteral("prêt")} << QStringLiteral("14:05:00  prêt");
        QTest::addRow("several, no trailing newline")
            << QStringList{QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")}
            << QStringLiteral("14:05:00  un\n14:05:00  deux\n14:05:00  trois");
        QTest::addRow("line breaks kept") << QStringList{QStringLiteral("a\nb")} << QStringLiteral("14:05:00  a\nb");
        QTest::addRow("empty message") << QStringList{QString()} << QStringLiteral("14:05:00  ");
    }

    void recentFormat()
    {
        QFETCH(QStringList, messages);
        QFETCH(QString, expected);
        for (const QString &m : messages)
            DebugLog::log(m);
        QCOMPARE(DebugLog::recent(), expected);
    }

    // The limit is inclusive: an entry exactly as old as the window is returned, one a millisecond
    // older isn't. The fractional rows show that the window isn't rounded to whole seconds.
    void recentWindow_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<double>("window");
        QTest::addColumn<bool>("included");
        QTest::addRow("just logged") << qint64(0) << 180.0 << true;
        QTest::addRow("default window, exactly as old") << qint64(180000) << 180.0 << true;
        QTest::addRow("default window, 1 ms older") << qint64(180001) << 180.0 << false;
        QTest::addRow("short window, exactly as old") << qint64(10000) << 10.0 << true;
        QTest::addRow("short window, older") << qint64(10001) << 10.0 << false;
        QTest::addRow("fractional window, exactly as old") << qint64(1500) << 1.5 << true;
        QTest::addRow("fractional window, older") << qint64(1501) << 1.5 << false;
        QTest::addRow("long window") << qint64(3600000) << 7200.0 << true;
    }

    void recentWindow()
    {
        QFETCH(qint64, ageMs);
        QFETCH(double, window);
        QFETCH(bool, included);
        DebugLog::log(QStringLiteral("ancien"));
        DebugLog::waitForQueue();
        m_platform->clock->advance(ageMs);
        DebugLog::log(QStringLiteral("maintenant"));
        const QString now = m_platform->clock->now().toString(QStringLiteral("HH:mm:ss"));
        const QString expected = (included ? QStringLiteral("14:05:00  ancien\n") : QString())
                                 + now + QStringLiteral("  maintenant");
        QCOMPARE(DebugLog::recent(window), expected);
        // These two ages pin the default from both sides: a shorter one would lose the entry at
        // 180000 ms, a longer one would keep the entry at 180001.
        if (ageMs == 180000 || ageMs == 180001)
            QCOMPARE(DebugLog::recent(), expected); // the default window is 180 s
    }

    // An entry carries the time it was logged, not the time it was recorded.
    void entriesAreStampedWhenLogged()
    {
        // Stays below the capacity of 400, so the old entries are missing from the first result
        // because of their age and not because they were pushed out.
        const int n = 300;
        for (int i = 0; i < n; ++i)
            DebugLog::log(QStringLiteral("ancien %1").arg(i));
        m_platform->clock->advance(181000); // without waiting for the log
        DebugLog::log(QStringLiteral("nouveau"));
        // 181 s after 14:05:00 is 14:08:01, one second beyond the default window. Old entries
        // stamped late, after the clock moved, would wrongly show up here.
        QCOMPARE(DebugLog::recent(), QStringLiteral("14:08:01  nouveau"));
        const QStringList all = recentLines(3600);
        QCOMPARE(all.size(), n + 1);
        for (int i = 0; i < n; ++i)
            QCOMPARE(all.at(i), QStringLiteral("14:05:00  ancien %1").arg(i));
    }

    void loggingFromManyThreads()
    {
        // 4 times 50 is 200 messages, under the capacity of 400, so the full count can be
        // expected.
        const int threads = 4, each = 50;
        const QList<QThread *> workers = startLoggers(threads, each);
        for (QThread *w : workers) {
            QVERIFY(w->wait());
            delete w;
        }
        const QStringList lines = recentLines();
        QCOMPARE(lines.size(), threads * each);
        for (int t = 0; t < threads; ++t) {
            // each thread's messages stay in the order it logged them
            int previous = -1;
            for (const QString &line : lines) {
                const QString prefix = QStringLiteral("14:05:00  t%1-").arg(t);
                if (!line.startsWith(prefix))
                    continue;
                // Starting from -1, each index has to be one more than the last, so a lost,
                // repeated or swapped message fails at once. The check after the loop makes sure
                // that the thread's final message, 49, arrived.
                const int i = line.mid(prefix.size()).toInt();
                QCOMPARE(i, previous + 1);
                previous = i;
            }
            QCOMPARE(previous, each - 1);
        }
    }

    // ---- the file ----

    void filePathIsInTheHome()
    {
        QCOMPARE(DebugLog::filePath(), logFolder() + QStringLiteral("/debug.log"));
    }

    // Messages logged while the file is off are never added to it later, and switching it on again
    // continues the same file.
    void fileOnlyWhileEnabled()
    {
        makeLogFolder();
        QVERIFY(!DebugLog::fileEnabled());
        DebugLog::log(QStringLiteral("avant"));
        DebugLog::waitForQueue();
        QVERIFY(!QFile::exists(DebugLog::filePath()));

        DebugLog::setFileEnabled(true);
        QVERIFY(DebugLog::fileEnabled());
        DebugLog::log(QStringLiteral("pendant"));
        m_platform->clock->advance(2000);
        DebugLog::log(QStringLiteral("encore"));
        // Switched off right after logging, without a wait: the two messages before it must still
        // reach the file, the one after it must not.
        DebugLog::setFileEnabled(false);
        DebugLog::log(QStringLiteral("après"));
        m_platform->clock->advance(1000);
        DebugLog::setFileEnabled(true);
        DebugLog::log(QStringLiteral("de nouveau"));
        DebugLog::waitForQueue();

        QCOMPARE(readAll(DebugLog::filePath()),
                 QStringLiteral("14:05:00  pendant\n14:05:02  encore\n14:05:03  de nouveau\n").toUtf8());
        // the in-memory list holds every message, written or not
        QCOMPARE(DebugLog::recent(),
                 QStringLiteral("14:05:00  avant\n14:05:00  pendant\n14:05:02  encore\n14:05:02  après\n"
                                "14:05:03  de nouveau"));
    }

    void fileTextIsUnchanged_data()
    {
        // The file gets the stamp, the message's UTF-8 bytes and one line feed, with no conversion
        // of line endings. "fin" with its own line feed therefore ends with two.
        QTest::addColumn<QString>("message");
        QTest::addRow("plain") << QStringLiteral("capture OK");
        QTest::addRow("line feed") << QStringLiteral("ligne 1\nligne 2");
        QTest::addRow("carriage return and line feed") << QStringLiteral("a\r\nb\rc");
        QTest::addRow("trailing newline") << QStringLiteral("fin\n");
        QTest::addRow("non-Latin text") << QStringLiteral("字典 ☆ œuvre «»");
        QTest::addRow("surrogate pair") << QStringLiteral("𝄞 clé");
        QTest::addRow("empty") << QString();
    }

    void fileTextIsUnchanged()
    {
        QFETCH(QString, message);
        makeLogFolder();
        DebugLog::setFileEnabled(true);
        DebugLog::log(message);
        DebugLog::waitForQueue();
        QCOMPARE(readAll(DebugLog::filePath()), (QStringLiteral("14:05:00  ") + message + u'\n').toUtf8());
        QCOMPARE(DebugLog::recent(), QStringLiteral("14:05:00  ") + message);
    }

    void folderIsNeverCreated_data()
    {
        QTest::addColumn<bool>("applicationsExists");
        QTest::addRow("no Applications folder") << false;
        QTest::addRow("no Orlyn folder") << true;
    }

    void folderIsNeverCreated()
    {
        QFETCH(bool, applicationsExists);
        const QString applications = m_platform->home.path() + QStringLiteral("/Applications");
        if (applicationsExists)
            QVERIFY(QDir().mkpath(applications));
        DebugLog::setFileEnabled(true);
        DebugLog::log(QStringLiteral("personne pour l'écrire"));
        DebugLog::waitForQueue();
        // Whatever part of the path was missing stays missing: the log gives up on the file
        // without creating a folder.
        QCOMPARE(QFileInfo::exists(applications), applicationsExists);
        QVERIFY(!QFileInfo::exists(logFolder()));
        QVERIFY(!QFileInfo::exists(DebugLog::filePath()));
        // still in memory, and a later message still works once the folder exists
        QCOMPARE(DebugLog::recent(), QStringLiteral("14:05:00  personne pour l'écrire"));
        // The folder is looked for again with each message, so writing begins as soon as it
        // exists. The earlier message isn't caught up, which is why the file holds the second line
        // alone.
        makeLogFolder();
        DebugLog::log(QStringLiteral("écrit"));
        DebugLog::waitForQueue();
        QCOMPARE(readAll(DebugLog::filePath()), QStringLiteral("14:05:00  écrit\n").toUtf8());
    }

    // The size is compared before a line is added, and has to be over 300000 bytes for the file to
    // start afresh; at exactly 300000 the line is still appended.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("existingBytes");
        QTest::addColumn<bool>("replaced");
        QTest::addRow("empty file") << qint64(0) << false;
        QTest::addRow("small file") << qint64(40) << false;
        QTest::addRow("one byte under the limit") << qint64(299999) << false;
        QTest::addRow("exactly the limit") << qint64(300000) << false;
        QTest::addRow("one byte over the limit") << qint64(300001) << true;
        QTest::addRow("far over the limit") << qint64(1000000) << true;
    }

    void sizeLimit()
    {
        QFETCH(qint64, existingBytes);
        QFETCH(bool, replaced);
        makeLogFolder();
        const QByteArray existing(existingBytes, 'x');
        writeFile(DebugLog::filePath(), existing);
        QVERIFY(QFile::setPermissions(DebugLog::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        DebugLog::setFileEnabled(true);
        DebugLog::log(QStringLiteral("suivant"));
        DebugLog::waitForQueue();
        const QByteArray line("14:05:00  suivant\n");
        const QByteArray content = readAll(DebugLog::filePath());
        // On a mismatch the second branch prints the size instead of some 300 kB of content.
        if (replaced)
            QCOMPARE(content, line);
        else
            QVERIFY2(content == existing + line, qPrintable(QStringLiteral("%1 bytes").arg(content.size())));
        QCOMPARE(modeOf(DebugLog::filePath()), 0600);

        // the next line goes on in the same file, unless that line took it past the limit
        DebugLog::log(QStringLiteral("puis"));
        DebugLog::waitForQueue();
        const QByteArray next("14:05:00  puis\n");
        // From 299999 bytes, the first 18-byte line brings the file to 300017, so this second
        // message replaces it. From 1000000, the first line has already started a new file and
        // this one is appended.
        QCOMPARE(readAll(DebugLog::filePath()), content.size() > DebugLog::kMaxFileBytes ? next : content + next);
    }

    void newFileIsOwnerOnly()
    {
        makeLogFolder();
        DebugLog::setFileEnabled(true);
        DebugLog::log(QStringLiteral("premier"));
        DebugLog::waitForQueue();
        QVERIFY(QFile::exists(DebugLog::filePath()));
        // With the usual umask of 022 a plainly created file would be 0644, so the log has to
        // restrict it on purpose.
        QCOMPARE(modeOf(DebugLog::filePath()), 0600);
    }

    void existingFileIsNarrowed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("0600") << 0600;
        QTest::addRow("0644") << 0644;
        QTest::addRow("0640") << 0640;
        QTest::addRow("0604") << 0604;
        QTest::addRow("0666") << 0666;
        QTest::addRow("0660") << 0660;
        // Execute rights for the owner are removed as well: the result is exactly 0600, not just
        // closed to others.
        QTest::addRow("0700") << 0700;
        QTest::addRow("0777") << 0777;
    }

    void existingFileIsNarrowed()
    {
        QFETCH(int, mode);
        makeLogFolder();
        writeFile(DebugLog::filePath(), "14:00:00  avant\n");
        // chmod isn't affected by the umask, so the file really starts with the mode of the row,
        // as the next line confirms.
        QCOMPARE(::chmod(QFile::encodeName(DebugLog::filePath()).constData(), static_cast<mode_t>(mode)), 0);
        QCOMPARE(modeOf(DebugLog::filePath()), mode);
        DebugLog::setFileEnabled(true);
        DebugLog::log(QStringLiteral("après"));
        DebugLog::waitForQueue();
        QCOMPARE(modeOf(DebugLog::filePath()), 0600);
        QCOMPARE(readAll(DebugLog::filePath()), QStringLiteral("14:00:00  avant\n14:05:00  après\n").toUtf8());
    }

    // ---- the end of the process (last: the worker does not come back) ----

    // The quit stops the worker while other threads still log: everything
    // logged before is recorded and written, and what comes after is recorded
    // by the thread that logs it, into a list that is still there.
    void shutdownWhileOthersLog()
    {
        // QtTest runs the slots in the order they are declared, so a new test that needs the
        // worker has to go above this one.
        makeLogFolder();
        DebugLog::setFileEnabled(true);
        // 1200 messages are more than the list can hold, so the threads' messages are looked for
        // in the file. At 17 bytes a line at most they take about 20 kB, far from the size limit
        // that would start it afresh.
        const int threads = 4, each = 300;
        const QList<QThread *> workers = startLoggers(threads, each);
        DebugLog::log(QStringLiteral("avant l'arrêt"));
        DebugLog::shutdown();
        // Read without waitForQueue(): shutdown() has to have written what was logged before it by
        // the time it returns.
        QVERIFY(readAll(DebugLog::filePath()).contains("avant l'arrêt\n"));
        for (QThread *w : workers) {
            QVERIFY(w->wait());
            delete w;
        }
        DebugLog::shutdown(); // once more: nothing to do
        DebugLog::log(QStringLiteral("après l'arrêt"));
        const QStringList lines = recentLines();
        QVERIFY(lines.contains(QStringLiteral("14:05:00  après l'arrêt")));
        // The threads are done and the worker is gone, so each message has been written by the
        // thread that logged it and the file is complete without a wait.
        const QByteArray file = readAll(DebugLog::filePath());
        // Every 37th index is enough of a sample: 0, 37 and so on up to 296, nine for each thread,
        // from before and after the shutdown alike.
        for (int t = 0; t < threads; ++t)
            for (int i = 0; i < each; i += 37)
                QVERIFY(file.contains(QStringLiteral("14:05:00  t%1-%2\n").arg(t).arg(i).toUtf8()));
        QVERIFY(file.endsWith("après l'arrêt\n"));
    }
};

QTEST_GUILESS_MAIN(DebugLogTest)
#include "tst_debuglog.moc"
