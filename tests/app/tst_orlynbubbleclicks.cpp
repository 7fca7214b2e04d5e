#include "orlynsession.h"
#include "xdotoolsession.h"

#include <QTest>

namespace {

const QString kLine = QStringLiteral("我在图书馆看书。");
constexpr int kWord = 2; // 图, of 图书馆

} // namespace

// Clicks and wheel notches on the bubble are the bubble's: it stays, with
// and without a window manager, whichever part of it they land on.
class OrlynBubbleClicksTest : public QObject
{
    Q_OBJECT

private:
    // The program up over the text window; a bubble open beside the word.
    // The bubble's frame, empty when something failed (the reason in `why`).
    QRect openBubble(OrlynSession &s, bool windowManager, QString &why)
    {
        s.windowManager = windowManager;
        why = s.startDesktop(QPoint(40, 40), {kLine}, {{QStringLiteral("translationServer"),
                                                        QStringLiteral("http://127.0.0.1:1")}});
        if (!why.isEmpty())
            return {};
        why = s.startProgram();
        if (!why.isEmpty())
            return {};
        const QPointF word = s.text.centreOf(kWord);
        const QDeadlineTimer limit(90000);
        for (int attempt = 0; !limit.hasExpired(); ++attempt) {
            s.moveTo(word + QPointF(attempt % 3, 0));
            s.moveTo(word + QPointF(attempt % 3 + 1, 1));
            const QDeadlineTimer one(8000);
            while (!one.hasExpired()) {
                for (const OrlynSession::Shown &w : s.windows())
                    if (w.frame.adjusted(-150, -150, 150, 150).contains(word.toPoint())
                        && !w.frame.contains(word.toPoint()) && w.frame.width() > 60)
                        return w.frame;
                QTest::qWait(100);
            }
        }
        why = QStringLiteral("no bubble beside the word: ") + QString::fromUtf8(s.log());
        return {};
    }

    // Whether a window of the program still covers `frame`'s centre.
    static bool bubbleShown(const OrlynSession &s, const QRect &frame)
    {
        for (const OrlynSession::Shown &w : s.windows())
            if (w.frame.contains(frame.center()))
                return true;
        return false;
    }

    // The pointer rests on a blank place of the text window and the program
    // reads there: every click before it has been handled by then.
    static bool restedAway(OrlynSession &s, const QRect &bubble)
    {
        QPoint away;
        for (int y = 220; y >= 100 && away.isNull(); y -= 40)
            for (int x = 720; x >= 60 && away.isNull(); x -= 60)
                if (!bubble.adjusted(-45, -45, 45, 45).contains(QPoint(x, y)))
                    away = QPoint(x, y);
        if (away.isNull())
            return false;
        const qsizetype before = s.log().count('\n');
        s.moveTo(away - QPoint(1, 0));
        s.moveTo(away);
        return QTest::qWaitFor([&] { return s.log().count('\n') > before; }, 30000);
    }

private slots:
    void clicksOnTheBubbleKeepIt_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addRow("no window manager") << false;
        QTest::addRow("openbox") << true;
    }

    // A click pins the bubble; the clicks after it, anywhere on it (its
    // body, the characters of its rows, its buttons), leave it open.
    void clicksOnTheBubbleKeepIt()
    {
        QFETCH(bool, windowManager);
        OrlynSession s;
        QString why;
        const QRect bubble = openBubble(s, windowManager, why);
        QVERIFY2(!bubble.isEmpty(), qPrintable(why));

        // Points over the whole bubble, a margin inside its edges: its
        // body, its header's characters and buttons, its rows.
        QList<QPoint> points;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                points << QPoint(bubble.left() + 6 + col * (bubble.width() - 12) / 2,
                                 bubble.top() + 6 + row * (bubble.height() - 12) / 3);
        QByteArray clicked;
        for (const QPoint &p : std::as_const(points)) {
            QVERIFY(s.moveTo(p));
            QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            clicked += QByteArray::number(p.x()) + ',' + QByteArray::number(p.y()) + ' ';
            QVERIFY2(QTest::qWaitFor([&] { return s.log().contains("orlyn épinglée (clic)"); }, 30000),
                     s.log().constData());
            // A card a click opened stands over the bubble: Escape closes it.
            QVERIFY2(bubbleShown(s, bubble), clicked.constData());
        }
        QVERIFY(restedAway(s, bubble));
        QVERIFY2(bubbleShown(s, bubble), clicked + s.log());
    }

    void aWheelNotchOverTheBubbleKeepsIt_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<int>("button");
        QTest::addRow("no window manager, down") << false << 5;
        QTest::addRow("no window manager, up") << false << 4;
        QTest::addRow("openbox, down") << true << 5;
    }

    void aWheelNotchOverTheBubbleKeepsIt()
    {
        QFETCH(bool, windowManager);
        QFETCH(int, button);
        OrlynSession s;
        QString why;
        const QRect bubble = openBubble(s, windowManager, why);
        QVERIFY2(!bubble.isEmpty(), qPrintable(why));
        const QPoint inside(bubble.left() + 6, bubble.bottom() - 6);
        QVERIFY(s.moveTo(inside));
        QVERIFY(s.xdotool({QStringLiteral("click"), QString::number(button)}));
        // The pointer stays on the bubble: a rest there reads nothing, so
        // the program's answer to the notch is seen through a second one.
        QVERIFY(s.moveTo(inside + QPoint(1, 0)));
        QVERIFY(s.xdotool({QStringLiteral("click"), QString::number(button)}));
        QVERIFY(restedAway(s, bubble));
        QVERIFY2(bubbleShown(s, bubble), s.log().constData());
    }

    // The chip of a selection lands on the next word; a rest on it is a
    // rest on the program's window, not on that word: its click then opens
    // the sentence panel, and no word under it was read.
    void aRestOnTheChipReadsNothingBelow_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addRow("no window manager") << false;
        QTest::addRow("openbox") << true;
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
        QVERIFY(s.moveTo(QPointF(shown->center()) - QPointF(2, 0)));
        QVERIFY(s.moveTo(QPointF(shown->center())));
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
};

QTEST_GUILESS_MAIN(OrlynBubbleClicksTest)
#include "tst_orlynbubbleclicks.moc"
