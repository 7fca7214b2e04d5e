#include "welcomecontent.h"

#include <QTest>

// The welcome's demo line and where its panel stands.
class WelcomeContentTest : public QObject
{
    Q_OBJECT

private slots:
    void demoText_data()
    {
        QTest::addColumn<QList<qint64>>("modes"); // zh, fr, en, ja
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("text");
        QTest::addRow("Chinese read") << QList<qint64>{0, 0, 0, 0} << "fr" << "你好，世界";
        QTest::addRow("Chinese with the hold key") << QList<qint64>{1, 2, 2, 2} << "en" << "你好，世界";
        QTest::addRow("French and English, French interface") << QList<qint64>{2, 0, 0, 2} << "fr" << "Hello world";
        QTest::addRow("French and English, English interface")
            << QList<qint64>{2, 0, 0, 2} << "en" << "Bonjour le monde";
        QTest::addRow("only Japanese") << QList<qint64>{2, 2, 2, 0} << "fr" << "こんにちは";
        QTest::addRow("French only, French interface") << QList<qint64>{2, 0, 2, 2} << "fr" << "你好，世界";
        QTest::addRow("all off") << QList<qint64>{2, 2, 2, 2} << "th" << "你好，世界";
    }
    void demoText()
    {
        QFETCH(QList<qint64>, modes);
        QFETCH(QString, ui);
        QFETCH(QString, text);
        QCOMPARE(WelcomeContent::demoText(modes.at(0), modes.at(1), modes.at(2), modes.at(3), ui), text);
    }

    void origin_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("origin");
        const QRect top(0, 28, 1366, 740);
        // Right edge 30 px right of the icon's centre (1215), top 6 px into the free area.
        QTest::addRow("tray at the top") << QRect(1200, 0, 30, 24) << top << QPoint(1215 + 30 - 360, 34);
        QTest::addRow("icon near the right edge") << QRect(1350, 0, 16, 24) << top << QPoint(1366 - 360 - 12, 34);
        QTest::addRow("icon near the left edge") << QRect(0, 0, 20, 24) << top << QPoint(12, 34);
        QTest::addRow("tray at the bottom")
            << QRect(1200, 744, 30, 24) << QRect(0, 0, 1366, 740) << QPoint(1215 + 30 - 360, 740 - 200 - 6);
        // When both margins cannot hold, the left one wins.
        QTest::addRow("screen narrower than the panel") << QRect(100, 0, 30, 24) << QRect(0, 28, 300, 500)
                                                        << QPoint(12, 34);
    }
    void origin()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, available);
        QFETCH(QPoint, origin);
        QCOMPARE(WelcomeContent::origin(anchor, available, QSize(360, 200)), origin);
    }

    // Placed by `origin`, the pointer's apex stands 1 px right of the
    // icon's centre, on the edge that faces the tray.
    void pointerFacesTheIcon_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("down");
        QTest::addRow("tray at the top") << QRect(1200, 0, 30, 24) << QRect(0, 28, 1366, 740) << false;
        QTest::addRow("tray at the bottom") << QRect(1200, 744, 30, 24) << QRect(0, 0, 1366, 740) << true;
    }
    void pointerFacesTheIcon()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, available);
        QFETCH(bool, down);
        const QSize size(360, 210);
        QCOMPARE(WelcomeContent::trayAtBottom(anchor, available), down);
        const QPolygon triangle = WelcomeContent::pointer(size, down);
        QCOMPARE(triangle.size(), 3);
        const QPoint apex = triangle.at(1) + WelcomeContent::origin(anchor, available, size);
        QCOMPARE(apex.x(), anchor.x() + anchor.width() / 2 + 1);
        // The base lies 10 px inside the panel, the apex on its edge.
        QCOMPARE(triangle.at(1).y(), down ? size.height() : 0);
        QCOMPARE(triangle.at(0).y(), down ? size.height() - 10 : 10);
        QCOMPARE(triangle.at(2).x() - triangle.at(0).x(), 18);
        QCOMPARE(size.width() - triangle.at(2).x(), 20);
    }
};

QTEST_GUILESS_MAIN(WelcomeContentTest)
#include "tst_welcomecontent.moc"
