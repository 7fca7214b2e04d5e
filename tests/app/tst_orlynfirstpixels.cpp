#include "orlynsession.h"
#include "pixelsonly.h"

#include <QTest>

namespace {

// The GTK label of the saved window captures: a line with no accessibility
// (as on a desktop whose accessibility bus is off). Its characters are 28 px
// wide; 图 is this far from the label's top left.
const QString kLabelScript = QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py");
const QString kLine = QStringLiteral("我在图书馆看书。");
const QPointF kLibraryInLabel(167, 40);

} // namespace

// A first start on a desktop whose accessibility bus is off, a common
// default: the welcome card asks for accessibility and stands open, and a
// word shown only as pixels is read from them all the same.
class OrlynFirstPixelsTest : public QObject
{
    Q_OBJECT

private slots:
    // The label on the dark desktop, in the middle of the screen or by its
    // edges, where the capture around the pointer holds more desktop than
    // label; or just below the welcome card.
    void aFirstStartWithoutAccessibilityReadsPixels_data()
    {
        QTest::addColumn<QPoint>("labelAt");
        QTest::addRow("middle of the screen") << QPoint(400, 450);
        QTest::addRow("top left corner") << QPoint(0, 0);
        QTest::addRow("bottom right corner") << QPoint(860, 720);
        QTest::addRow("just below the welcome card") << QPoint(860, 300);
    }
    void aFirstStartWithoutAccessibilityReadsPixels()
    {
        QFETCH(QPoint, labelAt);
        const QPointF onLibrary = QPointF(labelAt) + kLibraryInLabel;
        OrlynSession s;
        // The desktop alone: no accessibility bus is started.
        const QString missing = s.desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(QDir(s.desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        {
            // A fresh home: the welcome not seen yet. The statistics question
            // stays answered and the outside services closed, as on every
            // test desktop; the diagnostic log shows the reads.
            JsonUserDefaults defaults(s.desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.remove(QStringLiteral("welcome181"));
            defaults.setObject(QStringLiteral("debugLog"), true);
            defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
            defaults.flush();
        }
        QProcessEnvironment env = s.desktop.environment();
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        QProcess *label = s.desktop.startProcess(QStringLiteral("/usr/bin/python3"),
                                                 {kLabelScript, kLine, QStringLiteral("28"), QString::number(labelAt.x()),
                                                  QString::number(labelAt.y())},
                                                 env);
        QVERIFY2(label && label->waitForStarted(30000), "python3-gi is needed");
        // Drawn before anything rests on it, as a user sees the word first:
        // a loaded machine starts the label late.
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        QVERIFY2(QTest::qWaitFor([&] { return PixelsOnly::inkAt(onLibrary); }, 60000), "the label was not drawn");

        // The program on the desktop's session bus, where no accessibility
        // bus is to be had.
        QProcessEnvironment programEnv = s.desktop.environment();
        programEnv.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/atspi"));
        programEnv.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        programEnv.remove(QStringLiteral("LANGUAGE"));
        programEnv.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        s.orlyn.setProcessEnvironment(programEnv);
        s.orlyn.start(s.program, {});
        QVERIFY2(s.orlyn.waitForStarted(10000), qPrintable(s.orlyn.errorString()));
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!s.err.contains("Orlyn: started") && s.orlyn.state() == QProcess::Running && !started.hasExpired()) {
            s.orlyn.waitForReadyRead(1000);
            s.err += s.orlyn.readAllStandardError();
        }
        QVERIFY2(s.err.contains("Orlyn: started"), s.err.constData());

        // The welcome card stands open, and still: it slides into place,
        // and a rest while it passes over the label reads the card.
        QByteArray card;
        const auto cardOpen = [&] {
            for (const OrlynSession::Shown &w : s.windows())
                if (w.title == u"Bienvenue dans Orlyn")
                    card = w.id;
            return !card.isEmpty();
        };
        // Waited for until first seen: Qt's own wait asks once more after.
        QVERIFY(QTest::qWaitFor(cardOpen, 60000));
        QVERIFY2(s.stillWindow(card), qPrintable(s.describeWindows()));

        // Resting on 图 reads its word from the pixels, and its bubble shows
        // beside it.
        const QPoint word = onLibrary.toPoint();
        const auto bubbleNear = [&] {
            const QList<OrlynSession::Shown> shown = s.windows();
            return std::any_of(shown.cbegin(), shown.cend(), [&](const OrlynSession::Shown &w) {
                return w.title != u"Bienvenue dans Orlyn" && w.frame.adjusted(-150, -150, 150, 150).contains(word) &&
                       !w.frame.contains(word);
            });
        };
        // One rest: on a loaded machine the first read, which loads the
        // models, outlasts the rest delay many times, and still comes.
        const bool read = s.restOnce(onLibrary, "→ zh:图书馆", 120000);
        const bool near = read && QTest::qWaitFor(bubbleNear, 30000);
        s.err += s.orlyn.readAllStandardError();
        QByteArray shown;
        for (const OrlynSession::Shown &w : s.windows())
            shown += QStringLiteral("%1 at %2,%3 %4x%5\n")
                         .arg(w.title)
                         .arg(w.frame.x())
                         .arg(w.frame.y())
                         .arg(w.frame.width())
                         .arg(w.frame.height())
                         .toUtf8();
        QVERIFY2(read, (shown + s.log() + s.err).constData());
        QVERIFY2(near, (shown + s.log()).constData());
        // Every read of the line gave the word as drawn: never 回 for 图,
        // nor its traditional form.
        for (const QByteArray &line : s.log().split('\n')) {
            if (line.contains("→ zh:"))
                QVERIFY2(line.contains("→ zh:图书馆 "), line.constData());
        }
        // The card was still open while the word was read.
        QVERIFY(cardOpen());
    }
};

QTEST_GUILESS_MAIN(OrlynFirstPixelsTest)

#include "tst_orlynfirstpixels.moc"
