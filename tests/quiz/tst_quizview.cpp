/*
 * Checks the quiz screen through real key events and the texts of its widgets. Setup shows a
 * QuizView in a window over a store of four words; tests send it keys, then read the result from
 * the session, the store or labels found by object name. The key tests depend on the order of
 * events: a first key answers, and only a fresh press after it grades or moves on. The remaining
 * tests skip the view and check the verdict, label, title and note functions, the end screen and
 * the mode bar directly.
 */
#include "quizcard.h"
#include "quizend.h"
#include "quizfixture.h"
#include "quizresult.h"
#include "quizstate.h"
#include "quizview.h"
#include "reviewmodebar.h"
#include "reviewpage.h"
#include "testplatform.h"
#include "wordstore.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace QuizFixture;

// The quiz screen's keys and texts on the real widgets, offscreen.
class QuizViewTest : public QObject
{
    Q_OBJECT

    struct Setup
    {
        TestPlatform platform;
        std::unique_ptr<WordStore> store;
        QuizState state;
        // Declared after the store and the state, so it is destroyed before them and takes the
        // view, its child, along while both still exist.
        QWidget window;
        QuizView *view = nullptr;
        QStringList spoken;

        // `keys` holds the four grade keys, from the first button to the last. They are stored
        // before the view is made, so the view finds them whenever it reads them.
        explicit Setup(const QString &keys = QStringLiteral("cvbn"), int mode = 2)
        {
            platform.install();
            platform.defaults->setString(QStringLiteral("quizKeys"), keys);
            store = std::make_unique<WordStore>(Platform::get().dataDir + QStringLiteral("/mots.json"));
            // Four words of one language and one length, just enough for a meaning question with
            // four options. None has a sentence.
            for (const SavedWord &w : {kept("大家", "zh", "everyone"), kept("你好", "zh", "hello"),
                                       kept("天天", "zh", "every day"), kept("人家", "zh", "household")})
                store->add(w);
            QuizView::Services s;
            s.session.store = store.get();
            s.session.defaults = platform.defaults.get();
            s.session.sources = [this](QuizRandom &random) {
                QuizSources src = sources(store->words(), random);
                src.money = std::make_shared<FakeMoney>();
                src.defaults = platform.defaults.get();
                return src;
            };
            s.speak = [this](const QString &t, const QString &) { spoken << t; };
            view = new QuizView(mode, state, s, std::make_unique<QuizRandom>(8), &window);
            window.resize(900, 700);
            window.show();
        }
        QuizSession &session() { return view->session(); }
        // Qt's codes for letters are those of the capitals, hence toUpper(): "c" gives Key_C, and
        // "4" gives Key_4 unchanged. `text` must not be empty. The event goes to the window itself
        // and is handled before the call returns, so a test can check the result on its next line.
        void key(const QString &text, bool press = true, bool repeat = false)
        {
            const int code = text == u" " ? int(Qt::Key_Space) : int(text.toUpper().at(0).unicode());
            QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, code, Qt::NoModifier, text, repeat);
            QApplication::sendEvent(&window, &e);
        }
        // The release matters: a key still held down must not act a second time, so two actions
        // need two full taps.
        void tap(const QString &text)
        {
            key(text, true);
            key(text, false);
        }
        // 0 means that the word has no review yet, -1 that the store has no such word. A test
        // expecting 0 therefore also proves that the word is there.
        int reviews(const QUuid &id) const
        {
            for (const SavedWord &w : store->words())
                if (w.id == id)
                    return int(w.reviews.value_or(0));
            return -1;
        }
        // The last grade of the word, with the same two results as reviews(): 0 for none and -1
        // for an unknown id.
        int confidence(const QUuid &id) const
        {
            for (const SavedWord &w : store->words())
                if (w.id == id)
                    return int(w.confidence.value_or(0));
            return -1;
        }
    };

private slots:
    void aHeldKeyAnswersOnceAndGradesNothing()
    {
        // With these keys "4" both picks the fourth option and grades "Facile", so a held key
        // could do both at once.
        Setup s(QStringLiteral("1234"));
        QVERIFY(s.session().current());
        const QUuid id = s.session().current()->wordID;
        // A held key as some platforms send it: one real press, then repeated releases and
        // presses, then the real release. Only the first event may act; a repeated release must
        // not pass for letting the key go.
        s.key("4");
        s.key("4", true, true);
        s.key("4", false, true);
        s.key("4", true, true);
        s.key("4", false);
        // Options count from 0, so key "4" is option 3.
        QCOMPARE(s.session().answered(), std::optional<int>(3));
        QCOMPARE(s.session().index(), 0);
        QCOMPARE(s.reviews(id), 0);
        // Pressed again, after the result showed: "Facile".
        s.tap("4");
        QCOMPARE(s.reviews(id), 1);
        QCOMPARE(s.confidence(id), 5);
        QCOMPARE(s.session().index(), 1);
    }

    void gradeKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("grade");
        QTest::addRow("c") << "c" << 1;
        QTest::addRow("v") << "v" << 3;
        QTest::addRow("b") << "b" << 4;
        QTest::addRow("n") << "n" << 5;
        QTest::addRow("1") << "1" << 1;
        QTest::addRow("2") << "2" << 3;
        QTest::addRow("3") << "3" << 4;
        QTest::addRow("4") << "4" << 5;
    }
    void gradeKeys()
    {
        QFETCH(QString, key);
        QFETCH(int, grade);
        Setup s(QStringLiteral("cvbn"));
        const QUuid id = s.session().current()->wordID;
        // The answer comes from another digit than the key under test, so the grade can only come
        // from the second tap. The answer may be right or wrong: the key alone decides the grade.
        s.tap(key == u"1" ? QStringLiteral("2") : QStringLiteral("1"));
        QVERIFY(s.session().answered());
        s.tap(key);
        QCOMPARE(s.confidence(id), grade);
        QCOMPARE(s.reviews(id), 1);
    }

    void dontKnowKeys_data()
    {
        // The two digits on either side of the option keys 1 to 4.
        QTest::addColumn<QString>("key");
        QTest::addRow("0") << "0";
        QTest::addRow("5") << "5";
    }
    void dontKnowKeys()
    {
        QFETCH(QString, key);
        Setup s;
        s.tap(key);
        QCOMPARE(s.session().answered(), std::optional<int>(-1));
        QCOMPARE(s.session().score(), 0);
        // The verdict is the shrug, the right tile green.
        auto *verdict = s.window.findChild<QLabel *>(QStringLiteral("verdict"));
        QTRY_VERIFY(verdict);
        QVERIFY(verdict->text().startsWith(QStringLiteral("🤷 ")));
    }

    void spaceOnTheEndStartsANewSeries()
    {
        Setup s;
        const qsizetype total = s.session().questions().size();
        QVERIFY(total > 0);
        for (qsizetype i = 0; i < total; ++i) {
            // "1" answers with the first option, right or not, and Space leaves the answered
            // question. After `total` rounds the series is at its end.
            s.tap("1");
            s.tap(" ");
        }
        QVERIFY(s.session().atEnd());
        // Searched again until it appears or the time runs out, as the end screen may be built
        // only once events are processed.
        QTRY_VERIFY(s.window.findChild<QPushButton *>(QStringLiteral("again")));
        s.tap(" ");
        QVERIFY(!s.session().atEnd());
        QCOMPARE(s.session().index(), 0);
        QCOMPARE(s.session().score(), 0);
    }

    void keysLeaveTextFieldsAlone()
    {
        Setup s;
        auto *field = new QLineEdit(&s.window);
        field->show();
        field->setFocus();
        // Without a field in focus this key would pick the first option. Here the digit must land
        // in the field and the question stay unanswered.
        QTest::keyClick(field, '1');
        QCOMPARE(s.session().answered(), std::nullopt);
        QCOMPARE(field->text(), QStringLiteral("1"));
    }

    // A button that has the focus (a tab of the window clicked last) would
    // take Space for a click and restart the series: the quiz keys come first.
    void quizKeysComeBeforeTheFocusedButton()
    {
        Setup s;
        auto *tab = new QPushButton(QStringLiteral("Le sens"), &s.window);
        int clicks = 0;
        connect(tab, &QPushButton::clicked, tab, [&clicks] { ++clicks; });
        tab->show();
        s.window.activateWindow();
        // Focus reaches a widget only in an active window; before that, focusWidget() could be
        // null and the clicks below would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        tab->setFocus();
        QCOMPARE(QApplication::focusWidget(), tab);
        // Sent to the focused button, as a real key press would be, so the quiz has to take the
        // key before the button does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QCOMPARE(s.session().answered(), std::optional<int>(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(s.session().index(), 1);
        // Space normally clicks a focused QPushButton, so a count of 0 proves that the key did not
        // reach it.
        QCOMPARE(clicks, 0);
    }

    // "Presque !" only for a wrong option near the right one.
    void verdictOfAWrongOption_data()
    {
        QTest::addColumn<QuizOption>("right");
        QTest::addColumn<QuizOption>("chosen");
        QTest::addColumn<QString>("verdict");
        const auto option = [](const char *text, const char *pinyin, const char *meaning) {
            return QuizOption{QString::fromUtf8(text), QString::fromUtf8(pinyin), QString::fromUtf8(meaning),
                              QString(), QString(), QString()};
        };
        // 大家 and 人家 share 家, which is enough for "Presque !" although sound and meaning differ.
        QTest::addRow("a character shared") << option("大家", "dàjiā", "everyone") << option("人家", "rénjiā", "household")
                                            << "Presque ! 人家 rénjiā = household";
        // No character is shared, but mā and mǎ are both "ma" once the tones are taken away.
        QTest::addRow("the sound but its tones") << option("妈", "mā", "mother") << option("马", "mǎ", "horse")
                                                 << "Presque ! 马 mǎ = horse";
        QTest::addRow("nothing in common") << option("大家", "dàjiā", "everyone") << option("天天", "tiāntiān", "every day")
                                           << "✗ Non : 天天 tiāntiān = every day";
        // maison and raison differ in one letter. With no pinyin, the text goes straight from the
        // word to its meaning.
        QTest::addRow("one letter off") << option("maison", "", "house") << option("raison", "", "reason")
                                        << "Presque ! raison = reason";
        QTest::addRow("another word") << option("maison", "", "house") << option("voiture", "", "car")
                                       << "✗ Non : voiture = car";
    }
    void verdictOfAWrongOption()
    {
        QFETCH(QuizOption, right);
        QFETCH(QuizOption, chosen);
        QFETCH(QString, verdict);
        QuizCardInput in;
        in.q.options = {right, chosen};
        in.q.correct = 0;
        // Option 1 is the chosen one and option 0 the right one. The verdict names the chosen
        // word, so the learner sees what the wrong pick means.
        in.answered = 1;
        QCOMPARE(QuizResult::verdict(in), verdict);
    }

    void pickLabel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("label");
        QTest::addRow("0") << 2 << 0 << "Répétition espacée";
        QTest::addRow("1") << 2 << 1 << "Souvent gardés";
        QTest::addRow("2") << 2 << 2 << "Les plus fragiles";
        // A pick outside 0 to 2, above or below, falls back to the label of 0.
        QTest::addRow("5 picks as 0") << 2 << 5 << "Répétition espacée";
        QTest::addRow("-1") << 2 << -1 << "Répétition espacée";
        // Conversions have one label of their own: pick 1 would say "Souvent gardés" in mode 2.
        QTest::addRow("conversions") << 3 << 1 << "Unités et monnaies";
    }
    void pickLabel()
    {
        QFETCH(int, mode);
        QFETCH(int, pick);
        QFETCH(QString, label);
        QCOMPARE(QuizCard::pickLabel(mode, pick), label);
    }

    void endNote_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("comesBack");
        QTest::addColumn<QString>("note");
        QTest::addRow("perfect") << 10 << false << "Parfait !";
        QTest::addRow("a miss graded À revoir") << 9 << true << "Les mots ratés reviennent dans 10 min dans Ruzera.";
        // Nothing was put back for review, so a promise that missed words return would be false
        // and the note stays empty.
        QTest::addRow("a miss graded nothing") << 9 << false << "";
    }
    void endNote()
    {
        QFETCH(int, score);
        QFETCH(bool, comesBack);
        QFETCH(QString, note);
        QCOMPARE(QuizEnd::note(score, 10, comesBack), note);
    }

    // The end screen's score carries the series' own mark, not the meaning's.
    void endScoreCarriesTheSeriesMark_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("score");
        QTest::addRow("the meaning") << 2 << "🎯 7 / 10";
        QTest::addRow("the sound") << 1 << "🔊 7 / 10";
        QTest::addRow("conversions") << 3 << "🧮 7 / 10";
    }
    void endScoreCarriesTheSeriesMark()
    {
        QFETCH(int, mode);
        QFETCH(QString, score);
        // Installed before the end screen is built and kept alive until the test ends.
        TestPlatform platform;
        platform.install();
        QuizEnd end(mode, 7, 10, false, [] {});
        QLabel *label = end.findChild<QLabel *>(QStringLiteral("score"));
        QVERIFY(label);
        QCOMPARE(label->text(), score);
    }

    void promptTitle_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addRow("one character") << 1 << "学" << "🔊 Quel caractère entends-tu ?";
        // An empty prompt is treated as a single character.
        QTest::addRow("empty") << 1 << "" << "🔊 Quel caractère entends-tu ?";
        QTest::addRow("two characters") << 1 << "学生" << "🔊 Quel mot entends-tu ?";
        // The demo asks for a word even when the prompt is one character, unlike mode 1 above.
        QTest::addRow("demo") << 4 << "学" << "🔊 Quel mot entends-tu ?";
        QTest::addRow("conversions") << 3 << "1 斤" << "🧮 Combien ça fait ?";
        QTest::addRow("meaning") << 7 << "x" << "🎯 Quel mot veut dire…";
    }
    void promptTitle()
    {
        QFETCH(int, mode);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QCOMPARE(QuizCard::promptTitle(mode, prompt), title);
    }

    void modeBarSelectsItsTab()
    {
        ReviewModeBar bar(0);
        auto *cards = bar.findChild<QPushButton *>(QStringLiteral("mode0"));
        QVERIFY(cards && cards->property("selected").toBool());
        QSignalSpy chosen(&bar, &ReviewModeBar::modeChosen);
        bar.findChild<QPushButton *>(QStringLiteral("mode3"))->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(bar.mode(), 3);
        // No tab has number 9, so the bar must show none as selected rather than fall back to the
        // first.
        ReviewModeBar none(9);
        for (QPushButton *b : none.findChildren<QPushButton *>())
            QVERIFY(!b->property("selected").toBool());
    }

    // The word demo over kept Chinese words none of which it can ask (the
    // small dictionary has no word sounding like them) says so in the
    // interface's language, not that kept Chinese words are missing.
    void demoWithNothingToAskSaysWhy_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("message");
        QTest::addRow("fr") << "fr"
                            << "Aucun de tes mots chinois gardés ne peut encore être demandé dans cette démo.";
        QTest::addRow("en") << "en" << "None of your kept Chinese words can be asked in this demo yet.";
        QTest::addRow("zh-Hant") << "zh-Hant" << "你收藏的中文單字暫時還沒有能在這個示範裡提問的。";
    }
    void demoWithNothingToAskSaysWhy()
    {
        QFETCH(QString, ui);
        QFETCH(QString, message);
        Setup s(QStringLiteral("cvbn"), 4);
        // The view has already drawn a series by now. Starting a new one must take up the changed
        // language without building the view again.
        s.platform.defaults->setString(QStringLiteral("uiLang"), ui);
        s.session().newSeries();
        QVERIFY(s.session().questions().isEmpty());
        QStringList shown;
        for (const QLabel *l : s.window.findChildren<QLabel *>(QStringLiteral("emptyMessage")))
            shown << l->text();
        // One matching label is enough, since a label from the earlier series may still be in the
        // window. On failure the texts found are printed, joined by "|".
        QVERIFY2(shown.contains(message), qPrintable(shown.join(u'|')));
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(QuizViewTest)
#include "tst_quizview.moc"
