#include "browserwindow.h"
#include "builtdata.h"
#include "fakechatserver.h"
#include "orlynsession.h"
#include "sessionshard.h"
#include "x11screencapture.h"
#include "xdotoolsession.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <functional>

namespace {

const QString kLine = QStringLiteral("我在图书馆看书。");

// A word of the line: its first character, its length and what the program
// logs when it reads it.
struct Word
{
    int first;
    int length;
    QByteArray read;
};

// The words rested on in turn, the pointer going along the line from one to
// the next while the bubble of the last is open.
const QList<Word> kWords{{0, 1, "\u2192 zh:\u6211"},
                         {2, 3, "\u2192 zh:\u56fe\u4e66\u9986"},
                         {5, 2, "\u2192 zh:\u770b\u4e66"}};

// How long a bubble is watched after it opened: past its last late refit
// but one (3 s), where a wrong idea of its place would move it.
constexpr int kWatchMs = 3300;

QRectF wordRect(const OrlynSession &s, const Word &word)
{
    QRectF r;
    for (int i = word.first; i < word.first + word.length; ++i)
        r = r.united(s.text.chars.value(i));
    return r;
}

// For a failure's message: the program's log, whole, in a warning above it.
QString logEnd(const OrlynSession &s)
{
    s.warnLogEnd();
    return QStringLiteral("(the program's log: the warning above)");
}


// The program's windows large enough to be a bubble.
QList<QRect> bubbles(const OrlynSession &s)
{
    QList<QRect> out;
    for (const OrlynSession::Shown &w : s.windows())
        if (w.frame.width() > 60 && w.frame.height() > 40)
            out << w.frame;
    return out;
}

// The bubble shown beside `word`: close to it, never over it; none while
// no bubble or another one shows.
std::optional<QRect> besideTheWord(const OrlynSession &s, const QRectF &word)
{
    const QList<QRect> shown = bubbles(s);
    if (shown.size() != 1)
        return std::nullopt;
    const QRect frame = shown.first();
    const QRect inner = word.adjusted(2, 2, -2, -2).toAlignedRect();
    if (frame.intersects(inner) || !frame.adjusted(-200, -200, 200, 200).contains(word.center().toPoint()))
        return std::nullopt;
    return frame;
}

// A point on screen away from the bubble, from the text's line and from
// the word: (120, 120) when it is all of that, else another corner's.
QPoint awayFrom(const QRect &bubble, const QRectF &word)
{
    const QRect word60 = word.toAlignedRect().adjusted(-90, -70, 90, 70);
    for (const QPoint p : {QPoint(120, 120), QPoint(1160, 120), QPoint(120, 700), QPoint(1160, 700)})
        if (!bubble.adjusted(-20, -20, 20, 20).contains(p) && !word60.contains(p))
            return p;
    return {};
}

const QString kSentenceLine = QStringLiteral("Il pleut. Viens vite !");

// The local model, answering on a thread of its own: the test blocks while
// it reads the screen, and the program's requests must not wait for it.
// Its concept answer is a few lines long, so the panel grows once it comes.
class LocalModel
{
public:
    LocalModel()
    {
        m_thread.start();
        m_side.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_side,
            [this] {
                m_chat = new FakeChatServer;
                m_chat->answer = [](const QString &) {
                    return QStringLiteral("C'est quoi : la pluie qui tombe.\nElle mouille les rues.\n"
                                          "On sort vite avec un parapluie.");
                };
                if (m_chat->listen(0))
                    m_base = m_chat->base();
            },
            Qt::BlockingQueuedConnection);
    }
    ~LocalModel()
    {
        QMetaObject::invokeMethod(&m_side, [this] { delete m_chat; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // Its address, or none when it could not listen.
    QString base() const { return m_base; }

private:
    QThread m_thread;
    QObject m_side;
    FakeChatServer *m_chat = nullptr;
    QString m_base;
};

// The kinds of window the line read is in: a GTK window's text on the
// accessibility bus, a page of Chromium on it too, a terminal's pixels.
enum class Window { Gtk, Chromium, Terminal };

// Where a line and one of its words show on screen, and where the pointer
// rests on the word (on its third character).
struct ShownLine
{
    QRectF line;
    QRectF word;
    QPointF target;
};

// The rows holding dark ink in `image` from its top: the first line drawn
// in it, as [top, bottom).
std::optional<std::pair<int, int>> firstInkRows(const QImage &image)
{
    int top = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width() && !any; ++x)
            any = qGray(image.pixel(x, y)) < 128;
        if (any && top < 0)
            top = y;
        if (!any && top >= 0)
            return std::make_pair(top, y);
    }
    return std::nullopt;
}

// The rows of the screen that show the first line of dark ink in `rect`,
// as [top, bottom); none when it shows no ink.
std::optional<std::pair<int, int>> inkRows(const OrlynSession &s, const QRect &rect)
{
    qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
    X11ScreenCapture screen;
    const std::optional<std::pair<int, int>> rows = firstInkRows(screen.capture(QRectF(rect), 1.0));
    if (!rows)
        return std::nullopt;
    return std::make_pair(rect.top() + rows->first, rect.top() + rows->second);
}

// `lines` in a page of Chromium whose window is `window`, placed in the page
// by the CSS `place`; the last line and its `word` as the browser laid them
// out, once they show and have stopped moving; none when they never did,
// with why in `why`.
std::optional<ShownLine> lineInChromium(OrlynSession &s, QRect window, const QString &place,
                                        const QStringList &lines, const QString &word, QString &why)
{
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty()) {
        why = QStringLiteral("chromium is needed (package chromium)");
        return std::nullopt;
    }
    const QString line = lines.last();
    const int at = int(line.indexOf(word));
    QString body;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        body += QStringLiteral("<p>%1</p>").arg(lines[i].toHtmlEscaped());
    // The page writes where the line and the word lie on screen in its
    // title, every second: the viewport sits under the browser's bars.
    const QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>orlyn-page</title><style>"
                       "body{margin:0;background:#fff;color:#000;font:18px \"Noto Sans\",sans-serif}"
                       "#text{position:fixed;left:40px;%1}p{margin:0 0 6px 0;white-space:nowrap}</style></head>"
                       "<body><div id=\"text\">%2<p id=\"line\">%3</p></div><script>"
                       "function report(){const t=document.getElementById('line').firstChild;"
                       "const box=(a,b)=>{const r=document.createRange();r.setStart(t,a);r.setEnd(t,b);"
                       "return r.getBoundingClientRect();};"
                       "const l=box(0,t.length),w=box(%4,%5);"
                       "const x=screenX+(outerWidth-innerWidth)/2,y=screenY+outerHeight-innerHeight;"
                       "const title='orlyn-line '+[x+l.left,y+l.top,l.width,l.height,x+w.left,y+w.top,w.width,"
                       "w.height].map(Math.round).join(' ');"
                       "if(document.title!==title)document.title=title;}"
                       "document.fonts.ready.then(report);addEventListener('load',report);"
                       "addEventListener('resize',report);setInterval(report,1000);</script></body></html>")
            .arg(place, body, line.toHtmlEscaped())
            .arg(at)
            .arg(at + word.size());
    const QString page = s.desktop.home() + QStringLiteral("/page.html");
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) != html.toUtf8().size()) {
        why = QStringLiteral("cannot write the page");
        return std::nullopt;
    }
    file.close();
    const QString log = s.desktop.home() + QStringLiteral("/browser.log");
    const QStringList args = chromiumArguments(s.desktop.home() + QStringLiteral("/browser-profile"), window)
                             << QUrl::fromLocalFile(page).toString();
    if (!startBrowser(s.desktop, QStringLiteral("chromium"), args, s.atspi.environment(), log)) {
        why = QStringLiteral("chromium did not start");
        return std::nullopt;
    }
    // Its first start on a loaded machine takes many seconds, and it may
    // still add a bar over the page after its first title (the notice about
    // its sandbox, as root), which moves the text down: the place counts
    // once it has held for two reports and shows ink.
    QList<int> held;
    QDeadlineTimer heldSince;
    const auto settled = [&] {
        const std::optional<TitleReport> now = titleReport(s.desktop, QStringLiteral("orlyn-line"), 8);
        if (!now || now->numbers.at(6) <= 0)
            return false;
        if (now->numbers != held) {
            held = now->numbers;
            heldSince = QDeadlineTimer(2500);
            return false;
        }
        return heldSince.hasExpired() && inkRows(s, QRect(held.at(4), held.at(5), held.at(6), held.at(7)));
    };
    if (!QTest::qWaitFor(settled, 120000)) {
        QFile out(log);
        why = QStringLiteral("the page's line never showed still: ")
              + QString::fromUtf8(out.open(QIODevice::ReadOnly) ? out.readAll().right(2000) : QByteArray());
        return std::nullopt;
    }
    // The line's box holds the font's whole height, more than its glyphs
    // reach: what must stay readable is its ink.
    const std::optional<std::pair<int, int>> ink = inkRows(s, QRect(held.at(0), held.at(1), held.at(2), held.at(3)));
    if (!ink) {
        why = QStringLiteral("the page's line shows no ink");
        return std::nullopt;
    }
    const double top = ink->first, height = ink->second - ink->first;
    ShownLine shown{QRectF(held.at(0), top, held.at(2), height), QRectF(held.at(4), top, held.at(6), height), {}};
    shown.target = QPointF(shown.word.left() + shown.word.width() * 2.5 / word.size(), shown.word.center().y());
    return shown;
}

// `line` on the first row of an xterm whose top left is at `at`; the line
// and its `word` where the terminal draws them; none when it never did,
// with why in `why`.
std::optional<ShownLine> lineInTerminal(OrlynSession &s, QPoint at, const QString &line, const QString &word,
                                        QString &why)
{
    constexpr int kColumns = 60; // the session's terminals are 60 columns wide
    constexpr int kInnerBorder = 2; // xterm's default padding round its cells
    if (!s.startTerminal(at, 1, 14, line)) {
        why = QStringLiteral("xterm is needed (package xterm)");
        return std::nullopt;
    }
    // Its window, wherever a window manager put it, once it shows the line.
    std::optional<ShownLine> shown;
    const auto drawn = [&] {
        const QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                 QStringLiteral("xterm")};
        const QByteArray ids = s.run(QStringLiteral("xdotool"), search).value_or(QByteArray());
        const QByteArray id = ids.split('\n').first().trimmed();
        if (id.isEmpty())
            return false;
        // Its place from xwininfo: xdotool counts a window manager's frame
        // twice in a framed window's place.
        QHash<QByteArray, int> v;
        for (const QByteArray &l : s.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::fromLatin1(id)})
                                       .value_or(QByteArray())
                                       .split('\n'))
            if (const qsizetype colon = l.indexOf(':'); colon > 0)
                v.insert(l.left(colon).trimmed(), l.mid(colon + 1).trimmed().toInt());
        const QRect client(v.value("Absolute upper-left X"), v.value("Absolute upper-left Y"), v.value("Width"),
                           v.value("Height"));
        if (client.width() <= 2 * kInnerBorder || client.height() <= 0)
            return false;
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        X11ScreenCapture screen;
        const std::optional<std::pair<int, int>> rows = firstInkRows(screen.capture(QRectF(client), 1.0));
        if (!rows)
            return false;
        const double cell = (client.width() - 2 * kInnerBorder) / double(kColumns);
        const double left = client.x() + kInnerBorder;
        const double top = client.y() + rows->first, height = rows->second - rows->first;
        const int first = int(line.indexOf(word));
        shown = ShownLine{QRectF(left, top, cell * line.size(), height),
                          QRectF(left + cell * first, top, cell * word.size(), height),
                          QPointF(left + cell * (first + 2.5), top + height / 2)};
        return true;
    };
    if (!QTest::qWaitFor(drawn, 60000)) {
        why = QStringLiteral("the terminal never showed its line");
        return std::nullopt;
    }
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(Window)

// Wherever the text a user reads sits (the screen's upper half, by each
// corner, by the top edge), with and without a window manager, the bubble
// opens beside its word and stays there while the pointer goes along the
// line from word to word, and a click away from it closes it.
class OrlynBubblePlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void theBubbleStaysBesideEachWord_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<QPoint>("textAt");
        QTest::addColumn<bool>("tall");
        // The text window is 700 x 200, its line at its top; the screen
        // 1280 x 800.
        const QList<std::pair<const char *, QPoint>> places{
            {"upper half", QPoint(300, 150)},    {"top left corner", QPoint(40, 40)},
            {"top right corner", QPoint(540, 40)}, {"bottom left corner", QPoint(40, 560)},
            {"bottom right corner", QPoint(540, 560)}, {"top edge", QPoint(300, 0)}};
        std::function<bool()> taken = shardRows();
        const auto add = [&](const QString &name, bool windowManager, QPoint at, bool tall) {
            if (taken())
                QTest::newRow(qPrintable(name)) << windowManager << at << tall;
        };
        for (const auto &[name, at] : places)
            add(QStringLiteral("openbox, %1").arg(QLatin1String(name)), true, at, false);
        add(QStringLiteral("no window manager, upper half"), false, QPoint(300, 150), false);
        add(QStringLiteral("no window manager, top left corner"), false, QPoint(40, 40), false);
        // A bubble at least 60 % of the screen high (the user's smallest
        // height) over a line in the middle: taller than the room under the
        // line and over it.
        add(QStringLiteral("openbox, tall, mid-height"), true, QPoint(300, 330), true);
        add(QStringLiteral("no window manager, tall, mid-height"), false, QPoint(300, 330), true);
    }

    void theBubbleStaysBesideEachWord()
    {
        QFETCH(bool, windowManager);
        QFETCH(QPoint, textAt);
        QFETCH(bool, tall);
        OrlynSession s;
        s.windowManager = windowManager;
        QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}};
        if (tall)
            preferences.insert(QStringLiteral("minHeightPct"), 0.6);
        QString why = s.startDesktop(textAt, {kLine}, preferences);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        why = s.startProgram();
        QVERIFY2(why.isEmpty(), qPrintable(why));

        // Eight rests, the pointer going from word to word along the line;
        // after every second one a click away from the bubble closes it, and
        // the next rest opens it again.
        QPointF at = s.text.centreOf(0) + QPointF(-40, 1);
        QVERIFY(s.moveTo(at));
        // The last word's bubble, while it is open: the next word's read is
        // logged before its bubble takes that one's place, and the last one,
        // close by, may meanwhile pass for it.
        std::optional<QRect> lastOpen;
        for (int round = 0; round < 8; ++round) {
            const Word &word = kWords.at(round % kWords.size());
            const QRectF rect = wordRect(s, word);
            const QPointF target = s.text.centreOf(word.first) + QPointF(2, 1);
            const qsizetype readsBefore = s.log().count(word.read);
            QVERIFY(s.glide(at, target));
            at = target;
            // The pointer rests once where the glide ends: the word is read
            // and its bubble shows beside it.
            std::optional<QRect> frame;
            (void)QTest::qWaitFor(
                [&] {
                    if (s.log().count(word.read) == readsBefore)
                        return false;
                    frame = besideTheWord(s, rect);
                    if (frame && frame == lastOpen)
                        frame.reset();
                    return frame.has_value();
                },
                60000);
            if (!frame)
                QFAIL(qPrintable(QStringLiteral("round %1: no bubble beside %2,%3 %4x%5 alone: %6\n%7")
                                     .arg(round)
                                     .arg(rect.x())
                                     .arg(rect.y())
                                     .arg(rect.width())
                                     .arg(rect.height())
                                     .arg(s.describeWindows(), logEnd(s))));
            // It stays beside the word while the pointer rests there.
            QElapsedTimer watched;
            watched.start();
            while (watched.elapsed() < kWatchMs) {
                const std::optional<QRect> still = besideTheWord(s, rect);
                if (!still)
                    QFAIL(qPrintable(QStringLiteral("round %1: the bubble beside %2,%3 %4x%5 at %6,%7 %8x%9 left the "
                                                    "word's side after %10 ms: %11\n%12")
                                         .arg(round)
                                         .arg(rect.x())
                                         .arg(rect.y())
                                         .arg(rect.width())
                                         .arg(rect.height())
                                         .arg(frame->x())
                                         .arg(frame->y())
                                         .arg(frame->width())
                                         .arg(frame->height())
                                         .arg(watched.elapsed())
                                         .arg(s.describeWindows(), logEnd(s))));
                frame = still;
                QTest::qWait(100);
            }
            lastOpen = frame;
            if (round % 2 == 0)
                continue;
            lastOpen.reset();
            // A click elsewhere on the screen, as a hand gives it there.
            const QPoint away = awayFrom(*frame, rect);
            QVERIFY(!away.isNull());
            QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y()),
                               QStringLiteral("click"), QStringLiteral("1")}));
            QVERIFY2(QTest::qWaitFor([&] { return bubbles(s).isEmpty(); }, 10000),
                     qPrintable(QStringLiteral("round %1: a click at %2,%3 left the bubble open: %4")
                                    .arg(round)
                                    .arg(away.x())
                                    .arg(away.y())
                                    .arg(s.describeWindows())));
            at = away;
        }
    }

    // English and French entries of the data the build makes, whose
    // definitions lay out after the bubble first shows and grow it: near the
    // screen's bottom, where the bubble has no room under its line, and
    // mid-screen, with and without a window manager, in a GTK window, in a
    // page of Chromium (at its window's bottom, and just under its toolbar
    // mid-screen) and in an xterm (read from its pixels). The bubble stays
    // off its line (the word and the words after it) from the rest until
    // past its last late refit.
    void aGrowingBubbleLeavesItsLineReadable_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<Window>("window");
        // The GTK window's or the terminal's top left, Chromium's window.
        QTest::addColumn<QRect>("textAt");
        QTest::addColumn<int>("linesBefore"); // lines over the one read
        QTest::addColumn<QString>("pagePlace"); // where a page holds its text
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("read");
        struct Entry
        {
            const char *name;
            QString line;
            QString word;
            QByteArray read;
        };
        const Entry children{"Children", QStringLiteral("Children play in the park after school."),
                             QStringLiteral("Children"), "\u2192 en:"};
        const Entry prendre{"prendre", QStringLiteral("Il faut prendre le train de midi."), QStringLiteral("prendre"),
                            "\u2192 fr:"};
        const Entry longVerb{"a long French verb", QStringLiteral("Nous réfléchissions longtemps à la question."),
                             QStringLiteral("réfléchissions"), "\u2192 fr:"};
        const QList<Entry> entries{children, prendre, longVerb};
        struct Place
        {
            const char *name;
            Window window;
            QRect at;
            int linesBefore;
            QString pagePlace;
            QList<Entry> entries;
        };
        // The text window is at least 200 high, and a window manager keeps
        // it on the screen: lines over the one read bring it down in it.
        // The screen is 800 high.
        const QList<Place> places{
            {"by the screen's bottom", Window::Gtk, QRect(300, 600, 0, 0), 4, {}, entries},
            {"a little over the screen's bottom", Window::Gtk, QRect(300, 600, 0, 0), 2, {}, entries},
            {"mid-screen", Window::Gtk, QRect(300, 280, 0, 0), 4, {}, entries},
            {"Chromium, by the screen's bottom", Window::Chromium, QRect(0, 0, 1000, 800), 2,
             QStringLiteral("bottom:14px"), {children, prendre}},
            {"Chromium, mid-screen under its toolbar", Window::Chromium, QRect(0, 300, 1000, 500), 0,
             QStringLiteral("top:6px"), {children, prendre}},
            {"xterm, by the screen's bottom", Window::Terminal, QRect(40, -1, 0, 0), 0, {}, {children, prendre}}};
        std::function<bool()> taken = shardRows();
        for (const bool windowManager : {true, false})
            for (const Place &place : places)
                for (const Entry &entry : place.entries)
                    if (taken())
                        QTest::addRow("%s, %s, %s", windowManager ? "openbox" : "no window manager", place.name,
                                      entry.name)
                            << windowManager << place.window << place.at << place.linesBefore << place.pagePlace
                            << entry.line << entry.word << entry.read;
    }

    void aGrowingBubbleLeavesItsLineReadable()
    {
        QFETCH(bool, windowManager);
        QFETCH(Window, window);
        QFETCH(QRect, textAt);
        QFETCH(int, linesBefore);
        QFETCH(QString, pagePlace);
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QByteArray, read);
        const QString built = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("fr-dict.tsv"));
        OrlynSession s;
        s.windowManager = windowManager;
        const QStringList lines = QStringList(linesBefore, QStringLiteral("Une ligne avant.")) << line;
        // The GTK window holds the line, or stands out of the way, by the
        // screen's top right, under the browser's window.
        const QPoint gtkAt = window == Window::Gtk ? textAt.topLeft() : QPoint(540, 40);
        QString why = s.startDesktop(gtkAt, window == Window::Gtk ? lines : QStringList{QStringLiteral("Bonjour")},
                                     {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                      {QStringLiteral("frMode"), qint64(0)},
                                      {QStringLiteral("enMode"), qint64(0)}});
        QVERIFY2(why.isEmpty(), qPrintable(why));

        // The line and the word in it, as the window draws them.
        std::optional<ShownLine> drawn;
        if (window == Window::Gtk) {
            const int first = int(lines.join(QLatin1Char('\n')).size() - line.size());
            const auto span = [&](int from, int count) {
                QRectF r;
                for (int i = from; i < from + count; ++i)
                    r = r.united(s.text.chars.value(first + i));
                return r;
            };
            const int at = int(line.indexOf(word));
            drawn = ShownLine{span(0, int(line.size())), span(at, int(word.size())),
                              s.text.centreOf(first + at + 2) + QPointF(0, 1)};
        } else if (window == Window::Chromium) {
            drawn = lineInChromium(s, textAt, pagePlace, lines, word, why);
        } else {
            drawn = lineInTerminal(s, textAt.topLeft(), line, word, why);
        }
        QVERIFY2(drawn, qPrintable(why));
        why = s.startProgram({}, built);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QRectF lineRect = drawn->line;
        const QRectF wordRect = drawn->word;
        const QPointF target = drawn->target;
        const auto fail = [&](const QString &what) {
            return QStringLiteral("%1; the line at %2,%3 %4x%5, the word at %6,%7 %8x%9: %10\n%11")
                .arg(what)
                .arg(lineRect.x())
                .arg(lineRect.y())
                .arg(lineRect.width())
                .arg(lineRect.height())
                .arg(wordRect.x())
                .arg(wordRect.y())
                .arg(wordRect.width())
                .arg(wordRect.height())
                .arg(s.describeWindows(), logEnd(s));
        };
        // The bubbles by the word (the start's notice shows by the screen's
        // top for some seconds).
        const auto byTheWord = [&] {
            QList<QRect> out;
            for (const QRect &frame : bubbles(s))
                if (frame.adjusted(-200, -200, 200, 200).contains(wordRect.center().toPoint()))
                    out << frame;
            return out;
        };
        // One bubble by the word, off the line.
        const QRect inner = lineRect.adjusted(2, 2, -2, -2).toAlignedRect();
        QString seen; // the bubbles by the word at the last check, for a failure
        const auto offTheLine = [&] {
            const QList<QRect> shown = byTheWord();
            seen.clear();
            for (const QRect &r : shown)
                seen += QStringLiteral("%1,%2 %3x%4; ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            return shown.size() == 1 && !shown.first().intersects(inner);
        };

        // One rest on the word, the pointer coming along the line from left
        // of it: the word is read and its bubble shows.
        const QPointF from(lineRect.left() - 40, target.y());
        QVERIFY(s.moveTo(from));
        QVERIFY(s.glide(from, target));
        const bool shown = QTest::qWaitFor([&] { return s.log().contains(read) && !byTheWord().isEmpty(); }, 60000);
        if (!shown)
            QFAIL(qPrintable(fail(QStringLiteral("no bubble for %1").arg(word))));
        // From its first showing to past its last late refit (6 s). A
        // window manager applies a new size and a new place one after the
        // other: a look between the two sees the new size at the old place,
        // a frame no one sees drawn. The bubble is over its line only when
        // the next look still finds it there.
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 6800) {
            bool over = !offTheLine();
            if (over) {
                QTest::qWait(OrlynSession::kStillLookGapMs);
                over = !offTheLine();
            }
            if (over)
                QFAIL(qPrintable(fail(QStringLiteral("%1 ms after it showed, the bubble is not beside the word "
                                                     "off its line (by the word then: %2)")
                                          .arg(watched.elapsed())
                                          .arg(seen.isEmpty() ? QStringLiteral("none") : seen))));
            QTest::qWait(100);
        }
        QVERIFY(s.ended().isEmpty());
    }

    // The sentence panel opened from the chip of a sentence selected in
    // another application's window, by the screen's top corners and in its
    // upper half: a click on its « C'est quoi ? » tab, the local model's
    // answer growing it, leaves it beside its sentence, never at the screen's
    // corner, with and without a window manager, at each of five openings,
    // the later ones in the window the closed panel left.
    void theSentencePanelStaysBesideItsText_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<QPoint>("textAt");
        std::function<bool()> taken = shardRows();
        const auto add = [&](const char *name, bool windowManager, QPoint at) {
            if (taken())
                QTest::newRow(name) << windowManager << at;
        };
        add("sentence, openbox, upper half", true, QPoint(300, 150));
        add("sentence, openbox, top left corner", true, QPoint(40, 40));
        add("sentence, openbox, top right corner", true, QPoint(540, 40));
        add("sentence, no window manager, upper half", false, QPoint(300, 150));
        add("sentence, no window manager, top left corner", false, QPoint(40, 40));
    }

    void theSentencePanelStaysBesideItsText()
    {
        QFETCH(bool, windowManager);
        QFETCH(QPoint, textAt);
        LocalModel model;
        QVERIFY(!model.base().isEmpty());
        OrlynSession s;
        s.windowManager = windowManager;
        // A rest delay of an hour: only the selection opens a panel here.
        QString why = s.startDesktop(textAt, {kSentenceLine},
                                     {{QStringLiteral("delay"), 3600.0},
                                      {QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                      {QStringLiteral("localModelServer"), model.base()},
                                      {QStringLiteral("aiProvider"), qint64(0)}});
        QVERIFY2(why.isEmpty(), qPrintable(why));
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        why = s.startProgram();
        QVERIFY2(why.isEmpty(), qPrintable(why));

        QRectF line;
        for (int i = 0; i < kSentenceLine.size(); ++i)
            line = line.united(s.text.chars.value(i));
        // What the screen showed and the program logged, for a failure.
        const auto fail = [&](int round, const QString &what) {
            return QStringLiteral("opening %1: %2: %3\n%4")
                .arg(round)
                .arg(what, s.describeWindows(), logEnd(s));
        };
        for (int round = 0; round < 5; ++round) {
            // The sentence selected by a drag along it, then its chip clicked.
            const QPointF from(line.left() + 1, line.center().y());
            const QPointF end(line.right() + 30, line.center().y());
            QVERIFY(s.moveTo(from));
            QVERIFY(s.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
            for (int i = 1; i <= 8; ++i)
                QVERIFY(s.moveTo(from + (end - from) * (i / 8.0)));
            QVERIFY(s.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
            std::optional<QRect> chip;
            if (!QTest::qWaitFor(
                    [&] {
                        for (const OrlynSession::Shown &w : s.windows())
                            if (w.frame.width() <= 32 && w.frame.height() <= 32
                                && w.frame.adjusted(-40, -40, 40, 40).contains(end.toPoint()))
                                return (chip = w.frame).has_value();
                        return false;
                    },
                    30000))
                QFAIL(qPrintable(fail(round, QStringLiteral("no chip by the selection"))));
            QVERIFY(s.moveTo(chip->center()));
            QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            std::optional<QRect> frame;
            if (!QTest::qWaitFor([&] { return (frame = besideTheWord(s, line)).has_value(); }, 30000))
                QFAIL(qPrintable(fail(round, QStringLiteral("no panel beside the sentence"))));

            // Its tab clicked where a screen reader places it, as a hand
            // clicks it: inside the panel the window system shows, once the
            // panel has stopped re-fitting to its content.
            for (const OrlynSession::Shown &w : s.windows())
                if (w.frame == *frame)
                    (void)s.stillWindow(w.id);
            std::optional<QRect> tab;
            if (!QTest::qWaitFor(
                    [&] {
                        if (const auto place = s.placeNamed(QStringLiteral("C'est quoi ?")))
                            tab = place->frame;
                        return tab.has_value();
                    },
                    30000))
                QFAIL(qPrintable(fail(round, QStringLiteral("no « C'est quoi ? » tab"))));
            frame = besideTheWord(s, line);
            if (!frame || !frame->contains(tab->center()))
                QFAIL(qPrintable(fail(round, QStringLiteral("the tab is told at %1,%2, out of the panel")
                                                 .arg(tab->center().x())
                                                 .arg(tab->center().y()))));
            QVERIFY(s.moveTo(tab->center()));
            QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
            // Beside its sentence, never at the screen's corner, until the
            // answer shows and past the panel's late refits after it.
            QElapsedTimer watched;
            watched.start();
            qint64 answeredAt = -1;
            while (answeredAt < 0 || watched.elapsed() < answeredAt + kWatchMs) {
                frame = besideTheWord(s, line);
                if (!frame || frame->topLeft() == QPoint(0, 0))
                    QFAIL(qPrintable(fail(round, QStringLiteral("the panel left its sentence %1 ms after the click")
                                                     .arg(watched.elapsed()))));
                if (answeredAt < 0 && s.shownTexts().contains(QStringLiteral("la pluie qui tombe")))
                    answeredAt = watched.elapsed();
                if (answeredAt < 0 && watched.elapsed() > 60000)
                    QFAIL(qPrintable(fail(round, QStringLiteral("no answer: ") + s.shownTexts())));
                QTest::qWait(100);
            }
            // Closed with the close-all hot key before the next opening.
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
            if (!QTest::qWaitFor([&] { return bubbles(s).isEmpty(); }, 30000))
                QFAIL(qPrintable(fail(round, QStringLiteral("the close-all key left a panel"))));
        }
    }
};

QTEST_GUILESS_MAIN(OrlynBubblePlaceTest)
#include "tst_orlynbubbleplace.moc"
