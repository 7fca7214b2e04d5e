/*
 * Builds the prompts for questions about a word and sends each to the local model or to an outside
 * provider. `explainConcept` and `etymology` build a prompt from optional pieces and go through
 * `askTrimmed`; `explainWord` takes ready-made prompts and does its own sending, because its
 * instructions and model vary. The prompts are in French but ask for the answer in the interface
 * language. The provider is read at each call, and the callback gets the answer.
 */
#include "wordtasks.h"

#include "ai.h"
#include "aiprompts.h"
#include "aiservices.h"
#include "ailabel.h"
#include "graphemes.h"
#include "interfacelanguage.h"
#include "loc.h"
#include "localmodel.h"

namespace Grammar {

namespace {

// The keys are short codes such as "zh"; any other code appears in the prompt unchanged.
QString originLanguageName(const QString &code)
{
    static const QHash<QString, QString> names{{"zh", "chinois"}, {"fr", "français"}, {"en", "anglais"},
                                               {"th", "thaï"},    {"ja", "japonais"}, {"ru", "russe"},
                                               {"pl", "polonais"}};
    return names.value(code, code);
}

// The local model's answer as it stands, or the request entry's trimmed.
void askTrimmed(const QString &prompt, int maxTokens, TaskAnswer done)
{
    // The local model gets neither the teacher instructions nor `maxTokens`; both count only for
    // the request entry.
    const AIProvider p = AI::effectiveProvider();
    if (p == AIProvider::apple) {
        askAppleModel(prompt, std::move(done));
        return;
    }
    AI::ask(p, prompt, AI::teacherInstructions(), maxTokens, std::nullopt,
            [done = std::move(done)](const QString &a) { done(a.trimmed()); });
}

} // namespace

void explainWord(const QString &word, const QString &sentence, const QString &language, const QString &extra,
                 TaskAnswer done)
{
    const AIProvider p = AI::effectiveProvider();
    // Decides the prompt, the system text and the token limit together: a chengyu gets 700 tokens,
    // any other word 420.
    const bool chengyu = AI::isChengyu(word, language);
    const QString prompt = (chengyu ? AI::chengyuPrompt(word, sentence) : AI::structurePrompt(word, sentence, language))
                           + extra;
    const QString system = chengyu ? AI::chineseTeacherInstructions() : AI::teacherInstructions();
    // Unlike `askTrimmed`, this passes the system text to the local model as well, so the choice
    // made above holds there too.
    if (p == AIProvider::apple) {
        respondOnDevice(system, prompt, std::move(done));
        return;
    }
    // Extra instructions bring in the model named by `AI::strongClaudeModel`; without them no
    // model is imposed.
    const std::optional<QString> model = extra.isEmpty() ? std::nullopt : AI::strongClaudeModel();
    AI::ask(p, prompt, system, chengyu ? 700 : 420, model, [done = std::move(done)](const QString &a) { done(a); });
}

// The parts are added in a fixed order: the question, the lines wanted, the rules, then what is
// known of the surroundings. Each optional part begins with its own line break, so leaving one out
// does not disturb the others.
QString conceptPrompt(const QString &X, const QString &S, const QString &C, const QString &K)
{
    // Held to the end so that every piece comes from the same context object. `context` is used
    // without a check and must be set.
    const auto services = AIServices::get();
    // Counted in visible characters, not UTF-16 units. Up to 12, the selection is treated as a
    // term to explain, such as "inflation" with 9; from 13 on, as a text whose main notion is
    // wanted.
    QString p = Graphemes::count(X) < 13
                    ? QStringLiteral("Explique ce qu'est « ") + X
                          + QStringLiteral(" » à quelqu'un qui ne connaît pas ce concept, même dans sa propre langue. ")
                    : QStringLiteral("Dans ce texte : « ") + X
                          + QStringLiteral(" », explique la notion (ou les 2 notions principales) dont il parle, à "
                                           "quelqu'un qui ne la connaît pas, même dans sa propre langue. ");
    p += QStringLiteral("Réponds en ") + Loc::languageName() + QStringLiteral(", sans question, en 5 lignes au plus :\n");
    p += QStringLiteral("Ligne qui commence par « ") + Loc::t(QStringLiteral("C'est quoi"))
         + QStringLiteral(" : », suivie d'une phrase simple, sans jargon.\n");
    p += QStringLiteral("Ligne qui commence par « ") + Loc::t(QStringLiteral("Pour comprendre"))
         + QStringLiteral(" : », suivie d'une image ou d'un exemple concret de la vie courante.\n");
    p += QStringLiteral("Ligne qui commence par « ") + Loc::t(QStringLiteral("Domaine"))
         + QStringLiteral(" : », suivie du domaine (physique, droit, finance, médecine…) et, si utile, de 1 ou 2 notions "
                          "liées.\n");
    p += AILabels::instructions() + u'\n';
    p += QStringLiteral("Si c'est un mot courant sans concept particulier, dis-le en une ligne. Si tu n'es pas sûr, "
                        "écris « incertain ».");
    p += services->context->placeInstruction();
    p += services->context->conceptWordsPrompt(X, C);
    // When the reader selected the whole sentence, both texts are equal, and quoting it again with
    // a "here" line would add nothing.
    if (!S.isEmpty() && S != X)
        p += QStringLiteral("\n(Texte où le mot apparaît, à ne pas recopier : « ") + S
             + QStringLiteral(" ».)\nLigne qui commence par « ") + AILabels::title(AILabel::here)
             + QStringLiteral(" : », suivie du sens qu'il a dans ce texte, en une phrase, sans recopier le texte.");
    // Added only when it says more than the selection and the sentence. The comparison uses the
    // full context, and only its first 600 characters are sent, which bounds the prompt's size.
    if (!K.isEmpty() && K != S && K != X)
        p += QStringLiteral("\n(Contexte autour, phrases d'avant et d'après, à ne pas recopier : « ")
             + Graphemes::firstCharacters(K, 600)
             + QStringLiteral(" ».) Explique DANS ce contexte : si le texte contient un pronom ou une reprise (it, he, "
                              "this, 它, 他, 這…), dis en clair ce qu'il désigne ici.");
    p += QStringLiteral("\nSi le texte parle d'un niveau scolaire (grade, year, 年級, classe…), donne l'équivalent dans le "
                        "système de ")
         + schoolSystems() + QStringLiteral(" avec l'âge (ex. eighth grade ≈ 4ᵉ, 13 ans).");
    // Asks for the possible expansions before the explanation, because the same letters can stand
    // for several things.
    if (isAcronym(X))
        p += QStringLiteral("\n« ") + X
             + QStringLiteral(" » est un sigle : commence par ses développements possibles, le plus probable dans ce "
                              "contexte d'abord, sous la forme « ")
             + X
             + QStringLiteral(" = développement (sens) · autre développement (sens) », puis explique celui qui "
                              "s'applique ici. Mets ces développements aussi dans la ligne « 📚 » (développement = sens "
                              "court).");
    const QString title = services->context->currentSourceTitle();
    // Without a known title the line is left out, so the model is not told of a work that has no
    // name.
    if (!title.isEmpty())
        p += QStringLiteral("\nÇa vient de l'œuvre « ") + title + QStringLiteral(" » : tiens-en compte.");
    return p;
}

void explainConcept(const QString &text, const QString &sentence, const QString &language, const QString &context,
                    TaskAnswer done)
{
    // 560 tokens, more than the 400 of `etymology`, as up to five lines and several optional ones
    // are asked for.
    askTrimmed(conceptPrompt(text, sentence, language, context), 560, std::move(done));
}

QString etymologyPrompt(const QString &W, const QString &S, const QString &C)
{
    // Chooses the second line asked for: what each character first meant, or words of the same
    // root. The codes are compared exactly, so only "zh" and "ja" count here.
    const bool eastAsian = C == u"zh" || C == u"ja";
    QString p = QStringLiteral("Origine de « ") + W + QStringLiteral(" » (") + originLanguageName(C)
                + QStringLiteral("). Réponds en ") + Loc::languageName()
                + QStringLiteral(", sans question, en 4 lignes au plus :\n");
    p += AILabels::heading(AILabel::origin)
         + QStringLiteral(" d'où vient le mot ou l'expression (langue ou texte d'origine, sens premier, évolution ; "
                          "pour une expression ou un chengyu : l'histoire, l'anecdote ou le texte classique d'où elle "
                          "vient).");
    if (eastAsian)
        p += u'\n' + AILabels::heading(AILabel::characters)
             + QStringLiteral(" ce que chaque caractère dessinait ou voulait dire au départ, et pourquoi il est là.");
    else
        p += u'\n' + AILabels::heading(AILabel::family) + QStringLiteral(" 2 ou 3 mots de la même racine, dans la même langue.");
    p += QStringLiteral("\nSi tu n'es pas sûr, écris « incertain » plutôt que d'inventer.");
    p += AILabels::instructions();
    // The sentence is given for information only, and left out when it is the word itself.
    if (!S.isEmpty() && S != W)
        p += QStringLiteral("\n(Texte où le mot apparaît, pour information, à ne pas recopier : « ") + S
             + QStringLiteral(" ».)");
    return p;
}

void etymology(const QString &word, const QString &sentence, const QString &language, TaskAnswer done)
{
    askTrimmed(etymologyPrompt(word, sentence, language), 400, std::move(done));
}

// True for 2 to 6 visible characters made of capitals, digits and full stops, with at least one
// capital. "H2O" and "U.S." pass; "A" is too short, "NaN" has a small letter and "2024" has no
// capital.
bool isAcronym(const QString &text)
{
    const QString t = text.trimmed();
    // Split into whole characters, so a letter with a combining accent counts once; its first code
    // point then decides whether it is a capital.
    const QStringList chars = Graphemes::characters(t);
    if (chars.size() < 2 || chars.size() > 6)
        return false;
    bool upper = false;
    for (const QString &c : chars) {
        const char32_t s = Graphemes::firstScalar(c);
        const bool isUpper = QChar::isUpper(s);
        const bool isNumeric = QChar::isNumber(s);
        if (!isUpper && !isNumeric && c != u".")
            return false;
        upper = upper || isUpper;
    }
    return upper;
}

// Completes the phrase "dans le système de " in `conceptPrompt`, so each text must read on from
// there, article included.
QString schoolSystems()
{
    switch (promptLanguage()) {
    case PromptLanguage::en: return QStringLiteral("l'école américaine (grades) et de l'école britannique (years)");
    case PromptLanguage::zhHant: return QStringLiteral("Taïwan (國小 / 國中 / 高中, 國一, 高二…)");
    case PromptLanguage::zhHans: return QStringLiteral("la Chine (小学 / 初中 / 高中, 初一, 高二…)");
    case PromptLanguage::th: return QStringLiteral("la Thaïlande (ป.1… ป.6, ม.1… ม.6)");
    case PromptLanguage::ru: return QStringLiteral("la Russie (1… 11 класс)");
    case PromptLanguage::pl: return QStringLiteral("la Pologne (szkoła podstawowa, klasy 1… 8, liceum)");
    // French has its text after the switch, which also gives every path a return value.
    case PromptLanguage::fr: break;
    }
    return QStringLiteral("la France (CP… CM2, 6ᵉ… 3ᵉ, seconde, première, terminale)");
}

} // namespace Grammar
