#include "orlynsession.h"
#include "terminalglyphs.h"
#include "x11screencapture.h"

#include <QImage>
#include <QTest>

namespace {

// Where the terminal stands, and its first line of text.
const QPoint kTerminal(40, 40);
const QString kLine = QStringLiteral("我在图书馆看书。");

} // namespace

// Chinese in a terminal is only pixels: no accessibility there, so the word
// under the pointer comes from the screen's capture and the recogniser. In
// xterm the characters stand two cells apart, and read as they stand the
// small text gave a wrong word with confidence (回 for 图): a wrong word is
// worse than none, since it can be kept and reviewed.
class OrlynTerminalTest : public QObject
{
    Q_OBJECT

private slots:
    void aCharacterInATerminalReadsItsWord()
    {
        OrlynSession s;
        // The accessible window stands below the terminal, out of the way.
        const QString missing = s.startDesktop(QPoint(40, 500), {QStringLiteral("Bonjour")},
                                               {{QStringLiteral("jaMode"), qint64(0)},
                                                {QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        QProcess *term = s.startTerminal(kTerminal, 4, 11, kLine);
        QVERIFY2(term, "xterm is needed (package xterm)");

        // Its glyphs, once the X server shows them.
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        X11ScreenCapture screen;
        const QRect area(kTerminal, QSize(500, 60));
        QList<QPointF> glyphs;
        // The line's characters, then maybe the terminal's cursor.
        QImage shot;
        QTRY_VERIFY2_WITH_TIMEOUT((glyphs = glyphCentres(shot = screen.capture(QRectF(area), 1.0))).size()
                                      >= kLine.size(),
                                  qPrintable(QStringLiteral("%1 glyphs in a capture of %2x%3 (saved as %4: %5)")
                                                 .arg(glyphs.size())
                                                 .arg(shot.width())
                                                 .arg(shot.height())
                                                 .arg(QDir::tempPath() + QStringLiteral("/orlyn-terminal.png"))
                                                 .arg(shot.save(QDir::tempPath() + QStringLiteral("/orlyn-terminal.png")))),
                                  60000);
        for (QPointF &g : glyphs)
            g += area.topLeft();

        QVERIFY2(s.startProgram().isEmpty(), s.err.constData());

        // On 图, then on 看: the words there, never another one.
        const QList<QPair<int, QByteArray>> rests{{2, "→ zh:图书馆"}, {6, "→ zh:看书"}};
        for (const auto &rest : rests) {
            // Plain names, not bindings: clang 14 cannot capture a binding.
            const int at = rest.first;
            const QByteArray &read = rest.second;
            const QPoint word = glyphs.at(at).toPoint();
            const auto nearWord = [&](bool onIt) {
                const QList<OrlynSession::Shown> shown = s.windows();
                return std::any_of(shown.cbegin(), shown.cend(), [&](const OrlynSession::Shown &w) {
                    return w.frame.adjusted(-150, -150, 150, 150).contains(word) && (onIt || !w.frame.contains(word));
                });
            };
            const auto shown = [&] {
                QString text = QStringLiteral("word at %1,%2; windows:").arg(word.x()).arg(word.y());
                for (const OrlynSession::Shown &w : s.windows())
                    text += QStringLiteral(" %1,%2 %3x%4")
                                .arg(w.frame.x())
                                .arg(w.frame.y())
                                .arg(w.frame.width())
                                .arg(w.frame.height());
                return text + u'\n' + QString::fromUtf8(s.log().right(1500));
            };
            // One rest, and the word's bubble beside it, however long the
            // first read of a session takes on a loaded machine.
            const bool answered = s.restOnce(glyphs.at(at), read, 120000);
            s.err += s.orlyn.readAllStandardError();
            QVERIFY2(answered, (s.log() + s.err).constData());
            QVERIFY2(QTest::qWaitFor([&] { return nearWord(false); }, 30000), qPrintable(shown()));
            // Away from the terminal and the bubble, it closes.
            QVERIFY(s.moveTo(QPointF(900, 700)));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
            QTRY_VERIFY2_WITH_TIMEOUT(!nearWord(true), qPrintable(shown()), 30000);
        }
        // Every read of the terminal's pixels found a word of the line, or none.
        for (const QByteArray &line : s.log().split('\n'))
            if (line.contains("OCR-") && line.contains("→ ") && !line.contains("→ rien"))
                QVERIFY2(line.contains("→ zh:图书馆") || line.contains("→ zh:看书"), line.constData());

        QVERIFY(s.stopProgram());
        term->kill();
        s.stop();
    }

    void aTerminalAtTheScreensTopReadsItsFirstWord_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("font");
        const QString cjk = QStringLiteral("Noto Sans Mono CJK SC");
        const QString latin = QStringLiteral("DejaVu Sans Mono");
        QTest::addRow("no window manager") << false << QPoint(100, 0) << 60 << cjk;
        QTest::addRow("no window manager, top left corner") << false << QPoint(0, 0) << 60 << cjk;
        QTest::addRow("no window manager, narrow") << false << QPoint(100, 0) << 22 << latin;
        QTest::addRow("openbox") << true << QPoint(100, 0) << 60 << cjk;
        QTest::addRow("openbox, top left corner") << true << QPoint(0, 0) << 60 << cjk;
        QTest::addRow("openbox, narrow") << true << QPoint(100, 0) << 22 << latin;
    }

    // An xterm at the screen's top edge, the desktop beside it, on one side
    // or on both when the terminal is narrow, openbox's title bar above its
    // line or none: a rest on its line's first letter, at the letter's first
    // ink column, reads the word (the line finder once took the desktop for
    // the page's ground).
    void aTerminalAtTheScreensTopReadsItsFirstWord()
    {
        QFETCH(bool, windowManager);
        QFETCH(QPoint, corner);
        QFETCH(int, columns);
        QFETCH(QString, font);
        OrlynSession s;
        s.windowManager = windowManager;
        const QString missing = s.startDesktop(QPoint(40, 500), {QStringLiteral("Bonjour")},
                                               {{QStringLiteral("enMode"), qint64(0)},
                                                {QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QProcess *term = s.startTerminal(corner, 4, 16, QStringLiteral("hello school is shut"), {}, columns, font);
        QVERIFY2(term, "xterm is needed (package xterm)");
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        X11ScreenCapture screen;
        // Under openbox the line lies below the title bar; the narrow
        // terminal is over 250 pixels wide.
        const QRect area(corner, QSize(200, 80));
        // The first letter's first ink column, in the middle of the line's rows.
        std::optional<QPoint> first;
        const auto findFirst = [&] {
            const QImage whole = screen.capture(QRectF(area), 1.0);
            // The terminal's own rows begin with rows of its white ground
            // alone, its border and the line's leading, below openbox's
            // title bar (its frame's edge aside), whose light edge is two
            // rows high when the window has the focus.
            const auto white = [&whole](int y) {
                for (int x = 4; x < whole.width() - 4; ++x)
                    if (y >= whole.height() || qGray(whole.pixel(x, y)) < 230)
                        return false;
                return true;
            };
            int top = 0;
            while (top < whole.height() && !(white(top) && white(top + 1) && white(top + 2)))
                ++top;
            if (top >= whole.height())
                return false;
            // And right of the frame's edge.
            int left = 0;
            while (left < 4 && qGray(whole.pixel(left, top)) < 230)
                ++left;
            const QImage shot = whole.copy(left, top, whole.width() - left, whole.height() - top);
            const QList<QPointF> glyphs = glyphCentres(shot);
            // Its first two words, whole.
            if (glyphs.size() < 2)
                return false;
            const int y = int(glyphs.first().y());
            for (int x = 0; x < shot.width(); ++x)
                for (int dy = -4; dy <= 4; ++dy)
                    if (qGray(shot.pixel(x, y + dy)) < 128) {
                        first = QPoint(x + left, y + top) + area.topLeft();
                        return true;
                    }
            return false;
        };
        (void)QTest::qWaitFor(findFirst, 60000);
        QVERIFY2(first, qPrintable(QStringLiteral("the terminal's line did not show: ") + s.describeWindows()));
        QVERIFY2(s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA)).isEmpty(), s.err.constData());
        // One rest on the first ink column: its read must find the word.
        const bool read = s.restOnce(QPointF(*first), "→ en:hello", 120000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(read, (s.log().right(3000) + s.err.right(1000)).constData());
        QVERIFY(s.stopProgram());
        term->kill();
        s.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynTerminalTest)
#include "tst_orlynterminal.moc"
