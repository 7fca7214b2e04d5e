/*
 * Supplies the wording that asks for answers in the interface language, and judges locally whether
 * an answer came back in the wrong one. The judgement first removes quoted and bold passages, then
 * picks a test by interface language: Han characters against other letters, Thai or Cyrillic
 * against Latin, the language recognizer, or a count of function words. Every test has a minimum
 * amount of text, so an answer too short to judge passes. French is the case left over at the end
 * of the switches.
 */
#include "answerlanguage.h"

#include "aiservices.h"
#include "cedict.h"
#include "graphemes.h"
#include "interfacelanguage.h"
#include "languagerecognizer.h"

#include <QRegularExpression>

#include <unicode/uchar.h>

namespace AI {

namespace {

// Quoted words, examples and bold terms stay in their own language: they
// never count.
QString stripQuoted(const QString &answer)
{
    // Each pattern stops at the first closing mark and may run across line breaks. An opening mark
    // that is never closed matches nothing, so the text after it still counts.
    static const QList<QRegularExpression> patterns{
        QRegularExpression(QStringLiteral("【[^】]*】")), QRegularExpression(QStringLiteral("«[^»]*»")),
        QRegularExpression(QStringLiteral("“[^”]*”")), QRegularExpression(QStringLiteral("\"[^\"]*\"")),
        QRegularExpression(QStringLiteral("\\*\\*[^*]*\\*\\*"))};
    QString s = answer;
    // A space takes the place of each passage, so the words on either side of it do not fuse into
    // one.
    for (const QRegularExpression &re : patterns)
        s.replace(re, QStringLiteral(" "));
    return s;
}

bool isLetter(char32_t c)
{
    return u_isalpha(UChar32(c));
}

// Gives no value both without a recognizer and without a hypothesis. Comparing that empty optional
// with a language code is false, so callers need no separate check.
std::optional<QString> dominantLanguage(const QString &text)
{
    const auto recognizer = AIServices::get()->recognizer;
    if (!recognizer)
        return std::nullopt;
    const QList<LanguageRecognizer::Hypothesis> h =
        recognizer->hypotheses(text, {QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("pl")}, 1);
    if (h.isEmpty())
        return std::nullopt;
    return h.first().lang;
}

bool isLineBreak(char32_t c)
{
    return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Han characters and letters that are not Han, counted per user-perceived character.
void countHan(const QString &text, int &han, int &otherLetters)
{
    han = 0;
    otherLetters = 0;
    // A character is judged by its first scalar, so a letter followed by combining marks counts
    // once. Digits, spaces and punctuation go into neither count.
    for (const QString &g : Graphemes::characters(text)) {
        const char32_t c = Graphemes::firstScalar(g);
        if (CEDict::isHan(c))
            ++han;
        else if (isLetter(c))
            ++otherLetters;
    }
}

// Tests the whole text first, then each line on its own. With 120 other letters, 19 Han characters
// are too few (6 * 19 = 114 < 120) while 20 are enough (6 * 20 = 120). Below 15 Han characters, 60
// other letters already suffice.
bool chineseWrong(const QString &S)
{
    int han = 0, other = 0;
    countHan(S, han, other);
    if (other >= 60 && (han < 15 || 6 * han < other))
        return true;
    QString line;
    // Catches one foreign line inside an otherwise Chinese answer, which the overall ratio would
    // let through: 40 or more other letters and not a single Han character.
    const auto lineWrong = [](const QString &l) {
        if (l.isEmpty())
            return false;
        int h = 0, x = 0;
        countHan(l, h, x);
        return x >= 40 && h == 0;
    };
    // Walking over UCS-4 keeps characters outside the basic plane whole. A CR LF pair yields an
    // extra empty line, which lineWrong ignores.
    for (const char32_t c : S.toUcs4()) {
        if (isLineBreak(c)) {
            if (lineWrong(line))
                return true;
            line.clear();
        } else {
            line += QString::fromUcs4(&c, 1);
        }
    }
    // The last line has no break after it, so the loop has not tested it yet.
    return lineWrong(line);
}

} // namespace

QString answerLanguageTag()
{
    switch (promptLanguage()) {
    case PromptLanguage::zhHant: return QStringLiteral("【請用繁體中文回答】\n");
    case PromptLanguage::zhHans: return QStringLiteral("【请用简体中文回答】\n");
    case PromptLanguage::en: return QStringLiteral("[Answer in English]\n");
    case PromptLanguage::th: return QStringLiteral("[ตอบเป็นภาษาไทย]\n");
    case PromptLanguage::ru: return QStringLiteral("[Отвечай по-русски]\n");
    case PromptLanguage::pl: return QStringLiteral("[Odpowiadaj po polsku]\n");
    case PromptLanguage::fr: break;
    }
    return QStringLiteral("[Réponds en français]\n");
}

QString answerLanguageNote()
{
    switch (promptLanguage()) {
    case PromptLanguage::zhHant:
        return QStringLiteral("\n\n（重要：所有說明都用繁體中文（台灣）寫，不要用法文或英文說明；原文的詞句、例句、改正後的句子和要求的翻譯保持原來的語言。）");
    case PromptLanguage::zhHans:
        return QStringLiteral("\n\n（重要：所有说明都用简体中文写，不要用法语或英语说明；原文的词句、例句、改正后的句子和要求的翻译保持原来的语言。）");
    case PromptLanguage::en:
        return QStringLiteral("\n\n(IMPORTANT: write every explanation in English, never in French; quoted words, example sentences, corrected sentences and requested translations stay in their own language.)");
    case PromptLanguage::th:
        return QStringLiteral("\n\n(สำคัญ: เขียนคำอธิบายทั้งหมดเป็นภาษาไทย ห้ามอธิบายเป็นภาษาฝรั่งเศสหรือภาษาอังกฤษ คำที่ยกมา ประโยคตัวอย่าง ประโยคที่แก้แล้ว และคำแปลที่ขอ ให้คงไว้ในภาษาเดิม)");
    case PromptLanguage::ru:
        return QStringLiteral("\n\n(ВАЖНО: все объяснения пиши по-русски, никогда не по-французски и не по-английски; цитируемые слова, примеры, исправленное предложение и запрошенные переводы остаются на своём языке.)");
    case PromptLanguage::pl:
        return QStringLiteral("\n\n(WAŻNE: wszystkie wyjaśnienia pisz po polsku, nigdy po francusku ani po angielsku; cytowane słowa, przykłady, poprawione zdanie i zamówione tłumaczenia zostają w swoim języku.)");
    case PromptLanguage::fr:
        break;
    }
    return QStringLiteral("\n\n(IMPORTANT : toutes les explications en français ; les mots cités, les exemples, la phrase corrigée et les traductions demandées restent dans leur langue.)");
}

// The instruction comes first and the answer last. It asks to keep 【 】 and **, marks that
// stripQuoted() looks for, so quoted material can still be told apart in the rewritten text.
QString rewritePrompt(const QString &answer)
{
    const auto english = [](const QString &language) {
        return QStringLiteral("Rewrite the following explanation entirely in ") + language
               + QStringLiteral(". Keep the same lines, headings and symbols (【 】, ☆, **); quoted words, "
                                "example sentences and translations stay in their own language. Output only the "
                                "rewritten text.\n\n");
    };
    switch (promptLanguage()) {
    case PromptLanguage::zhHant:
        return QStringLiteral("把下面這段說明完整改寫成繁體中文（台灣）。保留同樣的行、標題和符號（【 】、☆、**）；引用的原文詞句、例句和翻譯保持原來的語言。只輸出改寫後的文字。\n\n") + answer;
    case PromptLanguage::zhHans:
        return QStringLiteral("把下面这段说明完整改写成简体中文。保留同样的行、标题和符号（【 】、☆、**）；引用的原文词句、例句和翻译保持原来的语言。只输出改写后的文字。\n\n") + answer;
    case PromptLanguage::fr:
        return QStringLiteral("Réécris entièrement l'explication suivante en français. Garde les mêmes lignes, les mêmes titres et les mêmes symboles (【 】, ☆, **) ; les mots cités, les phrases d'exemple et les traductions restent dans leur langue. Donne seulement le texte réécrit.\n\n") + answer;
    case PromptLanguage::th: return english(QStringLiteral("Thai")) + answer;
    case PromptLanguage::ru: return english(QStringLiteral("Russian")) + answer;
    case PromptLanguage::pl: return english(QStringLiteral("Polish")) + answer;
    case PromptLanguage::en: break;
    }
    return english(QStringLiteral("English")) + answer;
}

bool answerLanguageGuard(const QString &answer)
{
    const QString S = stripQuoted(answer);
    switch (promptLanguage()) {
    case PromptLanguage::zhHant:
    case PromptLanguage::zhHans:
        return chineseWrong(S);
    case PromptLanguage::en:
        // The recognizer's verdict counts only from 81 characters up. If it is absent, undecided
        // or names another language, the function words decide.
        if (dominantLanguage(S) == QStringLiteral("fr") && Graphemes::count(S) >= 81)
            return true;
        return functionWordMajority(S, frenchFunctionWords(), englishFunctionWords());
    case PromptLanguage::th:
    case PromptLanguage::ru: {
        const bool thai = promptLanguage() == PromptLanguage::th;
        // Counting by perceived character keeps Thai vowel and tone signs from inflating the
        // count. The answer is wrong when the expected script has less than a third of the Latin
        // count: against 90 Latin letters, 29 characters fail (87 < 90) and 30 pass.
        const int n = Graphemes::count(thai ? scalarsInRange(S, 0x0E00, 0x0E7F) : scalarsInRange(S, 0x0400, 0x04FF));
        const int x = Graphemes::count(latinLetters(S));
        return x >= 60 && 3 * n < x;
    }
    case PromptLanguage::pl: {
        // There is no Polish word list, so this case rests on the recognizer alone; without one,
        // every answer passes.
        if (Graphemes::count(S) < 81)
            return false;
        const std::optional<QString> d = dominantLanguage(S);
        return d == QStringLiteral("fr") || d == QStringLiteral("en");
    }
    case PromptLanguage::fr:
        break;
    }
    // The French interface uses the mirror image of the English test: English words count against
    // the answer, French ones for it.
    return functionWordMajority(S, englishFunctionWords(), frenchFunctionWords());
}

// Entries must be lower case and consist of letters only, because functionWordMajority() looks up
// unbroken runs of letters from lowercased text. "L'objet" reaches it as "l" and "objet", so an
// entry with an apostrophe could not match.
const QSet<QString> &frenchFunctionWords()
{
    static const QSet<QString> s{"le",   "la",      "les",        "des",     "est",    "une",      "du",
                                 "de",   "avec",    "pour",       "dans",    "qui",    "que",      "verbe",
                                 "nom",  "et",      "sur",        "ce",      "cette",  "il",       "elle",
                                 "sont", "au",      "aux",        "se",      "sa",     "ses",      "ne",
                                 "pas",  "mot",     "sens",       "ici",     "défini", "indéfini", "adjectif",
                                 "complément", "sujet", "signifie", "veut", "dire"};
    return s;
}

// Shares no entry with the French list, so a word counts for one side at most. A word added to
// both would raise both counts.
const QSet<QString> &englishFunctionWords()
{
    static const QSet<QString> s{"the",     "is",      "are",  "of",     "to",       "with",    "for",
                                 "this",    "that",    "which", "it",    "and",      "be",      "by",
                                 "verb",    "noun",    "word", "sentence", "meaning", "here",   "means",
                                 "subject", "object",  "definite", "adjective", "used", "its", "from"};
    return s;
}

// True when at least 6 words come from the counted list and they are more than twice those from
// the other. 6 against 2 is a majority (4 < 6), 6 against 3 is not (6 < 6 fails), and 5 against 0
// is too few. Repeated words count each time.
bool functionWordMajority(const QString &text, const QSet<QString> &counted, const QSet<QString> &other)
{
    int a = 0, b = 0;
    QString piece;
    const auto flush = [&] {
        if (piece.isEmpty())
            return;
        if (counted.contains(piece))
            ++a;
        if (other.contains(piece))
            ++b;
        piece.clear();
    };
    for (const char32_t c : text.toLower().toUcs4()) {
        if (isLetter(c))
            piece += QString::fromUcs4(&c, 1);
        else
            flush();
    }
    // A word at the very end has no separator after it, so it is counted here.
    flush();
    return a >= 6 && 2 * b < a;
}

QString scalarsInRange(const QString &text, char32_t lowest, char32_t highest)
{
    QString out;
    for (const char32_t c : text.toUcs4())
        if (c >= lowest && c <= highest)
            out += QString::fromUcs4(&c, 1);
    return out;
}

QString latinLetters(const QString &text)
{
    QString out;
    // U+024F ends the Latin Extended-B block, so accented French and Polish letters are kept,
    // while the alphabetic test drops digits, spaces and punctuation below that limit.
    for (const char32_t c : text.toUcs4())
        if (c <= 0x024F && u_hasBinaryProperty(UChar32(c), UCHAR_ALPHABETIC))
            out += QString::fromUcs4(&c, 1);
    return out;
}

} // namespace AI
