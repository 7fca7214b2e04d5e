/*
 * Takes the picture of a word through its two requests: the page summary first, then the image
 * that the summary names, if its host is accepted. Tests answer them in that order and look at the
 * view in between. A summary once received outlives its view and is used again, so every test and
 * data row has a word of its own; a repeated word would skip the first request and upset the
 * counts and the order of answers.
 */
#include "widgetstestenv.h"
#include "wikiimage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QByteArray summary(const QString &title, const QString &thumbnail)
{
    // An empty thumbnail leaves the field out of the reply, which is how a page without a picture
    // looks.
    QJsonObject o{{"type", "standard"}, {"title", title}, {"extract", "…"}};
    if (!thumbnail.isEmpty())
        o.insert("thumbnail", QJsonObject{{"source", thumbnail}});
    o.insert("content_urls",
             QJsonObject{{"desktop", QJsonObject{{"page", ExtrasWidgetsEnv::kBase + "/wiki/" + title}}}});
    return QJsonDocument(o).toJson();
}

// The title is appended as it stands, without percent-encoding; the tests pass plain ASCII titles
// here.
QString summaryPath(const QString &edition, const QString &title)
{
    return ExtrasWidgetsEnv::kBase + u'/' + edition + QStringLiteral("/api/rest_v1/page/summary/") + title;
}

} // namespace

// The picture of a word: hidden until its summary brings one, then the
// image at the view's height and a caption opening the article.
class WikiImageTest : public QObject
{
    Q_OBJECT
    ExtrasWidgetsEnv w;

private slots:
    void init()
    {
        *w.http = HeldHttpClient();
        w.env.platform.urls->clear();
    }

    void aPictureFound()
    {
        // The empty third argument means there is no English text to fall back on; 150 is the
        // height of the view.
        WikiImage view(QStringLiteral("Genou"), QStringLiteral("fr"), {}, 150);
        QSignalSpy loaded(&view, &WikiImage::loaded);
        view.show();
        auto *image = view.findChild<QLabel *>("pictureImage");
        auto *caption = view.findChild<QPushButton *>("pictureCaption");
        QVERIFY(image->isHidden());
        QVERIFY(caption->isHidden());
        QCOMPARE(w.http->sent().size(), 1);
        QCOMPARE(w.http->sent().first().url.toString(), summaryPath("fr", "Genou"));
        // The summary alone brings up the frame and the caption, before a byte of the image has
        // come.
        QVERIFY(w.http->answer({200, summary("Genou", ExtrasWidgetsEnv::kBase + "/media/genou.png"), {}}));
        QVERIFY(image->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("🖼 Genou · Wikipédia"));
        // loaded is sent once for the summary and once more for the image, which makes two at the
        // end.
        QCOMPARE(loaded.size(), 1);
        // The image itself, without redirects, at the view's height less its padding.
        QCOMPARE(w.http->sent().size(), 2);
        QCOMPARE(w.http->sent().last().url.toString(), ExtrasWidgetsEnv::kBase + "/media/genou.png");
        QVERIFY(!w.http->sent().last().followRedirects);
        QVERIFY(w.http->answer({200, ExtrasWidgetsEnv::png(300, 284), {}}));
        // The height is 150 less 8 of padding, so 142. The image is 284 high and is halved to fit,
        // which takes its width from 300 to 150.
        QCOMPARE(image->pixmap().height(), 142);
        QCOMPARE(image->pixmap().width(), 150);
        QCOMPARE(loaded.size(), 2);
        caption->click();
        QCOMPARE(w.env.platform.urls->opened(), QList<QUrl>{QUrl(ExtrasWidgetsEnv::kBase + "/wiki/Genou")});
    }

    void theEnglishTextWhenTheWordHasNone()
    {
        WikiImage view(QStringLiteral("膝盖"), QStringLiteral("zh"), QStringLiteral("knee"), 150);
        // The 404 from the zh edition sets off the second request at once, to the en edition with
        // the English text.
        QVERIFY(w.http->answer({404, "{}", {}}));
        QCOMPARE(w.http->sent().size(), 2);
        QCOMPARE(w.http->sent().last().url.toString(), summaryPath("en", "knee"));
        QVERIFY(w.http->answer({200, summary("Knee", ExtrasWidgetsEnv::kBase + "/media/knee.png"), {}}));
        // The caption takes the title from the summary, Knee, and not the text that was asked for,
        // knee.
        QCOMPARE(view.findChild<QPushButton *>("pictureCaption")->text(), QStringLiteral("🖼 Knee · Wikipédia"));
    }

    void nothingShownWithoutAPicture_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("captioned"); // the summary had a picture that did not load
        QTest::addRow("no page") << "Coude" << 404 << QByteArray("{}") << false;
        QTest::addRow("a page without picture") << "Hanche" << 200 << summary("Hanche", {}) << false;
        // The summary is valid and does name a picture, but the host is not accepted, so the row
        // must end like a page without one.
        QTest::addRow("a picture on another host")
            << "Cheville" << 200 << summary("Cheville", "https://elsewhere.example/c.png") << false;
        QTest::addRow("a picture over http elsewhere")
            << "Poignet" << 200 << summary("Poignet", "http://192.0.2.1/p.png") << false;
    }
    void nothingShownWithoutAPicture()
    {
        QFETCH(QString, word);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, captioned);
        WikiImage view(word, QStringLiteral("fr"), {}, 150);
        view.show();
        QVERIFY(w.http->answer({status, body, {}}));
        QCOMPARE(view.findChild<QPushButton *>("pictureCaption")->isVisible(), captioned);
        QVERIFY(view.findChild<QLabel *>("pictureImage")->pixmap().isNull());
        // Just the summary was asked for: no image request, and no second edition because no
        // English text was given.
        QCOMPARE(w.http->sent().size(), 1);
        // Hidden, it takes no room.
        QCOMPARE(view.sizeHint().height(), 0);
    }

    void anImageThatIsNoImageLeavesTheFrameEmpty_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("body");
        QTest::addRow("a web page") << "Épaule" << QByteArray("<html></html>");
        // 4097 by 8 is 32,776 pixels, well under the 85,200 of the 300 by 284 image accepted
        // above, so the long side is what counts.
        QTest::addRow("too many pixels") << "Talon" << ExtrasWidgetsEnv::png(4097, 8);
        // 2,097,153 bytes, one more than 2 MB.
        QTest::addRow("over 2 MB") << "Nuque" << QByteArray(2 * 1024 * 1024 + 1, 'x');
    }
    void anImageThatIsNoImageLeavesTheFrameEmpty()
    {
        QFETCH(QString, word);
        QFETCH(QByteArray, body);
        WikiImage view(word, QStringLiteral("fr"), {}, 150);
        QVERIFY(w.http->answer({200, summary(word, ExtrasWidgetsEnv::kBase + "/media/x.png"), {}}));
        // The image request exists only because the summary was answered first, so the two answers
        // cannot change places.
        QVERIFY(w.http->answer({200, body, {}}));
        QVERIFY(view.findChild<QLabel *>("pictureImage")->pixmap().isNull());
    }

    void answersAfterTheViewIsGoneAreDropped()
    {
        auto view = std::make_unique<WikiImage>(QStringLiteral("Menton"), QStringLiteral("fr"), QString(), 150);
        view.reset();
        QVERIFY(w.http->answer({200, summary("Menton", ExtrasWidgetsEnv::kBase + "/media/m.png"), {}}));
        // The summary is kept for the next view; no image is asked for the gone one.
        QCOMPARE(w.http->sent().size(), 1);
        view = std::make_unique<WikiImage>(QStringLiteral("Menton"), QStringLiteral("fr"), QString(), 150);
        // One request more, not two: the kept summary serves the new view, which goes straight to
        // the image.
        QCOMPARE(w.http->sent().size(), 2);
        view.reset();
        // This time the view is gone while its image is awaited, the second point at which a reply
        // can come late.
        QVERIFY(w.http->answer({200, ExtrasWidgetsEnv::png(100, 100), {}}));
    }
};

QTEST_MAIN(WikiImageTest)
#include "tst_wikiimage.moc"
