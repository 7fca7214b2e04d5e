#include "scrollareaaccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

// A scroll area's accessible children follow its scroll bars as they come and
// go, and a client that asks for a child by a count it read before the
// content shrank gets no child, not a crash.
class ScrollAreaAccessibilityTest : public QObject
{
    Q_OBJECT

    // A subclass, as the program's bubbles and windows make them.
    class OwnScroller : public QScrollArea
    {
    };

private slots:
    void initTestCase() { ScrollAreaAccessibility::install(); }

    void childrenFollowTheScrollBars_data()
    {
        QTest::addColumn<bool>("subclass");
        QTest::addRow("Qt's scroll area") << false;
        QTest::addRow("a subclass") << true;
    }
    void childrenFollowTheScrollBars()
    {
        QFETCH(bool, subclass);
        std::unique_ptr<QScrollArea> area(subclass ? new OwnScroller : new QScrollArea);
        area->setWidgetResizable(false);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *content = new QLabel(QStringLiteral("图书馆"));
        content->resize(100, 1000);
        area->setWidget(content);
        area->resize(200, 200);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(area.get());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Client);
        QCOMPARE(iface->childCount(), 2);
        QAccessibleInterface *viewport = iface->child(0);
        QVERIFY(viewport);
        QCOMPARE(viewport->object(), area->viewport());
        QAccessibleInterface *bar = iface->child(1);
        QVERIFY(bar);
        QCOMPARE(bar->object(), area->verticalScrollBar()->parentWidget());
        QCOMPARE(iface->indexOfChild(viewport), 0);
        QCOMPARE(iface->indexOfChild(bar), 1);
        const QPoint inside = area->viewport()->mapToGlobal(area->viewport()->rect().center());
        QAccessibleInterface *at = iface->childAt(inside.x(), inside.y());
        QVERIFY(at);
        QCOMPARE(at->object(), area->viewport());

        // The content shrinks: the bar goes, and the index a client counted
        // before names no child.
        content->resize(100, 50);
        QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(1), nullptr);
        QCOMPARE(iface->child(-1), nullptr);
        QCOMPARE(iface->indexOfChild(bar), -1);
        QCOMPARE(iface->child(0), viewport);
    }

    void textViewsKeepTheirOwnInterface()
    {
        // A text view is a scroll area too; readers still get its text.
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("他见多识广"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&edit);
        QVERIFY(iface);
        QVERIFY(iface->textInterface());
        QCOMPARE(iface->textInterface()->text(0, 5), QStringLiteral("他见多识广"));
    }
};

QTEST_MAIN(ScrollAreaAccessibilityTest)
#include "tst_scrollareaaccessibility.moc"
