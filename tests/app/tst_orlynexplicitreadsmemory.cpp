#include "orlynsession.h"
#include "processmemory.h"
#include "regiongestures.h"
#include "tesseractengines.h"

#include <QTest>

namespace {

// How much more the program may hold right after a read than once the
// recognisers' pause is over, in MiB. The explicit read's models hold 110 to
// 160; a rest of the pointer on pixels meanwhile (where the drag ended, say)
// may load the Latin models for the pause, about 25, which are the rests'.
constexpr double kHeldMiB = 40;
constexpr int kWaitMs = 60000;

// The band's frame when it first shows on this 1280 × 800 screen, and a
// subtitle line under it, across its middle.
const QRect kBandFirstFrame(192, 656, 896, 96);
const QPoint kSubtitleAt(420, 684);
const QString kSubtitle = QStringLiteral("Bonjour Marie, où vas-tu ce soir ?");

} // namespace

// The real program on the data the build makes, with Chinese, French,
// English and Japanese read: a region capture, and the subtitle band put
// away after a read, give back the recognition models they loaded as soon
// as they are over, not after the pause kept for the pointer's rests.
class OrlynExplicitReadsMemoryTest : public QObject
{
    Q_OBJECT

    static int logged(const OrlynSession &s, const QByteArray &what) { return int(s.log().count(what)); }

    static bool bandShown(const OrlynSession &s)
    {
        return visibleWindowsOf(s.desktop, s.orlyn.processId()).contains(kBandFirstFrame);
    }

    // Alt and the middle button, on the desktop's background, until the band
    // is `shown` or not.
    static bool toggleBand(const OrlynSession &s, bool shown)
    {
        const QDeadlineTimer limit(kWaitMs);
        while (bandShown(s) != shown && !limit.hasExpired()) {
            s.xdotool({QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("300"),
                       QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("click"), QStringLiteral("2"),
                       QStringLiteral("keyup"), QStringLiteral("alt")});
            (void)QTest::qWaitFor([&] { return bandShown(s) == shown; }, 2000);
        }
        return bandShown(s) == shown;
    }

    static bool anyBubble(const OrlynSession &s)
    {
        const QList<QRect> shown = visibleWindowsOf(s.desktop, s.orlyn.processId());
        return std::any_of(shown.cbegin(), shown.cend(), [](const QRect &r) { return r.width() > 100 && r.height() > 40; });
    }

    // The close-all hot key, again while a bubble shows (one may open just
    // after the key, as a read ends). What still shows when it fails, with
    // the program's log written above.
    static QString bubblesLeft(const OrlynSession &s)
    {
        s.xdotool({QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("300")});
        const QDeadlineTimer limit(kWaitMs / 2);
        do {
            s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")});
        } while (!QTest::qWaitFor([&] { return !anyBubble(s); }, 3000) && !limit.hasExpired());
        if (!anyBubble(s))
            return {};
        s.warnLogEnd();
        return QStringLiteral("the close-all key left: ") + s.describeWindows();
    }

private slots:
    void anExplicitReadGivesItsModelsBack_data()
    {
        QTest::addColumn<bool>("band");
        QTest::addRow("region capture") << false;
        QTest::addRow("subtitle band") << true;
    }

    void anExplicitReadGivesItsModelsBack()
    {
        QFETCH(bool, band);
        OrlynSession s;
        const QString line = QStringLiteral("我在图书馆看书。");
        QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}};
        for (const char *on : {"zhMode", "frMode", "enMode", "jaMode"})
            preferences.insert(QLatin1String(on), qint64(0));
        for (const char *off : {"plMode", "ruMode", "thMode"})
            preferences.insert(QLatin1String(off), qint64(2));
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        if (band) {
            const AtspiSession::Window subtitle =
                s.atspi.openGtkWindow(kSubtitleAt, {kSubtitle}, {QStringLiteral("--px=32")});
            QVERIFY2(subtitle.process, "the subtitle window did not show");
        }
        const QString notStarted = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
        const qint64 pid = s.orlyn.processId();

        // A word read first: the tables of the languages read are in.
        QVERIFY2(s.restUntilLogged(s.text.centreOf(3), "→ zh:", kWaitMs), s.log().constData());
        {
            const QString left = bubblesLeft(s);
            QVERIFY2(left.isEmpty(), qPrintable(left));
        }

        if (band) {
            QVERIFY(toggleBand(s, true));
            const int read = logged(s, "bande sous-titres : « Bonjour");
            QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(kBandFirstFrame.center().x()),
                               QString::number(kBandFirstFrame.center().y()), QStringLiteral("click"),
                               QStringLiteral("1")}));
            QVERIFY2(QTest::qWaitFor([&] { return logged(s, "bande sous-titres : « Bonjour") > read; }, kWaitMs),
                     s.log().right(3000).constData());
            QVERIFY(toggleBand(s, false));
        } else {
            QRectF drawn;
            for (int i = 0; i < line.size(); ++i)
                drawn |= s.text.chars.value(i);
            const int read = logged(s, "zone : lu");
            QVERIFY(startRegionCapture(s.desktop, s.orlyn, kWaitMs));
            QVERIFY(dragOver(s.desktop, drawn.toAlignedRect()));
            QVERIFY2(QTest::qWaitFor([&] { return logged(s, "zone : lu") > read; }, 2 * kWaitMs),
                     s.log().right(3000).constData());
            // Its bubble.
            (void)QTest::qWaitFor([&] { return anyBubble(s); }, 10000);
        }
        {
            const QString left = bubblesLeft(s);
            QVERIFY2(left.isEmpty(), qPrintable(left));
        }
        const double over = ProcessMemory::settledMiB(pid);
        // Past the pause after which idle models are ended whoever loaded
        // them: a time, with nothing the program tells to wait on.
        QTest::qWait(int(TesseractEngines::kKeptIdle.count()) + 5000);
        const double rested = ProcessMemory::settledMiB(pid);
        QVERIFY2(over <= rested + kHeldMiB, qPrintable(QStringLiteral("%1 MiB once over, %2 MiB after the pause (%3)")
                                                           .arg(over, 0, 'f', 1)
                                                           .arg(rested, 0, 'f', 1)
                                                           .arg(ProcessMemory::largestMappings(pid))));
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynExplicitReadsMemoryTest)
#include "tst_orlynexplicitreadsmemory.moc"
