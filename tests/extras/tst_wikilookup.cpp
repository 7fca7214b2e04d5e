/*
 * Runs encyclopedia lookups and picture searches over HTTP against a local fake server, then
 * checks the pure text rules behind them. A test registers a reply for a path, calls the blocking
 * fetch() or picture(), and reads both the result and the server's list of requests. The request
 * count tells a remembered answer from one asked again. init() points the installed services at
 * the server and empties its list before each test function and each data row, so counts start
 * from zero. Later tests call the gloss, image and candidate rules directly, with no request.
 */
#include "ai/fakeaiserver.h"
#include "extrastestenv.h"
#include "heldport.h"
#include "onlineservices.h"
#include "qthttpclient.h"
#include "wikiclient.h"
#include "wikilookup.h"
#include "wikipic.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace {
// Builds a summary reply that is accepted as a person, with the given fields added. The extract is
// 1000 characters long, more than the 700 that personSummary() expects to be kept.
QByteArray summary(const QJsonObject &extra)
{
    QJsonObject o{{"type", "standard"},
                  {"title", "Victor Hugo"},
                  {"description", QString::fromUtf8("écrivain français")},
                  {"extract", QString(1000, u'a')}};
    // insert() replaces a key already there, so passing {"type", "disambiguation"} overrides
    // "standard" instead of adding a second type.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return QJsonDocument(o).toJson();
}
} // namespace

class WikiLookupTest : public QObject
{
    Q_OBJECT
    ExtrasTestEnv env{std::make_shared<QtHttpClient>()};
    // The environment is given a real QtHttpClient, so requests cross a socket to this server and
    // its record shows the paths and headers actually sent.
    FakeAIServer server;

    // Installs services whose edition is a path segment instead of a host name, so one server can
    // stand for all editions: a French lookup arrives under /fr, an English one under /en. The
    // media host uses the reserved .invalid domain, which never resolves.
    void useBase(const QString &base)
    {
        ExtrasServices s;
        s.encyclopediaTemplate = base + QStringLiteral("/{edition}");
        s.mediaHost = QStringLiteral("media.invalid");
        s.summaryTimeoutMs = 5000;
        ExtrasServices::install(std::move(s));
    }

    // Makes the asynchronous lookup blocking. The callback writes to locals by reference, so this
    // must not return before it has run; on a timeout qFatal() ends the process, and a late
    // callback cannot reach a dead stack frame. The 20-second wait leaves room for the 5-second
    // summary timeout.
    std::optional<WikiInfo> fetch(const QString &title, const QString &lang)
    {
        bool done = false;
        std::optional<WikiInfo> out;
        WikiLookup::fetch(title, lang, [&](std::optional<WikiInfo> info) {
            out = info;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 20000))
            qFatal("no answer");
        return out;
    }

    // Same blocking pattern as fetch(), with the same need to outlive the callback.
    std::optional<WikiPic::Pic> picture(const QString &text, const QString &lang)
    {
        bool done = false;
        std::optional<WikiPic::Pic> out;
        WikiPic::fetch(text, lang, [&](std::optional<WikiPic::Pic> p) {
            out = p;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 20000))
            qFatal("no answer");
        return out;
    }

private slots:
    void init()
    {
        env.reset();
        useBase(server.base());
        server.clear();
    }

    // The settings show the addresses asked, never the template.
    void editionsAsked_data()
    {
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("shown");
        QTest::addRow("languages read") << QStringList{"zh", "fr"} << "en"
                                        << "https://zh.wikipedia.org, https://fr.wikipedia.org";
        // The unknown "xx" adds no address and the second "en" is dropped. The fallback "fr" stays
        // out because one usable language was read.
        QTest::addRow("an edition once") << QStringList{"en", "xx", "en"} << "fr" << "https://en.wikipedia.org";
        // The fallback is reduced to its edition: "zh-Hant" gives the zh address.
        QTest::addRow("none read: the interface's") << QStringList{} << "zh-Hant" << "https://zh.wikipedia.org";
        QTest::addRow("none read, English interface") << QStringList{} << "en" << "https://en.wikipedia.org";
    }
    void editionsAsked()
    {
        QFETCH(QStringList, langs);
        QFETCH(QString, fallback);
        QFETCH(QString, shown);
        const QString asked = ExtrasServices().editionsAsked(langs, fallback);
        QCOMPARE(asked, shown);
        QVERIFY(!asked.contains(u'{'));
    }

    void paths_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("path");
        QTest::addRow("Victor Hugo") << "Victor Hugo" << "fr" << QByteArray("/fr/api/rest_v1/page/summary/Victor_Hugo");
        QTest::addRow("北京") << QString::fromUtf8("北京") << "zh"
                            << QByteArray("/zh/api/rest_v1/page/summary/%E5%8C%97%E4%BA%AC");
        QTest::addRow("AC/DC") << "AC/DC" << "en" << QByteArray("/en/api/rest_v1/page/summary/AC%2FDC");
        // German is asked at the English edition, hence /en. Spaces become underscores, and "?",
        // "#" and "%" are escaped; left raw, they would end the path or start an escape.
        QTest::addRow("query and fragment marks") << "Who? #1 100%" << "de"
                                                  << QByteArray("/en/api/rest_v1/page/summary/Who%3F_%231_100%25");
    }
    void paths()
    {
        QFETCH(QString, title);
        QFETCH(QString, lang);
        QFETCH(QByteArray, path);
        server.reply(path, 404, "{}");
        fetch(title, lang);
        // Exactly one request: a 404 leads neither to a retry nor to another edition.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().path, path);
        QVERIFY(server.requests().first().headers.value("user-agent").endsWith("(dictionnaire Linux)"));
        const QByteArray accept = server.requests().first().headers.value("accept-language");
        // Other editions get no Chinese variant (the HTTP stack may add its own default).
        if (lang == u"zh")
            QCOMPARE(accept, QByteArray("zh-cn"));
        else
            QVERIFY2(!accept.contains("zh"), accept.constData());
    }

    // Switched off in the settings: neither the name nor the picture's word
    // leaves; back on, both are asked (nothing was remembered as missing).
    void switchedOffAsksNothing()
    {
        const QString key = OnlineServices::switchKey(OnlineService::Encyclopedia);
        env.platform.defaults->setBool(key, false);
        QVERIFY(!fetch("Hugo 2", "fr"));
        QVERIFY(!picture(QStringLiteral("Montagne"), "fr"));
        QVERIFY(server.requests().isEmpty());
        env.platform.defaults->setBool(key, true);
        // No reply is registered for these two and their results are ignored; only the count of
        // two requests matters. It would fall short if the refusals above had been stored as
        // missing entries.
        fetch("Hugo 2", "fr");
        picture(QStringLiteral("Montagne"), "fr");
        QCOMPARE(server.requests().size(), 2);
        env.platform.defaults->remove(key);
    }

    void personSummary()
    {
        // The page and thumbnail addresses are built on the server's own base because addresses on
        // other hosts are dropped, as outsideAddresses() shows.
        server.reply("/fr/api/rest_v1/page/summary/Hugo_1", 200,
                     summary({{"content_urls", QJsonObject{{"desktop", QJsonObject{{"page", server.base() + "/fr/wiki/Hugo"}}}}},
                              {"thumbnail", QJsonObject{{"source", server.base() + "/thumb.png"}}}}));
        const std::optional<WikiInfo> info = fetch("Hugo 1", "fr");
        QVERIFY(info);
        QCOMPARE(info->kind, WikiInfo::Kind::Person);
        QCOMPARE(info->title, "Victor Hugo");
        QCOMPARE(info->extract.size(), 700);
        QCOMPARE(info->page, std::optional<QUrl>(QUrl(server.base() + "/fr/wiki/Hugo")));
        QCOMPARE(info->image, std::optional<QUrl>(QUrl(server.base() + "/thumb.png")));
        QVERIFY(WikiLookup::cached("Hugo 1", "fr"));
    }

    void refusedAnswersAreRemembered_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addRow("404") << 404 << QByteArray("{}");
        QTest::addRow("a JSON array") << 200 << QByteArray("[1,2]");
        QTest::addRow("disambiguation") << 200 << summary({{"type", "disambiguation"}});
        QTest::addRow("no kind") << 200 << QJsonDocument(QJsonObject{{"description", "a thing"}}).toJson();
    }
    void refusedAnswersAreRemembered()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // The row's name doubles as the title, so each row asks for a title of its own and cannot
        // be answered by what an earlier row left remembered.
        const QString title = QString::fromLatin1(QTest::currentDataTag());
        server.reply("/en/api/rest_v1/page/summary/" + WikiClient::escapeTitle(title).toLatin1(), status, body);
        QVERIFY(!fetch(title, "en"));
        // The second call must be answered from memory, which the single request below proves.
        QVERIFY(!fetch(title, "en"));
        QCOMPARE(server.requests().size(), 1);
    }

    void droppedConnectionIsAskedAgain()
    {
        // The lookup fails at the connection here, with no HTTP status. Unlike a 404, that says
        // nothing about the title, so it must not be cached.
        const HeldPort refusing;
        useBase(refusing.base());
        QVERIFY(!fetch("Closed Title", "en"));
        QVERIFY(!WikiLookup::cached("Closed Title", "en"));
        useBase(server.base());
        server.reply("/en/api/rest_v1/page/summary/Closed_Title", 200, summary({}));
        QVERIFY(fetch("Closed Title", "en"));
        // The count is one because the failed attempt went to the other base and never reached
        // this server.
        QCOMPARE(server.requests().size(), 1);
    }

    void outsideAddresses_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("kept");
        // "%1" is replaced by the server's base, known only at run time; the other rows hold no
        // placeholder and pass through arg() unchanged.
        QTest::addRow("the test server") << "%1/t.png" << true;
        QTest::addRow("the media host over https") << "https://media.invalid/t.png" << true;
        QTest::addRow("another host") << "https://evil.example/t.png" << false;
        QTest::addRow("the media host over http") << "http://media.invalid/t.png" << false;
        QTest::addRow("a file") << "file:///etc/passwd" << false;
    }
    void outsideAddresses()
    {
        QFETCH(QString, source);
        QFETCH(bool, kept);
        const QString title = QStringLiteral("Pic %1").arg(QTest::currentDataTag());
        server.reply("/en/api/rest_v1/page/summary/" + WikiClient::escapeTitle(title).toLatin1(), 200,
                     summary({{"thumbnail", QJsonObject{{"source", source.arg(server.base())}}}}));
        const std::optional<WikiInfo> info = fetch(title, "en");
        QVERIFY(info);
        QCOMPARE(info->image.has_value(), kept);
        // No reply is registered for the image itself, so a picture is present or absent by the
        // address in the summary alone. A refused address costs fetch() only its image, but
        // picture() its whole result.
        const std::optional<WikiPic::Pic> pic = picture(title, "en");
        QCOMPARE(pic.has_value(), kept);
    }

    void pictures()
    {
        // The text asked is "New York!": the mark is stripped before the title is formed, so the
        // request arrives at New_York.
        server.reply("/en/api/rest_v1/page/summary/New_York", 200,
                     summary({{"thumbnail", QJsonObject{{"source", server.base() + "/ny.png"}}}}));
        const std::optional<WikiPic::Pic> pic = picture("New York!", "en");
        QVERIFY(pic);
        QCOMPARE(pic->title, "Victor Hugo");
        QVERIFY(!pic->page);
        // Without its digits "2024" is empty, so there is nothing to ask and the count stays at
        // one.
        QVERIFY(!picture("2024", "en"));
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(picture("New York", "de")); // the English edition's entry
        QCOMPARE(server.requests().size(), 1);
    }

    void pictureAcceptLanguage()
    {
        // The Chinese variant follows the interface language: zh-Hant sends zh-tw, where paths()
        // gets zh-cn without that setting.
        env.reset({{"uiLang", "zh-Hant"}});
        server.reply("/zh/api/rest_v1/page/summary/%E8%86%9D", 404, "{}");
        picture(QString::fromUtf8("膝"), "zh");
        QCOMPARE(server.requests().first().headers.value("accept-language"), QByteArray("zh-tw"));
    }

    void lettersOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("New York!") << "New York!" << "New York";
        // Digits go but the hyphen stays, which leaves "COVID-".
        QTest::addRow("COVID-19") << "COVID-19" << "COVID-";
        // The typographic apostrophe is removed and joins the two parts, while the ASCII one in
        // the next row is kept.
        QTest::addRow("typographic apostrophe") << QString::fromUtf8("l’eau") << "leau";
        QTest::addRow("ASCII apostrophe") << "l'eau" << "l'eau";
    }
    void lettersOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(WikiPic::lettersOnly(text), expected);
    }

    void cleanGloss_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("expected"); // "-": none
        QTest::addRow("(anatomy) tibia") << QStringList{"(anatomy) tibia"} << QStringList{} << "tibia";
        QTest::addRow("Knee Joint") << QStringList{"Knee Joint"} << QStringList{} << "knee joint";
        QTest::addRow("upper-arm bone") << QStringList{"upper-arm bone"} << QStringList{} << "upper-arm bone";
        // Five words are too many for a gloss, whereas the hyphenated "upper-arm bone" above
        // passes.
        QTest::addRow("five words") << QStringList{"bone of the upper arm"} << QStringList{} << "-";
        // A parenthesis is stripped only at the front; one further on rejects the gloss.
        QTest::addRow("kneecap (body part)") << QStringList{"kneecap (body part)"} << QStringList{} << "-";
        // The fifth gloss of an entry is not reached, even though the four before it are unusable.
        QTest::addRow("a fifth gloss") << QStringList{"a", "b", "c", "d", "knee"} << QStringList{} << "-";
        QTest::addRow("second entry") << QStringList{"x"} << QStringList{"elbow"} << "elbow";
        // Stripping leaves an empty string, which is still a value; "-" in the table keeps it
        // apart from no result.
        QTest::addRow("(anatomy) alone") << QStringList{"(anatomy)"} << QStringList{} << "";
    }
    void cleanGloss()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, expected);
        Entry a, b;
        a.defs = first;
        b.defs = second;
        // A third entry with "knee" is always passed along. Rows expecting "-" hold only as long
        // as it is not picked up.
        const std::optional<QString> g = WikiPic::cleanGloss({a, b, Entry{{}, {}, {}, {"knee"}}});
        QCOMPARE(g.value_or(QStringLiteral("-")), expected);
    }

    // The abbreviation "Anat." and the whole word "anatomie" count as marks of anatomy; adjectives
    // that merely begin the same way do not.
    void isAnatomy()
    {
        QVERIFY(WikiPic::isAnatomy("Anat. Os du genou"));
        QVERIFY(WikiPic::isAnatomy("(anatomie) partie du corps"));
        QVERIFY(!WikiPic::isAnatomy("anatomical"));
        QVERIFY(!WikiPic::isAnatomy("anatomique"));
    }

    void imageLimits()
    {
        auto png = [](int w, int h) {
            QImage image(w, h, QImage::Format_RGB32);
            image.fill(Qt::red);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return bytes;
        };
        QVERIFY(!WikiPic::decode(png(40, 30)).isNull());
        // One side of 4097 pixels is enough to refuse an image of just 8194 pixels in all.
        QVERIFY(WikiPic::decode(png(4097, 2)).isNull());
        QByteArray big = png(40, 30);
        // The padding follows a complete 40 by 30 PNG, the size accepted above, so it is the
        // number of bytes that gets this one refused.
        big.append(QByteArray(3 * 1024 * 1024, '\0'));
        QVERIFY(WikiPic::decode(big).isNull());
    }

    void candidates_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<bool>("expected");
        // The word's capital is its own (true) or its sentence's.
        QTest::addColumn<bool>("ownCapital");
        auto e = [](const QString &pinyin, const QStringList &defs) {
            Entry x;
            x.pinyin = pinyin;
            x.defs = defs;
            return x;
        };
        QTest::addRow("a sentence's first word") << "Nous" << "fr" << "" << EntryList{} << false << false;
        // A dish in the gloss makes the word a candidate even when its capital comes only from the
        // sentence; "Nous", with no gloss, fails.
        QTest::addRow("a sentence's first word, a dish") << "Tajine" << "fr" << "Plat marocain" << EntryList{} << true
                                                         << false;
        QTest::addRow("Paris") << "Paris" << "fr" << "" << EntryList{} << true << true;
        QTest::addRow("Rome") << "Rome" << "fr" << "" << EntryList{} << true << true;
        // Three letters are too few for a capital alone to count; "Rome", with four, passes.
        QTest::addRow("Léa") << QString::fromUtf8("Léa") << "fr" << "" << EntryList{} << false << true;
        QTest::addRow("paris") << "paris" << "fr" << "" << EntryList{} << false << true;
        QTest::addRow("Plat ") << "tajine" << "fr" << "Plat marocain" << EntryList{} << true << true;
        // "plat" counts when it opens the gloss and a space follows, as in "Plat marocain", but
        // not as the last word.
        QTest::addRow("plat at the end") << "tajine" << "fr" << "un plat" << EntryList{} << false << true;
        QTest::addRow("one character") << "A" << "fr" << "dish" << EntryList{} << false << true;
        QTest::addRow("41 characters") << QString(41, u'A') << "fr" << "dish" << EntryList{} << false << true;
        QTest::addRow("北京") << QString::fromUtf8("北京") << "zh" << "" << EntryList{e("Bei3 jing1", {"Beijing"})} << true << true;
        QTest::addRow("饺子") << QString::fromUtf8("饺子") << "zh" << "" << EntryList{e("jiao3 zi5", {"dumpling"})} << true << true;
        QTest::addRow("no entries") << QString::fromUtf8("某某") << "zh" << "" << EntryList{} << false << true;
        // The food gloss sits in the fourth entry and is not considered; in the first, "dumpling"
        // was enough for 饺子.
        QTest::addRow("food in the fourth entry")
            << QString::fromUtf8("某某") << "zh" << ""
            << EntryList{e("a1", {"x"}), e("b1", {"y"}), e("c1", {"z"}), e("d1", {"food"})} << false << true;
    }
    void candidates()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, gloss);
        QFETCH(EntryList, entries);
        QFETCH(bool, expected);
        QFETCH(bool, ownCapital);
        QCOMPARE(WikiLookup::isCandidate(word, lang, entries, gloss, ownCapital), expected);
    }
};

// Starts a QCoreApplication, without a GUI, whose event loop the waits in fetch() and picture()
// rely on. The .moc include is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(WikiLookupTest)
#include "tst_wikilookup.moc"
