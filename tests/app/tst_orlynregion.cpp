#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "tesseractrecognizer.h"
#include "regiongestures.h"
#include "x11screencapture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTest>
#include <QTextStream>
#include <csignal>
#include <cstring>

namespace {

// The texts another application shows as pixels only, and where.
struct Shown
{
    QString text;
    QPoint baseline; // in the window
};
const QList<Shown> kShown{{QStringLiteral("Bonjour"), {40, 70}},
                          {QStringLiteral("Bonjour Marie, ça va ?"), {40, 190}}};
const QRect kWindow(100, 100, 700, 260);
constexpr int kPixels = 32;

QFont shownFont()
{
    QFont f(QStringLiteral("Noto Sans"));
    f.setPixelSize(kPixels);
    return f;
}

// The texts' rectangles on screen.
QRect onScreen(const Shown &s)
{
    const QFontMetrics m(shownFont());
    return QRect(kWindow.topLeft() + s.baseline - QPoint(0, m.ascent()),
                 QSize(m.horizontalAdvance(s.text), m.height()));
}

// A plain window painting the texts: nothing in it can be read as text.
class PixelWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(QRect(QPoint(), size()), QColor(0xfb, 0xfb, 0xfa));
        p.setPen(QColor(0x1a, 0x1a, 0x1a));
        p.setFont(shownFont());
        for (const Shown &s : kShown)
            p.drawText(s.baseline, s.text);
        if (!m_told) {
            m_told = true;
            QTextStream out(stdout);
            for (const Shown &s : kShown) {
                const QRect r = onScreen(s);
                out << "at " << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
            }
            out << "shown" << Qt::endl;
        }
    }

private:
    bool m_told = false;
};

QByteArray clipboard(const HeadlessDesktop &desktop)
{
    QProcess p;
    p.setProcessEnvironment(desktop.environment());
    p.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    return p.waitForFinished(30000) ? p.readAllStandardOutput() : QByteArray();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString n(int v)
{
    return QString::number(v);
}

} // namespace

// Translating a region of the screen with the real program: the hot key
// brings up the rubber band, a drag over text that exists only as pixels
// opens the bubble of what is written there, pinned; giving up opens
// nothing; the user's clipboard is never touched.
class OrlynRegionTest : public QObject
{
    Q_OBJECT

    HeadlessDesktop m_desktop;
    QProcess m_orlyn;
    QByteArray m_err;
    QString m_log;
    QString m_journal;
    QProcess *m_holder = nullptr;
    QList<QRect> m_shown; // where the texts lie on screen

    // The program's visible windows.
    QList<QRect> windows() { return visibleWindowsOf(m_desktop, m_orlyn.processId()); }
    bool bandShown() { return regionBandShown(m_desktop, m_orlyn); }
    // The text of the one bubble shown, as the screen shows it.
    QString bubbleText()
    {
        const QList<QRect> shown = bubbles();
        if (shown.size() != 1)
            return {};
        static X11ScreenCapture screen;
        static TesseractRecognizer recognizer;
        QStringList words;
        const TextRecognizer::Block block =
            recognizer.recognizeBlock(screen.capture(QRectF(shown.first()), 1.0), {QStringLiteral("fr-FR")});
        for (const TextRecognizer::Line &line : block.lines)
            for (const TextRecognizer::Word &w : line.words)
                words << w.text;
        return words.join(QLatin1Char(' ')).toLower();
    }
    QList<QRect> bubbles()
    {
        QList<QRect> found = windows();
        found.removeIf([](const QRect &r) { return r.width() >= 1280 || r.width() <= 1 || r.height() <= 1; });
        return found;
    }
    bool startCapture() { return startRegionCapture(m_desktop, m_orlyn, 60000); }
    bool drag(const QRect &over) { return dragOver(m_desktop, over); }

private slots:
    void initTestCase()
    {
        const QString missing = m_desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // This test reads the session's screen too.
        qputenv("DISPLAY", m_desktop.display().toLocal8Bit());

        // The user's clipboard, held by another program.
        m_holder = m_desktop.startProcess(QStringLiteral("xclip"),
                                          {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                           QStringLiteral("clipboard"), QStringLiteral("-i")},
                                          m_desktop.environment());
        QVERIFY2(m_holder && m_holder->waitForStarted(), "xclip is needed (package xclip)");
        m_holder->write("le texte copié avant");
        m_holder->closeWriteChannel();
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(m_desktop), QByteArray("le texte copié avant"), 30000);

        QProcess *page = m_desktop.startProcess(QCoreApplication::applicationFilePath(), {QStringLiteral("--pixels")},
                                                m_desktop.environment());
        QVERIFY(page && page->waitForStarted());
        QByteArray out;
        while (!out.contains("shown") && page->waitForReadyRead(30000))
            out += page->readAllStandardOutput();
        QVERIFY2(out.contains("shown"), "the text window did not show");
        for (const QByteArray &line : out.split('\n')) {
            const QList<QByteArray> v = line.split(' ');
            if (v.size() == 5 && v.first() == "at")
                m_shown << QRect(v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt());
        }
        QCOMPARE(m_shown.size(), kShown.size());

        // The diagnostic log on, in its folder; the small dictionaries of the fixtures.
        QVERIFY(QDir(m_desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        QVERIFY(QDir(m_desktop.home()).mkpath(QStringLiteral(".config/Orlyn")));
        {
            JsonUserDefaults defaults(m_desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("debugLog"), true);
            // The statistics question answered: its window opens 25 s into a
            // first start, and a run slowed by load met it as a second bubble.
            defaults.setObject(QStringLiteral("consent.stats"), false);
            defaults.flush();
        }
        m_log = m_desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");
        m_journal = m_desktop.home() + QStringLiteral("/.local/share/Orlyn/journal-mots.tsv");

        QProcessEnvironment env = m_desktop.environment();
        env.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/regionprogram"));
        m_orlyn.setProcessEnvironment(env);
        m_orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        QVERIFY2(m_orlyn.waitForStarted(10000), qPrintable(m_orlyn.errorString()));
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!m_err.contains("Orlyn: started") && m_orlyn.state() == QProcess::Running && !started.hasExpired()) {
            m_orlyn.waitForReadyRead(1000);
            m_err += m_orlyn.readAllStandardError();
        }
        QVERIFY2(m_err.contains("Orlyn: started"), m_err.constData());
        // Whatever the program shows as it starts is gone first.
        QTRY_VERIFY_WITH_TIMEOUT(bubbles().isEmpty(), 60000);
    }

    // Escape, or a click without a drag, ends the capture: nothing is read
    // and no bubble opens.
    void givingUpOpensNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addRow("escape") << true;
        QTest::addRow("a click without drag") << false;
    }
    void givingUpOpensNothing()
    {
        QFETCH(bool, escape);
        QVERIFY2(startCapture(), m_err.constData());
        // Away from the text, which the pointer resting there would read.
        const QPoint at(900, 600);
        if (escape)
            QVERIFY(xdotool(m_desktop, {QStringLiteral("mousemove"), n(at.x()), n(at.y()), QStringLiteral("key"),
                                    QStringLiteral("Escape")}));
        else
            QVERIFY(xdotool(m_desktop, {QStringLiteral("mousemove"), n(at.x()), n(at.y()), QStringLiteral("click"),
                                    QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!bandShown(), 30000);
        QVERIFY(bubbles().isEmpty());
        QVERIFY(!readAll(m_log).contains("zone : lu"));
        QCOMPARE(clipboard(m_desktop), QByteArray("le texte copié avant"));
    }

    // A word opens its entry; a sentence the sentence bubble with its line.
    // Either is pinned: the pointer resting elsewhere leaves it open.
    void dragOverPixelText_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QString>("inBubble");
        QTest::addRow("a word") << 0 << QByteArray("zone : lu 7 car. « Bonjour »") << "bonjour";
        QTest::addRow("a sentence") << 1 << QByteArray("zone : lu 22 car. « Bonjour Ma »") << "marie, ça va";
    }
    void dragOverPixelText()
    {
        QFETCH(int, shown);
        QFETCH(QByteArray, read);
        QFETCH(QString, inBubble);
        const QByteArray logBefore = readAll(m_log);
        // The capture begins with the pointer on a blank part of the screen.
        const QPoint start(900, 600);
        QVERIFY(xdotool(m_desktop, {QStringLiteral("mousemove"), n(start.x()), n(start.y())}));
        QVERIFY2(startCapture(), m_err.constData());
        QVERIFY(drag(m_shown.at(shown)));
        QTRY_VERIFY_WITH_TIMEOUT(readAll(m_log).mid(logBefore.size()).contains(read), 60000);
        // One bubble, beside where the capture began.
        const auto besideStart = [&] {
            const QList<QRect> shownNow = bubbles();
            return shownNow.size() == 1 && shownNow.first().adjusted(-150, -150, 150, 150).contains(start);
        };
        QTRY_VERIFY_WITH_TIMEOUT(besideStart(), 60000);
        // What the bubble shows, read off the screen.
        QTRY_VERIFY2_WITH_TIMEOUT(bubbleText().contains(inBubble), qPrintable(bubbleText()), 30000);
        if (shown == 0) {
            // The entry's bubble stays long enough to count the word as seen.
            QTRY_VERIFY_WITH_TIMEOUT(readAll(m_journal).toLower().contains("bonjour"), 30000);
        } else {
            QVERIFY(!readAll(m_journal).toLower().contains("marie"));
        }
        // Pinned: the next capture, which closes an unpinned bubble as it
        // begins, leaves it; given up, it still leaves it.
        const QList<QRect> shownBubble = bubbles();
        QVERIFY2(startCapture(), m_err.constData());
        QCOMPARE(bubbles(), shownBubble);
        QVERIFY(xdotool(m_desktop, {QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!bandShown(), 30000);
        QCOMPARE(bubbles(), shownBubble);
        QCOMPARE(clipboard(m_desktop), QByteArray("le texte copié avant"));
        QCOMPARE(m_holder->state(), QProcess::Running); // still the clipboard's owner
    }

    void cleanupTestCase()
    {
        if (m_orlyn.state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(m_orlyn.processId()), SIGTERM);
            QVERIFY(m_orlyn.waitForFinished(15000));
        }
        m_desktop.stop();
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--pixels") == 0) {
        QGuiApplication app(argc, argv);
        PixelWindow w;
        w.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        w.setGeometry(kWindow);
        w.show();
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    OrlynRegionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orlynregion.moc"
