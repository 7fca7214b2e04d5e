#include "orlynsession.h"
#include "heaptrim.h"
#include "processmemory.h"
#include "regiongestures.h"
#include "tesseractengines.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// How much more the program may hold right after a read than once the
// recognisers' pause is over, in MiB: a model holds 10 to 50, and the
// explicit read's models together 110 to 160. The pointer never rests on
// pixels during the act (see kParkAt): a rest there would load the Latin
// models, about 25, which are the rests' and kept for the pause.
constexpr double kHeldMiB = 15;
constexpr int kWaitMs = 60000;

// Where the pointer waits between the steps: the desktop's background, far
// from every window. A rest there finds flat pixels around it, and no
// recognition pass runs for it.
const QPoint kParkAt(1200, 300);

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
            s.xdotool({QStringLiteral("mousemove"), QString::number(kParkAt.x()), QString::number(kParkAt.y()),
                       QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("click"), QStringLiteral("2"),
                       QStringLiteral("keyup"), QStringLiteral("alt")});
            (void)QTest::qWaitFor([&] { return bandShown(s) == shown; }, 2000);
        }
        return bandShown(s) == shown;
    }

    // Whether the program's log tells of models loaded for the pointer's
    // rests: loaded ahead as it went onto pixels, or read with (a pass that
    // read text). Those are the rests' and kept for the pause, whatever the
    // explicit read gives back.
    static bool restsHeldModels(const OrlynSession &s)
    {
        const QString log = QString::fromUtf8(s.log());
        return log.contains(QStringLiteral("pixels en vue"))
            || log.contains(QRegularExpression(QStringLiteral("OCR-\\w+ «")));
    }

    // Whether the recognition engines have all ended, as the program's log
    // tells each time some end ("… N encore chargé(s)").
    static bool noEngineLoaded(const OrlynSession &s)
    {
        static const QRegularExpression ended(QStringLiteral("(\\d+) encore chargé"));
        QRegularExpressionMatch last;
        for (QRegularExpressionMatchIterator it = ended.globalMatch(QString::fromUtf8(s.log())); it.hasNext();)
            last = it.next();
        return last.hasMatch() && last.captured(1) == QLatin1String("0");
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
        s.xdotool({QStringLiteral("mousemove"), QString::number(kParkAt.x()), QString::number(kParkAt.y())});
        const QDeadlineTimer limit(kWaitMs / 2);
        do {
            s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")});
        } while (!QTest::qWaitFor([&] { return !anyBubble(s); }, 3000) && !limit.hasExpired());
        // A bubble that a read ending with the last press opened goes as that
        // press is handled, a moment later on a loaded machine.
        if (QTest::qWaitFor([&] { return !anyBubble(s); }, 5000))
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
        QVERIFY2(s.restOnce(s.text.centreOf(3), "→ zh:", kWaitMs), s.log().constData());
        {
            const QString left = bubblesLeft(s);
            QVERIFY2(left.isEmpty(), qPrintable(left));
        }
        // A first rest that came before the text window answered on the
        // accessibility bus read its pixels: the act starts once the models
        // of that rest have gone.
        if (restsHeldModels(s))
            QVERIFY2(QTest::qWaitFor([&] { return noEngineLoaded(s); }, int(TesseractEngines::kKeptIdle.count()) + 60000),
                     s.log().right(2000).constData());

        if (band) {
            QVERIFY(toggleBand(s, true));
            const int read = logged(s, "bande sous-titres : « Bonjour");
            // The pointer rests on the band, the program's own window,
            // where a rest reads nothing.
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
            // The drag ends beside the text it read, in the text's window.
            QVERIFY(dragOver(s.desktop, drawn.toAlignedRect(), kParkAt));
            QVERIFY2(QTest::qWaitFor([&] { return logged(s, "zone : lu") > read; }, 2 * kWaitMs),
                     s.log().right(3000).constData());
            // Its bubble.
            (void)QTest::qWaitFor([&] { return anyBubble(s); }, 10000);
        }
        {
            const QString left = bubblesLeft(s);
            QVERIFY2(left.isEmpty(), qPrintable(left));
        }
        // Settled over longer than the program's spacing of heap trims: the
        // pages of the models a read gave back go to the system with the
        // next trim, which may come that long after.
        const int trimSpacingMs = int(HeapTrim::kSpacing.count());
        const double over = ProcessMemory::settledMiB(pid, 20000 + trimSpacingMs, trimSpacingMs + 1000);
        const QString overWhere = ProcessMemory::largestMappings(pid);
        // Once the idle models are ended, whoever loaded them: the program
        // tells it.
        QVERIFY2(QTest::qWaitFor([&] { return noEngineLoaded(s); }, int(TesseractEngines::kKeptIdle.count()) + 60000),
                 s.log().right(2000).constData());
        const double rested = ProcessMemory::settledMiB(pid);
        // What the program did meanwhile, for a failure.
        if (over > rested + kHeldMiB)
            s.warnLogEnd();
        QVERIFY2(over <= rested + kHeldMiB, qPrintable(QStringLiteral("%1 MiB once over (%4), %2 MiB after the pause (%3)")
                                                           .arg(over, 0, 'f', 1)
                                                           .arg(rested, 0, 'f', 1)
                                                           .arg(ProcessMemory::largestMappings(pid), overWhere)));
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynExplicitReadsMemoryTest)
#include "tst_orlynexplicitreadsmemory.moc"
