/*
 * Tests RemoteConfig end to end: a real HTTP client fetches a JSON document from a server inside
 * the test process, and the tests read the resulting state, log, alerts and stored preferences.
 * init() builds a new platform, client and server, then points the site preference at that server.
 * fetch() sets the reply, starts a refresh and runs the event loop until the client's callback has
 * returned, so what follows it sees the finished effects. Where the outgoing request itself
 * matters, a recording fake takes the client's place. The server works through signals, so it
 * answers only while the event loop runs.
 */
#include "debuglog.h"
#include "heldport.h"
#include "loc.h"
#include "onlineservices.h"
#include "qthttpclient.h"
#include "remoteconfig.h"
#include "testplatform.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

namespace {

// A minimal HTTP/1.1 server on 127.0.0.1: answers every request with the
// current reply, closes the connection and records what it received.
class LocalServer : public QObject
{
public:
    // The tests fill this by position, as in {status, contentType, body}, so the order of the
    // fields matters. The defaults describe a successful JSON answer.
    struct Reply
    {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
    };
    // Lower-case names let a test look up "user-agent" however the client spelled it. If a header
    // is repeated, the last value wins.
    struct Request
    {
        QByteArray line;                          // "GET /path HTTP/1.1"
        QHash<QByteArray, QByteArray> headers;    // names in lower case
    };

    // Port 0 lets the system choose a free port, so runs side by side do not collide. url() gives
    // a usable address only after this has succeeded, since it reads the port from the server.
    bool listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &LocalServer::accept);
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    void setReply(Reply r) { m_reply = std::move(r); }
    QList<Request> requests() const { return m_requests; }

private:
    void accept()
    {
        // One signal may stand for several waiting connections, hence the loop. Each socket is
        // deleted with deleteLater because its own signal triggers the deletion, and deleting it
        // on the spot would destroy the sender while it is still emitting.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    // A request may arrive in pieces, so the bytes are gathered per socket until the blank line
    // that ends the headers. If "GET /config.json HT" comes first, nothing is recorded or answered
    // until the rest follows. A request body is not read, which is enough for GET.
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Splitting at the line feed leaves a carriage return at the end of each line, which
        // trimmed() removes later.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        // The lines are copies, so the entry can go now. `buffer` refers into the hash and must
        // not be used after this.
        m_buffers.remove(socket);
        Request request;
        request.line = lines.value(0).trimmed();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        m_requests.append(request);

        // In HTTP a 304 answer carries no body, so one set by a test is left out and the length
        // sent is 0.
        const QByteArray body = m_reply.status == 304 ? QByteArray() : m_reply.body;
        QByteArray response = "HTTP/1.1 " + QByteArray::number(m_reply.status) + ' ' + reason(m_reply.status) + "\r\n";
        response += "Content-Type: " + m_reply.contentType + "\r\n";
        response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        response += "Connection: close\r\n\r\n";
        response += body;
        socket->write(response);
        // Closes only after the bytes still waiting have been written, so the response goes out
        // whole. The disconnected signal then deletes the socket.
        socket->disconnectFromHost();
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 304: return "Not Modified";
        case 500: return "Internal Server Error";
        default: return "Status";
        }
    }

    QTcpServer m_server;
    Reply m_reply;
    QList<Request> m_requests;
    // Holds the bytes of requests whose headers are not complete yet; read() drops the entry once
    // they are.
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// The real client, counting the exchanges that were sent and those whose
// callback has returned, so that tests can wait for a response to be handled.
class CountingHttpClient : public HttpClient
{
public:
    // `sent` rises before the request is handed on, `finished` only after `done` has returned. A
    // test that waits for `finished` can therefore rely on the document having been applied and
    // the alerts raised. Counting before `done` would let it look too early. The callback holds
    // `this`, so the client has to outlive its exchanges.
    void send(const HttpRequest &request, std::function<void(const HttpResponse &)> done) override
    {
        ++sent;
        m_inner->send(request, [this, done = std::move(done)](const HttpResponse &r) {
            done(r);
            ++finished;
        });
    }
    int sent = 0;
    int finished = 0;

private:
    // Installed platforms live until exit, after the application object that
    // owns the client's network manager: destroying it then must be safe.
    std::unique_ptr<QtHttpClient> m_inner = std::make_unique<QtHttpClient>();
};

// Text that is not a JSON object gives an empty object, so a slip in a literal shows up as missing
// keys and not as a parse error.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Turns the expected ids into a set, so neither their order nor duplicates matter in a comparison.
QSet<QString> setOf(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

// The messages of the diagnostic log, without their time of day.
QStringList logged()
{
    QStringList out;
    // The time takes 8 characters and the two spaces bring it to 10. Another prefix in the log
    // would shift the expected messages of every test that calls this. Skipping empty parts makes
    // a cleared log an empty list instead of one blank message.
    for (const QString &line : DebugLog::recent().split(u'\n', Qt::SkipEmptyParts))
        out << line.mid(10); // "HH:mm:ss  "
    return out;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so preferences, counters, alerts and
// recorded requests start afresh for each row. RemoteConfig::shared() is not rebuilt by them, so a
// test that changes it has to put it back.
class RemoteConfigTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestPlatform> m_platform;
    // Shared with the installed platform and kept here as well, so the counters stay readable and
    // the client can be installed again after a test has put the fake in its place.
    std::shared_ptr<CountingHttpClient> m_http;
    std::unique_ptr<LocalServer> m_server;

    // The address refresh() is expected to ask under the preference set by init(): the site
    // followed by /config.json.
    QUrl configUrl() const { return m_server->url(QStringLiteral("/config.json")); }
    // The site the preference names, the local server's unless given.
    void setSite(const QString &site)
    {
        m_platform->defaults->setString(QStringLiteral("remoteConfigServer"), site);
    }

    // Serves `body` with `status`, fetches once and waits until the response
    // has been handled.
    bool fetch(RemoteConfig &rc, const QByteArray &body, int status = 200,
               const QByteArray &contentType = "application/json")
    {
        // Has to be set before the refresh, since the server answers with whatever reply is
        // current when the request arrives.
        m_server->setReply({status, contentType, body});
        // The wait is relative to this count, so earlier exchanges in the same test do not satisfy
        // it: with 2 finished, it waits for 3.
        const int before = m_http->finished;
        rc.refresh();
        // False means that no callback returned within 20 seconds, for example because the
        // preferences allowed no request. The limit is twice the request's own timeout of 10
        // seconds, so a request that times out can still finish and be counted.
        return QTest::qWaitFor([&] { return m_http->finished == before + 1; }, 20000);
    }

private slots:
    // The order matters: the server has to listen before its address can be stored, and the
    // address has to be stored before a test refreshes. The log is cleared last so that nothing
    // written during the setup reaches logged().
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_http = std::make_shared<CountingHttpClient>();
        m_platform->install(m_http);
        m_server = std::make_unique<LocalServer>();
        QVERIFY(m_server->listen());
        setSite(m_server->url(QString()).toString());
        DebugLog::clearForTesting();
    }

    void cleanup()
    {
        // Stops listening and destroys the sockets still open, which are children of the
        // QTcpServer. The platform and the client stay until the next init() replaces them.
        m_server.reset();
    }

    void requestShape()
    {
        RemoteConfig rc(42);

        // What the configuration asks of the HTTP client.
        m_platform->install(); // the recording fake
        rc.refresh();
        const QList<HttpRequest> asked = m_platform->fakeHttp->requests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].url, configUrl());
        QCOMPARE(asked[0].method, QByteArray("GET"));
        // The timeout and the cache flag are settings of the client and cannot be read from the
        // request line or the agent header, so they are compared on the fake.
        QCOMPARE(asked[0].timeoutMs, 10000);
        QVERIFY(asked[0].ignoreCache);
        QVERIFY(asked[0].headers.contains(qMakePair(QByteArray("User-Agent"), QByteArray("Orlyn/42"))));

        // What reaches the server: the document, with the agent.
        m_platform->install(m_http);
        // The counting client has to be back in place by now, because fetch() waits for its
        // counter, which the fake does not move.
        QVERIFY(fetch(rc, R"({"disabled":["ai"]})"));
        const QList<LocalServer::Request> seen = m_server->requests();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].line, QByteArray("GET /config.json HTTP/1.1"));
        QCOMPARE(seen[0].headers.value("user-agent"), QByteArray("Orlyn/42"));
        QCOMPARE(rc.disabled(), setOf({"ai"}));
    }

    // Asked only while the online-services switch is on and the preference
    // names a site that may be asked; no address is built in.
    void askedOnlyWhenSwitchedOnWithASite_data()
    {
        QTest::addColumn<QVariant>("on"); // invalid: never set
        QTest::addColumn<QVariant>("site"); // invalid: never set
        QTest::addColumn<QString>("asked"); // empty: nothing sent

        const QString doc = QStringLiteral("https://config.example.org/config.json");
        // A switch that was never set counts as on, so the site alone decides here. An explicit
        // false wins over a valid site two rows below.
        QTest::addRow("switch never set") << QVariant() << QVariant("https://config.example.org") << doc;
        QTest::addRow("switched on") << QVariant(true) << QVariant("https://config.example.org") << doc;
        QTest::addRow("switched off") << QVariant(false) << QVariant("https://config.example.org") << QString();
        QTest::addRow("switched off, no address") << QVariant(false) << QVariant() << QString();
        QTest::addRow("no address") << QVariant(true) << QVariant() << QString();
        QTest::addRow("nothing set") << QVariant() << QVariant() << QString();
        QTest::addRow("empty address") << QVariant(true) << QVariant("") << QString();
        QTest::addRow("blank address") << QVariant(true) << QVariant("   ") << QString();
        // Spaces around the site are dropped, and a slash at its end is not doubled when the
        // document's name is added. A folder in the site is kept, as the row after next shows.
        QTest::addRow("spaces around") << QVariant(true) << QVariant("  https://config.example.org  ") << doc;
        QTest::addRow("trailing slash") << QVariant(true) << QVariant("https://config.example.org/") << doc;
        QTest::addRow("site in a folder") << QVariant(true) << QVariant("https://example.org/orlyn")
                                          << "https://example.org/orlyn/config.json";
        QTest::addRow("http to 127.0.0.1") << QVariant(true) << QVariant("http://127.0.0.1:8080")
                                           << "http://127.0.0.1:8080/config.json";
        QTest::addRow("plain http elsewhere") << QVariant(true) << QVariant("http://config.example.org") << QString();
        QTest::addRow("http to localhost") << QVariant(true) << QVariant("http://localhost:8080") << QString();
        QTest::addRow("other scheme") << QVariant(true) << QVariant("ftp://config.example.org") << QString();
        QTest::addRow("no scheme") << QVariant(true) << QVariant("config.example.org") << QString();
        // A query makes the whole site unusable; it is not cut off to leave a valid address.
        QTest::addRow("with a query") << QVariant(true) << QVariant("https://config.example.org/?a=1") << QString();
    }
    void askedOnlyWhenSwitchedOnWithASite()
    {
        QFETCH(QVariant, on);
        QFETCH(QVariant, site);
        QFETCH(QString, asked);

        const QString switchKey = OnlineServices::switchKey(OnlineService::RemoteConfig);
        // Pins the stored name of the switch, since a renamed key would leave choices that were
        // already saved unread.
        QCOMPARE(switchKey, QStringLiteral("remoteConfigServerOn"));
        // An invalid value removes the key, which is a different case from storing false or an
        // empty text. For the site the removal is needed because init() has already stored one.
        if (on.isValid())
            m_platform->defaults->setBool(switchKey, on.toBool());
        else
            m_platform->defaults->remove(switchKey);
        if (site.isValid())
            setSite(site.toString());
        else
            m_platform->defaults->remove(QStringLiteral("remoteConfigServer"));
        m_platform->install(); // the recording fake

        const QStringList expected = asked.isEmpty() ? QStringList() : QStringList{asked};
        // The addresses asked by one fetch.
        const auto sentBy = [this](const std::function<void()> &fetch) {
            // The fake gathers the requests of both configurations in one list, so only those
            // added by this call may count. When the first refresh has sent one, `before` is 1 for
            // the second and mid(1) leaves just the new address.
            const qsizetype before = m_platform->fakeHttp->requests().size();
            fetch();
            QStringList urls;
            for (const HttpRequest &r : m_platform->fakeHttp->requests().mid(before))
                urls << r.url.toString();
            return urls;
        };
        RemoteConfig rc(1000);
        QCOMPARE(sentBy([&rc] { rc.refresh(); }), expected);
        // The program's own configuration follows the same preferences.
        QCOMPARE(sentBy([] { RemoteConfig::shared().refresh(); }), expected);
        // Each fetch reads them again: switched off since, nothing more goes.
        m_platform->defaults->setBool(switchKey, false);
        QCOMPARE(sentBy([&rc] { rc.refresh(); }), QStringList());
    }

    void appliesDocument_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("minVersion");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QString>("log");

        // The expected ids are sorted by character code, so "Voice" comes before "ai". Ids are
        // kept as written, with no change of case.
        QTest::addRow("complete") << QByteArray(R"({"minVersion":7,"disabled":["zoom","shield","orlyn","ocr","ai","Voice"]})")
                                  << qint64(7) << QStringList{"Voice", "ai", "ocr", "orlyn", "shield", "zoom"}
                                  << QString(R"(config à distance : min=7 coupé=["Voice", "ai", "ocr", "orlyn", "shield", "zoom"])");
        QTest::addRow("duplicates collapse") << QByteArray(R"({"disabled":["shield","ai","shield"]})") << qint64(0)
                                             << QStringList{"ai", "shield"}
                                             << QString(R"(config à distance : min=0 coupé=["ai", "shield"])");
        QTest::addRow("empty document") << QByteArray("{}") << qint64(0) << QStringList()
                                        << QString("config à distance : min=0 coupé=[]");
        QTest::addRow("disabled not an array") << QByteArray(R"({"minVersion":3,"disabled":"ai"})") << qint64(3)
                                               << QStringList() << QString("config à distance : min=3 coupé=[]");
        // One element of the wrong type voids the whole list: ["ai",1] disables nothing, not just
        // "ai".
        QTest::addRow("disabled with a number") << QByteArray(R"({"disabled":["ai",1]})") << qint64(0)
                                                << QStringList() << QString("config à distance : min=0 coupé=[]");
        QTest::addRow("disabled with null") << QByteArray(R"({"disabled":["ai",null]})") << qint64(0)
                                            << QStringList() << QString("config à distance : min=0 coupé=[]");
        QTest::addRow("disabled object") << QByteArray(R"({"disabled":{"ai":true}})") << qint64(0)
                                         << QStringList() << QString("config à distance : min=0 coupé=[]");
        // The two keys are judged apart: 2.5 is no integer and counts as 0, while "ocr" from the
        // same document still applies.
        QTest::addRow("fractional minVersion") << QByteArray(R"({"minVersion":2.5,"disabled":["ocr"]})") << qint64(0)
                                               << QStringList{"ocr"}
                                               << QString(R"(config à distance : min=0 coupé=["ocr"])");
        QTest::addRow("minVersion as text") << QByteArray(R"({"minVersion":"9"})") << qint64(0) << QStringList()
                                            << QString("config à distance : min=0 coupé=[]");
        QTest::addRow("minVersion boolean") << QByteArray(R"({"minVersion":true})") << qint64(0) << QStringList()
                                            << QString("config à distance : min=0 coupé=[]");
        // 1e300 is a whole number as a double but far outside the range of qint64, where a plain
        // conversion would be undefined. It counts as 0, like a missing value.
        QTest::addRow("minVersion too large") << QByteArray(R"({"minVersion":1e300})") << qint64(0) << QStringList()
                                              << QString("config à distance : min=0 coupé=[]");
        // A negative integer is kept as it stands and not raised to 0.
        QTest::addRow("negative minVersion") << QByteArray(R"({"minVersion":-4})") << qint64(-4) << QStringList()
                                             << QString("config à distance : min=-4 coupé=[]");
    }
    void appliesDocument()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, minVersion);
        QFETCH(QStringList, disabled);
        QFETCH(QString, log);

        // Build 1000 lies above the highest minimum in the rows, 7, so no update is demanded and
        // the check for no alerts holds in every row.
        RemoteConfig rc(1000);
        QVERIFY(fetch(rc, body));
        QCOMPARE(rc.minVersion(), minVersion);
        QCOMPARE(rc.disabled(), setOf(disabled));
        // Compares the whole log, so a document has to leave exactly one line.
        QCOMPARE(logged(), QStringList{log});
        QVERIFY(m_platform->alerts->shown().isEmpty());
    }

    // Each document replaces the whole state and is not merged into it. The second has no
    // minVersion, so the minimum falls from 3 to 0, and "{}" empties the list of disabled ids.
    void laterDocumentReplacesEarlier()
    {
        RemoteConfig rc(1000);
        QVERIFY(fetch(rc, R"({"minVersion":3,"disabled":["ai","ocr"]})"));
        QCOMPARE(rc.minVersion(), qint64(3));
        QCOMPARE(rc.disabled(), setOf({"ai", "ocr"}));

        QVERIFY(fetch(rc, R"({"disabled":["shield"]})"));
        QCOMPARE(rc.minVersion(), qint64(0));
        QCOMPARE(rc.disabled(), setOf({"shield"}));

        QVERIFY(fetch(rc, "{}"));
        QCOMPARE(rc.disabled(), QSet<QString>());
        QVERIFY(!rc.disabledContains("shield"));

        QCOMPARE(logged(), (QStringList{R"(config à distance : min=3 coupé=["ai", "ocr"])",
                                        R"(config à distance : min=0 coupé=["shield"])",
                                        "config à distance : min=0 coupé=[]"}));
    }

    void featureLookupIsExact_data()
    {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<bool>("disabled");
        QTest::addRow("listed") << "ai" << true;
        QTest::addRow("other listed") << "ocr" << true;
        // The lookup neither folds case nor trims, and a prefix of a listed id does not match.
        QTest::addRow("upper case") << "AI" << false;
        QTest::addRow("trailing space") << "ai " << false;
        QTest::addRow("prefix") << "a" << false;
        QTest::addRow("not listed") << "shield" << false;
        QTest::addRow("empty") << "" << false;
    }
    void featureLookupIsExact()
    {
        QFETCH(QString, feature);
        QFETCH(bool, disabled);

        RemoteConfig rc(1000);
        QVERIFY(fetch(rc, R"({"disabled":["ai","ocr"]})"));
        QCOMPARE(rc.disabledContains(feature), disabled);

        // The static lookup reads the shared configuration, so the document is applied to that one
        // directly, without a fetch. The empty document afterwards both checks that the ids are
        // cleared and restores the shared state, which would otherwise keep "ai" and "ocr"
        // disabled for later tests.
        RemoteConfig::shared().apply(object(R"({"disabled":["ai","ocr"]})"));
        QCOMPARE(RemoteConfig::isDisabled(feature), disabled);
        RemoteConfig::shared().apply(QJsonObject());
        QVERIFY(!RemoteConfig::isDisabled(feature));
    }

    void ignoredResponses_data()
    {
        QTest::addColumn<int>("status"); // 0: nothing listens
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");

        // Every part would leave a trace if it were applied: 99 is above build 5 and would demand
        // an update, "ocr" would replace "ai", and the message would raise an alert and store
        // "m9".
        const QByteArray tempting =
            R"({"minVersion":99,"disabled":["ocr"],"message":{"id":"m9","fr":"Bonjour","en":"Hello"}})";
        QTest::addRow("server error") << 500 << QByteArray("application/json") << tempting;
        QTest::addRow("not modified") << 304 << QByteArray("application/json") << QByteArray();
        // A success status other than 200 is ignored as well, even with a well-formed document.
        QTest::addRow("created") << 201 << QByteArray("application/json") << tempting;
        QTest::addRow("HTML page") << 200 << QByteArray("text/html")
                                   << QByteArray("<html><body>" + tempting + "</body></html>");
        // Valid JSON, but an array at the top level where an object is expected. The next row
        // drops the last brace, so that text does not parse at all.
        QTest::addRow("JSON array") << 200 << QByteArray("application/json") << QByteArray("[" + tempting + "]");
        QTest::addRow("truncated JSON") << 200 << QByteArray("application/json") << tempting.chopped(1);
        QTest::addRow("empty body") << 200 << QByteArray("application/json") << QByteArray();
        QTest::addRow("connection refused") << 0 << QByteArray() << QByteArray();
    }
    void ignoredResponses()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);

        QUrl url = configUrl();
        const HeldPort refusing;
        // The row without a status goes to another port, so the server from init() is expected to
        // see no request.
        if (status == 0)
            url.setPort(refusing.port());
        // Cuts "/config.json" off again, because the preference holds the site and refresh() adds
        // the document's name itself.
        setSite(url.adjusted(QUrl::RemovePath).toString());
        RemoteConfig rc(5);
        // Gives the configuration a state of its own, so that keeping it can be told from never
        // having had one. A minimum of 2 is below build 5 and raises no alert. The log is cleared
        // afterwards because apply() writes its own line.
        rc.apply(object(R"({"minVersion":2,"disabled":["ai"]})"));
        DebugLog::clearForTesting();

        // A refused connection has to end in a callback too, or this wait would run out.
        QVERIFY(fetch(rc, body, status, contentType));
        QCOMPARE(m_server->requests().size(), status == 0 ? 0 : 1);
        QCOMPARE(rc.minVersion(), qint64(2));
        QCOMPARE(rc.disabled(), setOf({"ai"}));
        QCOMPARE(logged(), QStringList());
        QVERIFY(m_platform->alerts->shown().isEmpty());
        QVERIFY(!m_platform->defaults->contains("remoteMessageSeen"));
        QVERIFY(!rc.alertShown());
    }

    void message_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("seenBefore"); // empty: nothing stored
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("seenAfter"); // empty: nothing stored

        const QByteArray all = R"({"id":"m1","fr":"Bonjour","en":"Hello","pl":"Cześć","ru":"Привет","zh":"你好"})";
        QTest::addRow("interface language") << "pl" << QStringList() << all << "" << true << "Cześć" << "m1";
        QTest::addRow("French interface") << "fr" << QStringList{"en-US"} << all << "" << true << "Bonjour" << "m1";
        // With "auto" the system's languages decide, and the region is ignored: "ru-RU" selects
        // the "ru" text.
        QTest::addRow("preferred language when automatic")
            << "auto" << QStringList{"ru-RU", "en-US"} << all << "" << true << "Привет" << "m1";
        // Only the first preferred language counts here. "de-DE" is not supported, so English is
        // shown, neither the French of the second preference nor the "de" text that the message
        // carries.
        QTest::addRow("automatic with unsupported language")
            << "auto" << QStringList{"de-DE", "fr-FR"} << QByteArray(R"({"id":"m1","fr":"Bonjour","en":"Hello","de":"Hallo"})")
            << "" << true << "Hello" << "m1";
        QTest::addRow("traditional Chinese interface") << "zh-Hant" << QStringList() << all << "" << true << "你好" << "m1";
        // The text is looked up in the interface language, then in English, then in French. This
        // row stops at the second step and the next one at the third.
        QTest::addRow("English when the language is missing")
            << "pl" << QStringList() << QByteArray(R"({"id":"m1","fr":"Bonjour","en":"Hello"})") << "" << true
            << "Hello" << "m1";
        QTest::addRow("French when English is missing too")
            << "pl" << QStringList() << QByteArray(R"({"id":"m1","fr":"Bonjour","ru":"Привет"})") << "" << true
            << "Bonjour" << "m1";
        // With no text to show, the new id is not stored: "m1" stays, so "m2" could still appear
        // if it came back with a usable language.
        QTest::addRow("no usable language") << "pl" << QStringList()
                                            << QByteArray(R"({"id":"m2","de":"Hallo","ru":"Привет"})") << "m1"
                                            << false << "" << "m1";
        QTest::addRow("already seen") << "fr" << QStringList() << all << "m1" << false << "" << "m1";
        // A single id is remembered and compared for equality. "m0" differs from "m1", so the
        // message is shown and "m1" takes its place.
        QTest::addRow("another message seen before") << "fr" << QStringList() << all << "m0" << true << "Bonjour"
                                                     << "m1";
        QTest::addRow("without id") << "fr" << QStringList() << QByteArray(R"({"fr":"Bonjour"})") << "" << false
                                    << "" << "";
        QTest::addRow("numeric id") << "fr" << QStringList() << QByteArray(R"({"id":1,"fr":"Bonjour"})") << "" << false
                                    << "" << "";
        // One value that is not a string voids the whole message, even under a key that is not the
        // language being shown.
        QTest::addRow("non-string value") << "fr" << QStringList()
                                          << QByteArray(R"({"id":"m1","fr":"Bonjour","priority":1})") << "" << false
                                          << "" << "";
        QTest::addRow("not an object") << "fr" << QStringList() << QByteArray(R"("Bonjour")") << "" << false << ""
                                       << "";
    }
    void message()
    {
        QFETCH(QString, uiLang);
        QFETCH(QStringList, preferred);
        QFETCH(QByteArray, message);
        QFETCH(QString, seenBefore);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(QString, seenAfter);

        m_platform->defaults->setString("uiLang", uiLang);
        m_platform->languages->set(preferred);
        if (!seenBefore.isEmpty())
            m_platform->defaults->setString("remoteMessageSeen", seenBefore);

        RemoteConfig rc(1000);
        // The message is spliced in as raw JSON, which lets a row put something other than an
        // object there; the last row sends {"message":"Bonjour"}.
        QVERIFY(fetch(rc, R"({"message":)" + message + "}"));

        const QList<ScriptedAlertSink::Alert> alerts = m_platform->alerts->shown();
        QCOMPARE(alerts.size(), shown ? 1 : 0);
        if (shown) {
            QCOMPARE(alerts[0].title, QString("Orlyn"));
            QCOMPARE(alerts[0].text, text);
            QCOMPARE(alerts[0].buttons, QStringList());
        }
        // An unset key reads as an invalid variant, so this also tells "nothing stored" from a
        // stored empty text.
        QCOMPARE(m_platform->defaults->object("remoteMessageSeen"),
                 seenAfter.isEmpty() ? QVariant() : QVariant(seenAfter));
    }

    void messageShownOncePerId()
    {
        m_platform->defaults->setString("uiLang", "en");
        const QByteArray first = R"({"message":{"id":"m1","en":"Hello"}})";
        {
            // The block ends this object's life before the next one is made. After that only the
            // stored preference can know the message, and the count staying at 1 shows that it
            // does.
            RemoteConfig rc(1000);
            QVERIFY(fetch(rc, first));
            QVERIFY(fetch(rc, first));
            QCOMPARE(m_platform->alerts->shown().size(), 1);
        }
        // A later run remembers the message too.
        RemoteConfig rc(1000);
        QVERIFY(fetch(rc, first));
        QCOMPARE(m_platform->alerts->shown().size(), 1);

        QVERIFY(fetch(rc, R"({"message":{"id":"m2","en":"Hello again"}})"));
        const QList<ScriptedAlertSink::Alert> alerts = m_platform->alerts->shown();
        QCOMPARE(alerts.size(), 2);
        QCOMPARE(alerts[1].text, QString("Hello again"));
        QCOMPARE(m_platform->defaults->string("remoteMessageSeen"), QString("m2"));
    }

    void requiredUpdate_data()
    {
        QTest::addColumn<qint64>("build");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<bool>("installed");

        // The answer is the index of the button pressed: 0 runs the install action, 1 puts it off.
        // Build 5 is below the minimum of 6, so the alert appears in both rows.
        QTest::addRow("older build, update now") << qint64(5) << QByteArray(R"({"minVersion":6})") << 0 << true << true;
        QTest::addRow("older build, later") << qint64(5) << QByteArray(R"({"minVersion":6})") << 1 << true << false;
        // The comparison is strict: build 6 meets a minimum of 6 and nothing is asked.
        QTest::addRow("same build") << qint64(6) << QByteArray(R"({"minVersion":6})") << 0 << false << false;
        QTest::addRow("newer build") << qint64(7) << QByteArray(R"({"minVersion":6})") << 0 << false << false;
        QTest::addRow("minimum zero") << qint64(5) << QByteArray(R"({"minVersion":0})") << 0 << false << false;
        QTest::addRow("minimum missing") << qint64(5) << QByteArray(R"({"disabled":["ai"]})") << 0 << false << false;
        QTest::addRow("minimum not an integer") << qint64(5) << QByteArray(R"({"minVersion":"9"})") << 0 << false
                                                << false;
    }
    void requiredUpdate()
    {
        QFETCH(qint64, build);
        QFETCH(QByteArray, body);
        QFETCH(int, answer);
        QFETCH(bool, alert);
        QFETCH(bool, installed);

        m_platform->defaults->setString("uiLang", "en");
        // Queued before the fetch because the alert is raised while the response is being handled.
        // In rows without an alert the answer is simply not used.
        m_platform->alerts->queueAnswer(answer);
        int installs = 0;
        RemoteConfig rc(build);
        // Stands in for the real installation and only counts. It has to be set before the fetch,
        // since the answer is acted on during it.
        rc.setInstallAction([&installs] { ++installs; });
        QVERIFY(fetch(rc, body));

        const QList<ScriptedAlertSink::Alert> alerts = m_platform->alerts->shown();
        QCOMPARE(alerts.size(), alert ? 1 : 0);
        QCOMPARE(rc.alertShown(), alert);
        QCOMPARE(installs, installed ? 1 : 0);
        if (alert) {
            // The first check ties the title to its translation key, the second to the English
            // wording, which also shows that "uiLang" was followed.
            QCOMPARE(alerts[0].title, Loc::t("Mise à jour nécessaire"));
            QCOMPARE(alerts[0].title, QString("Update required"));
            QCOMPARE(alerts[0].buttons.size(), 2);
            QCOMPARE(alerts[0].buttons[1], Loc::t("Plus tard"));
        }
    }

    void messageBeforeUpdateOncePerRun()
    {
        m_platform->defaults->setString("uiLang", "en");
        const QString updateTitle = Loc::t("Mise à jour nécessaire");
        auto &alerts = *m_platform->alerts;
        int installs = 0;
        {
            RemoteConfig rc(5);
            rc.setInstallAction([&installs] { ++installs; });
            // Answers are used up in the order in which the alerts appear. If the update were
            // asked first, it would receive the 0 and `installs` would become 1.
            alerts.queueAnswer(0); // the message
            alerts.queueAnswer(1); // "Later"
            QVERIFY(fetch(rc, R"({"minVersion":10,"message":{"id":"m1","en":"Hello"}})"));
            QCOMPARE(alerts.shown().size(), 2);
            QCOMPARE(alerts.shown()[0].title, QString("Orlyn"));
            QCOMPARE(alerts.shown()[0].text, QString("Hello"));
            QCOMPARE(alerts.shown()[1].title, updateTitle);
            QCOMPARE(installs, 0);

            // Neither comes back in the same run; a new message still shows.
            QVERIFY(fetch(rc, R"({"minVersion":10,"message":{"id":"m1","en":"Hello"}})"));
            QCOMPARE(alerts.shown().size(), 2);
            // The minimum rises from 10 to 11, yet the update is not asked again, because it was
            // already put off in this object's life. Only the message with its new id adds an
            // alert, the third.
            QVERIFY(fetch(rc, R"({"minVersion":11,"message":{"id":"m2","en":"News"}})"));
            QCOMPARE(alerts.shown().size(), 3);
            QCOMPARE(alerts.shown()[2].title, QString("Orlyn"));
            QCOMPARE(alerts.shown()[2].text, QString("News"));
            QCOMPARE(installs, 0);
        }
        // The next run asks again.
        alerts.clear();
        // A new object has not asked for the update yet, while "m2" is already stored as seen. So
        // the update is the only alert, it takes the queued 0, and the install action runs once.
        RemoteConfig rc(5);
        rc.setInstallAction([&installs] { ++installs; });
        alerts.queueAnswer(0);
        QVERIFY(fetch(rc, R"({"minVersion":11,"message":{"id":"m2","en":"News"}})"));
        QCOMPARE(alerts.shown().size(), 1);
        QCOMPARE(alerts.shown()[0].title, updateTitle);
        QCOMPARE(installs, 1);
    }

    void startFetchesNowAndEvery6Hours()
    {
        FakeClock &clock = *m_platform->clock;
        // Other timers may already be waiting on the clock, so the test counts from this number
        // instead of from 0.
        const int timersBefore = clock.pendingTimers();
        {
            RemoteConfig rc(1000);
            m_server->setReply({200, "application/json", R"({"disabled":["ai"]})"});
            rc.start();
            QCOMPARE(m_http->sent, 1);
            // Waits in real time for the network, which does not move the fake clock, so the next
            // fetch cannot come due meanwhile.
            QTRY_COMPARE(m_http->finished, 1);
            QCOMPARE(m_server->requests().size(), 1);
            QCOMPARE(rc.disabled(), setOf({"ai"}));

            rc.start(); // no second fetch, no second timer
            QCOMPARE(m_http->sent, 1);
            QCOMPARE(clock.pendingTimers(), timersBefore + 1);

            m_server->setReply({200, "application/json", R"({"disabled":["ocr"]})"});
            // Stops one millisecond short of the interval, where nothing may be sent yet. The
            // single step after it completes kRefreshMs exactly and triggers the second fetch.
            clock.advance(RemoteConfig::kRefreshMs - 1);
            QCOMPARE(m_http->sent, 1);
            clock.advance(1);
            QCOMPARE(m_http->sent, 2);
            // The count of sent requests rises at once, but the new ids can be read only after the
            // response has been handled.
            QTRY_COMPARE(m_http->finished, 2);
            QCOMPARE(m_server->requests().size(), 2);
            QCOMPARE(m_server->requests()[1].headers.value("user-agent"), QByteArray("Orlyn/1000"));
            QCOMPARE(rc.disabled(), setOf({"ocr"}));

            // A third fetch shows that the timer repeats and does not fire just once.
            clock.advance(RemoteConfig::kRefreshMs);
            QCOMPARE(m_http->sent, 3);
            QTRY_COMPARE(m_http->finished, 3);
        }
        // Once the configuration is gone its timer fetches nothing.
        clock.advance(RemoteConfig::kRefreshMs);
        // The count stays at 3 after a full interval has passed without the object. A timer that
        // still acted for it would reach into destroyed memory.
        QCOMPARE(m_http->sent, 3);
    }
};

// Runs the tests with a QCoreApplication, which provides the event loop the sockets need without a
// display. The moc file is included because the class with Q_OBJECT is defined in this source and
// not in a header.
QTEST_GUILESS_MAIN(RemoteConfigTest)
#include "tst_remoteconfig.moc"
