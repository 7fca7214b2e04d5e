#include "qthttpclient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

// Enough for an address that moved once or twice; more is a loop.
constexpr int kMaxRedirects = 5;
// How far the network thread may read ahead of what this thread has taken.
constexpr qint64 kReadAhead = 256 * 1024;

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const int fallback = a.scheme() == u"https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(fallback) == b.port(fallback);
}

// What one exchange has gathered; the first failure wins and aborts it.
struct Exchange
{
    QUrl at; // where the request stands, after the redirects followed
    QByteArray body;
    QString failure;
    bool finished = false;
};

// Bounds how far the reply's network thread reads ahead of this thread. The
// reply hands the bound only to a network thread that already has the
// request, which it gets one or two turns of the event loop after the
// request is sent or redirected: the bound is set at each of the next turns.
void boundReadAhead(QNetworkReply *reply, qint64 bytes, int turns = 3)
{
    QMetaObject::invokeMethod(reply, [reply, bytes, turns] {
        reply->setReadBufferSize(bytes);
        if (turns > 1)
            boundReadAhead(reply, bytes, turns - 1);
    }, Qt::QueuedConnection);
}

} // namespace

QtHttpClient::QtHttpClient() = default;

QtHttpClient::~QtHttpClient()
{
    if (m_nam)
        m_nam->deleteLater();
}

void QtHttpClient::send(const HttpRequest &request, std::function<void(const HttpResponse &)> done)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        done(HttpResponse{0, {}, QStringLiteral("no event loop")});
        return;
    }
    QMetaObject::invokeMethod(app, [this, request, done = std::move(done)] {
        if (!m_nam)
            m_nam = new QNetworkAccessManager(QCoreApplication::instance());
        QNetworkRequest req(request.url);
        for (const auto &h : request.headers)
            req.setRawHeader(h.first, h.second);
        if (request.ignoreCache)
            req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followRedirects
                                                                    ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                                    : QNetworkRequest::ManualRedirectPolicy);
        req.setMaximumRedirectsAllowed(kMaxRedirects);
        QNetworkReply *reply = m_nam->sendCustomRequest(req, request.method, request.body);
        // Without a bound the network thread reads as fast as the server
        // sends, and while this thread is busy the whole of a reply that
        // never says its length piles up before a single readyRead could
        // stop it.
        const qint64 readAhead = std::clamp<qint64>(request.maxBytes, 0, kReadAhead - 1) + 1;
        boundReadAhead(reply, readAhead);
        auto exchange = std::make_shared<Exchange>();
        exchange->at = request.url;
        const auto fail = [reply, exchange](const QString &why) {
            if (exchange->finished || !exchange->failure.isEmpty())
                return;
            exchange->failure = why;
            reply->abort();
        };

        // The reply may already stand at the new address when it asks: the
        // host is compared with where the request was.
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, exchange, fail, readAhead](const QUrl &to) {
            const QUrl target = exchange->at.resolved(to);
            if (!sameOrigin(exchange->at, target)) {
                fail(QStringLiteral("redirect to another host refused"));
                return;
            }
            exchange->at = target;
            emit reply->redirectAllowed();
            boundReadAhead(reply, readAhead);
        });
        const qint64 limit = request.maxBytes;
        const QString tooLarge = QStringLiteral("reply larger than %1 bytes").arg(limit);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, fail, limit, tooLarge] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > limit)
                fail(tooLarge);
        });
        // Read as it arrives so that what is held never passes the limit by
        // more than the read-ahead.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, exchange, fail, limit, tooLarge] {
            if (!exchange->failure.isEmpty())
                return;
            exchange->body += reply->read(limit + 1 - exchange->body.size());
            if (exchange->body.size() > limit || reply->bytesAvailable() > 0)
                fail(tooLarge);
        });
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        deadline->setTimerType(Qt::PreciseTimer);
        QObject::connect(deadline, &QTimer::timeout, reply, [fail, ms = request.timeoutMs] {
            fail(QStringLiteral("no whole reply within %1 ms").arg(ms));
        });
        deadline->start(request.timeoutMs > 0 ? request.timeoutMs : HttpRequest().timeoutMs);

        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, exchange, done, limit, tooLarge] {
            exchange->finished = true;
            HttpResponse r;
            if (exchange->failure.isEmpty()) {
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                r.status = status.isValid() ? status.toInt() : 0;
                exchange->body += reply->readAll();
                r.body = std::move(exchange->body);
                if (r.status == 0)
                    r.transportError = reply->errorString();
            }
            if (r.body.size() > limit)
                exchange->failure = tooLarge;
            if (!exchange->failure.isEmpty()) {
                r = HttpResponse{};
                r.transportError = exchange->failure;
            }
            reply->deleteLater();
            done(r);
        });
    }, Qt::QueuedConnection);
}
