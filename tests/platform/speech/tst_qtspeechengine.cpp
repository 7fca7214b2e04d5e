#include "qtspeechengine.h"

#include <QSemaphore>
#include <QTest>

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
                break;
            }
        }
    }
};

QTEST_GUILESS_MAIN(QtSpeechEngineTest)
#include "tst_qtspeechengine.moc"
