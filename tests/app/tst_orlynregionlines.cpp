#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "regiongestures.h"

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
#include <sched.h>
#include <cstring>

namespace {

// A line of Chinese as another application shows it, as pixels only.
const QString kLine = QStringLiteral("他见多识广，我们今天去北京大学图书馆看书。");
// What the region capture reads of it: the line without its closing stop.
const QString kRead = QStringLiteral("他见多识广，我们今天去北京大学图书馆看书");

QFont lineFont(int pixels)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(pixels);
    return f;
}

constexpr int kMargin = 30; // around the line, in its window

// A plain window painting the line: nothing in it can be read as text. It
// tells where the line lies on screen once it is painted.
class LineWindow : public QRasterWindow
{
public:
    explicit LineWindow(int pixels) : m_pixels(pixels) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(QRect(QPoint(), size()), QColor(0xfb, 0xfb, 0xfa));
        p.setPen(QColor(0x1a, 0x1a, 0x1a));
        p.setFont(lineFont(m_pixels));
        const QFontMetrics m(lineFont(m_pixels));
        p.drawText(QPoint(kMargin, kMargin + m.ascent()), kLine);
        if (!m_told) {
            m_told = true;
            const QRect r(geometry().topLeft() + QPoint(kMargin, kMargin), QSize(m.horizontalAdvance(kLine), m.height()));
            QTextStream(stdout) << "at " << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n'
                                << "shown" << Qt::endl;
        }
    }

private:
    int m_pixels;
    bool m_told = false;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString n(int v)
{
    return QString::number(v);
}

// The first processor this process may run on.
int firstProcessor()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set))
                return cpu;
    return 0;
}

// The lines the region capture logged since `offset` of the log.
QStringList regionReads(const QByteArray &log, qsizetype offset)
{
    QStringList reads;
    for (const QByteArray &line : log.mid(offset).split('\n'))
        if (const qsizetype at = line.indexOf("zone : lu "); at >= 0)
            reads << QString::fromUtf8(line.mid(at));
    return reads;
}

} // namespace

// A line of Chinese read by the region capture of the real program, ten
// drags in a row on one start: each reads the same line, with the two
// languages of a new reader on and with six, small text and large, the
// line's window high on the screen and low, and with the program held to one
// core. The passes of one capture read the one image at once; none may spoil
// another's, stall another's, nor end the program.
class OrlynRegionLinesTest : public QObject
{
    Q_OBJECT

    HeadlessDesktop m_desktop;
    QProcess m_orlyn;
    QByteArray m_err;
    QString m_log;

    QList<QRect> bubbles()
    {
        QList<QRect> found = visibleWindowsOf(m_desktop, m_orlyn.processId());
        found.removeIf([](const QRect &r) { return r.width() >= 1280 || r.width() <= 1 || r.height() <= 1; });
        return found;
    }
    QString ended()
    {
        m_err += m_orlyn.readAllStandardError();
        return QStringLiteral("the program ended (%1 %2): %3")
            .arg(m_orlyn.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed, signal") : QStringLiteral("exit"))
            .arg(m_orlyn.exitCode())
            .arg(QString::fromUtf8(m_err.right(2000)));
    }
    void stopProgram()
    {
        if (m_orlyn.state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(m_orlyn.processId()), SIGTERM);
            m_orlyn.waitForFinished(15000);
        }
    }

private slots:
    void initTestCase()
    {
        const QString missing = m_desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(QDir(m_desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        m_log = m_desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");
    }

    void tenDragsReadTheLine_data()
    {
        QTest::addColumn<bool>("six");       // six languages on, else two
        QTest::addColumn<int>("pixels");     // the text's size
        QTest::addColumn<int>("windowTop");  // where its window stands
        QTest::addColumn<bool>("oneCore");   // the program held to one processor
        QTest::addRow("two languages, 18 px, upper half") << false << 18 << 120 << false;
        QTest::addRow("two languages, 40 px, lower half") << false << 40 << 560 << false;
        QTest::addRow("six languages, 18 px, lower half") << true << 18 << 600 << false;
        QTest::addRow("six languages, 40 px, upper half") << true << 40 << 60 << false;
        QTest::addRow("two languages, 18 px, upper half, one core") << false << 18 << 200 << true;
    }
    void tenDragsReadTheLine()
    {
        QFETCH(bool, six);
        QFETCH(int, pixels);
        QFETCH(int, windowTop);
        QFETCH(bool, oneCore);

        // The languages read, as the settings window stores them.
        {
            JsonUserDefaults defaults(m_desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("debugLog"), true);
            defaults.setObject(QStringLiteral("consent.stats"), false);
            const QStringList on = six ? QStringList{"zh", "fr", "en", "ja", "ru", "th"} : QStringList{"zh", "fr"};
            for (const QString &code : QStringList{"zh", "fr", "en", "th", "ja", "ru", "pl"})
                defaults.setObject(code + QStringLiteral("Mode"), qint64(on.contains(code) ? 0 : 2));
            defaults.flush();
        }

        QProcess *page = m_desktop.startProcess(QCoreApplication::applicationFilePath(),
                                                {QStringLiteral("--line"), n(pixels), n(80), n(windowTop)},
                                                m_desktop.environment());
        QVERIFY(page && page->waitForStarted());
        QByteArray out;
        while (!out.contains("shown") && page->waitForReadyRead(30000))
            out += page->readAllStandardOutput();
        QVERIFY2(out.contains("shown"), "the line's window did not show");
        QRect line;
        for (const QByteArray &l : out.split('\n')) {
            const QList<QByteArray> v = l.split(' ');
            if (v.size() == 5 && v.first() == "at")
                line = QRect(v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt());
        }
        QVERIFY(!line.isEmpty());

        // The program as a user starts it: its reading threads as many as
        // the machine gives.
        QProcessEnvironment env = m_desktop.environment();
        env.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/regionprogram"));
        env.remove(QStringLiteral("OMP_THREAD_LIMIT"));
        m_err.clear();
        m_orlyn.setProcessEnvironment(env);
        if (oneCore) {
            // As on a machine of one core: every thread of the program on
            // the first processor this test may use.
            m_orlyn.start(QStringLiteral("taskset"),
                          {QStringLiteral("--cpu-list"), QString::number(firstProcessor()), QStringLiteral(ORLYN_PROGRAM)});
        } else {
            m_orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        }
        QVERIFY2(m_orlyn.waitForStarted(10000), qPrintable(m_orlyn.errorString()));
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!m_err.contains("Orlyn: started") && m_orlyn.state() == QProcess::Running && !started.hasExpired()) {
            m_orlyn.waitForReadyRead(1000);
            m_err += m_orlyn.readAllStandardError();
        }
        QVERIFY2(m_err.contains("Orlyn: started"), m_err.constData());
        QTRY_VERIFY_WITH_TIMEOUT(bubbles().isEmpty(), 60000);

        // Each capture starts with the pointer in the other half of the
        // screen, where its bubble opens, away from the line.
        const QPoint start(900, line.center().y() < 400 ? 680 : 100);
        const QString expected = QStringLiteral("zone : lu %1 car. « %2 »").arg(kRead.size()).arg(kRead.left(10));
        for (int drag = 1; drag <= 10; ++drag) {
            const qsizetype logBefore = readAll(m_log).size();
            QVERIFY(xdotool(m_desktop, {QStringLiteral("mousemove"), n(start.x()), n(start.y())}));
            QVERIFY2(startRegionCapture(m_desktop, m_orlyn, 120000), qPrintable(QStringLiteral("capture %1: ").arg(drag) + ended()));
            QVERIFY(dragOver(m_desktop, line));
            QTRY_VERIFY2_WITH_TIMEOUT(!regionReads(readAll(m_log), logBefore).isEmpty()
                                          || m_orlyn.state() != QProcess::Running,
                                      "nothing read", 120000);
            QVERIFY2(m_orlyn.state() == QProcess::Running, qPrintable(QStringLiteral("capture %1: ").arg(drag) + ended()));
            QCOMPARE(regionReads(readAll(m_log), logBefore), QStringList{expected});
        }
        stopProgram();
        page->terminate();
        page->waitForFinished(5000);
    }

    void cleanup() { stopProgram(); }

    void cleanupTestCase() { m_desktop.stop(); }
};

int main(int argc, char *argv[])
{
    if (argc > 4 && std::strcmp(argv[1], "--line") == 0) {
        QGuiApplication app(argc, argv);
        const int pixels = std::atoi(argv[2]);
        LineWindow w(pixels);
        w.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        const QFontMetrics m(lineFont(pixels));
        w.setGeometry(std::atoi(argv[3]), std::atoi(argv[4]), m.horizontalAdvance(kLine) + 2 * kMargin,
                      m.height() + 2 * kMargin);
        w.show();
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    OrlynRegionLinesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orlynregionlines.moc"
