#include "accessiblelooks.h"
#include "ai/fakeaiserver.h"
#include "atspisession.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "orlynsession.h"
#include "xdotoolsession.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// Moves the pointer onto `point`, then a pixel aside, so the program sees
// motion and a rest.
bool restPointerAt(const HeadlessDesktop &desktop, QPoint p)
{
    return xdotool(desktop, {QStringLiteral("mousemove"), QString::number(p.x() - 1), QString::number(p.y())})
        && xdotool(desktop, {QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                             QStringLiteral("0")});
}

// A map tile service on 127.0.0.1: every tile is the same small PNG,
// answered after a short delay so that downloads running at once overlap;
// it counts the requests and the most it had to answer at once.
class TileServer : public QObject
{
public:
    TileServer()
    {
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(QColor(170, 211, 223));
        QBuffer buffer(&m_tile);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString tileTemplate() const
    {
        return QStringLiteral("http://127.0.0.1:%1/tiles/{z}/{x}/{y}.png").arg(m_server.serverPort());
    }
    QList<QByteArray> paths() const { return m_paths; }
    int mostAtOnce() const { return m_mostAtOnce; }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QByteArray path = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
        m_buffers.remove(socket);
        m_paths << path;
        m_mostAtOnce = std::max(m_mostAtOnce, ++m_answering);
        QPointer<QTcpSocket> target(socket);
        QTimer::singleShot(400, this, [this, target, path] {
            --m_answering;
            if (!target)
                return;
            const bool tile = path.startsWith("/tiles/");
            QByteArray response = tile ? "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                                       : "HTTP/1.1 404 Not Found\r\n";
            const QByteArray body = tile ? m_tile : QByteArray();
            response += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            target->write(response);
            target->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QByteArray m_tile;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QByteArray> m_paths;
    int m_answering = 0;
    int m_mostAtOnce = 0;
};

using Place = AccessibleLooks::Place;

QStringList filesUnder(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

QByteArray summary()
{
    return QJsonDocument(QJsonObject{{"type", "standard"},
                                     {"title", QString::fromUtf8("李白")},
                                     {"description", QString::fromUtf8("唐代诗人")},
                                     {"extract", QString::fromUtf8("李白，字太白，唐代浪漫主义诗人（本地摘要）。")}})
        .toJson();
}

QByteArray rates()
{
    return QJsonDocument(QJsonObject{{"rates", QJsonObject{{"USD", 1.1}, {"CNY", 7.8}, {"GBP", 0.85},
                                                           {"JPY", 160}, {"TWD", 34}, {"CAD", 1.5}}}})
        .toJson();
}

QByteArray referenceRates()
{
    QFile f(QStringLiteral(ORLYN_TEST_DATA "/extras/eurofxref-daily.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The zoom of each tile asked ("/tiles/12/2074/1409.png" → 12) and its column.
QList<QPoint> zoomsAndColumns(const QList<QByteArray> &paths)
{
    QList<QPoint> out;
    for (const QByteArray &path : paths) {
        const QList<QByteArray> parts = path.split('/');
        if (parts.size() == 5)
            out << QPoint(parts.at(2).toInt(), parts.at(3).toInt());
    }
    return out;
}

QByteArray log(const HeadlessDesktop &desktop)
{
    QFile f(desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int askedAtZoom(const TileServer &tiles, int zoom)
{
    const QList<QPoint> asked = zoomsAndColumns(tiles.paths());
    return int(std::count_if(asked.cbegin(), asked.cend(), [&](QPoint p) { return p.x() == zoom; }));
}

} // namespace

// The contextual extras in the real program under a simplified-Chinese
// interface, every service on a local server: a measure's conversion, an
// amount converted at the central bank's reference rates (no product
// server), a place's map button and its map, a person's encyclopedia badge
// from the local summary.
class OrlynExtrasTest : public QObject
{
    Q_OBJECT

private slots:
    // A capital that the sentence gives its first word is no name: resting
    // on it asks the encyclopedia nothing, where a capitalised word inside
    // the sentence is asked for; in the French and the Russian interfaces.
    void aSentencesFirstWordIsNoName_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("first"); // the sentence's first word
        QTest::addColumn<QString>("name");  // a capitalised word inside it
        QTest::addColumn<QByteArray>("edition");
        QTest::addRow("French text, French interface") << "fr" << u"Nous fêtons Noël ensemble."_qs << "Nous"
                                                       << u"Noël"_qs << QByteArray("fr");
        QTest::addRow("French text, Russian interface") << "ru" << u"Nous fêtons Noël ensemble."_qs << "Nous"
                                                        << u"Noël"_qs << QByteArray("fr");
        QTest::addRow("Russian text, Russian interface") << "ru" << u"Сегодня празднуем Рождество вместе."_qs
                                                         << u"Сегодня"_qs << u"Рождество"_qs << QByteArray("ru");
    }
    void aSentencesFirstWordIsNoName()
    {
        QFETCH(QString, ui);
        QFETCH(QString, line);
        QFETCH(QString, first);
        QFETCH(QString, name);
        QFETCH(QByteArray, edition);
        FakeAIServer server;
        OrlynSession s;
        QVariantMap preferences = OrlynSession::everyLanguageRead();
        preferences.insert(QStringLiteral("uiLang"), ui);
        preferences.insert(QStringLiteral("encyclopediaServer"), server.base() + QStringLiteral("/{edition}"));
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString started = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QByteArray summaries = "/" + edition + "/api/rest_v1/page/summary/";
        const auto asked = [&server, &summaries](const QString &title) {
            const QByteArray path = summaries + QUrl::toPercentEncoding(title);
            for (const FakeAIServer::Request &r : server.requests())
                if (r.path == path)
                    return true;
            return false;
        };
        const auto paths = [&server] {
            QByteArrayList out;
            for (const FakeAIServer::Request &r : server.requests())
                out << r.path;
            return out.join(' ');
        };
        // The sentence's first word read, then the name: the name's request
        // comes after any the first word made.
        // A sentence's first word is read in its dictionary case.
        const QString read = QStringLiteral("→ ") + QString::fromLatin1(edition) + u':' + first.toLower();
        QVERIFY2(s.restOnce(s.text.centreOf(1), read.toUtf8(), 120000), s.log().right(3000).constData());
        const QPointF inside = s.text.centreOf(int(line.indexOf(name)) + 1);
        const QDeadlineTimer limit(120000);
        while (!asked(name) && !limit.hasExpired()) {
            QVERIFY(s.moveTo(inside - QPointF(1, 0)));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
            (void)QTest::qWaitFor([&] { return asked(name); }, 2000);
        }
        QVERIFY2(asked(name), (paths() + '\n' + s.log().right(3000)).constData());
        QVERIFY2(!asked(first), paths().constData());
        QVERIFY(s.stopProgram());
    }

    void restingOnAWordShowsItsExtras_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown"); // in the bubble, as Accessibility reads it
        // Shown once `shown` is clicked (nothing to click when empty).
        QTest::addColumn<QStringList>("opened");
        QTest::addRow("a measure") << QStringLiteral("我们走了十多公里。") << 6 << QStringLiteral("📏 10+ km ≈ 20 里")
                                   << QStringList();
        // The map button and the encyclopedia badge, by their accessible names;
        // the popover with the place from the gazetteer, the card with the summary.
        // The rates come from the reference file; the line says their day.
        QTest::addRow("an amount") << QStringLiteral("花了1万元。") << 4 << QStringLiteral("汇率日期：")
                                   << QStringList();
        // Read whole: a range converts both ends, and the jiao after the
        // yuan adds to it (8 yuan a euro in the reference file).
        QTest::addRow("a range") << QStringLiteral("门票要五十到八十元。") << 8
                                 << QStringLiteral("💱 50–80 CNY ≈ €6.25 – €10") << QStringList();
        QTest::addRow("an amount in two parts") << QStringLiteral("一瓶水两块五。") << 4
                                                << QStringLiteral("💱 2.5 CNY ≈ €0.31") << QStringList();
        // The credit names the tile service the map comes from. The name
        // stands inside its sentence: at a sentence's start "Paris" could be
        // the French word for bets, and no map is offered for that.
        QTest::addRow("a place") << QStringLiteral("Il habite à Paris.") << 12 << QStringLiteral("在地图上查看")
                                 << QStringList{QStringLiteral("Paris · 法国"), QStringLiteral("° N, 2."),
                                                QStringLiteral("127.0.0.1 · GeoNames")};
        QTest::addRow("a person") << QStringLiteral("我喜欢李白的诗。") << 3 << QStringLiteral("人物 — 维基百科")
                                  << QStringList{QStringLiteral("唐代诗人"),
                                                 QStringLiteral("李白，字太白，唐代浪漫主义诗人（本地摘要）。")};
    }

    void restingOnAWordShowsItsExtras()
    {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, shown);
        QFETCH(QStringList, opened);
        FakeAIServer server;
        TileServer tiles;
        server.reply("/zh/api/rest_v1/page/summary/%E6%9D%8E%E7%99%BD", 200, summary());
        server.reply("/v1/rates", 200, rates());
        server.reply("/eurofxref-daily.xml", 200, referenceRates());
        const bool amount = shown.startsWith(QStringLiteral("💱")) || shown == u"汇率日期：";

        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The session of an earlier row left its named connection behind.
        QDBusConnection::disconnectFromBus(QStringLiteral("atspi-session"));
        AtspiSession atspi;
        const QString noBus = atspi.start(desktop);
        QVERIFY2(noBus.isEmpty(), qPrintable(noBus));

        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral(".config/Orlyn")));
        {
            JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("debugLog"), true);
            defaults.setObject(QStringLiteral("uiLang"), QStringLiteral("zh"));
            defaults.setObject(QStringLiteral("unitSystem"), qint64(0));
            defaults.setObject(QStringLiteral("zhMode"), qint64(0));
            defaults.setObject(QStringLiteral("frMode"), qint64(0));
            defaults.setObject(QStringLiteral("enMode"), qint64(0));
            // Every service on the local server; none for translations.
            defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
            // An amount is converted with no product server: the reference
            // rates file alone.
            if (!amount)
                defaults.setObject(QStringLiteral("productServer"), server.base());
            defaults.setObject(QStringLiteral("ratesServer"), server.base() + QStringLiteral("/eurofxref-daily.xml"));
            defaults.setObject(QStringLiteral("currency"), QStringLiteral("EUR"));
            defaults.setObject(QStringLiteral("encyclopediaServer"), server.base() + QStringLiteral("/{edition}"));
            defaults.setObject(QStringLiteral("geocoderServer"), server.base());
            defaults.setObject(QStringLiteral("mapTileServer"), tiles.tileTemplate());
            defaults.flush();
        }

        const AtspiSession::Window text = atspi.openGtkWindow(QPoint(40, 40), {line});
        QVERIFY2(text.process && text.chars.size() > index, "the text window did not show");

        QProcessEnvironment env = atspi.environment();
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QProcess orlyn;
        orlyn.setProcessEnvironment(env);
        orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        QVERIFY2(orlyn.waitForStarted(10000), qPrintable(orlyn.errorString()));
        QByteArray err;
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!err.contains("Orlyn: started") && orlyn.state() == QProcess::Running && !started.hasExpired()) {
            orlyn.waitForReadyRead(1000);
            err += orlyn.readAllStandardError();
        }
        QVERIFY2(err.contains("Orlyn: started"), err.constData());

        // Rest on the word until the bubble shows what is looked for (the
        // Chinese dictionary loads first).
        const QDeadlineTimer readLimit(300000);
        QString texts;
        while (!readLimit.hasExpired()) {
            // The first reading of an amount asks for the rates, which come
            // after: each later try reads another word first, so that the
            // amount is read anew.
            if (amount) {
                QVERIFY(restPointerAt(desktop, text.centreOf(0).toPoint()));
                QTest::qWait(1500);
            }
            QVERIFY(restPointerAt(desktop, text.centreOf(index).toPoint()));
            // The local server answers from this event loop.
            QTest::qWait(2000);
            err += orlyn.readAllStandardError();
            texts = AccessibleLooks::texts(desktop.environment(), orlyn.processId());
            if (texts.contains(shown))
                break;
        }
        QVERIFY2(texts.contains(shown), qPrintable(texts + QString::fromUtf8(err)));
        if (shown == u"汇率日期：") {
            // 10,000 yuan at 8 a euro, the day of the file beside it.
            QVERIFY2(texts.contains(QStringLiteral("💱 ")) && texts.contains(QStringLiteral("CNY ≈"))
                         && texts.contains(QStringLiteral("1,250")) && texts.contains(QStringLiteral("2026")),
                     qPrintable(texts));
            QCOMPARE(server.requestsTo("/v1/rates").size(), 0);
            QCOMPARE(server.requestsTo("/eurofxref-daily.xml").size(), 1);
            // Kept on disk for the next start.
            QTRY_VERIFY_WITH_TIMEOUT(JsonUserDefaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                                      [](const QString &) { return false; })
                                             .string(QStringLiteral("fx.day"))
                                         == u"2026-12-11",
                                     10000);
        }
        if (opened.isEmpty())
            return;

        // A click on the button opens its popover (the bubble may still be
        // growing, so the button is looked for again before each click).
        const auto showsAll = [&] {
            texts = AccessibleLooks::texts(desktop.environment(), orlyn.processId());
            return std::all_of(opened.cbegin(), opened.cend(), [&](const QString &t) { return texts.contains(t); });
        };
        const QDeadlineTimer openLimit(120000);
        while (!showsAll() && !openLimit.hasExpired()) {
            const QList<Place> all = AccessibleLooks::places(desktop.environment(), orlyn.processId());
            const auto button = std::find_if(all.cbegin(), all.cend(),
                                             [&](const Place &p) { return p.name == shown && p.frame.width() > 0; });
            if (button != all.cend()) {
                const QPoint at = button->frame.center();
                QVERIFY(xdotool(desktop, {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
                QVERIFY(xdotool(desktop, {QStringLiteral("click"), QStringLiteral("1")}));
            }
            (void)QTest::qWaitFor(showsAll, 5000);
        }
        QVERIFY2(showsAll(), qPrintable(texts + QString::fromUtf8(err + orlyn.readAllStandardError())));
        if (!shown.contains(QStringLiteral("地图")))
            return;
        // The place's map: its tiles come from the tile service, two at a time
        // at most, and are kept in the cache folder.
        const QString cache = desktop.home() + QStringLiteral("/.cache/Orlyn/tiles");
        // A view 340 pixels wide needs two tiles side by side at least.
        QTRY_VERIFY_WITH_TIMEOUT(filesUnder(cache).size() >= 2 && filesUnder(cache).size() == tiles.paths().size(),
                                 60000);
        for (const QByteArray &path : tiles.paths())
            QVERIFY2(path.startsWith("/tiles/"), path.constData());
        QVERIFY2(tiles.mostAtOnce() <= 2, qPrintable(QString::number(tiles.mostAtOnce())));
        // The gazetteer knows Paris: no place search.
        for (const FakeAIServer::Request &r : server.requests())
            QVERIFY2(!r.path.startsWith("/search"), r.path.constData());

        // Zoomed in and out with its buttons, then dragged: the tiles of each
        // new view are asked for.
        const int start = zoomsAndColumns(tiles.paths()).value(0).x();
        const auto clickNamed = [&](const QString &name) {
            const QList<Place> all = AccessibleLooks::places(desktop.environment(), orlyn.processId());
            const auto it = std::find_if(all.cbegin(), all.cend(),
                                         [&](const Place &p) { return p.name == name && p.frame.width() > 0; });
            if (it == all.cend())
                return false;
            const QPoint at = it->frame.center();
            return xdotool(desktop, {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())})
                && xdotool(desktop, {QStringLiteral("click"), QStringLiteral("1")});
        };
        // Clicks the button until the map says it reached `zoom`: a click
        // may come before the popover takes clicks.
        const auto zoomWith = [&](const QString &button, int zoom) {
            const QByteArray line = "map: zoom " + QByteArray::number(zoom) + "\n";
            const QDeadlineTimer limit(60000);
            while (!log(desktop).contains(line) && !limit.hasExpired()) {
                clickNamed(button);
                (void)QTest::qWaitFor([&] { return log(desktop).contains(line); }, 3000);
            }
            return log(desktop).contains(line);
        };
        QVERIFY2(zoomWith(QStringLiteral("放大地图"), start + 1), log(desktop).right(3000).constData());
        QTRY_VERIFY_WITH_TIMEOUT(askedAtZoom(tiles, start + 1) >= 2, 60000);
        // Twice out with the other button.
        QVERIFY2(zoomWith(QStringLiteral("缩小地图"), start), log(desktop).right(3000).constData());
        QVERIFY2(zoomWith(QStringLiteral("缩小地图"), start - 1), log(desktop).right(3000).constData());
        QTRY_VERIFY_WITH_TIMEOUT(askedAtZoom(tiles, start - 1) >= 2, 60000);
        // Over the map, beside the buttons.
        const QList<Place> all = AccessibleLooks::places(desktop.environment(), orlyn.processId());
        const auto plus =
            std::find_if(all.cbegin(), all.cend(), [](const Place &p) { return p.name == QStringLiteral("放大地图"); });
        QVERIFY(plus != all.cend());
        const QPoint onMap = plus->frame.center() - QPoint(150, -80);
        QVERIFY(xdotool(desktop, {QStringLiteral("mousemove"), QString::number(onMap.x()), QString::number(onMap.y())}));
        const int before = askedAtZoom(tiles, start - 1);
        // A drag of 280 pixels to the left brings a column from the east.
        QVERIFY(xdotool(desktop, {QStringLiteral("mousedown"), QStringLiteral("1")}));
        for (int step = 1; step <= 7; ++step)
            QVERIFY(xdotool(desktop, {QStringLiteral("mousemove"), QString::number(onMap.x() - 40 * step),
                                      QString::number(onMap.y())}));
        QVERIFY(xdotool(desktop, {QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(askedAtZoom(tiles, start - 1) > before, 60000);
        QVERIFY2(tiles.mostAtOnce() <= 2, qPrintable(QString::number(tiles.mostAtOnce())));
    }
};

QTEST_GUILESS_MAIN(OrlynExtrasTest)
#include "tst_orlynextras.moc"
