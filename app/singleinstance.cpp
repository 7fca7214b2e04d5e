#include "singleinstance.h"

#include "handover.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {
// The lines `HandOver` sends too: the `orlyn` command asks from outside the
// program, with no Qt loaded.
QByteArray line(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}
const QByteArray kReopen = line(HandOver::kReopen);
const QByteArray kLookupSelection = line(HandOver::kLookupSelection);
const QByteArray kReview = line(HandOver::kReview);
const QByteArray kDone = line(HandOver::kDone);
// The longest request accepted: anything longer is dropped unread.
const qsizetype kLongestRequest = std::max(kReopen.size(), kLookupSelection.size());
}

SingleInstance::SingleInstance(QString folder, QObject *parent) : QObject(parent), m_folder(std::move(folder)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultFolder()
{
    // $XDG_RUNTIME_DIR: private to the user and to the session.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/orlyn-") + qEnvironmentVariable("USER");
    return dir;
}

SingleInstance::Claim SingleInstance::claim(Request request)
{
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(m_folder + QStringLiteral("/orlyn.lock"));
    // The running instance holds the lock for hours: only a lock whose
    // process is gone is stale, never one that is merely old.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        if (listen())
            return Claim::Running;
        // Without a socket later starts cannot reach this one; the lock still
        // keeps them from running a second copy beside it.
        qWarning("Orlyn: cannot listen for later starts: %s", qPrintable(m_server->errorString()));
        return Claim::Running;
    }
    m_lock.reset();
    return handOver(request) ? Claim::HandedOver : Claim::Unreachable;
}

void SingleInstance::release()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

bool SingleInstance::listen()
{
    const QString name = m_folder + u'/' + QString::fromLatin1(HandOver::kSocketName);
    // A socket left by an instance that crashed: the lock says nobody runs.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                // Fixed requests only; anything else is dropped unanswered.
                if (!peer->canReadLine()) {
                    if (peer->bytesAvailable() > kLongestRequest)
                        peer->abort();
                    return;
                }
                const QByteArray line = peer->readLine(kLongestRequest + 1);
                if (line == kReopen || line == kLookupSelection || line == kReview) {
                    peer->write(kDone);
                    peer->flush();
                    if (line == kReopen)
                        emit reopenRequested();
                    else if (line == kReview)
                        emit reviewRequested();
                    else
                        emit lookupSelectionRequested();
                }
                peer->disconnectFromServer();
            });
        }
    });
    return true;
}

bool SingleInstance::handOver(Request request) const
{
    const QString name = m_folder + u'/' + QString::fromLatin1(HandOver::kSocketName);
    // The running instance may be starting still: it listens only once its
    // lock is taken.
    const QDeadlineTimer deadline(kAnswerMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(request == Request::LookupSelection ? kLookupSelection
                         : request == Request::OpenReview    ? kReview
                                                             : kReopen);
            if (!socket.waitForBytesWritten(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
                return false;
            QByteArray answer;
            while (!answer.contains('\n') && socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
                answer += socket.readAll();
            return answer == kDone;
        }
        QThread::msleep(50);
    }
    return false;
}
