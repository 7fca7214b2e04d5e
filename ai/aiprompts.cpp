/*
 * Assembles the system prompts and questions sent to the AI. The two teacher prompts are written
 * in the prompt language and carry the marker that ask() searches for; the questions are in
 * French, with headings taken from AILabels in the interface language. Question builders join
 * fragments end to end, so each note begins with its own space, and finish with the context that
 * AIServices supplies for the text.
 */
#include "aiprompts.h"

#include "aiservices.h"
#include "ailabel.h"
#include "cedict.h"
#include "graphemes.h"
#include "interfacelanguage.h"
#include "loc.h"

namespace AI {

namespace {

// Must be the same name ask() looks for after "Réponds en "; a different source would silently
// turn language control off.
QString L()
{
    return Loc::languageName();
}

// Names are French because they go into French sentences: "ja" gives "japonais". Codes are matched
// whole, so "zh-Hant" yields none and the prompt then leaves the language out.
std::optional<QString> wordLanguageName(const QString &code)
{
    static const QHash<QString, QString> names{{"zh", "chinois"}, {"fr", "français"}, {"en", "anglais"},
                                               {"th", "thaï"},    {"ja", "japonais"}, {"ru", "russe"},
                                               {"pl", "polonais"}};
    const auto it = names.constFind(code);
    if (it == names.cend())
        return std::nullopt;
    return *it;
}

QString explanationContext(const QString &text)
{
    return AIServices::get()->context->explanationContext(text);
}

} // namespace

// Each translation keeps the French marker in brackets, unbroken, because ask() searches for it
// literally. This prompt tells the AI to obey imposed headings, so it suits structurePrompt and
// chengyuPrompt.
QString teacherInstructions()
{
    switch (promptLanguage()) {
    case PromptLanguage::zhHant:
        return QStringLiteral("你是一位親切的語言老師。請一律用繁體中文（台灣）回答，簡短具體，不要開場白，也不要提問。題目若規定了帶標題的格式，請完全照做。（Réponds en ")
               + L() + QStringLiteral(".）");
    case PromptLanguage::zhHans:
        return QStringLiteral("你是一位亲切的语言老师。请一律用简体中文回答，简短具体，不要开场白，也不要提问。题目若规定了带标题的格式，请完全照做。（Réponds en ")
               + L() + QStringLiteral(".）");
    case PromptLanguage::en:
        return QStringLiteral("You are a kind language teacher. Always answer in English, short and concrete, with no introduction and no questions. "
                              "If the question imposes a format with headings, follow it exactly. (Réponds en ")
               + L() + QStringLiteral(".)");
    case PromptLanguage::th:
        return QStringLiteral("คุณเป็นครูสอนภาษาที่ใจดี ตอบเป็นภาษาไทยเสมอ สั้นและเป็นรูปธรรม ไม่ต้องเกริ่นนำ และไม่ต้องถามคำถาม "
                              "ถ้าโจทย์กำหนดรูปแบบพร้อมหัวข้อ ให้ทำตามนั้นทุกประการ (Réponds en ")
               + L() + QStringLiteral(".)");
    case PromptLanguage::ru:
        return QStringLiteral("Ты доброжелательный преподаватель языков. Всегда отвечай по-русски, коротко и конкретно, без вступления и без вопросов. "
                              "Если в задании задан формат с заголовками, строго следуй ему. (Réponds en ")
               + L() + QStringLiteral(".)");
    case PromptLanguage::pl:
        return QStringLiteral("Jesteś życzliwym nauczycielem języków. Zawsze odpowiadaj po polsku, krótko i konkretnie, bez wstępu i bez pytań. "
                              "Jeśli pytanie narzuca format z nagłówkami, trzymaj się go dokładnie. (Réponds en ")
               + L() + QStringLiteral(".)");
    // French leaves the switch and returns below. With no default case, a compiler can warn when a
    // new language is not handled.
    case PromptLanguage::fr:
        break;
    }
    return QStringLiteral("Tu es un professeur de langues bienveillant. Réponds en ") + L()
           + QStringLiteral(", de façon courte et concrète, sans introduction ni question. "
                            "Quand la question impose un format avec des titres, respecte-le exactement.");
}

// Same marker rule as teacherInstructions, but this one forbids titles, which would contradict a
// question that imposes headings.
QString chineseTeacherInstructions()
{
    switch (promptLanguage()) {
    case PromptLanguage::zhHant:
        return QStringLiteral("你是一位親切的中文老師。請一律用繁體中文（台灣）回答，每行簡短，不要標題和開場白。（Réponds en ") + L()
               + QStringLiteral(".）");
    case PromptLanguage::zhHans:
        return QStringLiteral("你是一位亲切的中文老师。请一律用简体中文回答，每行简短，不要标题和开场白。（Réponds en ") + L()
               + QStringLiteral(".）");
    case PromptLanguage::en:
        return QStringLiteral("You are a kind Chinese teacher. Always answer in English, in short lines, with no title or introduction. (Réponds en ")
               + L() + QStringLiteral(".)");
    case PromptLanguage::th:
        return QStringLiteral("คุณเป็นครูสอนภาษาจีนที่ใจดี ตอบเป็นภาษาไทยเสมอ เป็นบรรทัดสั้น ๆ ไม่มีหัวเรื่องและไม่ต้องเกริ่นนำ (Réponds en ")
               + L() + QStringLiteral(".)");
    case PromptLanguage::ru:
        return QStringLiteral("Ты доброжелательный преподаватель китайского. Всегда отвечай по-русски, короткими строками, без заголовка и вступления. (Réponds en ")
               + L() + QStringLiteral(".)");
    case PromptLanguage::pl:
        return QStringLiteral("Jesteś życzliwym nauczycielem chińskiego. Zawsze odpowiadaj po polsku, krótkimi linijkami, bez tytułu i wstępu. (Réponds en ")
               + L() + QStringLiteral(".)");
    case PromptLanguage::fr:
        break;
    }
    return QStringLiteral("Tu es un professeur de chinois bienveillant. Réponds en ") + L()
           + QStringLiteral(", en lignes courtes, sans titre ni introduction.");
}

// Any "zh" code brings the note on spoken style; the regional notes need the exact codes. "fr"
// with "zh-Hant" gives spoken style plus Taiwan usage, plain "zh" gives spoken style alone, and
// both script codes together give both regional notes.
std::optional<QString> chineseStyleNote(const QStringList &codes)
{
    bool any = false;
    for (const QString &c : codes)
        any = any || c.startsWith(u"zh");
    if (!any)
        return std::nullopt;
    QString note = QStringLiteral(
        " Pour le chinois : du chinois ORAL et naturel, comme on le dit vraiment à voix haute (口语), pas un registre "
        "écrit ni littéraire — pas de 与 / 之 / 乃 / 而 / 亦 / 其 / 即 ni de tournures de dissertation ; pas de mot à mot : "
        "rends le sens comme un locuteur natif le dirait.");
    if (codes.contains(QStringLiteral("zh-Hant")))
        note += QStringLiteral(" Pour le chinois traditionnel : usage de Taïwan (台灣用語, ex. 影片, 軟體, 資訊).");
    if (codes.contains(QStringLiteral("zh-Hans")))
        note += QStringLiteral(" Pour le chinois simplifié : usage de Chine continentale.");
    return note;
}

// Lets the AI say that a word was cut or misread instead of inventing a meaning. It speaks of the
// word between 【 】, so it belongs only with a text that carries those marks.
QString unsureWordNote()
{
    return QStringLiteral(
        " Si le mot entre 【 】 n'a pas vraiment de sens dans cette phrase (mot coupé, erreur de lecture de l'écran, "
        "faute de frappe) ou si tu n'es pas sûr de son sens ICI, commence par UNE ligne « 🤔 … » qui le dit franchement "
        "et donne le mot ou l'expression probable (ex. « 🤔 识户 n'est pas un mot : c'est sans doute 识广, dans 见多识广 »). "
        "Si c'est un nom propre ou le titre d'une œuvre (film, manga, série, livre), dis-le et donne son titre officiel.");
}

// Asks for a closing line with the set phrase the word belongs to. The translated title is used in
// the rule and in both examples, so the AI sees a single spelling of the heading. The ellipsis
// rule keeps phrases whole: a gap is allowed between two fixed words, never as a cut-off ending.
QString expressionLineNote()
{
    const QString T = AILabels::title(AILabel::expression);
    return QStringLiteral(" Termine TOUJOURS par une ligne « ") + T
           + QStringLiteral(
               " : … = … » : l'expression figée, la structure ou la collocation courante dont ce mot fait partie, dans la "
               "langue d'origine et COMPLÈTE telle qu'elle apparaît dans le texte (ex. 摀著耳朵, jamais 摀著…) ; « … » "
               "seulement AU MILIEU pour une partie qui change entre deux mots fixes (與其…不如…), jamais à la fin ; puis son "
               "sens dans la langue de réponse (ex. « ")
           + T + QStringLiteral(" : 與其…不如… = … », « ") + T
           + QStringLiteral(
               " : 對…沒印象 = … »). Cherche bien : il y en a presque toujours une. Omets cette ligne seulement s'il n'y en "
               "a vraiment aucune (nom simple, nom propre), et dans ce cas n'en parle pas : ne commente jamais ces consignes.");
}

// Builds one of two questions: the word analysed inside its sentence, or, when there is no real
// sentence around it, its general uses.
QString structurePrompt(const QString &word, const QString &sentence, const QString &code)
{
    const std::optional<QString> name = wordLanguageName(code);
    const QString N = name ? QStringLiteral(" (en ") + *name + u')' : QString();
    const QString S = sentence.trimmed();
    QString M = S;
    // An empty word is excluded because indexOf would find it at 0 and put empty brackets in
    // front. Only the first occurrence is marked: 打开 in 我要打开门 is found at 2, giving 我要【打开】门.
    // Positions and sizes here are UTF-16 units, unlike the grapheme counts below.
    const qsizetype at = word.isEmpty() ? -1 : S.indexOf(word);
    if (at >= 0)
        M = S.left(at) + QStringLiteral("【") + word + QStringLiteral("】") + S.mid(at + word.size());
    // A text at most two characters longer than the word counts as the word alone. For a
    // two-character word, 你好吗？ (4) is too short, while a text of 5 is treated as a sentence.
    if (!S.isEmpty() && S != word && Graphemes::count(S) > Graphemes::count(word) + 2) {
        return QStringLiteral("Phrase") + N + QStringLiteral(" : « ") + M + QStringLiteral(" »\n")
               + QStringLiteral("Commence par UNE ligne ") + AILabels::heading(AILabel::structure)
               + QStringLiteral(" qui montre la structure de la phrase autour du mot, ")
               + QStringLiteral("éléments séparés par « + » avec leur rôle (ex. « ") + AILabels::title(AILabel::structure)
               + QStringLiteral(" : 都 + 押 + 入牢房 = adverbe + verbe + complément de lieu »). ")
               + QStringLiteral(
                   "Puis analyse UNIQUEMENT le mot entre 【 】, tel qu'il est employé dans CETTE phrase : sa nature, sa "
                   "fonction (sujet, verbe, complément, particule…), avec quel mot il se construit, et ce qu'il veut dire "
                   "ici. Le sens dans CETTE phrase passe en premier et doit être juste pour ce contexte (ex. « paying "
                   "upfront » = payer d'avance, pas « franc ») ; les autres sens du mot : une seule ligne courte à la fin, "
                   "ou rien. L'expression doit venir de la phrase elle-même. Appuie-toi sur les mots voisins. Ne pose "
                   "aucune question.")
               + unsureWordNote() + expressionLineNote() + AILabels::instructions()
               + explanationContext(S + u' ' + word);
    }
    // No unsureWordNote here, since no word is marked. Pinyin is asked for only when the code is
    // exactly "zh".
    return QStringLiteral("Le mot « ") + word + QStringLiteral(" »") + N
           + QStringLiteral(" a été lu seul, sans phrase. Ne pose aucune question. ")
           + QStringLiteral("Donne sa nature et ses 2 emplois les plus courants, chacun avec un exemple très court")
           + (code == u"zh" ? QStringLiteral(" (avec pinyin)") : QString()) + u'.' + expressionLineNote()
           + AILabels::instructions() + explanationContext(word);
}

// Cheap tests come first, so the dictionary is consulted only for four Han characters. The answer
// is also false while the dictionary is not loaded, so an early "no" may change later.
bool isChengyu(const QString &word, const QString &code)
{
    if (code != u"zh")
        return false;
    const QStringList chars = Graphemes::characters(word);
    if (chars.size() != 4)
        return false;
    // Passed as a view because a rare Han character can take two UTF-16 units.
    for (const QString &c : chars)
        if (!CEDict::isHan(QStringView(c)))
            return false;
    const CEDict &dict = CEDict::shared();
    if (!dict.loaded())
        return false;
    // The word is tried as written, then in simplified characters only if nothing was found.
    EntryList entries = dict.lookup(word);
    if (entries.isEmpty())
        entries = dict.lookup(dict.convertScript(word, CEDict::Script::Simplified));
    for (const Entry &e : entries)
        for (const QString &d : e.defs)
            if (d.toLower().contains(u"idiom"))
                return true;
    return false;
}

// Imposes a numbered answer of five parts. The last depends on the context: what the chengyu means
// in that sentence, or a fresh example when there is none.
QString chengyuPrompt(const QString &chengyu, const QString &context)
{
    const QString X = context.trimmed();
    // A context equal to the chengyu itself tells nothing, so it counts as absent. Whether P is
    // empty also decides part 5 below.
    const QString P = (!X.isEmpty() && X != chengyu)
                          ? QStringLiteral(" (Texte où il apparaît, à ne pas recopier : « ") + X + QStringLiteral(" ».)")
                          : QString();
    // 画蛇添足 becomes "画 + 蛇 + 添 + 足", so the AI only has to fill in the literal senses after the
    // "=".
    const QString R = Graphemes::characters(chengyu).join(QStringLiteral(" + "));
    QString p = QStringLiteral("« ") + chengyu + QStringLiteral(" » est un chengyu (成语).") + P
                + QStringLiteral(" Ne pose aucune question. Réponds exactement ainsi :\n");
    p += QStringLiteral("1. Une ligne « ") + AILabels::title(AILabel::structure) + QStringLiteral(" : ") + R
         + QStringLiteral(" = … » avec le sens littéral de chaque caractère DANS ce chengyu, séparés par « + ».\n");
    p += QStringLiteral(
        "2. Une ligne par caractère : « **caractère** (pinyin) : son sens ici — pourquoi il est dans le chengyu ». "
        "Si le caractère a plusieurs lectures ou sens, dis lequel est employé et lequel ne l'est pas (ex. 朝 cháo = "
        "dynastie, pas zhāo = matin).\n");
    p += QStringLiteral("3. ") + AILabels::heading(AILabel::literal) + QStringLiteral(" (mot à mot, en une phrase).\n");
    p += QStringLiteral("4. ") + AILabels::heading(AILabel::meaning)
         + QStringLiteral(" (le vrai sens, et le sens figuré s'il existe).\n");
    if (!P.isEmpty())
        p += QStringLiteral("5. ") + AILabels::heading(AILabel::here)
             + QStringLiteral(" ce que le chengyu veut dire dans cette phrase.");
    else
        p += QStringLiteral("5. ") + AILabels::heading(AILabel::example)
             + QStringLiteral(" une phrase courte avec pinyin et traduction.");
    return p + AILabels::instructions() + explanationContext(X + u' ' + chengyu);
}

// To be added at the end of the original question, as the leading blank line suggests: it asks for
// the same format without restating it. The wrong answer is quoted so the AI can avoid it, cut to
// 600 characters to limit the prompt, and the user's remark line appears only when there is one.
QString retryNote(const QString &previous, const QString &remark)
{
    QString n = QStringLiteral("\n\nATTENTION : ta réponse précédente était FAUSSE :\n« ")
                + Graphemes::firstCharacters(previous, 600) + QStringLiteral(" »\n");
    if (!remark.isEmpty())
        n += QStringLiteral("Remarque de l'utilisateur : ") + remark + u'\n';
    return n + QStringLiteral(
               "Relis le texte caractère par caractère, sans réutiliser les noms de ta réponse précédente. Si tu n'es "
               "pas sûr d'un nom, translittère-le (pinyin) et dis-le. Garde le même format de réponse.");
}

// Has no "Réponds en " marker, so passing it to ask() brings no language control. ask() itself
// uses it as the system text of its rewrite request.
QString translatePrompt()
{
    return QStringLiteral("Tu es un traducteur précis. Réponds uniquement par le texte demandé, sans commentaire.");
}

} // namespace AI
