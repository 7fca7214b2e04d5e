/*
 * Tables of item sizes drive four flow layouts through two questions: how large the whole is at an
 * offered width, and where the items then land. Qt Test calls layouts_data() first and runs
 * layouts() once per row, so a new case is a new row there. measure() and place() turn the row's
 * kind into a layout built afresh for that call, so nothing is carried from sizing to placing.
 */
#include "flowlayouts.h"

#include <QTest>

using Sizes = QList<QSizeF>;
using Frames = QList<QRectF>;
Q_DECLARE_METATYPE(std::optional<double>)

namespace {
// Kept in an int column; a row's streamed values must match their column's type, hence the
// int(...) casts below.
enum Kind { Flow, Trailing, Seg, Wrap };

WrapFlow wrap()
{
    // A text that wraps: offered a width, it takes it and grows to 60 high.
    return WrapFlow{8, 8, [](int, double width) { return QSizeF(width, 60); }};
}

QSizeF measure(int kind, const Sizes &items, std::optional<double> width)
{
    switch (kind) {
    case Flow: return FlowLayout{8}.sizeThatFits(items, width);
    case Trailing: return TrailingFlow{8}.sizeThatFits(items, width);
    case Seg: return SegFlow{}.sizeThatFits(items, width);
    default: return wrap().sizeThatFits(items, width);
    }
}

Frames place(int kind, const Sizes &items, const QRectF &bounds)
{
    switch (kind) {
    case Flow: return FlowLayout{8}.place(items, bounds);
    case Trailing: return TrailingFlow{8}.place(items, bounds);
    case Seg: return SegFlow{}.place(items, bounds);
    default: return wrap().place(items, bounds);
    }
}
}

class FlowLayoutsTest : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Sizes>("items");
        QTest::addColumn<std::optional<double>>("width");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<Frames>("frames"); // placed in (0, 0, size)
        const std::optional<double> unbounded;
        for (int k : {Flow, Trailing, Seg, Wrap})
            QTest::addRow("no subviews, kind %d", k) << k << Sizes{} << std::optional<double>(100) << QSizeF(0, 0)
                                                     << Frames{};
        // This layout counts a gap after the last item too: 50 + 8 = 58, though the frame stays 50
        // wide.
        QTest::addRow("flow: one item, unbounded")
            << int(Flow) << Sizes{{50, 20}} << unbounded << QSizeF(58, 20) << Frames{{0, 0, 50, 20}};
        QTest::addRow("flow: 60 + 30 fit, 20 wraps")
            << int(Flow) << Sizes{{60, 20}, {30, 20}, {20, 20}} << std::optional<double>(100) << QSizeF(100, 48)
            << Frames{{0, 0, 60, 20}, {68, 0, 30, 20}, {0, 28, 20, 20}};
        QTest::addRow("wrap: 60 + 30 fit, 20 wraps")
            << int(Wrap) << Sizes{{60, 20}, {30, 20}, {20, 20}} << std::optional<double>(100) << QSizeF(98, 48)
            << Frames{{0, 0, 60, 20}, {68, 0, 30, 20}, {0, 28, 20, 20}};
        // 150 exceeds 100, so the callback in wrap() answers 100 by 60. That cannot stand beside
        // 30 + 8, and the height becomes 20 + 8 + 60 = 88.
        QTest::addRow("wrap: a wider text is measured at the width, on its own row")
            << int(Wrap) << Sizes{{30, 20}, {150, 20}} << std::optional<double>(100) << QSizeF(100, 88)
            << Frames{{0, 0, 30, 20}, {0, 28, 100, 60}};
        QTest::addRow("wrap: an unspecified proposal breaks at 10000")
            << int(Wrap) << Sizes{{6000, 20}, {6000, 20}} << unbounded << QSizeF(6000, 48)
            << Frames{{0, 0, 6000, 20}, {0, 28, 6000, 20}};
        // The last two take 40 + 8 + 40 = 88 and start at 100 - 88 = 12; a third would need 136,
        // so the first item stands alone above, at 100 - 40 = 60.
        QTest::addRow("trailing: filled from the last, flush right, reading order")
            << int(Trailing) << Sizes{{40, 20}, {40, 20}, {40, 20}} << std::optional<double>(100) << QSizeF(88, 48)
            << Frames{{60, 0, 40, 20}, {12, 28, 40, 20}, {60, 28, 40, 20}};
        QTest::addRow("trailing: items centred in their row")
            << int(Trailing) << Sizes{{40, 10}, {40, 20}} << std::optional<double>(100) << QSizeF(88, 20)
            << Frames{{12, 5, 40, 10}, {60, 0, 40, 20}};
        // 40 + 2 + 40 = 82; the second divider would reach 84, but the item after it 124. A
        // dropped divider keeps its place as an empty frame, so frames and items still match by
        // index. Rows have no gap between them.
        QTest::addRow("seg: a divider that would end a row is dropped")
            << int(Seg) << Sizes{{40, 20}, {2, 10}, {40, 20}, {2, 10}, {40, 20}} << std::optional<double>(100)
            << QSizeF(82, 40)
            << Frames{{0, 0, 40, 20}, {40, 5, 2, 10}, {42, 0, 40, 20}, {0, 0, 0, 0}, {0, 20, 40, 20}};
        QTest::addRow("seg: first and last dividers are dropped")
            << int(Seg) << Sizes{{2, 10}, {40, 20}, {2, 10}} << std::optional<double>(100) << QSizeF(40, 20)
            << Frames{{0, 0, 0, 0}, {0, 0, 40, 20}, {0, 0, 0, 0}};
        QTest::addRow("seg: two dividers, the second fits after the first")
            << int(Seg) << Sizes{{40, 20}, {2, 10}, {2, 10}, {40, 20}} << std::optional<double>(100)
            << QSizeF(84, 20) << Frames{{0, 0, 40, 20}, {40, 5, 2, 10}, {42, 5, 2, 10}, {44, 0, 40, 20}};
        // 40 + 2 = 42 fits in 43 but 44 does not; the first divider goes too, as it would be left
        // ending the row.
        QTest::addRow("seg: two dividers at a break are both dropped")
            << int(Seg) << Sizes{{40, 20}, {2, 10}, {2, 10}, {40, 20}} << std::optional<double>(43)
            << QSizeF(40, 40) << Frames{{0, 0, 40, 20}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 20, 40, 20}};
    }

    void layouts()
    {
        QFETCH(int, kind);
        QFETCH(Sizes, items);
        QFETCH(std::optional<double>, width);
        QFETCH(QSizeF, size);
        QFETCH(Frames, frames);
        QCOMPARE(measure(kind, items, width), size);
        // The bounds take the offered width, not the reported one: trailing rows 88 wide must
        // still end at 100. Without an offer the reported width stands in.
        const QRectF bounds(QPointF(0, 0), QSizeF(width.value_or(size.width()), size.height()));
        QCOMPARE(place(kind, items, bounds), frames);
    }

    void placingFollowsTheBoundsOrigin()
    {
        const Frames f = FlowLayout{8}.place({{50, 20}, {50, 20}}, QRectF(10, 30, 100, 48));
        QCOMPARE(f, (Frames{{10, 30, 50, 20}, {10, 58, 50, 20}}));
    }
};

QTEST_GUILESS_MAIN(FlowLayoutsTest)
#include "tst_flowlayouts.moc"
