/*
 * Puts widgets of known size into a FlowBox with gaps of 8, asks for its height at a width of 100,
 * lays it out and compares each widget's rectangle. One data row covers each kind of flow, and
 * nothing has to be shown on screen.
 */
#include "flowbox.h"

#include <QTest>
#include <QWidget>

using Sizes = QList<QSize>;
using Rects = QList<QRect>;

namespace {
// A widget with a set size hint and no content, so the expected rectangles depend on no font or
// style.
class Fixed : public QWidget
{
public:
    explicit Fixed(QSize s) : m_size(s) {}
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};
}

// The widget layouts place real widgets by the flow rules.
class FlowBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void placesWidgets_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Sizes>("items");
        QTest::addColumn<int>("height"); // for a width of 100
        QTest::addColumn<Rects>("geometries");
        // 60 + 8 + 30 = 98 fits into 100, and the third item would need 126, so it starts a second
        // line at 20 + 8 = 28. The total height is 48.
        QTest::addRow("flow") << int(FlowBox::Kind::Flow) << Sizes{{60, 20}, {30, 20}, {20, 20}} << 48
                              << Rects{{0, 0, 60, 20}, {68, 0, 30, 20}, {0, 28, 20, 20}};
        QTest::addRow("wrap") << int(FlowBox::Kind::Wrap) << Sizes{{60, 20}, {30, 20}, {20, 20}} << 48
                              << Rects{{0, 0, 60, 20}, {68, 0, 30, 20}, {0, 28, 20, 20}};
        // Lines end at the right edge and the last one is the full one: two items take 88 and sit
        // at 12 and 60, which leaves the first item alone above them.
        QTest::addRow("trailing") << int(FlowBox::Kind::Trailing) << Sizes{{40, 20}, {40, 20}, {40, 20}} << 48
                                  << Rects{{60, 0, 40, 20}, {12, 28, 40, 20}, {60, 28, 40, 20}};
        // Segments join without gaps and the low dividers are centred, (20 − 10) / 2 = 5. The
        // third segment would end at 124, so it wraps, and the divider at the break gets an empty
        // rectangle.
        QTest::addRow("segments") << int(FlowBox::Kind::Seg)
                                  << Sizes{{40, 20}, {2, 10}, {40, 20}, {2, 10}, {40, 20}} << 40
                                  << Rects{{0, 0, 40, 20}, {40, 5, 2, 10}, {42, 0, 40, 20}, {0, 0, 0, 0}, {0, 20, 40, 20}};
    }

    void placesWidgets()
    {
        QFETCH(int, kind);
        QFETCH(Sizes, items);
        QFETCH(int, height);
        QFETCH(Rects, geometries);
        QWidget host;
        auto *box = new FlowBox(FlowBox::Kind(kind), 8, 8, &host);
        QList<QWidget *> widgets;
        for (const QSize &s : items) {
            widgets.append(new Fixed(s));
            box->addWidget(widgets.last());
        }
        QCOMPARE(box->heightForWidth(100), height);
        // Called directly, because the host is never shown and so nothing else would start the
        // layout.
        box->setGeometry(QRect(0, 0, 100, height));
        for (int i = 0; i < widgets.size(); ++i) {
            const QRect g = widgets[i]->geometry();
            // An empty rectangle can still have a width or a height. Its size is reduced to 0 × 0
            // for the comparison, while its position still counts.
            QCOMPARE(g.size().isEmpty() ? QRect(g.topLeft(), QSize(0, 0)) : g, geometries[i]);
        }
    }
};

QTEST_MAIN(FlowBoxTest)
#include "tst_flowbox.moc"
