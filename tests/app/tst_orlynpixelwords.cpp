#include "orlynsession.h"
#include "pixelsonly.h"
#include "pixeltextwindow.h"
#include "terminalglyphs.h"
#include "x11screencapture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <cstring>

namespace {

using PixelsOnly::inkAt;
using PixelsOnly::withoutAccessibility;

// A Chinese line, shown only as pixels.
const QString kLine = QStringLiteral("我们今天去北京大学图书馆看书。");
const qsizetype kLibrary = kLine.indexOf(u'图');
// Latin words after it, as a page mixing both shows them.
const QString kLatinTail = QStringLiteral(" We read there every day.");

// Where the Qt label draws its text from its left edge.
constexpr int kLabelMargin = 20;

// The child process's part: a Qt label of argv[2] at x = argv[3], y =
// argv[4], in the font argv[5] (Noto Sans CJK SC) at argv[6] px (28), its
// window reaching x = argv[7] at least, without accessibility; it prints the
// centre of each character on screen, then "shown", and stays until it is
// ended.
int runQtLabel(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString text = QString::fromUtf8(argv[2]);
    const QPoint at(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    QFont font(argc > 5 ? QString::fromUtf8(argv[5]) : QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(argc > 6 ? QByteArray(argv[6]).toInt() : 28);
    const QFontMetricsF m(font);
    QLabel label(text);
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setContentsMargins(kLabelMargin, 0, kLabelMargin, 0);
    label.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    label.setGeometry(QRect(at, QSize(std::max(int(m.horizontalAdvance(text)) + 2 * kLabelMargin,
                                               argc > 7 ? QByteArray(argv[7]).toInt() - at.x() : 0),
                                      80)));
    label.show();
    QTextStream out(stdout);
    for (qsizetype i = 0; i < text.size(); ++i)
        out << i << ' ' << at.x() + kLabelMargin + m.horizontalAdvance(text.left(i)) + m.horizontalAdvance(text.at(i)) / 2
            << ' ' << at.y() + 40 << '\n';
    out << "shown" << Qt::endl;
    return app.exec();
}

enum class Window { Terminal, QtLabel, GtkLine };

// A line of English, as a Qt program draws it, in a window whose right edge
// is mid-screen.
const QString kEnglishLine = QStringLiteral("Children play in the park after school.");
constexpr int kMidScreen = 640;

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

        // One rest on 图 reads its word from the pixels, and its bubble shows
        // beside it, however long the first read (every language's model
        // loading) takes on a loaded machine.
        const QPoint word = library->toPoint();
        const auto bubbleNear = [&] {
            const QList<OrlynSession::Shown> shown = s.windows();
            return std::any_of(shown.cbegin(), shown.cend(), [&](const OrlynSession::Shown &w) {
                return w.frame.adjusted(-150, -150, 150, 150).contains(word) && !w.frame.contains(word);
            });
        };
        const bool read = s.restOnce(*library, "→ zh:图书馆", 180000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(read, (s.log().right(3000) + s.err.right(1000)).constData());
        QVERIFY2(QTest::qWaitFor(bubbleNear, 30000), s.log().right(2000).constData());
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

    // A GTK label without accessibility, 我们今天去北京大学图书馆看书。 Il
    // pleut., Chinese and French read: rests along it one after another, on
    // 图书馆, on "pleut", then back on 看书, each read its own word (the
    // later rest on 看书 once read nothing).
    void laterRestsAlongAMixedLineReadTheirWords()
    {
        OrlynSession s;
        const QString missing = s.startDesktop(
            QPoint(1100, 740), {QStringLiteral("Bonjour")},
            {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
             {QStringLiteral("zhMode"), qint64(0)},
             {QStringLiteral("frMode"), qint64(0)}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString text = QStringLiteral("我们今天去北京大学图书馆看书。 Il pleut.");
        const AtspiSession::Window label = s.atspi.openWindow(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), text, QStringLiteral("28"),
             QStringLiteral("60"), QStringLiteral("300"), QStringLiteral("1100")},
            withoutAccessibility(s));
        QVERIFY2(label.process && label.chars.size() == text.size(), "the GTK window did not show");
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        const QPointF library = label.centreOf(int(text.indexOf(u'图')));
        QVERIFY(QTest::qWaitFor([&] { return inkAt(library); }, 30000));
        const QString started = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));

        const QList<std::pair<QString, QByteArray>> rests{
            {QStringLiteral("图"), "→ zh:图书馆"}, {QStringLiteral("pleut"), "→ fr:"}, {QStringLiteral("看"), "→ zh:看书"}};
        for (const auto &rest : rests) {
            // Plain names, not bindings: clang 14 cannot capture a binding.
            const QPointF at = label.centreOf(int(text.indexOf(rest.first)) + (rest.first.size() > 1 ? 1 : 0));
            const QByteArray &read = rest.second;
            const qsizetype before = s.log().size();
            // One rest each, its read waited for however long it takes.
            const bool answered = s.restOnce(at, read, 120000);
            s.err += s.orlyn.readAllStandardError();
            QVERIFY2(answered, (rest.first.toUtf8() + "\n" + s.log().mid(before).right(3000)).constData());
        }
        QVERIFY(s.stopProgram());
        s.stop();
    }

    // A line of English in a Qt window that is only pixels, the window's
    // right edge mid-screen: resting on a word opens its bubble beside that
    // word, off the line (the words before and after it stay readable), and
    // it stays there past its late re-fits.
    void aQtLineReadByPixelsHasItsBubbleBesideTheWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QPoint>("at"); // the window's top left
        for (const char *word : {"Children", "park", "school"}) {
            QTest::addRow("%s, upper half", word) << QString::fromLatin1(word) << QPoint(40, 160);
            QTest::addRow("%s, lower half", word) << QString::fromLatin1(word) << QPoint(40, 560);
        }
    }
    void aQtLineReadByPixelsHasItsBubbleBesideTheWord()
    {
        QFETCH(QString, word);
        QFETCH(QPoint, at);
        OrlynSession s;
        const QString missing = s.startDesktop(
            QPoint(1100, 740), {QStringLiteral("Bonjour")},
            {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
             {QStringLiteral("enMode"), qint64(0)},
             {QStringLiteral("frMode"), qint64(0)}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString line = kEnglishLine;
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        QProcess *label = s.desktop.startProcess(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--qt-label"), line, QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("Noto Sans"), QStringLiteral("28"), QString::number(kMidScreen)},
            withoutAccessibility(s));
        QVERIFY(label && label->waitForStarted(30000));
        QByteArray out;
        while (!out.contains("shown\n") && label->waitForReadyRead(30000))
            out += label->readAllStandardOutput();
        QHash<int, QPointF> centres;
        for (const QByteArray &l : out.split('\n')) {
            const QList<QByteArray> parts = l.split(' ');
            if (parts.size() == 3)
                centres.insert(parts[0].toInt(), QPointF(parts[1].toDouble(), parts[2].toDouble()));
        }
        QCOMPARE(centres.size(), line.size());
        const int first = int(line.indexOf(word));
        const QPointF target = centres.value(first + 2);
        QVERIFY(QTest::qWaitFor([&] { return inkAt(target); }, 30000));
        // The line's middle band and the word's, as drawn.
        const double y = centres.value(0).y();
        const QRect lineBand(QPoint(int(centres.value(0).x()), int(y) - 6),
                             QPoint(int(centres.value(int(line.size()) - 1).x()), int(y) + 6));
        const QRectF wordRect(QPointF(centres.value(first).x() - 4, y - 14),
                              QPointF(centres.value(first + int(word.size()) - 1).x() + 4, y + 14));
        const QString started = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));

        const auto bubbles = [&] {
            QList<QRect> near;
            for (const OrlynSession::Shown &w : s.windows())
                if (w.frame.width() > 60 && w.frame.height() > 40
                    && w.frame.adjusted(-200, -200, 200, 200).contains(wordRect.center().toPoint()))
                    near << w.frame;
            return near;
        };
        const auto describe = [&] {
            QString d;
            for (const OrlynSession::Shown &w : s.windows())
                d += QStringLiteral("%1,%2 %3x%4; ")
                         .arg(w.frame.x())
                         .arg(w.frame.y())
                         .arg(w.frame.width())
                         .arg(w.frame.height());
            return QStringLiteral("the line %1,%2 %3x%4, the word %5,%6 %7x%8; shown: %9\n%10")
                .arg(lineBand.x())
                .arg(lineBand.y())
                .arg(lineBand.width())
                .arg(lineBand.height())
                .arg(wordRect.x())
                .arg(wordRect.y())
                .arg(wordRect.width())
                .arg(wordRect.height())
                .arg(d, QString::fromUtf8(s.log().right(2500)));
        };
        // One rest, at the end of a glide along the word, read by its pixels
        // however long the first read takes on a loaded machine.
        const QByteArray read = "\u2192 en:";
        const QPointF from(at.x() + 4, y);
        const auto answered = [&] { return s.log().contains(read) && !bubbles().isEmpty(); };
        QVERIFY(s.moveTo(from));
        QVERIFY(s.glide(from, target));
        QVERIFY2(QTest::qWaitFor(answered, 180000), qPrintable(describe()));
        // From its showing to past its late re-fits (3 s).
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 3500) {
            const QList<QRect> shown = bubbles();
            if (shown.size() != 1 || shown.first().intersects(lineBand))
                QFAIL(qPrintable(QStringLiteral("%1 ms after it showed, no bubble beside %2 off its line: %3")
                                     .arg(watched.elapsed())
                                     .arg(word, describe())));
            QTest::qWait(100);
        }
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
