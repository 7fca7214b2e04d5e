#include "orlynsession.h"
#include "pixeltextwindow.h"
#include "terminalglyphs.h"
#include "x11screencapture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <cstring>

namespace {

// A Chinese line, shown only as pixels.
const QString kLine = QStringLiteral("我们今天去北京大学图书馆看书。");
const qsizetype kLibrary = kLine.indexOf(u'图');
// Latin words after it, as a page mixing both shows them.
const QString kLatinTail = QStringLiteral(" We read there every day.");

// Where the Qt label draws its text from its left edge.
constexpr int kLabelMargin = 20;

// The child process's part: a Qt label of argv[2] at 28 px at x = argv[3],
// y = argv[4], without accessibility; it prints the centre of each
// character on screen, then "shown", and stays until it is ended.
int runQtLabel(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString text = QString::fromUtf8(argv[2]);
    const QPoint at(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(28);
    const QFontMetricsF m(font);
    QLabel label(text);
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setContentsMargins(kLabelMargin, 0, kLabelMargin, 0);
    label.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    label.setGeometry(QRect(at, QSize(int(m.horizontalAdvance(text)) + 2 * kLabelMargin, 80)));
    label.show();
    QTextStream out(stdout);
    for (qsizetype i = 0; i < text.size(); ++i)
        out << i << ' ' << at.x() + kLabelMargin + m.horizontalAdvance(text.left(i)) + m.horizontalAdvance(text.at(i)) / 2
            << ' ' << at.y() + 40 << '\n';
    out << "shown" << Qt::endl;
    return app.exec();
}

enum class Window { Terminal, QtLabel, GtkLine };

} // namespace

Q_DECLARE_METATYPE(Window)

// Text that is only pixels, in the windows users read it in, with every
// language the program reads turned on: each language's model reads the
// line, and the Japanese one reads Chinese text as its own script with
// look-alikes and kana. The word under the pointer is the Chinese word
// drawn: never the Japanese model's look-alike, nor a Japanese lookup of a
// misread kana, and Latin words after the Chinese ones hide nothing.
class OrlynPixelWordsTest : public QObject
{
    Q_OBJECT

    // The process environment of a window without accessibility: no
    // accessibility bus to be found, nor a session bus to ask for one.
    static QProcessEnvironment withoutAccessibility(const OrlynSession &s)
    {
        QProcessEnvironment env = s.desktop.environment();
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("0"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }

    // Whether the screen shows ink at `point`: the window is drawn.
    static bool inkAt(QPointF point)
    {
        X11ScreenCapture screen;
        return hasInk(screen.capture(QRectF(point - QPointF(10, 10), QSizeF(20, 20)), 1.0));
    }

    // Shows the line in `window` at `at` on the session's desktop; the
    // middle of its 图 on screen, or none.
    static std::optional<QPointF> showLine(OrlynSession &s, Window window, QPoint at)
    {
        const QProcessEnvironment env = withoutAccessibility(s);
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        switch (window) {
        case Window::Terminal: {
            if (!s.startTerminal(at, 2, 11, kLine, env))
                return std::nullopt;
            // The line's glyphs, then maybe the cursor, once drawn.
            X11ScreenCapture screen;
            const QRect area(at, QSize(560, 40));
            QList<QPointF> glyphs;
            if (!QTest::qWaitFor([&] { return (glyphs = glyphCentres(screen.capture(QRectF(area), 1.0))).size()
                                                  >= kLine.size(); },
                                 60000))
                return std::nullopt;
            return glyphs.at(kLibrary) + area.topLeft();
        }
        case Window::QtLabel: {
            QProcess *label = s.desktop.startProcess(QCoreApplication::applicationFilePath(),
                                                     {QStringLiteral("--qt-label"), kLine, QString::number(at.x()),
                                                      QString::number(at.y())},
                                                     env);
            if (!label || !label->waitForStarted(30000))
                return std::nullopt;
            QByteArray out;
            while (!out.contains("shown\n") && label->waitForReadyRead(30000))
                out += label->readAllStandardOutput();
            for (const QByteArray &line : out.split('\n')) {
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() == 3 && parts[0].toInt() == kLibrary) {
                    const QPointF middle(parts[1].toDouble(), parts[2].toDouble());
                    if (QTest::qWaitFor([&] { return inkAt(middle); }, 30000))
                        return middle;
                }
            }
            return std::nullopt;
        }
        case Window::GtkLine: {
            const QString text = kLine + kLatinTail;
            const AtspiSession::Window label = s.atspi.openWindow(
                QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), text, QStringLiteral("28"),
                 QString::number(at.x()), QString::number(at.y()), QStringLiteral("1100")},
                env);
            if (!label.process || label.chars.size() != text.size()
                || label.chars.first().top() != label.chars.last().top())
                return std::nullopt;
            const QPointF middle = label.centreOf(int(kLibrary));
            if (!QTest::qWaitFor([&] { return inkAt(middle); }, 30000))
                return std::nullopt;
            return middle;
        }
        }
        return std::nullopt;
    }

private Q_SLOTS:
    void everyLanguageOnGivesTheChineseWordDrawn_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QPoint>("at"); // the window's top left
        const QList<std::pair<const char *, Window>> windows{
            {"xterm", Window::Terminal}, {"Qt label", Window::QtLabel}, {"GTK line with Latin words", Window::GtkLine}};
        for (const auto &[name, window] : windows) {
            QTest::addRow("%s, upper half", name) << window << QPoint(60, 120);
            QTest::addRow("%s, lower half", name) << window << QPoint(60, 560);
        }
    }
    void everyLanguageOnGivesTheChineseWordDrawn()
    {
        QFETCH(Window, window);
        QFETCH(QPoint, at);
        OrlynSession s;
        // Every language read; the session's own text window out of the way.
        const QString missing =
            s.startDesktop(QPoint(1100, 740), {QStringLiteral("Bonjour")}, OrlynSession::everyLanguageRead());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const std::optional<QPointF> library = showLine(s, window, at);
        QVERIFY2(library, "the window did not show (xterm, python3-gi and Noto CJK fonts are needed)");
        // The dictionaries the build makes, which know the Japanese model's
        // look-alikes as words too.
        const QString started = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // Resting on 图 reads its word from the pixels, and its bubble shows
        // beside it. On a loaded machine the first read (every language's
        // model loading) can outlast a rest: rest again, a pixel aside each
        // time, since the very point read before is not read again.
        const QPoint word = library->toPoint();
        const auto bubbleNear = [&] {
            const QList<OrlynSession::Shown> shown = s.windows();
            return std::any_of(shown.cbegin(), shown.cend(), [&](const OrlynSession::Shown &w) {
                return w.frame.adjusted(-150, -150, 150, 150).contains(word) && !w.frame.contains(word);
            });
        };
        const auto answered = [&] { return s.log().contains("→ zh:图书馆") && bubbleNear(); };
        const QDeadlineTimer limit(180000);
        for (int attempt = 0; !answered() && !limit.hasExpired(); ++attempt) {
            QVERIFY(s.moveTo(*library + QPointF(attempt % 3 - 1, attempt % 2)));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
            (void)QTest::qWaitFor(answered, 15000);
        }
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(s.log().contains("→ zh:图书馆"), (s.log().right(3000) + s.err.right(1000)).constData());
        QVERIFY2(bubbleNear(), s.log().right(2000).constData());
        const QList<QByteArray> lines = s.log().split('\n');
        qInfo("%s", std::find_if(lines.cbegin(), lines.cend(), [](const QByteArray &l) {
                        return l.contains("→ zh:图书馆");
                    })->constData());
        // Every read of the pixels gave the word drawn, or none: never
        // another word.
        for (const QByteArray &line : s.log().split('\n'))
            if (line.contains("OCR-") && line.contains("→ ") && !line.contains("→ rien"))
                QVERIFY2(line.contains("→ zh:图书馆 "), line.constData());
        QVERIFY(s.stopProgram());
        s.stop();
    }
};

int main(int argc, char *argv[])
{
    if (argc > 4 && std::strcmp(argv[1], "--qt-label") == 0)
        return runQtLabel(argc, argv);
    QCoreApplication app(argc, argv);
    OrlynPixelWordsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orlynpixelwords.moc"
