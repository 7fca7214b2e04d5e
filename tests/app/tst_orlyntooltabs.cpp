#include "accessibletree.h"

#include "../ai/fakeaiserver.h"
#include "orlynsession.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// The conjugated forms the program last logged whose shown width is less
// than their text needs ("tenseForm@x,y=width/needed"); none when every form
// reads whole, and the number of forms logged in `forms`.
QStringList cutForms(const QByteArray &log, int *forms)
{
    *forms = 0;
    const qsizetype line = log.lastIndexOf("onglets : ");
    if (line < 0)
        return {};
    const QString places = QString::fromUtf8(log.mid(line, log.indexOf('\n', line) - line));
    static const QRegularExpression re(QStringLiteral("\\btenseForm@(-?\\d+),(-?\\d+)=(\\d+)/(\\d+)"));
    QStringList cut;
    for (auto it = re.globalMatch(places); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++*forms;
        if (m.captured(3).toInt() < m.captured(4).toInt())
            cut << m.captured(0);
    }
    return cut;
}

int keptStructures(const QByteArray &file)
{
    int n = 0;
    for (const QJsonValue &v : QJsonDocument::fromJson(file).array())
        n += v.toObject().value(QStringLiteral("kind")).toString() == u"structure" ? 1 : 0;
    return n;
}

// Whether the program shows a text element whose whole text is `text`, as a
// screen reader reads it.
bool showsText(qint64 pid, const QString &text)
{
    atspi_init();
    std::function<bool(AtspiAccessible *, int)> walk = [&](AtspiAccessible *node, int depth) {
        if (!node || depth < 0)
            return false;
        bool found = false;
        if (AtspiText *t = atspi_accessible_get_text_iface(node)) {
            found = AccessibleTree::text(atspi_text_get_text(t, 0, -1, nullptr)) == text;
            g_object_unref(t);
        }
        const int n = atspi_accessible_get_child_count(node, nullptr);
        for (int i = 0; i < n && i < 400 && !found; ++i) {
            AtspiAccessible *child = atspi_accessible_get_child_at_index(node, i, nullptr);
            found = walk(child, depth - 1);
            if (child)
                g_object_unref(child);
        }
        return found;
    };
    AtspiAccessible *desktop = atspi_get_desktop(0);
    bool found = false;
    const int n = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < n && !found; ++i) {
        AtspiAccessible *app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && qint64(atspi_accessible_get_process_id(app, nullptr)) == pid) {
            atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
            atspi_accessible_clear_cache(app);
            found = walk(app, 24);
        }
        if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
}

// What the concept tab asks of a short word, and no other question.
constexpr char kConcept[] = "Explique ce qu'est";

} // namespace

// The tool tabs under a French verb's bubble, with the real program and a
// local stand-in for the product's AI service.
class OrlynToolTabsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        const QString ready = startOnAllaient(s, ai);
        QVERIFY2(ready.isEmpty(), qPrintable(ready));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");

        QTRY_VERIFY_WITH_TIMEOUT(placeOf(s.log(), QStringLiteral("toolTab1")).has_value(), 30000);

        const auto press = pressing(s);
        const auto tail = [&s] { return s.log().mid(s.log().indexOf("→ fr:aller")).right(3000); };

        // The conjugation tab: nine tenses of aller, each form shown whole.
        QVERIFY2(press(QStringLiteral("toolTab1"), [&] { return countIn(s.log(), QStringLiteral("tenseCell")) == 9; }),
                 tail().constData());
        int forms = 0;
        QTRY_VERIFY2_WITH_TIMEOUT(cutForms(s.log(), &forms).isEmpty() && forms >= 9,
                                  qPrintable(cutForms(s.log(), &forms).join(u' ') + QStringLiteral(" of %1").arg(forms)),
                                  10000);

        // The grammar tab asks the AI service at once; its structure line has a star.
        QVERIFY2(press(QStringLiteral("toolTab2"),
                       [&] { return placeOf(s.log(), QStringLiteral("structureStar")).has_value(); }),
                 tail().constData());
        QVERIFY(!ai.requestsTo("/v1/ai").isEmpty());

        // Pressed twice: kept once.
        QVERIFY2(press(QStringLiteral("structureStar"), [&] { return keptStructures(readAll(words)) == 1; }),
                 tail().constData());
        const int logged = s.log().count("onglets : ");
        QVERIFY(click(s, *placeOf(s.log(), QStringLiteral("structureStar"))));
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

    // The AI service fails, then hangs: the concept tab says so, and while the
    // second request waits its bar stands where the failure was.
    void failureThenWaiting()
    {
        FakeAIServer ai;
        // The concept tab's questions fail, then hang; every other question
        // gets the fake's 404.
        ai.scriptFor("/v1/ai", kConcept, {FakeAIServer::Reply(500, "{}"), FakeAIServer::Reply::silence()});
        const auto concepts = [&ai] {
            int n = 0;
            for (const FakeAIServer::Request &r : ai.requestsTo("/v1/ai"))
                n += r.body.contains(kConcept) ? 1 : 0;
            return n;
        };
        OrlynSession s;
        const QString ready = startOnAllaient(s, ai);
        QVERIFY2(ready.isEmpty(), qPrintable(ready));
        QTRY_VERIFY_WITH_TIMEOUT(placeOf(s.log(), QStringLiteral("toolTab5")).has_value(), 30000);
        const auto press = pressing(s);
        const auto tail = [&s] { return s.log().mid(s.log().indexOf("→ fr:aller")).right(3000); };

        // The grammar tab's failed explanation has one retry button, not two.
        QVERIFY2(press(QStringLiteral("toolTab2"), [&] { return placeOf(s.log(), QStringLiteral("retry")).has_value(); }),
                 tail().constData());
        QCOMPARE(countIn(s.log(), QStringLiteral("retry")), 1);

        // The concept tab's failed answer comes with its retry button.
        const int before = s.log().count("onglets : ");
        QVERIFY2(press(QStringLiteral("toolTab5"), [&] {
                           return concepts() == 1 && s.log().count("onglets : ") > before
                               && placeOf(s.log(), QStringLiteral("retry")).has_value();
                       }),
                 tail().constData());
        // Asked again, the request hangs: the waiting bar shows and the retry button is gone.
        QVERIFY2(press(QStringLiteral("retry"),
                       [&] {
                           return concepts() == 2
                               && placeOf(s.log(), QStringLiteral("spinner")).has_value()
                               && !placeOf(s.log(), QStringLiteral("retry")).has_value();
                       }),
                 tail().constData());
        QVERIFY2(s.stopProgram(), "the program did not end");
    }

    // An English word with one row in the example file: its examples tab
    // shows that row, then the usage examples of its own dictionary entry
    // (WordNet's) that hold one of its forms, each as a sentence of its own.
    void definitionExamples()
    {
        // The fixtures' data, with an example file of one row for "water".
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QDir fixtures(QStringLiteral(ORLYN_TEST_DATA "/atspi"));
        for (const QString &name : fixtures.entryList(QDir::Files))
            QVERIFY(QFile::copy(fixtures.filePath(name), data.filePath(name)));
        {
            QFile ex(data.filePath(QStringLiteral("ex-fr.tsv")));
            QVERIFY(ex.open(QIODevice::WriteOnly));
            QVERIFY(ex.write("L'eau est froide ce matin.\tThe water is cold this morning.\n"
                             "Le chat dort.\tThe cat is sleeping on the bed.\n") > 0);
        }
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("Please water the garden today.")},
                                               {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("enMode"), qint64(0)}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        s.atspi.enter(s.desktop);
        const QString started = s.startProgram({}, data.path());
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const bool read = s.restOnce(s.text.centreOf(9), "→ en:water", 120000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(read, (s.log() + s.err).constData());
        QTRY_VERIFY_WITH_TIMEOUT(placeOf(s.log(), QStringLiteral("toolTab3")).has_value(), 30000);

        // The tab shows its first three rows: the file's, then the entry's in
        // its order, the senses of the class the sentence gives the word
        // (here a verb) first.
        const auto press = pressing(s);
        const qint64 pid = s.orlyn.processId();
        QVERIFY2(press(QStringLiteral("toolTab3"), [&] { return showsText(pid, QStringLiteral("Water the fields")); }),
                 qPrintable(AccessibleTree::describe(pid, 14)));
        QVERIFY(showsText(pid, QStringLiteral("The water is cold this morning.")));
        QVERIFY(showsText(pid, QStringLiteral("We watered the buffalo")));
        QVERIFY(!showsText(pid, QStringLiteral("they invaded our territorial waters")));
        // The file's row carries its French translation.
        QVERIFY(showsText(pid, QStringLiteral("L'eau est froide ce matin.")));
        QVERIFY(!showsText(pid, QStringLiteral("The cat is sleeping on the bed.")));
        QVERIFY2(s.stopProgram(), "the program did not end");
    }

private:
    // Starts the program against the AI service on a window reading « Ils
    // allaient au marché. » and rests once on "allaient": its bubble shows
    // the infinitive. Says what went wrong, or nothing.
    static QString startOnAllaient(OrlynSession &s, const FakeAIServer &ai)
    {
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("Ils allaient au marché.")},
                                               {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("productServer"), ai.base()},
                                                {QStringLiteral("aiProvider"), qint64(4)},
                                                {QStringLiteral("frMode"), qint64(0)},
                                                {QStringLiteral("enMode"), qint64(0)}});
        if (!missing.isEmpty())
            return missing;
        const QString started = s.startProgram();
        if (!started.isEmpty())
            return started;
        // The conjugation tables load after the start, with the French
        // sample read then, or with the first French word, which waits for
        // them: either way that word finds its infinitive.
        const bool read = s.restOnce(s.text.centreOf(7), "→ fr:aller", 120000);
        s.err += s.orlyn.readAllStandardError();
        if (!read)
            return QStringLiteral("the rest on « allaient » was not read as aller: ") + QString::fromUtf8(s.log().right(2000));
        if (!s.log().contains("conjugaison chargée"))
            return QStringLiteral("the conjugation tables did not load");
        return s.log().contains("→ fr:aller") ? QString() : QString::fromUtf8(s.log() + s.err);
    }

    static bool click(OrlynSession &s, QPoint p)
    {
        return s.xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())})
            && s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                          QStringLiteral("0")})
            && s.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }

    // Presses a named part of the tool tabs until `done`: the bubble grows
    // while its lines arrive and its parts move down, so a press that found
    // the part gone is made again where it stands now. A part is pressed once
    // the program has said where it stands and said nothing new for a second.
    static std::function<bool(const QString &, const std::function<bool()> &)> pressing(OrlynSession &s)
    {
        return [&s](const QString &name, const std::function<bool()> &done) {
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
                    if (!click(s, *at))
                        return false;
                }
                QTest::qWait(250);
            }
            return done();
        };
    }
};

QTEST_GUILESS_MAIN(OrlynToolTabsTest)
#include "tst_orlyntooltabs.moc"
