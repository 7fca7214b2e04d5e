#include "../ai/fakeaiserver.h"
#include "orlynsession.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where the program last said a named part of its tool tabs stands on screen.
std::optional<QPoint> placeOf(const QByteArray &log, const QString &name)
{
    const qsizetype line = log.lastIndexOf("onglets : ");
    if (line < 0)
        return std::nullopt;
    const QString places = QString::fromUtf8(log.mid(line, log.indexOf('\n', line) - line));
    const QRegularExpression re(QStringLiteral("\\b%1@(-?\\d+),(-?\\d+)").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch m = re.match(places);
    if (!m.hasMatch())
        return std::nullopt;
    return QPoint(m.captured(1).toInt(), m.captured(2).toInt());
}

int countIn(const QByteArray &log, const QString &name)
{
    const qsizetype line = log.lastIndexOf("onglets : ");
    if (line < 0)
        return 0;
    return QString::fromUtf8(log.mid(line, log.indexOf('\n', line) - line)).count(name + u'@');
}

int keptStructures(const QByteArray &file)
{
    int n = 0;
    for (const QJsonValue &v : QJsonDocument::fromJson(file).array())
        n += v.toObject().value(QStringLiteral("kind")).toString() == u"structure" ? 1 : 0;
    return n;
}

} // namespace

// The tool tabs under a French verb's bubble, with the real program and a
// local stand-in for the product's AI service.
class OrlynToolTabsTest : public QObject
{
    Q_OBJECT

private slots:
    void conjugationAndKeptStructure()
    {
        FakeAIServer ai;
        ai.reply("/v1/ai", 200,
                 QJsonDocument(QJsonObject{{QStringLiteral("ok"), true},
                                           {QStringLiteral("text"),
                                            QStringLiteral("Structure : sujet + aller + à + lieu\n"
                                                           "Sens : ils se rendaient quelque part.")}})
                     .toJson(QJsonDocument::Compact));
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("Ils allaient au marché.")},
                                               {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("productServer"), ai.base()},
                                                {QStringLiteral("aiProvider"), qint64(4)},
                                                {QStringLiteral("frMode"), qint64(0)},
                                                {QStringLiteral("enMode"), qint64(0)}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString started = s.startProgram();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");

        // The conjugation tables load in the background shortly after the start.
        QTRY_VERIFY_WITH_TIMEOUT(s.log().contains("conjugaison chargée"), 60000);
        // Rest on "allaient" until the bubble shows its infinitive.
        const QPointF word = s.text.centreOf(7);
        const QDeadlineTimer readLimit(90000);
        while (!s.log().contains("→ fr:aller") && !readLimit.hasExpired()) {
            QVERIFY(s.moveTo(word - QPointF(1, 0)));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
            s.orlyn.waitForReadyRead(2000);
            s.err += s.orlyn.readAllStandardError();
        }
        QVERIFY2(s.log().contains("→ fr:aller"), (s.log() + s.err).constData());
        QTRY_VERIFY_WITH_TIMEOUT(placeOf(s.log(), QStringLiteral("toolTab1")).has_value(), 30000);

        const auto click = [&s](QPoint p) {
            return s.xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())})
                && s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                              QStringLiteral("0")})
                && s.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        };

        // The bubble grows while its lines arrive and its parts move down: a
        // press that found the part gone is made again where it stands now.
        // A part is pressed once the program has said where it stands and
        // said nothing new for a second.
        const auto press = [&](const QString &name, const std::function<bool()> &done) {
            const QDeadlineTimer limit(90000);
            std::optional<QPoint> at;
            qsizetype lines = -1;
            int quiet = 0;
            while (!done() && !limit.hasExpired()) {
                const qsizetype now = s.log().count("onglets : ");
                quiet = now == lines ? quiet + 1 : 0;
                lines = now;
                const std::optional<QPoint> place = placeOf(s.log(), name);
                if (place && place != at && quiet >= 4) {
                    at = place;
                    if (!click(*at))
                        return false;
                }
                QTest::qWait(250);
            }
            return done();
        };
        const auto tail = [&s] { return s.log().mid(s.log().indexOf("→ fr:aller")).right(3000); };

        // The conjugation tab: nine tenses of aller.
        QVERIFY2(press(QStringLiteral("toolTab1"), [&] { return countIn(s.log(), QStringLiteral("tenseCell")) == 9; }),
                 tail().constData());

        // The grammar tab asks the AI service at once; its structure line has a star.
        QVERIFY2(press(QStringLiteral("toolTab2"),
                       [&] { return placeOf(s.log(), QStringLiteral("structureStar")).has_value(); }),
                 tail().constData());
        QVERIFY(!ai.requestsTo("/v1/ai").isEmpty());

        // Pressed twice: kept once.
        QVERIFY2(press(QStringLiteral("structureStar"), [&] { return keptStructures(readAll(words)) == 1; }),
                 tail().constData());
        const int logged = s.log().count("onglets : ");
        QVERIFY(click(*placeOf(s.log(), QStringLiteral("structureStar"))));
        // Then the concept tab, whose own answer shows after the second press was handled.
        QVERIFY2(press(QStringLiteral("toolTab5"),
                       [&] {
                           return s.log().count("onglets : ") > logged
                               && countIn(s.log(), QStringLiteral("structureStar")) == 0
                               && ai.requestsTo("/v1/ai").size() >= 2;
                       }),
                 tail().constData());
        QVERIFY2(s.stopProgram(), "the program did not end");
        QCOMPARE(keptStructures(readAll(words)), 1);
        QVERIFY(readAll(words).contains("sujet + aller + à + lieu"));
    }
};

QTEST_GUILESS_MAIN(OrlynToolTabsTest)
#include "tst_orlyntooltabs.moc"
