/*
 * Names the part of speech of French and English function words from word lists and, where a
 * spelling has several uses, from the words around it. Each classifier takes the word in lower
 * case with its place in the sentence, runs down a fixed order of tests and stops at the first
 * that matches, so moving a test can change an answer. The neighbours come from nextWord and
 * previousWord, whose places index the original sentence, so that a result can be handed on to the
 * tagger or to another neighbour search. The only state is two constant label tables, built at
 * first use.
 */
#include "functionwords.h"

#include "closedwordclasses.h"
#include "loc.h"

#include <QHash>
#include <QSet>
#include <initializer_list>

namespace {

using Class = WordTagger::LexicalClass;

// English qualifier -> simplified Chinese.
const QHash<QString, QString> &zhHansLabels()
{
    // The keys are the English texts passed to label, matched exactly: rewording a qualifier at
    // its call without changing it here drops the Chinese text, and label then turns to the
    // interface's tables.
    static const QHash<QString, QString> table{
        {QStringLiteral("demonstrative"), QStringLiteral("指示")},
        {QStringLiteral("subject"), QStringLiteral("主语")},
        {QStringLiteral("personal"), QStringLiteral("人称")},
        {QStringLiteral("object"), QStringLiteral("宾语")},
        {QStringLiteral("reflexive"), QStringLiteral("反身")},
        {QStringLiteral("indirect object"), QStringLiteral("间接宾语")},
        {QStringLiteral("stressed"), QStringLiteral("重读")},
        {QStringLiteral("direct object"), QStringLiteral("直接宾语")},
        {QStringLiteral("definite"), QStringLiteral("定冠词")},
        {QStringLiteral("possessive"), QStringLiteral("物主")},
        {QStringLiteral("indefinite"), QStringLiteral("不定")},
        {QStringLiteral("indefinite plural"), QStringLiteral("不定复数")},
        {QStringLiteral("contracted"), QStringLiteral("缩合")},
        {QStringLiteral("adverbial"), QStringLiteral("副词性")},
        {QStringLiteral("interrogative"), QStringLiteral("疑问")},
        {QStringLiteral("relative"), QStringLiteral("关系")},
        {QStringLiteral("subordinating"), QStringLiteral("从属")},
        {QStringLiteral("coordinating"), QStringLiteral("并列")},
        {QStringLiteral("greeting / politeness"), QStringLiteral("问候 / 礼貌用语")},
        {QStringLiteral("masculine"), QStringLiteral("阳性")},
        {QStringLiteral("feminine"), QStringLiteral("阴性")},
        {QStringLiteral("3rd person"), QStringLiteral("第三人称")},
        {QStringLiteral("past"), QStringLiteral("过去式")},
        {QStringLiteral("plural"), QStringLiteral("复数")},
        {QStringLiteral("present"), QStringLiteral("现在时")},
        {QStringLiteral("masculine or feminine"), QStringLiteral("阳性或阴性")},
        {QStringLiteral("negation"), QStringLiteral("否定")},
    };
    return table;
}

// Simplified -> traditional Chinese qualifier; the others are written alike.
const QHash<QString, QString> &zhHantLabels()
{
    // Keyed by the simplified text, not by the English, so a changed value in the first table
    // needs the same change here. A text with no entry is shown as it is: "subject" gives 主语, then
    // 主詞, while "demonstrative" gives 指示, which has no entry and stays 指示.
    static const QHash<QString, QString> table{
        {QStringLiteral("主语"), QStringLiteral("主詞")},
        {QStringLiteral("宾语"), QStringLiteral("受詞")},
        {QStringLiteral("反身"), QStringLiteral("反身")},
        {QStringLiteral("间接宾语"), QStringLiteral("間接受詞")},
        {QStringLiteral("重读"), QStringLiteral("重讀")},
        {QStringLiteral("直接宾语"), QStringLiteral("直接受詞")},
        {QStringLiteral("定冠词"), QStringLiteral("定冠詞")},
        {QStringLiteral("不定复数"), QStringLiteral("不定複數")},
        {QStringLiteral("缩合"), QStringLiteral("縮合")},
        {QStringLiteral("副词性"), QStringLiteral("副詞性")},
        {QStringLiteral("疑问"), QStringLiteral("疑問")},
        {QStringLiteral("关系"), QStringLiteral("關係")},
        {QStringLiteral("从属"), QStringLiteral("從屬")},
        {QStringLiteral("并列"), QStringLiteral("並列")},
        {QStringLiteral("问候 / 礼貌用语"), QStringLiteral("問候 / 禮貌用語")},
        {QStringLiteral("阳性"), QStringLiteral("陽性")},
        {QStringLiteral("阴性"), QStringLiteral("陰性")},
        {QStringLiteral("第三人称"), QStringLiteral("第三人稱")},
        {QStringLiteral("过去式"), QStringLiteral("過去式")},
        {QStringLiteral("复数"), QStringLiteral("複數")},
        {QStringLiteral("人称"), QStringLiteral("人稱")},
        {QStringLiteral("现在时"), QStringLiteral("現在時")},
        {QStringLiteral("阳性或阴性"), QStringLiteral("陽性或陰性")},
    };
    return table;
}

// An exact comparison, case and apostrophe included: the word must already be in lower case, and a
// list that is to match both « c' » and « c’ » has to hold both spellings.
bool in(const QString &word, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *w : words)
        if (word == QStringView(w))
            return true;
    return false;
}

// Both apostrophes count as letters, so nextWord takes « c'est » after « que » as one word. A
// digit or a hyphen does not count, and ends a word.
bool isWordChar(QChar c)
{
    return c.isLetter() || c == u'\'' || c == u'\u2019';
}

// The key stays in French, for the caller to translate, while the detail is already in the
// reader's language. The key is read as UTF-8 because of accented ones such as « déterminant ».
NatureInfo::FunctionWord fw(const char *key, const QString &detail)
{
    return {QString::fromUtf8(key), detail};
}

} // namespace

// Takes the same qualifier in both languages because each serves as a key: the English one for the
// Chinese table, the French one for the interface's tables.
QString NatureInfo::label(const QString &french, const QString &english)
{
    const QString base = Loc::baseLang();
    if (base == u"fr")
        return french;
    if (base == u"zh") {
        // A label without a Chinese entry, such as "masculine plural", leaves this block and is
        // looked up by its French text below.
        if (const auto zh = zhHansLabels().constFind(english); zh != zhHansLabels().cend())
            return Loc::isTraditional() ? zhHantLabels().value(*zh, *zh) : *zh;
    }
    // Every other label in the reader's own language, from the interface's
    // tables: a Russian reader reads a French noun's gender in Russian.
    // English where the table has none.
    const QString own = Loc::t(french);
    // A result equal to the French text is taken as a missing entry.
    return own != french ? own : english;
}

// Looks forward from the end of the word and steps over whatever is no word character, punctuation
// and figures included: after « les » in « les 3 livres » it gives « livres ». The result is in
// lower case but keeps a curly apostrophe as written.
std::optional<WordInSentence> NatureInfo::nextWord(const WordInSentence &word)
{
    if (word.word.isEmpty() || !word.isPlaced())
        return std::nullopt;
    // Lower-casing can change the length of a text (İ becomes two characters). Places in the two
    // texts would then no longer agree, so no neighbour is given.
    const QString lower = word.sentence.toLower();
    if (lower.size() != word.sentence.size())
        return std::nullopt;
    qsizetype i = word.end();
    while (i < lower.size() && !isWordChar(lower.at(i)))
        ++i;
    qsizetype j = i;
    while (j < lower.size() && isWordChar(lower.at(j)))
        ++j;
    if (j == i)
        return std::nullopt;
    return WordInSentence{lower.mid(i, j - i), word.sentence, i};
}

// Looks back from the word's place, which must not lie past the end of the sentence. Unlike
// nextWord, it passes over blanks alone: a comma, a full stop or a hyphen just before means no
// previous word. It also straightens curly apostrophes, so callers compare with one spelling.
std::optional<WordInSentence> NatureInfo::previousWord(const WordInSentence &word)
{
    if (word.word.isEmpty())
        return std::nullopt;
    QString lower = word.sentence.toLower();
    lower.replace(u'\u2019', u'\'');
    const qsizetype at = word.at;
    if (at <= 0 || lower.size() != word.sentence.size())
        return std::nullopt;
    qsizetype end = at;
    // « l'été »: the elided word keeps its apostrophe.
    const bool elided = lower.at(end - 1) == u'\'';
    if (!elided)
        while (end > 0 && lower.at(end - 1).isSpace())
            --end;
    // For « l'été » the place is 2 and end stays 2; start begins at 1, on the apostrophe, and
    // moves back to 0, which gives « l' ». For « 3 livres » end moves back from 2 to 1 and the
    // word is « 3 ».
    qsizetype start = elided ? end - 1 : end;
    // « 3 livres »: an amount in figures is a word before the next too.
    while (start > 0 && (lower.at(start - 1).isLetter() || lower.at(start - 1).isDigit()))
        --start;
    // No letter or digit was found: punctuation stands there, or an apostrophe with nothing before
    // it, such as an opening quote.
    if (start == (elided ? end - 1 : end))
        return std::nullopt;
    return WordInSentence{lower.mid(start, end - start), word.sentence, start};
}

// Tests the narrow cases before the broad ones, as several words stand in more than one list. The
// tagger is asked about the next word, not about this one.
std::optional<NatureInfo::FunctionWord> NatureInfo::frenchFunctionWord(const WordInSentence &word,
                                                                       const WordClass &wordClass)
{
    using namespace ClosedWordClasses;
    const QString &w = word.word;
    const QString &sentence = word.sentence;
    const std::optional<WordInSentence> next = nextWord(word);
    // Without a tagger or a next word this is false, and the words that depend on it take their
    // other reading: « la » is then an article.
    const bool nextIsVerb = next && wordClass && wordClass(*next, QStringLiteral("fr")) == Class::Verb;
    const bool question = sentence.contains(u'?');
    const auto L = [](const char *fr, const char *en) { return label(QString::fromUtf8(fr), QString::fromUtf8(en)); };

    if (in(w, {u"ça", u"cela", u"ceci", u"celui", u"celle", u"ceux", u"celles", u"celui-ci", u"celle-ci",
               u"celui-là"}))
        return fw("pronom", L("démonstratif", "demonstrative"));
    if (in(w, {u"ce", u"c'", u"c’"})) {
        // « c'est »: the next word is « est », a verb, hence a pronoun; so is « ce » in « ce qui
        // ». Before a noun, as in « ce livre », it is a determiner.
        const bool pronoun = nextIsVerb || (next && (next->word == u"qui" || next->word == u"que"));
        return fw(pronoun ? "pronom" : "déterminant", L("démonstratif", "demonstrative"));
    }
    if (isFrenchDemonstrativeDeterminer(w))
        return fw("déterminant", L("démonstratif", "demonstrative"));
    if (in(w, {u"nous", u"vous"})) {
        // « Nous nous levons »: right after its own subject, the object of
        // a reflexive verb.
        if (const std::optional<WordInSentence> before = previousWord(word); before && before->word == w)
            return fw("pronom", L("réfléchi", "reflexive"));
        // The first « nous » of « Nous nous levons » has no word before it and ends here.
        return fw("pronom", L("personnel", "personal"));
    }
    if (isFrenchSubjectPronoun(w))
        return fw("pronom", L("personnel sujet", "subject"));
    if (in(w, {u"me", u"te", u"m'", u"t'", u"m’", u"t’"}))
        return fw("pronom", L("complément", "object"));
    // « s'il », « s'ils »: the elided si.
    if (in(w, {u"s'", u"s’"}) && next && (next->word == u"il" || next->word == u"ils"))
        return fw("conjonction", L("subordination", "subordinating"));
    // « s' » is in the list above too; it gets here only when neither « il » nor « ils » follows,
    // as in « s'appelle ».
    if (in(w, {u"se", u"s'", u"s’"}))
        return fw("pronom", L("réfléchi", "reflexive"));
    if (w == u"lui") {
        // « lui aussi » is stressed; before a verb (« je lui parle ») or with no word after it («
        // Donne-lui ! ») it is the indirect object.
        if (next && !nextIsVerb)
            return fw("pronom", L("tonique", "stressed"));
        return fw("pronom", L("COI", "indirect object"));
    }
    if (in(w, {u"moi", u"toi", u"soi", u"eux"}))
        return fw("pronom", L("tonique", "stressed"));
    if (in(w, {u"le", u"la", u"les", u"l'", u"l’"})) {
        // « je la porte » and « la porte » differ only by the class the tagger gives « porte »
        // where it stands.
        if (nextIsVerb)
            return fw("pronom", L("COD", "direct object"));
        return fw("article", L("défini", "definite"));
    }
    if (w == u"leur") {
        if (nextIsVerb)
            return fw("pronom", L("COI", "indirect object"));
        return fw("déterminant", L("possessif", "possessive"));
    }
    // Settled before the numbers below, so « un » is an article even where it counts.
    if (in(w, {u"un", u"une"}))
        return fw("article", L("indéfini", "indefinite"));
    if (w == u"des")
        return fw("article", L("indéfini pluriel", "indefinite plural"));
    if (in(w, {u"du", u"au", u"aux"}))
        return fw("article", L("contracté", "contracted"));
    if (isFrenchPossessiveDeterminer(w)) {
        // « le son », « un ton »: after a determiner it is the noun.
        if (const std::optional<WordInSentence> before = previousWord(word); before && isFrenchDeterminer(before->word))
            return fw("nom", QString());
        return fw("déterminant", L("possessif", "possessive"));
    }
    if (isFrenchIndefiniteDeterminer(w))
        return fw("déterminant", L("indéfini", "indefinite"));
    if (w == u"y")
        return fw("pronom", L("adverbial", "adverbial"));
    if (w == u"en") {
        // « j'en veux » has a verb next, « en France » has not.
        if (nextIsVerb)
            return fw("pronom", L("adverbial", "adverbial"));
        return fw("préposition", QString());
    }
    if (in(w, {u"qui", u"quoi", u"lequel", u"laquelle", u"lesquels", u"lesquelles", u"dont", u"auquel", u"duquel"}))
        return fw("pronom", question ? L("interrogatif", "interrogative") : L("relatif", "relative"));
    if (in(w, {u"que", u"qu'", u"qu’"})) {
        // « Que veux-tu ? », « Qu'est-ce que c'est ? »: opening a question.
        if (question && !previousWord(word))
            return fw("pronom", L("interrogatif", "interrogative"));
        // « le livre que lit Paul »: a verb right after makes it relative. In « je veux que tu
        // viennes » the next word is « tu », so it falls to the conjunction.
        if (nextIsVerb && !question)
            return fw("pronom", L("relatif", "relative"));
        return fw("conjonction", L("subordination", "subordinating"));
    }
    if (in(w, {u"oui", u"non"}))
        return fw("adverbe", QString());
    // « je ne sais pas »: the negation's two halves; « un pas » is the noun.
    if (in(w, {u"ne", u"n'", u"n’"}))
        return fw("adverbe", L("négation", "negation"));
    if (w == u"pas") {
        const std::optional<WordInSentence> before = previousWord(word);
        if (!before || !isFrenchDeterminer(before->word))
            return fw("adverbe", L("négation", "negation"));
    }
    // Numbers spelt out only: an amount in figures gets no class here.
    if (isFrenchCardinal(w) && !isFigures(w))
        return fw("nombre", QString());
    if (in(w, {u"bonjour", u"bonsoir", u"salut", u"coucou", u"merci", u"adieu", u"bravo", u"allô", u"hélas",
               u"oups", u"chut", u"pardon", u"ciao"}))
        return fw("interjection", L("salutation / politesse", "greeting / politeness"));
    if (isFrenchCoordinatingConjunction(w))
        return fw("conjonction", L("coordination", "coordinating"));
    if (isFrenchSubordinatingConjunction(w))
        return fw("conjonction", L("subordination", "subordinating"));
    // No function word, or « pas » after a determiner that no later test claimed: the caller goes
    // on with the dictionary's class and the context.
    return std::nullopt;
}

// Follows the same scheme as the French one, but the next word matters when it is a noun or an
// adjective, since that is what an English determiner leads to.
std::optional<NatureInfo::FunctionWord> NatureInfo::englishFunctionWord(const WordInSentence &word,
                                                                        const WordClass &wordClass)
{
    using namespace ClosedWordClasses;
    const QString &w = word.word;
    const QString &sentence = word.sentence;
    const std::optional<WordInSentence> next = nextWord(word);
    std::optional<Class> nextClass;
    if (next && wordClass)
        nextClass = wordClass(*next, QStringLiteral("en"));
    const bool nextNounOrAdjective = nextClass == Class::Noun || nextClass == Class::Adjective;
    const auto L = [](const char *fr, const char *en) { return label(QString::fromUtf8(fr), QString::fromUtf8(en)); };

    if (isEnglishDemonstrative(w))
        return fw(nextNounOrAdjective ? "déterminant" : "pronom", L("démonstratif", "demonstrative"));
    if (isEnglishSubjectPronoun(w))
        return fw("pronom", L("personnel sujet", "subject"));
    if (in(w, {u"me", u"him", u"us", u"them"}))
        return fw("pronom", L("complément", "object"));
    if (w == u"her") {
        if (nextNounOrAdjective)
            return fw("déterminant", L("possessif", "possessive"));
        return fw("pronom", L("complément", "object"));
    }
    if (isEnglishPossessiveDeterminer(w))
        return fw("déterminant", L("possessif", "possessive"));
    if (in(w, {u"mine", u"yours", u"hers", u"ours", u"theirs"}))
        return fw("pronom", L("possessif", "possessive"));
    if (in(w, {u"myself", u"yourself", u"himself", u"herself", u"itself", u"ourselves", u"yourselves",
               u"themselves"}))
        return fw("pronom", L("réfléchi", "reflexive"));
    if (in(w, {u"how", u"where", u"why"}))
        return fw("adverbe", sentence.contains(u'?') ? L("interrogatif", "interrogative") : QString());
    if (in(w, {u"who", u"whom", u"whose", u"which"}))
        return fw("pronom", sentence.contains(u'?') ? L("interrogatif", "interrogative") : L("relatif", "relative"));
    if (in(w, {u"hello", u"hi", u"hey", u"bye", u"goodbye", u"thanks", u"oops", u"wow", u"please"}))
        return fw("interjection", L("salutation / politesse", "greeting / politeness"));
    if (isEnglishCardinal(w))
        return fw("nombre", QString());
    if (w == u"the")
        return fw("article", L("défini", "definite"));
    if (in(w, {u"a", u"an"}))
        return fw("article", L("indéfini", "indefinite"));
    if (isEnglishCoordinatingConjunction(w))
        return fw("conjonction", L("coordination", "coordinating"));
    if (isEnglishSubordinatingConjunction(w))
        return fw("conjonction", L("subordination", "subordinating"));
    return std::nullopt;
}

// Both arguments are the same word at the same place: the one as written shows the capital, the
// lower one starts the search. Quotes or dashes may stand before it, but a letter or figure there
// means it is not the first word of the whole text.
std::optional<WordInSentence> NatureInfo::wordAfterCapitalisedFirst(const WordInSentence &word, const WordInSentence &lower)
{
    if (!word.isPlaced() || word.at >= word.sentence.size() || !word.sentence.at(word.at).isUpper())
        return std::nullopt;
    for (qsizetype i = 0; i < word.at; ++i)
        if (word.sentence.at(i).isLetterOrNumber())
            return std::nullopt;
    return nextWord(lower);
}

// Both words must share one sentence, with next starting at or after the end of word. "Rose est"
// leaves a blank and passes, "Rose, est" leaves a comma and does not.
bool NatureInfo::onlyBlanksBetween(const WordInSentence &word, const WordInSentence &next)
{
    return QStringView(word.sentence).sliced(word.end(), next.at - word.end()).trimmed().isEmpty();
}
