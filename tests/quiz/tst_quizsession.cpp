/*
 * Runs quiz sessions without a window, over a word store on disk, and checks scores, recorded
 * grades, follow-up requests and the messages of an empty series. Each test builds a Setup, keeps
 * words in its store, then asks it for a session whose first series is already drawn. The
 * session's outgoing calls land in Setup's lists, so a test can count them and play the replies by
 * hand, late or failed. Grades are checked by reading mots.json again, apart from the store's own
 * copy in memory.
 */
#include "quizfixture.h"
#include "quizgrade.h"
#include "quizsession.h"
#include "quizstate.h"
#include "testplatform.h"
#include "wordstore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace QuizFixture;

namespace {

// Finds the stored record of one word. Ids are compared as QUuid values, so their spelling in the
// file, with or without braces, makes no difference. An empty object means that the file did not
// open, was not a JSON array or holds no such id.
QJsonObject onDisk(const QString &path, const QUuid &id)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).array())
        if (QUuid::fromString(v.toObject().value("id").toString()) == id)
            return v.toObject();
    return {};
}

} // namespace

// One quiz screen's state over a real store in a fresh folder: answering,
// grading into mots.json, and the follow-ups of an answer.
class QuizSessionTest : public QObject
{
    Q_OBJECT

    struct Setup
    {
        TestPlatform platform;
        // Built in the constructor body, because path() asks the platform for its data folder and
        // the platform must be installed first.
        std::unique_ptr<WordStore> store;
        // Shared with the session: practisingAListRestarts changes it from outside and expects the
        // session to follow. Tests declare Setup before the session, so the session is destroyed
        // first.
        QuizState state;
        QStringList usage;
        QList<std::pair<QStringList, QString>> spoken;
        // Replies that the session still waits for. Calling one plays the translator's answer, and
        // std::nullopt plays a failed translation.
        QList<std::function<void(std::optional<QString>)>> translations;
        QList<std::pair<QString, std::function<void(QList<QuizExample>)>>> related;

        Setup()
        {
            platform.install();
            store = std::make_unique<WordStore>(path());
        }
        QString path() const { return Platform::get().dataDir + QStringLiteral("/mots.json"); }
        // Call it before session(), which draws the first series from the words kept by then.
        void keep(const QList<SavedWord> &words)
        {
            for (const SavedWord &w : words)
                store->add(w);
        }
        std::unique_ptr<QuizSession> session(int mode)
        {
            QuizSession::Services s;
            s.store = store.get();
            s.defaults = platform.defaults.get();
            // The lambdas hold `this`, so Setup must outlive the session and stay at its address.
            // This one reads the store when it is called, not when the session is made.
            s.sources = [this](QuizRandom &random) {
                QuizSources src = sources(store->words(), random);
                auto money = std::make_shared<FakeMoney>();
                money->rates.insert(QStringLiteral("USD"), 1.25);
                src.money = money;
                src.defaults = platform.defaults.get();
                return src;
            };
            s.bumpUsage = [this](const QString &c) { usage << c; };
            s.speakSequence = [this](const QStringList &t, const QString &l) { spoken.append({t, l}); };
            s.translateSentence = [this](const SavedWord &, std::function<void(std::optional<QString>)> done) {
                translations << done;
            };
            s.relatedWords = [this](const QString &c, bool, std::function<void(QList<QuizExample>)> done) {
                related.append({c, done});
            };
            auto session = std::make_unique<QuizSession>(mode, state, s, std::make_unique<QuizRandom>(42));
            // Callers get a session with its questions drawn, so current() can be used at once.
            session->newSeries();
            return session;
        }
    };

    // Five Chinese words, all of two characters, so a meaning question finds enough wrong options
    // of the same language and length. Only 大家 has a sentence, which aLateTranslationIsDropped
    // relies on.
    static QList<SavedWord> chineseWords()
    {
        return {kept("大家", "zh", "everyone", QStringLiteral("大家好。")), kept("你好", "zh", "hello"),
                kept("天天", "zh", "every day"), kept("人家", "zh", "household"), kept("好人", "zh", "good person")};
    }

    // The current row's kept words give a series of `mode` no question, and
    // the screen says the row's message.
    static void emptySeriesSays(int mode)
    {
        // The calling test needs a data table with these two columns. A failed check returns from
        // this helper only, so callers should do nothing after it.
        QFETCH(QList<SavedWord>, words);
        QFETCH(QString, message);
        Setup s;
        s.keep(words);
        auto session = s.session(mode);
        QVERIFY(session->questions().isEmpty());
        QCOMPARE(session->emptyMessage(), message);
    }

private slots:
    void aSecondAnswerChangesNothing()
    {
        Setup s;
        s.keep(chineseWords());
        auto session = s.session(2);
        QVERIFY(session->current());
        const int right = session->current()->correct;
        session->answer(right);
        // A different option of the four: with `right` at 3, (3 + 1) % 4 wraps to 0. Score,
        // answer, usage count and speech must all stay as the first answer left them.
        session->answer((right + 1) % 4);
        QCOMPARE(session->score(), 1);
        QCOMPARE(session->answered(), std::optional<int>(right));
        QCOMPARE(s.usage, QStringList{"entraînement sens"});
        QCOMPARE(s.spoken.size(), 1);
    }

    void dontKnowIsWrongYetBringsTheFollowUps()
    {
        Setup s;
        // One-character words, each with a sentence, so both follow-ups are asked.
        QList<SavedWord> words;
        // The size is read before the word is added, so the meanings run from "meaning 0" to
        // "meaning 4" and no two options look alike.
        for (const char *c : {"学", "生", "字", "大", "家"})
            words << kept(QString::fromUtf8(c), "zh", QStringLiteral("meaning %1").arg(words.size()),
                          QStringLiteral("我们") + QString::fromUtf8(c) + QStringLiteral("天天"));
        s.keep(words);
        auto session = s.session(2);
        QVERIFY(session->current());
        // -1 is the answer "don't know": it counts as an answer and bumps the usage, but matches
        // no option.
        session->answer(-1);
        QCOMPARE(session->score(), 0);
        QCOMPARE(s.usage.size(), 1);
        QCOMPARE(s.translations.size(), 1);
        QCOMPARE(s.related.size(), 1);
        // Related words are asked for the right option, since "don't know" chose none.
        QCOMPARE(s.related.first().first, session->current()->options.at(session->current()->correct).text);
        // A right answer in the meaning quiz counts on the word; "don't know" does not.
        QCOMPARE(s.store->words().first().meaningOK.value_or(0), 0);
        // The example words: a two-character word, then a four-character one.
        s.related.first().second({{"1", "一二三四", "", ""}, {"2", "我们", "wo3 men5", "we"}, {"3", "天天天天", "", ""}});
        // Three examples went in with lengths 4, 2 and 4. The two-character one moves to the
        // front, the first four-character one follows, and 天天天天 is dropped.
        QCOMPARE(session->examples().size(), 2);
        QCOMPARE(session->examples().at(0).word, QStringLiteral("我们"));
        QCOMPARE(session->examples().at(1).word, QStringLiteral("一二三四"));
        // A failed translation ends as a dash, so the screen can tell it from one still awaited,
        // which has no value.
        s.translations.first()(std::nullopt);
        QCOMPARE(session->sentenceMeaning(), std::optional<QString>(QStringLiteral("—")));
    }

    void gradesReachTheFile_data()
    {
        // Positions count the buttons from 0, while the file stores the grade. The four grades are
        // 1, 3, 4 and 5, so a grade is not simply the position plus one.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("grade");
        QTest::addRow("À revoir") << 0 << 1;
        QTest::addRow("Difficile") << 1 << 3;
        QTest::addRow("Bien") << 2 << 4;
        QTest::addRow("Facile") << 3 << 5;
    }
    void gradesReachTheFile()
    {
        QFETCH(int, position);
        QFETCH(int, grade);
        Setup s;
        s.keep(chineseWords());
        auto session = s.session(2);
        // Taken before grading, because grade() moves on and current() is then another question.
        const QUuid id = session->current()->wordID;
        session->answer(session->current()->correct);
        session->grade(position);
        // Read straight after grade(), with no wait: the grade must be in the file by the time the
        // call returns.
        const QJsonObject o = onDisk(s.path(), id);
        QCOMPARE(o.value("confidence").toInt(), grade);
        QCOMPARE(o.value("reviews").toInt(), 1);
        QVERIFY(o.value("reviewDue").toDouble() > RefDate::now());
        QCOMPARE(session->index(), 1);
        QCOMPARE(session->answered(), std::nullopt);
    }

    void withoutSelfGradingTheProgramGrades_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("grade");
        QTest::addRow("right: Bien") << true << 4;
        QTest::addRow("wrong: À revoir") << false << 1;
    }
    void withoutSelfGradingTheProgramGrades()
    {
        QFETCH(bool, right);
        QFETCH(int, grade);
        Setup s;
        s.platform.defaults->setBool(QStringLiteral("quizSelfGrade"), false);
        s.keep(chineseWords());
        auto session = s.session(2);
        const QUuid id = session->current()->wordID;
        const int correct = session->current()->correct;
        session->answer(right ? correct : (correct + 1) % 4);
        // A right answer must propose position 2, stored as 4, and a miss position 0, stored as 1.
        session->grade(session->proposedPosition());
        QCOMPARE(onDisk(s.path(), id).value("confidence").toInt(), grade);
        QCOMPARE(session->missedComesBack(), !right);
    }

    // Only a miss graded "À revoir" comes back in the series.
    void whatComesBack_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("comesBack");
        QTest::addRow("miss, À revoir") << false << 0 << true;
        QTest::addRow("right, yet À revoir") << true << 0 << false;
        QTest::addRow("miss, Difficile") << false << 1 << false;
    }
    void whatComesBack()
    {
        QFETCH(bool, right);
        QFETCH(int, position);
        QFETCH(bool, comesBack);
        Setup s;
        s.keep(chineseWords());
        auto session = s.session(2);
        const int correct = session->current()->correct;
        session->answer(right ? correct : (correct + 1) % 4);
        session->grade(position);
        QCOMPARE(session->missedComesBack(), comesBack);
    }

    // A position outside the grade buttons grades nothing, and the series goes on.
    void positionsOutsideTheButtons_data()
    {
        QTest::addColumn<int>("position");
        QTest::addRow("before the first") << -1;
        QTest::addRow("one past the last") << QuizGrade::kCount;
    }
    void positionsOutsideTheButtons()
    {
        QFETCH(int, position);
        Setup s;
        s.keep(chineseWords());
        auto session = s.session(2);
        const QUuid id = session->current()->wordID;
        session->answer(session->current()->correct);
        session->grade(position);
        const QJsonObject o = onDisk(s.path(), id);
        // The record must exist first: on an empty object the two checks below would pass without
        // proving anything.
        QVERIFY(!o.isEmpty());
        QVERIFY(!o.contains("confidence"));
        QVERIFY(!o.contains("reviews"));
        QCOMPARE(session->index(), 1);
    }

    void aConversionRecordsNothing()
    {
        Setup s;
        s.keep(chineseWords());
        // The whole file is compared byte for byte at the end, so a change to any field of any
        // word shows.
        const QByteArray before = [&] {
            QFile f(s.path());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        auto session = s.session(3);
        QVERIFY(session->current());
        QVERIFY(!session->currentWord());
        // One entry for each grade button, all empty: with no word behind the question there is no
        // next review to announce.
        QCOMPARE(session->gradeWaits(), QStringList(4, QString()));
        // A miss, graded "À revoir": nothing is put back on the ladder.
        session->answer((session->current()->correct + 1) % 4);
        session->grade(0);
        QFile f(s.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(s.translations.isEmpty());
        QCOMPARE(s.usage, QStringList{"entraînement conversions"});
        // In the meaning quiz the same miss at position 0 does come back; here no kept word could.
        QVERIFY(!session->missedComesBack());
    }

    void aLateTranslationIsDropped()
    {
        Setup s;
        s.keep(chineseWords());
        auto session = s.session(2);
        // The word with a sentence is asked somewhere in the series.
        int asked = 0;
        // Stops on the answered question that asked for a translation, without grading it. Other
        // questions are passed with -1, which records nothing. The limit of 10 keeps the loop
        // finite if no translation is ever asked.
        while (session->current() && s.translations.isEmpty() && asked < 10) {
            session->answer(0);
            if (s.translations.isEmpty())
                session->grade(-1);
            ++asked;
        }
        QCOMPARE(s.translations.size(), 1);
        session->grade(-1);
        // The reply arrives after the session has moved on. It belongs to the question left
        // behind, so it must not appear under the present one.
        s.translations.first()(QStringLiteral("Bonjour à tous."));
        QCOMPARE(session->sentenceMeaning(), std::nullopt);
    }

    // A kept character asked through its hint word: the question is about
    // another word, so no grade moves the character.
    void aDemoHintWordRecordsNothing()
    {
        Setup s;
        s.keep({kept("学", "zh", "to learn")});
        auto session = s.session(4);
        QVERIFY(session->current());
        QCOMPARE(session->current()->prompt, QStringLiteral("学生"));
        QVERIFY(!session->currentWord());
        session->answer(session->current()->correct);
        // Position 3 would store grade 5 for a question about a kept word. Both the store in
        // memory and the file must stay without a review.
        session->grade(3);
        QCOMPARE(s.store->words().first().reviews, std::nullopt);
        QVERIFY(!onDisk(s.path(), s.store->words().first().id).contains("reviews"));
    }

    void practisingAListRestarts()
    {
        Setup s;
        s.keep(chineseWords());
        auto session = s.session(2);
        session->answer(0);
        session->grade(-1);
        QCOMPARE(session->index(), 1);
        // Only the shared state is told, not the session, which must restart by itself. The
        // question passed above makes the return from index 1 to 0 visible.
        s.state.practise({s.store->words().first().id});
        QCOMPARE(session->index(), 0);
        // Only that word is asked; its distractors still come from every kept word.
        QCOMPARE(session->questions().size(), 1);
        QCOMPARE(session->questions().first().wordID, s.store->words().first().id);
        session->allWords();
        QVERIFY(session->questions().size() > 1);
        QCOMPARE(s.state.ids(), std::nullopt);
    }

    // With no meaning question to ask, the screen says what is missing: the
    // wrong options are kept words of the same language and length.
    void whatAnEmptyMeaningSeriesLacks_data()
    {
        QTest::addColumn<QList<SavedWord>>("words");
        QTest::addColumn<QString>("message");
        const QString missing = QStringLiteral("Il faut 4 mots gardés (☆) de la même langue et de la même longueur "
                                               "pour s'entraîner au sens : il en manque encore %1.");
        // The largest group of one language and one length counts: 大家 and 你好 make two, so 4 - 2 =
        // 2 are missing. 天 has another length, and the French words differ in length from each
        // other.
        QTest::addRow("five words, two of each length")
            << QList<SavedWord>{kept("大家", "zh", "everyone"), kept("你好", "zh", "hello"), kept("天", "zh", "sky"),
                                kept("maison", "fr", "house"), kept("chat", "fr", "cat")}
            << missing.arg(2);
        QTest::addRow("three of one language, one of another")
            << QList<SavedWord>{kept("大家", "zh", "everyone"), kept("你好", "zh", "hello"),
                                kept("天天", "zh", "every day"), kept("maison", "fr", "house")}
            << missing.arg(1);
        QTest::addRow("none") << QList<SavedWord>{} << missing.arg(4);
        // Four words of one length are enough in number, so the count is not the trouble. Their
        // meanings are empty or only point to another word, which gives the other message.
        QTest::addRow("enough words, no meaning to ask")
            << QList<SavedWord>{kept("大家", "zh", "variant of 大家"), kept("你好", "zh", "see 你好"),
                                kept("天天", "zh", ""), kept("人家", "zh", "used in 人家")}
            << QStringLiteral("Tes mots gardés n'ont pas encore de sens à demander : garde-les avec leur "
                              "traduction, ou choisis « Tous mes mots ».");
    }
    void whatAnEmptyMeaningSeriesLacks()
    {
        emptySeriesSays(2);
    }

    // With no demo question to ask, the screen tells a learner who keeps
    // Chinese words that none of them can be asked yet, and only one who
    // keeps none that the demo needs some.
    void whatAnEmptyDemoSeriesLacks_data()
    {
        QTest::addColumn<QList<SavedWord>>("words");
        QTest::addColumn<QString>("message");
        const QString none = QStringLiteral("Pour cette démo, il faut des mots chinois gardés (☆).");
        const QString notYet =
            QStringLiteral("Aucun de tes mots chinois gardés ne peut encore être demandé dans cette démo.");
        // A Chinese word archived as useless no longer counts as kept, so its row expects the same
        // message as an empty store.
        SavedWord useless = kept("学", "zh", "to learn");
        useless.archived = QStringLiteral("useless");
        QTest::addRow("no word") << QList<SavedWord>{} << none;
        QTest::addRow("French words only")
            << QList<SavedWord>{kept("maison", "fr", "house"), kept("chat", "fr", "cat")} << none;
        QTest::addRow("a Chinese word thrown as useless") << QList<SavedWord>{useless} << none;
        // One Chinese word is enough for the second message, whatever French words stand beside
        // it.
        QTest::addRow("Chinese words the dictionary lacks")
            << QList<SavedWord>{kept("鼹鼠", "zh", "mole"), kept("maison", "fr", "house")} << notYet;
    }
    void whatAnEmptyDemoSeriesLacks()
    {
        emptySeriesSays(4);
    }
};

// No widget is made, so a core application is enough. The .moc include must stay below the class,
// because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(QuizSessionTest)
#include "tst_quizsession.moc"
