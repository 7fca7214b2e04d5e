#include "webdescent.h"

#include <QTest>
#include <vector>

// A page of elements nested in a chain: at the point, each element's
// character is an embedded object standing for the next one, and the last
// holds its own text. Every request takes `costMs` of a clock of its own,
// so that a slow tree is slow the same on any machine.
class FakeWebTree
{
public:
    struct Text
    {
        int id = -1;
        explicit operator bool() const { return id >= 0; }
    };

    FakeWebTree(int depth, int costMs, bool startsOffPoint) : m_depth(depth), m_cost(costMs), m_offPoint(startsOffPoint) {}

    std::optional<int> offsetAt(const Text &text)
    {
        ask();
        // The element a browser answered from its previous hit test: its
        // text lies elsewhere.
        if (m_offPoint && text.id == kStale)
            return std::nullopt;
        return 0;
    }
    bool holdsObjectAt(const Text &text, int)
    {
        ask();
        return text.id + 1 < m_depth;
    }
    Text embeddedAt(const Text &text, int)
    {
        ask();
        return Text{text.id + 1};
    }
    Text documentOf(const Text &, const std::function<bool()> &expired)
    {
        if (expired())
            return {};
        ask();
        return Text{0};
    }

    bool expired() const { return m_clockMs >= m_boundMs; }
    void setBound(int ms) { m_boundMs = ms; }
    int requestsPastBound() const { return m_pastBound; }

    static constexpr int kStale = 1000;

private:
    void ask()
    {
        if (expired())
            ++m_pastBound;
        m_clockMs += m_cost;
    }

    int m_depth;
    int m_cost;
    bool m_offPoint;
    int m_clockMs = 0;
    int m_boundMs = 0;
    int m_pastBound = 0;
};

class WebDescentTest : public QObject
{
    Q_OBJECT

private slots:
    void walkEndsAtTheBoundOnWhatItReached_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("costMs");
        QTest::addColumn<bool>("startsOffPoint");
        QTest::addColumn<int>("reached");

        // Each level costs three requests (the character, whether it is an
        // object, the element it stands for); the first look two.
        QTest::addRow("quick page down to its text") << 12 << 10 << false << 11;
        QTest::addRow("deep slow page cut at the bound") << 40 << 50 << false << 6;
        QTest::addRow("slow page from a stale element cut at the bound") << 40 << 50 << true << 6;
        QTest::addRow("first request past the bound keeps the element answered") << 40 << 2000 << false << 0;
        QTest::addRow("stale element past the bound is still read") << 40 << 2000 << true << FakeWebTree::kStale;
        QTest::addRow("page deeper than any nesting ends") << 500 << 0 << false << WebDescent::kMaxDepth;
    }

    void walkEndsAtTheBoundOnWhatItReached()
    {
        QFETCH(int, depth);
        QFETCH(int, costMs);
        QFETCH(bool, startsOffPoint);
        QFETCH(int, reached);

        FakeWebTree tree(depth, costMs, startsOffPoint);
        tree.setBound(1000);
        const FakeWebTree::Text start{startsOffPoint ? FakeWebTree::kStale : 0};
        const FakeWebTree::Text found = WebDescent::textAt(tree, start, [&tree] { return tree.expired(); });
        QCOMPARE(found.id, reached);
        // The bound stops the walk: at most the level under way asks on.
        QVERIFY2(tree.requestsPastBound() <= 2, qPrintable(QString::number(tree.requestsPastBound())));
    }

    void boundOnTheClockEndsTheWalk()
    {
        // A bound already passed on the real clock: the element the browser
        // answered is read as it is.
        FakeWebTree tree(40, 0, false);
        tree.setBound(1 << 30);
        const FakeWebTree::Text found = WebDescent::textAt(tree, FakeWebTree::Text{0}, WebDescent::until(QDeadlineTimer(0)));
        QCOMPARE(found.id, 0);
        FakeWebTree open(40, 0, false);
        open.setBound(1 << 30);
        QCOMPARE(WebDescent::textAt(open, FakeWebTree::Text{0}, WebDescent::until(QDeadlineTimer(60000))).id, 39);
    }
};

QTEST_GUILESS_MAIN(WebDescentTest)
#include "tst_webdescent.moc"
