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
    // The whole exchange, from sending to the last byte: a server that drips
    // its reply cannot hold the request open past it.
    int timeoutMs = 30000;
    // The longest reply kept; a longer one is cut while it arrives and the
    // request fails, so a lying or hostile server cannot fill the memory.
    qint64 maxBytes = kDefaultMaxBytes;
    bool ignoreCache = true;
    // false: a redirect is never followed, its 3xx is the answer. true: it is
    // followed only to the same scheme, host and port; one to another host
    // ends the request, so a body or header never travels past its host.
    bool followRedirects = false;

    static constexpr qint64 kDefaultMaxBytes = 4 * 1024 * 1024;
};

struct HttpResponse
{
    // 0 when no HTTP response arrived whole (transport error, deadline, a
    // reply over its limit, a redirect to another host).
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
