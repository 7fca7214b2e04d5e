/*
 * Builds the instructions, notes and prompts meant for the AI and compares them with the expected
 * wording. Most builders take no interface language as an argument and follow the preference, so
 * the tests that depend on it call ui() first. The idiom test also needs the dictionary that
 * initTestCase() loads into the shared instance. Where only part of a text is fixed, its start,
 * its end or the notes it must contain are checked instead of the whole.
 */
#include "aiprompts.h"
#include "aitestenv.h"
#include "answerlanguage.h"
#include "cedict.h"

// The texts sent to the AI, compared whole where a change would matter.
class AIPromptsTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    // Resets the environment with the interface language as the one preference given, so nothing
    // set by an earlier row is passed on purpose to the next.
    void ui(const QString &code) { env.reset({{"uiLang", code}}); }

private slots:
    void initTestCase()
    {
        env.install();
        // isChengyu() is given only a word and a language code, so what it knows of idioms comes
        // from this dictionary. If it doesn't load, the check below fails and Qt Test skips the
        // test functions, instead of reporting each idiom as wrong.
        CEDict::shared().load(QStringLiteral(ORLYN_TEST_DATA "/ai/cedict-chengyu.txt"),
                              QStringLiteral(ORLYN_TEST_DATA "/dictionaries/unihan-lines.tsv"));
        QVERIFY(CEDict::shared().loaded());
    }

    void teacher_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("chinese");
        QTest::addRow("fr") << "fr"
                            << "Tu es un professeur de langues bienveillant. Réponds en français, de façon courte et concrète, sans introduction ni question. Quand la question impose un format avec des titres, respecte-le exactement."
                            << "Tu es un professeur de chinois bienveillant. Réponds en français, en lignes courtes, sans titre ni introduction.";
        // Outside French, the instructions are written in the answer language itself and end with
        // a French reminder in parentheses that names this language. The French row has no such
        // reminder.
        QTest::addRow("zh-Hant") << "zh-Hant"
                                 << "你是一位親切的語言老師。請一律用繁體中文（台灣）回答，簡短具體，不要開場白，也不要提問。題目若規定了帶標題的格式，請完全照做。（Réponds en chinois traditionnel (Taïwan).）"
                                 << "你是一位親切的中文老師。請一律用繁體中文（台灣）回答，每行簡短，不要標題和開場白。（Réponds en chinois traditionnel (Taïwan).）";
        QTest::addRow("en") << "en"
                            << "You are a kind language teacher. Always answer in English, short and concrete, with no introduction and no questions. If the question imposes a format with headings, follow it exactly. (Réponds en anglais.)"
                            << "You are a kind Chinese teacher. Always answer in English, in short lines, with no title or introduction. (Réponds en anglais.)";
        QTest::addRow("ru") << "ru"
                            << "Ты доброжелательный преподаватель языков. Всегда отвечай по-русски, коротко и конкретно, без вступления и без вопросов. Если в задании задан формат с заголовками, строго следуй ему. (Réponds en russe.)"
                            << "Ты доброжелательный преподаватель китайского. Всегда отвечай по-русски, короткими строками, без заголовка и вступления. (Réponds en russe.)";
    }
    void teacher()
    {
        QFETCH(QString, ui);
        QFETCH(QString, teacher);
        QFETCH(QString, chinese);
        // this-> is needed because the fetched QString ui hides the method of the same name.
        this->ui(ui);
        QCOMPARE(AI::teacherInstructions(), teacher);
        QCOMPARE(AI::chineseTeacherInstructions(), chinese);
    }

    void tagAndNote_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("note");
        // Compared as a prefix, so a row may stop early, as « Réécris entièrement » does, or run
        // to the end of the prompt, as the Russian row does with its final A.
        QTest::addColumn<QString>("rewriteStart");
        QTest::addRow("en") << "en" << "[Answer in English]\n"
                            << "\n\n(IMPORTANT: write every explanation in English, never in French; quoted words, example sentences, corrected sentences and requested translations stay in their own language.)"
                            << "Rewrite the following explanation entirely in English. Keep";
        // The tag and the note are in Russian, but the rewrite request is in English and only
        // names Russian as the target.
        QTest::addRow("ru") << "ru" << "[Отвечай по-русски]\n"
                            << "\n\n(ВАЖНО: все объяснения пиши по-русски, никогда не по-французски и не по-английски; цитируемые слова, примеры, исправленное предложение и запрошенные переводы остаются на своём языке.)"
                            << "Rewrite the following explanation entirely in Russian. Keep the same lines, headings and symbols (【 】, ☆, **); quoted words, example sentences and translations stay in their own language. Output only the rewritten text.\n\nA";
        // An unknown interface code gets the French texts, not empty ones.
        QTest::addRow("unknown code reads as French") << "xx" << "[Réponds en français]\n"
                                                      << "\n\n(IMPORTANT : toutes les explications en français ; les mots cités, les exemples, la phrase corrigée et les traductions demandées restent dans leur langue.)"
                                                      << "Réécris entièrement";
    }
    void tagAndNote()
    {
        QFETCH(QString, ui);
        QFETCH(QString, tag);
        QFETCH(QString, note);
        QFETCH(QString, rewriteStart);
        this->ui(ui);
        QCOMPARE(AI::answerLanguageTag(), tag);
        QCOMPARE(AI::answerLanguageNote(), note);
        QVERIFY2(AI::rewritePrompt("A").startsWith(rewriteStart), qPrintable(AI::rewritePrompt("A")));
        // The answer to rewrite comes last, after a blank line, here the single letter A.
        QVERIFY(AI::rewritePrompt("A").endsWith("\n\nA"));
    }

    void styleNote_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("note");
        const QString oral = QStringLiteral(" Pour le chinois : du chinois ORAL et naturel, comme on le dit vraiment à voix haute (口语), pas un registre écrit ni littéraire — pas de 与 / 之 / 乃 / 而 / 亦 / 其 / 即 ni de tournures de dissertation ; pas de mot à mot : rends le sens comme un locuteur natif le dirait.");
        // The null QString means that no note is returned at all: styleNote() expects has_value()
        // to be false for it. An empty string that isn't null would ask for a note without text.
        QTest::addRow("no Chinese") << QStringList{"en", "fr"} << QString();
        // One Chinese code in the list is enough, and fr adds nothing. The sentence on spoken
        // style comes first, then the regional one: Taiwan for zh-Hant, the mainland for zh-Hans,
        // none for plain zh, which names no script.
        QTest::addRow("traditional") << QStringList{"zh-Hant", "fr"}
                                     << oral + " Pour le chinois traditionnel : usage de Taïwan (台灣用語, ex. 影片, 軟體, 資訊).";
        QTest::addRow("simplified") << QStringList{"zh-Hans"} << oral + " Pour le chinois simplifié : usage de Chine continentale.";
        QTest::addRow("plain zh") << QStringList{"zh"} << oral;
    }
    void styleNote()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, note);
        QCOMPARE(AI::chineseStyleNote(codes).has_value(), !note.isNull());
        QCOMPARE(AI::chineseStyleNote(codes).value_or(QString()), note);
    }

    void structure_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("start");
        // True when the word is asked about on its own, without a sentence.
        QTest::addColumn<bool>("alone");
        // The spaces and the line break around the sentence are removed before it is quoted, and
        // the word is marked with 【】 in its place.
        QTest::addRow("one Chinese character in a sentence") << "在" << "  我在家里看书。\n" << "zh"
                                                             << "Phrase (en chinois) : « 我【在】家里看书。 »\nCommence par UNE ligne « Structure : … » qui montre" << false;
        // The letter a comes back in « cat », « and » and the second article; marking those too
        // would hide which one was read.
        QTest::addRow("first occurrence only") << "a" << "a cat and a dog" << "en" << "Phrase (en anglais) : « 【a】 cat and a dog »\n" << false;
        // A word that isn't found leaves the sentence quoted without a mark. For ko the
        // parenthesis naming the language is left out, rather than filled with the bare code.
        QTest::addRow("word absent, unknown language") << "xyz" << "Une phrase assez longue" << "ko" << "Phrase : « Une phrase assez longue »\n" << false;
        // A sentence barely longer than the word is dropped: 在家里! has 4 characters and 家里 has 2,
        // and a difference of 2 still counts as a word read alone. In the first row the trimmed
        // sentence has 7 characters against 1, so it is kept. Pinyin is requested for Chinese, but
        // not in the English row below.
        QTest::addRow("sentence two longer: alone, pinyin") << "家里" << "在家里!" << "zh"
                                                           << "Le mot « 家里 » (en chinois) a été lu seul, sans phrase. Ne pose aucune question. Donne sa nature et ses 2 emplois les plus courants, chacun avec un exemple très court (avec pinyin). Termine TOUJOURS" << true;
        QTest::addRow("alone, no pinyin") << "run" << "" << "en"
                                          << "Le mot « run » (en anglais) a été lu seul, sans phrase. Ne pose aucune question. Donne sa nature et ses 2 emplois les plus courants, chacun avec un exemple très court. Termine" << true;
    }
    void structure()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, code);
        QFETCH(QString, start);
        QFETCH(bool, alone);
        ui("fr");
        const QString p = AI::structurePrompt(word, sentence, code);
        QVERIFY2(p.startsWith(start), qPrintable(p));
        // The note on an unsure word goes only with a sentence, while the expression line and the
        // closing reminder about titles belong to both forms of the prompt.
        QCOMPARE(p.contains(AI::unsureWordNote()), !alone);
        QVERIFY(p.contains(AI::expressionLineNote()));
        QVERIFY(p.endsWith(QStringLiteral(" Écris ces titres exactement comme indiqué (ils sont déjà dans la langue de réponse), suivis de « : ».")));
    }

    void expressionNoteUsesTheTitle()
    {
        ui("en");
        const QString n = AI::expressionLineNote();
        QVERIFY(n.startsWith(QStringLiteral(" Termine TOUJOURS par une ligne « Expression : … = … »")));
        // The examples inside the note carry the same heading as the line it asks for; another
        // heading there would contradict the request.
        QVERIFY(n.contains(QStringLiteral("(ex. « Expression : 與其…不如… = … », « Expression : 對…沒印象 = … »)")));
    }

    // A word passes when its language is Chinese, it has exactly four characters and the
    // dictionary knows it as an idiom, in simplified or traditional form. 中华民国 has the right
    // length and language but is no idiom, and 一石二鸟 is refused as soon as the code is ja.
    void chengyu_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("chengyu");
        QTest::addRow("simplified idiom") << "一石二鸟" << "zh" << true;
        QTest::addRow("traditional idiom") << "見多識廣" << "zh" << true;
        QTest::addRow("four characters, no idiom") << "中华民国" << "zh" << false;
        QTest::addRow("three characters") << "一石二" << "zh" << false;
        QTest::addRow("five characters") << "一石二鸟鸟" << "zh" << false;
        QTest::addRow("other language") << "一石二鸟" << "ja" << false;
    }
    void chengyu()
    {
        QFETCH(QString, word);
        QFETCH(QString, code);
        QFETCH(bool, chengyu);
        QCOMPARE(AI::isChengyu(word, code), chengyu);
    }

    void chengyuPrompt_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("expected");
        // The head, steps 1 to 4 and the tail are shared by both rows. A context adds a
        // parenthesis after the head and changes step 5, so these two parts are written in the
        // rows.
        const QString head = QStringLiteral("« 一石二鸟 » est un chengyu (成语).");
        const QString body = QStringLiteral(
            " Ne pose aucune question. Réponds exactement ainsi :\n"
            "1. Une ligne « Structure : 一 + 石 + 二 + 鸟 = … » avec le sens littéral de chaque caractère DANS ce chengyu, séparés par « + ».\n"
            "2. Une ligne par caractère : « **caractère** (pinyin) : son sens ici — pourquoi il est dans le chengyu ». Si le caractère a plusieurs lectures ou sens, dis lequel est employé et lequel ne l'est pas (ex. 朝 cháo = dynastie, pas zhāo = matin).\n"
            "3. « Sens littéral : … » (mot à mot, en une phrase).\n"
            "4. « Sens : … » (le vrai sens, et le sens figuré s'il existe).\n");
        const QString tail = QStringLiteral(" Écris ces titres exactement comme indiqué (ils sont déjà dans la langue de réponse), suivis de « : ».");
        // The context is trimmed before it is compared with the word, so the spaces around 一石二鸟
        // don't turn it into a sentence. Nothing is quoted then, and step 5 asks for an example,
        // since there is no sentence in which to explain the idiom.
        QTest::addRow("context equal to the chengyu") << " 一石二鸟 " << head + body + "5. « Exemple : … » une phrase courte avec pinyin et traduction." + tail;
        QTest::addRow("with a context") << "他这样做是一石二鸟。"
                                        << head + " (Texte où il apparaît, à ne pas recopier : « 他这样做是一石二鸟。 ».)" + body
                                               + "5. « Ici : … » ce que le chengyu veut dire dans cette phrase." + tail;
    }
    void chengyuPrompt()
    {
        QFETCH(QString, context);
        QFETCH(QString, expected);
        ui("fr");
        // The whole prompt is compared, so a change to the wording, the numbering or a line break
        // must be made in both places.
        QCOMPARE(AI::chengyuPrompt(QStringLiteral("一石二鸟"), context), expected);
    }

    void retry()
    {
        // Longer than what is quoted back: of these 1000 characters the first 600 are kept. The
        // check on the start finds « » » right after them, which shows that the other 400 are
        // gone.
        const QString long1000 = QString(1000, u'x');
        const QString n = AI::retryNote(long1000, QString());
        QVERIFY(n.startsWith(QStringLiteral("\n\nATTENTION : ta réponse précédente était FAUSSE :\n« ") + QString(600, u'x') + QStringLiteral(" »\nRelis")));
        // An empty remark leaves out its whole line. When there is one, it stands between the
        // quoted answer and the request to read the text again, as the next check shows.
        QVERIFY(!n.contains(QStringLiteral("Remarque")));
        QVERIFY(AI::retryNote("A", "pas ça").contains(QStringLiteral(" »\nRemarque de l'utilisateur : pas ça\nRelis le texte")));
        QVERIFY(n.endsWith(QStringLiteral("Garde le même format de réponse.")));
    }
};

QTEST_GUILESS_MAIN(AIPromptsTest)
#include "tst_aiprompts.moc"
