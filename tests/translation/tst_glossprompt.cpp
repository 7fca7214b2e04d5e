/*
 * Checks GlossPrompt in three parts: how an AI answer is parsed into glosses, how the prompt is
 * worded, and when a cached answer saves a request. The table-driven slots read their rows from
 * the matching _data slot and call one function per row. The cache tests go through choose()
 * instead, which sends a real request to the environment's fake server and turns the event loop
 * until the end callback has run. The cache and the installed WorkTerms are shared by the whole
 * process, so init() puts both back before each test.
 */
#include "ai/aitestenv.h"
#include "glossprompt.h"
#include "workterms.h"

#include <QTest>

// Lets a table column hold an optional, so that an absent answer can be told from an empty one.
Q_DECLARE_METATYPE(std::optional<QString>)

class GlossPromptTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    // Selects the provider, gives it a key and sets what the fake server answers. It has to run
    // before choose(), and the request counts below refer to this same path.
    void useDeepSeek(const QString &answer)
    {
        env.reset({{"aiProvider", 3}});
        env.secrets->set("deepseek", "k");
        env.server.reply("/ds/chat/completions", 200, chatReply(answer));
    }

    // Runs one choice to its end; the list published, if any.
    std::optional<QStringList> choose(const QString &word, const QString &context, const QString &target)
    {
        // Stays empty unless the list callback runs, so a test can tell "nothing published" from
        // an empty list.
        std::optional<QStringList> published;
        bool finished = false;
        // Both callbacks write to locals by reference, so this function has to wait below for the
        // second one before it reads the result.
        GlossPrompt::choose(
            word, context, target, [&](const QStringList &l) { published = l; }, [&] { finished = true; });
        // The QTRY macros leave with a bare return on failure, which does not compile in a
        // function that returns a value. The void lambda gives them something to return from;
        // after a timeout the test is marked failed and choose() still returns.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(finished, 20000); }();
        return published;
    }

private slots:
    void initTestCase() { env.install(); }
    // Runs before every test and every table row. A cached answer left from one test would spare
    // the next one its request, and the empty WorkTerms removes the hook that a row of prompt()
    // may have installed.
    void init()
    {
        env.reset();
        GlossPrompt::Cache::shared().clear();
        WorkTerms::install({});
    }

    void parse_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QStringList>("items"); // empty: nothing
        // The bar cuts the answer, then each piece loses its numbering.
        QTest::addRow("numbered") << std::optional<QString>("1) manger | 2) dîner") << QStringList{"manger", "dîner"};
        // A line break cuts as well as a bar, and both styles of quotation mark are removed along
        // with the circled digit.
        QTest::addRow("circled and guillemets") << std::optional<QString>("① « manger »\n② “dîner”")
                                                << QStringList{"manger", "dîner"};
        QTest::addRow("dotted numbers and dashes") << std::optional<QString>("1. eat\n- dine\n3.  have a meal")
                                                   << QStringList{"eat", "dine", "have a meal"};
        // Digits go only when they form a list marker: nothing after 1984 or 3D makes one, and the
        // full stop of "etc." stays.
        QTest::addRow("a year kept whole") << std::optional<QString>("1984 | 3D | etc.")
                                           << QStringList{"1984", "3D", "etc."};
        // "12)" is a marker and goes, while the 2 of "2e" belongs to the word.
        QTest::addRow("leading digits of a word stay") << std::optional<QString>("2e | 12) douze")
                                                       << QStringList{"2e", "douze"};
        QTest::addRow("first three") << std::optional<QString>("a|b|c|d") << QStringList{"a", "b", "c"};
        // A blank line voids the whole answer, even the usable first line, since prose follows it.
        QTest::addRow("blank line: nothing") << std::optional<QString>("manger\n\nExplication.") << QStringList{};
        // The limit is 48 characters, and it drops the piece rather than the answer: the 49 x's go
        // and the 48 y's stay.
        QTest::addRow("49 characters dropped")
            << std::optional<QString>(QString(49, 'x') + " | " + QString(48, 'y')) << QStringList{QString(48, 'y')};
        QTest::addRow("all dropped") << std::optional<QString>(QString(60, 'x')) << QStringList{};
        // Well under 48 characters, so it is not length that rejects this text or the pause text
        // below.
        QTest::addRow("error text") << std::optional<QString>("⚠️ Ajoute ta clé") << QStringList{};
        QTest::addRow("pause text") << std::optional<QString>("⏸ pause") << QStringList{};
        QTest::addRow("dash alone") << std::optional<QString>("—") << QStringList{};
        QTest::addRow("absent") << std::optional<QString>() << QStringList{};
        // Both pieces are empty once the marker and the quotation marks are gone, which leaves
        // nothing to return.
        QTest::addRow("only marks") << std::optional<QString>("1) | « »") << QStringList{};
    }
    void parse()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QStringList, items);
        const std::optional<QStringList> out = GlossPrompt::parseTranslationAnswer(answer);
        // An empty items column stands for "no value". The comparison after this one cannot check
        // that by itself, because value_or turns a missing list and an empty one into the same
        // thing.
        QCOMPARE(out.has_value(), !items.isEmpty());
        QCOMPARE(out.value_or(QStringList{}), items);
    }

    void prompt_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("work");
        // Only the beginning of the prompt is compared, so a row may stop wherever its point is
        // made.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("form");
        // The search ignores letter case, but the marks go around the sentence's own spelling:
        // "le" finds "Le".
        QTest::addRow("marked, case kept") << "le" << "Je Le vois." << "en" << ""
                                           << "Phrase : « Je 【le】 vois. »\nTraduis en anglais le mot entre 【 】" << "";
        // The sentence holds "restons", not the lemma "rester", so the form argument is what gets
        // marked.
        QTest::addRow("lemma shown: the sentence's form marked")
            << "rester" << "Nous restons ici." << "en" << ""
            << "Phrase : « Nous 【restons】 ici. »\nTraduis en anglais le mot entre 【 】" << "restons";
        QTest::addRow("form not in the sentence: the word marked")
            << "chat" << "Le chat dort." << "en" << "" << "Phrase : « Le 【chat】 dort. »" << "chats";
        // "chat" occurs only inside "chaton". Part of a longer word does not count, so the
        // sentence goes in without marks.
        QTest::addRow("not found: unmarked") << "chat" << "Le chaton dort." << "zh-Hant" << ""
                                             << "Phrase : « Le chaton dort. »\nTraduis en chinois traditionnel le mot"
                                             << "";
        // "ko" has no French name here and goes in as the bare code. This is also the row that
        // sets a work text; it starts with a space because it is joined straight to the last
        // sentence.
        QTest::addRow("unknown code as it is") << "chat" << "Le chat dort." << "ko" << " Œuvre : X."
                                               << "Phrase : « Le 【chat】 dort. »\nTraduis en ko le mot" << "";
    }
    void prompt()
    {
        QFETCH(QString, word);
        QFETCH(QString, context);
        QFETCH(QString, target);
        QFETCH(QString, work);
        QFETCH(QString, start);
        QFETCH(QString, form);
        // Rows without a work run with no hook at all, as init() left it. The lambda copies the
        // text because the installed terms outlive this call.
        if (!work.isEmpty()) {
            WorkTerms terms;
            terms.translationContext = [work] { return work; };
            WorkTerms::install(terms);
        }
        const QString p = GlossPrompt::prompt(word, context, target, form);
        QVERIFY2(p.startsWith(start), qPrintable(p));
        const QString last = QStringLiteral("Réponds uniquement par les traductions séparées par « | », sans commentaire.");
        // With an empty work the prompt must end exactly on this sentence; otherwise the work's
        // text must be the very last thing.
        QVERIFY(p.endsWith(last + work));
    }

    // One request per target, word and sentence; another sentence or target
    // asks again; an unusable answer is not kept.
    void cacheOneRequest()
    {
        useDeepSeek("1) voir | 2) regarder");
        QCOMPARE(choose("see", "I see it.", "fr"), std::optional<QStringList>(QStringList{"voir", "regarder"}));
        QCOMPARE(choose("see", "I see it.", "fr"), std::optional<QStringList>(QStringList{"voir", "regarder"}));
        QCOMPARE(env.server.requestsTo("/ds/chat/completions").size(), 1);
        // The one request carries the system prompt first and the user prompt second, the latter
        // worded exactly as prompt() words it without a form.
        const QJsonArray messages =
            env.server.requestsTo("/ds/chat/completions").value(0).json().value("messages").toArray();
        QCOMPARE(messages[0].toObject().value("content").toString(), GlossPrompt::kSystemPrompt);
        QCOMPARE(messages[1].toObject().value("content").toString(), GlossPrompt::prompt("see", "I see it.", "fr"));
        // The answers do not matter here, only the count: a new sentence and a new target bring it
        // from 1 to 3.
        choose("see", "I see you.", "fr");
        choose("see", "I see it.", "ja");
        QCOMPARE(env.server.requestsTo("/ds/chat/completions").size(), 3);

        // The blank line makes the parser reject this answer, so choose() ends without publishing.
        // Nothing is stored, and asking twice costs two requests: 3 + 2 = 5.
        env.server.reply("/ds/chat/completions", 200, chatReply("voir\n\nExplication longue."));
        QCOMPARE(choose("look", "I look.", "fr"), std::optional<QStringList>());
        choose("look", "I look.", "fr");
        QCOMPARE(env.server.requestsTo("/ds/chat/completions").size(), 5);
    }

    // Past 300 keys the cache is emptied whole before the next store.
    void cacheEmptied()
    {
        GlossPrompt::Cache &cache = GlossPrompt::Cache::shared();
        // The bound is inclusive, so keys 0 to 300 are stored, 301 in all. The last store still
        // finds 300 keys, which is not past the limit, and empties nothing.
        for (int i = 0; i <= GlossPrompt::Cache::kMaxKeys; ++i)
            cache.store(GlossPrompt::Cache::key("fr", QString::number(i), "s"), {"x"});
        QCOMPARE(cache.size(), 301);
        QVERIFY(cache.find(GlossPrompt::Cache::key("fr", "0", "s")).has_value());
        useDeepSeek("voir");
        // This store finds 301 keys, so it empties the cache first and leaves its own entry alone,
        // hence the size of 1 below.
        QCOMPARE(choose("see", "I see it.", "fr"), std::optional<QStringList>(QStringList{"voir"}));
        QCOMPARE(cache.size(), 1);
        QVERIFY(!cache.find(GlossPrompt::Cache::key("fr", "0", "s")).has_value());
    }
};

// A QCoreApplication is enough: the waits need an event loop but no display. The moc include has
// to follow because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(GlossPromptTest)
#include "tst_glossprompt.moc"
