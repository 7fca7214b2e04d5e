#pragma once

// A local model server for the end-to-end tests: the OpenAI chat interface on
// 127.0.0.1 at a given port, one model listed, each answer chosen from the
// last user message by the test. Every prompt is recorded.

#include "heldport.h"

#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTime>
#include <functional>

class FakeChatServer : public QObject
{
public:
    std::function<QString(const QString &prompt)> answer = [](const QString &) { return QStringLiteral("D'accord."); };

    // On a port of its own (`port` 0), kept until the server is gone. A port
    // taken again after `close` may be another process's by then: a server
    // that stops and starts again listens on a HeldPort.
    bool listen(quint16 port)
    {
        const bool listening = m_server.listen(QHostAddress::LocalHost, port);
        m_error = listening ? QString() : m_server.errorString();
        return listening;
    }
    // On a port the test holds, refused until this and again after `close`.
    bool listen(const HeldPort &port)
    {
        const bool listening = port.serve(m_server);
        m_error = listening ? QString() : port.errorString();
        return listening;
    }
    // Stops taking connections; `listen` on the held port starts again.
    void close() { m_server.close(); }
    QString errorString() const { return m_error; }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QStringList prompts() const { return m_prompts; }
    // When the model list was asked for (hh:mm:ss.zzz), for a failure.
    QStringList modelLists() const { return m_modelLists; }

    FakeChatServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QByteArray path = lines.value(0).trimmed().split(' ').value(1);
        qsizetype length = 0;
        for (const QByteArray &line : lines)
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        const QByteArray body = buffer.mid(end + 4, length);
        m_buffers.remove(socket);
        QJsonObject reply;
        if (path.startsWith("/v1/models")) {
            m_modelLists << QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
            reply = {{"data", QJsonArray{QJsonObject{{"id", "modele-local"}}}}};
        } else {
            QString prompt;
            for (const QJsonValue &m : QJsonDocument::fromJson(body).object().value(u"messages").toArray())
                if (m.toObject().value(u"role").toString() == u"user")
                    prompt = m.toObject().value(u"content").toString();
            m_prompts << prompt;
            reply = {{"choices",
                      QJsonArray{QJsonObject{{"message", QJsonObject{{"role", "assistant"}, {"content", answer(prompt)}}}}}}};
        }
        const QByteArray out = QJsonDocument(reply).toJson(QJsonDocument::Compact);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(out.size()) + "\r\n\r\n" + out);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QString m_error;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QStringList m_prompts;
    QStringList m_modelLists;
};
