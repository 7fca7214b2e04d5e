/*
 * Checks how ServerClient::askAI goes through a list of base addresses, what it sends, and how
 * OrlynAI::ask turns the reply into a text and a failure flag. One fake server plays two services,
 * told apart by the path prefixes /a and /b. The post() helper installs the addresses, asks, and
 * waits for the reply object. Tests that check the transport or an offline answer install the
 * usual environment again before their checks, so that a failure does not carry over.
 */
#include "aitestenv.h"
#include "appinfo.h"
#include "debuglog.h"
#include "deviceid.h"
#include "heldport.h"
#include "orlynai.h"
#include "serverclient.h"

#include <QUuid>

// Needed for the column of scripted replies, which is fetched by metatype.
Q_DECLARE_METATYPE(QList<FakeAIServer::Reply>)

class ServerClientTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    // The order of the addresses is the order in which they are tried. They stay installed
    // afterwards, so callers put the usual ones back where it matters.
    std::optional<QJsonObject> post(const QStringList &bases)
    {
        env.install(bases);
        std::optional<QJsonObject> out;
        ServerClient::askAI(QJsonObject{{"user", "U"}}, [&out](const QJsonObject &o) { out = o; });
        // No answer in time: the caller sees none.
        if (!QTest::qWaitFor([&out] { return out.has_value(); }, 20000))
            return std::nullopt;
        return out;
    }

private slots:
    void initTestCase()
    {
        env.install();
    }
    void init()
    {
        env.reset();
        // Some rows check that a phrase is absent from the log, so entries of earlier rows must be
        // gone.
        DebugLog::clearForTesting();
    }

    // Addresses tried in turn: what comes back, how many were asked, what was logged.
    void transport_data()
    {
        // When this is set, the first address is a port that refuses connections and the scripted
        // replies go unused.
        QTest::addColumn<bool>("firstRefuses");
        QTest::addColumn<QList<FakeAIServer::Reply>>("first");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("secondAsked");
        QTest::addColumn<QString>("logged");
        using R = FakeAIServer::Reply;
        const QList<R> none;
        // The second server sends only `ok` and `text`; the `_status` in the result is added by
        // the client from the HTTP status.
        QTest::addRow("refused port") << true << none << QByteArray(R"({"_status":200,"ok":true,"text":"B"})") << 1 << QString();
        // The client has to give up on the silent server by itself, within the 20 seconds that
        // post() waits.
        QTest::addRow("silent server, short time-out") << false << QList<R>{R::silence()}
                                                       << QByteArray(R"({"_status":200,"ok":true,"text":"B"})") << 1 << QString();
        QTest::addRow("HTML 200") << false << QList<R>{{200, "<html><body>hi</body></html>"}}
                                  << QByteArray(R"({"_status":200,"ok":true,"text":"B"})") << 1 << " a répondu 200 sans JSON → adresse suivante";
        // Valid JSON is not enough: an array, or an object without `ok` as in the next row, is
        // passed over with the same log message as HTML.
        QTest::addRow("array [1]") << false << QList<R>{{200, "[1]"}}
                                   << QByteArray(R"({"_status":200,"ok":true,"text":"B"})") << 1 << " a répondu 200 sans JSON → adresse suivante";
        QTest::addRow("object without ok") << false << QList<R>{{200, R"({"text":"A"})"}}
                                           << QByteArray(R"({"_status":200,"ok":true,"text":"B"})") << 1 << " a répondu 200 sans JSON → adresse suivante";
        // The `ok` field decides, not the status. A 500 that carries it is the service's own
        // answer, so the second address is not asked.
        QTest::addRow("refusal with 500 is kept") << false << QList<R>{{500, R"({"ok":false,"error":"x"})"}}
                                                  << QByteArray(R"({"_status":500,"error":"x","ok":false})") << 0 << QString();
        // The client's value overwrites the one in the body: 7 becomes 403.
        QTest::addRow("_status replaced") << false << QList<R>{{403, R"({"ok":false,"_status":7})"}}
                                          << QByteArray(R"({"_status":403,"ok":false})") << 0 << QString();
    }
    void transport()
    {
        QFETCH(bool, firstRefuses);
        QFETCH(QList<FakeAIServer::Reply>, first);
        QFETCH(QByteArray, expected);
        QFETCH(int, secondAsked);
        QFETCH(QString, logged);
        const HeldPort refusing;
        // Each base gets /v1/ai appended, so a base ending in /a is asked at /a/v1/ai.
        const QString firstBase = firstRefuses ? refusing.base() : env.server.base() + QStringLiteral("/a");
        env.server.script("/a/v1/ai", first);
        env.server.reply("/b/v1/ai", 200, R"({"ok":true,"text":"B"})");
        const auto out = post({firstBase, env.server.base() + QStringLiteral("/b")});
        env.install();
        QVERIFY(out);
        QCOMPARE(QJsonDocument(*out).toJson(QJsonDocument::Compact), expected);
        QCOMPARE(env.server.requestsTo("/b/v1/ai").size(), secondAsked);
        const QString log = DebugLog::recent(3600);
        // Rows without a message must leave no trace of a skipped reply. The others must log the
        // first address directly followed by the message, which shows which server was passed
        // over.
        if (logged.isEmpty())
            QVERIFY2(!log.contains(QStringLiteral("a répondu")), qPrintable(log));
        else
            QVERIFY2(log.contains(firstBase + logged), qPrintable(log));
    }

    // Nothing to try: offline at once, no socket opened.
    void emptyList()
    {
        // Counts connections instead of requests, so a socket opened without sending anything
        // would be noticed too.
        const int before = env.server.connections();
        AIServices s = *AIServices::get();
        s.productBases = {};
        AIServices::install(s);
        std::optional<QJsonObject> out;
        ServerClient::askAI({}, [&out](const QJsonObject &o) { out = o; });
        env.install();
        QVERIFY(out); // answered before returning
        // There is no `_status` here, because no HTTP reply was received.
        QCOMPARE(QJsonDocument(*out).toJson(QJsonDocument::Compact), QByteArray(R"({"error":"offline","ok":false})"));
        QCOMPARE(env.server.connections(), before);
    }

    void wire()
    {
        env.server.reply("/v1/ai", 200, R"({"ok":true})");
        const auto out = post({env.server.base()});
        QVERIFY(out);
        const auto r = env.server.requestsTo("/v1/ai");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].method, QByteArray("POST"));
        // The build number in the user agent is read from AppInfo, so the test holds from one
        // build to the next.
        QCOMPARE(r[0].headers.value("user-agent"), "Orlyn/" + QByteArray::number(AppInfo::build()));
        QCOMPARE(r[0].headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(r[0].json().value("user").toString(), QStringLiteral("U"));
    }

    void allowedBases_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("allowed");
        QTest::addRow("https") << "https://api.example.org" << true;
        QTest::addRow("http to this machine") << "http://127.0.0.1:8080" << true;
        // Plain http is refused for a remote host, while https is accepted for one. The rows after
        // this give no http or https address at all and are refused as well.
        QTest::addRow("http elsewhere") << "http://api.example.org" << false;
        QTest::addRow("file") << "file:///etc" << false;
        QTest::addRow("garbage") << "not a url" << false;
    }
    void allowedBases()
    {
        QFETCH(QString, base);
        QFETCH(bool, allowed);
        QCOMPARE(ServerClient::isAllowedBase(base), allowed);
    }

    // The product AI service's reply to an answer text and a failure flag.
    void orlynAI_data()
    {
        // An empty reply marks the offline case, for which the test installs an address that is
        // not allowed.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("failed");
        const QString fr = QStringLiteral("⚠️ IA Orlyn ne répond pas pour le moment. Réessaie dans un instant.");
        // The spaces around the answer are kept, unlike the Claude answers in CloudAI, which are
        // trimmed.
        QTest::addRow("answer") << QByteArray(R"({"ok":true,"text":" Bonjour "})") << "fr" << " Bonjour " << false;
        QTest::addRow("empty text") << QByteArray(R"({"ok":true,"text":""})") << "fr" << fr << true;
        // `ok` has to be the boolean true; the string "true" counts as a failure even with a text
        // beside it.
        QTest::addRow("ok as a string") << QByteArray(R"({"ok":"true","text":"x"})") << "fr" << fr << true;
        QTest::addRow("offline, English") << QByteArray() << "en"
                                          << QStringLiteral("⚠️ Orlyn AI isn't responding right now. Try again in a moment.") << true;
    }
    void orlynAI()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, lang);
        QFETCH(QString, text);
        QFETCH(bool, failed);
        // Resets a second time, after init(), to set the interface language that the failure text
        // depends on.
        env.reset({{"uiLang", lang}});
        if (reply.isEmpty())
            env.install({QStringLiteral("http://api.example.org")}); // refused: offline without a request
        else
            env.server.reply("/v1/ai", 200, reply);
        std::optional<std::pair<QString, bool>> out;
        OrlynAI::ask("U", "S", 120, [&out](const QString &t, bool f) { out = std::make_pair(t, f); });
        // Fails the slot if no answer arrives within 20 seconds, so the values below are present
        // when read.
        QTRY_VERIFY_WITH_TIMEOUT(out.has_value(), 20000);
        env.install();
        QCOMPARE(out->first, text);
        QCOMPARE(out->second, failed);
        if (!reply.isEmpty()) {
            // value(0) gives an empty request if none was received, so the comparisons fail
            // instead of reading past the end.
            const QJsonObject body = env.server.requestsTo("/v1/ai").value(0).json();
            QCOMPARE(body.value("user").toString(), QStringLiteral("U"));
            QCOMPARE(body.value("system").toString(), QStringLiteral("S"));
            QCOMPARE(body.value("maxTokens").toInt(), 120);
            // The identifier sent must be the stored one, which DeviceId::get() returns again
            // here.
            QCOMPARE(body.value("device").toString(), DeviceId::get());
        }
    }

    // A random identifier, kept in the preferences, replaced only when unreadable.
    void deviceId()
    {
        // Starts without an identifier, so the first get() has to create one and store it; the
        // second must return the same.
        env.platform.defaults->remove("deviceId");
        const QString id = DeviceId::get();
        QVERIFY(!QUuid::fromString(id).isNull());
        QCOMPARE(env.platform.defaults->string("deviceId"), id);
        QCOMPARE(DeviceId::get(), id);
        // This is not a UUID, so it counts as unreadable and must not be handed out.
        env.platform.defaults->setString("deviceId", "garbage");
        QVERIFY(DeviceId::get() != QStringLiteral("garbage"));
    }
};

QTEST_GUILESS_MAIN(ServerClientTest)
#include "tst_serverclient.moc"
