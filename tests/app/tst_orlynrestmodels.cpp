#include "orlynsession.h"
#include "processmemory.h"
#include "tesseractengines.h"

#include <QLineF>
#include <QTest>
#include <optional>

namespace {

constexpr int kWaitMs = 60000;
// What the recognition models of the rests' passes hold (both Chinese
// scripts' and English, about 110 MiB), as a lower bound, and how much the
// program may grow by without them in a few seconds of a session.
constexpr double kModelsMiB = 50;
constexpr double kMarginMiB = 25;

} // namespace

// Rests of the pointer on what holds no word, with the real program, beside
// a GTK label with no accessibility (its text is only pixels): a rest on the
// desktop's flat background beside a window loads no recognition model;
// models loaded by a rest on ink that forms no word are given back soon
// after, not after the minute they are kept for rests on text; models that
// just read a word are kept for the next rest.
class OrlynRestModelsTest : public QObject
{
    Q_OBJECT

    // When the label of pixels shows: before the program starts, as when the
    // user starts it beside the window they read, or once its preparations
    // are over.
    enum class Label { first, later };

    // The desktop, the label of `line` in `size` px characters at `at`,
    // `width` wide, and the program with the languages it turns on by itself
    // (Chinese and English) unless `preferences` say otherwise, its
    // start-up's preparations over, no model loaded. The label's
    // characters, none when a step failed (said in `missing`).
    static QList<QRectF> start(OrlynSession &s, const QString &line, int size, QPoint at, int width, QString &missing,
                               Label label = Label::first, const QVariantMap &preferences = {})
    {
        QVariantMap stored{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                           {QStringLiteral("welcome181"), true}};
        stored.insert(preferences);
        missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("我")}, stored);
        QList<QRectF> chars;
        if (missing.isEmpty() && label == Label::first)
            chars = openLabel(s, line, size, at, width, missing);
        if (missing.isEmpty())
            missing = s.startProgram();
        if (missing.isEmpty() && !QTest::qWaitFor([&] { return s.log().contains("lecture préparée"); }, kWaitMs))
            missing = QStringLiteral("the languages were not prepared: ") + QString::fromUtf8(s.log());
        // A window of pixels on screen loads nothing until the pointer
        // goes there.
        if (missing.isEmpty() && s.log().contains("modèles en chargement"))
            missing = QStringLiteral("models loaded before the pointer moved: ") + QString::fromUtf8(s.log());
        if (missing.isEmpty() && label == Label::later)
            chars = openLabel(s, line, size, at, width, missing);
        return missing.isEmpty() ? chars : QList<QRectF>();
    }

    // The label, off the accessibility bus: its text is only pixels.
    static QList<QRectF> openLabel(OrlynSession &s, const QString &line, int size, QPoint at, int width,
                                   QString &missing)
    {
        QProcessEnvironment offTheBus = s.desktop.environment();
        offTheBus.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        QStringList label{QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), line};
        for (const int n : {size, at.x(), at.y(), width})
            label << QString::number(n);
        const AtspiSession::Window shown = s.atspi.openWindow(QStringLiteral("/usr/bin/python3"), label, offTheBus);
        if (!shown.process || shown.chars.size() != line.size()) {
            missing = QStringLiteral("the label did not show (python3-gi is needed)");
            return {};
        }
        return shown.chars;
    }

    // The languages whose models a move onto a window of pixels loads, as
    // its log line tells them; none when it tells of none within the wait.
    static QStringList preparedFor(const OrlynSession &s, int waitMs = kWaitMs)
    {
        static const QRegularExpression line(QStringLiteral("pixels en vue : modèles en chargement \\(([^)]*)\\)"));
        QRegularExpressionMatch found;
        (void)QTest::qWaitFor([&] { return (found = line.match(QString::fromUtf8(s.log()))).hasMatch(); }, waitMs);
        return found.hasMatch() ? found.captured(1).split(QStringLiteral(", ")) : QStringList();
    }

    // Where the pointer came to a rest in `label`, away from the word glided
    // to, before the models were first loaded, as the part `log` of the
    // program's log tells; none when it did not.
    static std::optional<QPoint> restOnTheWay(const QByteArray &log, const QRect &label, QPointF word)
    {
        static const QRegularExpression rest(QStringLiteral("survol : pause en (-?\\d+),(-?\\d+)"));
        const QString text = QString::fromUtf8(log);
        const qsizetype loaded = text.indexOf(QStringLiteral("modèles en chargement"));
        for (auto it = rest.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (loaded >= 0 && m.capturedStart() > loaded)
                break;
            const QPoint p(m.captured(1).toInt(), m.captured(2).toInt());
            if (label.contains(p) && QLineF(p, word).length() > 3)
                return p;
        }
        return std::nullopt;
    }

    static QString figures(double before, double read, double now, qint64 pid)
    {
        return QStringLiteral("%1 MiB before the rest, %2 once read, %3 now (%4)")
            .arg(before, 0, 'f', 1)
            .arg(read, 0, 'f', 1)
            .arg(now, 0, 'f', 1)
            .arg(ProcessMemory::largestMappings(pid));
    }

private slots:
    // The subtitle-sized line of the cycle of use near the bottom of the
    // screen, the pointer on the dark desktop right of its window, in the
    // line's rows: the capture around the pointer holds the window's page.
    void aRestOnTheFlatDesktopLoadsNoModel()
    {
        OrlynSession s;
        QString missing;
        const QList<QRectF> chars =
            start(s, QStringLiteral("Bonjour Marie, où vas-tu ce soir ?"), 32, QPoint(420, 684), 600, missing);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const qint64 pid = s.orlyn.processId();
        const QPointF beside(qMax(1200.0, chars.last().right() + 160), chars.last().center().y());
        QVERIFY2(beside.x() < 1275, "the line reaches the screen's edge");
        const double before = ProcessMemory::settledMiB(pid);
        QVERIFY2(s.restOnce(beside, "→ rien", kWaitMs), s.log().constData());
        const double after = ProcessMemory::settledMiB(pid);
        QVERIFY2(after <= before + kMarginMiB, qPrintable(figures(before, after, after, pid)));
        QVERIFY(s.stopProgram());
    }

    // The start opens neither the recognition library nor a model, nor
    // does a move to the desktop's background: the first rest on a label
    // of pixels opened later loads them.
    void theStartLoadsNoRecognition()
    {
        OrlynSession s;
        QString missing;
        const QList<QRectF> chars =
            start(s, QStringLiteral("我在图书馆看书。"), 28, QPoint(100, 300), 420, missing, Label::later);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const qint64 pid = s.orlyn.processId();
        const double open = ProcessMemory::settledMiB(pid);
        // On the dark desktop, far from the label: a rest there reads no pixels.
        QVERIFY(s.moveTo(QPointF(1200, 700)));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        const double moved = ProcessMemory::settledMiB(pid);
        QVERIFY2(moved <= open + kMarginMiB, qPrintable(figures(open, moved, moved, pid)));
        QVERIFY2(!s.log().contains("modèles en chargement"), s.log().constData());
        QVERIFY2(!ProcessMemory::mapsFile(pid, "libtesseract.so"), qPrintable(ProcessMemory::largestMappings(pid)));
        QVERIFY2(s.restOnce(chars.at(2).center(), "→ zh:图书馆", kWaitMs), s.log().constData());
        QVERIFY(ProcessMemory::mapsFile(pid, "libtesseract.so"));
        const double read = ProcessMemory::settledMiB(pid);
        QVERIFY2(read >= moved + kModelsMiB, qPrintable(figures(moved, read, read, pid)));
        QVERIFY(s.stopProgram());
    }

    // A window of pixels on screen as the program starts loads nothing;
    // the pointer moving onto it has the models a first rest there answers
    // with load, of the languages read on a rest and no other, the first
    // Latin one read among them.
    void aMoveOntoAWindowOfPixelsPreparesItsModels_data()
    {
        QTest::addColumn<QVariantMap>("preferences");
        QTest::addColumn<QStringList>("languages");
        QTest::addRow("the languages as they come") << QVariantMap() << QStringList{"zh-Hans", "zh-Hant", "en-US"};
        QTest::addRow("Chinese off") << QVariantMap{{QStringLiteral("zhMode"), 2}} << QStringList{"en-US"};
        QTest::addRow("Chinese off, French on") << QVariantMap{{QStringLiteral("zhMode"), 2}, {QStringLiteral("enMode"), 2},
                                                              {QStringLiteral("frMode"), 0}}
                                               << QStringList{"fr-FR"};
        QTest::addRow("Japanese read on the hold key only")
            << QVariantMap{{QStringLiteral("jaMode"), 1}, {QStringLiteral("zhScript"), 1}}
            << QStringList{"zh-Hans", "en-US"};
        QTest::addRow("Japanese on, the script chosen")
            << QVariantMap{{QStringLiteral("jaMode"), 0}, {QStringLiteral("zhScript"), 1}}
            << QStringList{"zh-Hans", "ja-JP", "en-US"};
    }
    void aMoveOntoAWindowOfPixelsPreparesItsModels()
    {
        QFETCH(QVariantMap, preferences);
        QFETCH(QStringList, languages);
        // The longest rest a user may set before a read: the glide's steps
        // stall on a busy machine, and a stall longer than the rest delay is
        // a rest on the way, whose read loads the models itself.
        preferences.insert(QStringLiteral("delay"), 0.5);
        const QString line = QStringLiteral("我在图书馆看书。");
        const QPoint at(100, 300);
        const int width = 420;
        QStringList prepared;
        // A start whose glide still came to a rest on the label before
        // any preparation proves nothing either way: the program starts
        // again, three times at most.
        for (int attempt = 0; attempt < 3; ++attempt) {
            OrlynSession s;
            QString missing;
            const QList<QRectF> chars = start(s, line, 28, at, width, missing, Label::first, preferences);
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
            QVERIFY(s.moveTo(QPointF(1200, 700)));
            const qsizetype glideFrom = s.log().size();
            QVERIFY(s.glide(QPointF(1200, 700), chars.at(2).center()));
            prepared = preparedFor(s);
            const QRect label(at, QPoint(at.x() + width, qRound(chars.last().bottom()) + 30));
            const std::optional<QPoint> stopped = restOnTheWay(s.log().mid(glideFrom), label, chars.at(2).center());
            if (prepared.isEmpty() && stopped) {
                qInfo("the glide came to a rest at %d,%d on the label before any preparation: started again",
                      stopped->x(), stopped->y());
                continue;
            }
            prepared.sort();
            languages.sort();
            if (prepared != languages)
                qInfo().noquote() << s.log().right(4000);
            QVERIFY(s.stopProgram());
            break;
        }
        QCOMPARE(prepared, languages);
    }

    // The pointer on its way onto a window that is only pixels has the
    // recognition models start loading before it rests there; on its way
    // to a window with accessible text, or to the desktop's background,
    // nothing loads.
    void aMoveOntoPixelTextPreparesItsModels()
    {
        OrlynSession s;
        QString missing;
        const QList<QRectF> chars = start(s, QStringLiteral("我在图书馆看书。"), 28, QPoint(100, 300), 420, missing);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QByteArray prepared("pixels en vue");
        QVERIFY2(s.restOnce(s.text.centreOf(0), "→ zh:我", kWaitMs), s.log().constData());
        QVERIFY2(s.restOnce(QPointF(1200, 700), "→ rien", kWaitMs), s.log().constData());
        QVERIFY2(!s.log().contains(prepared), s.log().constData());
        QVERIFY2(s.restOnce(chars.at(2).center(), "→ zh:图书馆", kWaitMs), s.log().constData());
        const QByteArray log = s.log();
        const qsizetype preparedAt = log.indexOf(prepared);
        QVERIFY2(preparedAt >= 0, log.right(700).constData());
        QVERIFY2(preparedAt < log.indexOf("zh:图书馆"), log.right(700).constData());
        QVERIFY(s.stopProgram());
    }

    // A line of letters that form no word, then a Chinese line: the rest on
    // the first loads the models and reads nothing, and they go back within
    // seconds; the rest on 图书馆 reads its word with them, and they are held
    // past that short pause, for the next rest on the line.
    void modelsAreKeptWhileTheyReadWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("at");        // the character rested on
        QTest::addColumn<QByteArray>("read"); // how the read ends
        QTest::addRow("letters that form no word") << QStringLiteral("qxzv wkjq bvrx") << 5 << QByteArray("rien");
        QTest::addRow("a Chinese word") << QStringLiteral("我在图书馆看书。") << 2 << QByteArray("zh:图书馆");
    }
    void modelsAreKeptWhileTheyReadWords()
    {
        QFETCH(QString, line);
        QFETCH(int, at);
        QFETCH(QByteArray, read);
        const bool word = read != "rien";
        OrlynSession s;
        QString missing;
        const QList<QRectF> chars = start(s, line, 28, QPoint(100, 300), 420, missing);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const qint64 pid = s.orlyn.processId();
        const double before = ProcessMemory::settledMiB(pid);
        QVERIFY2(s.restOnce(chars.at(at).center(), "→ " + read, kWaitMs), s.log().constData());
        const double loaded = ProcessMemory::settledMiB(pid);
        // The rest read the pixels with the models: else this proves nothing.
        QVERIFY2(loaded >= before + kModelsMiB, qPrintable(figures(before, loaded, loaded, pid)));
        if (!word) {
            // Well before the minute models that read words are kept for;
            // what the read built for the line's language stays.
            const int soon = int(TesseractEngines::kKeptAfterNothing.count()) + 20000;
            QVERIFY(soon < TesseractEngines::kKeptIdle.count());
            const bool back =
                QTest::qWaitFor([&] { return ProcessMemory::residentMiB(pid) <= loaded - kModelsMiB; }, soon);
            QVERIFY2(back, qPrintable(figures(before, loaded, ProcessMemory::residentMiB(pid), pid)));
        } else {
            // Nothing the program tells to wait on: past the short pause.
            QTest::qWait(int(TesseractEngines::kKeptAfterNothing.count()) + 5000);
            const double held = ProcessMemory::residentMiB(pid);
            QVERIFY2(held >= loaded - kMarginMiB, qPrintable(figures(before, loaded, held, pid)));
            // Away from the bubble, then on the next character of the word.
            QVERIFY(s.moveTo(QPointF(1200, 700)));
            QVERIFY2(s.restOnce(chars.at(at + 1).center(), "→ " + read, kWaitMs), s.log().constData());
        }
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynRestModelsTest)

#include "tst_orlynrestmodels.moc"
