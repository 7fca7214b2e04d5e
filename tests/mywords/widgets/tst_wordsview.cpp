/*
 * Drives a real WordsView against a scratch store of three words, one Polish, one Chinese and one
 * French, rebuilt before each test. The view takes its store and export desktop from static
 * services, so init() fills and registers them before a test constructs a view. Tests then act
 * through the widgets, found by object name, and check three kinds of result: the labels, the
 * stored settings and the store or export folder. Alerts are answered from a queue filled before
 * the click that raises them.
 */
#include "exportdesktop.h"
#include "fakeworkglossary.h"
#include "refdate.h"
#include "showntext.h"
#include "testplatform.h"
#include "wordssegments.h"
#include "wordstore.h"
#include "wordsview.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Answers the export's dialogs with a folder and a file of the test's own.
class FolderExportDesktop : public ExportDesktop
{
public:
    // Must exist on disk before an export starts; init() creates it and points this at it.
    QString folder;
    void raise() override {}
    QString chooseFolder(const QString &) override { return folder; }
    QString chooseSaveFile(const QString &proposedName, const QString &) override { return folder + u'/' + proposedName; }
    void openFolder(const QString &) override {}
};

// The definition is derived from the text ("kot" gives "def kot") and the last argument stays
// empty. The date is set by hand so that the age order of the words does not depend on how fast
// the test runs.
SavedWord word(const QString &text, const QString &lang, double date)
{
    SavedWord w = SavedWord::make(text, lang, QStringLiteral("def ") + text, QString());
    w.date = date;
    return w;
}

} // namespace

// The Words tab: the counts, the language boxes, the export of the chosen
// words and their deletion after the user confirms.
class WordsViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The platform goes first because the store's path and the export folder are both built
        // from its dataDir.
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_store = std::make_unique<WordStore>(Platform::get().dataDir + QStringLiteral("/mots.json"));
        m_desktop = std::make_shared<FolderExportDesktop>();
        m_desktop->folder = Platform::get().dataDir + QStringLiteral("/export");
        QDir().mkpath(m_desktop->folder);
        // The view gets a plain pointer to the store, which this class keeps owning.
        WordsView::setServices({m_store.get(), m_desktop, nullptr});
        const double now = RefDate::now();
        // Ages of 100, 50 and 10 make kot the oldest word and chat the newest, with one word per
        // language, so a count of words is also a count of languages.
        m_store->add(word(QStringLiteral("kot"), QStringLiteral("pl"), now - 100));
        m_store->add(word(QStringLiteral("猫"), QStringLiteral("zh"), now - 50));
        m_store->add(word(QStringLiteral("chat"), QStringLiteral("fr"), now - 10));
    }
    void cleanup()
    {
        // The store goes before the platform whose data folder it was built on, the reverse of
        // init().
        m_store.reset();
        m_platform.reset();
    }

    // The day's card: with nothing due but new words waiting it opens the
    // cards, which offer them; otherwise the mode chosen last.
    void reviewStartMode_data()
    {
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("newWaiting");
        QTest::addColumn<int>("mode"); // -1: the mode chosen last
        QTest::addRow("only new words") << 0 << 6 << 0;
        QTest::addRow("words due") << 3 << 6 << -1;
        QTest::addRow("nothing at all") << 0 << 0 << -1;
    }
    void reviewStartMode()
    {
        QFETCH(int, due);
        QFETCH(int, newWaiting);
        QFETCH(int, mode);
        // An empty result means that no mode is imposed; value_or(-1) turns it into the -1 of the
        // table, which is not a mode, so one int column covers both cases.
        QCOMPARE(WordsSegments::startMode(due, newWaiting).value_or(-1), mode);
    }

    // With fresh settings every language is chosen, Polish included.
    void freshSettingsChooseEveryLanguage()
    {
        WordsView view;
        QCOMPARE(view.chosenWords().size(), 3);
        QCOMPARE(view.exportButton()->text(), QStringLiteral("Exporter 3 mot(s)…"));
        // Each language box is named "lang-" plus the language code, and its label carries the
        // number of words kept in that language.
        auto *polish = view.findChild<QCheckBox *>(QStringLiteral("lang-pl"));
        QVERIFY(polish);
        QVERIFY(polish->isChecked());
        QCOMPARE(polish->text(), QStringLiteral("Polski (1)"));
        QVERIFY(view.findChild<QGroupBox *>(QStringLiteral("keptSection"))->title().endsWith(QStringLiteral("(3)")));
        QCOMPARE(view.findChildren<QLabel *>(QStringLiteral("recentWord")).size(), 3);
    }

    // A kept word, its reading and its translation show as written in the
    // list of the last ones kept.
    void recentWordsShownAsWritten_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Both texts hold angle brackets, which a label reading its text as markup could swallow:
        // the img tag would leave nothing to read. Two texts times three fields give six rows.
        for (const char *text : {"a < b > c", "<img src=x>"})
            for (const char *field : {"word", "pinyin", "translation"})
                QTest::addRow("%s: %s", field, text) << QString::fromLatin1(field) << QString::fromLatin1(text);
    }
    void recentWordsShownAsWritten()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        // Dated now, the word is newer than the three from init(), the latest of which is 10
        // older, so it belongs among the recent ones.
        SavedWord w = word(QStringLiteral("mot"), QStringLiteral("fr"), RefDate::now());
        if (field == u"word")
            w.word = text;
        else if (field == u"pinyin")
            w.pinyin = text;
        else
            w.definition = text;
        m_store->add(w);
        WordsView view;
        QVERIFY2(ShownText::anyLabelShows(&view, text), qPrintable(ShownText::labels(&view).join(u'|')));
    }

    void languageBoxesRewriteTheStoredList()
    {
        // Set before the view is built. No Russian word is kept, so of "ru,zh" only the Chinese
        // word counts and one word is chosen.
        m_platform->defaults->setString(QStringLiteral("exLangs"), QStringLiteral("ru,zh"));
        WordsView view;
        QCOMPARE(view.chosenWords().size(), 1);
        view.findChild<QCheckBox *>(QStringLiteral("lang-fr"))->click();
        // The click does not just append: "ru,zh" plus fr becomes "zh,fr,ru". The ru entry
        // survives although no word stands behind it.
        QCOMPARE(m_platform->defaults->string(QStringLiteral("exLangs")), QStringLiteral("zh,fr,ru"));
        // The setting is checked at once, but the button's text is given time to follow through
        // the event loop.
        QTRY_COMPARE(view.exportButton()->text(), QStringLiteral("Exporter 2 mot(s)…"));
    }

    void exportWritesOneFilePerLanguage()
    {
        WordsView view;
        view.exportButton()->click();
        const QStringList files = QDir(m_desktop->folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 3);
        // Three files in all and a single one named after Polish: the words are split by language
        // and not written together.
        QVERIFY(files.filter(QStringLiteral("polonais")).size() == 1);
    }

    void deletionAsksThenRemovesTheCounted()
    {
        // Polish is left out on purpose, so that kot must survive the deletion and show that only
        // the chosen words go.
        m_platform->defaults->setString(QStringLiteral("exLangs"), QStringLiteral("zh,fr"));
        WordsView view;
        QCOMPARE(view.deleteButton()->text(), QStringLiteral("🗑 Supprimer ces 2 mots"));
        // The answer has to be queued before the click, since the alert is raised and answered
        // while the click is handled. The first round refuses and must leave all three words in
        // place.
        m_platform->alerts->queueAnswer(1); // Annuler
        view.deleteButton()->click();
        QCOMPARE(m_store->words().size(), 3);
        m_platform->alerts->queueAnswer(0); // Supprimer
        view.deleteButton()->click();
        QCOMPARE(m_store->words().size(), 1);
        QCOMPARE(m_store->words().first().word, QStringLiteral("kot"));
        QCOMPARE(m_platform->alerts->shown().last().title, QStringLiteral("Supprimer ces mots ?"));
        QVERIFY(m_platform->alerts->shown().last().text.startsWith(QStringLiteral("2 mots seront retirés")));
        // With both chosen words gone nothing is left to delete, so the button ends up disabled,
        // possibly after a pass of the event loop.
        QTRY_VERIFY(!view.deleteButton()->isEnabled());
    }

    // An action in the works' terms builds the tab again: the work the
    // user opened stays open and the view stays where it was.
    void aTermsActionKeepsTheGroupOpenAndThePlace()
    {
        auto glossary = std::make_shared<FakeGlossary>();
        // Thirty terms make the list much taller than the 400-pixel view, so there is something to
        // scroll. Numbers are padded to two digits: 3 gives Terme03.
        for (int i = 0; i < 30; ++i)
            glossary->terms[QStringLiteral("Dune")].insert(QStringLiteral("Terme%1").arg(i, 2, 10, QLatin1Char('0')),
                                                            QStringLiteral("译名"));
        glossary->terms[QStringLiteral("Alien")] = {{QStringLiteral("Ripley"), QStringLiteral("雷普利")}};
        WorkGlossary::install(glossary);
        // A failed check returns from the test early, and the guard still uninstalls the glossary
        // then. It is declared before the view, so the view is destroyed first, while the glossary
        // is still installed.
        const auto uninstall = qScopeGuard([] { WorkGlossary::install(nullptr); });
        WordsView view;
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The button is searched for anew at each call, because a rebuild replaces the widgets and
        // a kept pointer would dangle. Only the start of the text is compared, so whatever follows
        // the work's name does not matter.
        const auto work = [&view](const QString &name) -> QToolButton * {
            for (QToolButton *b : view.findChildren<QToolButton *>(QStringLiteral("work")))
                if (b->isVisible() && b->text().startsWith(name))
                    return b;
            return nullptr;
        };
        QVERIFY(work(QStringLiteral("Dune")));
        work(QStringLiteral("Dune"))->click();
        const auto term = [&view](const QString &name) {
            return view.findChild<QWidget *>(QStringLiteral("term-") + name);
        };
        QTRY_VERIFY(term(QStringLiteral("Terme20")) && term(QStringLiteral("Terme20"))->isVisible());
        auto *bar = view.findChild<QScrollArea *>()->verticalScrollBar();
        // A scroll bar clamps its value to its maximum, so 300 can only be set once the layout has
        // made room for it.
        QTRY_VERIFY(bar->maximum() > 300);
        bar->setValue(300);
        // QPointer turns null when the widget is destroyed, which is how the test sees that the
        // old row really went.
        const QPointer<QWidget> before = term(QStringLiteral("Terme20"));
        before->findChild<QToolButton *>(QStringLiteral("forget"))->click();
        QCOMPARE(glossary->calls, (QStringList{"forget Terme20 Dune"}));
        // Built again: the old rows are gone, new ones stand there.
        QTRY_VERIFY(!before);
        // Terme20 has just been forgotten, so its neighbour Terme21 shows whether the group of
        // Dune is still open.
        QTRY_VERIFY(term(QStringLiteral("Terme21")) && term(QStringLiteral("Terme21"))->isVisible());
        QTRY_COMPARE(bar->value(), 300);
        // The other work was never opened and must stay closed after the rebuild; its row may be
        // absent or merely hidden.
        QVERIFY(!term(QStringLiteral("Ripley")) || !term(QStringLiteral("Ripley"))->isVisible());
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
    std::unique_ptr<WordStore> m_store;
    std::shared_ptr<FolderExportDesktop> m_desktop;
};

QTEST_MAIN(WordsViewTest)
#include "tst_wordsview.moc"
