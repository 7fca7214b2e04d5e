/*
 * Checks the encyclopedia badge and its card, starting from one hand-made summary that tests alter
 * in a field or two. Most tests build the card directly, and one reaches it by a mouse click on
 * the badge and the popover that follows. A card whose picture is on the accepted host sends its
 * request while being built; the held client keeps it until the test answers, so a missing, bad or
 * late picture can be played in order. Links opened from the card are read back from the test
 * platform's list.
 */
#include "bubblepopover.h"
#include "wikibadgebutton.h"
#include "widgetstestenv.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Complete but for the image, which stays unset, so a card made from it sends no request.
WikiInfo liBai()
{
    WikiInfo info;
    info.kind = WikiInfo::Kind::Person;
    info.title = QStringLiteral("李白");
    info.description = QStringLiteral("唐代诗人");
    info.extract = QStringLiteral("李白，字太白，唐代浪漫主义诗人。");
    info.page = QUrl(ExtrasWidgetsEnv::kBase + QStringLiteral("/zh/wiki/%E6%9D%8E%E7%99%BD"));
    return info;
}

// Absent and empty read alike here, so the tests on parts left out call findChild instead.
QString textOf(const QWidget *w, const QString &name)
{
    const QLabel *l = w->findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

} // namespace

// The encyclopedia badge and the card it opens: the summary's title,
// description and extract, its picture when there is one, and the link to
// the article.
class WikiBadgeButtonTest : public QObject
{
    Q_OBJECT
    ExtrasWidgetsEnv w;

private slots:
    void init()
    {
        *w.http = HeldHttpClient();
        // The environment lasts for the whole run, and a test compares the full list of opened
        // addresses, so one left by an earlier test would break it.
        w.env.platform.urls->clear();
    }
    void cleanup() { BubblePopover::close(); }

    // The labels are French because the shared environment sets the interface language to fr.
    void theBadgeNamesItsKind_data()
    {
        QTest::addColumn<WikiInfo::Kind>("kind");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("label");
        QTest::addRow("person") << WikiInfo::Kind::Person << "👤" << "Personnage";
        QTest::addRow("work") << WikiInfo::Kind::Work << "🎬" << "Œuvre";
        QTest::addRow("monument") << WikiInfo::Kind::Monument << "🏛" << "Monument";
        QTest::addRow("dish") << WikiInfo::Kind::Dish << "🍴" << "Plat";
        QTest::addRow("event") << WikiInfo::Kind::Event << "📅" << "Événement";
    }
    void theBadgeNamesItsKind()
    {
        QFETCH(WikiInfo::Kind, kind);
        QFETCH(QString, symbol);
        QFETCH(QString, label);
        WikiInfo info = liBai();
        info.kind = kind;
        WikiBadgeButton badge(info);
        QCOMPARE(badge.text(), symbol);
        QCOMPARE(badge.toolTip(), label + QStringLiteral(" — Wikipédia"));
        QCOMPARE(badge.accessibleName(), badge.toolTip());
    }

    void theCardShowsTheSummary()
    {
        WikiCard card(liBai());
        QCOMPARE(textOf(&card, "cardTitle"), QStringLiteral("李白"));
        QCOMPARE(textOf(&card, "cardDescription"), QStringLiteral("唐代诗人"));
        QCOMPARE(textOf(&card, "cardExtract"), QStringLiteral("李白，字太白，唐代浪漫主义诗人。"));
        // No picture in the summary: no picture frame, nothing asked.
        QVERIFY(!card.findChild<QLabel *>("cardPicture"));
        QCOMPARE(w.http->sent().size(), 0);
        auto *link = card.findChild<QPushButton *>("cardLink");
        QVERIFY(link);
        QCOMPARE(link->text(), QStringLiteral("Wikipédia ↗"));
        // click() works without a shown window, which a mouse event at a position would need.
        link->click();
        QCOMPARE(w.env.platform.urls->opened(), QList<QUrl>{*liBai().page});
    }

    void aCardWithoutDescriptionOrPageLeavesThemOut()
    {
        WikiInfo info = liBai();
        // The two fields say absent in different ways: the description by being empty, the page by
        // holding no value. Both must leave the widget out altogether, not show it blank.
        info.description.clear();
        info.page.reset();
        WikiCard card(info);
        QVERIFY(!card.findChild<QLabel *>("cardDescription"));
        QVERIFY(!card.findChild<QPushButton *>("cardLink"));
        QCOMPARE(textOf(&card, "cardExtract"), info.extract);
    }

    void thePictureFillsItsFrame_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("requests");
        const QString local = ExtrasWidgetsEnv::kBase + QStringLiteral("/media/li.png");
        QTest::addRow("a picture") << local << 200 << ExtrasWidgetsEnv::png(400, 300) << true << 1;
        QTest::addRow("not found") << local << 404 << QByteArray() << false << 1;
        QTest::addRow("not an image") << local << 200 << QByteArray("<html>") << false << 1;
        // 5000 by 10 is 50,000 pixels, fewer than the 120,000 of the accepted 400 by 300 picture,
        // so it is the width that is refused and not the area.
        QTest::addRow("wider than allowed") << local << 200 << ExtrasWidgetsEnv::png(5000, 10) << false << 1;
        // No request goes out for this host, so the row's status and body are not used.
        QTest::addRow("another host") << "https://elsewhere.example/li.png" << 0 << QByteArray() << false << 0;
    }
    void thePictureFillsItsFrame()
    {
        QFETCH(QString, image);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, shown);
        QFETCH(int, requests);
        WikiInfo info = liBai();
        info.image = QUrl(image);
        auto card = std::make_unique<WikiCard>(info);
        const QLabel *picture = card->findChild<QLabel *>("cardPicture");
        QVERIFY(picture);
        // The frame has its full size before any reply, so the card keeps its layout whether the
        // picture loads or not.
        QCOMPARE(picture->size(), QSize(320, 170));
        QCOMPARE(w.http->sent().size(), requests);
        if (requests) {
            // With redirects followed, a picture on the accepted host could lead to one that the
            // last row refuses.
            QVERIFY(!w.http->sent().first().followRedirects);
            QVERIFY(w.http->answer({status, body, {}}));
        }
        // A refused picture leaves the frame in place with a null pixmap.
        QCOMPARE(!picture->pixmap().isNull(), shown);
        // Kept whole and in proportion, a 400 by 300 picture would be about 226 by 170 in this
        // frame; the full 320 by 170 shows that it covers the frame.
        if (shown)
            QCOMPARE(picture->pixmap().size(), QSize(320, 170));
    }

    void aPictureAnsweredAfterTheCardClosedIsDropped()
    {
        WikiInfo info = liBai();
        info.image = QUrl(ExtrasWidgetsEnv::kBase + QStringLiteral("/media/late.png"));
        auto card = std::make_unique<WikiCard>(info);
        card.reset();
        // The card is gone, so there is nothing left to inspect: the reply has to be taken without
        // touching it.
        QVERIFY(w.http->answer({200, ExtrasWidgetsEnv::png(400, 300), {}}));
    }

    void theBadgeOpensTheCard()
    {
        QWidget host;
        auto *badge = new WikiBadgeButton(liBai(), &host);
        host.show();
        // The mouse click is sent to a real window, which has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(badge, Qt::LeftButton);
        QTRY_VERIFY(BubblePopover::current());
        const auto *card = BubblePopover::current()->findChild<WikiCard *>("encyclopediaCard");
        QVERIFY(card);
        QCOMPARE(textOf(card, "cardExtract"), liBai().extract);
        QTRY_VERIFY(card->isVisible());
    }
};

QTEST_MAIN(WikiBadgeButtonTest)
#include "tst_wikibadgebutton.moc"
