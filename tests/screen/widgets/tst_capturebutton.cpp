/*
 * Checks that a capture button builds its tool tip from a fixed French sentence, two blanks and
 * the hot key's label, and that one click runs the callback exactly once.
 */
#include "capturebutton.h"
#include "testplatform.h"

#include <QApplication>
#include <QtTest>

class CaptureButtonTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    void initTestCase() { platform.install(); }

    void toolTipAndClick_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("toolTip");
        QTest::addRow("with its hot key") << "Ctrl+Alt+S" << "Traduire une zone de l'écran (image, vidéo…)  Ctrl+Alt+S";
        // An empty label leaves the two blanks at the end: the comparison is exact, so trimming
        // them breaks this row.
        QTest::addRow("hot key off") << "" << "Traduire une zone de l'écran (image, vidéo…)  ";
    }
    void toolTipAndClick()
    {
        QFETCH(QString, label);
        QFETCH(QString, toolTip);
        int started = 0;
        CaptureButton button([&] { ++started; }, label);
        QCOMPARE(button.toolTip(), toolTip);
        button.click();
        QCOMPARE(started, 1);
    }
};

QTEST_MAIN(CaptureButtonTest)
#include "tst_capturebutton.moc"
