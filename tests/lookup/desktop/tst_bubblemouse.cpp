#include "bubblemouse.h"
#include "bubblepresenter.h"
#include "desktoplookup.h"
#include "lookup.h"
#include "testplatform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

// A selection made in one of the program's windows other than a bubble
// opens the mini card of a short text where it was made; a field being
// edited and a click that selects nothing open none.
class BubbleMouseTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    TestPlatform platform;
    QStringList asked;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        platform.install();
        LookupServices s;
        s.miniCard = [this](const QString &text, const QString &context, QPointF) {
            asked << text + u'|' + context;
            return true;
        };
        DesktopLookup::installServices(s);
        BubbleMouse::install();
    }
    void init() { asked.clear(); }

    void aSelectionInAnotherWindow_data()
    {
        QTest::addColumn<bool>("label"); // else a field being edited
        QTest::addColumn<int>("releasedAfter"); // pixels from the press
        QTest::addColumn<QStringList>("cards");
        QTest::addRow("a label, dragged over") << true << 40 << QStringList{"maison|"};
        QTest::addRow("a label, a plain click") << true << 2 << QStringList();
        QTest::addRow("a field being edited") << false << 40 << QStringList();
    }
    void aSelectionInAnotherWindow()
    {
        QFETCH(bool, label);
        QFETCH(int, releasedAfter);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *text = new QLabel(QStringLiteral("maison, jardin"));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *field = new QLineEdit(QStringLiteral("maison, jardin"));
        layout->addWidget(label ? static_cast<QWidget *>(text) : field);
        window.resize(300, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *target = label ? static_cast<QWidget *>(text) : field;
        const QPoint from = target->mapTo(&window, QPoint(4, target->height() / 2));
        QWindow *handle = window.windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(releasedAfter, 0));
        // What the drag selected, as the view has it once its own handling ends.
        if (label)
            text->setSelection(0, 7);
        else
            field->setSelection(0, 7);
        QFETCH(QStringList, cards);
        if (!cards.isEmpty())
            QTRY_COMPARE(asked, cards);
        else {
            // Well past the moment the card would have opened.
            QTest::qWait(5 * BubblePresenter::kOwnSelectionDelayMs);
            QCOMPARE(asked, cards);
        }
    }
};

QTEST_MAIN(BubbleMouseTest)
#include "tst_bubblemouse.moc"
