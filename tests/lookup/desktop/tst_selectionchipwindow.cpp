#include "selectionchipwindow.h"
#include "testplatform.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

// The chip beside a selection: its window, its button and its one action.
class SelectionChipWindowTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    void initTestCase() { platform.install(); }

    void showClickHide()
    {
        SelectionChipWindow chip;
        QVERIFY(!chip.window());
        int fired = 0;
        // The action hides the chip, as the lookup's does, while its click runs.
        chip.show(QPointF(206, 104), [&] {
            ++fired;
            chip.hide();
        });
        QWidget *w = chip.window();
        QVERIFY(w);
        QCOMPARE(w->pos(), QPoint(206, 104));
        QCOMPARE(w->size(), QSize(SelectionChipWindow::kSize, SelectionChipWindow::kSize));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
        auto *button = w->findChild<QToolButton *>();
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Analyser avec Orlyn"));
        QCOMPARE(button->iconSize(), QSize(SelectionChipWindow::kIconSize, SelectionChipWindow::kIconSize));

        button->click();
        QCOMPARE(fired, 1);
        QVERIFY(!chip.window());
        button->click(); // a hidden chip's action is gone
        QCOMPARE(fired, 1);

        // A new chip reuses the window at its new place with its new action.
        chip.show(QPointF(10, 20), [&] { fired += 10; });
        QCOMPARE(chip.window(), w);
        QCOMPARE(w->pos(), QPoint(10, 20));
        button->click();
        QCOMPARE(fired, 11);
    }
};

QTEST_MAIN(SelectionChipWindowTest)
#include "tst_selectionchipwindow.moc"
