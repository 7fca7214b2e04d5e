/*
 * Checks the error report a user can send by mail: its system block, subject, body with or without
 * the log, the mail link, and what happens on sending. The platform's language list, link opener
 * and clipboard are replaced by test objects, through which each test sets the conditions and
 * reads the outcome. Expected texts are in French, so the interface language is set once before
 * the tests run. Log, opened links, clipboard and languages are reset before each test.
 */
#include "appinfo.h"
#include "bugreport.h"
#include "debuglog.h"
#include "loc.h"
#include "settings.h"
#include "testplatform.h"

#include <QTest>
#include <QUrlQuery>

namespace {

QString queryItem(const QUrl &url, const QString &key)
{
    // Percent-encoding is undone, so tests compare the text a mail program would show rather than
    // its encoded form.
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

// A family emoji: seven UTF-16 code units that the user sees as one character.
const QString kFamily = QStringLiteral("👨‍👩‍👧");

} // namespace

class BugReportTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

private slots:
    // Runs once, and init() does not repeat these settings: a test that changes the language or
    // the app name must put it back itself.
    void initTestCase()
    {
        m_platform.install();
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        BugReport::setFrontmostAppName([] { return QStringLiteral("Firefox"); });
    }

    void init()
    {
        DebugLog::clearForTesting();
        m_platform.urls->clear();
        m_platform.urls->accepts = true;
        m_platform.clipboard->setText(QString());
        // Zeroed after setText, so that emptying the clipboard cannot count as a write of the
        // test.
        m_platform.clipboard->writes = 0;
        // The first system language differs from the French interface, so a mix-up of the two
        // would show in the system block.
        m_platform.languages->set({QStringLiteral("pl-PL"), QStringLiteral("fr-FR")});
    }

    void systemBlock()
    {
        const QStringList lines = BugReport::systemInfo().split(u'\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), QStringLiteral("—"));
        QCOMPARE(lines.at(1), Loc::versionLine());
        QCOMPARE(lines.at(2), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        // The interface language first, then the system's first language as listed.
        QCOMPARE(lines.at(3), QStringLiteral("Langue de l'app : fr · Système : pl-PL"));
        QCOMPARE(lines.at(4), QStringLiteral("App au premier plan : Firefox"));

        m_platform.languages->set({});
        BugReport::setFrontmostAppName({});
        const QStringList unknown = BugReport::systemInfo().split(u'\n');
        // Put back before the comparisons, because a failing QCOMPARE leaves the function at once
        // and later tests expect Firefox.
        BugReport::setFrontmostAppName([] { return QStringLiteral("Firefox"); });
        QCOMPARE(unknown.at(3), QStringLiteral("Langue de l'app : fr · Système : ?"));
        QCOMPARE(unknown.at(4), QStringLiteral("App au premier plan : ?"));
    }

    void subject()
    {
        QCOMPARE(BugReport::subject(), QStringLiteral("Orlyn ") + QString::number(AppInfo::build())
                                           + QStringLiteral(" — rapport d'erreur"));
    }

    void body_data()
    {
        QTest::addColumn<bool>("withLog");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("ending");
        QTest::addRow("log left out") << false << QStringLiteral("ouvert") << QStringLiteral("App au premier plan : Firefox");
        QTest::addRow("log in, nothing logged")
            << true << QString() << QStringLiteral("Firefox\n\n— Journal des 3 dernières minutes —\n");
        QTest::addRow("log in") << true << QStringLiteral("panneau ouvert") << QStringLiteral("  panneau ouvert");
    }

    void body()
    {
        QFETCH(bool, withLog);
        QFETCH(QString, logged);
        QFETCH(QString, ending);
        // With an empty text nothing is logged, and the body must then end right after the log's
        // heading.
        if (!logged.isEmpty())
            DebugLog::log(logged);
        const QString text = BugReport::body(QStringLiteral("Le panneau reste vide."), withLog);
        QVERIFY(text.startsWith(QStringLiteral("Le panneau reste vide.\n\n—\n")));
        // A log line may be followed by one line break, so both endings pass.
        QVERIFY2(text.endsWith(ending) || text.endsWith(ending + u'\n'), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("Journal des 3 dernières minutes")), withLog);
    }

    void linkCarriesAtMost1800VisibleCharacters_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("inLink");
        // Leaves room for exactly one more visible character: of two family emojis the first fits
        // whole (1800) and the second is dropped, never cut in its middle.
        const QString a1799 = QString(1799, u'a');
        // Characters with a meaning in a query must come back unchanged, while a line break
        // travels as CR LF.
        QTest::addRow("short") << QStringLiteral("x & y = z + 1 #2\nfin") << QStringLiteral("x & y = z + 1 #2\r\nfin");
        QTest::addRow("5000 characters") << QString(5000, u'b') << QString(1800, u'b');
        QTest::addRow("emoji across the cut") << a1799 + kFamily + kFamily << a1799 + kFamily;
        // The e and its combining accent count as one character, the 1800th, so only the z is
        // lost.
        QTest::addRow("accent by combining mark") << a1799 + QStringLiteral("e\u0301z") << a1799 + QStringLiteral("e\u0301");
    }

    void linkCarriesAtMost1800VisibleCharacters()
    {
        QFETCH(QString, body);
        QFETCH(QString, inLink);
        const QUrl link = BugReport::mailLink(QStringLiteral("Orlyn 1 — rapport d'erreur"), body);
        QCOMPARE(link.scheme(), QStringLiteral("mailto"));
        QCOMPARE(link.path(), BugReport::address());
        QCOMPARE(queryItem(link, QStringLiteral("subject")), QStringLiteral("Orlyn 1 — rapport d'erreur"));
        QCOMPARE(queryItem(link, QStringLiteral("body")), inLink);
    }

    void composeHandsTheMailToTheMailProgram()
    {
        BugReport::compose(QStringLiteral("Court."), false);
        QCOMPARE(m_platform.urls->opened().size(), 1);
        const QUrl link = m_platform.urls->opened().constFirst();
        QCOMPARE(queryItem(link, QStringLiteral("subject")), BugReport::subject());
        // The link's CR LF breaks are turned back into LF before comparing with the body. The
        // message is short enough for the link to hold it whole.
        QCOMPARE(queryItem(link, QStringLiteral("body")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                 BugReport::body(QStringLiteral("Court."), false));
        QCOMPARE(m_platform.clipboard->writes, 0); // the mail program took it whole
    }

    void theClipboardHoldsWhatTheMailCannotTake()
    {
        // Well over the 1800 characters a link carries, so the full body has to be found on the
        // clipboard.
        const QString longMessage(5000, u'c');
        BugReport::compose(longMessage, false);
        QCOMPARE(m_platform.clipboard->text(), BugReport::body(longMessage, false));

        // Emptied so that the text found below can only come from the second compose().
        m_platform.clipboard->setText(QString());
        m_platform.urls->accepts = false; // no mail program
        BugReport::compose(QStringLiteral("Court."), true);
        QCOMPARE(m_platform.clipboard->text(), BugReport::body(QStringLiteral("Court."), true));
    }
};

QTEST_GUILESS_MAIN(BugReportTest)
#include "tst_bugreport.moc"
