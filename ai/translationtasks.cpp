/*
 * Builds French-language prompts for three translation tasks, sends them to the local model or to
 * an outside provider, and cleans what comes back. Each task asks `AI::effectiveProvider` at the
 * time of the call and answers through a callback. The two sentence tasks share `askRaw` and pass
 * its raw answer to their own reader, whereas `translate` has its own sending code because its
 * token limit and its cleaning differ.
 */
#include "translationtasks.h"

#include "ai.h"
#include "aiprompts.h"
#include "ailabel.h"
#include "loc.h"
#include "localmodel.h"

#include <QStringList>

namespace Grammar {

namespace {

// The language's name in French, as the prompts are written in French. A code outside the table is
// put in the prompt as it stands.
QString targetName(const QString &code)
{
    static const QHash<QString, QString> names{
        {"fr", "français"}, {"en", "anglais"},   {"zh-Hans", "chinois simplifié"}, {"zh-Hant", "chinois traditionnel"},
        {"th", "thaï"},     {"ja", "japonais"},  {"ru", "russe"},                  {"pl", "polonais"}};
    return names.value(code, code);
}

// The raw answer of the local model or of the request entry.
void askRaw(const QString &prompt, const QString &system, TextAnswer done)
{
    // The local model receives the prompt alone; `system` and the limit of 300 tokens apply only
    // to the request entry. The prompts therefore repeat the essential output rules themselves.
    const AIProvider p = AI::effectiveProvider();
    if (p == AIProvider::apple) {
        askAppleModel(prompt, std::move(done));
        return;
    }
    AI::ask(p, prompt, system, 300, std::nullopt, [done = std::move(done)](const QString &a) { done(a); });
}

// White space and line breaks, and the quotes a model may put around a sentence.
QString trimQuotes(const QString &s)
{
    // Spaces and quotes are removed in any mix from both ends, so "« Bonjour. » " becomes
    // "Bonjour.". Quotes inside the sentence stay. A text made only of such characters ends with
    // start equal to end and gives an empty string.
    static const QString quotes = QStringLiteral("«»\"“”");
    qsizetype start = 0, end = s.size();
    while (start < end && (s[start].isSpace() || quotes.contains(s[start])))
        ++start;
    while (end > start && (s[end - 1].isSpace() || quotes.contains(s[end - 1])))
        --end;
    return s.mid(start, end - start);
}

} // namespace

QString translatePromptFor(const QString &text, const QString &target)
{
    // The text comes last, after a blank line, so that the instructions are not taken for part of
    // it. The style note adds nothing when the target has none.
    return QStringLiteral("Traduis en ") + targetName(target) + QStringLiteral(", de façon naturelle.")
           + AI::chineseStyleNote({target}).value_or(QString())
           + QStringLiteral(" Réponds uniquement par la traduction.\n\n") + text;
}

void translate(const QString &text, const QString &target, TextAnswer done)
{
    const QString prompt = translatePromptFor(text, target);
    const AIProvider p = AI::effectiveProvider();
    // On this path the local model's answer reaches the caller untouched, without the check and
    // trimming done below.
    if (p == AIProvider::apple) {
        askAppleModel(prompt, std::move(done));
        return;
    }
    AI::ask(p, prompt,
            QStringLiteral("Tu es un traducteur. Réponds uniquement par la traduction, sans guillemets ni commentaire."),
            AI::defaultMaxTokens, std::nullopt, [done = std::move(done)](const QString &a) {
                done(AI::isUnusableAnswer(a) ? std::nullopt : std::optional<QString>(a.trimmed()));
            });
}

QString translateSentencePrompt(const QString &S, const QString &W, const QString &M, const QString &C)
{
    return QStringLiteral("Traduis en ") + targetName(C) + QStringLiteral(" cette phrase : « ") + S
           + QStringLiteral(" ». Dans cette phrase, « ") + W + QStringLiteral(" » a ce sens : « ") + M
           + QStringLiteral(" ». Réponds uniquement par la traduction, naturelle, sans guillemets ni commentaire.")
           + AI::chineseStyleNote({C}).value_or(QString());
}

std::optional<QString> cleanSentenceAnswer(const std::optional<QString> &raw)
{
    // This also turns down a missing answer, which the dereference below relies on.
    if (AI::isUnusableAnswer(raw))
        return std::nullopt;
    const QString t = trimQuotes(*raw);
    // Trimming comes first, so line breaks around the sentence do no harm. A blank line that
    // remains means several paragraphs, such as a translation followed by a remark, and the whole
    // answer is refused rather than cut.
    if (t.isEmpty() || t.contains(QStringLiteral("\n\n")))
        return std::nullopt;
    return t;
}

void translateSentence(const QString &sentence, const QString &word, const QString &meaning, const QString &target,
                       TextAnswer done)
{
    askRaw(translateSentencePrompt(sentence, word, meaning, target),
           QStringLiteral("Tu es un traducteur précis. Réponds uniquement par la traduction."),
           [done = std::move(done)](const std::optional<QString> &raw) { done(cleanSentenceAnswer(raw)); });
}

QString meaningInSentencePrompt(const QString &W, const QString &S)
{
    // The two requested lines begin with the titles of `AILabel::phrase` and `AILabel::word`, the
    // same labels `readMeaningAnswer` looks for. Changing the labels on one side only would break
    // the reading.
    return QStringLiteral("Phrase : « ") + S + QStringLiteral(" »\nMot ou expression : « ") + W + QStringLiteral(" »\n")
           + QStringLiteral("Réponds en ") + Loc::languageName()
           + QStringLiteral(", exactement deux lignes, sans rien d'autre :\n") + AILabels::title(AILabel::phrase)
           + QStringLiteral(" : traduction naturelle et juste de la phrase entière")
           + AI::chineseStyleNote({Loc::contentLang(Loc::lang())}).value_or(QString()) + u'\n'
           + AILabels::title(AILabel::word) + QStringLiteral(" : sens de « ") + W
           + QStringLiteral(" » dans CETTE phrase (court, 3 à 10 mots)") + AILabels::instructions();
}

// Gives the sentence's translation first and the word's sense second. Lines with neither label are
// ignored, their order is free, and a repeated label keeps its last value.
std::optional<std::pair<QString, QString>> readMeaningAnswer(const std::optional<QString> &raw)
{
    if (AI::isUnusableAnswer(raw))
        return std::nullopt;
    QString T, R;
    for (const QString &piece : raw->split(u'\n')) {
        QString line = piece;
        // Bold marks are taken out before the label is compared, since a model may write
        // "**label** : value".
        line.remove(QStringLiteral("**"));
        line = line.trimmed();
        if (AILabels::matches(AILabel::phrase, line))
            T = AILabels::lineValue(line);
        else if (AILabels::matches(AILabel::word, line))
            R = AILabels::lineValue(line);
    }
    // With no labelled value at all, the whole answer stands in for the translation and the sense
    // stays empty. When just one of the two was found, the other is left empty.
    if (T.isEmpty() && R.isEmpty())
        T = raw->trimmed();
    return std::make_pair(T, R);
}

void meaningInSentence(const QString &word, const QString &sentence, PairAnswer done)
{
    askRaw(meaningInSentencePrompt(word, sentence), AI::teacherInstructions(),
           [done = std::move(done)](const std::optional<QString> &raw) { done(readMeaningAnswer(raw)); });
}

} // namespace Grammar
