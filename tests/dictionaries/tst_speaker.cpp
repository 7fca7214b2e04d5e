/*
 * Checks which voice, rate and pauses are chosen for a text and how speaking is counted. A fake
 * engine supplies the installed voices and records its calls, so a test sets up the voices, speaks
 * or asks for an utterance, and reads the record. The Chinese voice setting, the usage count and
 * the voices already found outlive a single test, so init() resets all three and creates a new
 * engine.
 */
#include "fakespeechengine.h"
#include "settings.h"
#include "speaker.h"
#include "testplatform.h"
#include "usage.h"

#include <QTest>
#include <memory>

namespace {

using Quality = SpeechEngine::Quality;

// Uses the id as the name too, since the tests tell voices apart by id; novelty keeps its default
// unless a row sets it.
SpeechEngine::Voice voice(const QString &id, const QString &lang, Quality q = Quality::Default)
{
    SpeechEngine::Voice v;
    v.id = id;
    v.name = id;
    v.language = lang;
    v.quality = q;
    return v;
}

} // namespace

class SpeakerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;
    // Shared with the Speaker under test, so that a test can still read the recorded events and
    // utterances.
    std::shared_ptr<FakeSpeechEngine> m_engine;

    qint64 uses() const { return Usage::count(QStringLiteral("prononciation")); }
    // Goes through utterance(), so the mapping from a language to its voice codes is tested along
    // with the choice of voice. An empty string means that no voice was found.
    QString voiceFor(const QString &lang)
    {
        const auto u = Speaker::utterance(*m_engine, QStringLiteral("x"), lang);
        return u.voice ? u.voice->id : QString();
    }

private slots:
    void initTestCase()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
    }

    void init()
    {
        // Found voices are remembered even when the engine no longer lists them; without this
        // call, "amelie" from one test could answer for fr-FR in the next.
        Speaker::clearVoiceCacheForTesting();
        Settings::shared().zhVoice.set(QStringLiteral("zh-TW"));
        m_engine = std::make_shared<FakeSpeechEngine>();
        m_platform->defaults->remove(QStringLiteral("usage"));
    }

    void speakCutsOffAndCounts()
    {
        m_engine->installed = {voice("amelie", "fr-FR")};
        Speaker speaker(m_engine);
        speaker.speak(QStringLiteral("bonjour"), QStringLiteral("fr"));
        speaker.speak(QStringLiteral("merci"), QStringLiteral("fr"));
        // Each speak() first stops what is playing, so the second text cuts off the first instead
        // of queuing behind it.
        QCOMPARE(m_engine->events, (QStringList{"stop", "speak:bonjour", "stop", "speak:merci"}));
        QCOMPARE(m_engine->spoken.last().voice->id, QStringLiteral("amelie"));
        QCOMPARE(uses(), 2);
    }

    void sequence()
    {
        Speaker speaker(m_engine);
        // With nothing but blank parts the call has no effect: it neither stops current speech nor
        // counts as a use.
        speaker.speakSequence({" \t", ""}, QStringLiteral("zh"));
        QVERIFY(m_engine->events.isEmpty());
        QCOMPARE(uses(), 0);

        // The blank part is skipped, while "二 " is passed on with its trailing blank. One stop
        // comes before the whole sequence, and the sequence counts as one use.
        speaker.speakSequence({"一", " ", "二 ", "三"}, QStringLiteral("zh"));
        QCOMPARE(m_engine->events, (QStringList{"stop", "speak:一", "speak:二 ", "speak:三"}));
        QCOMPARE(m_engine->spoken[0].pauseAfter, 0.45);
        QCOMPARE(m_engine->spoken[1].pauseAfter, 0.45);
        // The pause separates parts, so the last one has none.
        QCOMPARE(m_engine->spoken[2].pauseAfter, 0.0);
        QCOMPARE(uses(), 1);
    }

    void candidates_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("zhVoice");
        QTest::addColumn<QStringList>("codes");
        QTest::addRow("French") << "fr" << "zh-TW" << QStringList{"fr-FR", "fr-CA"};
        QTest::addRow("English") << "en" << "zh-TW" << QStringList{"en-US", "en-GB"};
        QTest::addRow("Chinese, default order") << "zh" << "zh-TW" << QStringList{"zh-TW", "zh-CN", "zh-HK"};
        QTest::addRow("Chinese, mainland first") << "zh" << "zh-CN" << QStringList{"zh-CN", "zh-TW", "zh-HK"};
        // A language other than French or English falls back to the Chinese codes, in the order
        // the setting asks for.
        QTest::addRow("another language takes the Chinese list") << "de"
                                                                 << "zh-TW" << QStringList{"zh-TW", "zh-CN", "zh-HK"};
        QTest::addRow("region is ignored") << "fr-FR" << "zh-TW" << QStringList{"fr-FR", "fr-CA"};
        QTest::addRow("underscore region too") << "en_GB" << "zh-TW" << QStringList{"en-US", "en-GB"};
        QTest::addRow("script of Chinese") << "zh-Hans" << "zh-CN" << QStringList{"zh-CN", "zh-TW", "zh-HK"};
    }

    void candidates()
    {
        QFETCH(QString, lang);
        QFETCH(QString, zhVoice);
        QFETCH(QStringList, codes);
        Settings::shared().zhVoice.set(zhVoice);
        QCOMPARE(Speaker::voiceCandidates(lang), codes);
    }

    void chineseVoiceOrder()
    {
        m_engine->installed = {voice("tingting", "zh-CN"), voice("meijia", "zh-TW")};
        // The setting is zh-TW here, so meijia wins although tingting is listed first. Changing
        // the setting takes effect on the next call, even though voices are remembered.
        QCOMPARE(voiceFor("zh"), QStringLiteral("meijia"));
        Settings::shared().zhVoice.set(QStringLiteral("zh-CN"));
        QCOMPARE(voiceFor("zh"), QStringLiteral("tingting"));
        // No German voice is chosen for German.
        m_engine->installed.append(voice("anna", "de-DE"));
        // German uses the Chinese codes, and zh-CN was put first above, so tingting is chosen and
        // anna is passed over.
        QCOMPARE(voiceFor("de"), QStringLiteral("tingting"));
    }

    void regionCodeGetsItsOwnLanguage()
    {
        m_engine->installed = {voice("tingting", "zh-CN"), voice("amelie", "fr-FR")};
        QCOMPARE(voiceFor("fr-FR"), QStringLiteral("amelie"));
        QCOMPARE(Speaker::utterance(*m_engine, "x", "zh-Hans").rate, 0.85);
    }

    void qualityDecides_data()
    {
        QTest::addColumn<QList<SpeechEngine::Voice>>("installed");
        QTest::addColumn<QString>("systemVoice");
        QTest::addColumn<QString>("chosen");
        QTest::addRow("premium over enhanced, either order")
            << QList<SpeechEngine::Voice>{voice("p", "en-US", Quality::Premium), voice("e", "en-US", Quality::Enhanced)}
            << "" << "p";
        QTest::addRow("premium over enhanced, other order")
            << QList<SpeechEngine::Voice>{voice("e", "en-US", Quality::Enhanced), voice("p", "en-US", Quality::Premium)}
            << "" << "p";
        QTest::addRow("equal quality: the system's own voice stays")
            << QList<SpeechEngine::Voice>{voice("a", "en-US"), voice("b", "en-US")} << "b" << "b";
        QTest::addRow("equal quality: else the first")
            << QList<SpeechEngine::Voice>{voice("a", "en-US"), voice("b", "en-US")} << "" << "a";
        // The premium "gb" voice has the wrong region for en-US and the premium "fun" voice is a
        // novelty, so "plain" wins in spite of its default quality.
        QTest::addRow("other languages and novelty voices are skipped")
            << QList<SpeechEngine::Voice>{voice("gb", "en-GB", Quality::Premium), [] {
                   auto v = voice("fun", "en-US", Quality::Premium);
                   v.novelty = true;
                   return v;
               }(), voice("plain", "en-US")}
            << "" << "plain";
    }

    void qualityDecides()
    {
        QFETCH(QList<SpeechEngine::Voice>, installed);
        QFETCH(QString, systemVoice);
        QFETCH(QString, chosen);
        m_engine->installed = installed;
        // The system voice is registered only when the row names one; it then decides between
        // voices of equal quality.
        if (!systemVoice.isEmpty())
            for (const auto &v : installed)
                if (v.id == systemVoice)
                    m_engine->systemVoices.insert("en-US", v);
        QCOMPARE(Speaker::voice(*m_engine, "en-US")->id, chosen);
    }

    void foundVoicesAreRemembered()
    {
        m_engine->installed = {voice("amelie", "fr-FR")};
        QVERIFY(Speaker::voice(*m_engine, "fr-FR"));
        // The count is taken after the first search. Once the list is emptied, the same voice and
        // an unchanged count show that the answer came from memory, not from the engine.
        const int queries = m_engine->voiceQueries;
        m_engine->installed.clear();
        QCOMPARE(Speaker::voice(*m_engine, "fr-FR")->id, QStringLiteral("amelie"));
        QCOMPARE(m_engine->voiceQueries, queries);
    }

    void missingVoicesAreSearchedAgain()
    {
        // A failed search is not remembered: the same code is asked again after kanya is
        // installed, and this time it is found. Until then an utterance is still built, only
        // without a voice.
        QVERIFY(!Speaker::voice(*m_engine, "th-TH"));
        const auto u = Speaker::utterance(*m_engine, "สวัสดี", "th");
        QVERIFY(!u.voice);
        m_engine->installed = {voice("kanya", "th-TH")};
        QCOMPARE(Speaker::voice(*m_engine, "th-TH")->id, QStringLiteral("kanya"));
    }

    void rates()
    {
        // Chinese is spoken more slowly than French, and the rate is set even though no voice is
        // installed here.
        QCOMPARE(Speaker::utterance(*m_engine, "x", "zh").rate, 0.85);
        QCOMPARE(Speaker::utterance(*m_engine, "x", "fr").rate, 0.95);
    }

    void silentSpeakerStillCounts()
    {
        // Without an engine nothing can be heard, but the request still counts as a use.
        Speaker speaker(nullptr);
        speaker.speak(QStringLiteral("x"), QStringLiteral("fr"));
        QCOMPARE(uses(), 1);
    }
};

QTEST_GUILESS_MAIN(SpeakerTest)
#include "tst_speaker.moc"
