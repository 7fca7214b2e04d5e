/*
 * Tests how a command line is handed to a copy already running, through a Unix socket: which
 * arguments become a request, where the socket is looked for, and what the asking side reports
 * when the listener answers, stays silent, is absent or has no room. The question is put from a
 * worker thread while the test's own thread keeps handling events, because the listeners served by
 * Qt live in that same thread. Cases that need a socket make it in a temporary folder of their
 * own, so they share none.
 */
#include "handover.h"
#include "singleinstance.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The `orlyn` command's question, on a thread of its own: the running copy
// answers from this thread's event loop meanwhile.
HandOver::Result askElsewhere(const QString &socket, std::string_view request, int answerMs = 5000)
{
    // The worker captures these locals by reference, which holds because this function returns
    // only after the thread has ended. That wait also makes the stored result visible to the load
    // below.
    std::atomic<int> result{-1};
    const std::string path = socket.toStdString();
    QThread *asking = QThread::create([&] { result = int(HandOver::ask(path, request, answerMs)); });
    asking->start();
    // Waits in slices of 10 ms and handles events in between. One long wait would block the
    // listener in this thread, and the question could only run into its time limit.
    while (!asking->wait(10))
        QCoreApplication::processEvents();
    delete asking;
    return HandOver::Result(result.load());
}

// Sets $XDG_RUNTIME_DIR for one test and puts it back.
struct RuntimeDir
{
    explicit RuntimeDir(const QByteArray &value) : m_old(qgetenv("XDG_RUNTIME_DIR")), m_had(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", value);
    }
    ~RuntimeDir()
    {
        if (m_had)
            qputenv("XDG_RUNTIME_DIR", m_old);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QByteArray m_old;
    // Tells an unset variable from an empty one: qgetenv gives an empty array for both, and the
    // destructor must restore the right one.
    bool m_had;
};

} // namespace

class HandOverTest : public QObject
{
    Q_OBJECT

private slots:
    // Only the command lines the running copy can take as they are go to it;
    // anything else is the program's to read (help, version, errors).
    void requestOfACommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // An empty request means that no request is expected at all, not a request with empty
        // text.
        QTest::addColumn<QByteArray>("request");
        QTest::addRow("no argument") << QStringList() << QByteArray("reopen\n");
        QTest::addRow("desktop shortcut") << QStringList{"--lookup-selection"} << QByteArray("lookup-selection\n");
        QTest::addRow("review") << QStringList{"--review"} << QByteArray("review\n");
        QTest::addRow("help") << QStringList{"--help"} << QByteArray();
        QTest::addRow("version") << QStringList{"--version"} << QByteArray();
        QTest::addRow("unknown option") << QStringList{"--lookup"} << QByteArray();
        // Each option is accepted alone, but a request carries one action, so the pair yields
        // none.
        QTest::addRow("two requests") << QStringList{"--lookup-selection", "--review"} << QByteArray();
        QTest::addRow("a file") << QStringList{"words.txt"} << QByteArray();
    }

    void requestOfACommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, request);
        // Owns the UTF-8 text that argv points into, so it must stay unchanged until requestFor
        // has returned and its result is compared.
        QList<QByteArray> bytes;
        std::vector<const char *> argv;
        for (const QString &a : arguments)
            bytes << a.toUtf8();
        for (const QByteArray &b : bytes)
            argv.push_back(b.constData());
        // The array starts at the first real argument, without the program's name. With no
        // arguments the count is 0 and the pointer may be null.
        const auto got = HandOver::requestFor(int(argv.size()), argv.data());
        QCOMPARE(got.has_value(), !request.isEmpty());
        if (got)
            QCOMPARE(QByteArray(got->data(), qsizetype(got->size())), request);
    }

    // Each request reaches the running copy as its own signal.
    void runningCopyTakesTheRequest_data()
    {
        QTest::addColumn<QByteArray>("request");
        // Kept as text so that a row can choose the signal: SIGNAL() yields the string form
        // QSignalSpy accepts.
        QTest::addColumn<QByteArray>("signal");
        QTest::addRow("reopen") << QByteArray("reopen\n") << QByteArray(SIGNAL(reopenRequested()));
        QTest::addRow("lookup") << QByteArray("lookup-selection\n") << QByteArray(SIGNAL(lookupSelectionRequested()));
        QTest::addRow("review") << QByteArray("review\n") << QByteArray(SIGNAL(reviewRequested()));
    }

    void runningCopyTakesTheRequest()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, signal);
        QTemporaryDir dir;
        SingleInstance running(dir.path());
        QCOMPARE(running.claim(), SingleInstance::Claim::Running);
        QSignalSpy asked(&running, signal.constData());
        QSignalSpy reopened(&running, &SingleInstance::reopenRequested);
        // The temporary string made from the request outlives the call, so the view read by the
        // worker stays valid.
        QCOMPARE(askElsewhere(dir.filePath(QStringLiteral("orlyn.socket")), request.toStdString()),
                 HandOver::Result::Answered);
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 10000);
        // In the reopen row both spies watch the same signal and count 1. In the other rows a
        // count of 0 shows that the request did not also reopen.
        QCOMPARE(reopened.count(), request == "reopen\n" ? 1 : 0);
    }

    // No copy running: the program must start, not the command fail.
    void nobodyListening()
    {
        QTemporaryDir dir;
        QCOMPARE(askElsewhere(dir.filePath(QStringLiteral("orlyn.socket")), HandOver::kReopen),
                 HandOver::Result::NoListener);
        // A socket left by a copy that crashed: bound, then closed without
        // being removed.
        {
            const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("orlyn.socket")));
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // Copies the path without its terminator, which the zeroed struct supplies. The path
            // must therefore be shorter than sun_path.
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
            QCOMPARE(::listen(fd, 1), 0);
            ::close(fd);
        }
        // Closing a bound socket leaves its file behind, so this case differs from the empty
        // folder above: the path exists, but connecting to it is refused.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("orlyn.socket"))));
        QCOMPARE(askElsewhere(dir.filePath(QStringLiteral("orlyn.socket")), HandOver::kLookupSelection),
                 HandOver::Result::NoListener);
        QCOMPARE(askElsewhere(QString(), HandOver::kReopen), HandOver::Result::NoListener);
    }

    // A copy that takes the connection but never answers, or answers
    // something else, did not take the request.
    void listenerThatDoesNotAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addRow("silence") << QByteArray();
        // The dash is a mark for the slot below, which drops the connection instead of sending it.
        QTest::addRow("hangs up") << QByteArray("-");
        QTest::addRow("other answer") << QByteArray("no\n");
    }

    void listenerThatDoesNotAnswer()
    {
        QFETCH(QByteArray, answer);
        QTemporaryDir dir;
        QLocalServer server;
        QVERIFY(server.listen(dir.filePath(QStringLiteral("orlyn.socket"))));
        // Only counts the connections: the sockets are children of the server and go with it.
        QList<QLocalSocket *> peers;
        connect(&server, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket *peer = server.nextPendingConnection()) {
                peers << peer;
                if (answer == "-")
                    peer->abort();
                else if (!answer.isEmpty())
                    peer->write(answer);
            }
        });
        // The silent row lasts the full 300 ms, hence less than the default 5000. A wrong answer
        // and a hang-up count as Silent too, not as NoListener, since a connection was made.
        QCOMPARE(askElsewhere(server.fullServerName(), HandOver::kReopen, 300), HandOver::Result::Silent);
        QCOMPARE(peers.size(), 1);
    }

    // A copy that never takes connections (its queue full) does not keep
    // the command waiting longer than for an answer.
    void listenerThatTakesNoConnection()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("orlyn.socket")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(server >= 0);
        QCOMPARE(::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
        QCOMPARE(::listen(server, 0), 0);
        // Fill its queue: later connections wait for room.
        QList<int> queued;
        // With a backlog of 0, Linux still queues one connection: the first connect succeeds, the
        // second finds the queue full and ends the loop. Being non-blocking, it fails at once
        // instead of waiting for room.
        for (int i = 0; i < 4; ++i) {
            const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (::connect(c, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
                ::close(c);
                break;
            }
            queued << c;
        }
        QVERIFY(!queued.isEmpty());
        QElapsedTimer took;
        took.start();
        // Either other result will do here; what matters is that no answer is claimed and that the
        // call ends well within 5 s for a limit of 300 ms.
        QVERIFY(askElsewhere(dir.filePath(QStringLiteral("orlyn.socket")), HandOver::kReopen, 300)
                != HandOver::Result::Answered);
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        for (int c : queued)
            ::close(c);
        ::close(server);
    }

    // The socket is looked for only where the program itself would put it.
    void socketPathFollowsTheRuntimeFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        {
            const RuntimeDir env(dir.path().toLocal8Bit());
            QCOMPARE(QString::fromStdString(HandOver::socketPath()), dir.filePath(QStringLiteral("orlyn.socket")));
            // Both sides work out the folder separately, so they must agree or the command would
            // miss the running copy.
            QCOMPARE(QString::fromStdString(HandOver::socketPath()), SingleInstance::defaultFolder() + QStringLiteral("/orlyn.socket"));
        }
        {
            // A trailing slash must not end up doubled in the path.
            const RuntimeDir env(dir.path().toLocal8Bit() + '/');
            QCOMPARE(QString::fromStdString(HandOver::socketPath()), dir.filePath(QStringLiteral("orlyn.socket")));
        }
        // Open to others, missing, relative or unset: the program decides.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        // The folder now has mode 0755, so the first value fails on its permissions alone, though
        // the same path was accepted above.
        for (const QByteArray &value : {dir.path().toLocal8Bit(), dir.path().toLocal8Bit() + "/missing",
                                        QByteArray("run/user"), QByteArray()}) {
            const RuntimeDir env(value);
            QVERIFY2(HandOver::socketPath().empty(), value.constData());
        }
    }
};

// Creates a QCoreApplication, which the event handling in askElsewhere needs, without requiring a
// display.
QTEST_GUILESS_MAIN(HandOverTest)
#include "tst_handover.moc"
