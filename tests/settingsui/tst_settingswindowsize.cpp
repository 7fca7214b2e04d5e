/*
 * Checks the window height as a plain calculation: 732, or 792 with the banner, but at most the
 * available height less 40, and never below 0.
 */
#include "settingswindowsize.h"

#include <QTest>

class SettingsWindowSizeTest : public QObject
{
    Q_OBJECT

private slots:
    void height_data()
    {
        QTest::addColumn<bool>("banner");
        QTest::addColumn<int>("available"); // -1: no screen
        QTest::addColumn<int>("height");
        QTest::addRow("tall screen") << false << 1040 << 732;
        QTest::addRow("tall screen, banner") << true << 1040 << 792;
        // 832 less 40 is 792, the smallest screen on which the banner gets its full height.
        QTest::addRow("banner grows up to the margin") << true << 832 << 792;
        QTest::addRow("short screen") << false << 700 << 660;
        QTest::addRow("short screen, banner") << true << 700 << 660;
        QTest::addRow("1366x768 with a panel") << false << 740 << 700;
        QTest::addRow("no screen") << false << -1 << 732;
        QTest::addRow("no screen, banner") << true << -1 << 792;
        // 20 less 40 would be -20; the result stops at 0.
        QTest::addRow("a screen too small for any margin") << false << 20 << 0;
    }

    void height()
    {
        QFETCH(bool, banner);
        QFETCH(int, available);
        QFETCH(int, height);
        // The table's -1 becomes an empty optional, for which no limit applies.
        QCOMPARE(SettingsWindowSize::height(banner, available < 0 ? std::nullopt : std::optional<int>(available)),
                 height);
    }
};

QTEST_GUILESS_MAIN(SettingsWindowSizeTest)
#include "tst_settingswindowsize.moc"
