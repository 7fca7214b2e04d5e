/*
 * Test doubles that keep what they are given in lists, which a test reads back as copies. The
 * alert and HTTP doubles also answer, from data the test must put in before the code under test
 * asks. Only the toast recorder locks its list; the other two have no lock and need their callers
 * on one thread at a time.
 */
#pragma once

#include "alertsink.h"
#include "httpclient.h"
#include "toastsink.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

// Records every toast instead of showing it.
class RecordingToastSink : public ToastSink
{
public:
    struct Toast
    {
        QString text;
        double seconds;
    };
    void show(const QString &text, double seconds) override
    {
        QMutexLocker lock(&m_mutex);
        m_shown.append({text, seconds});
    }
    QList<Toast> shown() const
    {
        // The copy is made under the lock, so a test can walk it while another thread shows
        // toasts.
        QMutexLocker lock(&m_mutex);
        return m_shown;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_shown.clear();
    }

private:
    mutable QMutex m_mutex;
    QList<Toast> m_shown;
};

// Records alerts and answers them with the queued button indexes (0 when none).
class ScriptedAlertSink : public AlertSink
{
public:
    struct Alert
    {
        QString title;
        QString text;
        QStringList buttons;
    };
    int ask(const QString &title, const QString &text, const QStringList &buttons) override
    {
        m_shown.append({title, text, buttons});
        // Answers are used up in order: after queueAnswer(2) and queueAnswer(1), three questions
        // get 2, 1 and 0.
        return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    }
    void queueAnswer(int index) { m_answers.append(index); }
    QList<Alert> shown() const { return m_shown; }
    // Forgets the alerts only; queued answers stay for later questions.
    void clear() { m_shown.clear(); }

private:
    QList<Alert> m_shown;
    QList<int> m_answers;
};

// Answers requests from a table of canned responses, at once, and records them.
class FakeHttpClient : public HttpClient
{
public:
    void send(const HttpRequest &request, std::function<void(const HttpResponse &)> done) override
    {
        m_requests.append(request);
        // done runs before send returns, so the caller's state must be ready beforehand. The URL's
        // text must match the one given to respond exactly, or the "unreachable" response is used.
        done(m_responses.value(request.url.toString(), HttpResponse{0, {}, QStringLiteral("unreachable")}));
    }
    // A later response for the same URL replaces the earlier one, and sending does not use it up.
    void respond(const QString &url, HttpResponse r) { m_responses.insert(url, std::move(r)); }
    QList<HttpRequest> requests() const { return m_requests; }

private:
    QHash<QString, HttpResponse> m_responses;
    QList<HttpRequest> m_requests;
};
