/*
 * Gathers the bytes of each connection until a whole HTTP request is in, answers it by its path
 * and closes the connection. The public fields steer the answers and are read when a request
 * arrives, so a test can change them between requests. It all runs from signals and timers, so the
 * test's thread has to keep its event loop turning. Requests are counted on arrival, even those
 * left without an answer, while answered() counts the replies written.
 */
#pragma once

// A translation server on 127.0.0.1 speaking the LibreTranslate interface for
// the tests: "/languages" answers the given codes (or stays silent), and
// "/translate" answers "<target>:<text>" after a delay chosen per text (or
// stays silent). Every translate request is recorded with its arrival time.

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

class FakeLibreTranslate : public QObject
{
public:
    struct Request
    {
        QString text;
        QString source;
        QString target;
        // Arrival in milliseconds since the server object was built, on the same clock as
        // elapsedMs().
        qint64 atMs = 0;
    };
    // No real delay is negative, so the value cannot clash with one. The connection stays open
    // with no reply, and it is up to the client to give up.
    static constexpr int kSilent = -1;

    QStringList languages{"en", "fr", "ja", "zh", "zt"};
    bool languagesSilent = false;
    // Milliseconds before the answer, or kSilent.
    std::function<int(const QString &text)> delayMs = [](const QString &) { return 0; };
    // The translation of a text (default "<target>:<text>").
    std::function<QString(const Request &)> translation = [](const Request &r) { return r.target + ':' + r.text; };
    // The HTTP status of a translation's answer (default 200); any other
    // answers an error body, as a server that failed on that text.
    std::function<int(const Request &)> status = [](const Request &) { return 200; };

    FakeLibreTranslate()
    {
        m_clock.start();
        connect(&m_server, &QTcpServer::newConnection, this, &FakeLibreTranslate::accept);
        // Port 0 lets the system pick a free one, so several tests can run side by side; base()
        // reads back the port it chose.
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QList<Request> translations() const { return m_requests; }
    int languageQueries() const { return m_languageQueries; }
    int answered() const { return m_answered; }
    qint64 elapsedMs() const { return m_clock.elapsed(); }

private:
    void accept()
    {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    // Runs for each piece that arrives and returns until the headers and the full body are there:
    // with the blank line at 100 and a length of 20, it waits for 124 bytes.
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        // The request line "POST /translate HTTP/1.1" gives "/translate"; trimming removes the
        // carriage return left by the split.
        const QByteArray path = lines.value(0).trimmed().split(' ').value(1);
        qsizetype length = 0;
        // Header names may come in any case, so the line is lowered for the match; 15 is the
        // length of "content-length:". Without that header the body counts as empty.
        for (const QByteArray &line : lines)
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        const QByteArray body = buffer.mid(end + 4, length);
        // `buffer` refers into the hash and is dead after this; path and body are copies.
        m_buffers.remove(socket);

        if (path == "/languages") {
            ++m_languageQueries;
            if (languagesSilent)
                return;
            QJsonArray list;
            for (const QString &code : languages)
                list.append(QJsonObject{{"code", code}, {"name", code}});
            send(socket, QJsonDocument(list).toJson(QJsonDocument::Compact));
            return;
        }
        const QJsonObject o = QJsonDocument::fromJson(body).object();
        Request r{o.value("q").toString(), o.value("source").toString(), o.value("target").toString(),
                  m_clock.elapsed()};
        // Recorded before the delay is looked up, so a request that stays silent is listed too.
        m_requests.append(r);
        const int delay = delayMs(r.text);
        if (delay == kSilent)
            return;
        // Status and reply are settled on arrival, not when the delay ends.
        const int code = status(r);
        const QByteArray reply = code == 200
            ? QJsonDocument(QJsonObject{{"translatedText", translation(r)}}).toJson(QJsonDocument::Compact)
            : QByteArray(R"({"error":"translation failed"})");
        // The client may hang up during the delay and the socket be deleted; the pointer is then
        // null and nothing is sent or counted.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(delay, this, [this, guard, reply, code] {
            if (guard)
                send(guard, reply, code);
        });
    }

    void send(QTcpSocket *socket, const QByteArray &body, int code = 200)
    {
        ++m_answered;
        socket->write("HTTP/1.1 " + QByteArray::number(code) + (code == 200 ? " OK" : " Error")
                      + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the written bytes have gone out.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QElapsedTimer m_clock;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    int m_languageQueries = 0;
    int m_answered = 0;
};
