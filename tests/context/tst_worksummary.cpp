/*
 * Checks how SourceContext fetches, shortens and remembers the summary of a work. init() starts a
 * fake server and puts its address into the preferences, then fetch() calls fetchSummary() and
 * waits for its callback. Tests prepare replies by path and read paths() afterwards, which shows
 * what was asked and how often. The last tests send no request and check only how the address is
 * built from the preference and the language.
 */
#include "contextfixture.h"
#include "fakesummaryserver.h"
#include "onlineservices.h"
#include "qthttpclient.h"

#include <QTest>

// The work's summary, asked of a page-summary service on 127.0.0.1 over the
// program's HTTP client.
class WorkSummaryTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so neither stored summaries nor recorded paths pass
    // from one to the next. The server listens before its address is read, and the preference is
    // set before the context is made.
    void init()
    {
        m_server = std::make_unique<FakeSummaryServer>();
        QVERIFY(m_server->listen());
        m_fixture = std::make_unique<ContextFixture>();
        m_fixture->platform.defaults->setString(SourceContext::kSummaryServerKey, m_server->base());
        m_ctx = m_fixture->make(std::make_shared<QtHttpClient>());
    }

    // Turns the asynchronous call into a result a test can compare. Qt Test does not run it as a
    // test, although it is among the slots, because it takes an argument.
    std::optional<QString> fetch(const QString &title)
    {
        bool done = false;
        std::optional<QString> out;
        m_ctx->fetchSummary(title, [&](std::optional<QString> s) {
            out = s;
            done = true;
        });
        // The macro returns without a value on failure, which this function cannot do, so it sits
        // in a lambda of its own. It keeps the event loop running while it waits. After a timeout
        // the failure is recorded and the result stays empty.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 30000); }();
        return out;
    }

    // Switched off in the settings: the title never leaves; back on, it does.
    void switchedOffAsksNothing()
    {
        // The reply is ready from the start, so an empty result can come only from the switch.
        m_server->replies.insert("/api/rest_v1/page/summary/Frieren", {200, R"({"extract":"Une elfe magicienne."})"});
        m_fixture->platform.defaults->setBool(OnlineServices::switchKey(OnlineService::WorkSummaries), false);
        QVERIFY(!fetch(QStringLiteral("Frieren")));
        QVERIFY(m_server->paths().isEmpty());
        m_fixture->platform.defaults->setBool(OnlineServices::switchKey(OnlineService::WorkSummaries), true);
        QCOMPARE(fetch(QStringLiteral("Frieren")).value_or(QString()), QStringLiteral("Une elfe magicienne."));
        // One request in all: the refusal while switched off was not kept as an answer, or the
        // second call would have asked nothing.
        QCOMPARE(m_server->paths().size(), 1);
    }

    // The part in parentheses is dropped before asking, and the second call is answered from what
    // the first one stored.
    void titleBeforeTheParenthesisAskedOnce()
    {
        m_server->replies.insert("/api/rest_v1/page/summary/Frieren", {200, R"({"extract":"Une elfe magicienne."})"});
        QCOMPARE(fetch(QStringLiteral("Frieren (Sousou no Frieren)")).value_or(QString()),
                 QStringLiteral("Une elfe magicienne."));
        QCOMPARE(fetch(QStringLiteral("Frieren (Sousou no Frieren)")).value_or(QString()),
                 QStringLiteral("Une elfe magicienne."));
        QCOMPARE(m_server->paths(), QList<QByteArray>{"/api/rest_v1/page/summary/Frieren"});
    }

    void paths_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("path");
        QTest::addRow("blanks become underscores") << QStringLiteral("One Piece")
                                                   << QByteArray("/api/rest_v1/page/summary/One_Piece");
        // An unescaped slash would split the title into two path segments and ask for another
        // page.
        QTest::addRow("a slash is one segment") << QStringLiteral("Fate/Zero")
                                                << QByteArray("/api/rest_v1/page/summary/Fate%2FZero");
        // Left as it is, the question mark would start the query and drop out of the path.
        QTest::addRow("a question mark stays in the path")
            << QStringLiteral("Why?") << QByteArray("/api/rest_v1/page/summary/Why%3F");
        // The title goes out as UTF-8: five characters of three bytes each give fifteen escapes.
        QTest::addRow("non-ASCII percent-encoded") << QStringLiteral("進撃の巨人")
                                                   << QByteArray("/api/rest_v1/page/summary/"
                                                                 "%E9%80%B2%E6%92%83%E3%81%AE%E5%B7%A8%E4%BA%BA");
    }
    void paths()
    {
        QFETCH(QString, title);
        QFETCH(QByteArray, path);
        m_server->replies.insert(path, {200, R"({"extract":"x"})"});
        QCOMPARE(fetch(title).value_or(QString()), QStringLiteral("x"));
        QCOMPARE(m_server->paths(), QList<QByteArray>{path});
    }

    // None of these replies may give a summary. The first two have a usable extract, so only the
    // status can refuse them.
    void refusedAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addRow("404 with an extract") << 404 << QByteArray(R"({"extract":"Page introuvable"})");
        QTest::addRow("500 with an extract") << 500 << QByteArray(R"({"extract":"Erreur"})");
        QTest::addRow("no extract") << 200 << QByteArray(R"({"title":"x"})");
        // An empty extract counts as no summary, not as an empty one.
        QTest::addRow("empty extract") << 200 << QByteArray(R"({"extract":""})");
        QTest::addRow("not JSON") << 200 << QByteArray("<html>");
    }
    void refusedAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server->replies.insert("/api/rest_v1/page/summary/Frieren", {status, body});
        QVERIFY(!fetch(QStringLiteral("Frieren")));
        // Nothing stored: the next request asks again.
        QVERIFY(!fetch(QStringLiteral("Frieren")));
        // Two calls make two requests, so a passing failure does not block the summary for later.
        QCOMPARE(m_server->paths().size(), 2);
    }

    void cutAtSevenHundredCharacters()
    {
        // 750 characters, of which 650 a and 50 é must remain. An é takes two bytes in UTF-8, so a
        // limit counted in bytes would stop at 675 characters and fail the test.
        const QString longText = QString(650, u'a') + QString(100, u'é');
        m_server->replies.insert("/api/rest_v1/page/summary/Frieren",
                                 {200, QJsonDocument(QJsonObject{{"extract", longText}}).toJson()});
        QCOMPARE(fetch(QStringLiteral("Frieren")).value_or(QString()), longText.left(700));
    }

    // Plain http is accepted for the loopback address alone; elsewhere https is required. Only the
    // address is built here, nothing is sent.
    void addressesOtherThanHttpsOrLoopbackAreRefused_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("https") << QStringLiteral("https://%1.example.org") << true;
        QTest::addRow("plain http elsewhere") << QStringLiteral("http://example.org") << false;
        QTest::addRow("loopback http") << QStringLiteral("http://127.0.0.1:9") << true;
        QTest::addRow("file") << QStringLiteral("file:///etc") << false;
    }
    void addressesOtherThanHttpsOrLoopbackAreRefused()
    {
        QFETCH(QString, server);
        QFETCH(bool, accepted);
        m_fixture->platform.defaults->setString(SourceContext::kSummaryServerKey, server);
        // A refused server gives no address at all, so there is nothing to send a request to.
        QCOMPARE(m_ctx->summaryUrl(QStringLiteral("Frieren")).has_value(), accepted);
    }

    void theDefaultIsTheInterfaceLanguagesEdition()
    {
        // init() stored the fake server's address, which must go before the default can apply.
        m_fixture->platform.defaults->remove(SourceContext::kSummaryServerKey);
        QCOMPARE(m_ctx->summaryUrl(QStringLiteral("Frieren")).value_or(QString()),
                 QStringLiteral("https://fr.wikipedia.org/api/rest_v1/page/summary/Frieren"));
    }

    // The address the settings show and the requests use: never the
    // placeholder, the language put in.
    void theAddressHasTheLanguagePutIn_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("address");
        QTest::addRow("default, French") << "" << "fr" << "https://fr.wikipedia.org";
        QTest::addRow("default, Russian") << "" << "ru" << "https://ru.wikipedia.org";
        QTest::addRow("blank preference: the default") << "  " << "pl" << "https://pl.wikipedia.org";
        // The language replaces the placeholder and the closing slash is dropped, so that a path
        // can be added after it.
        QTest::addRow("own address with the language") << "https://%1.example.org/" << "ru"
                                                       << "https://ru.example.org";
        // An address without placeholder ignores the language, and both closing slashes go.
        QTest::addRow("own address without it") << "http://127.0.0.1:9//" << "fr" << "http://127.0.0.1:9";
    }
    void theAddressHasTheLanguagePutIn()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, lang);
        // QTEST compares with the "address" column directly, so that column needs no QFETCH.
        QTEST(SourceContext::summaryServer(chosen, lang), "address");
    }

private:
    // Members are destroyed in reverse order: the context goes first, then the fixture and the
    // server it was set up with.
    std::unique_ptr<FakeSummaryServer> m_server;
    std::unique_ptr<ContextFixture> m_fixture;
    std::unique_ptr<SourceContext> m_ctx;
};

QTEST_MAIN(WorkSummaryTest)
#include "tst_worksummary.moc"
