#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

struct HttpRequest
{
    QUrl url;
    QByteArray method = "GET";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutMs = 30000;
    bool ignoreCache = true;
    // Requests that carry a secret stay with the host they were sent to.
    bool followRedirects = true;
};

struct HttpResponse
{
    // 0 when no HTTP response arrived (transport error, time-out).
    int status = 0;
    QByteArray body;
    // Empty unless the transport failed.
    QString transportError;
};

// One HTTP exchange at a time per call; the callback runs on the main thread.
class HttpClient
{
public:
    virtual ~HttpClient() = default;
    virtual void send(const HttpRequest &request, std::function<void(const HttpResponse &)> done) = 0;
};
