/*
 * Checks the prompts for explaining a concept, a word's origin or a word in its sentence, and the
 * requests that carry them to a cloud or local model. The prompt tests compare strings without
 * sending anything; the request tests script the server, run a task through waitFor() and then
 * read back what was sent. Local-model tests must first probe the server successfully, because the
 * probe is what makes that model available to the tasks. The expected texts are French unless a
 * test sets another interface language after the reset.
 */
#include "aiprompts.h"
#include "answerlanguage.h"
#include "localmodel.h"
#include "aitestenv.h"
#include "cedict.h"
#include "wordtasks.h"

class WordTasksTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    // The school-level paragraph for a French interface. conceptGolden needs it word for word at
    // the end of its prompt, and conceptBlocks checks the ending of its prompts against it.
    static QString tail()
    {
        return QStringLiteral(
            "\nSi le texte parle d'un niveau scolaire (grade, year, 年級, classe…), donne l'équivalent dans le système de "
            "la France (CP… CM2, 6ᵉ… 3ᵉ, seconde, première, terminale) avec l'âge (ex. eighth grade ≈ 4ᵉ, 13 ans).");
    }

    // Starts a task and runs the event loop until its callback fires, for at most 20 seconds. A
    // timeout gives the text "(no answer)", so a task that never answers can't be mistaken for one
    // that answered nullopt.
    std::optional<QString> waitFor(const std::function<void(Grammar::TaskAnswer)> &task)
    {
        std::optional<std::optional<QString>> out;
        task([&out](std::optional<QString> a) { out = std::move(a); });
        if (!QTest::qWaitFor([&out] { return out.has_value(); }, 20000))
            return QStringLiteral("(no answer)");
        return *out;
    }

private slots:
    void initTestCase()
    {
        env.install();
        // Loaded once before the first test; init() only resets the environment. ORLYN_TEST_DATA
        // must be a string literal, as it is joined to the file names at compile time.
        CEDict::shared().load(QStringLiteral(ORLYN_TEST_DATA "/ai/cedict-chengyu.txt"),
                              QStringLiteral(ORLYN_TEST_DATA "/dictionaries/unihan-lines.tsv"));
    }
    void init() { env.reset(); }

    // The concept prompt whole, for a short term alone.
    void conceptGolden()
    {
        // The space before « Écris » follows a line feed and belongs to the expected text;
        // removing it makes the comparison fail.
        const QString expected = QStringLiteral(
            "Explique ce qu'est « entropie » à quelqu'un qui ne connaît pas ce concept, même dans sa propre langue. "
            "Réponds en français, sans question, en 5 lignes au plus :\n"
            "Ligne qui commence par « C'est quoi : », suivie d'une phrase simple, sans jargon.\n"
            "Ligne qui commence par « Pour comprendre : », suivie d'une image ou d'un exemple concret de la vie courante.\n"
            "Ligne qui commence par « Domaine : », suivie du domaine (physique, droit, finance, médecine…) et, si utile, de 1 ou 2 notions liées.\n"
            " Écris ces titres exactement comme indiqué (ils sont déjà dans la langue de réponse), suivis de « : ».\n"
            "Si c'est un mot courant sans concept particulier, dis-le en une ligne. Si tu n'es pas sûr, écris « incertain ».")
            + tail();
        // The term is also passed as sentence and context, which must add neither a sentence block
        // nor a context block.
        QCOMPARE(Grammar::conceptPrompt("entropie", "entropie", "fr", "entropie"), expected);
    }

    void conceptBlocks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Last length that gets the direct question. One character more, in the next row, and the
        // text is treated as a passage whose notion is to be explained.
        QTest::addRow("12 characters") << "abcdefghijkl" << "" << "" << QStringList{"Explique ce qu'est « abcdefghijkl »"}
                                       << QStringList{"Dans ce texte", "(Texte où", "(Contexte", "est un sigle"};
        QTest::addRow("13 characters") << "abcdefghijklm" << "" << "" << QStringList{"Dans ce texte : « abcdefghijklm », explique la notion"}
                                       << QStringList{"Explique ce qu'est"};
        // Both blocks start on a new line, and the sentence block comes with the request for an «
        // Ici : » line.
        QTest::addRow("sentence and context") << "mot" << "Une phrase avec mot." << "Avant. Une phrase avec mot. Après."
                                              << QStringList{"\n(Texte où le mot apparaît, à ne pas recopier : « Une phrase avec mot. ».)\nLigne qui commence par « Ici : »",
                                                             "\n(Contexte autour, phrases d'avant et d'après, à ne pas recopier : « Avant. Une phrase avec mot. Après. ».) Explique DANS ce contexte"}
                                              << QStringList{};
        // A context that only repeats the sentence adds nothing, so the sentence block stands
        // alone.
        QTest::addRow("context equal to the sentence") << "mot" << "Une phrase." << "Une phrase." << QStringList{"(Texte où"}
                                                       << QStringList{"(Contexte"};
        // The context has 1000 characters, 600 "a" then 400 "b", so a cut at 600 leaves no "b".
        // The letter is searched for in the whole prompt: new fixed wording with a "b" in it would
        // fail this row even if the cut were right.
        QTest::addRow("context cut to 600") << "mot" << "" << QString(600, u'a') + QString(400, u'b')
                                            << QStringList{"à ne pas recopier : « " + QString(600, u'a') + " ».)"} << QStringList{"b"};
        QTest::addRow("acronym") << "O.N.U" << "" << ""
                                 << QStringList{"\n« O.N.U » est un sigle : commence par ses développements possibles",
                                                "« O.N.U = développement (sens) · autre développement (sens) »"}
                                 << QStringList{};
    }
    void conceptBlocks()
    {
        QFETCH(QString, text);
        QFETCH(QString, sentence);
        QFETCH(QString, context);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QString p = Grammar::conceptPrompt(text, sentence, "fr", context);
        for (const QString &s : present)
            QVERIFY2(p.contains(s), qPrintable(s));
        for (const QString &s : absent)
            QVERIFY2(!p.contains(s), qPrintable(s));
        // Prompts must end with the school paragraph, except those for an acronym, which pass this
        // line whatever their ending.
        QVERIFY(p.endsWith(tail()) || p.contains(QStringLiteral("est un sigle")));
    }

    void acronym_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acronym");
        QTest::addRow("four capitals") << "NASA" << true;
        QTest::addRow("capitals and points") << "U.S.A." << true;
        // The shortest accepted row, 2 characters; the longest, "U.S.A.", has 6 with its points.
        // The rows with 1 and 7 characters are refused.
        QTest::addRow("capital and digit") << "G7" << true;
        QTest::addRow("trimmed first") << "  OTAN\n" << true;
        QTest::addRow("a lower-case letter") << "NaSA" << false;
        // Digits and points may accompany capitals, as in "G7", but can't make an acronym without
        // a letter.
        QTest::addRow("digits alone") << "1234" << false;
        QTest::addRow("digits and points") << "1.2.3" << false;
        QTest::addRow("one character") << "A" << false;
        QTest::addRow("seven capitals") << "ABCDEFG" << false;
        // These letters are Cyrillic although they look Latin, so a test limited to A–Z would
        // refuse them.
        QTest::addRow("Cyrillic capitals") << "СССР" << true;
    }
    void acronym()
    {
        QFETCH(QString, text);
        QFETCH(bool, acronym);
        QCOMPARE(Grammar::isAcronym(text), acronym);
    }

    void etymologyPrompt_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        // The word's language chooses the extra line: characters for Japanese, related words for
        // Korean. The leading line feed makes sure it starts a line of its own.
        QTest::addRow("ja: characters") << "ja" << "(japonais)" << "\n« Caractères : … » ce que chaque caractère dessinait";
        QTest::addRow("ko: family, named by its code") << "ko" << "(ko)" << "\n« Famille : … » 2 ou 3 mots de la même racine";
    }
    void etymologyPrompt()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, line);
        const QString p = Grammar::etymologyPrompt("mot", "Le mot ici.", code);
        QVERIFY(p.startsWith(QStringLiteral("Origine de « mot » ") + name + QStringLiteral(". Réponds en français, sans question, en 4 lignes au plus :\n« Origine : … » d'où vient")));
        QVERIFY2(p.contains(line), qPrintable(p));
        // The sentence comes last and is marked as information, after all the instructions.
        QVERIFY(p.endsWith(QStringLiteral("\n(Texte où le mot apparaît, pour information, à ne pas recopier : « Le mot ici. ».)")));
    }

    void schools_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("text");
        QTest::addRow("en") << "en" << "l'école américaine (grades) et de l'école britannique (years)";
        // Must be told apart from plain "zh" below: matching on the first two letters would give
        // Taiwan and China the same school system.
        QTest::addRow("zh-Hant") << "zh-Hant" << "Taïwan (國小 / 國中 / 高中, 國一, 高二…)";
        QTest::addRow("zh") << "zh" << "la Chine (小学 / 初中 / 高中, 初一, 高二…)";
        QTest::addRow("pl") << "pl" << "la Pologne (szkoła podstawowa, klasy 1… 8, liceum)";
    }
    void schools()
    {
        QFETCH(QString, ui);
        QFETCH(QString, text);
        env.reset({{"uiLang", ui}});
        QCOMPARE(Grammar::schoolSystems(), text);
    }

    // Chengyu: the Chinese-teacher prompt and 700 tokens; a re-ask names the
    // stronger Anthropic model.
    void explainWordRequests_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("maxTokens");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("chinese");
        // The only row that expects the Chinese teacher's instructions; "在" is sent with the same
        // language and sentence but gets the general ones and 420 tokens.
        QTest::addRow("chengyu") << "一石二鸟" << "" << 700 << "claude-haiku-4-5-20251001" << true;
        QTest::addRow("word") << "在" << "" << 420 << "claude-haiku-4-5-20251001" << false;
        // A non-empty extra note changes the model but not the token limit. The same string is
        // passed in and looked for in the request, so the row doesn't depend on the note's
        // wording.
        QTest::addRow("re-ask") << "在" << AI::retryNote("faux", "") << 420 << "claude-sonnet-5-5" << false;
    }
    void explainWordRequests()
    {
        QFETCH(QString, word);
        QFETCH(QString, extra);
        QFETCH(int, maxTokens);
        QFETCH(QString, model);
        QFETCH(bool, chinese);
        env.reset({{"aiProvider", 1}});
        env.secrets->set("claude", "k");
        env.server.reply("/v1/messages", 200, claudeReply("  Réponse  "));
        // The reply has spaces around it and the cloud answer comes back trimmed, unlike the local
        // one in conceptOnTheLocalModel.
        QCOMPARE(waitFor([&](Grammar::TaskAnswer d) { Grammar::explainWord(word, "我在家里看书。", "zh", extra, d); }),
                 std::optional<QString>(QStringLiteral("Réponse")));
        const QJsonObject body = env.server.requestsTo("/v1/messages").value(0).json();
        QCOMPARE(body.value("max_tokens").toInt(), maxTokens);
        QCOMPARE(body.value("model").toString(), model);
        QCOMPARE(body.value("system").toString(), chinese ? AI::chineseTeacherInstructions() : AI::teacherInstructions());
        const QString user = body.value("messages").toArray()[0].toObject().value("content").toString();
        // The order matters: the re-ask note, when there is one, comes just before the language
        // note, which closes the message.
        QVERIFY(user.endsWith(extra + AI::answerLanguageNote()));
    }

    // The local model gets the same prompt and its answer comes back as it is.
    void conceptOnTheLocalModel()
    {
        env.reset({{"aiProvider", 0}});
        env.server.reply("/local/v1/models", 200, R"({"data":[{"id":"small-model"}]})");
        env.server.reply("/local/v1/chat/completions", 200, chatReply("  brut \n", "small-model"));
        bool probed = false;
        // The probe has to succeed before the task starts. The id listed by the server,
        // "small-model", is then the model named in the chat request.
        Grammar::probeLocalModel([&probed](bool ok) { probed = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(probed, 20000);
        // The spaces and the line feed are expected back, so trimming the local answer would break
        // this comparison.
        QCOMPARE(waitFor([](Grammar::TaskAnswer d) { Grammar::explainConcept("entropie", "", "fr", "", d); }),
                 std::optional<QString>(QStringLiteral("  brut \n")));
        const QJsonObject body = env.server.requestsTo("/local/v1/chat/completions").value(0).json();
        QCOMPARE(body.value("model").toString(), QStringLiteral("small-model"));
        const QJsonArray messages = body.value("messages").toArray();
        QCOMPARE(messages[0].toObject().value("content").toString(), AI::teacherInstructions());
        QCOMPARE(messages[1].toObject().value("content").toString(), Grammar::conceptPrompt("entropie", "", "fr", ""));
        // Gone: the next probe finds nothing and the product service takes over.
        env.server.reply("/local/v1/models", 404, "{}");
        // Two flags, since the probe is expected to report false: done shows that it answered, and
        // available starts as true so that only the callback can clear it.
        bool done = false, available = true;
        Grammar::probeLocalModel([&](bool ok) { done = true; available = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY(!available);
        // With the local model gone, the failure comes back as answer text with a warning sign,
        // not as nullopt.
        QCOMPARE(waitFor([](Grammar::TaskAnswer d) { Grammar::etymology("mot", "", "fr", d); }),
                 std::optional<QString>(QStringLiteral("⚠️ IA Orlyn ne répond pas pour le moment. Réessaie dans un instant.")));
    }

    // On the local model a wrong-language explanation is rewritten once in
    // the same conversation.
    void localRewrite_data()
    {
        QTest::addColumn<QString>("rewrite");
        QTest::addColumn<QString>("answer");
        const QString french = QStringLiteral("Le mot est un verbe qui signifie marcher ; dans cette phrase il est employé avec le sujet elle, au sens de partir.");
        const QString english = QStringLiteral("The word is a verb that means to walk; here it is used with the subject she.");
        QTest::addRow("rewrite kept") << english << english;
        // A second French answer is returned as it is: the rewrite is tried once, so a model that
        // keeps to the wrong language can't cause a loop.
        QTest::addRow("rewrite still French") << french << french;
    }
    void localRewrite()
    {
        QFETCH(QString, rewrite);
        QFETCH(QString, answer);
        // Must stay identical to the French text in localRewrite_data, which the second row
        // expects back.
        const QString french = QStringLiteral("Le mot est un verbe qui signifie marcher ; dans cette phrase il est employé avec le sujet elle, au sens de partir.");
        env.reset({{"aiProvider", 0}, {"uiLang", "en"}});
        env.server.reply("/local/v1/models", 200, R"({"data":[{"id":"small-model"}]})");
        // Replies are used in order: the first request gets the French explanation, the second the
        // row's rewrite.
        env.server.script("/local/v1/chat/completions", {{200, chatReply(french)}, {200, chatReply(rewrite)}});
        bool probed = false;
        Grammar::probeLocalModel([&probed](bool ok) { probed = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(probed, 20000);
        QCOMPARE(waitFor([](Grammar::TaskAnswer d) { Grammar::explainWord("go", "She will go home now.", "en", "", d); }),
                 std::optional<QString>(answer));
        const auto sent = env.server.requestsTo("/local/v1/chat/completions");
        // An exact count, so a third request after a rewrite that is still French would fail here.
        QCOMPARE(sent.size(), 2);
        const QJsonArray second = sent[1].json().value("messages").toArray();
        // The second request carries the conversation so far: instructions, question, French
        // answer, and the request to rewrite it.
        QCOMPARE(second.size(), 4);
        QCOMPARE(second[2].toObject().value("content").toString(), french);
        QCOMPARE(second[3].toObject().value("content").toString(), AI::rewritePrompt(french));
        QVERIFY(second[1].toObject().value("content").toString().startsWith(AI::answerLanguageTag()));
    }
};

QTEST_GUILESS_MAIN(WordTasksTest)
#include "tst_wordtasks.moc"
