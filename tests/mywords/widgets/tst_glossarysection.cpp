/*
 * Checks the glossary section at two levels: the function that orders the works, called on plain
 * maps, and built sections, whose controls are found by object name, clicked, and judged by the
 * calls the fake glossary recorded. The section holds the glossary by shared pointer and reports
 * each action through a callback; rebuilding after it is left to the owner. The set of open works
 * is passed in from outside, which lets it outlive one section and serve the next.
 */
#include "fakeworkglossary.h"
#include "glossarysection.h"
#include "showntext.h"
#include "testplatform.h"
#include "workglossary.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>


// The works' terms in the Words tab: which works, in which order, with
// which counts, and the operations its controls ask of the work context.
class GlossarySectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void listedWorks_data()
    {
        QTest::addColumn<QStringList>("glossaryWorks");
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QStringList>("listed");
        QTest::addRow("nothing") << QStringList{} << QStringList{} << QStringList{};
        QTest::addRow("recent only, newest first") << QStringList{} << QStringList{"B", "A"} << QStringList{"B", "A"};
        QTest::addRow("capitals first") << QStringList{"b", "A"} << QStringList{} << QStringList{"A", "b"};
        // Glossary works come first in sorted order, A then b; then the recent ones not yet
        // listed. Here b is in both lists and is skipped the second time, so only C is added.
        QTest::addRow("a recent glossary work listed once") << QStringList{"b", "A"} << QStringList{"C", "b"}
                                                            << QStringList{"A", "b", "C"};
    }
    void listedWorks()
    {
        QFETCH(QStringList, glossaryWorks);
        QFETCH(QStringList, recent);
        QFETCH(QStringList, listed);
        QMap<QString, QMap<QString, QString>> g;
        // The QMap sorts its keys, so the order of the glossaryWorks column is lost here. Each
        // work gets one dummy term so that it is not an empty entry.
        for (const QString &w : glossaryWorks)
            g[w].insert(QStringLiteral("t"), QStringLiteral("x"));
        QCOMPARE(WorkGlossary::listedWorks(g, recent), listed);
    }

    void nothingKnownShowsNothing()
    {
        // No test here installs a glossary, so the second check sees the default one.
        QVERIFY(!GlossarySection::hasWorks(NoWorkGlossary()));
        QVERIFY(!GlossarySection::hasWorks(*WorkGlossary::installed()));
    }

    void countsAndControls()
    {
        auto g = std::make_shared<FakeGlossary>();
        g->terms[QStringLiteral("Dune")] = {{QStringLiteral("Arrakis"), QStringLiteral("阿拉吉斯")},
                                            {QStringLiteral("Atreides"), QStringLiteral("厄崔迪")},
                                            {QStringLiteral("Fremen"), QStringLiteral("弗瑞曼")}};
        g->terms[QStringLiteral("Alien")] = {{QStringLiteral("Ripley"), QStringLiteral("雷普利")},
                                             {QStringLiteral("Nostromo"), QStringLiteral("诺斯托罗莫号")}};
        // Three versions, but the first gets no button: the section is expected to offer Y and Z
        // only.
        g->versions[QStringLiteral("Dune/Arrakis")] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
        int changes = 0;
        // The counter is declared before the section, since the callback holds a reference to it.
        // It must end at 4, one for each of the four actions below.
        GlossarySection section(g, [&changes] { ++changes; });
        // The title counts terms over all works: 3 of Dune and 2 of Alien make 5.
        QCOMPARE(section.findChild<QGroupBox *>(QStringLiteral("glossaryBox"))->title(),
                 QStringLiteral("🎬 Termes des œuvres (5)"));
        QStringList labels;
        for (QToolButton *w : section.findChildren<QToolButton *>(QStringLiteral("work")))
            labels << w->text();
        // Alien comes first although Dune was added before it: works follow the map's key order.
        QCOMPARE(labels, (QStringList{"Alien · 2", "Dune · 3"}));

        QWidget *arrakis = section.findChild<QWidget *>(QStringLiteral("term-Arrakis"));
        QVERIFY(arrakis);
        QStringList versions;
        for (QPushButton *v : arrakis->findChildren<QPushButton *>(QStringLiteral("version")))
            versions << v->text();
        QCOMPARE(versions, (QStringList{"Y", "Z"}));
        // Index 1 among the versions is Z, while the first refuse button belongs to Y. The arrakis
        // pointer stays good through all these clicks because nothing rebuilds the section in
        // between.
        arrakis->findChildren<QPushButton *>(QStringLiteral("version")).at(1)->click();
        arrakis->findChildren<QToolButton *>(QStringLiteral("refuse")).at(0)->click();
        arrakis->findChild<QToolButton *>(QStringLiteral("forget"))->click();
        auto *proposal = arrakis->findChild<QWidget *>(QStringLiteral("proposal"));
        auto *text = proposal->findChild<QLineEdit *>();
        auto *choose = proposal->findChild<QPushButton *>();
        // Spaces alone do not enable the button, but they stay in the field: the W typed next
        // makes "  W", sent with its spaces. That is why the last expected call has three spaces
        // before the W, one of them the separator.
        QTest::keyClicks(text, QStringLiteral("  "));
        QVERIFY(!choose->isEnabled());
        QTest::keyClicks(text, QStringLiteral("W"));
        QVERIFY(choose->isEnabled());
        choose->click();
        QCOMPARE(text->text(), QString());
        QCOMPARE(g->calls, (QStringList{"set Arrakis Z Dune", "refuse Arrakis Y Dune", "forget Arrakis Dune",
                                        "set Arrakis   W Dune"}));
        QCOMPARE(changes, 4);
    }

    // A work the user opened stays open when the section is built again
    // after an action; ⊕ opens its field with the keys in it.
    void openWorksStayOpenAndTheProposalTakesTheKeys()
    {
        auto g = std::make_shared<FakeGlossary>();
        g->terms[QStringLiteral("Dune")] = {{QStringLiteral("Arrakis"), QStringLiteral("阿拉吉斯")}};
        g->terms[QStringLiteral("Alien")] = {{QStringLiteral("Ripley"), QStringLiteral("雷普利")}};
        // Shared by both sections built below; it is what carries the open state from the first to
        // the second.
        auto unfolded = std::make_shared<QSet<QString>>();
        QWidget window;
        auto section = std::make_unique<GlossarySection>(g, [] {}, unfolded, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The lambda holds the unique_ptr by reference, so it searches whichever section is
        // current. isVisible() is true only when every ancestor is shown too, hence the exposed
        // window before the first use.
        const auto open = [&section](const QString &term) {
            return section->findChild<QWidget *>(QStringLiteral("term-") + term)->isVisible();
        };
        QVERIFY(!open(QStringLiteral("Arrakis")));
        // Matched by its start, since the button's text also carries the count.
        for (QToolButton *w : section->findChildren<QToolButton *>(QStringLiteral("work")))
            if (w->text().startsWith(QStringLiteral("Dune")))
                w->click();
        QVERIFY(open(QStringLiteral("Arrakis")));
        auto *arrakis = section->findChild<QWidget *>(QStringLiteral("term-Arrakis"));
        arrakis->findChild<QToolButton *>(QStringLiteral("propose"))->click();
        // Focus may arrive only after events are processed, so the check is retried.
        QTRY_VERIFY(arrakis->findChild<QLineEdit *>()->hasFocus());
        // Built again, as the tab does after an action.
        section = std::make_unique<GlossarySection>(g, [] {}, unfolded, &window);
        // A child added to a parent already on screen stays hidden until shown. The assignment
        // above deleted the old section, and with it what arrakis points to, so terms must be
        // looked up again from here on.
        section->show();
        QVERIFY(open(QStringLiteral("Arrakis")));
        QVERIFY(!open(QStringLiteral("Ripley")));
    }

    // Terms, translations and titles come from the screen and the AI: they
    // show as written.
    void textShownAsWritten_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Two texts by three fields give six rows. The second text looks like a tag, which a label
        // guessing its own format would render instead of showing.
        for (const char *text : {"a < b > c", "<img src=x>"})
            for (const char *field : {"term", "translation", "work without terms"})
                QTest::addRow("%s: %s", field, text) << QString::fromLatin1(field) << QString::fromLatin1(text);
    }
    void textShownAsWritten()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto g = std::make_shared<FakeGlossary>();
        // One place gets the text and the rest is ordinary. The last case has no terms at all: the
        // work is listed only because it is recent.
        if (field == u"term")
            g->terms[QStringLiteral("Dune")] = {{text, QStringLiteral("阿拉吉斯")}};
        else if (field == u"translation")
            g->terms[QStringLiteral("Dune")] = {{QStringLiteral("Arrakis"), text}};
        else
            g->recentWorks = {text};
        GlossarySection section(g, [] {});
        QVERIFY2(ShownText::anyLabelShows(&section, text), qPrintable(ShownText::labels(&section).join(u'|')));
    }

private:
    TestPlatform m_platform;
};

// Widgets need a QApplication, which this macro creates when the test links Qt Widgets.
QTEST_MAIN(GlossarySectionTest)
#include "tst_glossarysection.moc"
