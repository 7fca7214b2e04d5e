#include "accessibletree.h"
#include "orlynsession.h"
#include "xdotoolsession.h"

#include <QTest>

namespace {

const QString kLine = QStringLiteral("我在图书馆看书。");
constexpr int kWord = 2; // 图, of 图书馆
// Where the text window opens: by the screen's corner, or in its middle, as
// most windows a user reads in are.
const QPoint kByTheCorner(40, 40);
const QPoint kMidScreen(420, 300);

// The rows of a table run with and without a window manager.
void windowManagerRows()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addRow("no window manager") << false;
    QTest::addRow("openbox") << true;
}

// The same, the text window by the screen's corner or in its middle.
void windowManagerAndPlaceRows()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QPoint>("textAt");
    QTest::addRow("no window manager") << false << kByTheCorner;
    QTest::addRow("openbox") << true << kByTheCorner;
    QTest::addRow("no window manager, mid-screen") << false << kMidScreen;
    QTest::addRow("openbox, mid-screen") << true << kMidScreen;
}

} // namespace

// Clicks and wheel notches on the bubble are the bubble's: it stays, with
// and without a window manager, whichever part of it they land on.
class OrlynBubbleClicksTest : public QObject
{
    Q_OBJECT

private:
    // The program up over the text window; a bubble open beside the word.
    // The bubble's frame, empty when something failed (the reason in `why`).
    QRect openBubble(OrlynSession &s, bool windowManager, QString &why, QPoint textAt = kByTheCorner)
    {
        why = startDesktop(s, windowManager, textAt);
        return why.isEmpty() ? showBubble(s, why) : QRect();
    }

    // Empty once the desktop and the text window are up, else what failed.
    static QString startDesktop(OrlynSession &s, bool windowManager, QPoint textAt = kByTheCorner)
    {
        s.windowManager = windowManager;
        return s.startDesktop(textAt, {kLine}, {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}});
    }

    // The program started on the desktop up; its bubble beside the word.
    QRect showBubble(OrlynSession &s, QString &why, const QString &dataDir = {})
    {
        why = s.startProgram({}, dataDir);
        if (!why.isEmpty())
            return {};
        return restOnTheWord(s, why);
    }

    // The bubble opened beside the word by a rest on it, once it has
    // stopped moving: it re-fits to its content after it shows.
    static QRect restOnTheWord(OrlynSession &s, QString &why)
    {
        const QPointF word = s.text.centreOf(kWord);
        const auto beside = [&]() -> std::optional<QByteArray> {
            for (const OrlynSession::Shown &w : s.windows())
                if (w.frame.adjusted(-150, -150, 150, 150).contains(word.toPoint())
                    && !w.frame.contains(word.toPoint()) && w.frame.width() > 60)
                    return w.id;
            return std::nullopt;
        };
        // A rest away, read first: a rest where the last read was is not
        // read again, and the word may have been read before.
        const qsizetype before = s.log().size();
        if (!restAt(s.desktop, QPoint(900, 600))
            || !QTest::qWaitFor([&] { return OrlynSession::holdsReadEnd(s.log().mid(before)); }, 120000)) {
            why = QStringLiteral("the rest away from the word was not read: ") + QString::fromUtf8(s.log().right(3000));
            return {};
        }
        // Then one rest on the word.
        if (!s.restOnce(word + QPointF(3, 1), "\u2192 zh:\u56fe\u4e66\u9986", 120000)) {
            why = QStringLiteral("the word was not read: ") + QString::fromUtf8(s.log().right(3000));
            return {};
        }
        std::optional<QByteArray> found;
        if (QTest::qWaitFor([&] { return (found = beside()).has_value(); }, 30000))
            if (const std::optional<QRect> still = s.stillWindow(*found))
                return *still;
        why = QStringLiteral("no bubble beside the word: ") + QString::fromUtf8(s.log());
        return {};
    }

    // Whether a window of the program still covers `frame`'s centre.
    static bool bubbleShown(const OrlynSession &s, const QRect &frame)
    {
        // A window manager may be busy with the bubble's window (a pinned
        // border redrawn, a restack) when it is asked; a closed bubble never
        // comes back, so waiting a little for it tells the two apart.
        return QTest::qWaitFor(
            [&] {
                for (const OrlynSession::Shown &w : s.windows())
                    if (w.frame.contains(frame.center()))
                        return true;
                return false;
            },
            5000);
    }

    // The pointer rests on a blank place of the text window and the program
    // reads there: every click before it has been handled by then.
    // The text window spans 700 x 200 from `textAt`, its line at the top.
    static bool restedAway(OrlynSession &s, const QRect &bubble, QPoint textAt = kByTheCorner)
    {
        QPoint away;
        for (int y = 180; y >= 60 && away.isNull(); y -= 40)
            for (int x = 680; x >= 20 && away.isNull(); x -= 60)
                if (!bubble.adjusted(-45, -45, 45, 45).contains(textAt + QPoint(x, y)))
                    away = textAt + QPoint(x, y);
        if (away.isNull())
            return false;
        const qsizetype before = s.log().size();
        restAt(s.desktop, away);
        return QTest::qWaitFor([&] { return OrlynSession::holdsReadEnd(s.log().mid(before)); }, 30000);
    }

    // This process reads the accessibility bus of the first desktop it
    // enters, for as long as it runs (libatspi keeps that bus): the tests
    // that read the bubble as a screen reader does share one desktop, each
    // with the program started anew. Null when the desktop did not start.
    OrlynSession *readerSession(QString &why)
    {
        if (m_reader) {
            if (!m_reader->stopProgram()) {
                why = QStringLiteral("the last test's program did not end");
                return nullptr;
            }
            return m_reader.get();
        }
        auto session = std::make_unique<OrlynSession>();
        why = startDesktop(*session, true);
        if (!why.isEmpty())
            return nullptr;
        session->atspi.enter(session->desktop);
        m_reader = std::move(session);
        return m_reader.get();
    }

    std::unique_ptr<OrlynSession> m_reader;

    // Where a screen reader finds the element `match` names inside the
    // bubble, on screen, waiting for it up to 30 s; none (the tree in `why`)
    // when it never shows there. Moved by the bubble window's own offset:
    // the toolkit may not know where a window manager put the window, and
    // the reader's places then lie by that offset.
    static std::optional<QRect> placeInBubble(OrlynSession &s, const QRect &bubble,
                                              const std::function<bool(AtspiRole, const QString &)> &match,
                                              QString &why)
    {
        std::optional<AccessibleTree::Found> element, window;
        if (!QTest::qWaitFor(
                [&] {
                    const qint64 pid = s.orlyn.processId();
                    element = AccessibleTree::findIn(pid, match, 20);
                    window = AccessibleTree::windowSized(pid, bubble.size());
                    return element && window && window->extents.size() == bubble.size()
                           && window->extents.contains(element->extents.center());
                },
                30000)) {
            why = AccessibleTree::describe(s.orlyn.processId(), 30);
            return std::nullopt;
        }
        return element->extents.translated(bubble.topLeft() - window->extents.topLeft());
    }

private Q_SLOTS:
    void cleanupTestCase() { m_reader.reset(); }


    void aClickOnAnotherApplicationOnlyClosesTheBubble_data()
    {
        windowManagerRows();
    }

    // Another application's button, its window raised over the others while
    // a locked bubble is open, as an application does when it presents its
    // window: ten clicks on it, the bubble opened and locked again before
    // each, close the bubble, and the button never hears of them. On the
    // data the build makes.
    void aClickOnAnotherApplicationOnlyClosesTheBubble()
    {
        QFETCH(bool, windowManager);
        OrlynSession s;
        QString why = startDesktop(s, windowManager);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const AtspiSession::Window other = s.atspi.openWindow(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORLYN_TEST_DATA "/atspi/buttonwindow.py"), QStringLiteral("900"), QStringLiteral("560")},
            s.atspi.environment());
        QVERIFY2(other.process, "the other application's window did not show");
        QByteArray heard;
        const auto presses = [&] {
            heard += other.process->readAllStandardOutput();
            return heard.count("pressed");
        };
        const QPoint button = other.chars.first().center().toPoint();
        why = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        for (int click = 1; click <= 10; ++click) {
            const QRect bubble = restOnTheWord(s, why);
            QVERIFY2(!bubble.isEmpty(), qPrintable(why));
            // Locked by a click on it: a rest where nothing is read, on the
            // way to the button, leaves it open.
            const qsizetype pins = s.log().count("orlyn épinglée (clic)");
            QVERIFY(s.glide(s.pointer(), QPoint(bubble.left() + 8, bubble.top() + 48)));
            QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            QVERIFY2(QTest::qWaitFor([&] { return s.log().count("orlyn épinglée (clic)") > pins; }, 30000),
                     s.log().right(3000).constData());
            // xdotool's search ends at the first window that goes while it
            // walks the tree (a tooltip, a bubble closing): it is run again.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return s.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), QStringLiteral("^Bouton$"),
                                      QStringLiteral("windowraise")});
                },
                15000));
            QVERIFY(s.glide(s.pointer(), button));
            QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            const bool closed = QTest::qWaitFor(
                [&] {
                    for (const OrlynSession::Shown &w : s.windows())
                        if (w.frame.contains(bubble.center()))
                            return false;
                    return true;
                },
                15000);
            QVERIFY2(closed, qPrintable(QStringLiteral("click %1 left the bubble open").arg(click)));
            if (presses() != 0)
                qWarning().noquote() << s.log().right(3000);
            QVERIFY2(presses() == 0, qPrintable(QStringLiteral("click %1 pressed the button").arg(click)));
        }
        // A click with no bubble open reaches the button: every click
        // before it has been delivered by then.
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(QTest::qWaitFor([&] { return presses() > 0; }, 15000));
        QCOMPARE(presses(), 1);
        QVERIFY2(s.ended().isEmpty(), qPrintable(s.ended()));
    }

    void clicksOnTheBubbleKeepIt_data()
    {
        windowManagerAndPlaceRows();
    }

    // A click pins the bubble; the clicks after it, anywhere on it (its
    // body, the characters of its rows, its buttons), leave it open. The
    // pointer goes from the word into the bubble, and from place to place
    // on it, as a hand moves it.
    void clicksOnTheBubbleKeepIt()
    {
        QFETCH(bool, windowManager);
        QFETCH(QPoint, textAt);
        OrlynSession s;
        QString why;
        const QRect bubble = openBubble(s, windowManager, why, textAt);
        QVERIFY2(!bubble.isEmpty(), qPrintable(why));

        // Points over the whole bubble, a margin inside its edges: its
        // body, its header's characters and buttons, its rows.
        // Below the strip of the bubble's own controls (its handle, close,
        // settings and words buttons).
        QList<QPoint> points;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                points << QPoint(bubble.left() + 8 + col * (bubble.width() - 24) / 2,
                                 bubble.top() + 48 + row * (bubble.height() - 56) / 2);
        QByteArray clicked;
        for (const QPoint &p : std::as_const(points)) {
            QVERIFY(s.glide(s.pointer(), p));
            QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            clicked += QByteArray::number(p.x()) + ',' + QByteArray::number(p.y()) + ' ';
            QVERIFY2(QTest::qWaitFor([&] { return s.log().contains("orlyn épinglée (clic)"); }, 30000),
                     s.log().constData());
            if (!bubbleShown(s, bubble)) {
                qWarning().noquote() << s.log().right(4000) << bubble;
                for (const auto &w : s.windows())
                    qWarning() << w.frame << w.title;
            }
            QVERIFY2(bubbleShown(s, bubble), clicked.constData());
        }
        const bool rested = restedAway(s, bubble, textAt);
        if (!rested || !bubbleShown(s, bubble))
            qWarning().noquote() << s.log().right(4000);
        QVERIFY(rested);
        QVERIFY2(bubbleShown(s, bubble), clicked.constData());
    }

    void aWheelNotchOverTheBubbleKeepsIt_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("textAt");
        QTest::addRow("no window manager, down") << false << 5 << kByTheCorner;
        QTest::addRow("no window manager, up") << false << 4 << kByTheCorner;
        QTest::addRow("openbox, down") << true << 5 << kByTheCorner;
        QTest::addRow("no window manager, mid-screen, down") << false << 5 << kMidScreen;
        QTest::addRow("openbox, mid-screen, down") << true << 5 << kMidScreen;
        QTest::addRow("openbox, mid-screen, up") << true << 4 << kMidScreen;
    }

    // The pointer goes from the word into the bubble as a hand moves it,
    // and the wheel turns a notch there.
    void aWheelNotchOverTheBubbleKeepsIt()
    {
        QFETCH(bool, windowManager);
        QFETCH(int, button);
        QFETCH(QPoint, textAt);
        OrlynSession s;
        QString why;
        const QRect bubble = openBubble(s, windowManager, why, textAt);
        QVERIFY2(!bubble.isEmpty(), qPrintable(why));
        const QPoint inside(bubble.left() + 6, bubble.bottom() - 6);
        QVERIFY(s.glide(s.pointer(), inside));
        QVERIFY(s.xdotool({QStringLiteral("click"), QString::number(button)}));
        // Then a click there, which pins the bubble still shown: one the
        // notch had closed would be gone, and the click on the text below.
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        const bool pinned = QTest::qWaitFor([&] { return s.log().contains("orlyn épinglée (clic)"); }, 30000);
        const bool shown = pinned && bubbleShown(s, bubble);
        if (!shown) {
            qWarning().noquote() << s.log().right(4000) << bubble << inside;
            for (const OrlynSession::Shown &w : s.windows())
                qWarning() << w.frame << w.title;
        }
        QVERIFY(pinned);
        QVERIFY(shown);
    }

    // The chip of a selection lands on the next word; a rest on it is a
    // rest on the program's window, not on that word: its click then opens
    // the sentence panel, and no word under it was read.
    void aRestOnTheChipReadsNothingBelow_data()
    {
        windowManagerRows();
    }

    void aRestOnTheChipReadsNothingBelow()
    {
        QFETCH(bool, windowManager);
        OrlynSession s;
        s.windowManager = windowManager;
        const QString french = QStringLiteral("Il pleut. Viens vite !");
        QString why = s.startDesktop(QPoint(40, 40), {french}, {{QStringLiteral("translationServer"),
                                                                 QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(why.isEmpty(), qPrintable(why));
        why = s.startProgram();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // "Il pleut." selected by a drag that ends on the space before "Viens".
        const QRectF first = s.text.chars.first();
        const QRectF space = s.text.chars.at(9);
        const QPointF from(first.left() + 1, first.center().y());
        const QPointF end(space.center().x(), space.center().y());
        QVERIFY(s.moveTo(from));
        QVERIFY(s.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        for (int i = 1; i <= 8; ++i)
            QVERIFY(s.moveTo(from + (end - from) * (i / 8.0)));
        QVERIFY(s.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        const auto chip = [&]() -> std::optional<QRect> {
            for (const OrlynSession::Shown &w : s.windows())
                if (w.frame.width() <= 32 && w.frame.height() <= 32
                    && w.frame.adjusted(-40, -40, 40, 40).contains(end.toPoint()))
                    return w.frame;
            return std::nullopt;
        };
        std::optional<QRect> shown;
        QVERIFY2(QTest::qWaitFor([&] { return (shown = chip()).has_value(); }, 30000), s.log().constData());
        // The pointer rests on the chip past the selection's hold (1.5 s)
        // and many times the rest delay (0.1 s): the user's rest itself.
        const qsizetype readsBefore = s.log().count("\u2192 fr:");
        QVERIFY(restAt(s.desktop, shown->center()));
        QTest::qWait(2500);
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         for (const OrlynSession::Shown &w : s.windows())
                             if (w.title == QStringLiteral("Phrase surlignée"))
                                 return true;
                         return false;
                     },
                     30000),
                 s.log().constData());
        QCOMPARE(s.log().count("\u2192 fr:"), readsBefore);
    }

    // A tap on a character of the bubble's word row opens that character's
    // card right beside it, inside the screen, as the bubble opens beside
    // its word. Under a window manager.
    void aCharactersCardOpensBesideIt()
    {
        QString why;
        OrlynSession *reader = readerSession(why);
        QVERIFY2(reader, qPrintable(why));
        OrlynSession &s = *reader;
        const QRect bubble = showBubble(s, why);
        QVERIFY2(!bubble.isEmpty(), qPrintable(why));
        // The character as a screen reader finds it in the bubble.
        const QString character = kLine.mid(kWord, 1);
        const std::optional<QRect> glyph = placeInBubble(
            s, bubble, [&](AtspiRole role, const QString &name) { return role == ATSPI_ROLE_LABEL && name == character; },
            why);
        QVERIFY2(glyph, qPrintable(why));
        const QRect place = *glyph;
        QList<QByteArray> before;
        for (const OrlynSession::Shown &w : s.windows())
            before << w.id;
        QVERIFY(s.moveTo(place.center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        std::optional<QRect> card;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         for (const OrlynSession::Shown &w : s.windows())
                             if (!before.contains(w.id) && w.frame.width() > 100 && !w.frame.contains(bubble))
                                 card = w.frame;
                         return card.has_value() && s.log().contains("mini card: " + character.toUtf8());
                     },
                     30000),
                 s.log().constData());
        // Its frame touches the character's place: just below or above it,
        // and across its column.
        const QRect screen(0, 0, 1280, 800); // the headless desktop's
        QVERIFY2(screen.contains(*card), qPrintable(QStringLiteral("card %1,%2 %3x%4")
                                                       .arg(card->x()).arg(card->y())
                                                       .arg(card->width()).arg(card->height())));
        const QString where = QStringLiteral("card at %1,%2 %3x%4, character at %5,%6 %7x%8")
                                  .arg(card->x()).arg(card->y()).arg(card->width()).arg(card->height())
                                  .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        QVERIFY2(card->left() <= place.right() && card->right() >= place.left(), qPrintable(where));
        QVERIFY2(card->adjusted(0, -16, 0, 16).intersects(place), qPrintable(where));
    }

    // A Chinese bubble's row of its characters' parts, led by its puzzle
    // mark (a picture a screen reader names), opens the origin tab.
    void theRootsRowOpensTheOriginTab()
    {
        QString why;
        OrlynSession *reader = readerSession(why);
        QVERIFY2(reader, qPrintable(why));
        OrlynSession &s = *reader;
        const QRect bubble = showBubble(s, why);
        QVERIFY2(!bubble.isEmpty(), qPrintable(why));
        // A text's label, or the picture that stands for one.
        const auto named = [](const QString &text) {
            return [text](AtspiRole role, const QString &name) {
                return (role == ATSPI_ROLE_LABEL || role == ATSPI_ROLE_IMAGE) && name == text;
            };
        };
        const auto labelled = [&](const QString &text) {
            return AccessibleTree::findIn(s.orlyn.processId(), named(text), 20);
        };
        const std::optional<QRect> place = placeInBubble(s, bubble, named(QStringLiteral("🧩")), why);
        QVERIFY2(place, qPrintable(why));
        QVERIFY(!labelled(QStringLiteral("Composants :")));
        QVERIFY(s.glide(s.pointer(), place->center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY2(QTest::qWaitFor([&] { return labelled(QStringLiteral("Composants :")).has_value(); }, 30000),
                 qPrintable(AccessibleTree::describe(s.orlyn.processId(), 6) + QString::fromUtf8(s.log().right(3000))));
        QVERIFY(bubbleShown(s, bubble));
    }
};

QTEST_GUILESS_MAIN(OrlynBubbleClicksTest)
#include "tst_orlynbubbleclicks.moc"
