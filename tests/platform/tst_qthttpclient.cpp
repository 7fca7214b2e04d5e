#include "ai/fakeaiserver.h"
#include "qthttpclient.h"

#include <QElapsedTimer>
#include <QTest>
#include <optional>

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
};

QTEST_MAIN(QtHttpClientTest)
#include "tst_qthttpclient.moc"
