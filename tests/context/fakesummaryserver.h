/*
 * Answers HTTP requests inside the test's own event loop. Each connection collects its bytes until
 * the blank line that ends the headers, then read() records the path, looks up the reply, writes
 * it and closes. Set replies first, and call listen() before base(), which needs the port.
 */
#pragma once

// The encyclopedia's page-summary service on 127.0.0.1: each path answers
// the status and body the test set (404 otherwise); every path asked is kept
// as it arrived on the wire.

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

class FakeSummaryServer : public QObject
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
    };
    QHash<QByteArray, Reply> replies;

    FakeSummaryServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }
    // Port 0 lets the system pick a free port, so parallel runs do not collide.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QList<QByteArray> paths() const { return m_paths; }

private:
    void read(QTcpSocket *socket)
    {
        // One buffer per socket: headers may arrive in several pieces, and those of two
        // connections may interleave.
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // The request line "GET /a HTTP/1.1" gives "/a"; with no second word the path is empty.
        const QByteArray path = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
        m_buffers.remove(socket);
        m_paths << path;
        const Reply reply = replies.value(path, Reply{404, R"({"title":"Not found."})"});
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status)
                      + " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body);
        // The socket closes only after the pending bytes are written, so the reply is not cut
        // short.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QByteArray> m_paths;
};
