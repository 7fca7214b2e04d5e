#pragma once

// An HTTP client whose requests wait until the test answers them, so a test
// sees how many run at once and in which order they were sent.

#include "httpclient.h"

#include <QList>
#include <functional>

class HeldHttpClient : public HttpClient
{
public:
    struct Held
    {
        HttpRequest request;
        std::function<void(const HttpResponse &)> done;
    };
    void send(const HttpRequest &request, std::function<void(const HttpResponse &)> done) override
    {
        m_sent.append(request);
        m_held.append({request, std::move(done)});
    }
    int waiting() const { return int(m_held.size()); }
    QList<HttpRequest> sent() const { return m_sent; }
    // Answers the oldest waiting request (or the one for `url`).
    bool answer(const HttpResponse &r, const QString &url = {})
    {
        for (qsizetype i = 0; i < m_held.size(); ++i) {
            if (url.isEmpty() || m_held.at(i).request.url.toString() == url) {
                const Held h = m_held.takeAt(i);
                h.done(r);
                return true;
            }
        }
        return false;
    }

private:
    QList<Held> m_held;
    QList<HttpRequest> m_sent;
};
