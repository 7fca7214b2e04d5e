#pragma once

#include "httpclient.h"

class QNetworkAccessManager;

// HTTP over QtNetwork; requests are sent from the main thread.
class QtHttpClient : public HttpClient
{
public:
    QtHttpClient();
    ~QtHttpClient() override;
    void send(const HttpRequest &request, std::function<void(const HttpResponse &)> done) override;

private:
    QNetworkAccessManager *m_nam = nullptr; // created on the main thread at first use
};
