#include "ai/fakeaiserver.h"
#include "atspisession.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "orlynsession.h"
#include "xdotoolsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

namespace {

QByteArray python(const HeadlessDesktop &desktop, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(desktop.environment());
    p.start(QStringLiteral("/usr/bin/python3"), args);
    if (!p.waitForStarted(30000) || !p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The names and texts the program's windows show, as Accessibility reads them.
QString shownTexts(const HeadlessDesktop &desktop, qint64 pid)
{
    return QString::fromUtf8(
        python(desktop, {QStringLiteral(ORLYN_TEST_DATA "/atspi/accessibletexts.py"), QString::number(pid)}));
}

// Moves the pointer onto `point`, then a pixel aside, so the program sees
// motion and a rest.
bool restPointerAt(const HeadlessDesktop &desktop, QPoint p)
{
    return xdotool(desktop, {QStringLiteral("mousemove"), QString::number(p.x() - 1), QString::number(p.y())})
        && xdotool(desktop, {QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                             QStringLiteral("0")});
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

} // namespace

// The contextual extras in the real program under a simplified-Chinese
// interface, every service on a local server: a measure's conversion, a
// place's map button, a person's encyclopedia badge from the local summary.
class OrlynExtrasTest : public QObject
{
    Q_OBJECT

private slots:
    void restingOnAWordShowsItsExtras_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown"); // in the bubble, as Accessibility reads it
        QTest::addRow("a measure") << QStringLiteral("我们走了十多公里。") << 6 << QStringLiteral("📏 10+ km ≈ 20 里");
        // The map button and the encyclopedia badge, by their accessible names.
        QTest::addRow("a place") << QStringLiteral("Paris") << 2 << QStringLiteral("在地图上查看");
        QTest::addRow("a person") << QStringLiteral("我喜欢李白的诗。") << 3 << QStringLiteral("人物 — 维基百科");
    }

    void restingOnAWordShowsItsExtras()
    {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, shown);
        FakeAIServer server;
        server.reply("/zh/api/rest_v1/page/summary/%E6%9D%8E%E7%99%BD", 200, summary());
        server.reply("/v1/rates", 200, rates());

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
            defaults.setObject(QStringLiteral("productServer"), server.base());
            defaults.setObject(QStringLiteral("encyclopediaServer"), server.base() + QStringLiteral("/{edition}"));
            defaults.setObject(QStringLiteral("geocoderServer"), server.base());
            defaults.setObject(QStringLiteral("mapTileServer"), server.base() + QStringLiteral("/tiles/{z}/{x}/{y}.png"));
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
            QVERIFY(restPointerAt(desktop, text.centreOf(index).toPoint()));
            // The local server answers from this event loop.
            QTest::qWait(2000);
            err += orlyn.readAllStandardError();
            texts = shownTexts(desktop, orlyn.processId());
            if (texts.contains(shown))
                break;
        }
        QVERIFY2(texts.contains(shown), qPrintable(texts + QString::fromUtf8(err)));
    }
};

QTEST_GUILESS_MAIN(OrlynExtrasTest)
#include "tst_orlynextras.moc"
