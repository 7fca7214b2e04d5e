/*
 * Checks where a clicked link goes: a word link hands its decoded word to a callback, a web
 * address goes to the platform's URL opener, and the rest is refused. The opener records the
 * addresses, so the platform is installed before the first test. A second table sends words
 * through saveLink() and back through route(), which must return them unchanged.
 */
#include "linkpolicy.h"
#include "testplatform.h"

#include <QTest>

class LinkPolicyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void links_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<int>("kind"); // 0 keep, 1 browser, 2 refused
        QTest::addColumn<QString>("target");
        QTest::addRow("plain word") << "vedidivid:maison" << 0 << "maison";
        QTest::addRow("two words, encoded blank") << "vedidivid:pomme%20de%20terre" << 0 << "pomme de terre";
        // "%25" becomes "%", which leaves "100%25"; a second decoding would give "100%".
        QTest::addRow("decoded once only") << "vedidivid:100%2525" << 0 << "100%25";
        // Whatever follows the colon is the word, so slashes, "?" and "#" split nothing off.
        QTest::addRow("not read as an address") << "vedidivid://evil.example/x?y#z" << 0 << "//evil.example/x?y#z";
        QTest::addRow("UTF-8") << "vedidivid:%E5%AD%97" << 0 << QStringLiteral("字");
        QTest::addRow("empty word") << "vedidivid:" << 2 << "";
        QTest::addRow("a lone percent sign stays") << "vedidivid:%" << 0 << "%";
        // 200 characters is the longest word taken; one more and the link is refused, not
        // shortened.
        QTest::addRow("over-long word") << QStringLiteral("vedidivid:") + QString(201, u'a') << 2 << "";
        QTest::addRow("longest word") << QStringLiteral("vedidivid:") + QString(200, u'a') << 0 << QString(200, u'a');
        QTest::addRow("https") << "https://example.org/a" << 1 << "https://example.org/a";
        QTest::addRow("http") << "http://example.org/" << 1 << "http://example.org/";
        QTest::addRow("file") << "file:///etc/passwd" << 2 << "";
        QTest::addRow("javascript") << "javascript:alert(1)" << 2 << "";
        QTest::addRow("relative") << "page.html" << 2 << "";
        QTest::addRow("mailto") << "mailto:a@b.c" << 2 << "";
        // The scheme alone is not enough: an address without a host is refused.
        QTest::addRow("http without host") << "http:///x" << 2 << "";
    }

    void links()
    {
        QFETCH(QString, href);
        QFETCH(int, kind);
        QFETCH(QString, target);
        // The recorder outlives the row, and an address left from an earlier one would fail the
        // comparison below.
        m_platform.urls->clear();
        QStringList kept;
        const bool followed = LinkPolicy::follow(href, [&kept](const QString &w) { kept.append(w); });
        QCOMPARE(followed, kind != 2);
        // Both outlets are checked for each row, so a kept word must open no address and an opened
        // address must keep no word.
        QCOMPARE(kept, kind == 0 ? QStringList{target} : QStringList{});
        QCOMPARE(m_platform.urls->opened(), kind == 1 ? QList<QUrl>{QUrl(target)} : QList<QUrl>{});
    }

    void savedLinksRoundTrip_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addRow("blank") << "pomme de terre";
        QTest::addRow("percent") << "100%";
        QTest::addRow("hash and colon") << "a#b:c";
        QTest::addRow("Chinese") << QStringLiteral("汉字");
    }

    void savedLinksRoundTrip()
    {
        QFETCH(QString, word);
        const LinkPolicy::Route r = LinkPolicy::route(LinkPolicy::saveLink(word));
        QCOMPARE(int(r.kind), int(LinkPolicy::Route::Kind::KeepWord));
        QCOMPARE(r.word, word);
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(LinkPolicyTest)
#include "tst_linkpolicy.moc"
