#include "singleinstance.h"

#include <QDateTime>
#include <QFile>
#include <QLocalSocket>
#include <QSysInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

namespace {

// A later start, on a thread of its own: the running instance answers from
// this thread's event loop meanwhile.
SingleInstance::Claim claimElsewhere(const QString &folder,
                                     SingleInstance::Request request = SingleInstance::Request::Reopen)
{
    std::atomic<int> result{-1};
    QThread *later = QThread::create([&] { result = int(SingleInstance(folder).claim(request)); });
    later->start();
    while (!later->wait(10))
        QCoreApplication::processEvents();
    delete later;
    return SingleInstance::Claim(result.load());
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void laterStartsHandOver()
    {
        QTemporaryDir dir;
        SingleInstance running(dir.path());
        QCOMPARE(running.claim(), SingleInstance::Claim::Running);
        QSignalSpy reopened(&running, &SingleInstance::reopenRequested);

        QCOMPARE(claimElsewhere(dir.path()), SingleInstance::Claim::HandedOver);
        QCOMPARE(reopened.count(), 1);
        // Running for hours does not make its lock stale.
        QFile lock(dir.filePath(QStringLiteral("orlyn.lock")));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-6 * 3600), QFileDevice::FileModificationTime));
        lock.close();
        QCOMPARE(claimElsewhere(dir.path()), SingleInstance::Claim::HandedOver);
        QCOMPARE(reopened.count(), 2);

        // Once it quits, the next start runs.
        running.release();
        SingleInstance next(dir.path());
        QCOMPARE(next.claim(), SingleInstance::Claim::Running);
    }

    // The desktop shortcut's start asks the running one to look up the selection.
    void lookupSelectionIsHandedOver()
    {
        QTemporaryDir dir;
        SingleInstance running(dir.path());
        QCOMPARE(running.claim(), SingleInstance::Claim::Running);
        QSignalSpy reopened(&running, &SingleInstance::reopenRequested);
        QSignalSpy lookups(&running, &SingleInstance::lookupSelectionRequested);
        QCOMPARE(claimElsewhere(dir.path(), SingleInstance::Request::LookupSelection),
                 SingleInstance::Claim::HandedOver);
        QCOMPARE(lookups.count(), 1);
        QCOMPARE(reopened.count(), 0);
    }

    // "--review" asks the running one to open the review page.
    void reviewIsHandedOver()
    {
        QTemporaryDir dir;
        SingleInstance running(dir.path());
        QCOMPARE(running.claim(), SingleInstance::Claim::Running);
        QSignalSpy reopened(&running, &SingleInstance::reopenRequested);
        QSignalSpy reviews(&running, &SingleInstance::reviewRequested);
        QCOMPARE(claimElsewhere(dir.path(), SingleInstance::Request::OpenReview), SingleInstance::Claim::HandedOver);
        QCOMPARE(reviews.count(), 1);
        QCOMPARE(reopened.count(), 0);
    }

    // A peer that says anything else gets no answer and changes nothing.
    void otherRequestsAreDropped_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addRow("another word") << QByteArray("quit\n");
        QTest::addRow("a long line") << QByteArray(4096, 'a');
        QTest::addRow("the lookup with more") << QByteArray("lookup-selection now\n");
        QTest::addRow("the lookup run on") << QByteArray("lookup-selectionreopen\n");
        QTest::addRow("the lookup in capitals") << QByteArray("LOOKUP-SELECTION\n");
    }
    void otherRequestsAreDropped()
    {
        QFETCH(QByteArray, request);
        QTemporaryDir dir;
        SingleInstance running(dir.path());
        QCOMPARE(running.claim(), SingleInstance::Claim::Running);
        QSignalSpy reopened(&running, &SingleInstance::reopenRequested);
        QSignalSpy lookups(&running, &SingleInstance::lookupSelectionRequested);
        QLocalSocket peer;
        peer.connectToServer(dir.filePath(QStringLiteral("orlyn.socket")));
        QVERIFY(peer.waitForConnected(10000));
        peer.write(request);
        QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QLocalSocket::UnconnectedState, 30000);
        QCOMPARE(peer.readAll(), QByteArray());
        QCOMPARE(reopened.count(), 0);
        QCOMPARE(lookups.count(), 0);
    }

    // A lock left by an instance that crashed does not keep the program from
    // starting, nor does its socket file.
    void crashedInstanceLeavesNothingInTheWay()
    {
        QTemporaryDir dir;
        {
            // The lock as a process that no longer runs left it.
            QFile f(dir.filePath(QStringLiteral("orlyn.lock")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("999999999\norlyn\n" + QSysInfo::machineHostName().toUtf8() + "\n");
            f.close();
            QFile socket(dir.filePath(QStringLiteral("orlyn.socket")));
            QVERIFY(socket.open(QIODevice::WriteOnly));
        }

        SingleInstance next(dir.path());
        QCOMPARE(next.claim(), SingleInstance::Claim::Running);
        QCOMPARE(claimElsewhere(dir.path()), SingleInstance::Claim::HandedOver);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
