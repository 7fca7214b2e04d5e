#include "bubblepopover.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QtTest>

// The popover under a bubble word among what accessibility clients reach
// from the program's root, as Qt leaves popup windows out of it.
class PopoverAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void theOpenPopoverIsAChildOfTheProgram()
    {
        QWidget anchor;
        anchor.resize(100, 30);
        anchor.show();
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(root);
        const int before = root->childCount();
        auto *label = new QLabel(QStringLiteral("一本书"));
        QFrame *frame = BubblePopover::show(label, &anchor, anchor.rect());
        QTRY_VERIFY(frame->isVisible());
        QCOMPARE(root->childCount(), before + 1);
        QAccessibleInterface *child = root->child(before);
        QVERIFY(child);
        QCOMPARE(child->object(), frame);
        QCOMPARE(root->indexOfChild(child), before);
        QCOMPARE(child->parent(), root);
        BubblePopover::close();
        QTRY_COMPARE(root->childCount(), before);
    }
};

QTEST_MAIN(PopoverAccessibilityTest)
#include "tst_popoveraccessibility.moc"
