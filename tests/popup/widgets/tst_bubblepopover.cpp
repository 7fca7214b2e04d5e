#include "bubblepopover.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// A press outside the popover on one of the program's buttons presses that
// button; its release clicks it and closes the popover. The popover stays
// until that release, which reaches the window holding the pointer: on X11
// a popover hidden at the press loses a quick click's release, and the
// button below would stay down.
class BubblePopoverTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->setGeometry(100, 100, 400, 300);
        m_button = new QPushButton(QStringLiteral("C'est parti"), m_window.get());
        m_button->setGeometry(250, 240, 120, 30);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Under a word near the window's top: clear of the button.
        m_frame = BubblePopover::show(new QLabel(QStringLiteral("bonjour")), m_window.get(), QRect(20, 20, 60, 20));
        QVERIFY(m_frame);
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        QVERIFY(!m_frame->geometry().contains(buttonCentre()));
    }

    void cleanup()
    {
        BubblePopover::close();
        m_window.reset();
        // The popover closes by itself once a pending release has come or
        // been given up; nothing of this case's remains for the next.
        QTRY_VERIFY_WITH_TIMEOUT(!BubblePopover::current() && !m_frame, 8000);
    }

    void theButtonBelowIsClickedOnceAndThePopoverWaitsForTheRelease_data()
    {
        QTest::addColumn<bool>("closeAskedDuringThePress");
        QTest::addColumn<bool>("releaseOnTheButtonsWindow");
        QTest::addRow("release to the popover holding the pointer") << false << false;
        QTest::addRow("release to the button's window") << false << true;
        QTest::addRow("the pressed widget asks the popover to close") << true << false;
    }

    void theButtonBelowIsClickedOnceAndThePopoverWaitsForTheRelease()
    {
        QFETCH(bool, closeAskedDuringThePress);
        QFETCH(bool, releaseOnTheButtonsWindow);
        QSignalSpy clicked(m_button, &QPushButton::clicked);
        if (closeAskedDuringThePress)
            connect(m_button, &QPushButton::pressed, this, [] { BubblePopover::close(); });

        QTest::mousePress(m_frame, Qt::LeftButton, {}, m_frame->mapFromGlobal(buttonCentre()));
        QVERIFY(m_button->isDown());
        QVERIFY2(m_frame->isVisible(), "the popover was hidden before the release");
        QCOMPARE(clicked.count(), 0);

        QWidget *releasedOn = releaseOnTheButtonsWindow ? m_window.get() : static_cast<QWidget *>(m_frame.data());
        QTest::mouseRelease(releasedOn, Qt::LeftButton, {}, releasedOn->mapFromGlobal(buttonCentre()));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!m_button->isDown());
        QTRY_VERIFY(!m_frame);
        QVERIFY(!BubblePopover::current());
    }

    // Over no widget of the program, a press only closes the popover.
    void aPressOverNothingOfTheProgramOnlyCloses()
    {
        QSignalSpy clicked(m_button, &QPushButton::clicked);
        const QPoint outside(m_window->geometry().right() + 200, m_window->geometry().bottom() + 100);
        QTest::mousePress(m_frame, Qt::LeftButton, {}, m_frame->mapFromGlobal(outside));
        QTRY_VERIFY(!m_frame);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!m_button->isDown());
    }

private:
    QPoint buttonCentre() const { return m_button->mapToGlobal(m_button->rect().center()); }

    std::unique_ptr<QWidget> m_window;
    QPushButton *m_button = nullptr;
    QPointer<QFrame> m_frame;
};

QTEST_MAIN(BubblePopoverTest)
#include "tst_bubblepopover.moc"
