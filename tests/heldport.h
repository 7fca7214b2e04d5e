#pragma once

// A port on 127.0.0.1 that stays this test's from its construction to its
// end, for a test that needs "nothing listens there" or "a server that
// starts later, or stops and starts again, on the same address".
//
// A port taken with listen(0) and closed is free for any process on the
// machine: on a busy machine another one takes it between the close and the
// test's next listen, or answers where the test counts on a refusal. Here
// the port stays bound for the object's whole life without listening, and
// Linux refuses a connection to a bound socket that does not listen
// (connect fails with ECONNREFUSED at once). `serve` starts a server on the
// same port beside it; when that server closes, the port is still held and
// refuses again.
//
// Both sockets share the port through SO_REUSEPORT, which only sockets of
// the same user that ask for it can join; neither sets SO_REUSEADDR on the
// held socket, which would let any QTcpServer::listen on that number share
// it while nothing listens.

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class HeldPort
{
public:
    HeldPort()
    {
        m_fd = boundSocket(0, false);
        if (m_fd < 0)
            return;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        else
            m_error = errorText("getsockname");
    }
    ~HeldPort()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldPort(const HeldPort &) = delete;
    HeldPort &operator=(const HeldPort &) = delete;

    // A process-wide held port for addresses that must refuse in every test
    // of the program (a server named in preferences that never answers).
    static const HeldPort &refusing()
    {
        static const HeldPort port;
        return port;
    }

    bool isValid() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>", no trailing slash.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // Why the port or the last `serve` could not be had; empty when it could.
    QString errorString() const { return m_error; }

    // Makes `server`, not listening, listen on this port. When the server
    // closes, the port refuses again and `serve` may start it once more.
    bool serve(QTcpServer &server) const
    {
        if (!isValid()) {
            m_error = QStringLiteral("no port held");
            return false;
        }
        const int fd = boundSocket(m_port, true);
        if (fd < 0)
            return false;
        if (::listen(fd, SOMAXCONN) != 0) {
            m_error = errorText("listen");
            ::close(fd);
            return false;
        }
        if (!server.setSocketDescriptor(fd)) {
            m_error = server.errorString();
            ::close(fd);
            return false;
        }
        m_error.clear();
        return true;
    }

private:
    // A TCP socket bound to 127.0.0.1:`port` (0: one the system picks), or
    // -1 with m_error said. `listener` also lets the port be bound again
    // while connections the server closed wait out their TIME_WAIT.
    int boundSocket(quint16 port, bool listener) const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            m_error = errorText("socket");
            return -1;
        }
        const int on = 1;
        if (::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0
            || (listener && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)) {
            m_error = errorText("setsockopt");
            ::close(fd);
            return -1;
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            m_error = errorText("bind");
            ::close(fd);
            return -1;
        }
        return fd;
    }
    static QString errorText(const char *call)
    {
        return QString::fromLatin1(call) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    }

    int m_fd = -1;
    quint16 m_port = 0;
    mutable QString m_error;
};
