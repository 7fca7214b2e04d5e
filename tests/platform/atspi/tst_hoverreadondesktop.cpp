/*
 * Two test windows show the same two lines, and lookups are made at the screen position of chosen
 * characters. initTestCase must run first: it starts the desktop, enters the session, installs the
 * services and opens the windows that the tests share. One test retries lookups until a word is
 * found and checks the result, its rectangle and the trace; the other points at blank space and
 * varies the capture permission and the recognition stage. Answers come back through callbacks, so
 * the tests keep the event loop turning while they wait.
 */
#include "accessibilityfakes.h"
#include "atspidesktop.h"
#include "atspisession.h"
#include "debuglog.h"
#include "hoverlookup.h"
#include "ocrstage.h"
#include "screen/screenfixture.h"

#include <QRegularExpression>
#include <QTest>

// The whole hover read, on its own thread, over real GTK 3 and Qt windows of a
// private desktop: the word under the pointer, its entries, its sentence and
// the trace line.
class HoverReadOnDesktopTest : public QObject
{
    Q_OBJECT

    HeadlessDesktop m_desktop;
    // Declared after the desktop, so it is destroyed before the desktop it runs on.
    AtspiSession m_session;
    ScreenFixture f;
    CEDict m_dict;
    AtspiSession::Window m_gtk;
    AtspiSession::Window m_qt;
    // Shared with the installed services, so changing its permission here changes what later
    // lookups see.
    std::shared_ptr<FakeScreenCaptureProbe> m_probe = std::make_shared<FakeScreenCaptureProbe>();
    const QStringList m_lines{QStringLiteral("Il pleut. Viens vite !"), QStringLiteral("我在图书馆看书。")};
    // Zero until initTestCase sets it; the y flips below depend on it.
    double m_height = 0;

    // Reads until the window's application has registered with the bus.
    std::optional<HoverResult> readUntilAnswered(QPointF screenPoint, const Snapshot &snapshot)
    {
        QObject receiver;
        std::optional<HoverResult> answer;
        // The first request is number 1, so the initial 0 in answered cannot pass for a reply.
        quint64 generation = 0;
        quint64 answered = 0;
        QElapsedTimer waited;
        waited.start();
        while (!answer && waited.elapsed() < 30000) {
            ++generation;
            // Lookups take y measured from the bottom of the screen, while the window's character
            // positions count from the top: with a height of 800, y 40 becomes 760.
            HoverLookup::lookup(QPointF(screenPoint.x(), m_height - screenPoint.y()), m_dict, 1.0, snapshot,
                                QStringLiteral("Texte"), generation, &receiver,
                                [&](quint64 g, std::optional<HoverResult> r) {
                                    answered = g;
                                    answer = std::move(r);
                                });
            // A lookup that gives no reply within 10 seconds ends the read. An empty reply is
            // different: it leads to another attempt with a new generation, as long as 30 seconds
            // have not passed.
            if (!QTest::qWaitFor([&] { return answered == generation; }, 10000))
                return std::nullopt;
            if (!answer)
                QTest::qWait(100);
        }
        return answer;
    }

private slots:
    void initTestCase()
    {
        // The start calls return an empty string on success, otherwise the text reported as the
        // failure.
        const QString down = m_desktop.start(false);
        if (!down.isEmpty())
            QFAIL(qPrintable(down));
        const QString off = m_session.start(m_desktop);
        if (!off.isEmpty())
            QFAIL(qPrintable(off));
        m_session.enter(m_desktop);
        f.frenchInfinitives.insert(QStringLiteral("viens"), QStringLiteral("venir"));
        f.install();
        m_dict.load(QStringLiteral(ORLYN_TEST_DATA "/atspi/cedict.txt"), ScreenFixture::data("absent-unihan.tsv"));
        QVERIFY(m_dict.loaded());
        m_height = 800; // the session's screen
        HoverServices::update([this](HoverServices &s) {
            // The height is read through this at each call, not fixed when the service is
            // installed.
            s.firstScreenHeight = [this] { return std::optional(m_height); };
            s.captureProbe = m_probe;
            s.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>(
                [] { return std::make_unique<AtspiDesktop>(); });
        });
        m_gtk = m_session.openGtkWindow(QPoint(20, 20), m_lines);
        QVERIFY2(m_gtk.process, "the GTK window did not show its text");
        // Placed 340 pixels lower than the GTK window, with the same lines, so one character index
        // serves both toolkits.
        m_qt = m_session.openQtWindow(QStringLiteral(ORLYN_QT_TEXT_WINDOW), QPoint(20, 360), m_lines);
        QVERIFY2(m_qt.process, "the Qt window did not show its text");
    }

    void readsTheWordUnderThePointer_data()
    {
        QTest::addColumn<QString>("toolkit");
        // Index into the lines joined by a newline. The French line fills 0 to 21 and the newline
        // is 22, so the Chinese line starts at 23 and 图 is 25; 11 is the i of Viens.
        QTest::addColumn<int>("at");
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("context");
        for (const char *toolkit : {"gtk", "qt"}) {
            QTest::addRow("%s: 图 of 图书馆", toolkit) << QString::fromLatin1(toolkit) << 25 << QStringList{"zh", "fr"}
                                                  << "zh:图书馆" << "我在图书馆看书。";
            // The key is what the dictionary-form lookup gives with the fixture dictionaries.
            QTest::addRow("%s: Viens with French on", toolkit)
                << QString::fromLatin1(toolkit) << 11 << QStringList{"fr"} << "fr:Viens" << "Viens vite !";
        }
    }

    void readsTheWordUnderThePointer()
    {
        QFETCH(QString, toolkit);
        QFETCH(int, at);
        QFETCH(QStringList, langs);
        QFETCH(QString, key);
        QFETCH(QString, context);
        Snapshot snapshot;
        snapshot.zh = langs.contains(QStringLiteral("zh"));
        snapshot.fr = langs.contains(QStringLiteral("fr"));
        const AtspiSession::Window &window = toolkit == QLatin1String("gtk") ? m_gtk : m_qt;
        DebugLog::clearForTesting();
        const auto result = readUntilAnswered(window.centreOf(at), snapshot);
        QVERIFY(result);
        QCOMPARE(result->key(), key);
        // A Chinese result must bring dictionary entries; for French the language alone is
        // checked.
        QVERIFY(result->isChinese() ? !result->entries.isEmpty() : result->lang == QLatin1String("fr"));
        QCOMPARE(result->context, context);
        // The word's rectangle counts y from the top, so it is compared with the character's
        // centre unflipped. Two pixels of slack are allowed on each side.
        const QRectF where = HoverLookup::lastWordRect().value_or(QRectF());
        QVERIFY(where.adjusted(-2, -2, 2, 2).contains(window.centreOf(at)));

        const QStringList lines = DebugLog::recent().split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // Retries may have logged lines of their own, so the last one is checked, without what
        // precedes its first double space.
        const QString last = lines.last().section(QStringLiteral("  "), 1);
        // The newline join keeps the same numbering as the index column.
        const QString excerpt = HoverLookup::excerpt(m_lines.join(u'\n'), at);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\[Texte\\] AX «") + QRegularExpression::escape(excerpt)
                                    + QStringLiteral("» → ") + QRegularExpression::escape(key)
                                    + QStringLiteral(" · \\d+ ms$"))
                     .match(last)
                     .hasMatch(),
                 qPrintable(last));
    }

    void whereAccessibilityReadsNothingTheRecognitionStageEndsTheRead_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("withStage");
        QTest::addColumn<QString>("ending");
        QTest::addRow("capture not allowed") << false << true << QStringLiteral("AX vide ; écran non autorisé → rien · ");
        QTest::addRow("no recognition stage") << true << false << QStringLiteral("AX vide ; pas de reconnaissance → rien · ");
        QTest::addRow("the stage answers") << true << true << QStringLiteral("AX vide ; OCR zh «书» → zh:书 · ");
    }

    void whereAccessibilityReadsNothingTheRecognitionStageEndsTheRead()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, withStage);
        QFETCH(QString, ending);
        // Answers 书 whatever it is asked, so the outcome depends on whether the stage is reached
        // and not on real recognition.
        struct Stage : OcrStage
        {
            Outcome lookupOCR(const QStringList &, QPointF, double, const CEDict &, const Snapshot &) override
            {
                return {HoverResult::chinese(QStringLiteral("书"), {}, QStringLiteral("书")), QStringLiteral("OCR zh «书»")};
            }
        };
        OcrStage::install(withStage ? std::make_shared<Stage>() : nullptr);
        m_probe->allowed = allowed;
        f.platform.clock->advance(10000); // the permission is asked again
        DebugLog::clearForTesting();
        // A blank right of the French line.
        const QRectF last = m_gtk.chars.value(21);
        QObject receiver;
        // An empty result is a valid answer here, so arrival needs its own flag, and one lookup is
        // made without retries.
        bool answered = false;
        std::optional<HoverResult> result;
        HoverLookup::lookup(QPointF(last.right() + 120, m_height - last.center().y()), m_dict, 1.0,
                            snapshotWith({"zh", "fr"}), QStringLiteral("Texte"), 1, &receiver,
                            [&](quint64, std::optional<HoverResult> r) {
                                answered = true;
                                result = std::move(r);
                            });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        OcrStage::install(nullptr);
        // A word is expected in the third row only, where capture is allowed and a stage is
        // installed.
        QCOMPARE(bool(result), allowed && withStage);
        // Lets queued log writes finish before the exact count of one line is checked.
        DebugLog::waitForQueue();
        const QStringList lines = DebugLog::recent().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        // Matches up to the separator before the duration, which varies from run to run.
        QVERIFY2(lines.first().contains(QStringLiteral("[Texte] ") + ending), qPrintable(lines.first()));
    }

    void cleanupTestCase() { m_desktop.stop(); }
};

// The test process needs no GUI application of its own, as the windows belong to separate
// processes.
QTEST_GUILESS_MAIN(HoverReadOnDesktopTest)
#include "tst_hoverreadondesktop.moc"
