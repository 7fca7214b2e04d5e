// Which Latin-script language a word is in, and French elided forms.
#include "hoverlookup.h"

#include "closedwordclasses.h"
#include "loc.h"
#include "textcuts.h"
#include "hoverservices.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>

namespace {

const QString &polishLetters()
{
    static const QString s = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    return s;
}

const QHash<QString, QString> &elisionTable()
{
    static const QHash<QString, QString> t{
        {"c", "ce"}, {"l", "le"},         {"d", "de"},           {"j", "je"},
        {"qu", "que"}, {"n", "ne"},       {"s", "se"},           {"m", "me"},
        {"t", "te"}, {"jusqu", "jusque"}, {"lorsqu", "lorsque"}, {"puisqu", "puisque"},
    };
    return t;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == QChar(0x2019);
}

// Letters as the platform's letter set has them: letters and marks. A half
// of a surrogate pair is neither.
bool isLetterUnit(QChar c)
{
    return !c.isSurrogate() && (c.isLetter() || c.isMark());
}

QList<LanguageRecognizer::Hypothesis> recognise(const QString &text, const QStringList &constraints, int maxCount)
{
    const auto services = HoverServices::get();
    if (!services->recognizer)
        return {};
    return services->recognizer->hypotheses(text, constraints, maxCount);
}

bool lexiconHas(const std::function<bool(const QString &)> &has, const QString &word)
{
    return has && has(word);
}

// Whether the Polish lexicon or word list knows every word of `sentence`
// (at most a short line's worth are asked), none of them a function word of
// English or French only: the Polish lexicon also holds "is", "big" and
// "city".
bool allPolish(const QString &sentence)
{
    static const QRegularExpression words(QStringLiteral("[\\p{L}\\p{M}]+"), QRegularExpression::UseUnicodePropertiesOption);
    const auto services = HoverServices::get();
    int seen = 0;
    for (auto it = words.globalMatch(sentence); it.hasNext();) {
        if (++seen > 12)
            return false;
        const QString w = HoverLookup::composedWord(it.next().captured(0));
        if (ClosedWordClasses::isEnglishOnlyFunctionWord(w.toLower())
            || ClosedWordClasses::isFrenchOnlyFunctionWord(w.toLower()))
            return false;
        if (!lexiconHas(services->polishLexiconHas, w) && !lexiconHas(services->polishLexiconHas, w.toLower())
            && !WikiDict::pl().lookup(w.toLower()))
            return false;
    }
    return seen > 0;
}

} // namespace

QString HoverLookup::composedWord(const QString &word)
{
    constexpr qsizetype kLongestWord = 256; // UTF-16 units
    return word.size() <= kLongestWord ? word.normalized(QString::NormalizationForm_C) : word;
}

bool HoverLookup::hasPolishLetters(const QString &text)
{
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return polishLetters().contains(c); }))
        return true;
    // Decomposed text (z + combining dot) spells the same letters: a letter
    // and the one mark after it, composed; never the whole text.
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i).category() != QChar::Mark_NonSpacing || text.at(i - 1).category() == QChar::Mark_NonSpacing)
            continue;
        const QString pair = text.mid(i - 1, 2).normalized(QString::NormalizationForm_C);
        if (pair.size() == 1 && polishLetters().contains(pair.front()))
            return true;
    }
    return false;
}

bool HoverLookup::isPolishWord(const QString &text, qsizetype index)
{
    const QString word = composedWord(wordToken(text, index, QStringLiteral("pl")).value_or(QString()));
    if (hasPolishLetters(word))
        return true;
    if (TextCuts::count(word) < 2)
        return false;
    const QString lower = word.toLower();
    const auto services = HoverServices::get();
    if (WikiDict::pl().lookup(lower) && !lexiconHas(services->englishLexiconHas, lower)
        && !lexiconHas(services->frenchLexiconHas, lower))
        return true;
    const QString sentence = sentenceRange(text, index);
    // « Mój dom. »: a line with Polish letters whose words the Polish
    // lexicon all knows is Polish, though a word of it ("dom") is also
    // English.
    if (hasPolishLetters(sentence) && allPolish(sentence))
        return true;
    if (TextCuts::count(sentence) < 20)
        return false;
    const auto hs = recognise(sentence, {QStringLiteral("pl"), QStringLiteral("fr"), QStringLiteral("en")}, 1);
    return std::any_of(hs.cbegin(), hs.cend(), [](const auto &h) { return h.lang == u"pl" && h.probability >= 0.8; });
}

std::optional<QString> HoverLookup::enOrFr(const QString &word)
{
    if (TextCuts::count(word) < 2)
        return std::nullopt;
    const auto services = HoverServices::get();
    const bool en = lexiconHas(services->englishLexiconHas, word);
    const bool fr = lexiconHas(services->frenchLexiconHas, word);
    if (fr && !en)
        return QStringLiteral("fr");
    if (en && !fr)
        return QStringLiteral("en");
    return std::nullopt;
}

std::optional<QString> HoverLookup::enOrFrByWords(const QString &sentence)
{
    // Each word only one of the two lists knows is a vote, and so is each
    // function word of one language only; a short sentence the recogniser
    // cannot place is still told by its words.
    static const QRegularExpression words(QStringLiteral("\\p{L}+(?:['’]\\p{L}+)*"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    int fr = 0, en = 0;
    int seen = 0;
    for (auto it = words.globalMatch(sentence); it.hasNext() && seen < 40; ++seen) {
        const QString w = it.next().captured(0);
        const QString lower = w.toLower().replace(QChar(0x2019), u'\'');
        // The words that carry a sentence's grammar, of one of the two
        // languages only: "I made a cake" is English by its "I" where both
        // spell-checkers know "made" and "cake".
        if (ClosedWordClasses::isEnglishOnlyFunctionWord(lower)) {
            ++en;
            continue;
        }
        if (ClosedWordClasses::isFrenchOnlyFunctionWord(lower)) {
            ++fr;
            continue;
        }
        // The lower-case word only for one neither list knows as written: a
        // name both hold (Paris) is no vote for the French "paris".
        const auto services = HoverServices::get();
        const bool known = lexiconHas(services->englishLexiconHas, w) || lexiconHas(services->frenchLexiconHas, w);
        const std::optional<QString> lang = known ? enOrFr(w) : enOrFr(w.toLower());
        if (lang == u"fr")
            ++fr;
        else if (lang == u"en")
            ++en;
    }
    if (fr > 0 && fr > 2 * en)
        return QStringLiteral("fr");
    if (en > 0 && en > 2 * fr)
        return QStringLiteral("en");
    return std::nullopt;
}

QString HoverLookup::frOrEnBySentence(const QString &text, const QString &preferred)
{
    double fr = 0, en = 0;
    for (const auto &h : recognise(text, {QStringLiteral("fr"), QStringLiteral("en")}, 2)) {
        if (h.lang == u"fr")
            fr = h.probability;
        else if (h.lang == u"en")
            en = h.probability;
    }
    const QString guess = en > fr ? QStringLiteral("en") : QStringLiteral("fr");
    if (TextCuts::count(text) >= 25 && std::max(fr, en) >= 0.9)
        return guess;
    // The recogniser cannot tell a short line ("Grand piano", "Simple
    // menu"): the reader's preferred one of the two decides, else the
    // interface's language where it is one of them.
    for (const QString &lang : {preferred, Loc::baseLang()})
        if (lang == u"fr" || lang == u"en")
            return lang;
    return guess;
}

std::optional<HoverLookup::ElisionSplit> HoverLookup::splitElision(const QString &text, qsizetype index)
{
    if (index < 0 || index >= text.size())
        return std::nullopt;
    const auto fits = [&](qsizetype i) { return isLetterUnit(text[i]) || isApostrophe(text[i]); };
    if (!fits(index))
        return std::nullopt;
    qsizetype start = index, end = index + 1;
    while (start > 0 && fits(start - 1))
        --start;
    while (end < text.size() && fits(end))
        ++end;
    const QString token = text.mid(start, end - start);

    static const QRegularExpression apostrophe(QStringLiteral("['’]"));
    const qsizetype at = token.indexOf(apostrophe);
    if (at < 0)
        return std::nullopt;
    const QString before = token.left(at);
    // What follows is compared and looked up composed, whatever the screen gave.
    const QString word = composedWord(token.mid(at + 1));
    const QString beforeLower = before.toLower();
    const auto full = elisionTable().constFind(beforeLower);
    if (full == elisionTable().cend())
        return std::nullopt;
    if (word.isEmpty() || !QChar::isLetter(TextCuts::scalarAt(word, 0)))
        return std::nullopt;
    const QString wordLower = word.toLower();
    ElisionSplit split{token.left(at + 1), *full, word, false};
    if (beforeLower == u"c" && wordLower == u"mon")
        return std::nullopt;
    if (beforeLower == u"s" && (wordLower == u"il" || wordLower == u"ils"))
        split.full = QStringLiteral("si");
    split.onPrefix = index < start + split.prefix.size();
    return split;
}

bool HoverLookup::followsClitic(const ElisionSplit &split)
{
    static const QStringList clitics{"c", "j", "n", "m", "t", "s"};
    if (split.onPrefix || split.full == u"si" || split.prefix.isEmpty())
        return false;
    return clitics.contains(split.prefix.chopped(1).toLower());
}
