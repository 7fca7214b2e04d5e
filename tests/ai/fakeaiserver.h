/*
 * Each connection carries one exchange: accept() takes the socket, read() gathers bytes until head
 * and body are complete, records the request, picks a reply and writes it in one piece, by timer
 * or in step with the client. The server then closes the connection, except after a silent reply,
 * which leaves it open. Everything runs on signals of the event loop, so a test has to let that
 * loop run while it waits. Replies are scripted before the request arrives, because the choice is
 * made as soon as its body is complete.
 */
#pragma once

// A scripted HTTP/1.1 server on 127.0.0.1 for the AI tests: each path answers
// from its own queue of replies (the last one repeats), can stay silent, and
// every request is recorded with its headers, body and arrival time.

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

class FakeAIServer : public QObject
{
public:
    struct Reply
    {
        // Not explicit, so that script() and reply() can take a braced {status, body} pair as a
        // Reply.
        Reply(int s = 200, QByteArray b = {}) : status(s), body(std::move(b)) {}
        static Reply silence()
        {
            // read() still records the request, then returns without writing, so the client waits
            // until its own timeout.
            Reply r;
            r.silent = true;
            return r;
        }
        // The body sent `times` times, one piece every `everyMs`.
        static Reply drip(QByteArray piece, int everyMs, int times)
        {
            Reply r(200, std::move(piece));
            r.dripEveryMs = everyMs;
            r.times = times;
            return r;
        }
        // `bytes` of body sent as fast as the client takes them, with or
        // without announcing their length.
        static Reply flood(qint64 bytes, bool announced)
        {
            Reply r(200, QByteArray(64 * 1024, 'x'));
            // Whole chunks of 65536 bytes only: 1000000 bytes gives 15 chunks, 983040 bytes in
            // all.
            r.times = int(bytes / r.body.size());
            r.announced = announced;
            return r;
        }
        int status = 200;
        QByteArray body;
        bool silent = false; // never answers
        QByteArray location; // for redirects
        int times = 1;
        int dripEveryMs = 0;
        bool announced = true;
    };
    struct Request
    {
        QByteArray method;
        QByteArray path; // with the query
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        qint64 atMs = 0;
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    };

    FakeAIServer()
    {
        m_clock.start();
        connect(&m_server, &QTcpServer::newConnection, this, &FakeAIServer::accept);
        // Port 0 lets the system pick a free port, which base() then reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void script(const QByteArray &path, QList<Reply> replies) { m_scripts[path] = std::move(replies); }
    void reply(const QByteArray &path, int status, const QByteArray &body) { script(path, {{status, body}}); }
    // Requests to the path whose body holds the marker answer from this queue
    // instead, so a test can script one kind of question among others.
    void scriptFor(const QByteArray &path, const QByteArray &marker, QList<Reply> replies)
    {
        m_marked[path] = {marker, std::move(replies)};
    }
    QList<Request> requests() const { return m_requests; }
    QList<Request> requestsTo(const QByteArray &path) const
    {
        QList<Request> out;
        for (const Request &r : m_requests)
            if (r.path == path)
                out << r;
        return out;
    }
    // Scripted queues and the counters of connections and bytes stay.
    void clear() { m_requests.clear(); }
    int connections() const { return m_connections; }
    // Bytes the sockets handed to the system, headers included.
    qint64 bytesWritten() const { return m_written; }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++m_connections;
            socket->setParent(this);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // Only the first colon divides, so a value such as localhost:8080 keeps its port.
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // The 4 is the length of the blank line's mark: with the head ending at 120 and a length
        // of 50, the request is complete at 174 bytes. A missing content-length counts as 0.
        if (buffer.size() < end + 4 + length)
            return; // the body is still coming
        request.body = buffer.mid(end + 4, length);
        request.atMs = m_clock.elapsed();
        // `buffer` refers into the hash and is dead after this, so the body had to be copied out
        // first.
        m_buffers.remove(socket);
        m_requests.append(request);

        const auto marked = m_marked.find(request.path);
        // A marked queue is used only when the body holds its marker; otherwise the path's own
        // queue answers. An unknown path gets an empty queue here and so a 404 below.
        QList<Reply> &queue = marked != m_marked.end() && request.body.contains(marked->first)
                                  ? marked->second
                                  : m_scripts[request.path];
        // Two replies A and B answer A, B, B and so on: the last one is never taken out.
        const Reply r = queue.isEmpty() ? Reply{404, "{}"} : (queue.size() > 1 ? queue.takeFirst() : queue.first());
        if (r.silent)
            return;
        QByteArray response = "HTTP/1.1 " + QByteArray::number(r.status) + " Status\r\n";
        response += "Content-Type: application/json\r\n";
        if (!r.location.isEmpty())
            response += "Location: " + r.location + "\r\n";
        // The total over all pieces: 10 bytes dripped 5 times announce 50. Unannounced, the body
        // ends where the connection closes.
        if (r.announced)
            response += "Content-Length: " + QByteArray::number(r.body.size() * r.times) + "\r\n";
        response += "Connection: close\r\n\r\n";
        connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 n) { m_written += n; });
        if (r.times == 1) {
            socket->write(response + r.body);
            socket->disconnectFromHost();
        } else if (r.dripEveryMs > 0) {
            socket->write(response);
            // As a child of the socket the timer goes with it when the client leaves early. The
            // first piece comes after one interval: 3 pieces every 100 ms leave at about 100, 200
            // and 300 ms.
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket, timer, r, left = r.times]() mutable {
                socket->write(r.body);
                if (--left == 0) {
                    timer->stop();
                    socket->disconnectFromHost();
                }
            });
            timer->start(r.dripEveryMs);
        } else {
            socket->write(response);
            // A little ahead of what the client has taken, never the whole.
            auto left = std::make_shared<int>(r.times);
            // Copied into the connection below, so both copies share the count through the
            // pointer. It queues pieces while fewer than 4 are waiting: with 64 KiB pieces,
            // another goes in only below 256 KiB.
            const auto more = [socket, r, left] {
                while (*left > 0 && socket->bytesToWrite() < 4 * r.body.size()) {
                    socket->write(r.body);
                    --*left;
                }
                if (*left == 0 && socket->bytesToWrite() == 0)
                    socket->disconnectFromHost();
            };
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
        }
    }

    QTcpServer m_server;
    QElapsedTimer m_clock;
    QHash<QByteArray, QList<Reply>> m_scripts;
    QHash<QByteArray, std::pair<QByteArray, QList<Reply>>> m_marked;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_connections = 0;
    qint64 m_written = 0;
};
