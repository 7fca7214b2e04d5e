#pragma once

#include "httpclient.h"

#include <QPointer>

class QNetworkAccessManager;

// HTTP over QtNetwork; requests are sent from the main thread.
class QtHttpClient : public HttpClient
{
public:
    QtHttpClient();
    ~QtHttpClient() override;
    void send(const HttpRequest &request, std::function<void(const HttpResponse &)> done) override;

private:
    // Created on the main thread at first use and owned by the application
    // object, which may be gone before this client is destroyed.
    QPointer<QNetworkAccessManager> m_nam;
};
