#include "orlynsession.h"
#include "terminalglyphs.h"
#include "trayicon.h"
#include "x11screencapture.h"

#include <QImage>
#include <QTest>

namespace {

// Where the terminal stands.
const QPoint kTerminal(40, 40);

// Rests on a line's characters: each one's index and the read it gives.
using Rests = QList<QPair<int, QByteArray>>;

} // namespace

// Chinese in a terminal is only pixels: no accessibility there, so the word
// under the pointer comes from the screen's capture and the recogniser. In
// xterm the characters stand two cells apart, and read as they stand the
// small text gave a wrong word with confidence (回 for 图): a wrong word is
// worse than none, since it can be kept and reviewed. The terminal's cursor
// after the line, a solid cell or its outline, was read as a character too
// (上海 as 海量).
class OrlynTerminalTest : public QObject
{
    Q_OBJECT

private slots:
    void aCharacterInATerminalReadsItsWord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<Rests>("rests");
        // Every language read: each language's model reads the cursor too.
        // Every row is looked up on the dictionaries the build makes, which
        // hold the line's two-character words.
        QTest::addColumn<bool>("everyLanguage");
        // The terminal's size in cells: one line high, the dark desktop
        // above and below it fills more of the capture than its own ground.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addRow("library, 11 pt") << QStringLiteral("我在图书馆看书。") << 11
                                        << Rests{{2, "→ zh:图书馆"}, {6, "→ zh:看书"}} << false << 4 << 60;
        QTest::addRow("train, 12 pt, every language")
            << QStringLiteral("我们坐火车去上海。") << 12 << Rests{{6, "→ zh:上海"}, {7, "→ zh:上海"}, {3, "→ zh:火车"}}
            << true << 4 << 60;
        QTest::addRow("one line high, 12 pt")
            << QStringLiteral("我们下午在公园散步") << 12 << Rests{{2, "→ zh:下午"}, {6, "→ zh:公园"}} << false << 1 << 20;
    }
    void aCharacterInATerminalReadsItsWord()
    {
        QFETCH(QString, line);
        QFETCH(int, fontSize);
        QFETCH(Rests, rests);
        QFETCH(bool, everyLanguage);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const QVariantMap preferences =
            everyLanguage ? OrlynSession::everyLanguageRead()
                          : QVariantMap{{QStringLiteral("jaMode"), qint64(0)},
                                        {QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}};
        OrlynSession s;
        // The accessible window stands below the terminal, out of the way.
        const QString missing = s.startDesktop(QPoint(40, 500), {QStringLiteral("Bonjour")}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        QProcess *term = s.startTerminal(kTerminal, rows, fontSize, line, {}, columns);
        QVERIFY2(term, "xterm is needed (package xterm)");

        // Its glyphs, once the X server shows them.
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        X11ScreenCapture screen;
        const QRect area(kTerminal, QSize(500, 60));
        QList<QPointF> glyphs;
        // The line's characters, then maybe the terminal's cursor.
        QImage shot;
        // The terminal's own white ground only, not the desktop beside or below it.
        const auto terminalPart = [](const QImage &whole) {
            int w = 0, h = 0;
            while (w < whole.width() && qGray(whole.pixel(w, 1)) > 200)
                ++w;
            while (h < whole.height() && qGray(whole.pixel(1, h)) > 200)
                ++h;
            return whole.copy(0, 0, w, h);
        };
        QTRY_VERIFY2_WITH_TIMEOUT((glyphs = glyphCentres(shot = terminalPart(screen.capture(QRectF(area), 1.0)))).size()
                                      >= line.size(),
                                  qPrintable(QStringLiteral("%1 glyphs in a capture of %2x%3 (saved as %4: %5)")
                                                 .arg(glyphs.size())
                                                 .arg(shot.width())
                                                 .arg(shot.height())
                                                 .arg(QDir::tempPath() + QStringLiteral("/orlyn-terminal.png"))
                                                 .arg(shot.save(QDir::tempPath() + QStringLiteral("/orlyn-terminal.png")))),
                                  60000);
        for (QPointF &g : glyphs)
            g += area.topLeft();

        QVERIFY2(s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA)).isEmpty(),
                 s.err.constData());

        // On each character: the word there, never another one.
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
            if (!answered) {
                // A failure's message is cut short: the whole log goes to a file.
                QFile whole(QDir::tempPath() + u"/orlyn-terminal-%1.log"_qs.arg(QCoreApplication::applicationPid()));
                if (whole.open(QIODevice::WriteOnly))
                    whole.write(s.log() + "\n" + s.err);
            }
            QVERIFY2(answered, (s.log().right(2500) + s.err.right(500)).constData());
            QVERIFY2(QTest::qWaitFor([&] { return nearWord(false); }, 30000), qPrintable(shown()));
            // Away from the terminal and the bubble, it closes.
            QVERIFY(s.moveTo(QPointF(900, 700)));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
            QTRY_VERIFY2_WITH_TIMEOUT(!nearWord(true), qPrintable(shown()), 30000);
        }
        // Every read of the terminal's pixels found a word of the line, or
        // none, in the line's own characters: nothing read for the cursor.
        for (const QByteArray &read : s.log().split('\n'))
            if (read.contains("OCR-") && read.contains("→ ") && !read.contains("→ rien")) {
                QVERIFY2(std::any_of(rests.cbegin(), rests.cend(), [&read](const auto &r) { return read.contains(r.second); }),
                         read.constData());
                const QString answer = QString::fromUtf8(read.left(read.indexOf("→ ")));
                const qsizetype from = answer.lastIndexOf(u'«') + 1;
                const QString text = answer.mid(from, answer.lastIndexOf(u'»') - from);
                QVERIFY2(from > 0 && std::all_of(text.cbegin(), text.cend(), [&line](QChar c) { return line.contains(c); }),
                         read.constData());
            }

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
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<int>("into"); // pixels from the letter's first ink column
        QTest::addColumn<bool>("tray"); // the program's icon docked in a tray at the screen's top right
        const QString cjk = QStringLiteral("Noto Sans Mono CJK SC");
        const QString latin = QStringLiteral("DejaVu Sans Mono");
        const QString hello = QStringLiteral("hello school is shut");
        const QByteArray helloRead = "→ en:hello";
        QTest::addRow("no window manager") << false << QPoint(100, 0) << 60 << cjk << hello << helloRead << 0 << false;
        QTest::addRow("no window manager, top left corner")
            << false << QPoint(0, 0) << 60 << cjk << hello << helloRead << 0 << false;
        QTest::addRow("no window manager, narrow")
            << false << QPoint(100, 0) << 22 << latin << hello << helloRead << 0 << false;
        QTest::addRow("openbox") << true << QPoint(100, 0) << 60 << cjk << hello << helloRead << 0 << false;
        QTest::addRow("openbox, top left corner")
            << true << QPoint(0, 0) << 60 << cjk << hello << helloRead << 0 << false;
        QTest::addRow("openbox, narrow") << true << QPoint(100, 0) << 22 << latin << hello << helloRead << 0 << false;
        // Inside the first letter, not on its edge: the capture around the
        // point is cut by the screen's top, the desktop beside the window.
        const QString garden = QStringLiteral("garden tools are cheap");
        const QByteArray gardenRead = "→ en:garden";
        QTest::addRow("no window manager, narrow, 4 px into the letter")
            << false << QPoint(100, 0) << 24 << latin << garden << gardenRead << 4 << false;
        QTest::addRow("openbox, narrow, 4 px into the letter")
            << true << QPoint(100, 0) << 24 << latin << garden << gardenRead << 4 << false;
        // The title bar's frame above the first line and its edge beside it
        // are not text.
        QTest::addRow("openbox, wide, 4 px into the letter")
            << true << QPoint(100, 0) << 60 << latin << garden << gardenRead << 4 << false;
        QTest::addRow("openbox, wide, 2 px into the letter")
            << true << QPoint(100, 0) << 60 << latin << garden << gardenRead << 2 << false;
        // The tray icon's toolkit geometry is its place in the tray, which
        // is the screen's top left corner: a rest there is not on the icon.
        QTest::addRow("no window manager, top left corner, tray, 4 px into the letter")
            << false << QPoint(0, 0) << 24 << latin << garden << gardenRead << 4 << true;
        QTest::addRow("openbox, wide, top left corner, tray, 4 px into a capital")
            << true << QPoint(0, 0) << 60 << latin << QStringLiteral("Cheap tools are sold") << QByteArray("→ en:cheap")
            << 4 << true;
    }

    // An xterm at the screen's top edge, the desktop beside it, on one side
    // or on both when the terminal is narrow, openbox's title bar above its
    // line or none: a rest on its line's first letter, at the letter's first
    // ink column or inside the letter, reads the word (the line finder once
    // took the desktop for the page's ground).
    void aTerminalAtTheScreensTopReadsItsFirstWord()
    {
        QFETCH(bool, windowManager);
        QFETCH(QPoint, corner);
        QFETCH(int, columns);
        QFETCH(QString, font);
        QFETCH(QString, line);
        QFETCH(QByteArray, read);
        QFETCH(int, into);
        QFETCH(bool, tray);
        OrlynSession s;
        s.windowManager = windowManager;
        const QString missing = s.startDesktop(QPoint(40, 500), {QStringLiteral("Bonjour")},
                                               {{QStringLiteral("enMode"), qint64(0)},
                                                {QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}},
                                               tray);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QProcess *term = s.startTerminal(corner, 4, 16, line, {}, columns, font);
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
        if (tray)
            QVERIFY2(QTest::qWaitFor([&s] { return TrayIcon::docked(s.desktop.display()) != 0; }, TrayIcon::kWaitMs),
                     "the tray did not dock the program's icon");
        // One rest on the first ink column, or inside the letter: its read must find the word.
        const bool wasRead = s.restOnce(QPointF(*first) + QPointF(into, 0), read, 120000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(wasRead, (s.log().right(3000) + s.err.right(1000)).constData());
        QVERIFY(s.stopProgram());
        term->kill();
        s.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynTerminalTest)
#include "tst_orlynterminal.moc"
