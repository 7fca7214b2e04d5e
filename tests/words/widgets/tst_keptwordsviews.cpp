/*
 * Drives the idiom list, the passage list, the seen words, the progress section and the passage
 * saver over stores whose files lie in the test platform's data folder. A test fills a store or
 * log, makes the view on it, reaches the widgets by object name, then checks the store, the toasts
 * or the exported file. The platform is shared by all tests: init() empties its folder and its
 * toasts before each one, while a test that changes the interface language puts it back itself.
 * Undo delays pass by advancing the platform's clock, not by waiting.
 */
#include "chengyulistview.h"
#include "chengyulog.h"
#include "exportdesktop.h"
#include "failingreads.h"
#include "knowledgeview.h"
#include "progresssection.h"
#include "savepassagewindow.h"
#include "seenwordsview.h"
#include "showntext.h"
#include "smalldisk.h"
#include "activewindow.h"
#include "testplatform.h"
#include "wordstore.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Takes the place of the desktop's dialogs: the save dialog answers at once with a path the test
// has set, and the name it was offered is kept for checking. The folder calls do nothing.
class ScriptedExport : public ExportDesktop
{
public:
    // Must be set before an export, and stays until replaced, so consecutive exports go to the
    // same path.
    QString answer;
    void raise() override {}
    QString chooseFolder(const QString &) override { return {}; }
    QString chooseSaveFile(const QString &proposed, const QString &) override
    {
        // Recorded whatever the answer is, so the proposed name can be checked even when the write
        // then fails.
        proposedName = proposed;
        return answer;
    }
    void openFolder(const QString &) override {}
    QString proposedName;
};

// Gives the texts in the order shown. Comparing the whole list also catches a toast too many,
// which looking for one text would not.
QStringList toastTexts(const TestPlatform &p)
{
    QStringList out;
    for (const auto &t : p.toasts->shown())
        out << t.text;
    return out;
}

} // namespace

// The kept words' views, each made on its stores as the words window and the
// settings place them.
class KeptWordsViewsTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    // Builds the path only. A subfolder in the name, as in "out/vus.csv", has to be made by the
    // test.
    QString data(const QString &name) const { return Platform::get().dataDir + u'/' + name; }

private slots:
    // Runs once, before the first init(), which already needs Platform::get() to find the data
    // folder.
    void initTestCase() { platform.install(); }
    void init()
    {
        // Tests reuse names such as savoir.json and mots.json, so a file left by one would be read
        // by the next. The folder itself goes too: a test that writes a file there directly has to
        // make it again.
        QDir(Platform::get().dataDir).removeRecursively();
        platform.toasts->clear();
    }

    void keepingAnIdiomFromTheList()
    {
        ChengyuLog log(data(QStringLiteral("chengyu-vus.json")));
        WordStore store(data(QStringLiteral("mots.json")));
        log.record(QStringLiteral("一石二鸟"), QStringLiteral("yī shí èr niǎo"), QStringLiteral("two birds"));
        ChengyuListView view(log, store);
        // The view is never shown, so isVisible() would be false for every child. isVisibleTo()
        // tells whether the label would show if the view did.
        QVERIFY(!view.findChild<QLabel *>(QStringLiteral("empty"))->isVisibleTo(&view));
        auto *star = view.findChild<QToolButton *>(QStringLiteral("star"));
        QCOMPARE(star->text(), QStringLiteral("☆"));
        star->click();
        QVERIFY(store.isSaved(QStringLiteral("一石二鸟"), QStringLiteral("zh")));
        const SavedWord &w = store.words().first();
        QCOMPARE(w.pinyin, QStringLiteral("yī shí èr niǎo"));
        // The log holds no sentence around the idiom, so the idiom serves as its own context.
        QCOMPARE(w.context, QStringLiteral("一石二鸟"));
        QCOMPARE(w.simp, QStringLiteral("一石二鸟"));
        QCOMPARE(toastTexts(platform), QStringList{QStringLiteral("☆  « 一石二鸟 » enregistré")});
        // The button is looked up again at each try instead of reusing `star`, which would dangle
        // if the list rebuilt its rows after the save.
        QTRY_COMPARE(view.findChild<QToolButton *>(QStringLiteral("star"))->text(), QStringLiteral("★"));
        // A filled star keeps nothing more and says nothing.
        ChengyuListView::keepAsWord(true, store, log.items().first());
        QCOMPARE(store.words().size(), 1);
        QCOMPARE(platform.toasts->shown().size(), 1);
    }

    void passagesFilteredAndGrouped()
    {
        QList<Passage> items{
            {QUuid::createUuid(), QStringLiteral("Un texte sur le sport"), QStringLiteral("sport"), QStringLiteral("Firefox"),
             QStringLiteral("Page"), 3},
            {QUuid::createUuid(), QStringLiteral("Une recette"), QStringLiteral("cuisine"), QString(), QString(), 2},
            {QUuid::createUuid(), QStringLiteral("Été indien"), QString(), QStringLiteral("Okular"), QString(), 1}};
        // Case is ignored, and a passage that matches in both its text and its category is counted
        // once.
        QCOMPARE(KnowledgeView::filtered(items, QString(), QStringLiteral("SPORT")).size(), 1);
        QCOMPARE(KnowledgeView::filtered(items, QString(), QStringLiteral("ete")).size(), 0); // accents count
        // "Okular" stands only in the third passage's application, so the search reaches beyond
        // text and category.
        QCOMPARE(KnowledgeView::filtered(items, QString(), QStringLiteral("okular")).size(), 1);
        // The second argument narrows by category and the third searches; an empty string in
        // either leaves that test out.
        QCOMPARE(KnowledgeView::filtered(items, QStringLiteral("cuisine"), QString()).size(), 1);
        const auto byCategory = KnowledgeView::groups(KnowledgeView::filtered(items, {}, {}), KnowledgeView::ByCategory);
        QStringList titles;
        for (const auto &g : byCategory)
            titles << g.title;
        QCOMPARE(titles, (QStringList{QStringLiteral("#sport"), QStringLiteral("#cuisine"), QStringLiteral("Sans catégorie")}));
        titles.clear();
        for (const auto &g : KnowledgeView::groups(KnowledgeView::filtered(items, {}, {}), KnowledgeView::BySource))
            titles << g.title;
        // Application and title are joined by " · ", and an application without a title stands
        // alone. Groups come in the order their first passage appears, so the unknown source stays
        // in the middle instead of going last.
        QCOMPARE(titles,
                 (QStringList{QStringLiteral("Firefox · Page"), QStringLiteral("Source inconnue"), QStringLiteral("Okular")}));
        // With no passages, grouping by category gives no group, but Recent still gives one, which
        // is empty. Code that walks the groups can't assume that each has a passage.
        QCOMPARE(KnowledgeView::groups({}, KnowledgeView::ByCategory).size(), 0);
        QCOMPARE(KnowledgeView::groups({}, KnowledgeView::Recent).size(), 1);
    }

    void deletingAPassageCanBeTakenBack()
    {
        KnowledgeStore store(data(QStringLiteral("savoir.json")));
        store.add(QStringLiteral("premier passage gardé"), QStringLiteral("a"), {}, {});
        store.add(QStringLiteral("second passage gardé"), QStringLiteral("b"), {}, {});
        KnowledgeView view(store);
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("2 surlignés"));
        view.deleteRow(store.items().first());
        QCOMPARE(store.items().size(), 1);
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("undoBar"))->isVisibleTo(&view));
        view.findChild<QPushButton *>(QStringLiteral("undo"))->click();
        QCOMPARE(store.items().size(), 2);
        // The restored passage is first again, so undo puts it back in its old place, not at the
        // end.
        QCOMPARE(store.items().first().text, QStringLiteral("premier passage gardé"));
        // Past ten seconds the deletion stays.
        view.deleteRow(store.items().first());
        // Advances by exactly the undo delay: the limit itself already counts as too late.
        platform.clock->advance(KnowledgeView::kUndoMs);
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("undoBar"))->isVisibleTo(&view));
        // Called directly because the button is now hidden; with nothing left to take back it must
        // leave the store alone.
        view.undoDelete();
        QCOMPARE(store.items().size(), 1);
    }

    // A passage, its application and its window title show as written.
    void passagesShownAsWritten_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Two texts in three fields make six rows. Read as rich text, "<img src=x>" would become
        // an image and its letters would vanish from the label.
        for (const char *text : {"a < b > c", "<img src=x>"})
            for (const char *field : {"passage", "application", "title"})
                QTest::addRow("%s: %s", field, text) << QString::fromLatin1(field) << QString::fromLatin1(text);
    }
    void passagesShownAsWritten()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        KnowledgeStore store(data(QStringLiteral("savoir.json")));
        // Only the field under test carries the text, so a label that shows it can't owe it to
        // another field.
        store.add(field == u"passage" ? text : QStringLiteral("un passage gardé"), QStringLiteral("sport"),
                  field == u"application" ? text : QString(), field == u"title" ? text : QString());
        KnowledgeView view(store);
        QVERIFY2(ShownText::anyLabelShows(&view, text), qPrintable(ShownText::labels(&view).join(u'|')));
    }

    void pickingAllClearsTheFilter()
    {
        KnowledgeStore store(data(QStringLiteral("savoir.json")));
        store.add(QStringLiteral("premier passage gardé"), QStringLiteral("a"), {}, {});
        KnowledgeView view(store);
        view.pickCategory(QStringLiteral("a"));
        QCOMPARE(view.filter(), QStringLiteral("a"));
        // The "all" entry is turned into the empty filter, not kept as a category called "Tout".
        view.pickCategory(QStringLiteral("Tout"));
        QCOMPARE(view.filter(), QString());
    }

    void seenWordsExport()
    {
        WordStore store(data(QStringLiteral("mots.json")));
        WordLog log(QStringLiteral(ORLYN_TEST_DATA "/words/seen-journal.tsv"), &store);
        // Shared with the view, so the test can change the answer between exports and read the
        // proposed name afterwards.
        auto desktop = std::make_shared<ScriptedExport>();
        SeenWordsView view(log, store, desktop);
        QCOMPARE(view.shown().size(), 5);
        view.findChild<QLineEdit *>(QStringLiteral("query"))->setText(QStringLiteral("chat"));
        QCOMPARE(view.shown().size(), 2);
        desktop->answer = data(QStringLiteral("out/vus.csv"));
        // init() removed the data folder, so the export's target folder is made before anything is
        // written there.
        QDir().mkpath(data(QStringLiteral("out")));
        view.exportRows();
        QCOMPARE(desktop->proposedName, QStringLiteral("Orlyn-mots-vus.csv"));
        QCOMPARE(toastTexts(platform), QStringList{QStringLiteral("📄 Exporté")});
        QFile out(desktop->answer);
        QVERIFY(out.open(QIODevice::ReadOnly));
        // Only the two rows left by the query are written: all five would need at least four line
        // ends.
        QCOMPARE(out.readAll().count('\n'), 2);
        // A write that fails says so instead.
        desktop->answer = QStringLiteral("/proc/orlyn-nowhere/vus.csv");
        // Nothing can be created under /proc, even by root, so this write fails whichever user
        // runs the tests.
        view.exportRows();
        QCOMPARE(platform.toasts->shown().size(), 2);
        QVERIFY(platform.toasts->shown().last().text.startsWith(QStringLiteral("⚠️ ")));
        // The name in the interface language.
        platform.defaults->setObject(QStringLiteral("uiLang"), QStringLiteral("en"));
        // The answer is still the path that fails; only the proposed name matters here. The view
        // was made before the language changed, so the name is worked out at each export.
        view.exportRows();
        // Put back before the check, because a failing QCOMPARE returns at once and would leave
        // English to the tests that follow.
        platform.defaults->setObject(QStringLiteral("uiLang"), QStringLiteral("fr"));
        QCOMPARE(desktop->proposedName, QStringLiteral("Orlyn-seen-words.csv"));
    }

    // The seen words name every language the same way, and write their days
    // as the interface's language does.
    void seenWordsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("uiLang");
        // Must be listed in the order QStringList::sort() gives, which goes by character code: 中
        // (4E2D), 法 (6CD5), 英 (82F1).
        QTest::addColumn<QStringList>("languages"); // of the rows, sorted
        QTest::addColumn<QString>("firstDay");      // of "maison", first seen 2026-01-10
        QTest::addRow("French") << "fr" << QStringList{"Anglais", "Chinois", "Français"} << "10 janv. 2026";
        QTest::addRow("English") << "en" << QStringList{"Chinese", "English", "French"} << "Jan 10, 2026";
        QTest::addRow("Chinese") << "zh" << QStringList{"中文", "法语", "英语"} << "2026年1月10日";
        // The day ends with a narrow no-break space (U+202F) before "г."; an ordinary space there
        // would not compare equal.
        QTest::addRow("Russian") << "ru" << QStringList{"Английский", "Китайский", "Французский"}
                                 << "10 янв. 2026\u202fг.";
    }
    void seenWordsInTheInterfaceLanguage()
    {
        QFETCH(QString, uiLang);
        QFETCH(QStringList, languages);
        QFETCH(QString, firstDay);
        platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        WordStore store(data(QStringLiteral("mots.json")));
        WordLog log(QStringLiteral(ORLYN_TEST_DATA "/words/seen-journal.tsv"), &store);
        // No desktop is needed, as this test exports nothing.
        SeenWordsView view(log, store, nullptr);
        auto *table = view.findChild<QTableWidget *>(QStringLiteral("table"));
        // A set, because several rows share a language: the journal's five words come down to
        // three names.
        QSet<QString> shown;
        QString maisonDay;
        for (int row = 0; row < table->rowCount(); ++row) {
            shown.insert(table->item(row, 1)->text());
            if (table->item(row, 0)->text() == u"maison")
                maisonDay = table->item(row, 3)->text();
        }
        QStringList sorted(shown.begin(), shown.end());
        sorted.sort();
        // Removed before the first check, which may return early. The table and the picker were
        // filled while the language was in force, so their texts can still be read below.
        platform.defaults->remove(QStringLiteral("uiLang"));
        QCOMPARE(sorted, languages);
        QCOMPARE(maisonDay, firstDay);
        // The language picker names them as the rows do.
        auto *picker = view.findChild<QComboBox *>(QStringLiteral("language"));
        QStringList offered;
        // Starts at 1 because the first entry is not one of the languages found in the rows.
        for (int i = 1; i < picker->count(); ++i)
            offered << picker->itemText(i);
        offered.sort();
        QCOMPARE(offered, languages);
    }

    void progressWithoutWords()
    {
        WordStore store(data(QStringLiteral("mots.json")));
        WordLog log(data(QStringLiteral("journal-mots.tsv")), &store);
        ProgressSection section(log, store);
        QVERIFY(section.findChild<QLabel *>(QStringLiteral("noWords")));
        // The chart must not exist at all, not merely be hidden.
        QVERIFY(!section.findChild<ProgressChart *>());
    }

    void chartDayLabels()
    {
        // The day is passed in, so the labels don't depend on when the test runs: the 29th is
        // named as today, the day before only by its number.
        const QDate today(2026, 3, 29);
        QCOMPARE(ProgressChart::dayLabel(today, today), QStringLiteral("auj."));
        QCOMPARE(ProgressChart::dayLabel(today.addDays(-1), today), QStringLiteral("28"));
    }

    void savingAPassageFromTheSelection()
    {
        KnowledgeStore store(data(QStringLiteral("savoir.json")));
        auto windows = std::make_shared<FixedActiveWindow>(
            FrontWindow{QStringLiteral("Gedit"), QStringLiteral("gedit"), QString(130, u'T'), false, 77});
        SavePassageWindow::Services s;
        // The blanks and the line end around the selection must be gone from the stored text.
        s.primary = [](QPointF) { return std::optional<QString>(QStringLiteral("  un passage choisi \n")); };
        s.accessible = [](QPointF) -> std::optional<QString> { return std::nullopt; };
        s.windows = windows;
        s.pointer = [] { return QPointF(300, 300); };
        s.store = &store;
        SavePassageWindow saver(s);
        saver.show();
        QVERIFY(saver.panel());
        auto *field = saver.panel()->findChild<QLineEdit *>(QStringLiteral("category"));
        QVERIFY(field);
        // The capital and the trailing space test the clean-up: "Sport " has to reach the store,
        // the toast and the remembered category as "sport".
        field->setText(QStringLiteral("Sport "));
        QTRY_VERIFY(!saver.panel());
        QCOMPARE(store.items().size(), 1);
        QCOMPARE(store.items().first().text, QStringLiteral("un passage choisi"));
        QCOMPARE(store.items().first().category, QStringLiteral("sport"));
        QCOMPARE(store.items().first().app, QStringLiteral("Gedit"));
        // The window's title has 130 letters, of which the store keeps the first 120.
        QCOMPARE(store.items().first().title, QString(120, u'T'));
        QCOMPARE(toastTexts(platform), QStringList{QStringLiteral("📌 Gardé · #sport")});
        // The window that was in front, 77, is activated once and no other is.
        QCOMPARE(windows->activated, QList<quint64>{77});
        QCOMPARE(Platform::get().defaults->string(QStringLiteral("passage.lastCategory")), QStringLiteral("sport"));
    }

    // "Kept" is said only of a passage on disk: one that waits in memory
    // (a full disk) or can never be written (a file that could not be read)
    // is said to be kept only until the program quits.
    void aPassageNotWrittenIsNotCalledKept_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addRow("full disk") << true;
        QTest::addRow("file that cannot be read") << false;
    }
    void aPassageNotWrittenIsNotCalledKept()
    {
        QFETCH(bool, fullDisk);
        SmallDisk disk(128);
        // Only the full-disk row is skipped when the small disk can't be mounted; the other row
        // still runs.
        if (fullDisk && !disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        const QString file = fullDisk ? disk.filePath(QStringLiteral("savoir.json")) : data(QStringLiteral("savoir.json"));
        std::unique_ptr<KnowledgeStore> store;
        if (fullDisk) {
            // The store is opened while there is still room and the disk filled afterwards, so it
            // is the later save that fails, not the opening.
            store = std::make_unique<KnowledgeStore>(file);
            disk.fill();
        } else {
            QVERIFY(QDir().mkpath(Platform::get().dataDir));
            QFile f(file);
            // A valid, empty list: the file exists and is well formed, so only the failing read
            // can keep the store from using it.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[]") == 2);
            f.close();
            // Lives until the end of this block, so it covers the store's making but not the
            // keep() below. The toast then shows that the store still doesn't write after its
            // failed first read.
            const FailingReads failing;
            store = std::make_unique<KnowledgeStore>(file);
        }
        // Declared before the view, whose callback refers to it, so that it outlives the view.
        bool closed = false;
        SavePassageView view(QStringLiteral("un passage qui ne tient pas"), {}, {}, *store, [&closed] { closed = true; });
        view.categoryField()->setText(QStringLiteral("sport"));
        view.keep();
        QCOMPARE(store->items().size(), 1);
        QCOMPARE(toastTexts(platform),
                 QStringList{QStringLiteral("⚠️ Non enregistré : gardé jusqu'à la fermeture seulement · #sport")});
        QTRY_VERIFY(closed);
    }

    // Two deletions a few seconds apart: "Annuler" brings both back, each
    // in its place; one older than ten seconds stays deleted.
    void everyDeletionOfTheLastTenSecondsCanBeTakenBack()
    {
        KnowledgeStore store(data(QStringLiteral("savoir.json")));
        for (const QString &text : {QStringLiteral("premier passage gardé"), QStringLiteral("deuxième passage gardé"),
                                    QStringLiteral("troisième passage gardé"), QStringLiteral("quatrième passage gardé")})
            store.add(text, {}, {}, {});
        // A copy, since items() shrinks with each deletion. It supplies the passages to delete and
        // the order expected after the undo.
        const QList<Passage> before = store.items();
        KnowledgeView view(store);
        view.deleteRow(before.at(0));
        platform.clock->advance(3000);
        view.deleteRow(before.at(1));
        platform.clock->advance(2000);
        view.deleteRow(before.at(3));
        platform.clock->advance(2000);
        // The deletions are now 7, 4 and 2 seconds old, all within the ten seconds, so a single
        // click has to bring back all three.
        QCOMPARE(store.items().size(), 1);
        view.findChild<QPushButton *>(QStringLiteral("undo"))->click();
        // Compares whole passages in order: the first, second and fourth must return around the
        // third, which never left.
        QCOMPARE(store.items(), before);
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("undoBar"))->isVisibleTo(&view));

        view.deleteRow(before.at(0));
        platform.clock->advance(KnowledgeView::kUndoMs - 1000);
        view.deleteRow(before.at(2));
        // The first deletion is now kUndoMs + 1000 old and the second only 2000. Each has its own
        // limit, so a later deletion doesn't prolong an earlier one.
        platform.clock->advance(2000); // the first deletion is past its ten seconds
        view.undoDelete();
        QCOMPARE(store.items().size(), 3);
        // The count of three alone can't tell which passage came back, so the expired one is
        // looked for by its id.
        QVERIFY(std::none_of(store.items().cbegin(), store.items().cend(),
                             [&](const Passage &p) { return p.id == before.at(0).id; }));
    }

    void nothingSelectedShowsTheHint()
    {
        KnowledgeStore store(data(QStringLiteral("savoir.json")));
        SavePassageWindow::Services s;
        // A selection made only of blanks counts as none: no panel opens and the hint appears
        // instead.
        s.primary = [](QPointF) { return std::optional<QString>(QStringLiteral("  ")); };
        s.accessible = [](QPointF) -> std::optional<QString> { return std::nullopt; };
        s.windows = std::make_shared<FixedActiveWindow>();
        s.store = &store;
        SavePassageWindow saver(s);
        saver.show();
        QVERIFY(!saver.panel());
        QCOMPARE(platform.toasts->shown().size(), 1);
        QCOMPARE(platform.toasts->shown().first().seconds, 2.0);
        QVERIFY(platform.toasts->shown().first().text.startsWith(QStringLiteral("📌 Surligne d'abord un texte, puis ")));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included below it for its
// slots to be found and the program to link.
QTEST_MAIN(KeptWordsViewsTest)
#include "tst_keptwordsviews.moc"
