/*
 * Drives the review view through keys and button clicks and checks what it shows and what the
 * store has saved. A test fills a store, builds the view on it with fake translation and AI
 * services, acts, and then looks widgets up by object name. The view catches up with a change in
 * its session or store from the event loop, so most tests call rebuildNow() before looking, and
 * others wait with QTRY_VERIFY. Widgets found before a rebuild may have been replaced by it, so
 * they are looked up again. The mastery dot is tested here too, directly on a store.
 */
#include "review/cards/reviewfixture.h"
#include "masterydot.h"
#include "quicksort.h"
#include "reviewcardview.h"
#include "reviewday.h"
#include "reviewsession.h"
#include "reviewview.h"
#include "themes.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace ReviewFixture;

// The review view as the user drives it: keys without modifiers, the card's
// parts, the throw panel, the undo banner and the quick sort.
class ReviewViewTest : public QObject
{
    Q_OBJECT

    struct Setup
    {
        // The order of these members matters: the view comes last and so is destroyed first, while
        // the store, clock, server and AI it was built with are still alive.
        ReviewSetup s;
        FakeSentenceTranslator server;
        FakeReviewAI ai;
        std::unique_ptr<ReviewView> view;
        // Fills the store, then builds the view on it. Settings the view should start with, such
        // as the interface language, must be made before this call.
        ReviewView &make(const QList<SavedWord> &words, ReviewNeighbours neighbours = {})
        {
            WordStore &store = s.with(words);
            view = std::make_unique<ReviewView>(store, *s.platform->clock, server, ai, std::move(neighbours));
            view->resize(800, 600);
            return *view;
        }
    };

    // Returns the first widget of this type and name that is hidden neither itself nor through a
    // parent below the root, or null.
    template<typename T>
    static T *find(QWidget &root, const QString &name)
    {
        // Replaced parts are hidden and deleted later: only the shown ones count.
        for (T *w : root.findChildren<T *>(name)) {
            // The root is left out of the walk because a window that was never shown counts as
            // hidden, and many tests never show the view. isHidden() is used rather than
            // isVisible() for the same reason: children of an unshown window are not visible, yet
            // not hidden either.
            bool hidden = false;
            for (QWidget *p = w; p && p != &root; p = p->parentWidget())
                hidden = hidden || p->isHidden();
            if (!hidden)
                return w;
        }
        return nullptr;
    }

    // A missing label gives an empty string, so comparing it with an expected text fails cleanly
    // instead of following a null pointer.
    static QString labelText(QWidget &root, const QString &name)
    {
        QLabel *l = find<QLabel>(root, name);
        return l ? l->text() : QString();
    }

private slots:
    // A digit from the keypad carries its own modifier and must still grade, while Ctrl and Alt
    // leave the key alone. The steps are those of a due answer from step 0: 5 leads to step 2 and
    // 4 to step 1.
    void keysGrade_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<qint64>("step"); // -1: unchanged
        QTest::addRow("5") << int(Qt::Key_5) << int(Qt::NoModifier) << true << qint64(2);
        QTest::addRow("keypad 4") << int(Qt::Key_4) << int(Qt::KeypadModifier) << true << qint64(1);
        QTest::addRow("ctrl+5 does nothing") << int(Qt::Key_5) << int(Qt::ControlModifier) << false << qint64(-1);
        QTest::addRow("alt+1 does nothing") << int(Qt::Key_1) << int(Qt::AltModifier) << false << qint64(-1);
        QTest::addRow("6 does nothing") << int(Qt::Key_6) << int(Qt::NoModifier) << false << qint64(-1);
    }
    void keysGrade()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, taken);
        QFETCH(qint64, step);
        Setup t;
        ReviewView &view = t.make({word(QStringLiteral("chat"))});
        view.show();
        // Sends a real key press and release to the view, so the event handling is tested as well;
        // the other tests call handleKey() directly.
        QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const SavedWord w = t.s.onDisk().first();
        // The saved word has a confidence only if the key was taken as a grade.
        QCOMPARE(w.confidence.has_value(), taken);
        if (step < 0)
            QCOMPARE(w.reviewStep, std::nullopt);
        else
            QCOMPARE(w.reviewStep, std::optional<qint64>(step));
    }

    // The key is taken, but neither the count of new words nor that of old ones moves, and the
    // word gets no step. It still has a review date.
    void zeroCountsNothingForANewWord()
    {
        Setup t;
        ReviewView &view = t.make({word(QStringLiteral("chat"))});
        QVERIFY(view.handleKey(Qt::Key_0, Qt::NoModifier));
        QCOMPARE(ReviewDay::doneNew(), 0);
        QCOMPARE(ReviewDay::doneOld(), 0);
        QCOMPARE(t.s.onDisk().first().reviewStep, std::nullopt);
        QVERIFY(t.s.onDisk().first().reviewDue);
    }

    void throwKnownAndUndo()
    {
        Setup t;
        ReviewView &view = t.make({word(QStringLiteral("chat")), word(QStringLiteral("chien"), 1)});
        // Keeping the file's bytes lets the check after the undo catch any trace left behind, not
        // just the archive mark.
        const QByteArray before = t.s.file();
        // Backspace only opens the throw panel; the word is archived when the panel's button is
        // clicked.
        QVERIFY(view.handleKey(Qt::Key_Backspace, Qt::NoModifier));
        view.rebuildNow();
        QPushButton *known = find<QPushButton>(view, QStringLiteral("throwKnown"));
        QVERIFY(known);
        known->click();
        view.rebuildNow();
        QCOMPARE(t.s.onDisk().first().archived, std::optional<QString>(QStringLiteral("known")));
        QPushButton *undo = find<QPushButton>(view, QStringLiteral("undo"));
        QVERIFY(undo);
        undo->click();
        QCOMPARE(t.s.file(), before);
        // The undo offer must be gone after use. The old button may still exist, hidden, which
        // find() ignores.
        view.rebuildNow();
        QVERIFY(!find<QPushButton>(view, QStringLiteral("undo")));
    }

    // The card's meaning line shows a Chinese word's dictionary glosses as
    // the bubble showed them, in every interface language.
    void cardMeaningWithoutDictionaryMarkup_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addRow("French") << "fr";
        QTest::addRow("Russian") << "ru";
        QTest::addRow("English") << "en";
    }
    void cardMeaningWithoutDictionaryMarkup()
    {
        QFETCH(QString, uiLang);
        Setup t;
        // Set before the view is made, so that the card is built in this language from the start.
        t.s.platform->defaults->setString(QStringLiteral("uiLang"), uiLang);
        SavedWord w = old(QStringLiteral("图书馆"), 1);
        w.lang = QStringLiteral("zh");
        // The brackets with the tones are dropped, "CL:" becomes "cl.", the comma becomes " / ",
        // and of the pair 個|个 only the second form stays, which gives "cl. 家 / 个".
        w.definition = QStringLiteral("library; CL:家[jia1],個|个[ge4]");
        w.context = QStringLiteral("我在图书馆看书。");
        w.pinyin = QStringLiteral("tú shū guǎn");
        ReviewView &view = t.make({w});
        // The reveal goes in two steps: the first uncovers the reading, the second, made by Space
        // below, the meaning.
        view.session().advanceReveal();
        view.rebuildNow();
        QVERIFY(view.handleKey(Qt::Key_Space, Qt::NoModifier));
        view.rebuildNow();
        QCOMPARE(labelText(view, QStringLiteral("meaning")), QStringLiteral("library; cl. 家 / 个"));
    }

    // The card and the quick sort show the reading the words table shows:
    // a French or English word's IPA on the data the build makes, a Chinese
    // word's pinyin.
    void readingAsInTheWordsTable_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addRow("French") << "maison" << "fr" << "" << u"/mɛzɔ̃/"_qs;
        QTest::addRow("English") << "library" << "en" << "" << u"/ˈlaɪbɹɛˌɹi/"_qs;
        QTest::addRow("Chinese") << u"图书馆"_qs << "zh" << u"tú shū guǎn"_qs << u"tú shū guǎn"_qs;
    }
    // An empty "kept" means the word carries no reading of its own, so the one shown for French
    // and English must come from the word and its language; the Chinese one is shown as kept. The
    // label is named "pinyin" for all three.
    void readingAsInTheWordsTable()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        Setup t;
        SavedWord w = old(word, 1);
        w.lang = lang;
        w.pinyin = kept;
        ReviewView &view = t.make({w});
        view.session().advanceReveal();
        view.rebuildNow();
        QCOMPARE(labelText(view, QStringLiteral("pinyin")), shown);
        // The quick sort sorts the words kept lately.
        Setup sort;
        // The qualified name is needed because the local string "word" hides the fixture's
        // function.
        SavedWord fresh = ReviewFixture::word(word, 2, lang);
        fresh.pinyin = kept;
        ReviewView &sortView = sort.make({fresh});
        sortView.openQuickSort();
        QVERIFY(sortView.quickSortShown());
        QCOMPARE(labelText(sortView, QStringLiteral("sortReading")), shown);
    }

    void cardShowsWhatTheRevealSays()
    {
        Setup t;
        SavedWord w = old(QStringLiteral("chat"), 1);
        w.context = QStringLiteral("Le chat dort.");
        w.pinyin = QStringLiteral("ʃa");
        WordStore &store = t.s.with({w});
        // Built by hand instead of through make(), but kept in the same member so that it is still
        // destroyed before the store.
        t.view = std::make_unique<ReviewView>(store, *t.s.platform->clock, t.server, t.ai);
        ReviewView &view = *t.view;
        // A learning word: reading and meanings hidden until clicked.
        QVERIFY(!find<QLabel>(view, QStringLiteral("pinyin")));
        QVERIFY(!find<QLabel>(view, QStringLiteral("meaning")));
        view.session().advanceReveal();
        view.rebuildNow();
        QVERIFY(find<QLabel>(view, QStringLiteral("pinyin")));
        // Space performs the next reveal step, the same kind of step as the direct call above.
        QVERIFY(view.handleKey(Qt::Key_Space, Qt::NoModifier));
        view.rebuildNow();
        QCOMPARE(labelText(view, QStringLiteral("meaning")), w.definition);
        // The translation line waits for the server, then says "—" when none comes.
        QCOMPARE(labelText(view, QStringLiteral("translation")), QStringLiteral("…"));
        // With the AI not ready and the server answering nothing, the line has nothing left to
        // wait for and must settle on the dash.
        t.ai.isReady = false;
        // Also guards the next line: first() needs a request in the list, and a failed comparison
        // leaves the test here.
        QCOMPARE(t.server.requests.size(), 1);
        // The fake keeps the request until its callback is called, which is why the waiting "…"
        // could be checked first.
        t.server.requests.first().done(std::nullopt);
        view.rebuildNow();
        QCOMPARE(labelText(view, QStringLiteral("translation")), QStringLiteral("—"));
    }

    // Words kept today come back tomorrow: the empty review offers them now,
    // and one click shows their cards.
    void anEmptyReviewOffersTheNewWords()
    {
        Setup t;
        ReviewView &view = t.make({word(QStringLiteral("chat"), 0.1), word(QStringLiteral("chien"), 0.2),
                                   old(QStringLiteral("loup"), 2, -3)});
        view.rebuildNow();
        QVERIFY(find<QWidget>(view, QStringLiteral("emptyDeck")));
        QPushButton *learn = find<QPushButton>(view, QStringLiteral("reviewNewWords"));
        QVERIFY(learn);
        // The offer counts the two new words and not "loup", which isn't due; otherwise the deck
        // wouldn't have been empty.
        QVERIFY2(learn->text().contains(u'2'), qPrintable(learn->text()));
        learn->click();
        view.rebuildNow();
        QVERIFY(!find<QWidget>(view, QStringLiteral("emptyDeck")));
        const std::optional<SavedWord> card = view.session().current();
        QVERIFY(card);
        // Either new word may come first, so the test doesn't depend on the order of the deck.
        QVERIFY(card->word == QStringLiteral("chat") || card->word == QStringLiteral("chien"));
        QCOMPARE(view.session().deck().size(), 2);
    }

    // Themes sorted in the background land while the offer's button is held
    // down (a press under way; an assistive tool's press lets go of it a
    // moment later): the page waits for the release, and the click counts.
    void aChangeWhileAButtonIsHeldKeepsItsClick()
    {
        Setup t;
        const SavedWord chat = word(QStringLiteral("chat"), 0.1);
        ReviewView &view = t.make({chat, word(QStringLiteral("chien"), 0.2)});
        view.rebuildNow();
        QPushButton *learn = find<QPushButton>(view, QStringLiteral("reviewNewWords"));
        QVERIFY(learn);
        // animateClick() presses the button now and releases it a moment later from the event
        // loop, so the button is still down when the themes arrive.
        learn->animateClick();
        QVERIFY(learn->isDown());
        // Changes the store during the press. Replacing the button at this point would lose the
        // click, since the release would have nothing to act on.
        t.s.store->applyThemes({{chat.id, QStringLiteral("nature")}});
        // Runs the event loop until the release has happened and the cards have replaced the
        // offer; rebuildNow() is left out so that the view picks its own moment.
        QTRY_VERIFY(!find<QWidget>(view, QStringLiteral("emptyDeck")));
        QCOMPARE(view.session().deck().size(), 2);
    }

    void quickSortByKeys()
    {
        Setup t;
        ReviewView &view = t.make({word(QStringLiteral("a"), 3), word(QStringLiteral("b"), 2)});
        view.openQuickSort();
        QVERIFY(view.quickSortShown());
        // A digit with Shift is refused in the quick sort, so it must not sort the first word.
        QVERIFY(!view.handleKey(Qt::Key_1, Qt::ShiftModifier));
        QVERIFY(view.handleKey(Qt::Key_3, Qt::NoModifier));
        QCOMPARE(t.s.onDisk().first().archived, std::optional<QString>(QStringLiteral("useless")));
        QVERIFY(view.handleKey(Qt::Key_Escape, Qt::NoModifier));
        // Escape is taken at once, but the quick sort may close a little later, hence the wait.
        QTRY_VERIFY(!view.quickSortShown());
    }

    // The deck menu's first row is read whole, however narrow the window.
    void deckMenuShowsItsFirstRowWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addRow("a wide window") << 900;
        QTest::addRow("a narrow one") << 420;
    }
    void deckMenuShowsItsFirstRowWhole()
    {
        QFETCH(int, width);
        Setup t;
        SavedWord w = word(QStringLiteral("chat"));
        w.source = QStringLiteral("Le Fabuleux Destin d'Amélie Poulain");
        w.theme = QStringLiteral("nature");
        ReviewView &view = t.make({w});
        view.resize(width, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QComboBox *deck = find<QComboBox>(view, QStringLiteral("deckChoice"));
        QVERIFY(deck);
        QCOMPARE(deck->currentIndex(), 0);
        // The menu has a width only once the layout has run.
        QTRY_VERIFY(deck->width() > 0);
        QStyleOptionComboBox option;
        option.initFrom(deck);
        option.rect = deck->rect();
        // Asks the style for the part of the box left to the text, without the frame and the
        // arrow; the box's full width would let a cut text pass.
        const QRect field =
            deck->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, deck);
        const int text = deck->fontMetrics().horizontalAdvance(deck->itemText(0));
        QVERIFY2(field.width() >= text, qPrintable(QStringLiteral("%1 < %2").arg(field.width()).arg(text)));
    }

    // Each menu of the filter bar shows its chosen row and its widest one
    // whole, in every interface language and with the desktop's font large
    // or small: the field the style leaves inside the frame and beside the
    // arrow holds the text as the menu's font draws it.
    void menusShowTheirRowsWhole_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("width");
        // Seven languages, two font sizes and two widths make 28 rows.
        for (const char *ui : {"fr", "en", "zh", "zh-Hant", "th", "ru", "pl"})
            for (const int points : {9, 16}) {
                QTest::addRow("%s, %d pt, a wide window", ui, points) << QString::fromLatin1(ui) << points << 1400;
                QTest::addRow("%s, %d pt, a narrow one", ui, points) << QString::fromLatin1(ui) << points << 420;
            }
    }
    void menusShowTheirRowsWhole()
    {
        QFETCH(QString, ui);
        QFETCH(int, points);
        QFETCH(int, width);
        const QFont desktop = QApplication::font();
        // The font belongs to the whole application. The guard puts it back even when a check
        // leaves the test early, so later tests are not measured with it, and as it is declared
        // before the setup, the view is gone by then.
        const auto restore = qScopeGuard([desktop] { QApplication::setFont(desktop); });
        QFont font = desktop;
        font.setPointSize(points);
        QApplication::setFont(font);
        Setup t;
        t.s.platform->defaults->setString(QStringLiteral("uiLang"), ui);
        SavedWord w = word(QStringLiteral("chat"));
        w.source = QStringLiteral("Le Fabuleux Destin d'Amélie Poulain");
        w.theme = QStringLiteral("nature");
        SavedWord other = word(QStringLiteral("amour"));
        other.source = QStringLiteral("Vol de nuit");
        other.theme = QStringLiteral("sentiments");
        // The themes and works as the program names them.
        ReviewNeighbours neighbours;
        // The theme and work menus get their rows from these functions, so the real theme names
        // are measured; the emoji in front of a work makes its row wider still.
        neighbours.themeIds = &Themes::ids;
        neighbours.themeLabel = &Themes::tableLabel;
        neighbours.workEmoji = [](const QString &) { return QStringLiteral("🎬"); };
        ReviewView &view = t.make({w, other}, std::move(neighbours));
        view.resize(width, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (const char *name : {"workFilter", "deckChoice", "themeFilter"}) {
            QComboBox *menu = find<QComboBox>(view, QString::fromLatin1(name));
            QVERIFY2(menu, name);
            QTRY_VERIFY(menu->width() > 0);
            QStyleOptionComboBox option;
            option.initFrom(menu);
            option.rect = menu->rect();
            // The row's text is drawn a pixel inside the field on each side.
            const int field = menu->style()
                                  ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu)
                                  .adjusted(1, 0, -1, 0)
                                  .width();
            const QFontMetrics metrics = menu->fontMetrics();
            // Compares widths in pixels and not in characters, as scripts differ. The empty start
            // measures 0, so the first row with text replaces it.
            QString widest;
            for (int i = 0; i < menu->count(); ++i)
                if (metrics.horizontalAdvance(menu->itemText(i)) > metrics.horizontalAdvance(widest))
                    widest = menu->itemText(i);
            // If the widest row fits, every row does. The chosen row is checked by itself so that
            // a failure names the text the user sees first.
            for (const QString &text : {menu->currentText(), widest}) {
                const int needed = metrics.horizontalAdvance(text);
                QVERIFY2(field >= needed,
                         qPrintable(QStringLiteral("%1: «%2» needs %3, the field holds %4")
                                        .arg(QString::fromLatin1(name), text)
                                        .arg(needed)
                                        .arg(field)));
            }
        }
    }

    // The deck menu's levels read as sentences start: "En cours", not "En Cours".
    void deckMenuLevelsStartWithOneCapital()
    {
        Setup t;
        ReviewView &view = t.make({word(QStringLiteral("chat"))});
        QComboBox *deck = find<QComboBox>(view, QStringLiteral("deckChoice"));
        QVERIFY(deck);
        QStringList rows;
        for (int i = 0; i < deck->count(); ++i)
            rows << deck->itemText(i);
        // The whole row must match, emoji and count included. With a single new word, only
        // "Nouveau" counts 1.
        QVERIFY2(rows.contains(QStringLiteral("🟠 En cours (0)")), qPrintable(rows.join(u'|')));
        QVERIFY2(rows.contains(QStringLiteral("🟡 Ça vient (0)")), qPrintable(rows.join(u'|')));
        QVERIFY2(rows.contains(QStringLiteral("⚪ Nouveau (1)")), qPrintable(rows.join(u'|')));
    }

    void masteryDot()
    {
        Setup t;
        SavedWord w = old(QStringLiteral("chat"), 1, -1);
        WordStore &store = t.s.with({w});
        MasteryDot dot(store);
        // Without a headword the dot has nothing to look up and stays empty.
        QVERIFY(dot.text().isEmpty());
        dot.setProperty("headword", QStringLiteral("chat"));
        // Step 1 reads as "en cours", the same level as in the mastery table.
        QCOMPARE(dot.text(), QStringLiteral("🟠 en cours · 2/6 · demain"));
        // The headword isn't set again after this, so the dot has to follow the store's change by
        // itself, and at once: no event loop runs before the check.
        store.archive(w.id, false);
        QVERIFY(dot.text().isEmpty());
    }
};

QTEST_MAIN(ReviewViewTest)
#include "tst_reviewview.moc"
