#include "qthttpclient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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
        req.setTransferTimeout(request.timeoutMs);
        if (request.ignoreCache)
            req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followRedirects
                                                                    ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                    : QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = m_nam->sendCustomRequest(req, request.method, request.body);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
            HttpResponse r;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            r.status = status.isValid() ? status.toInt() : 0;
            r.body = reply->readAll();
            if (r.status == 0)
                r.transportError = reply->errorString();
            reply->deleteLater();
            done(r);
        });
    }, Qt::QueuedConnection);
}
