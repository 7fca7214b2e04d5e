#include "ai/fakeaiserver.h"
#include "app/fakechatserver.h"
#include "floodserver.h"
#include "heldport.h"
#include "qthttpclient.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <optional>
#include <thread>

// The real client against servers on 127.0.0.1 that redirect, send too much
// or send too slowly.
class QtHttpClientTest : public QObject
{
    Q_OBJECT

    std::optional<HttpResponse> exchange(const HttpRequest &request, int waitMs = 20000)
    {
        QtHttpClient client;
        std::optional<HttpResponse> answer;
        client.send(request, [&](const HttpResponse &r) { answer = r; });
        (void)QTest::qWaitFor([&] { return answer.has_value(); }, waitMs);
        return answer;
    }

private slots:
    void redirects_data()
    {
        QTest::addColumn<bool>("sameHostAsked");
        QTest::addColumn<bool>("toOtherHost");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("finalRequests");
        QTest::addRow("default, other host") << false << true << 307 << 0;
        QTest::addRow("default, same host") << false << false << 307 << 0;
        QTest::addRow("same host asked, other host") << true << true << 0 << 0;
        QTest::addRow("same host asked, same host") << true << false << 200 << 1;
    }

    void redirects()
    {
        QFETCH(bool, sameHostAsked);
        QFETCH(bool, toOtherHost);
        QFETCH(int, status);
        QFETCH(int, finalRequests);
        FakeAIServer first;
        FakeAIServer other;
        FakeAIServer &target = toOtherHost ? other : first;
        FakeAIServer::Reply moved(307);
        moved.location = target.base().toUtf8() + "/final";
        first.script("/ask", {moved});
        target.reply("/final", 200, "{\"ok\":true}");

        HttpRequest request;
        request.url = QUrl(first.base() + QStringLiteral("/ask"));
        request.method = "POST";
        request.body = "screen text that stays with its host";
        request.followRedirects = sameHostAsked;
        const auto answer = exchange(request);
        QVERIFY(answer);
        QCOMPARE(answer->status, status);
        QCOMPARE(target.requestsTo("/final").size(), finalRequests);
        if (toOtherHost)
            QVERIFY(other.requests().isEmpty());
        if (status == 0)
            QVERIFY(!answer->transportError.isEmpty());
    }

    void aReplyOverItsLimitIsCutWhileItArrives_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::addRow("length announced") << true;
        QTest::addRow("length not announced") << false;
    }

    void aReplyOverItsLimitIsCutWhileItArrives()
    {
        QFETCH(bool, announced);
        constexpr qint64 limit = 1024 * 1024;
        constexpr qint64 sent = 256 * 1024 * 1024;
        FakeAIServer server;
        server.script("/rates", {FakeAIServer::Reply::flood(sent, announced)});
        HttpRequest request;
        request.url = QUrl(server.base() + QStringLiteral("/rates"));
        request.maxBytes = limit;
        const auto answer = exchange(request, 60000);
        QVERIFY(answer);
        QCOMPARE(answer->status, 0);
        QVERIFY(answer->body.isEmpty());
        QVERIFY(answer->transportError.contains(QStringLiteral("larger")));
        // The socket buffers of both ends hold a few MiB at most: what left
        // the server is near the limit, far from the whole.
        QVERIFY2(server.bytesWritten() < 32 * 1024 * 1024, QByteArray::number(server.bytesWritten()));
    }

    // A reply that never says its length, from a server that sends as fast
    // as it may while the program's main thread is busy elsewhere (a bubble
    // drawn, a table loaded): the network thread takes little more than the
    // limit meanwhile, and the request ends with the limit's error once the
    // main thread reads on.
    void aReplyWithoutALengthStopsNearItsLimit_data()
    {
        QTest::addColumn<bool>("chunked"); // else ended by closing the connection
        QTest::addColumn<bool>("redirected");
        QTest::addRow("chunked") << true << false;
        QTest::addRow("ended by closing the connection") << false << false;
        QTest::addRow("chunked, after a redirect on the same host") << true << true;
    }

    void aReplyWithoutALengthStopsNearItsLimit()
    {
        QFETCH(bool, chunked);
        QFETCH(bool, redirected);
        constexpr qint64 limit = 1024 * 1024;
        constexpr qint64 sent = 128 * 1024 * 1024;
        FloodServer server(chunked ? FloodServer::Framing::Chunked : FloodServer::Framing::ClosingTheConnection, sent,
                           redirected);
        QVERIFY(server.listening());
        HttpRequest request;
        request.url = QUrl(server.url());
        request.maxBytes = limit;
        request.followRedirects = redirected;
        QtHttpClient client;
        std::optional<HttpResponse> answer;
        client.send(request, [&](const HttpResponse &r) { answer = r; });
        QVERIFY(QTest::qWaitFor([&] { return server.sending() || answer.has_value(); }, 20000));
        // Busy until the server can send no more (the client stopped taking
        // bytes) or has sent everything (the client took them all).
        const QDeadlineTimer busy(20000);
        while (!busy.hasExpired() && !server.done() && server.stalledMs() < 300)
            std::this_thread::yield();

        QVERIFY(QTest::qWaitFor([&] { return answer.has_value(); }, 60000));
        QCOMPARE(answer->status, 0);
        QVERIFY(answer->body.isEmpty());
        QCOMPARE(answer->transportError, QStringLiteral("reply larger than %1 bytes").arg(limit));
        QVERIFY(QTest::qWaitFor([&] { return server.done(); }, 60000));
        // Past what the client read, only the two ends' socket buffers.
        QVERIFY2(server.bodyBytesSent() < limit + 16 * 1024 * 1024, QByteArray::number(server.bodyBytesSent()));
    }

    void aReplyWithinItsLimitArrivesWhole()
    {
        FakeAIServer server;
        server.script("/tile", {FakeAIServer::Reply::flood(16 * 64 * 1024, false)});
        HttpRequest request;
        request.url = QUrl(server.base() + QStringLiteral("/tile"));
        request.maxBytes = 16 * 64 * 1024;
        const auto answer = exchange(request);
        QVERIFY(answer);
        QCOMPARE(answer->status, 200);
        QCOMPARE(answer->body.size(), 16 * 64 * 1024);
    }

    void aDrippingReplyEndsAtTheDeadline()
    {
        FakeAIServer server;
        // 20 bytes every 200 ms for a minute: never idle long enough for an
        // inactivity time-out.
        server.script("/rates", {FakeAIServer::Reply::drip(QByteArray(20, 'x'), 200, 300)});
        HttpRequest request;
        request.url = QUrl(server.base() + QStringLiteral("/rates"));
        request.timeoutMs = 1500;
        QElapsedTimer clock;
        clock.start();
        const auto answer = exchange(request, 30000);
        QVERIFY(answer);
        QCOMPARE(answer->status, 0);
        QVERIFY(!answer->transportError.isEmpty());
        QVERIFY2(clock.elapsed() >= 1500, QByteArray::number(clock.elapsed()));
        QVERIFY2(clock.elapsed() < 15000, QByteArray::number(clock.elapsed()));
    }

    // An address the tests hold for a server that starts later: refused
    // while nothing serves it, well before the request's deadline; answered
    // while its server runs; refused again once it stops, and started again
    // on the same address. No other listener can take the port meanwhile.
    void aHeldAddressRefusesUntilItsServerRuns()
    {
        const HeldPort port;
        QVERIFY2(port.isValid(), qPrintable(port.errorString()));
        HttpRequest request;
        request.url = QUrl(port.base() + QStringLiteral("/v1/models"));
        request.timeoutMs = 120000;
        FakeChatServer server;
        qsizetype answered = 0;
        for (const bool serving : {false, true, false, true}) {
            if (serving)
                QVERIFY2(server.listen(port), qPrintable(server.errorString()));
            QTcpServer other;
            QVERIFY(!other.listen(QHostAddress::LocalHost, port.port()));
            const auto answer = exchange(request, 60000);
            QVERIFY(answer);
            QCOMPARE(answer->status, serving ? 200 : 0);
            QCOMPARE(answer->transportError.isEmpty(), serving);
            answered += serving ? 1 : 0;
            QCOMPARE(server.modelLists().size(), answered);
            server.close();
        }
    }
};

QTEST_MAIN(QtHttpClientTest)
#include "tst_qthttpclient.moc"
