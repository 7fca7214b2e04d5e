#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "x11testclient.h"

#include <QTest>
#include <csignal>
#include <xkbcommon/xkbcommon-keysyms.h>

// The real program under a private X session with a US 104-key keyboard:
// its hot keys (Control+Alt+key) act from whichever application has the
// keyboard, and leave Alt+letter to the applications.
class OrlynHotKeysTest : public QObject
{
    Q_OBJECT

    HeadlessDesktop m_desktop;
    QProcess m_orlyn;

    bool run(const QString &program, const QStringList &args) const
    {
        QProcess p;
        p.setProcessEnvironment(m_desktop.environment());
        p.start(program, args);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    bool xdotool(const QStringList &args) const { return run(QStringLiteral("xdotool"), args); }

    // Waits for `what` in a program's standard output, kept in `out`.
    static bool waitForLine(QProcess &p, QByteArray &out, const QByteArray &what)
    {
        const QDeadlineTimer deadline(HeadlessDesktop::kStartLimitMs);
        while (!out.contains(what) && p.state() == QProcess::Running && !deadline.hasExpired()) {
            p.waitForReadyRead(200);
            out += p.readAllStandardOutput();
        }
        return out.contains(what);
    }

private slots:
    void initTestCase()
    {
        const QString missing = m_desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // A US keyboard of 104 keys: no key between left Shift and Z.
        QVERIFY(run(QStringLiteral("setxkbmap"), {QStringLiteral("-model"), QStringLiteral("pc104"),
                                                  QStringLiteral("-layout"), QStringLiteral("us")}));

        m_orlyn.setProcessEnvironment(m_desktop.environment());
        m_orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        QVERIFY2(m_orlyn.waitForStarted(10000), qPrintable(m_orlyn.errorString()));
        QByteArray err;
        const QDeadlineTimer deadline(HeadlessDesktop::kStartLimitMs);
        while (!err.contains("Orlyn: started") && m_orlyn.state() == QProcess::Running && !deadline.hasExpired()) {
            m_orlyn.waitForReadyRead(100);
            err += m_orlyn.readAllStandardError();
        }
        QVERIFY2(err.contains("Orlyn: started"), err.constData());
    }

    void cleanupTestCase()
    {
        ::kill(static_cast<pid_t>(m_orlyn.processId()), SIGTERM);
        QVERIFY(m_orlyn.waitForFinished(15000));
        QCOMPARE(m_orlyn.exitCode(), 0);
        m_desktop.stop();
    }

    void ctrlAltXSwitchesReading()
    {
        const QString file = m_desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json");
        // Read as another process would, while the program may be writing.
        const auto enabled = [&file]() -> QVariant {
            return JsonUserDefaults::peek(file).value_or(QVariantMap()).value(QStringLiteral("enabled"));
        };
        for (const bool expected : {false, true}) {
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+x")}));
            QTRY_COMPARE_WITH_TIMEOUT(enabled(), QVariant(expected), 20000);
        }
    }

    // The program holds Control+Alt+comma for the speak key, not the
    // "<" key this keyboard lacks, and nothing with Alt alone.
    void speakKeyOnTheComma()
    {
        X11TestClient other(m_desktop.display().toLocal8Bit());
        QVERIFY(other.ok());
        const quint16 ctrlAlt = XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL;
        const xcb_keycode_t comma = other.keycode(XKB_KEY_comma);
        QVERIFY(comma);
        QTRY_VERIFY_WITH_TIMEOUT(!other.grabKey(comma, {ctrlAlt}), 20000);
        const xcb_keycode_t lessGreater = 94;
        QVERIFY(other.grabKey(lessGreater, {ctrlAlt}));
        other.ungrabKey(lessGreater);
        for (const xcb_keysym_t sym : {XKB_KEY_f, XKB_KEY_d, XKB_KEY_x, XKB_KEY_q, XKB_KEY_comma}) {
            const xcb_keycode_t code = other.keycode(sym);
            QVERIFY2(other.grabKey(code, {XCB_MOD_MASK_1}), qPrintable(QString::number(sym, 16)));
            other.ungrabKey(code);
        }
    }

    // A GTK window's File menu opens on its Alt+F while the program runs.
    void applicationsKeepAltLetter()
    {
        QProcess *window = m_desktop.startProcess(QStringLiteral("/usr/bin/python3"),
                                                  {QStringLiteral(ORLYN_TEST_DATA "/app/menuwindow.py"),
                                                   QStringLiteral("100"), QStringLiteral("100")},
                                                  m_desktop.environment());
        QVERIFY(window);
        QByteArray out;
        QVERIFY2(waitForLine(*window, out, "shown "), out.constData());
        const qsizetype at = out.indexOf("shown ") + 6;
        const QByteArray id = out.mid(at, out.indexOf('\n', at) - at).trimmed();
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("150")}));
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(id)}));
        QVERIFY2(waitForLine(*window, out, "focused"), out.constData());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+f")}));
        QVERIFY2(waitForLine(*window, out, "menu File"), out.constData());
        window->kill();
        window->waitForFinished(10000);
    }
};

QTEST_GUILESS_MAIN(OrlynHotKeysTest)
#include "tst_orlynhotkeys.moc"
