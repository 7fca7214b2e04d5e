#include "fakelibretranslate.h"
#include "heldport.h"
#include "qthttpclient.h"
#include "testplatform.h"
#include "translator.h"
#include "workterms.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// What one translate call received, and how often.
struct Outcome
{
    int calls = 0;
    std::optional<QString> reply;
    Translator::Completion completion()
    {
        return [this](std::optional<QString> r) {
            ++calls;
            reply = r;
        };
    }
};

} // namespace

class TranslatorTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    std::unique_ptr<FakeLibreTranslate> server;
    std::unique_ptr<Translator> translator;

    void useServer(const QString &base) { platform.defaults->setString(Translator::kServerKey, base); }
    // The bubble the pointer left: its batch, whose slow job "old0" is out.
    Translator::Batch oldBubbleOut(Outcome &old0)
    {
        server->delayMs = [](const QString &t) { return t == QLatin1String("old0") ? 400 : 0; };
        const Translator::Batch old = Translator::newBatch([] { return true; });
        translator->translate("old0", "fr", "en", old0.completion(), old);
        (void)QTest::qWaitFor([&] { return !server->translations().isEmpty(); }, 20000);
        return old;
    }
    // Once every outcome has its answer, the texts the server got, in order.
    QStringList orderOnceAnswered(const QList<Outcome> &outcomes) const
    {
        const bool all = QTest::qWaitFor(
            [&] { return std::all_of(outcomes.begin(), outcomes.end(), [](const Outcome &o) { return o.calls; }); },
            20000);
        QStringList order;
        for (const FakeLibreTranslate::Request &r : server->translations())
            order << r.text;
        return all ? order : QStringList();
    }

private slots:
    void initTestCase() { platform.install(std::make_shared<QtHttpClient>()); }
    void init()
    {
        server = std::make_unique<FakeLibreTranslate>();
        useServer(server->base());
        translator = std::make_unique<Translator>();
        translator->setWatchdogMs(5000);
    }
    void cleanup()
    {
        translator.reset();
        server.reset();
    }

    // The slow job's pair goes first once it is answered: A, then C (same
    // pair as A), then B; each request carries its own job's languages.
    void pairAffinity()
    {
        server->delayMs = [](const QString &t) { return t == QLatin1String("A") ? 400 : 0; };
        Outcome a, b, c;
        translator->translate("A", "fr", "en", a.completion());
        translator->translate("B", "ja", "en", b.completion());
        translator->translate("C", "fr", "en", c.completion());
        QTRY_VERIFY_WITH_TIMEOUT(a.calls && b.calls && c.calls, 20000);
        const QList<FakeLibreTranslate::Request> sent = server->translations();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].text, QStringLiteral("A"));
        QCOMPARE(sent[1].text, QStringLiteral("C"));
        QCOMPARE(sent[2].text, QStringLiteral("B"));
        QCOMPARE(sent[1].source, QStringLiteral("fr"));
        QCOMPARE(sent[2].source, QStringLiteral("ja"));
        QCOMPARE(a.reply, std::optional<QString>("en:A"));
        QCOMPARE(b.reply, std::optional<QString>("en:B"));
        QCOMPARE(c.reply, std::optional<QString>("en:C"));
        // One job out at a time: C is sent only after A's answer.
        QVERIFY(sent[1].atMs >= sent[0].atMs + 300);
        // The language list was asked once for the three jobs.
        QCOMPARE(server->languageQueries(), 1);
    }

    // A job answered too late gets nothing, once; the job behind it is tried
    // after it, not expired while it waited.
    void expiredJob()
    {
        translator->setWatchdogMs(300);
        server->delayMs = [](const QString &t) { return t == QLatin1String("slow") ? 3000 : 1500; };
        Outcome slow, next;
        translator->translate("slow", "fr", "en", slow.completion());
        translator->translate("next", "ja", "en", next.completion());
        QTRY_VERIFY_WITH_TIMEOUT(slow.calls == 1, 20000);
        QVERIFY(!slow.reply.has_value());
        QTRY_VERIFY_WITH_TIMEOUT(server->answered() >= 2, 20000); // the late answer went out
        QTRY_VERIFY_WITH_TIMEOUT(next.calls == 1, 20000);
        QCOMPARE(slow.calls, 1);
        QCOMPARE(server->translations().size(), 2);
        QCOMPARE(server->translations()[1].text, QStringLiteral("next"));
        // The next job went out when the slow one expired, not when its late
        // answer came (3 s after it was asked) or the client gave up on it
        // (the watchdog and 2 s).
        const qint64 waited = server->translations()[1].atMs - server->translations()[0].atMs;
        QVERIFY2(waited < 2000, qPrintable(QString::number(waited)));
    }

    // The pointer moves on: the new bubble's jobs go before the rows of the
    // one it left, which still come after.
    void newestBatchFirst()
    {
        QList<Outcome> outcomes(5);
        const Translator::Batch old = oldBubbleOut(outcomes[0]);
        QCOMPARE(server->translations().size(), 1);
        translator->translate("old1", "fr", "en", outcomes[1].completion(), old);
        translator->translate("old2", "ja", "en", outcomes[2].completion(), old);
        const Translator::Batch fresh = Translator::newBatch([] { return true; });
        translator->translate("new0", "ja", "en", outcomes[3].completion(), fresh);
        translator->translate("new1", "fr", "en", outcomes[4].completion(), fresh);
        // Within a batch the pair last sent goes first: fr after old0, ja
        // after new0.
        QCOMPARE(orderOnceAnswered(outcomes), (QStringList{"old0", "new1", "new0", "old2", "old1"}));
        QCOMPARE(outcomes[1].reply, std::optional<QString>("en:old1"));
    }

    // A bubble's senses go behind its translation line, even queued before
    // it, and before the jobs of the bubble the pointer left.
    void sensesBehindTheirBubblesLine()
    {
        QList<Outcome> outcomes(5);
        const Translator::Batch old = oldBubbleOut(outcomes[0]);
        QCOMPARE(server->translations().size(), 1);
        translator->translate("old1", "fr", "en", outcomes[1].completion(), old);
        const Translator::Batch line = Translator::newBatch([] { return true; });
        const Translator::Batch senses = Translator::behindNewest([] { return true; });
        translator->translate("sense0", "fr", "en", outcomes[2].completion(), senses);
        translator->translate("sense1", "fr", "en", outcomes[3].completion(), senses);
        translator->translate("line0", "fr", "en", outcomes[4].completion(), line);
        QCOMPARE(orderOnceAnswered(outcomes), (QStringList{"old0", "line0", "sense0", "sense1", "old1"}));
        QCOMPARE(outcomes[2].reply, std::optional<QString>("en:sense0"));
        // A bubble made later goes before them all.
        QVERIFY(Translator::newBatch({}).round > senses.round);
    }

    // A bubble that closed loses its jobs, the one out included: the next
    // bubble's job goes out at once instead of after the watchdog.
    void closedBatchDropped()
    {
        translator->setWatchdogMs(60000);
        server->delayMs = [](const QString &t) { return t == QLatin1String("old0") ? FakeLibreTranslate::kSilent : 0; };
        bool open = true;
        const Translator::Batch old = Translator::newBatch([&open] { return open; });
        Outcome old0, old1, fresh0;
        translator->translate("old0", "fr", "en", old0.completion(), old);
        translator->translate("old1", "fr", "en", old1.completion(), old);
        QTRY_COMPARE_WITH_TIMEOUT(server->translations().size(), 1, 20000);
        QCOMPARE(old0.calls, 0);
        open = false;
        translator->translate("new0", "fr", "en", fresh0.completion(), Translator::newBatch([] { return true; }));
        QTRY_COMPARE_WITH_TIMEOUT(fresh0.calls, 1, 20000);
        QCOMPARE(fresh0.reply, std::optional<QString>("en:new0"));
        QCOMPARE(old0.calls, 1);
        QCOMPARE(old1.calls, 1);
        QVERIFY(!old0.reply && !old1.reply);
        QCOMPARE(server->translations().size(), 2); // old1 never went out
        QCOMPARE(server->translations().last().text, QStringLiteral("new0"));
    }

    // Also waiting past the default time: the watchdog is 6 s.
    void defaultWatchdog()
    {
        Translator fresh;
        QCOMPARE(fresh.watchdogMs(), 6000);
        server->delayMs = [](const QString &) { return FakeLibreTranslate::kSilent; };
        Outcome o;
        QElapsedTimer clock;
        clock.start();
        fresh.translate("x", "fr", "en", o.completion());
        QTRY_VERIFY_WITH_TIMEOUT(o.calls == 1, 30000);
        QVERIFY(!o.reply.has_value());
        QVERIFY2(clock.elapsed() >= 5900, qPrintable(QString::number(clock.elapsed())));
    }

    void pairs_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("source"); // empty: nothing queued
        QTest::addColumn<QString>("target");
        QTest::addRow("regional variants") << QStringList{"fr", "en"} << "fr" << "en" << "fr" << "en";
        QTest::addRow("simplified") << QStringList{"fr", "zh"} << "fr" << "zh-Hans" << "fr" << "zh";
        QTest::addRow("traditional") << QStringList{"fr", "zh", "zt"} << "fr" << "zh-Hant" << "fr" << "zt";
        QTest::addRow("no traditional on the server") << QStringList{"fr", "zh"} << "fr" << "zh-Hant" << "" << "";
        QTest::addRow("unsupported pair") << QStringList{"fr", "en"} << "fr" << "ja" << "" << "";
        QTest::addRow("unknown code alone") << QStringList{"de", "en"} << "de" << "en" << "de" << "en";
        QTest::addRow("same language") << QStringList{"fr", "en"} << "fr" << "fr" << "" << "";
    }
    void pairs()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, source);
        QFETCH(QString, target);
        server->languages = languages;
        Outcome o;
        std::optional<Translator::Status> status;
        translator->translate("mot", from, to, o.completion());
        translator->availability(from, to, [&status](Translator::Status s) { status = s; });
        QTRY_VERIFY_WITH_TIMEOUT(o.calls == 1 && status.has_value(), 20000);
        QCOMPARE(*status, source.isEmpty() ? Translator::Status::Unsupported : Translator::Status::Installed);
        QCOMPARE(o.reply.has_value(), !source.isEmpty());
        QCOMPARE(server->translations().size(), source.isEmpty() ? 0 : 1);
        if (!source.isEmpty()) {
            QCOMPARE(server->translations()[0].source, source);
            QCOMPARE(server->translations()[0].target, target);
        }
    }

    // The text leaves the machine only over https; plain http only to this
    // machine. An address refused falls back to the local default.
    void serverAddress_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QString>("base");
        const QString fallback = Translator::kDefaultServer;
        QTest::addRow("local, another port") << "http://127.0.0.1:5050/" << "http://127.0.0.1:5050";
        QTest::addRow("https elsewhere") << "https://translate.example.org" << "https://translate.example.org";
        QTest::addRow("plain http elsewhere") << "http://translate.example.org" << fallback;
        QTest::addRow("plain http to a local network") << "http://192.168.1.20:5000" << fallback;
        QTest::addRow("plain http to a name for this machine") << "http://localhost:5000" << fallback;
        QTest::addRow("not a web address") << "file:///etc/passwd" << fallback;
    }
    void serverAddress()
    {
        QFETCH(QString, preference);
        QFETCH(QString, base);
        useServer(preference);
        QCOMPARE(translator->serverBase(), base);
    }

    // No server: nothing, at once rather than after the watchdog.
    void noServer()
    {
        const HeldPort refusing;
        useServer(refusing.base());
        translator->setWatchdogMs(60000);
        Outcome o;
        translator->translate("mot", "fr", "en", o.completion());
        QTRY_VERIFY_WITH_TIMEOUT(o.calls == 1, 15000);
        QVERIFY(!o.reply.has_value());
    }

    // A server that never lists its languages holds no one longer than the
    // watchdog; a failed list is asked again next time.
    void silentLanguageList()
    {
        translator->setWatchdogMs(400);
        server->languagesSilent = true;
        Outcome o;
        translator->translate("mot", "fr", "en", o.completion());
        QTRY_VERIFY_WITH_TIMEOUT(o.calls == 1, 15000);
        QVERIFY(!o.reply.has_value());
        server->languagesSilent = false;
        Outcome again;
        translator->translate("mot", "fr", "en", again.completion());
        QTRY_VERIFY_WITH_TIMEOUT(again.calls == 1, 15000);
        QCOMPARE(again.reply, std::optional<QString>("en:mot"));
        QCOMPARE(server->languageQueries(), 2);
    }

    // The works' official names: the server gets the text with them in
    // place of their terms, and the caller gets the translation with their
    // transliterations put back to those names; a translation that never
    // came is nothing, and nothing is repaired in it.
    void workTerms_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<std::optional<QString>>("result");
        QTest::addColumn<int>("repairs");
        QTest::addRow("terms replaced and repaired")
            << true << true << "Stille来了" << std::optional<QString>("en:Stille来了 [Stille]") << 1;
        QTest::addRow("no answer, nothing repaired") << true << false << "Stille来了" << std::optional<QString>() << 0;
        QTest::addRow("no work context") << false << true << "安静来了" << std::optional<QString>("en:安静来了 [an jing]")
                                         << 0;
    }
    void workTerms()
    {
        QFETCH(bool, installed);
        QFETCH(bool, answered);
        QFETCH(QString, sent);
        QFETCH(std::optional<QString>, result);
        QFETCH(int, repairs);
        int repaired = 0;
        WorkTerms terms;
        if (installed) {
            terms.candidateTerms = [](const QString &text) {
                QString out = text;
                out.replace(QStringLiteral("安静"), QStringLiteral("Stille"));
                return std::pair(out, QList<WorkTermForms>{{QStringLiteral("Stille"), {QStringLiteral("an jing")}}});
            };
            terms.applyOfficialTerms = [&repaired](const QString &translation, const QList<WorkTermForms> &forms) {
                ++repaired;
                QString out = translation;
                for (const WorkTermForms &f : forms)
                    for (const QString &form : f.forms)
                        out.replace(form, f.official);
                return out;
            };
        }
        WorkTerms::install(terms);
        translator->setWatchdogMs(answered ? 5000 : 300);
        server->delayMs = [answered](const QString &) { return answered ? 0 : FakeLibreTranslate::kSilent; };
        server->translation = [](const FakeLibreTranslate::Request &r) {
            return r.target + u':' + r.text + QStringLiteral(" [an jing]");
        };
        Outcome out;
        translator->translate(QStringLiteral("安静来了"), "zh", "en", out.completion());
        QTRY_VERIFY_WITH_TIMEOUT(out.calls == 1, 20000);
        WorkTerms::install({});
        QCOMPARE(server->translations().size(), 1);
        QCOMPARE(server->translations().constFirst().text, sent);
        QCOMPARE(out.reply, result);
        QCOMPARE(repaired, repairs);
    }

    void trTrims_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<std::optional<QString>>("result");
        QTest::addRow("blanks and line break") << "  Hello\n" << std::optional<QString>("Hello");
        QTest::addRow("spaces only") << "   " << std::optional<QString>(QString(""));
        QTest::addRow("download hint") << "\u2B07\uFE0E later" << std::optional<QString>();
    }
    void trTrims()
    {
        QFETCH(QString, translation);
        QFETCH(std::optional<QString>, result);
        server->translation = [translation](const FakeLibreTranslate::Request &) { return translation; };
        std::optional<std::optional<QString>> out;
        ::tr("Bonjour", "fr", "en", [&out](std::optional<QString> r) { out = r; });
        QTRY_VERIFY_WITH_TIMEOUT(out.has_value(), 20000);
        QCOMPARE(*out, result);
    }
};

QTEST_GUILESS_MAIN(TranslatorTest)
#include "tst_translator.moc"
