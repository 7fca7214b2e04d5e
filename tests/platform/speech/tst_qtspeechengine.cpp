/*
 * Checks how speech voices map to languages and speed factors to Qt rates, then drives the real
 * speech-dispatcher engine. The mapping tests are tables and need no sound system; the engine
 * tests skip themselves when the plugin is not installed. Work for the engine is passed to
 * whenReady, and the test thread blocks on a semaphore until a callback releases it. Start and end
 * events collect in one shared record, which each phase of the last test empties before the next
 * begins.
 */
#include "audiosession.h"
#include "qtspeechengine.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryFile>
#include <QTest>

namespace {

// What the real engine did, with the time of each start (true) and end.
struct Heard
{
    // Guards the events, which the engine's listener appends while the test thread takes them.
    QMutex lock;
    QList<std::pair<bool, qint64>> events;
    // Holds one permit for each event, so acquiring n permits waits until n events have been
    // noted.
    QSemaphore arrived;
    QElapsedTimer clock;

    // The event is stored before the permit is released, so a test that wakes up finds it in the
    // list. The inner block drops the lock first, so the woken thread need not wait for it.
    void note(bool speaking)
    {
        {
            QMutexLocker l(&lock);
            events.append({speaking, clock.elapsed()});
        }
        arrived.release();
    }
    // Empties the list but leaves the permits alone. A phase must acquire as many permits as it
    // has events, or the next phase would wake too early.
    QList<std::pair<bool, qint64>> take()
    {
        QMutexLocker l(&lock);
        return std::exchange(events, {});
    }
};

} // namespace

class QtSpeechEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void languageOf_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("language");
        QTest::addRow("locale with region") << "fr_FR" << "French (France)" << "fr-FR";
        // With the locale "C" the voice name decides. Mandarin is recognised there, while the
        // Hakka voice below gets an empty language and not another Chinese one.
        QTest::addRow("Mandarin filed without locale") << "C" << "Chinese (Mandarin, latin as Pinyin)" << "zh-CN";
        QTest::addRow("Mandarin locale") << "cmn" << "anything" << "zh-CN";
        QTest::addRow("Cantonese") << "yue_HK" << "Chinese (Cantonese)" << "zh-HK";
        QTest::addRow("other voice without locale") << "C" << "Hakka Chinese" << "";
    }

    void languageOf()
    {
        QFETCH(QString, locale);
        QFETCH(QString, voice);
        QFETCH(QString, language);
        QCOMPARE(QtSpeechEngine::languageOf(locale, voice), language);
    }

    void qtRate_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("rate");
        // speech-dispatcher's espeak-ng scale: 80, 170 and 449 words a minute.
        QTest::addRow("normal speed") << 1.0 << 0.0;
        // Below normal speed the rate runs along the line from minimum to normal: 0.85 × 170 =
        // 144.5, and (144.5 − 170) / (170 − 80) = −0.2833.
        QTest::addRow("Chinese: 0.85 times, 144.5 words") << 0.85 << -0.2833;
        QTest::addRow("other languages: 0.95 times") << 0.95 << -0.0944;
        // Above normal the wider upper span applies: 1.5 × 170 = 255, and (255 − 170) / (449 −
        // 170) = 0.3047.
        QTest::addRow("faster: on the upper line") << 1.5 << 0.3047;
        // 0.2 × 170 = 34 words lies under the minimum of 80, and 4 × 170 = 680 in the next row
        // over the maximum of 449.
        QTest::addRow("below the minimum: held at -1") << 0.2 << -1.0;
        QTest::addRow("above the maximum: held at 1") << 4.0 << 1.0;
    }
    void qtRate()
    {
        QFETCH(double, factor);
        QFETCH(double, rate);
        // The tolerance covers the expected values, which are rounded to four decimals.
        QVERIFY2(qAbs(QtSpeechEngine::qtRate(factor, {}) - rate) < 0.001,
                 qPrintable(QString::number(QtSpeechEngine::qtRate(factor, {}))));
    }

    void rateScaleFromTheModuleSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("normal");
        QTest::addColumn<double>("maximum");
        QTest::addRow("values read") << QByteArray("# Rate\nEspeakMinRate 60\nEspeakNormalRate 150\nEspeakMaxRate 300\n")
                                     << 60.0 << 150.0 << 300.0;
        QTest::addRow("commented out: defaults") << QByteArray("#EspeakMinRate 60\n") << 80.0 << 170.0 << 449.0;
        // A minimum of 200 above a normal of 150 discards the whole scale, including the normal
        // rate that was read.
        QTest::addRow("a scale that does not rise: defaults")
            << QByteArray("EspeakMinRate 200\nEspeakNormalRate 150\n") << 80.0 << 170.0 << 449.0;
    }
    void rateScaleFromTheModuleSettings()
    {
        QFETCH(QByteArray, settings);
        QTemporaryFile f;
        QVERIFY(f.open());
        f.write(settings);
        // Closing writes out the buffered text; the file itself stays on disk until f is
        // destroyed, so it can be read by name.
        f.close();
        const auto scale = QtSpeechEngine::rateScale(f.fileName());
        QTEST(scale.minimum, "minimum");
        QTEST(scale.normal, "normal");
        QTEST(scale.maximum, "maximum");
        // A file that cannot be found gives the default scale as well.
        const auto missing = QtSpeechEngine::rateScale(QStringLiteral("/nonexistent/espeak-ng.conf"));
        QCOMPARE(missing.normal, 170.0);
    }

    // Needs speech-dispatcher; lists voices without making a sound.
    void speechDispatcherVoices()
    {
        if (!QtSpeechEngine::isAvailable(QStringLiteral("speechd")))
            QSKIP("Qt speech-dispatcher plugin not installed");
        QtSpeechEngine engine;
        QSemaphore done;
        QList<SpeechEngine::Voice> voices;
        std::optional<SpeechEngine::Voice> french;
        engine.whenReady([&] {
            voices = engine.voices();
            french = engine.systemVoice(QStringLiteral("fr-FR"));
            engine.stopNow();
            // Released last, so the test thread reads voices and french only after both are
            // filled.
            done.release();
        });
        QVERIFY(done.tryAcquire(1, 60000));
        if (voices.isEmpty())
            QSKIP("speech-dispatcher gave no voices");
        const auto has = [&](const QString &lang) {
            return std::any_of(voices.cbegin(), voices.cend(),
                               [&](const SpeechEngine::Voice &v) { return v.language == lang && !v.novelty; });
        };
        QVERIFY(has(QStringLiteral("fr-FR")));
        QVERIFY(has(QStringLiteral("zh-CN")));
        QVERIFY(french);
        // Mandarin voices read pinyin rules first.
        for (const auto &v : voices) {
            if (v.language == QLatin1String("zh-CN")) {
                QVERIFY2(v.name.contains(QLatin1String("Pinyin")), qPrintable(v.name));
                // Only the first Mandarin voice is checked, so this depends on the order in which
                // the engine lists them.
                break;
            }
        }
    }

    // The real engine speaking into a null sink: one word, a sequence of
    // three texts with its pauses, and a stop that cuts speech and drops
    // what was queued.
    void realEngineUnderNullSink()
    {
        if (!QtSpeechEngine::isAvailable(QStringLiteral("speechd")))
            QSKIP("Qt speech-dispatcher plugin not installed");
        // Started before the engine is created and declared before it, so it is also destroyed
        // after it.
        AudioSession session;
        const QString failure = session.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // Declared before the engine because the listener keeps a reference to it; the clock
        // starts before any event can read it.
        Heard heard;
        heard.clock.start();
        QtSpeechEngine engine;
        engine.setSpeakingListener([&heard](bool speaking) { heard.note(speaking); });
        std::optional<SpeechEngine::Voice> french;
        QSemaphore ready;
        engine.whenReady([&] {
            french = engine.systemVoice(QStringLiteral("fr-FR"));
            ready.release();
        });
        QVERIFY(ready.tryAcquire(1, 60000));
        QVERIFY2(french, "speech-dispatcher has no French voice (speech-dispatcher-espeak-ng)");
        const auto say = [&](const QString &text, double pause) {
            return SpeechEngine::Utterance{text, french, 0.95, pause};
        };

        // One word: it starts, then ends.
        engine.whenReady([&] { engine.speak(say(QStringLiteral("bonjour"), 0)); });
        // Two permits: one for the start and one for the end.
        QVERIFY2(heard.arrived.tryAcquire(2, 60000), "one word was not spoken");
        auto events = heard.take();
        QCOMPARE(events.size(), 2);
        QVERIFY(events[0].first && !events[1].first);

        // Three texts, a pause of 0.45 s after each but the last.
        engine.whenReady([&] {
            engine.stopNow();
            engine.speak(say(QStringLiteral("un"), 0.45));
            engine.speak(say(QStringLiteral("deux"), 0.45));
            engine.speak(say(QStringLiteral("trois"), 0));
        });
        // Three texts give six events, start and end in turn.
        QVERIFY2(heard.arrived.tryAcquire(6, 90000), "the sequence was not spoken whole");
        events = heard.take();
        QCOMPARE(events.size(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(events[i].first, i % 2 == 0);
        // Events 1 and 3 are the ends of the first two texts, and the event after each is the next
        // start. The limit of 400 ms leaves 50 ms of the 450 ms pause for delays in reporting.
        for (int i : {1, 3}) {
            const qint64 gap = events[i + 1].second - events[i].second;
            QVERIFY2(gap >= 400, qPrintable(QStringLiteral("pause of %1 ms").arg(gap)));
        }

        // A stop: the long text is cut, the one queued after it never starts.
        const QString longText = QStringLiteral("Ceci est une phrase assez longue pour être coupée en plein milieu "
                                                "par un arrêt, bien avant sa fin naturelle.");
        engine.whenReady([&] {
            engine.speak(say(longText, 0));
            engine.speak(say(QStringLiteral("jamais"), 0));
        });
        // Waiting for the start makes sure that the stop meets running speech and not a text still
        // in the queue.
        QVERIFY2(heard.arrived.tryAcquire(1, 60000), "the long text did not start");
        QElapsedTimer cut;
        cut.start();
        engine.whenReady([&] { engine.stopNow(); });
        QVERIFY2(heard.arrived.tryAcquire(1, 30000), "the stop was not seen");
        QVERIFY2(cut.elapsed() < 4000, qPrintable(QStringLiteral("stopped after %1 ms").arg(cut.elapsed())));
        // A further event within two seconds would be the queued text starting.
        QVERIFY(!heard.arrived.tryAcquire(1, 2000)); // nothing queued survives the stop
        events = heard.take();
        QCOMPARE(events.size(), 2);
        QVERIFY(events[0].first && !events[1].first);
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(QtSpeechEngineTest)
#include "tst_qtspeechengine.moc"
