/*
 * Puts images, texts and server replies through Feedback and checks what comes out. The encoding
 * tests need no server: they turn an image into base64 and decode it again to look at its size and
 * colours. The sending tests post to the fake server in env, wait until the callback has stored
 * the reply, then hand that same reply to Feedback::outcome. The class shares one env, so the test
 * that points it at another base calls install() again at its end.
 */
#include "ai/aitestenv.h"
#include "bugreport.h"
#include "feedbacksender.h"
#include "heldport.h"

#include <QJsonArray>
#include <QTest>

// Sending an idea or a problem: the images as they travel, the request's
// members, and the line the window shows for each reply.
class FeedbackSenderTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    // Undoes the encoding for the checks. The format is named, so data that is not a JPEG gives a
    // null image, whose size matches no row.
    static QImage decode(const QString &base64)
    {
        return QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "JPEG");
    }

private slots:
    void initTestCase()
    {
        env.install();
        env.reset();
    }

    void encodeImage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("sent");
        // The longer side is brought down to 1600: 1600 / 3200 = 0.5, so 1000 becomes 500.
        QTest::addRow("wide photo halved") << QSize(3200, 1000) << QSize(1600, 500);
        QTest::addRow("small image kept") << QSize(800, 600) << QSize(800, 600);
        // 1600 / 10000 = 0.16 would leave a height of 0 from the single pixel row, and an image
        // with no height cannot be encoded; it is held at 1.
        QTest::addRow("a side never falls to 0") << QSize(10000, 1) << QSize(1600, 1);
        QTest::addRow("tall image") << QSize(1000, 4000) << QSize(400, 1600);
    }
    void encodeImage()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, sent);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        const std::optional<QString> data = Feedback::encodeImage(image);
        QVERIFY(data.has_value());
        QVERIFY(!data->contains(u'\n'));
        QCOMPARE(decode(*data).size(), sent);
    }

    void transparentPixelsArriveWhite()
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The left half is black and opaque, the right half stays transparent. JPEG has no
        // transparency, so without a white ground under it the right half would come out black
        // too.
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 40; ++y)
                image.setPixelColor(x, y, Qt::black);
        const QImage out = decode(*Feedback::encodeImage(image));
        // JPEG loses a little detail near an edge, so both samples lie 15 pixels from the border
        // at x = 20 and the limits leave a small margin.
        QVERIFY(qGray(out.pixel(35, 20)) > 245);
        QVERIFY(qGray(out.pixel(5, 20)) < 10);
    }

    void nullImageIsNotEncoded() { QVERIFY(!Feedback::encodeImage(QImage()).has_value()); }

    void theRequest()
    {
        env.server.reply("/v1/feedback", 200, R"({"ok":true})");
        env.server.clear();
        std::optional<QJsonObject> reply;
        Feedback::send(QStringLiteral("Ça plante"), QStringLiteral("10:00:00  lu"), {QStringLiteral("AAAA")},
                       [&](QJsonObject r) { reply = r; });
        QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 30000);
        // The server's body holds only "ok": the HTTP status is added to the reply object under
        // _status.
        QCOMPARE(reply->value(u"_status").toInt(), 200);
        QVERIFY(Feedback::outcome(*reply).ok);
        const QList<FakeAIServer::Request> sent = env.server.requestsTo("/v1/feedback");
        QCOMPARE(sent.size(), 1);
        const QJsonObject b = sent[0].json();
        QStringList keys = b.keys();
        keys.sort();
        // The whole list is compared, so a member added or dropped fails here as well as a renamed
        // one.
        QCOMPARE(keys, (QStringList{"device", "images", "lang", "log", "message", "platform", "version"}));
        QCOMPARE(b.value(u"platform").toString(), QStringLiteral("linux"));
        QCOMPARE(b.value(u"message").toString(), QStringLiteral("Ça plante\n\n") + BugReport::systemInfo());
        QCOMPARE(b.value(u"log").toString(), QStringLiteral("10:00:00  lu"));
        // Each image string is wrapped with its type and goes as given; "AAAA" is no real picture
        // and still arrives unchanged.
        QCOMPARE(b.value(u"images").toArray(),
                 (QJsonArray{QJsonObject{{"type", "image/jpeg"}, {"data", "AAAA"}}}));
        QVERIFY(sent[0].headers.value("user-agent").startsWith("Orlyn/"));
    }

    void everyBaseDown()
    {
        const HeldPort refusing;
        env.install({refusing.base()});
        std::optional<QJsonObject> reply;
        Feedback::send(QString(), QString(), {}, [&](QJsonObject r) { reply = r; });
        QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 30000);
        // With no answer from a server there is no _status, just this one member.
        QCOMPARE(*reply, (QJsonObject{{"error", "offline"}}));
        const Feedback::Outcome o = Feedback::outcome(*reply);
        QVERIFY(!o.ok);
        QCOMPARE(o.line, QStringLiteral("Pas envoyé : vérifie ta connexion à Internet."));
        env.install();
    }

    void outcomeLines_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("line");
        const QString limit = QStringLiteral("Tu as déjà envoyé beaucoup de messages aujourd'hui : réessaie demain.");
        const QString connection = QStringLiteral("Pas envoyé : vérifie ta connexion à Internet.");
        QTest::addRow("accepted") << QByteArray(R"({"ok":true})") << true
                                  << QStringLiteral("✅ Envoyé, merci ! On lit tout.");
        QTest::addRow("too many") << QByteArray(R"({"ok":false,"error":"too_many"})") << false << limit;
        QTest::addRow("slow down") << QByteArray(R"({"ok":false,"error":"slow_down"})") << false << limit;
        QTest::addRow("another refusal") << QByteArray(R"({"ok":false,"error":"bad_image"})") << false << connection;
        QTest::addRow("ok not a boolean") << QByteArray(R"({"ok":"yes"})") << false << connection;
    }
    void outcomeLines()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(QString, line);
        // The status is 200 in every row, so the body alone decides between the lines.
        env.server.reply("/v1/feedback", 200, reply);
        std::optional<QJsonObject> got;
        Feedback::send(QStringLiteral("x"), QString(), {}, [&](QJsonObject r) { got = r; });
        QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 30000);
        const Feedback::Outcome o = Feedback::outcome(*got);
        QCOMPARE(o.ok, ok);
        QCOMPARE(o.line, line);
    }
};

QTEST_GUILESS_MAIN(FeedbackSenderTest)
#include "tst_feedbacksender.moc"
