/*
 * Sends one wheel notch to a combo box, a spin box and a slider inside a scroll area, with and
 * without focus, and checks which of the two moved: the box's value or the page. The guard is
 * installed once, before any row builds its widgets. Each row then builds its own window, sets the
 * focus and a known scroll position, and compares the state before and after the notch.
 */
#include "wheelguard.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

// The wheel over a value box in a scrolling page: the page scrolls unless
// the box has the focus.
class WheelGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WheelGuard::install(); }

    void wheel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("focused");
        for (const char *kind : {"combo", "spin", "slider"}) {
            QTest::addRow("%s, unfocused: the page scrolls", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s, focused: the value changes", kind) << QString::fromLatin1(kind) << true;
        }
    }

    void wheel()
    {
        QFETCH(QString, kind);
        QFETCH(bool, focused);

        QWidget window;
        auto *outer = new QVBoxLayout(&window);
        auto *area = new QScrollArea;
        area->setWidgetResizable(true);
        outer->addWidget(area);
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        auto *other = new QSpinBox; // holds the focus when the box has none
        column->addWidget(other);
        QWidget *box = nullptr;
        // Captures box by reference, so it can be defined before the box is made but must be
        // called only afterwards. Anything that is neither combo nor spin box is taken for a
        // slider.
        const auto value = [&]() -> int {
            if (auto *c = qobject_cast<QComboBox *>(box))
                return c->currentIndex();
            if (auto *s = qobject_cast<QSpinBox *>(box))
                return s->value();
            return static_cast<QSlider *>(box)->value();
        };
        if (kind == u"combo") {
            auto *c = new QComboBox;
            c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            // Starts between the ends, as do the 5s below, so a notch in either direction can
            // change the value.
            c->setCurrentIndex(1);
            box = c;
        } else if (kind == u"spin") {
            auto *s = new QSpinBox;
            s->setRange(0, 10);
            s->setValue(5);
            box = s;
        } else {
            auto *s = new QSlider(Qt::Horizontal);
            s->setRange(0, 10);
            s->setValue(5);
            box = s;
        }
        // With the page scrolled to 300, this gap leaves the box a little over 100 pixels below
        // the top of the view, with room to scroll both ways.
        column->addSpacing(400);
        column->addWidget(box);
        column->addSpacing(2000); // a page taller than its window
        area->setWidget(page);
        window.resize(300, 300);
        window.show();
        // A widget reports focus only in the active window, so exposure alone would not be enough
        // here.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Qt gives combo and spin boxes WheelFocus by default, which would let the wheel itself
        // focus them.
        QCOMPARE_NE(box->focusPolicy(), Qt::WheelFocus);

        (focused ? box : other)->setFocus();
        QTRY_VERIFY((focused ? box : other)->hasFocus());
        QVERIFY(!focused || box->hasFocus());
        QVERIFY(focused || !box->hasFocus());
        area->verticalScrollBar()->setValue(300);
        QCOMPARE(area->verticalScrollBar()->value(), 300);
        const int before = value();

        const QPointF at = QPointF(box->rect().center());
        // An angle delta of -120 is one notch towards the user, which raises the scroll bar's
        // value.
        QWheelEvent turn(at, QPointF(box->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &turn);

        if (focused) {
            // Only a difference is asked for, as directions vary: the combo goes from index 1 to
            // 2, the spin box from 5 to 4.
            QVERIFY(value() != before);
            QCOMPARE(area->verticalScrollBar()->value(), 300);
        } else {
            QCOMPARE(value(), before);
            QVERIFY2(area->verticalScrollBar()->value() > 300, "the page did not scroll");
            QVERIFY(!box->hasFocus());
        }
    }
};

QTEST_MAIN(WheelGuardTest)
#include "tst_wheelguard.moc"
