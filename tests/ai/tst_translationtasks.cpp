/*
 * Checks how translation prompts are worded and how raw model answers are turned into usable text,
 * then sends a translation through a scripted server. The prompt and answer tests call the Grammar
 * functions directly, while translateThroughTheService goes through the settings, a stored key and
 * an asynchronous callback. They share one environment, installed once and reset before each data
 * row, so a test that depends on an interface language or a provider has to set it in its own
 * body.
 */
#include "aitestenv.h"
#include "translationtasks.h"

class TranslationTasksTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

private slots:
    void initTestCase() { env.install(); }
    void init() { env.reset(); }

    void translatePrompt_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("prompt");
        // The prompt is compared whole, so the order counts too: target language, rules for
        // Chinese, rules for Taiwan, closing instruction, then the text after an empty line.
        QTest::addRow("zh-Hant")
            << "zh-Hant"
            << "Traduis en chinois traditionnel, de façon naturelle. Pour le chinois : du chinois ORAL et naturel, comme on le dit vraiment à voix haute (口语), pas un registre écrit ni littéraire — pas de 与 / 之 / 乃 / 而 / 亦 / 其 / 即 ni de tournures de dissertation ; pas de mot à mot : rends le sens comme un locuteur natif le dirait. Pour le chinois traditionnel : usage de Taïwan (台灣用語, ex. 影片, 軟體, 資訊). Réponds uniquement par la traduction.\n\nBonjour";
        // For a target other than Chinese neither block of Chinese rules may appear; the
        // whole-string comparison would catch it.
        QTest::addRow("ko, named by its code") << "ko" << "Traduis en ko, de façon naturelle. Réponds uniquement par la traduction.\n\nBonjour";
    }
    void translatePrompt()
    {
        QFETCH(QString, target);
        QFETCH(QString, prompt);
        QCOMPARE(Grammar::translatePromptFor("Bonjour", target), prompt);
    }

    void cleanSentence_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QString>("clean");
        QTest::addRow("quotes and line feed") << "« Il est parti. »\n" << false << "Il est parti.";
        QTest::addRow("curly and straight quotes") << " “\"Hello\"” " << false << "Hello";
        // Two paragraphs are refused outright rather than cut down to the first one.
        QTest::addRow("two paragraphs") << "One.\n\nTwo." << true << "";
        // Errors can arrive as ordinary answer text, so this one must be recognised and not kept
        // as a sentence.
        QTest::addRow("missing-key error") << "⚠️ Ajoute ta clé Claude dans Réglages → IA." << true << "";
        // Once the quotes are removed nothing is left, and that counts as no answer, not as an
        // empty sentence.
        QTest::addRow("only quotes") << "« »" << true << "";
        QTest::addRow("absent") << QString() << true << "";
    }
    void cleanSentence()
    {
        QFETCH(QString, raw);
        QFETCH(bool, absent);
        QFETCH(QString, clean);
        // The column holds a plain QString, so a null string stands for nullopt. isNull() is
        // needed here: isEmpty() would also turn an empty but present answer into an absent one.
        const auto out = Grammar::cleanSentenceAnswer(raw.isNull() ? std::nullopt : std::optional<QString>(raw));
        QCOMPARE(!out.has_value(), absent);
        QCOMPARE(out.value_or(QString()), clean);
    }

    void meaning_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addRow("two headed lines, bold") << "fr" << "**Phrase** : Il est parti.\n**Mot** : s'en aller" << false << "Il est parti." << "s'en aller";
        QTest::addRow("English headings") << "en" << "Sentence: He left.\nWord: to go away" << false << "He left." << "to go away";
        // Without headings the whole trimmed answer becomes the sentence and the word stays empty;
        // the result is still present.
        QTest::addRow("no headed line") << "fr" << "  Juste une traduction.\n" << false << "Juste une traduction." << "";
        QTest::addRow("Mot repeated: last wins") << "fr" << "Phrase : A\nMot : un\nMot : deux" << false << "A" << "deux";
        QTest::addRow("pause text") << "fr" << "⏸ L'IA est en pause pour le moment. Réessaie plus tard." << true << "" << "";
    }
    void meaning()
    {
        QFETCH(QString, ui);
        QFETCH(QString, raw);
        QFETCH(bool, absent);
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        // readMeaningAnswer takes no language, so the interface language has to be in the settings
        // before the call.
        env.reset({{"uiLang", ui}});
        const auto out = Grammar::readMeaningAnswer(raw);
        QCOMPARE(!out.has_value(), absent);
        if (out) {
            QCOMPARE(out->first, sentence);
            QCOMPARE(out->second, word);
        }
    }

    void meaningPrompt()
    {
        env.reset({{"uiLang", "zh-Hant"}});
        const QString p = Grammar::meaningInSentencePrompt("走", "他走了。");
        QVERIFY(p.startsWith(QStringLiteral("Phrase : « 他走了。 »\nMot ou expression : « 走 »\nRéponds en chinois traditionnel (Taïwan), exactement deux lignes, sans rien d'autre :\n")));
        QVERIFY(p.contains(QStringLiteral("Pour le chinois traditionnel : usage de Taïwan")));
        env.reset({{"uiLang", "fr"}});
        // This shorter text is the start of both the general and the Taiwan rule, so one check
        // excludes the two.
        QVERIFY(!Grammar::meaningInSentencePrompt("x", "y").contains(QStringLiteral("Pour le chinois")));
    }

    // An error answer of the request entry is no translation.
    void translateThroughTheService_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("result");
        QTest::addRow("answer trimmed") << chatReply(" Hello \n") << 200 << "Hello";
        QTest::addRow("refused: none") << QByteArray(R"({"error":{"message":"no"}})") << 400 << QString();
    }
    void translateThroughTheService()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, result);
        env.reset({{"aiProvider", 3}});
        env.secrets->set("deepseek", "k");
        env.server.reply("/ds/chat/completions", status, reply);
        // The outer optional tells whether the callback ran, the inner one whether there is a
        // translation. A refused request therefore ends the wait with an outer value that holds
        // nullopt.
        std::optional<std::optional<QString>> out;
        Grammar::translate("Bonjour", "en", [&out](std::optional<QString> a) { out = a; });
        QTRY_VERIFY_WITH_TIMEOUT(out.has_value(), 20000);
        QCOMPARE(out->value_or(QString()), result);
        // QCOMPARE treats null and empty strings as equal, so the line above can't tell a missing
        // translation from an empty one; this one does.
        QCOMPARE(out->has_value(), !result.isNull());
        const QJsonArray messages = env.server.requestsTo("/ds/chat/completions").value(0).json().value("messages").toArray();
        // No language control: the translator prompt has no marker.
        QCOMPARE(messages[1].toObject().value("content").toString(), Grammar::translatePromptFor("Bonjour", "en"));
    }
};

QTEST_GUILESS_MAIN(TranslationTasksTest)
#include "tst_translationtasks.moc"
