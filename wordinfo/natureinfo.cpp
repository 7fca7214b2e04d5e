#include "natureinfo.h"

#include "cedict.h"
#include "cedictclean.h"
#include "chineseclassifiers.h"
#include "chineseneighbours.h"
#include "closedwordclasses.h"
#include "frenchnature.h"
#include "loc.h"
#include "natureglosses.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <utility>

using ChineseClassifiers::characterBefore;
using ChineseClassifiers::characterText;
using ChineseClassifiers::classifierOfTheSentence;
using ChineseClassifiers::countedThings;
using ChineseClassifiers::countsAfter;
using ChineseClassifiers::isNumeral;
using ChineseClassifiers::nounClassifiers;

namespace {

struct Particle
{
    const char *fr;
    const char *en;
    const char *pinyin; // the particle's reading, in the dictionary's numbered pinyin
};

const QHash<QString, Particle> &particles()
{
    static const QHash<QString, Particle> table{
        {QStringLiteral("了"), {"action accomplie / changement", "completed action / change", "le5"}},
        {QStringLiteral("吗"), {"question oui / non", "yes/no question", "ma5"}},
        {QStringLiteral("呢"), {"question en retour / « et… ? »", "“and…?” / ongoing", "ne5"}},
        {QStringLiteral("吧"), {"suggestion, « …non ? »", "suggestion, “…right?”", "ba5"}},
        {QStringLiteral("的"), {"possession / liaison", "possessive / linking", "de5"}},
        {QStringLiteral("地"), {"manière (→ adverbe)", "manner (→ adverb)", "de5"}},
        {QStringLiteral("得"), {"degré / résultat", "degree / result", "de5"}},
        {QStringLiteral("过"), {"expérience passée", "past experience", "guo5"}},
        {QStringLiteral("着"), {"action en cours / état", "ongoing / state", "zhe5"}},
        {QStringLiteral("啊"), {"exclamation", "exclamation", "a5"}},
        {QStringLiteral("呀"), {"exclamation", "exclamation", "ya5"}},
        {QStringLiteral("嘛"), {"évidence, « voyons »", "obviousness", "ma5"}},
    };
    return table;
}

using Nature = NatureInfo::Nature;
using NatureInfo::className;
using NatureInfo::onlyBlanksBetween;
using NatureInfo::wordAfterCapitalisedFirst;

// Whether the English table of `base` gives `word` in a tense whose
// lowercased name `tense` accepts.
bool isFormIn(const QString &word, const QString &base, const NatureSources &src,
              const std::function<bool(const QString &)> &tense)
{
    if (!src.englishForms)
        return false;
    const std::optional<Conjugation> table = src.englishForms(base);
    if (!table)
        return false;
    for (const auto &[name, lines] : table->tenses) {
        if (!tense(name.toLower()))
            continue;
        for (const QString &line : lines)
            for (const QString &piece : line.toLower().split(QRegularExpression(QStringLiteral("[\\s,/;()]+")),
                                                             Qt::SkipEmptyParts))
                if (piece == word)
                    return true;
    }
    return false;
}

// Whether the English table gives `word` as a past or a past participle of
// `base`.
bool isPastForm(const QString &word, const QString &base, const NatureSources &src)
{
    return isFormIn(word, base, src, [](const QString &name) {
        return name.contains(u"past") || name.contains(u"passé") || name.contains(u"preterit");
    });
}

// Whether `word` is a plural of `singular`: a regular ending, or a form
// that is no -s word at all (children, feet, mice).
bool isPluralOf(const QString &word, const QString &singular)
{
    if (word == singular + u's' || word == singular + QStringLiteral("es"))
        return true;
    if (singular.endsWith(u'y') && word == singular.chopped(1) + QStringLiteral("ies"))
        return true;
    if (singular.endsWith(u'f') && word == singular.chopped(1) + QStringLiteral("ves"))
        return true;
    if (singular.endsWith(QStringLiteral("fe")) && word == singular.chopped(2) + QStringLiteral("ves"))
        return true;
    return !word.endsWith(u's') && singular.size() >= 2 && word.size() >= 2 && word.front() == singular.front();
}

// "Will is my brother.", "May was warm.": a sentence's capitalised first
// word right before is, was, has or does is their subject, never the modal
// or the verb it could be; an order or a question never comes before them.
bool englishSubject(const WordInSentence &word, const WordInSentence &lower)
{
    const std::optional<WordInSentence> next = wordAfterCapitalisedFirst(word, lower);
    static const QStringList thirdPerson = {"is", "was", "has", "does"};
    return next && thirdPerson.contains(next->word) && onlyBlanksBetween(word, *next);
}

Nature english(const WordInSentence &word, const WordInSentence &lower, const std::optional<QString> &note,
               const NatureSources &src)
{
    const QString &lw = lower.word;
    const auto f = NatureInfo::englishFunctionWord(lower, src.wordClass);
    // A pronoun or a question word before "is" stays what it is; a modal
    // there is a name (Will, May).
    if ((!f || ClosedWordClasses::isEnglishAuxiliary(lw)) && englishSubject(word, lower))
        return {note && *note != Loc::t(QStringLiteral("verbe")) ? note : className("nom"), std::nullopt};
    if (f)
        return {Loc::t(f->key), f->detail};
    const std::optional<QString> inf = src.englishInfinitive ? src.englishInfinitive(word) : std::nullopt;
    if (inf && *inf != lw) {
        QString form;
        if (lw.endsWith(u"ing"))
            form = QStringLiteral("-ing");
        else if (isPastForm(lw, *inf, src))
            form = NatureInfo::label(QStringLiteral("passé"), QStringLiteral("past"));
        else if (lw.endsWith(u's') && !lw.endsWith(u"ss"))
            form = NatureInfo::label(QStringLiteral("présent 3e p."), QStringLiteral("3rd person"));
        else if (isFormIn(lw, *inf, src, [](const QString &name) { return name == u"present"; }))
            form = NatureInfo::label(QStringLiteral("présent"), QStringLiteral("present"));
        else
            form = NatureInfo::label(QStringLiteral("passé"), QStringLiteral("past"));
        return {className("verbe"), *inf + QStringLiteral(", ") + form};
    }
    if (!note)
        return {};
    if (*note != Loc::t(QStringLiteral("nom")))
        return {note, std::nullopt};
    // "pluriel" only where the lemma is the word's singular: "is" is no
    // plural of "i", nor "news" of anything.
    const std::optional<QString> lemma = src.lemma ? src.lemma(word, QStringLiteral("en")) : std::nullopt;
    if (!lemma || lemma->toLower() == lw || !isPluralOf(lw, lemma->toLower()))
        return {note, std::nullopt};
    // A singular is a noun: "is" is no plural of the pronoun "i".
    if (src.wordClass) {
        const std::optional<WordTagger::LexicalClass> c = src.wordClass(WordInSentence::first(*lemma, *lemma), QStringLiteral("en"));
        if (c && *c != WordTagger::LexicalClass::Noun)
            return {note, std::nullopt};
    }
    return {note, NatureInfo::label(QStringLiteral("pluriel"), QStringLiteral("plural"))};
}

// A noun, with the classifier its sentence counts it with, else the ones
// its shown reading's note names first.
Nature noun(const WordInSentence &placed, const QString &joined, const EntryList &entries)
{
    if (const std::optional<QString> used = classifierOfTheSentence(placed, entries))
        return {className("nom"), QStringLiteral("cl. ") + *used};
    const std::optional<QString> classifiers = nounClassifiers(joined);
    return {className("nom"), classifiers && !classifiers->isEmpty() ? classifiers : std::nullopt};
}

// What makes a verb that also serves as a noun the noun: a possessive, a
// counting word or a demonstrative before it (我的工作, 这个工作, 该项工作).
bool nounAfter(char32_t c)
{
    static const QString words = QStringLiteral("的个種种项項份");
    return (c < 0x10000 && words.contains(QChar(char16_t(c))))
           || ClosedWordClasses::isChineseDemonstrative(characterText(c));
}

// What makes a noun that also serves as a verb the verb: a subject or an
// adverb before it (我回家, 不问).
bool verbAfter(char32_t c)
{
    static const QString words = QStringLiteral("我你您他她它们們不没沒也都还還就要想会會能可再又才常别別");
    return c < 0x10000 && words.contains(QChar(char16_t(c)));
}

// The first gloss that says something of its own, not a pointer elsewhere
// or a classifier note.
QString firstMeaningfulGloss(const QStringList &glosses)
{
    for (const QString &g : glosses)
        if (!g.startsWith(u"CL:") && !NatureInfo::isCrossReferenceOnly({g}) && !g.startsWith(u"surname "))
            return g;
    return {};
}

// A word counted as a classifier: what it counts, from the first
// "classifier for" gloss of its readings (the one shown first), and the
// reading of that sense (只 in «一只猫» is zhī, not zhǐ "only").
Nature classifier(const QStringList &glosses, const EntryList &entries)
{
    Nature r{className("classificateur"), countedThings(glosses.join(QStringLiteral(" ; "))), std::nullopt};
    for (const Entry &e : CEDictClean::commonReadingsFirst(entries)) {
        if (CEDictClean::isVariantOnly(e))
            continue;
        const QString joined = e.defs.join(QStringLiteral(" ; "));
        if (!joined.contains(QStringLiteral("classifier")))
            continue;
        r.reading = e.pinyin;
        if (!r.detail)
            r.detail = countedThings(joined);
        break;
    }
    return r;
}

// The reading of a single character that a gloss names as one thing ("a
// nap", "an hour"): what a numeral before it counts. None for a longer word
// or where no reading is glossed so.
std::optional<QString> countedReading(const QString &word, const EntryList &entries)
{
    if (!(word.size() == 1 || (word.size() == 2 && word.front().isHighSurrogate())))
        return std::nullopt;
    for (const Entry &e : CEDictClean::commonReadingsFirst(entries)) {
        if (CEDictClean::isVariantOnly(e) || NatureInfo::isCrossReferenceOnly(e.defs) || e.pinyin.isEmpty()
            || e.pinyin.front().isUpper())
            continue;
        for (const QString &g : e.defs)
            if (g.startsWith(u"a ") || g.startsWith(u"an "))
                return e.pinyin;
    }
    return std::nullopt;
}

// The reading of a particle the table names: the word's neutral-tone
// reading of one syllable, if it has one (么 me5).
std::optional<QString> neutralReading(const EntryList &entries)
{
    for (const Entry &e : CEDictClean::commonReadingsFirst(entries))
        if (!e.pinyin.contains(u' ') && e.pinyin.endsWith(u'5'))
            return e.pinyin;
    return std::nullopt;
}

// The class a tagged lexicon gives a Chinese word, its neighbours choosing
// where it may be of several; none where the lexicon decides nothing.
std::optional<Nature> fromClassTable(const WordInSentence &placed, const QString &classes,
                                     const QStringList &glosses, const EntryList &entries,
                                     const NatureSources &src)
{
    const QChar usual = classes.front();
    const QStringView others = QStringView(classes).mid(1);
    const std::optional<char32_t> before = characterBefore(placed);
    const QString joined = glosses.join(QStringLiteral(" ; "));
    if ((usual == u'q' || others.contains(u'q')) && before && countsAfter(*before))
        return classifier(glosses, entries);
    switch (usual.unicode()) {
    case u'q': {
        // 个 counts wherever it stands («买个东西»); 家 and 天, counted after
        // a numeral, are nouns elsewhere («我回家»).
        if (firstMeaningfulGloss(glosses).contains(QStringLiteral("classifier")))
            return classifier(glosses, entries);
        const std::optional<QString> g = NatureInfo::fromDictionaryGloss(glosses, src.wordClass);
        if (!g)
            return classifier(glosses, entries);
        if (*g == Loc::t(QStringLiteral("nom")))
            return noun(placed, joined, entries);
        return Nature{g, std::nullopt, std::nullopt};
    }
    case u'n':
        if (others.contains(u'v') && before && verbAfter(*before))
            return Nature{className("verbe"), std::nullopt, std::nullopt};
        // 问 "to ask", 种花 "to grow flowers": the lexicon lists the noun
        // first, but no sense of the word is one.
        if (others.contains(u'v') && !entries.isEmpty() && !ChineseNeighbours::nounSenseReading(entries, src))
            return Nature{className("verbe"), std::nullopt, std::nullopt};
        // An adverb of degree (很, 太, 挺) takes no noun: what follows it
        // describes.
        if (before && ClosedWordClasses::isChineseDegreeAdverb(characterText(*before)))
            return Nature{className("adjectif"), std::nullopt, std::nullopt};
        return noun(placed, joined, entries);
    case u'v':
        if (others.contains(u'n') && before && nounAfter(*before))
            return noun(placed, joined, entries);
        return Nature{className("verbe"), std::nullopt, std::nullopt};
    case u'a':
        return Nature{className("adjectif"), std::nullopt, std::nullopt};
    case u'd':
        return Nature{className("adverbe"), std::nullopt, std::nullopt};
    case u'r':
        return Nature{className("pronom"), std::nullopt, std::nullopt};
    case u'p':
        return Nature{className("préposition"), std::nullopt, std::nullopt};
    case u'c':
        return Nature{className("conjonction"), std::nullopt, std::nullopt};
    case u'u':
        return Nature{className("particule"), std::nullopt, neutralReading(entries)};
    case u'm':
        return Nature{className("nombre"), std::nullopt, std::nullopt};
    case u'e':
        return Nature{className("interjection"), std::nullopt, std::nullopt};
    case u'i':
        return Nature{className("expression"), std::nullopt, std::nullopt};
    case u'w':
        return Nature{className("élément de mot"), std::nullopt, std::nullopt};
    default:
        return std::nullopt;
    }
}

// The class a reading's leading gloss reads as: the first that says
// something of its own, a form bound in compounds or a use of the classics
// aside (教 jiào "(bound form) to teach; a religion" leads with the noun);
// none where that gloss decides nothing (少 shǎo "few; less").
std::optional<QString> leadingClass(const QStringList &glosses, const NatureSources &src)
{
    for (const QString &g : glosses)
        if (!g.startsWith(u"(bound form)") && !g.startsWith(u"(literary)"))
            if (const QString meaningful = firstMeaningfulGloss({g}); !meaningful.isEmpty())
                return NatureInfo::fromDictionaryGloss({meaningful}, src.wordClass);
    return std::nullopt;
}

// The reading a class the lexicon gave belongs to: the one shown, unless
// its leading gloss reads as another class and a later reading's as this
// one (长 after 很 is the adjective cháng "long", though zhǎng "chief; to
// grow" is the commoner reading; 教 with its object the verb jiāo). A
// reading whose leading gloss decides nothing keeps its place: 少 shǎo
// "few" is graded in 太少了, not shào "young".
QString readingOfClass(const QString &nature, const QStringList &glosses, const EntryList &entries,
                       const QString &shown, const NatureSources &src)
{
    const std::optional<QString> own = leadingClass(glosses, src);
    if (!own || *own == nature)
        return shown;
    for (const Entry &e : CEDictClean::commonReadingsFirst(entries)) {
        if (e.pinyin == shown || CEDictClean::isVariantOnly(e) || NatureInfo::isCrossReferenceOnly(e.defs))
            continue;
        if (leadingClass(e.defs, src) == std::optional(nature))
            return e.pinyin;
    }
    return shown;
}

// `shown`: the numbered pinyin of the reading whose glosses are given.
Nature chinese(const WordInSentence &placed, const QStringList &glosses, const EntryList &entries,
               const QString &shown, const std::optional<QString> &note, const NatureSources &src, bool properName)
{
    const QString &word = placed.word;
    // The sentence first: 得 before a verb is děi "must", 对 after 得 "right".
    if (!properName)
        if (std::optional<Nature> decided = ChineseNeighbours::decide(placed, entries, src))
            return *decided;
    const auto p = particles().constFind(word);
    if (p != particles().cend())
        return {className("particule"), QString::fromUtf8(Loc::baseLang() == u"fr" ? p->fr : p->en),
                QString::fromLatin1(p->pinyin)};
    // 中国, 北京: a capitalised reading names a person or a place.
    if (properName)
        return {className("nom propre"), std::nullopt};
    if (word.size() == 1 || (word.size() == 2 && word.front().isHighSurrogate())) {
        const auto usedIn = std::find_if(glosses.cbegin(), glosses.cend(),
                                         [](const QString &g) { return g.startsWith(u"used in "); });
        if (usedIn != glosses.cend() && NatureInfo::isCrossReferenceOnly(glosses)) {
            std::optional<QString> detail;
            static const QRegularExpression cuts(QStringLiteral("[|\\[, ]"));
            const QStringList pieces = usedIn->mid(8).split(cuts, Qt::SkipEmptyParts);
            if (!pieces.isEmpty())
                detail = pieces.first();
            return {className("élément de mot"), detail};
        }
    }
    // After a numeral, a word one of whose readings counts things is that
    // classifier, with that reading, whatever the tagged lexicon makes of it
    // (行 háng "row; line" in 两行字, not xíng "to walk").
    if (const std::optional<char32_t> before = characterBefore(placed); before && isNumeral(*before)) {
        for (const Entry &e : entries)
            if (e.defs.join(QStringLiteral(" ; ")).contains(QStringLiteral("classifier for ")))
                return classifier(glosses, entries);
        // Counted with no classifier, a character is the thing counted: the
        // reading glossed as one of them (觉 jiào "a nap" in 睡了一觉, not
        // jué "to feel").
        if (const std::optional<QString> one = countedReading(placed.word, entries))
            return {className("nom"), std::nullopt, one};
    }
    // The tagged lexicon knows most words; the glosses decide the others.
    if (const std::optional<QString> classes = src.chineseClasses ? src.chineseClasses(word) : std::nullopt;
        classes && !classes->isEmpty())
        if (std::optional<Nature> known = fromClassTable(placed, *classes, glosses, entries, src)) {
            // 只 the adverb is zhǐ, the reading of the glosses read here,
            // though the bubble would list the classifier's zhī first.
            if (!known->reading && !shown.isEmpty())
                known->reading =
                    known->nature ? readingOfClass(*known->nature, glosses, entries, shown, src) : shown;
            return *known;
        }
    const QString joined = glosses.join(QStringLiteral(" ; "));
    if (const std::optional<QString> counted = countedThings(joined))
        return {className("classificateur"), counted};
    if (const std::optional<QString> classifiers = nounClassifiers(joined)) {
        if (!classifiers->isEmpty())
            return noun(placed, joined, entries);
        return {note, std::nullopt};
    }
    if (const std::optional<QString> g = NatureInfo::fromDictionaryGloss(glosses, src.wordClass))
        return {g, std::nullopt};
    return {note, std::nullopt};
}

// A Russian form's dictionary form as the tagger gives it (книги: книга).
Nature withRussianLemma(const WordInSentence &word, const QString &lw, const QString &lang, const Nature &found,
                        const NatureSources &src)
{
    if (found.detail || lang != u"ru" || !src.lemma)
        return found;
    const std::optional<QString> lemma = src.lemma(word, lang);
    if (!lemma || lemma->isEmpty() || lemma->toLower() == lw)
        return found;
    return {found.nature, *lemma};
}

// A Polish word the word list has no entry of its own for (most inflected
// forms: domu, czytam, idę) takes the class of its dictionary form, which
// the detail then names.
Nature withPolishLemma(const WordInSentence &word, const QString &lw, const QString &lang, const Nature &found,
                       const NatureSources &src)
{
    if (found.nature || lang != u"pl" || !src.lemma || !src.wikiNote)
        return found;
    const std::optional<QString> lemma = src.lemma(word, lang);
    if (!lemma || lemma->isEmpty() || lemma->toLower() == lw)
        return found;
    const std::optional<QString> note = src.wikiNote(WordInSentence::first(*lemma, word.sentence), lang, QString());
    if (!note)
        return found;
    return {note, found.detail ? found.detail : std::optional<QString>(*lemma)};
}

Nature inflected(const QString &word, const QString &lw, const QString &lang, const std::optional<QString> &note,
                 const NatureSources &src)
{
    if (!src.wikiEntry)
        return {note, std::nullopt};
    std::optional<WikiDict::Entry> entry = src.wikiEntry(lang, word);
    if (!entry)
        entry = src.wikiEntry(lang, lw);
    if (!entry || entry->senses.isEmpty())
        return {note, std::nullopt};
    QString first = entry->senses.first().glosses;
    const qsizetype semi = first.indexOf(QStringLiteral(" ; "));
    if (semi >= 0)
        first = first.left(semi);
    const qsizetype of = first.indexOf(QStringLiteral(" of "));
    if (of < 0)
        return {note, std::nullopt};
    const QString description = first.left(of);
    // "genitive singular of", not "member of", "head of", "first of all".
    if (!NatureInfo::isInflectionDescription(description))
        return {note, std::nullopt};
    QString lemma = first.mid(of + 4).split(u' ', Qt::SkipEmptyParts).value(0);
    lemma.remove(QChar(0x0301));
    QString detail = NatureInfo::formLabel(description);
    if (!lemma.isEmpty())
        detail += QStringLiteral(" (") + lemma + u')';
    return {note, detail};
}

} // namespace

std::optional<QString> NatureInfo::className(const char *french)
{
    return Loc::t(QString::fromUtf8(french));
}

NatureInfo::Nature NatureInfo::detect(const QString &word, const QString &sentence, const QString &lang,
                                      const NatureSources &sources, const QString &definition,
                                      const QStringList &glosses)
{
    return detect(WordInSentence::first(word, sentence), lang, sources, definition, glosses);
}

NatureInfo::Nature NatureInfo::detect(const WordInSentence &word, const QString &lang, const NatureSources &sources,
                                      const QString &definition, const QStringList &glosses)
{
    const std::optional<QString> note = sources.wikiNote ? sources.wikiNote(word, lang, definition) : std::nullopt;
    const QString lw = word.word.toLower();
    const WordInSentence lower = word.withWord(lw);
    Nature r;
    if (lang == u"fr")
        r = FrenchNature::of(word, lower, note, sources, definition);
    else if (lang == u"en")
        r = english(word, lower, note, sources);
    else if (lang == u"zh")
        r = chinese(word, glosses, {}, QString(), note, sources, false);
    else if (lang == u"ru" || lang == u"ja" || lang == u"pl")
        r = withPolishLemma(word, lw, lang,
                            withRussianLemma(word, lw, lang, inflected(word.word, lw, lang, note, sources), sources),
                            sources);
    else
        r = {note, std::nullopt};
    if (r.detail && r.detail->isEmpty())
        r.detail.reset();
    return r;
}

NatureInfo::ShownReading NatureInfo::shownReading(const EntryList &entries)
{
    ShownReading r;
    const EntryList ordered = CEDictClean::commonReadingsFirst(entries);
    // The bubble's first reading: the first that says more than "variant of".
    const auto shown = std::find_if(ordered.cbegin(), ordered.cend(), [](const Entry &e) {
        return !CEDictClean::isVariantOnly(e) && !NatureInfo::isCrossReferenceOnly(e.defs);
    });
    const Entry &first = shown != ordered.cend() ? *shown : ordered.value(0);
    if (ordered.isEmpty())
        return r;
    r.pinyin = first.pinyin;
    r.properName = first.isName();
    // Its glosses, and those of the other entries of the same reading
    // written the same way (its cross-references, a second line).
    for (const Entry &e : ordered)
        if (e.pinyin == first.pinyin)
            r.glosses << e.defs;
    return r;
}

NatureInfo::Nature NatureInfo::detectChinese(const QString &word, const QString &sentence, const EntryList &entries,
                                             const NatureSources &sources)
{
    return detectChinese(WordInSentence::first(word, sentence), entries, sources);
}

NatureInfo::Nature NatureInfo::detectChinese(const WordInSentence &word, const EntryList &entries,
                                             const NatureSources &sources)
{
    const ShownReading shown = shownReading(entries);
    const std::optional<QString> note =
        sources.wikiNote ? sources.wikiNote(word, QStringLiteral("zh"), QString()) : std::nullopt;
    Nature r = chinese(word, shown.glosses, entries, shown.pinyin, note, sources, shown.properName);
    if (r.detail && r.detail->isEmpty())
        r.detail.reset();
    return r;
}
