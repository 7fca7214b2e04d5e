/*
 * Builds a SourceBar on a context made by ContextFixture and drives it through its own methods or
 * through child widgets found by object name. Outcomes are read back in three places: the texts of
 * those widgets, the context's current() and recent(), and a counter raised by the callback given
 * as the bar's last constructor argument. Each test that needs a context makes its own fixture,
 * and the installed platform is the one thing they share.
 */
#include "../contextfixture.h"
#include "sourcebar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

// The source bar on a work context over fakes: what it shows, and what each
// of its actions changes and reports to its host.
class SourceBarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void label_data()
    {
        QTest::addColumn<QString>("current");
        // An empty string means no recognised work; label() turns it into std::nullopt before the
        // call.
        QTest::addColumn<QString>("autoWork");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("label");
        QTest::addRow("general") << QString() << QString() << false << QStringLiteral("Contexte : général");
        QTest::addRow("chosen, full") << QStringLiteral("Frieren") << QString() << false
                                      << QStringLiteral("Contexte : Frieren");
        QTest::addRow("recognised, full") << QStringLiteral("Frieren") << QStringLiteral("Frieren") << false
                                          << QStringLiteral("Contexte : Frieren · reconnue");
        // The compact form loses both the "Contexte : " prefix and the "· reconnue" mark, and the
        // name is cut to its first 16 characters, the trailing space included, plus the ellipsis.
        QTest::addRow("recognised, compact") << QStringLiteral("Le Voyage de la magicienne (Frieren)")
                                             << QStringLiteral("Le Voyage de la magicienne (Frieren)") << true
                                             << QStringLiteral("Le Voyage de la …");
    }
    void label()
    {
        QFETCH(QString, current);
        QFETCH(QString, autoWork);
        QFETCH(bool, compact);
        QFETCH(QString, label);
        QCOMPARE(SourceBar::label(current, autoWork.isEmpty() ? std::nullopt : std::optional(autoWork), compact),
                 label);
    }

    void menuItems()
    {
        ContextFixture f;
        auto ctx = f.make();
        SourceBar bar(*ctx, false, 1.0, {});
        // Looks the button up afresh on each call, since a change of work replaces the bar's parts
        // and a kept pointer would go stale. Separators are written as "—" so that their places
        // are compared too.
        auto menuTexts = [&bar] {
            QStringList out;
            for (QAction *a : bar.findChild<QToolButton *>(QStringLiteral("sourceMenu"))->menu()->actions())
                out << (a->isSeparator() ? QStringLiteral("—") : a->text());
            return out;
        };
        // With no work set there is nothing to go back from, so neither a separator nor the
        // general text entry is expected.
        QCOMPARE(menuTexts(), QStringList{QStringLiteral("Taper un contexte (film, série, livre…)…")});
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("sourceEmoji"))->text(), QStringLiteral("🌐"));
        // The work is set on the context, not through the bar, so the bar has to follow the
        // context by itself.
        ctx->setWork(QStringLiteral("Star Wars"));
        // The parts of the bar before the change go on the next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Had the deferred deletes not been run, findChild could still return the old button or
        // label under the same name.
        QCOMPARE(menuTexts(), (QStringList{QStringLiteral("Taper un contexte (film, série, livre…)…"),
                                           QStringLiteral("—"), QStringLiteral("🚀  Star Wars"), QStringLiteral("—"),
                                           QStringLiteral("🌐  Texte général")}));
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("sourceEmoji"))->text(), QStringLiteral("🚀"));
    }

    void actions_data()
    {
        // Holds the method to call and, after a colon, its argument; "calls" is how often the host
        // must be told.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("calls");
        // The blanks around the typed name must be trimmed: " Frieren " becomes "Frieren".
        QTest::addRow("commit a typed work") << QStringLiteral("commit: Frieren ") << QStringLiteral("Frieren") << 1;
        // Blanks alone count as no entry: the work stays "Autre" and the host hears nothing.
        QTest::addRow("commit blanks") << QStringLiteral("commit:   ") << QStringLiteral("Autre") << 0;
        QTest::addRow("cancel") << QStringLiteral("cancel") << QStringLiteral("Autre") << 0;
        QTest::addRow("pick a recent work") << QStringLiteral("pick:Ancienne") << QStringLiteral("Ancienne") << 1;
        // Picking the work already chosen leaves current() as it was, yet is still reported once.
        QTest::addRow("pick the chosen one") << QStringLiteral("pick:Autre") << QStringLiteral("Autre") << 1;
        QTest::addRow("general text") << QStringLiteral("general") << QString() << 1;
    }
    void actions()
    {
        QFETCH(QString, action);
        QFETCH(QString, current);
        QFETCH(int, calls);
        ContextFixture f;
        auto ctx = f.make();
        // The order matters: "Autre", set last, is the current work and heads the recent ones,
        // with "Ancienne" behind it. Both are set before the bar exists, so neither is counted in
        // changes.
        ctx->setWork(QStringLiteral("Ancienne"));
        ctx->setWork(QStringLiteral("Autre"));
        int changes = 0;
        SourceBar bar(*ctx, false, 1.0, [&changes] { ++changes; });
        bar.startTyping();
        QVERIFY(bar.editing());
        QVERIFY(bar.findChild<QLineEdit *>(QStringLiteral("sourceField")));
        // Everything after the first colon, blanks kept: "commit: Frieren " gives " Frieren ", and
        // "cancel" gives an empty string.
        const QString arg = action.section(u':', 1);
        if (action.startsWith(u"commit"))
            bar.commit(arg);
        else if (action == u"cancel")
            bar.cancel();
        else if (action.startsWith(u"pick"))
            bar.pick(arg);
        else
            bar.general();
        QCOMPARE(ctx->current(), current);
        QCOMPARE(changes, calls);
        // Even a commit of blanks has to close the field.
        if (action.startsWith(u"commit") || action == u"cancel")
            QVERIFY(!bar.editing());
        // Picking "Ancienne" makes it current without moving it to the front of the recent works,
        // so "Autre" stays first in both pick rows.
        if (action.startsWith(u"pick"))
            QCOMPARE(ctx->recent().first(), QStringLiteral("Autre"));
    }

    void returnInTheFieldCommits()
    {
        ContextFixture f;
        auto ctx = f.make();
        int changes = 0;
        SourceBar bar(*ctx, true, 0.85, [&changes] { ++changes; });
        bar.startTyping();
        // Looked up only after startTyping(), the call after which actions() requires the field to
        // exist.
        QLineEdit *field = bar.findChild<QLineEdit *>(QStringLiteral("sourceField"));
        QTest::keyClicks(field, QStringLiteral("Frieren"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(ctx->current(), QStringLiteral("Frieren"));
        // Exactly one report for one Return: a commit run twice for the same key would give 2.
        QCOMPARE(changes, 1);
        QVERIFY(!bar.editing());
    }

private:
    TestPlatform m_platform;
};

QTEST_MAIN(SourceBarTest)
#include "tst_sourcebar.moc"
