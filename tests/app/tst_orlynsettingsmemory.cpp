#include "orlynsession.h"
#include "processmemory.h"
#include "trayicon.h"

#include <QTest>

namespace {

// What the settings window may leave behind once closed, in MiB.
constexpr double kLeftMiB = 10;
// How long the program may take to give it back: what a rest read while the
// window opened loaded (the pointer on the tray icon, pixels read there) is
// ended after the pause in reading that the recognisers wait for.
constexpr int kGiveBackMs = 120000;

} // namespace

// The real program on the data the build makes, with a tray: the settings
// window opened from the tray and closed again gives back the memory it took.
class OrlynSettingsMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void closedSettingsGiveTheirMemoryBack_data()
    {
        QTest::addColumn<int>("openings");
        QTest::addRow("opened once") << 1;
        QTest::addRow("opened three times") << 3;
    }

    void closedSettingsGiveTheirMemoryBack()
    {
        QFETCH(int, openings);
        OrlynSession s;
        const QString line = QStringLiteral("我在图书馆看书。");
        QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}};
        for (const char *on : {"zhMode", "frMode", "enMode"})
            preferences.insert(QLatin1String(on), qint64(0));
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, preferences, true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString notStarted = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
        const qint64 pid = s.orlyn.processId();

        // A word read first, as a user's first minutes go: the tables of the
        // languages read are in, and what the program holds for good is held.
        QVERIFY2(s.restOnce(s.text.centreOf(3), "→ zh:", 120000), s.log().constData());
        QVERIFY(s.moveTo(QPointF(1200, 700)));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        QTRY_VERIFY_WITH_TIMEOUT(TrayIcon::windowsButIcon(s).isEmpty(), TrayIcon::kWaitMs);
        QVERIFY(QTest::qWaitFor([&s] { return TrayIcon::docked(s.desktop.display()) != 0; }, TrayIcon::kWaitMs));

        const double before = ProcessMemory::settledMiB(pid, 60000);
        double shownMiB = 0;
        for (int i = 0; i < openings; ++i) {
            QVERIFY2(TrayIcon::openSettings(s), qPrintable(s.ended()));
            // Every tab is made while the window shows.
            shownMiB = std::max(shownMiB, ProcessMemory::settledMiB(pid));
            QVERIFY(TrayIcon::closeSettings(s));
        }
        const auto gaveBack = [&] { return ProcessMemory::residentMiB(pid) <= before + kLeftMiB; };
        (void)QTest::qWaitFor(gaveBack, kGiveBackMs);
        const double after = ProcessMemory::residentMiB(pid);
        QVERIFY2(gaveBack(), qPrintable(QStringLiteral("%1 MiB before, %2 MiB shown, %3 MiB once closed (%4)")
                                            .arg(before, 0, 'f', 1)
                                            .arg(shownMiB, 0, 'f', 1)
                                            .arg(after, 0, 'f', 1)
                                            .arg(ProcessMemory::largestMappings(pid))));
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynSettingsMemoryTest)
#include "tst_orlynsettingsmemory.moc"
