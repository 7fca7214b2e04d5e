/*
 * Runs the report form with a fake server in place of the network and a scripted desktop in place
 * of the file chooser and the screen capture. The tests build a ReportView themselves, except the
 * closing test, which goes through the shared ReportWindow. The server, the desktop object and the
 * debug log outlive a single test, so a test sets the reply or the choice it depends on before it
 * clicks. What comes back from the server is awaited with a polling timeout, while the delay
 * before closing is played on the environment's clock. initTestCase fills the image list that the
 * data functions index, and Qt Test runs it before them.
 */
#include "ai/aitestenv.h"
#include "debuglog.h"
#include "reportdesktop.h"
#include "reportwindow.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Chooses the files a test sets; captures nothing.
class ScriptedReportDesktop : public ReportDesktop
{
public:
    // An empty list is how a cancelled dialog looks to the form.
    QStringList chooseImageFiles(QWidget *) override { return chosen; }
    // Calls done before returning, so a test can count the images right after the click. A null
    // image stands for a cancelled capture.
    void captureZone(std::function<void(QImage)> done) override { done(captured); }
    QStringList chosen;
    QImage captured;
};

} // namespace

// The report form offscreen: the three-image limit at every way in, when
// Send is allowed, what the body holds, and the close after a success.
class ReportViewTest : public QObject
{
    Q_OBJECT

    AITestEnv env;
    // Kept by its concrete type so that a test can change the next choice or capture after handing
    // the desktop to a view.
    std::shared_ptr<ScriptedReportDesktop> desktop = std::make_shared<ScriptedReportDesktop>();
    // The directory goes away with the test object, so the paths in images stay readable for the
    // whole run.
    QTemporaryDir dir;
    QStringList images;
    QString notAnImage;

    QString writeImage(const QString &name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }

    // The body of the latest report received. With no request it is an empty object, since last()
    // must not be called on an empty list.
    QJsonObject sentBody()
    {
        const QList<FakeAIServer::Request> sent = env.server.requestsTo("/v1/feedback");
        return sent.isEmpty() ? QJsonObject() : sent.last().json();
    }

private slots:
    void initTestCase()
    {
        env.install();
        env.reset();
        // The tests pass the desktop to their own views as an argument; the window opened by
        // ReportWindow::open is given it here.
        ReportWindow::install(desktop);
        // Five files are two more than the limit of three, enough for a single choice to overshoot
        // it.
        for (int i = 0; i < 5; ++i)
            images << writeImage(QStringLiteral("image%1.png").arg(i));
        // The name ends in .png but the bytes are text, so only reading the content shows that it
        // is no image.
        notAnImage = dir.filePath(QStringLiteral("notes.png"));
        QFile f(notAnImage);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not an image at all");
    }

    void drops_data()
    {
        QTest::addColumn<int>("attached");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<int>("count");
        // Four files meet three free places, so one is left out. In the next row 2 + 2 would make
        // 4, and the count stops at 3.
        QTest::addRow("4 onto an empty form") << 0 << images.mid(0, 4) << 3;
        QTest::addRow("2 onto a form with 2") << 2 << images.mid(0, 2) << 3;
        QTest::addRow("a web address is not taken") << 0 << QStringList{"https://example.org/a.png"} << 0;
    }
    void drops()
    {
        QFETCH(int, attached);
        QFETCH(QStringList, dropped);
        QFETCH(int, count);
        ReportView view(QString(), desktop);
        for (int i = 0; i < attached; ++i)
            QVERIFY(view.addImage(QImage(images[i])));
        QList<QUrl> urls;
        // A path with a leading slash becomes a file URL; other text is parsed as it stands, which
        // keeps the https row a web address.
        for (const QString &d : dropped)
            urls << (d.startsWith(u'/') ? QUrl::fromLocalFile(d) : QUrl(d));
        view.dropFiles(urls);
        // Dropped images may be attached after dropFiles returns, so the count is polled.
        QTRY_COMPARE_WITH_TIMEOUT(view.imageCount(), count, 10000);
        // The poll ends as soon as the count is right, which for the web address is at once. The
        // extra wait gives a surplus image time to show up before the second comparison.
        QTest::qWait(100);
        QCOMPARE(view.imageCount(), count);
        // Both buttons close together at the limit: with 3 images they are disabled, with 0 they
        // stay enabled.
        QCOMPARE(view.chooseButton()->isEnabled(), count < 3);
        QCOMPARE(view.captureButton()->isEnabled(), count < 3);
    }

    void choices_data()
    {
        QTest::addColumn<int>("attached");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<int>("count");
        QTest::addRow("5 chosen with 1 attached") << 1 << images << 3;
        // One attached image leaves two places, and the first two picks are an image and the text
        // file. The unreadable pick uses up its place: the count is 1 + 1 = 2, and images[1] does
        // not move up to make it 3.
        QTest::addRow("a non-image among the first two")
            << 1 << QStringList{images[0], notAnImage, images[1], images[2], images[3]} << 2;
        QTest::addRow("cancelled") << 1 << QStringList{} << 1;
    }
    void choices()
    {
        QFETCH(int, attached);
        QFETCH(QStringList, chosen);
        QFETCH(int, count);
        ReportView view(QString(), desktop);
        for (int i = 0; i < attached; ++i)
            QVERIFY(view.addImage(QImage(images[i])));
        desktop->chosen = chosen;
        view.chooseButton()->click();
        // No wait is needed here: chosen files are attached by the time click() returns, unlike
        // dropped ones.
        QCOMPARE(view.imageCount(), count);
    }

    void canSend_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("images");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("blanks only") << " \n\t " << 0 << false;
        QTest::addRow("one image, no text") << "" << 1 << true;
        QTest::addRow("text") << "ça plante" << 0 << true;
    }
    void canSend()
    {
        QFETCH(QString, text);
        QFETCH(int, images);
        QFETCH(bool, enabled);
        ReportView view(QString(), desktop);
        view.editor()->setPlainText(text);
        // The fetched number hides the member list of the same name, hence this->images.
        for (int i = 0; i < images; ++i)
            view.addImage(QImage(this->images[i]));
        QCOMPARE(view.sendButton()->isEnabled(), enabled);
        QCOMPARE(view.canSend(), enabled);
    }

    void logOnlyWhenSwitchedOnAndShown_data()
    {
        QTest::addColumn<bool>("attach");
        QTest::addRow("off") << false;
        QTest::addRow("on") << true;
    }
    void logOnlyWhenSwitchedOnAndShown()
    {
        QFETCH(bool, attach);
        // Lines logged by earlier tests would otherwise reach the preview and the body.
        DebugLog::clearForTesting();
        DebugLog::log(QStringLiteral("lu à l'écran : bonjour"));
        env.server.reply("/v1/feedback", 200, R"({"ok":true})");
        // Forgets the requests of earlier rows and tests, so that the wait for exactly one request
        // below counts this send alone.
        env.server.clear();
        ReportView view(QString(), desktop);
        QVERIFY(!view.logSwitch()->isChecked());
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false in
        // either state, because the view is not shown in this test.
        QVERIFY(view.logPreview()->isHidden());
        view.editor()->setPlainText(QStringLiteral("ça plante"));
        if (attach) {
            view.logSwitch()->click();
            // Switching it on shows what will go.
            QVERIFY(!view.logPreview()->isHidden());
            QVERIFY(view.logPreview()->toPlainText().contains(QStringLiteral("bonjour")));
        }
        // Logged after the preview was shown: not seen, so not sent.
        DebugLog::log(QStringLiteral("plus tard : secret"));
        view.addImage(QImage(images[0]));
        view.sendButton()->click();
        // The click only starts the send; the body can be read once the server has recorded the
        // request.
        QTRY_COMPARE_WITH_TIMEOUT(env.server.requestsTo("/v1/feedback").size(), 1, 30000);
        const QJsonObject body = sentBody();
        const QString log = body.value(u"log").toString();
        // Covers both rows: the earlier line is in the log field when the switch is on and absent
        // when it is off.
        QCOMPARE(log.contains(QStringLiteral("bonjour")), attach);
        QVERIFY(!log.contains(QStringLiteral("secret")));
        // The log travels in its own field, so its text must not turn up in the message even when
        // attached.
        QVERIFY(!body.value(u"message").toString().contains(QStringLiteral("bonjour")));
        QCOMPARE(body.value(u"images").toArray().size(), 1);
        QVERIFY(body.value(u"message").toString().startsWith(QStringLiteral("ça plante\n\n")));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("line");
        // Both replies come with status 200, so the failure has to be read from "ok" in the body.
        // slow_down has a line of its own; an unknown error such as "nope" gets the connection
        // line.
        QTest::addRow("slow down") << QByteArray(R"({"ok":false,"error":"slow_down"})")
                                   << "Tu as déjà envoyé beaucoup de messages aujourd'hui : réessaie demain.";
        QTest::addRow("refused") << QByteArray(R"({"ok":false,"error":"nope"})")
                                 << "Pas envoyé : vérifie ta connexion à Internet.";
    }
    void failures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, line);
        env.server.reply("/v1/feedback", 200, reply);
        ReportView view(QString(), desktop);
        view.editor()->setPlainText(QStringLiteral("mon texte"));
        view.sendButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!view.sending(), 30000);
        QCOMPARE(view.resultLine()->text(), line);
        QVERIFY(view.failed());
        QVERIFY(!view.mailButton()->isHidden());
        // A failed send keeps the typed text for another try, whereas a success empties the
        // editor.
        QCOMPARE(view.editor()->toPlainText(), QStringLiteral("mon texte"));
    }

    // The e-mail offered after a failed send holds the text the preview
    // showed, never lines logged after it.
    void mailSendsThePreviewedLog()
    {
        DebugLog::clearForTesting();
        DebugLog::log(QStringLiteral("lu à l'écran : bonjour"));
        env.server.reply("/v1/feedback", 200, R"({"ok":false,"error":"nope"})");
        ReportView view(QString(), desktop);
        view.editor()->setPlainText(QStringLiteral("ça plante"));
        view.logSwitch()->click();
        view.sendButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(view.failed(), 30000);
        DebugLog::log(QStringLiteral("plus tard : secret"));
        env.platform.urls->accepts = false; // no mail program: the whole body goes to the clipboard
        // Empties the list of opened addresses, so the size of 1 below is the attempt made by this
        // click.
        env.platform.urls->clear();
        view.mailButton()->click();
        // Put back before the checks, because a failing check returns from the function at once
        // and later tests share this environment.
        env.platform.urls->accepts = true;
        QCOMPARE(env.platform.urls->opened().size(), 1);
        const QString mailed = env.platform.clipboard->text();
        QVERIFY(mailed.startsWith(QStringLiteral("ça plante\n\n")));
        QVERIFY(mailed.contains(QStringLiteral("bonjour")));
        QVERIFY(!mailed.contains(QStringLiteral("secret")));
    }

    void successClosesUnlessReopened_data()
    {
        QTest::addColumn<bool>("reopen");
        // The clock is moved by 1000 ms and then 2000 ms. At 1000 the window is still open; at
        // 3000 the 2.5 s have passed and it is closed, unless it was reopened in between.
        QTest::addRow("closes after 2.5 s") << false;
        QTest::addRow("reopened at 1 s") << true;
    }
    void successClosesUnlessReopened()
    {
        QFETCH(bool, reopen);
        env.server.reply("/v1/feedback", 200, R"({"ok":true})");
        ReportWindow::open(QString());
        // This pointer is used again after the delayed close, so closing has to hide the window
        // and keep the object.
        ReportWindow *w = ReportWindow::shared();
        QVERIFY(w && w->isVisible());
        w->form()->editor()->setPlainText(QStringLiteral("une idée"));
        w->form()->sendButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(w->form()->resultLine()->text(), QStringLiteral("✅ Envoyé, merci ! On lit tout."),
                                  30000);
        QVERIFY(w->form()->editor()->toPlainText().isEmpty());
        env.platform.clock->advance(1000);
        QVERIFY(w->isVisible());
        if (reopen) {
            // Reopening must call off the pending close; otherwise the window would vanish under
            // the text typed next.
            ReportWindow::open(QString());
            w->form()->editor()->setPlainText(QStringLiteral("encore une chose"));
        }
        env.platform.clock->advance(2000);
        QCOMPARE(w->isVisible(), reopen);
        if (reopen)
            QCOMPARE(w->form()->editor()->toPlainText(), QStringLiteral("encore une chose"));
        // Leaves the shared window closed for the next row, including the row where it was still
        // open.
        w->closeWindow();
    }

    void captureAddsTheZone()
    {
        ReportView view(QString(), desktop);
        QImage zone(200, 100, QImage::Format_RGB32);
        zone.fill(Qt::green);
        desktop->captured = zone;
        view.captureButton()->click();
        QCOMPARE(view.imageCount(), 1);
        desktop->captured = QImage(); // cancelled: nothing added
        view.captureButton()->click();
        QCOMPARE(view.imageCount(), 1);
    }
};

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(ReportViewTest)
#include "tst_reportview.moc"
