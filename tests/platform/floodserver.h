#pragma once

// An HTTP/1.1 server on 127.0.0.1 with a thread of its own, so that it sends
// while the test's main thread is busy, as a real server does: it answers
// one GET with a body that never announces its length (chunked, or ended by
// closing the connection), as fast as the client's socket takes it, and
// counts the body bytes the system accepted before the client went away.
// Optionally the first request is sent on to the body's path by a redirect
// on the same host.

#include <QString>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class FloodServer
{
public:
    enum class Framing { Chunked, ClosingTheConnection };

    FloodServer(Framing framing, qint64 total, bool redirectFirst = false)
        : m_framing(framing), m_total(total), m_redirectFirst(redirectFirst)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_listener, 2) == 0
            && ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        m_lastProgress = now();
        m_thread = std::thread([this] { serve(); });
    }
    ~FloodServer()
    {
        m_stop = true;
        // A send waiting on a client that stopped reading wakes up.
        if (const int fd = m_connection.load(); fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
        m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    FloodServer(const FloodServer &) = delete;
    FloodServer &operator=(const FloodServer &) = delete;

    bool listening() const { return m_port != 0; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/first").arg(m_port); }
    // Body bytes (with the chunks' framing) the system took from the server.
    qint64 bodyBytesSent() const { return m_sent; }
    // The body has begun to leave.
    bool sending() const { return m_sending; }
    // The whole body left, or the client went away.
    bool done() const { return m_done; }
    // Milliseconds since the socket last took any byte while the body was
    // being sent: it stops taking them when the client stops reading.
    qint64 stalledMs() const { return m_done ? 0 : now() - m_lastProgress; }

private:
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    bool sendAll(int fd, const char *data, size_t size, bool body)
    {
        while (size > 0 && !m_stop) {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false; // the client closed the connection, or a minute without progress
            if (body)
                m_sent += n;
            m_lastProgress = now();
            data += n;
            size -= size_t(n);
        }
        return size == 0;
    }

    // The next connection's request, read up to its blank line; -1 when none.
    int nextRequest()
    {
        pollfd waiting{m_listener, POLLIN, 0};
        while (!m_stop) {
            const int ready = ::poll(&waiting, 1, 50);
            if (ready < 0 && errno != EINTR)
                return -1;
            if (ready > 0)
                break;
        }
        if (m_stop)
            return -1;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return -1;
        m_connection = fd;
        // The system's own send buffer stays small: what left the server is
        // near what the client took. A client that stops reading for good
        // ends the exchange after a minute.
        const int sendBuffer = 64 * 1024;
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        const timeval patience{60, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closeConnection(fd);
                return -1;
            }
            request.append(buffer, size_t(n));
        }
        return fd;
    }

    void serve()
    {
        int fd = nextRequest();
        if (fd >= 0 && m_redirectFirst) {
            const std::string moved = "HTTP/1.1 307 Temporary Redirect\r\nLocation: http://127.0.0.1:"
                + std::to_string(m_port) + "/flood\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            sendAll(fd, moved.data(), moved.size(), false);
            closeConnection(fd);
            fd = nextRequest();
        }
        if (fd >= 0) {
            flood(fd);
            closeConnection(fd);
        }
        m_done = true;
    }

    void closeConnection(int fd)
    {
        m_connection = -1;
        ::close(fd);
    }

    void flood(int fd)
    {
        const std::string head = m_framing == Framing::Chunked
            ? "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n\r\n"
            : "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
        if (!sendAll(fd, head.data(), head.size(), false))
            return;
        m_lastProgress = now();
        m_sending = true;
        const std::string piece(64 * 1024, 'x');
        const std::string chunkSize = "10000\r\n"; // 64 KiB in hexadecimal
        for (qint64 left = m_total; left > 0 && !m_stop; left -= qint64(piece.size())) {
            const bool framed = m_framing != Framing::Chunked || sendAll(fd, chunkSize.data(), chunkSize.size(), true);
            if (!framed || !sendAll(fd, piece.data(), piece.size(), true)
                || (m_framing == Framing::Chunked && !sendAll(fd, "\r\n", 2, true)))
                return;
        }
        if (m_framing == Framing::Chunked)
            sendAll(fd, "0\r\n\r\n", 5, true);
    }

    const Framing m_framing;
    const qint64 m_total;
    const bool m_redirectFirst;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<int> m_connection{-1};
    std::atomic<qint64> m_sent{0};
    std::atomic<qint64> m_lastProgress{0};
    std::atomic<bool> m_sending{false};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
