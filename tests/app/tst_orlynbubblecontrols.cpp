#include "accessibletree.h"
#include "orlynsession.h"
#include "sessionshard.h"

#include <QTest>

namespace {

const QString kLine = QStringLiteral("我在图书馆看书。");
constexpr int kWord = 2; // 图, of 图书馆

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// What a user does with the bubble's controls, with and without a window
// manager: the pointer goes from the word into the bubble as a hand moves
// it, and each press does what the control is for, the bubble staying open.
// This process joins the first session's accessibility bus for good: ctest
// runs each row on its own (ORLYN_TEST_SHARD).
class OrlynBubbleControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachControlActsAndTheBubbleStays_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<QPoint>("textAt");
        // The text window is 700 x 200, its line at its top; the screen
        // 1280 x 800. In the upper half the bubble opens below its word.
        const QList<std::tuple<const char *, bool, QPoint>> rows{
            {"openbox, upper half", true, QPoint(420, 300)},
            {"no window manager, upper half", false, QPoint(420, 300)},
            {"openbox, top left corner", true, QPoint(40, 40)},
            {"no window manager, top edge", false, QPoint(540, 0)}};
        std::function<bool()> taken = shardRows();
        for (const auto &[name, windowManager, at] : rows)
            if (taken())
                QTest::newRow(name) << windowManager << at;
    }

    void eachControlActsAndTheBubbleStays()
    {
        QFETCH(bool, windowManager);
        QFETCH(QPoint, textAt);
        OrlynSession s;
        s.windowManager = windowManager;
        QString why = s.startDesktop(textAt, {kLine}, {{QStringLiteral("translationServer"),
                                                         QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(why.isEmpty(), qPrintable(why));
        s.atspi.enter(s.desktop);
        why = s.startProgram();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");

        // One rest on the word: its bubble shows beside it. Once the word is
        // read: the start's « Orlyn activée »
        // notice is a small window by the screen's top too.
        const QPointF word = s.text.centreOf(kWord);
        std::optional<OrlynSession::Shown> bubble;
        const auto beside = [&] {
            if (!s.log().contains("\u2192 zh:\u56fe\u4e66\u9986"))
                return false;
            for (const OrlynSession::Shown &w : s.windows())
                if (w.frame.adjusted(-150, -150, 150, 150).contains(word.toPoint())
                    && !w.frame.contains(word.toPoint()) && w.frame.width() > 60 && w.frame.height() > 60)
                    bubble = w;
            return bubble.has_value();
        };
        QVERIFY(s.moveTo(QPointF(1000, 700)));
        QVERIFY2(s.restOnce(word + QPointF(2, 1), "\u2192 zh:\u56fe\u4e66\u9986", 120000), s.log().constData());
        QVERIFY2(QTest::qWaitFor(beside, 30000), s.log().constData());
        // Where it stands once it has stopped re-fitting to its content.
        const std::optional<QRect> still = s.stillWindow(bubble->id);
        QVERIFY2(still, qPrintable(s.describeWindows()));
        const QRect frame = *still;

        // The controls as a screen reader finds them, moved by the bubble
        // window's own offset: under a window manager the toolkit may not
        // know where its window was put. Each is found just before it is
        // pressed: a press may change the bubble's header.
        const qint64 pid = s.orlyn.processId();
        std::optional<AccessibleTree::Found> window;
        QVERIFY2(QTest::qWaitFor([&] { return (window = AccessibleTree::windowSized(pid, frame.size())).has_value(); },
                                 30000),
                 qPrintable(AccessibleTree::describe(pid, 4)));
        const QPoint offset = frame.topLeft() - window->extents.topLeft();
        // The middle of the `nth` object (from 0, in the tree's order) that
        // `match` accepts; none when there is no such object yet.
        const auto placeOf = [&](const AccessibleTree::NodeMatch &match, int nth = 0) -> std::optional<QPoint> {
            int seen = 0;
            const std::optional<AccessibleTree::Found> found = AccessibleTree::findIn(
                pid, AccessibleTree::NodeMatch([&](AtspiAccessible *node, AtspiRole role, const QString &name) {
                    return match(node, role, name) && seen++ == nth;
                }));
            return found ? std::optional<QPoint>(found->extents.translated(offset).center()) : std::nullopt;
        };
        const auto described = [](AtspiRole wanted, const QString &start) {
            return AccessibleTree::NodeMatch([wanted, start](AtspiAccessible *node, AtspiRole role, const QString &) {
                return role == wanted
                    && AccessibleTree::text(atspi_accessible_get_description(node, nullptr)).startsWith(start);
            });
        };
        const auto located = [&](const AccessibleTree::NodeMatch &match, int nth = 0) {
            std::optional<QPoint> at;
            (void)QTest::qWaitFor([&] { return (at = placeOf(match, nth)).has_value(); }, 30000);
            return at;
        };

        const auto stillShown = [&] {
            // A closed bubble never comes back: a moment's wait tells a
            // window manager busy with the window from a bubble gone.
            return QTest::qWaitFor(
                [&] {
                    for (const OrlynSession::Shown &w : s.windows())
                        if (w.id == bubble->id)
                            return true;
                    return false;
                },
                3000);
        };
        const auto pressAt = [&](QPoint p) {
            return s.glide(s.pointer(), p) && s.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        };

        // Into the bubble first, straight from the word across the strip
        // between them, as a hand goes to it.
        const QPoint entry(qBound(frame.left() + 12, word.toPoint().x(), frame.right() - 12),
                           frame.top() > word.y() ? frame.top() + 30 : frame.bottom() - 30);
        QVERIFY(s.glide(s.pointer(), entry));

        // The star keeps the word.
        const std::optional<QPoint> star = located(described(ATSPI_ROLE_PUSH_BUTTON, QStringLiteral("Garder ce mot")));
        if (!star) {
            qWarning() << "bubble" << frame << "word" << word;
            for (const OrlynSession::Shown &w : s.windows())
                qWarning() << w.frame << w.title;
            qWarning().noquote() << s.log().right(3000);
        }
        QVERIFY2(star, qPrintable(AccessibleTree::describe(pid, 6)));
        QVERIFY(pressAt(*star));
        QVERIFY2(QTest::qWaitFor([&] { return readAll(words).contains("图书馆"); }, 30000), s.log().constData());
        QVERIFY2(stillShown(), s.log().constData());

        // The copy button puts the word on the clipboard.
        const std::optional<QPoint> copy =
            located(described(ATSPI_ROLE_PUSH_BUTTON, QStringLiteral("Copier « 图书馆 »")));
        QVERIFY2(copy, qPrintable(AccessibleTree::describe(pid, 6)));
        QVERIFY(pressAt(*copy));
        const auto clipboard = [&] {
            return s.run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                   QStringLiteral("clipboard")})
                .value_or(QByteArray());
        };
        QVERIFY2(QTest::qWaitFor([&] { return clipboard() == "图书馆"; }, 30000), clipboard().constData());
        QVERIFY2(stillShown(), s.log().constData());

        // A tap on a row's character opens its card. 书 stands in the
        // header's word first, then leads its own row.
        const std::optional<QPoint> rowCharacter =
            located(AccessibleTree::NodeMatch([](AtspiAccessible *, AtspiRole role, const QString &name) {
                        return role == ATSPI_ROLE_LABEL && name == QStringLiteral("书");
                    }),
                    1);
        QVERIFY2(rowCharacter, qPrintable(AccessibleTree::describe(pid, 6)));
        QVERIFY(pressAt(*rowCharacter));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().contains("mini card: 书"); }, 30000), s.log().constData());
        QVERIFY2(stillShown(), s.log().constData());

        // The bubble was pinned by those presses: a rest on a blank place of
        // the text window, once read, leaves it there.
        QVERIFY(s.log().contains("orlyn épinglée (clic)"));
        const qsizetype before = s.log().size();
        QPoint away;
        for (int y = 180; y >= 60 && away.isNull(); y -= 40)
            for (int x = 680; x >= 20 && away.isNull(); x -= 60)
                if (!frame.adjusted(-45, -45, 45, 45).contains(textAt + QPoint(x, y)))
                    away = textAt + QPoint(x, y);
        QVERIFY(!away.isNull());
        QVERIFY(s.glide(s.pointer(), away));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        QVERIFY(QTest::qWaitFor([&] { return OrlynSession::holdsReadEnd(s.log().mid(before)); }, 30000));
        QVERIFY2(stillShown(), s.log().constData());
    }
};

QTEST_GUILESS_MAIN(OrlynBubbleControlsTest)
#include "tst_orlynbubblecontrols.moc"

