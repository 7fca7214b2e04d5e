/*
 * Exercises the words table on its own and then inside the words window, on a fresh store of 100
 * words whose fields follow from their number, so that expected counts and orders can be worked
 * out by hand. Table tests build a view on the store, click its real controls and compare the
 * model, the stored settings, the clipboard or the store file. Window tests register the store as
 * a service, open the shared window, steer it through stored settings and delete it before the
 * store goes. Undo toasts outlive their view, so cleanup() removes a leftover one first.
 */
#include "contrastratio.h"
#include "memoryuserdefaults.h"
#include "placechips.h"
#include "knowledgeview.h"
#include "quizstate.h"
#include "quizview.h"
#include "reviewpage.h"
#include "reviewview.h"
#include "refdate.h"
#include "sortchips.h"
#include "testplatform.h"
#include "undotoast.h"
#include "wordssegments.h"
#include "wordstore.h"
#include "wordswindow.h"
#include "wordtablemodel.h"
#include "wordtableview.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Lets the undo tests compare the store file byte for byte, order and formatting included. A file
// that cannot be opened reads as empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The words table as the user drives it: paging, search, chips, column
// titles, selection and card, copy, removal and its undo, practice; and the
// words window around it.
class WordTableViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The platform comes first: the store's path is taken from its data folder.
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_store = std::make_unique<WordStore>(Platform::get().dataDir + QStringLiteral("/mots.json"));
        // w99 kept first, so the store lists w00 … w99, newest first.
        for (int i = 99; i >= 0; --i) {
            // Padding to two digits makes text order agree with number order: w05 sorts before
            // w10, which the column title tests rely on.
            SavedWord w = SavedWord::make(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("fr"),
                                          QStringLiteral("def %1").arg(i), QStringLiteral("phrase %1").arg(i));
            // Runs from 0 to 6, so the highest count is reached first by w06, then w13 and so on.
            w.seen = i % 7;
            // Multiples of 3 have no place, 34 words from w00 to w99. The others alternate between
            // Web (w01, w04…) and PDF (w02, w05…), 33 each.
            w.place = i % 3 == 0 ? std::optional<QString>() : std::optional<QString>(i % 3 == 1 ? "Web" : "PDF");
            m_store->add(w);
        }
        // Checks the order that the later tests count on before any of them starts.
        QCOMPARE(m_store->words().first().word, QStringLiteral("w00"));
    }
    void cleanup()
    {
        // A toast left by a removal would still be the current one in the next test. Deleting null
        // does nothing, so tests without a removal need no special case.
        delete UndoToast::current();
        m_store.reset();
        m_platform.reset();
    }

    void pagesBy30AndASearchStartsAgain()
    {
        WordTableView view(*m_store, {});
        QCOMPARE(view.model()->rowCount(), 30);
        QVERIFY(!view.moreButton()->isHidden());
        QCOMPARE(view.moreButton()->text(), QStringLiteral("Voir 30 de plus"));
        // Two clicks go from 30 to 60 to 90 rows. Only 10 of the 100 words are then left, and the
        // button must announce those 10 and not another 30.
        view.moreButton()->click();
        view.moreButton()->click();
        QCOMPARE(view.model()->rowCount(), 90);
        QCOMPARE(view.moreButton()->text(), QStringLiteral("Voir 10 de plus"));
        // A place chip keeps the limit; typing brings it back to 30.
        view.placeChips()->chips().at(0)->click();
        QCOMPARE(view.model()->limit(), 90);
        // Every word starts with w, so the search filters nothing out: the fall from 90 to 30 rows
        // comes from the paging alone.
        QTest::keyClicks(view.searchField(), QStringLiteral("w"));
        QCOMPARE(view.model()->rowCount(), 30);
        // From 30, three clicks give 60, 90 and 100 rows. The fourth goes past the end, which
        // click() allows on a hidden button, and must leave the row count at 100.
        view.moreButton()->click();
        view.moreButton()->click();
        view.moreButton()->click();
        view.moreButton()->click();
        QCOMPARE(view.model()->rowCount(), 100);
        QVERIFY(view.moreButton()->isHidden());
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("100 mots"));
    }

    void chipsAndColumnTitles()
    {
        // A value that no chip stands for, stored before the view is built so that the view has to
        // start from it.
        m_platform->defaults->setInteger(QStringLiteral("wtSort"), 7);
        WordTableView view(*m_store, {});
        // 7 orders as 0 with no chip current: the most seen first (seen 6 → w06).
        QCOMPARE(view.model()->data(view.model()->index(0, WordTableModel::Word), Qt::DisplayRole).toString(),
                 QStringLiteral("w06"));
        for (qint64 v : {0, 1, 2, 3, 4})
            QVERIFY(!view.sortChips()->chip(v)->property("current").toBool());
        // Choosing a chip must do three things: store its number, mark it as current and order the
        // table again.
        view.sortChips()->chip(1)->click();
        QCOMPARE(m_platform->defaults->integer(QStringLiteral("wtSort")), qint64(1));
        QVERIFY(view.sortChips()->chip(1)->property("current").toBool());
        // Newest first: w00 was kept last.
        QCOMPARE(view.model()->idAt(0), m_store->words().first().id);
        // A column title, then the same chip: the title's order stays.
        view.table()->horizontalHeader()->sectionClicked(WordTableModel::Word);
        QCOMPARE(view.model()->data(view.model()->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("w00"));
        view.table()->horizontalHeader()->sectionClicked(WordTableModel::Word);
        QCOMPARE(view.model()->data(view.model()->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("w99"));
        // The stored order is already 1, so this click changes nothing in the settings. The table
        // keeps w99 on top although the stored value still says newest first.
        view.sortChips()->chip(1)->click();
        QCOMPARE(view.model()->data(view.model()->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("w99"));
        QCOMPARE(m_platform->defaults->integer(QStringLiteral("wtSort")), qint64(1));
        // Chip 2 groups by place, with PDF ahead of Web and of the words that have none.
        view.sortChips()->chip(2)->click();
        QCOMPARE(view.model()->data(view.model()->index(0, WordTableModel::Place), WordTableModel::PlaceRole).toString(),
                 QStringLiteral("PDF"));
    }

    // The pronunciation and translation columns show what the bubble
    // showed: a French word kept without a reading gets the IPA of its
    // bubble, a Chinese word's dictionary glosses lose their markup.
    void readingAndSenseAsTheBubbleShowedThem_data()
    {
        // The expected cells are the same for the three interface languages: neither column may
        // depend on the language of the interface.
        QTest::addColumn<QString>("uiLang");
        QTest::addRow("French") << "fr";
        QTest::addRow("Russian") << "ru";
        QTest::addRow("Chinese") << "zh";
    }
    void readingAndSenseAsTheBubbleShowedThem()
    {
        QFETCH(QString, uiLang);
        m_platform->defaults->setString(QStringLiteral("uiLang"), uiLang);
        // Another file name gives an empty store, so the table holds these two words and none of
        // the 100 from init().
        m_store = std::make_unique<WordStore>(Platform::get().dataDir + QStringLiteral("/deux-mots.json"));
        m_store->add(SavedWord::make(QStringLiteral("maison"), QStringLiteral("fr"), QStringLiteral("house"),
                                     QStringLiteral("La maison est grande.")));
        // The fifth argument is the reading, given here and left out for maison, whose
        // pronunciation has to be found by other means.
        m_store->add(SavedWord::make(QStringLiteral("图书馆"), QStringLiteral("zh"),
                                     QStringLiteral("library; CL:家[jia1],個|个[ge4]"),
                                     QStringLiteral("我在图书馆看书。"), QStringLiteral("tú shū guǎn")));
        WordTableView view(*m_store, {});
        // Finds the row by its word, so the test does not depend on the sort order. The text for a
        // missing row keeps that case apart from a cell that is just empty.
        const auto cell = [&view](const QString &word, int column) {
            QAbstractItemModel *m = view.model();
            for (int row = 0; row < m->rowCount(); ++row)
                if (m->data(m->index(row, WordTableModel::Word), Qt::DisplayRole).toString() == word)
                    return m->data(m->index(row, column), Qt::DisplayRole).toString();
            return QStringLiteral("(no row)");
        };
        QCOMPARE(cell(QStringLiteral("maison"), WordTableModel::Pinyin), QStringLiteral("/mɛzɔ̃/"));
        QCOMPARE(cell(QStringLiteral("图书馆"), WordTableModel::Pinyin), QStringLiteral("tú shū guǎn"));
        // The measure word note is rewritten: "CL:" becomes "cl.", the readings in brackets go,
        // the pair 個|个 keeps its second form and the comma becomes a slash.
        QCOMPARE(cell(QStringLiteral("图书馆"), WordTableModel::Translation), QStringLiteral("library; cl. 家 / 个"));
    }

    void placeChipsFilter()
    {
        WordTableView view(*m_store, {});
        const QList<QPushButton *> chips = view.placeChips()->chips();
        QStringList labels;
        for (QPushButton *c : chips)
            labels << c->text();
        QCOMPARE(labels, (QStringList{"Tout", "📄 PDF", "🌐 Web", "— inconnu"}));
        chips.at(3)->click();
        // The words without a place are the multiples of 3 from 0 to 99, that is 99 / 3 + 1 = 34.
        QCOMPARE(view.model()->matchCount(), 34);
        // The chips are asked for again instead of using the list taken above, whose pointers
        // would be stale if the click had the row of chips built anew.
        QTRY_VERIFY(view.placeChips()->chips().size() == 4 && view.placeChips()->chips().at(3)->property("current").toBool());
        QVERIFY(!view.placeChips()->chips().at(0)->property("current").toBool());
    }

    void selectionCardCopyAndPractice()
    {
        WordTableView view(*m_store, {});
        // A child widget counts as visible only when its window is shown, and the card's
        // visibility is what is checked below.
        view.show();
        // Words are followed by id because a row number means another word after a search or a
        // sort.
        const QUuid first = view.model()->idAt(0);
        const QUuid second = view.model()->idAt(1);
        view.table()->selectRow(0);
        QCOMPARE(view.selection(), QSet<QUuid>{first});
        QVERIFY(view.card()->isVisible());
        const QString shownWord = view.card()->findChild<QLabel *>(QStringLiteral("detailWord"))->text();
        // A search that hides the row keeps the card.
        QTest::keyClicks(view.searchField(), QStringLiteral("zzz"));
        QCOMPARE(view.model()->rowCount(), 0);
        QVERIFY(view.card()->isVisible());
        QCOMPARE(view.card()->findChild<QLabel *>(QStringLiteral("detailWord"))->text(), shownWord);
        view.searchField()->clear();
        // The card describes a single word, so it has to go once two are selected.
        view.setSelection({first, second});
        QVERIFY(!view.card()->isVisible());

        view.copyAsText({first, second});
        // One line per word, with word, definition and context separated by tabs, as in w00, def
        // 0, phrase 0. The loop follows the store, so the copy must keep the store's order and not
        // that of the table or of the unordered set.
        QString expected;
        for (const SavedWord &w : m_store->words())
            if (w.id == first || w.id == second)
                expected += (expected.isEmpty() ? QString() : QStringLiteral("\n")) + w.word + u'\t' + w.definition + u'\t'
                            + w.context;
        QCOMPARE(m_platform->clipboard->text(), expected);
        QCOMPARE(m_platform->toasts->shown().last().text, QStringLiteral("📋 Copié"));

        // Mode 1 is a quiz mode already, so practising has to leave it alone.
        m_platform->defaults->setInteger(QStringLiteral("reviewMode"), 1);
        // Matches w10 to w19, ten words. Practice must take all the matches of the search, in the
        // order of the table.
        QTest::keyClicks(view.searchField(), QStringLiteral("w1"));
        // The counter is read before the click, because only its step of one matters and not its
        // value.
        const qint64 gen = QuizState::shared().gen();
        view.practiseButton()->click();
        QCOMPARE(QuizState::shared().ids().value_or(QList<QUuid>()), view.model()->matchIds());
        QCOMPARE(QuizState::shared().ids()->size(), 10);
        QCOMPARE(QuizState::shared().gen(), gen + 1);
        QCOMPARE(m_platform->defaults->integer(QStringLiteral("reviewMode")), qint64(1));
        QCOMPARE(m_platform->defaults->integer(QStringLiteral("myWordsTab")), qint64(2));
        // Mode 0 shows the cards and no quiz, so practising from there has to switch to mode 2.
        m_platform->defaults->setInteger(QStringLiteral("reviewMode"), 0);
        view.practiseButton()->click();
        QCOMPARE(m_platform->defaults->integer(QStringLiteral("reviewMode")), qint64(2));
    }

    // "Exporter…" hands over to the settings window's Words tab: no window
    // of its own opens.
    void exportOpensTheWordsTab()
    {
        int opened = 0;
        WordsSegments::Services services;
        // The callback writes to a local variable, hence the empty services put back at the end of
        // the test.
        services.openWordsTab = [&opened] { ++opened; };
        WordsSegments::setServices(services);
        WordTableView view(*m_store, {});
        view.show();
        // Top-level widgets existing before the click are noted, so that afterwards only a new one
        // that is visible counts as a window opened by the export.
        const QWidgetList before = QApplication::topLevelWidgets();
        auto *exportButton = view.findChild<QPushButton *>(QStringLiteral("export"));
        QVERIFY(exportButton);
        exportButton->click();
        QCOMPARE(opened, 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(before.contains(w) || !w->isVisible());
        WordsSegments::setServices({});
    }

    void removalAndItsUndo()
    {
        WordTableView view(*m_store, {});
        const QByteArray before = readAll(m_store->path());
        // All three ids are read before anything is removed, since the rows below a removed word
        // move up.
        const QSet<QUuid> ids{view.model()->idAt(2), view.model()->idAt(5), view.model()->idAt(7)};
        view.removeWords(ids);
        QCOMPARE(m_store->words().size(), 97);
        for (const SavedWord &w : m_store->words())
            QVERIFY(!ids.contains(w.id));
        QVERIFY(UndoToast::current());
        QCOMPARE(UndoToast::current()->text(), QStringLiteral("🗑 3 mot(s) retiré(s)"));
        UndoToast::current()->undoButton()->click();
        // Equal bytes mean that the words came back in their old positions with every stored
        // field, which the count alone would not show.
        QCOMPARE(readAll(m_store->path()), before);
        QCOMPARE(m_store->words().size(), 100);
        QVERIFY(!UndoToast::current());
    }

    // A second removal within the ten seconds does not cost the first its
    // undo: "Annuler" brings back both.
    void everyRemovalOfTheLastSecondsCanBeTakenBack()
    {
        WordTableView view(*m_store, {});
        const QByteArray before = readAll(m_store->path());
        const QList<SavedWord> words = m_store->words();
        // Two separate removals, of two words and then one. The second id is read from the table
        // as the first removal left it, so it names a word still there, and 97 remain.
        view.removeWords({view.model()->idAt(2), view.model()->idAt(5)});
        view.removeWords({view.model()->idAt(0)});
        QCOMPARE(m_store->words().size(), 97);
        // The text counts the latest removal only, although the undo below restores all three
        // words.
        QCOMPARE(UndoToast::current()->text(), QStringLiteral("🗑 1 mot(s) retiré(s)"));
        UndoToast::current()->undoButton()->click();
        // List equality also covers the order, so the words of both removals must return to their
        // old positions.
        QCOMPARE(m_store->words(), words);
        QCOMPARE(readAll(m_store->path()), before);
        QVERIFY(!UndoToast::current());
    }

    void undoAfterTheStoreIsGone()
    {
        {
            // The view has its own scope because it refers to the store and has to be gone before
            // the store is. The toast is not part of the view and stays.
            WordTableView view(*m_store, {});
            view.removeWords({view.model()->idAt(0)});
        }
        m_store.reset();
        QVERIFY(UndoToast::current());
        UndoToast::current()->undoButton()->click(); // nothing left to put back into: no harm
        QVERIFY(!UndoToast::current());
    }

    void theWindowFollowsTheStoredTab()
    {
        WordsWindow::setServices(m_store.get(), {});
        // Opened this way the window starts on the review segment, tab 2. Called without
        // arguments, open() goes to the table, tab 0.
        WordsWindow::open(false, true);
        WordsWindow *w = WordsWindow::instance();
        QVERIFY(w);
        QCOMPARE(w->tab(), 2);
        QCOMPARE(w->windowTitle(), QStringLiteral("☆ Mes mots"));
        QVERIFY(qobject_cast<ReviewPage *>(w->content()));
        // The window is steered only through the stored setting, as another part of the program
        // would do it, and gets up to ten seconds to notice.
        m_platform->defaults->setInteger(QStringLiteral("myWordsTab"), 4);
        QTRY_COMPARE_WITH_TIMEOUT(w->tab(), 4, 10000);
        QVERIFY(qobject_cast<KnowledgeView *>(w->content()));
        // No segment has the number 9. The window keeps reporting the stored number but falls back
        // to the table of words.
        m_platform->defaults->setInteger(QStringLiteral("myWordsTab"), 9);
        QTRY_COMPARE_WITH_TIMEOUT(w->tab(), 9, 10000);
        QCOMPARE(w->content()->objectName(), QStringLiteral("wordTable"));
        // Closing hides the window without destroying it, so opening again must give the same
        // object, back on tab 0 and visible.
        w->close();
        WordsWindow::open();
        QCOMPARE(WordsWindow::instance(), w);
        QCOMPARE(w->tab(), 0);
        QVERIFY(w->isVisible());
        // The window works on this test's store, so it is deleted before cleanup() destroys that
        // store.
        delete w;
    }

    // Each segment holds its subsystem's view, built on the window's store.
    void eachSegmentShowsItsView_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("view");
        QTest::addRow("idioms") << 1 << QStringLiteral("ChengyuListView");
        QTest::addRow("review and quiz") << 2 << QStringLiteral("ReviewPage");
        QTest::addRow("words seen") << 3 << QStringLiteral("SeenWordsView");
        QTest::addRow("passages") << 4 << QStringLiteral("KnowledgeView");
        QTest::addRow("all words") << 0 << QStringLiteral("WordTableView");
    }
    // The class is compared by its name from the meta object, which needs no header for views such
    // as SeenWordsView. In the row for tab 0 the window is there from the start and the wait ends
    // at once.
    void eachSegmentShowsItsView()
    {
        QFETCH(int, tab);
        QFETCH(QString, view);
        WordsWindow::setServices(m_store.get(), {});
        WordsWindow::open();
        WordsWindow *w = WordsWindow::instance();
        QVERIFY(w);
        m_platform->defaults->setInteger(QStringLiteral("myWordsTab"), tab);
        QTRY_COMPARE_WITH_TIMEOUT(w->tab(), tab, 10000);
        QCOMPARE(QString::fromLatin1(w->content()->metaObject()->className()), view);
        QVERIFY(w->content()->isVisible());
        delete w;
    }

    // The review segment: the quiz of the stored mode (2 by default), the card
    // review for mode 0, a fresh quiz at each change of mode.
    void theReviewSegmentFollowsItsMode()
    {
        WordsWindow::setServices(m_store.get(), {});
        WordsWindow::open(false, true);
        WordsWindow *w = WordsWindow::instance();
        QVERIFY(w);
        auto *page = qobject_cast<ReviewPage *>(w->content());
        QVERIFY(page);
        QVERIFY(page->quizView());
        // Nothing has been stored for the mode in this test, so this is the default.
        QCOMPARE(page->quizView()->mode(), 2);
        // A plain pointer could match by chance if the new quiz were allocated where the old one
        // stood; QPointer is null once the old quiz is destroyed, so the comparison stays sound.
        QPointer<QuizView> first = page->quizView();
        page->setMode(1);
        QCOMPARE(m_platform->defaults->integer(QStringLiteral("reviewMode")), qint64(1));
        QVERIFY(page->quizView() && page->quizView() != first);
        QCOMPARE(page->quizView()->mode(), 1);
        page->setMode(0);
        // Mode 0 has no quiz at all: quizView() becomes null and a ReviewView takes its place,
        // with the quick sort closed on this ordinary path.
        QVERIFY(!page->quizView());
        auto *review = page->findChild<ReviewView *>();
        QVERIFY(review);
        QVERIFY(!review->quickSortShown());
        delete w;
        // Opened again on the review, the window keeps the stored mode.
        WordsWindow::open(false, true);
        w = WordsWindow::instance();
        page = qobject_cast<ReviewPage *>(w->content());
        QVERIFY(page && !page->quizView() && page->findChild<ReviewView *>());
        delete w;
    }

    // The start card's "Tri éclair": the review segment on its cards with the
    // quick sort of the new words open, whatever mode was shown.
    void theQuickSortOpensInTheWindow()
    {
        WordsWindow::setServices(m_store.get(), {});
        // A quiz mode is stored first, so that the 0 found afterwards can only come from opening
        // the quick sort.
        m_platform->defaults->setInteger(QStringLiteral("reviewMode"), 2);
        WordsWindow::open();
        // Called while the window shows the table, so it has to change both the segment and the
        // mode.
        WordsSegments::openQuickSort();
        WordsWindow *w = WordsWindow::instance();
        QVERIFY(w);
        QCOMPARE(w->tab(), 2);
        QCOMPARE(m_platform->defaults->integer(QStringLiteral("reviewMode")), qint64(0));
        auto *review = w->content()->findChild<ReviewView *>();
        QVERIFY(review);
        QVERIFY(review->quickSortShown());
        delete w;
    }

    void firstSize_data()
    {
        QTest::addColumn<QSize>("visible");
        QTest::addColumn<QSize>("content");
        // The size leaves 40 pixels free each way and stops at 1180 by 760. On 1100 by 700 that
        // gives 1060 by 660; on 1920 by 1055 the upper bound applies.
        QTest::addRow("large screen") << QSize(1920, 1055) << QSize(1180, 760);
        QTest::addRow("small screen") << QSize(1100, 700) << QSize(1060, 660);
    }
    void firstSize()
    {
        QFETCH(QSize, visible);
        QFETCH(QSize, content);
        QCOMPARE(WordsWindow::firstSize(visible), content);
    }

    // The level ("nouveau") reads on its row, selected or not, on a light
    // and on a dark table: its strongest pixel stands out from the cell's
    // background at least 4.5 to 1.
    void theLevelReadsOnItsRow_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("highlightedText");
        QTest::addColumn<bool>("selected");
        QTest::addRow("light, selected") << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(0x1d, 0x4f, 0x8a)
                                         << QColor(255, 255, 255) << true;
        QTest::addRow("light") << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(0x1d, 0x4f, 0x8a)
                               << QColor(255, 255, 255) << false;
        QTest::addRow("dark, selected") << QColor(0x20, 0x20, 0x20) << QColor(0xe0, 0xe0, 0xe0)
                                        << QColor(0x9c, 0xc8, 0xf5) << QColor(0, 0, 0) << true;
        QTest::addRow("dark") << QColor(0x20, 0x20, 0x20) << QColor(0xe0, 0xe0, 0xe0) << QColor(0x9c, 0xc8, 0xf5)
                              << QColor(0, 0, 0) << false;
    }
    void theLevelReadsOnItsRow()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, highlight);
        QFETCH(QColor, highlightedText);
        QFETCH(bool, selected);
        WordTableView view(*m_store, {});
        // Starts from the table's own palette and replaces only the roles that matter here.
        // AlternateBase equals Base so that the background does not depend on whether the row is
        // odd or even.
        QPalette p = view.table()->palette();
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::AlternateBase, base);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Highlight, highlight);
        p.setColor(QPalette::HighlightedText, highlightedText);
        view.table()->setPalette(p);
        view.resize(1200, 700);
        view.show();
        // The cell's rectangle and the grabbed picture are only meaningful once the window is laid
        // out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int row = 1;
        if (selected)
            view.table()->selectRow(row);
        const QModelIndex cell = view.model()->index(row, WordTableModel::Level);
        QCOMPARE(cell.data().toString(), QStringLiteral("nouveau"));
        // The rectangle is in viewport coordinates, which is why the viewport and not the whole
        // table is grabbed. The minimum width leaves pixels to scan between the 20 skipped on the
        // left and the 2 on the right.
        const QRect r = view.table()->visualRect(cell);
        QVERIFY(r.width() > 40);
        const QImage image = view.table()->viewport()->grab().toImage();
        // The picture is in device pixels while the rectangle is in logical ones: at a ratio of 2,
        // the point 10,5 is read at 20,10.
        const qreal dpr = image.devicePixelRatio();
        const auto at = [&](int x, int y) { return image.pixelColor(int(x * dpr), int(y * dpr)); };
        // Sampled near the right edge at mid-height, where no text is expected. The comparison
        // below confirms that it really is the plain row colour before contrasts are measured
        // against it.
        const QColor background = at(r.right() - 2, r.center().y());
        QCOMPARE(background, selected ? highlight : base);
        // Two equal colours have a ratio of 1, the lowest possible, so a cell with no visible text
        // would stay at 1 and fail.
        double best = 1;
        // Past the level's dot, where its name is drawn.
        for (int x = r.left() + 20; x < r.right() - 2; ++x)
            for (int y = r.top() + 1; y < r.bottom(); ++y)
                best = std::max(best, ContrastRatio::of(at(x, y), background));
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
    std::unique_ptr<WordStore> m_store;
};

QTEST_MAIN(WordTableViewTest)
#include "tst_wordtableview.moc"
