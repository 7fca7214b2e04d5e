/*
 * Tells whether a word belongs to a fixed list of function words in Chinese, Japanese, French,
 * English or Polish. The basic tests compare the whole word with one list; wider classes join
 * several of them, and the slot tests look at the words just before a position to tell what may
 * follow. No state is kept and no case is folded: the lists are lower case, so "The" is not found
 * as an article. The same spelling can sit in several classes and languages, so one positive
 * answer does not settle a word's role.
 */
#include "closedwordclasses.h"

#include <QString>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// Whether `word` is one character of `members`.
bool oneOf(QStringView word, QStringView members)
{
    // The size test comes first, so front() is never reached on an empty word. Size counts UTF-16
    // units: a character stored as a surrogate pair has size 2 and fails.
    return word.size() == 1 && members.contains(word.front());
}

// Whether `word` is one of `members`; a right single quote reads as the
// apostrophe the members are written with (« l’été »).
bool in(QStringView word, std::initializer_list<QStringView> members)
{
    // Declared outside the branch because `word` may be made to view it: the string must live
    // until the search below ends. A word without the curly quote is searched without a copy.
    QString straight;
    if (word.contains(QChar(0x2019))) {
        straight = word.toString();
        straight.replace(QChar(0x2019), u'\'');
        word = straight;
    }
    return std::find(members.begin(), members.end(), word) != members.end();
}

// Members of the French classes that an English word is spelt as too ("son",
// "pour", "car"): no sign of a French line.
bool spelledInEnglishToo(QStringView word)
{
    // Applied after the class tests, to take words back out. "on", "me" and "or" are in this list
    // and in the next one, so they count as a sign of neither language.
    return in(word, {u"on", u"son", u"ton", u"ma", u"ta", u"nos", u"me", u"te", u"y", u"pour", u"par", u"sans",
                     u"sous", u"vers", u"entre", u"pendant", u"or", u"car", u"ni", u"si"});
}

// Members of the English classes that a French word is spelt as too ("on",
// "but", "a"): no sign of an English line.
bool spelledInFrenchToo(QStringView word)
{
    return in(word, {u"a", u"an", u"on", u"out", u"off", u"or", u"but", u"if", u"me", u"via"});
}

} // namespace

bool ClosedWordClasses::isChineseNumeral(QStringView word)
{
    // One character only: "二" passes, "二十" does not, so a longer numeral has to be tested
    // character by character.
    return oneOf(word, u"〇零一二两兩三四五六七八九十百千万萬亿億半几幾");
}

bool ClosedWordClasses::isChineseDemonstrative(QStringView word)
{
    return oneOf(word, u"这這那哪此该該每某各");
}

bool ClosedWordClasses::isChineseDirection(QStringView word)
{
    // Simplified and traditional forms are different characters, so both must be listed, as 东 and
    // 東 are here.
    return oneOf(word, u"前后後左右上下里裡外东東南西北");
}

bool ClosedWordClasses::isChineseTowards(QStringView word)
{
    return oneOf(word, u"往向朝");
}

bool ClosedWordClasses::isChinesePersonalPronoun(QStringView word)
{
    // The size must equal the number of entries. A larger one would leave empty views at the end,
    // and an empty word would then pass as a pronoun. The same holds for the adverbs below.
    static constexpr std::array<QStringView, 26> pronouns = {
        u"我",   u"你",   u"您",   u"他",   u"她",   u"它",   u"咱",   u"我们", u"我們",
        u"你们", u"你們", u"您们", u"您們", u"他们", u"他們", u"她们", u"她們", u"它们",
        u"它們", u"咱们", u"咱們", u"大家", u"自己", u"人家", u"别人", u"別人"};
    return std::find(pronouns.cbegin(), pronouns.cend(), word) != pronouns.cend();
}

bool ClosedWordClasses::isChineseDegreeAdverb(QStringView word)
{
    static constexpr std::array<QStringView, 12> adverbs = {
        u"很", u"太", u"挺", u"真", u"最", u"更", u"非常", u"特别", u"特別", u"比较", u"比較", u"十分"};
    return std::find(adverbs.cbegin(), adverbs.cend(), word) != adverbs.cend();
}

bool ClosedWordClasses::isChineseFinalParticle(QStringView word)
{
    return oneOf(word, u"了吗嗎呢吧啊呀嘛啦哦");
}

bool ClosedWordClasses::isChineseAspectParticle(QStringView word)
{
    // "了" is not in this list; it is found by isChineseFinalParticle() instead.
    return oneOf(word, u"着著过過");
}

bool ClosedWordClasses::isJapaneseFinalParticle(QChar c)
{
    return QStringView(u"ねよかなわぞさ").contains(c);
}

bool ClosedWordClasses::isFrenchArticle(QStringView word)
{
    // Matches the elided article as a word of its own: "l'" or "l’" passes, "l'été" in one piece
    // does not. "le", "la", "les" and "l'" are object pronouns too; isFrenchVerbSlot() separates
    // the two uses.
    return in(word, {u"le", u"la", u"les", u"l'", u"un", u"une", u"des", u"du", u"au", u"aux"});
}

bool ClosedWordClasses::isFrenchDemonstrativeDeterminer(QStringView word)
{
    return in(word, {u"ce", u"cet", u"cette", u"ces"});
}

bool ClosedWordClasses::isFrenchPossessiveDeterminer(QStringView word)
{
    // "leur" is also an object pronoun: "leur maison" against "il leur parle".
    return in(word, {u"mon", u"ton", u"son", u"ma", u"ta", u"sa", u"mes", u"tes", u"ses", u"notre", u"votre",
                     u"nos", u"vos", u"leur", u"leurs"});
}

bool ClosedWordClasses::isFrenchIndefiniteDeterminer(QStringView word)
{
    return in(word, {u"chaque", u"quelques", u"plusieurs", u"certains", u"certaines", u"aucun", u"aucune"});
}

bool ClosedWordClasses::isFrenchInterrogativeDeterminer(QStringView word)
{
    return in(word, {u"quel", u"quelle", u"quels", u"quelles"});
}

bool ClosedWordClasses::isFrenchDeterminer(QStringView word)
{
    // The interrogative "quel" and its forms are not joined here, so they do not open a noun slot
    // either. isFrenchNounSlot() adds the cardinals itself.
    return isFrenchArticle(word) || isFrenchDemonstrativeDeterminer(word) || isFrenchPossessiveDeterminer(word)
           || isFrenchIndefiniteDeterminer(word);
}

bool ClosedWordClasses::isFrenchSubjectPronoun(QStringView word)
{
    return in(word, {u"je", u"j'", u"tu", u"il", u"elle", u"on", u"nous", u"vous", u"ils", u"elles"});
}

bool ClosedWordClasses::isFrenchObjectPronoun(QStringView word)
{
    // "nous" and "vous" are subject pronouns as well, so isFrenchVerbSlot() accepts them at once,
    // whatever stands earlier.
    return in(word, {u"le", u"la", u"les", u"l'", u"me", u"te", u"se", u"m'", u"t'", u"s'", u"lui", u"leur",
                     u"nous", u"vous", u"y", u"en"});
}

bool ClosedWordClasses::isFrenchEtreForm(QStringView word)
{
    return in(word, {u"suis",   u"es",    u"est",    u"sommes", u"êtes",    u"sont",    u"étais", u"était",
                     u"étions", u"étiez", u"étaient", u"serai", u"seras",   u"sera",    u"serons", u"serez",
                     u"seront", u"fut",   u"furent"});
}

bool ClosedWordClasses::isFrenchAvoirForm(QStringView word)
{
    return in(word, {u"ai",    u"as",     u"a",      u"avons",   u"avez",  u"ont",   u"avais", u"avait",
                     u"avions", u"aviez", u"avaient", u"aurai",  u"auras", u"aura",  u"aurons", u"aurez",
                     u"auront", u"eut",   u"eurent"});
}

bool ClosedWordClasses::isFrenchNegation(QStringView word)
{
    // Holds just the part that stands before the verb, which is why isFrenchVerbSlot() can rely on
    // it. "pas" is not here; isFrenchOnlyFunctionWord() names it directly.
    return in(word, {u"ne", u"n'"});
}

bool ClosedWordClasses::isFrenchPreposition(QStringView word)
{
    // "en" is an object pronoun too. The contracted "du", "au" and "aux" are found among the
    // articles, not here.
    return in(word, {u"à", u"de", u"d'", u"dans", u"avec", u"sur", u"sous", u"pour", u"par", u"chez", u"vers",
                     u"sans", u"entre", u"depuis", u"pendant", u"contre", u"en", u"après", u"avant", u"devant",
                     u"derrière", u"parmi", u"malgré", u"selon"});
}

bool ClosedWordClasses::isFrenchCoordinatingConjunction(QStringView word)
{
    return in(word, {u"et", u"ou", u"mais", u"donc", u"or", u"ni", u"car"});
}

bool ClosedWordClasses::isFrenchSubordinatingConjunction(QStringView word)
{
    return in(word, {u"quand", u"lorsque", u"si", u"comme", u"parce", u"puisque", u"quoique"});
}

bool ClosedWordClasses::isFrenchPrenominalAdjective(QStringView word)
{
    return in(word, {u"grand",    u"grande",    u"grands",    u"grandes",  u"petit",    u"petite",   u"petits",
                     u"petites",  u"beau",      u"bel",       u"belle",    u"beaux",    u"belles",   u"bon",
                     u"bonne",    u"bons",      u"bonnes",    u"mauvais",  u"mauvaise", u"mauvaises", u"jeune",
                     u"jeunes",   u"vieux",     u"vieil",     u"vieille",  u"vieilles", u"nouveau",  u"nouvel",
                     u"nouvelle", u"nouveaux",  u"nouvelles", u"joli",     u"jolie",    u"jolis",    u"jolies",
                     u"gros",     u"grosse",    u"grosses",   u"long",     u"longue",   u"longs",    u"longues",
                     u"premier",  u"première",  u"premiers",  u"premières", u"dernier", u"dernière", u"derniers",
                     u"dernières"});
}

bool ClosedWordClasses::isFigures(QStringView word)
{
    // The empty test must precede front(). "3,5" and "1.000" pass, and so does "3." with its final
    // dot; ",5" fails on its first character and "3e" on its last. isDigit() also accepts decimal
    // digits of other scripts.
    return !word.isEmpty() && word.front().isDigit()
           && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit() || c == u',' || c == u'.'; });
}

bool ClosedWordClasses::isFrenchCardinal(QStringView word)
{
    // "un" and "une" are left to the articles, which open a noun slot just the same. A compound
    // such as "vingt-deux" in one word is not matched.
    return isFigures(word)
           || in(word, {u"deux", u"trois", u"quatre", u"cinq", u"six", u"sept", u"huit", u"dix", u"onze", u"douze",
                        u"treize", u"quatorze", u"quinze", u"seize", u"vingt", u"trente", u"quarante",
                        u"cinquante", u"soixante", u"cent", u"mille"});
}

// Whether a verb may come next; `before` is the word next to the position, `earlier` the one
// before it. A subject pronoun or a negation is enough alone. An object pronoun needs support,
// since "le" may be an article: "je le" gives true, "dans le" gives false, and "le lui" gives true
// because "le" can be a pronoun too.
bool ClosedWordClasses::isFrenchVerbSlot(QStringView before, QStringView earlier)
{
    if (isFrenchSubjectPronoun(before) || isFrenchNegation(before))
        return true;
    return isFrenchObjectPronoun(before)
           && (isFrenchSubjectPronoun(earlier) || isFrenchNegation(earlier) || isFrenchObjectPronoun(earlier));
}

bool ClosedWordClasses::isFrenchNounSlot(QStringView before, QStringView earlier)
{
    // The verb reading wins for words that fit both: "le" after "dans" opens a noun slot, "le"
    // after "je" does not. With an empty `earlier`, "leur" is read as a determiner.
    return !isFrenchVerbSlot(before, earlier) && (isFrenchDeterminer(before) || isFrenchCardinal(before));
}

// The words before the position come nearest first, the reverse of reading order. For "dans une
// belle petite" the list is "petite", "belle", "une", "dans": two adjectives are skipped, then
// "une" is judged with "dans" as the earlier word, and the answer is true.
bool ClosedWordClasses::isFrenchNounPhraseSlot(const QStringList &before)
{
    qsizetype adjectives = 0;
    // Stops at two: a third adjective is then judged as if it were the determiner, and the answer
    // is false.
    while (adjectives < 2 && adjectives < before.size() && isFrenchPrenominalAdjective(before.at(adjectives)))
        ++adjectives;
    // Covers an empty list and one holding nothing but skipped adjectives; at() below needs a
    // valid index.
    if (adjectives >= before.size())
        return false;
    // value() gives an empty string when the determiner is the first word known, and that matches
    // no list.
    return isFrenchNounSlot(before.at(adjectives), before.value(adjectives + 1));
}

bool ClosedWordClasses::isFrenchOnlyFunctionWord(QStringView word)
{
    // Être and avoir, and the words that carry a clause.
    if (in(word, {u"est", u"sont", u"suis", u"ai", u"avons", u"avez", u"ont", u"pas", u"qui", u"que", u"très",
                  u"où", u"c'est", u"j'ai", u"n'est", u"qu'il"}))
        return true;
    // Unlike the words above, these must also pass the spelling filter: "dans" counts as French,
    // "pour" belongs to a class but is refused. The avoir form "a" is in neither group, so it
    // gives no sign.
    const bool closed = isFrenchDeterminer(word) || isFrenchSubjectPronoun(word) || isFrenchObjectPronoun(word)
                        || isFrenchNegation(word) || isFrenchPreposition(word)
                        || isFrenchCoordinatingConjunction(word) || isFrenchSubordinatingConjunction(word);
    return closed && !spelledInEnglishToo(word);
}

bool ClosedWordClasses::isEnglishArticle(QStringView word)
{
    return in(word, {u"a", u"an", u"the"});
}

bool ClosedWordClasses::isEnglishDemonstrative(QStringView word)
{
    return in(word, {u"this", u"that", u"these", u"those"});
}

bool ClosedWordClasses::isEnglishPossessiveDeterminer(QStringView word)
{
    // "her" is an object pronoun as well, so this test alone cannot tell "her book" from "saw
    // her".
    return in(word, {u"my", u"your", u"his", u"her", u"its", u"our", u"their"});
}

bool ClosedWordClasses::isEnglishDeterminer(QStringView word)
{
    return isEnglishArticle(word) || isEnglishDemonstrative(word) || isEnglishPossessiveDeterminer(word)
           || in(word, {u"every", u"each"});
}

bool ClosedWordClasses::isEnglishDeterminerAlsoPronoun(QStringView word)
{
    // Kept out of isEnglishDeterminer() because these words can stand without a noun, as in "some
    // left"; a caller wanting both kinds must ask both.
    return in(word, {u"some", u"any", u"no", u"either", u"neither", u"all", u"both", u"few", u"many", u"much",
                     u"several", u"another", u"such", u"whose"});
}

bool ClosedWordClasses::isEnglishSubjectPronoun(QStringView word)
{
    return in(word, {u"i", u"you", u"he", u"she", u"it", u"we", u"they"});
}

bool ClosedWordClasses::isEnglishObjectPronoun(QStringView word)
{
    return in(word, {u"me", u"him", u"her", u"us", u"them"});
}

bool ClosedWordClasses::isEnglishPreposition(QStringView word)
{
    // "since" is also a subordinating conjunction, while "after", "before" and "until" are found
    // here alone even where they open a clause.
    return in(word, {u"of",      u"to",      u"in",     u"on",      u"at",      u"by",     u"for",
                     u"with",    u"from",    u"into",   u"onto",    u"about",   u"over",   u"under",
                     u"after",   u"before",  u"through", u"between", u"without", u"within", u"upon",
                     u"against", u"among",   u"during", u"across",  u"behind",  u"near",   u"off",
                     u"out",     u"up",      u"down",   u"around",  u"along",   u"until",  u"toward",
                     u"towards", u"above",   u"amid",   u"below",   u"beneath", u"beside", u"besides",
                     u"beyond",  u"despite", u"except", u"inside",  u"outside", u"per",    u"since",
                     u"throughout", u"till", u"underneath", u"unlike", u"via"});
}

bool ClosedWordClasses::isEnglishCoordinatingConjunction(QStringView word)
{
    return in(word, {u"and", u"or", u"but", u"so", u"nor", u"yet"});
}

bool ClosedWordClasses::isEnglishSubordinatingConjunction(QStringView word)
{
    return in(word, {u"because", u"although", u"though", u"if", u"when", u"while", u"unless", u"since",
                     u"whether", u"whereas", u"than", u"lest"});
}

bool ClosedWordClasses::isEnglishAuxiliary(QStringView word)
{
    return in(word, {u"am",    u"is",    u"are",   u"was",    u"were",  u"be",     u"been",  u"being",
                     u"have",  u"has",   u"had",   u"do",     u"does",  u"did",    u"will",  u"would",
                     u"can",   u"could", u"shall", u"should", u"may",   u"might",  u"must"});
}

bool ClosedWordClasses::isEnglishNegatedAuxiliary(QStringView word)
{
    return in(word, {u"isn't",   u"aren't",   u"wasn't",  u"weren't",  u"hasn't",    u"haven't", u"hadn't",
                     u"doesn't", u"don't",    u"didn't",  u"won't",    u"wouldn't",  u"can't",   u"couldn't",
                     u"shouldn't", u"mustn't"});
}

bool ClosedWordClasses::isEnglishAuxiliaryVerb(QStringView word)
{
    // The widest of the three auxiliary tests. isEnglishOnlyFunctionWord() uses the narrow
    // isEnglishAuxiliary(), so a negated form counts there only if named in its own list, as
    // "don't" is.
    return isEnglishAuxiliary(word) || isEnglishNegatedAuxiliary(word) || in(word, {u"having", u"doing", u"ought"});
}

bool ClosedWordClasses::isEnglishPronoun(QStringView word)
{
    return isEnglishSubjectPronoun(word) || isEnglishObjectPronoun(word)
           || in(word, {u"mine",     u"yours",    u"hers",     u"ours",     u"theirs",    u"myself",    u"yourself",
                        u"himself",  u"herself",  u"itself",   u"ourselves", u"yourselves", u"themselves", u"who",
                        u"whom",     u"which",    u"what",     u"whoever",  u"whatever",  u"someone",   u"somebody",
                        u"something", u"anyone",  u"anybody",  u"anything", u"everyone",  u"everybody", u"everything",
                        u"nobody",   u"nothing",  u"none",     u"one",      u"oneself"});
}

bool ClosedWordClasses::isEnglishClosedAdverb(QStringView word)
{
    return in(word, {u"very",    u"too",      u"also",    u"not",      u"never",    u"always",   u"often",
                     u"sometimes", u"usually", u"seldom", u"rarely",   u"ever",     u"just",     u"only",
                     u"even",    u"still",    u"already", u"soon",     u"again",    u"almost",   u"quite",
                     u"rather",  u"really",   u"perhaps", u"maybe",    u"here",     u"there",    u"now",
                     u"then",    u"today",    u"tomorrow", u"yesterday", u"tonight", u"away",    u"together",
                     u"instead", u"please",   u"however", u"therefore", u"indeed",  u"else"});
}

bool ClosedWordClasses::isEnglishCardinal(QStringView word)
{
    // From 2 up, so that "one", which isEnglishPronoun() lists, is not a cardinal here although
    // its value is 1. An unknown word has the value 0 and fails too.
    return englishCardinalValue(word) >= 2;
}

// Looks up a single number word: "twelve" gives 12 and "hundred" gives 100. Nothing is added or
// multiplied, so "twenty-one" gives 0, as do figures such as "12" and any unknown word.
int ClosedWordClasses::englishCardinalValue(QStringView word)
{
    static constexpr std::pair<std::u16string_view, int> values[] = {
        {u"one", 1},        {u"two", 2},        {u"three", 3},      {u"four", 4},        {u"five", 5},
        {u"six", 6},        {u"seven", 7},      {u"eight", 8},      {u"nine", 9},        {u"ten", 10},
        {u"eleven", 11},    {u"twelve", 12},    {u"thirteen", 13},  {u"fourteen", 14},   {u"fifteen", 15},
        {u"sixteen", 16},   {u"seventeen", 17}, {u"eighteen", 18},  {u"nineteen", 19},   {u"twenty", 20},
        {u"thirty", 30},    {u"forty", 40},     {u"fifty", 50},     {u"sixty", 60},      {u"seventy", 70},
        {u"eighty", 80},    {u"ninety", 90},    {u"hundred", 100},  {u"thousand", 1000},
    };
    for (const auto &[name, value] : values)
        if (word == QStringView(name.data(), qsizetype(name.size())))
            return value;
    return 0;
}

bool ClosedWordClasses::isEnglishOnlyFunctionWord(QStringView word)
{
    // The question words, the negation and the contractions that carry a
    // clause.
    if (in(word, {u"what", u"who", u"which", u"whom", u"whose", u"where", u"how", u"why", u"there", u"here",
                  u"not", u"very", u"some", u"any", u"i'm", u"it's", u"don't", u"i've"}))
        return true;
    // These classes go through the filter: "the" counts as English, while "a" and "if" are refused
    // because French has the same spellings. The words listed above skip it, and some of them,
    // such as "how", are in none of these classes.
    const bool closed = isEnglishDeterminer(word) || isEnglishSubjectPronoun(word) || isEnglishObjectPronoun(word)
                        || isEnglishPreposition(word) || isEnglishCoordinatingConjunction(word)
                        || isEnglishSubordinatingConjunction(word) || isEnglishAuxiliary(word);
    return closed && !spelledInFrenchToo(word);
}

bool ClosedWordClasses::isPolishBycForm(QStringView word)
{
    // Present, past and future forms with the infinitive and imperatives. isPolishAdjectiveSlot()
    // relies on this list both for the word next to the position and for the one before it.
    return in(word, {u"jest",     u"są",       u"jestem",    u"jesteś",   u"jesteśmy", u"jesteście", u"był",
                     u"była",     u"było",     u"byli",      u"były",     u"byłem",    u"byłam",     u"byłeś",
                     u"byłaś",    u"byliśmy",  u"byłyśmy",   u"byliście", u"byłyście", u"będzie",    u"będą",
                     u"będę",     u"będziesz", u"będziemy",  u"będziecie", u"być",     u"bądź",      u"bądźcie"});
}

bool ClosedWordClasses::isPolishDeterminer(QStringView word)
{
    // "to" and "ci" left out: mostly a pronoun, which a verb may follow.
    return in(word, {u"ten",    u"ta",     u"te",    u"tamten", u"tamta",  u"tamto",  u"tamte", u"mój",
                     u"moja",   u"moje",   u"moi",   u"twój",   u"twoja",  u"twoje",  u"twoi",  u"swój",
                     u"swoja",  u"swoje",  u"swoi",  u"nasz",   u"nasza",  u"nasze",  u"nasi",  u"wasz",
                     u"wasza",  u"wasze",  u"wasi",  u"jego",   u"jej",    u"ich",    u"każdy", u"każda",
                     u"każde",  u"jakiś",  u"jakaś", u"jakieś", u"który",  u"która",  u"które", u"cały",
                     u"cała",   u"całe",   u"taki",  u"taka",   u"takie"});
}

bool ClosedWordClasses::isPolishPreposition(QStringView word)
{
    // Several entries are English words too, such as "we" and "do", so the language of the line
    // must be known before asking.
    return in(word, {u"w",   u"we",    u"na",   u"z",     u"ze",     u"do",   u"od",    u"o",
                     u"po",  u"przez", u"za",   u"przed", u"pod",    u"nad",  u"dla",   u"bez",
                     u"u",   u"przy",  u"między", u"ku",  u"zamiast", u"około", u"podczas"});
}

bool ClosedWordClasses::isPolishConjunction(QStringView word)
{
    // "i" is also the lower-case English pronoun and "a" the English article; no filter here takes
    // such shared spellings out.
    return in(word, {u"i",     u"a",      u"ale",    u"lecz",  u"oraz",  u"lub",    u"albo",     u"czy",
                     u"że",    u"bo",     u"więc",   u"gdy",   u"kiedy", u"jeśli",  u"jeżeli",   u"aby",
                     u"żeby",  u"ponieważ", u"chociaż", u"choć", u"zanim", u"dopóki", u"niż",    u"jak",
                     u"gdyż",  u"zaś",    u"ani",    u"natomiast"});
}

// Whether an adjective may come next. A form of "być", a determiner or a preposition suffices
// alone, whatever `earlier` holds.
bool ClosedWordClasses::isPolishAdjectiveSlot(QStringView before, QStringView earlier)
{
    if (isPolishBycForm(before) || isPolishDeterminer(before) || isPolishPreposition(before))
        return true;
    // "jest już dorosła", "była bardzo dojrzała".
    return in(before, {u"już", u"bardzo", u"całkiem", u"zbyt", u"dość", u"dosyć", u"tak", u"wcale", u"nie"})
           && isPolishBycForm(earlier);
}
