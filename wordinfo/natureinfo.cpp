#include "natureinfo.h"

#include "cedict.h"
#include "cedictclean.h"
#include "chineseneighbours.h"
#include "closedwordclasses.h"
#include "frenchgender.h"
#include "loc.h"
#include "natureglosses.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <utility>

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

// « la porte », « les avions », « l'été », « 3 livres »: no conjugated verb
// follows a determiner or a number (« je la porte »: after a subject or a
// negation it is an object pronoun).
bool afterDeterminer(const WordInSentence &lower)
{
    const std::optional<WordInSentence> before = NatureInfo::previousWord(lower);
    if (!before)
        return false;
    const std::optional<WordInSentence> earlier = NatureInfo::previousWord(*before);
    return ClosedWordClasses::isFrenchNounSlot(before->word, earlier ? earlier->word : QString());
}

// « j'ai vu », « nous avons mangé »: after a form of avoir a participle
// is the verb's, whatever else the word may be (vu, a preposition too).
bool afterAvoir(const WordInSentence &lower)
{
    const std::optional<WordInSentence> before = NatureInfo::previousWord(lower);
    return before && ClosedWordClasses::isFrenchAvoirForm(before->word);
}

// « Petite cuisine », « la robe rose est jolie »: the tagger's class where
// the word stands is a noun's or an adjective's, by the words around it. A
// participle after avoir stays the verb's.
bool nominalWhereItStands(const WordInSentence &word, const WordInSentence &lower, const NatureSources &src)
{
    if (!src.wordClass || afterAvoir(lower))
        return false;
    const std::optional<WordTagger::LexicalClass> c = src.wordClass(word, QStringLiteral("fr"));
    return c == WordTagger::LexicalClass::Noun || c == WordTagger::LexicalClass::Adjective;
}

// « Ferme la fenêtre », « je la porte »: the tagger's class where the word
// stands is a verb's, whatever class the entry of its spelling gives
// (ferme, the adjective).
bool verbWhereItStands(const WordInSentence &word, const NatureSources &src)
{
    return src.wordClass && src.wordClass(word, QStringLiteral("fr")) == WordTagger::LexicalClass::Verb;
}

// « j'ai vu », « il est parti »: the word follows a form of avoir or être.
bool afterAuxiliary(const WordInSentence &lower)
{
    const std::optional<WordInSentence> before = NatureInfo::previousWord(lower);
    return afterAvoir(lower) || (before && ClosedWordClasses::isFrenchEtreForm(before->word));
}

// « c'est intéressant », « il est souriant »: a present participle after
// être describes the subject.
bool participleAfterEtre(const WordInSentence &lower, const std::optional<QString> &note)
{
    const QString &lw = lower.word;
    if (!lw.endsWith(u"ant") || (note && *note != Loc::t(QStringLiteral("verbe"))))
        return false;
    const std::optional<WordInSentence> before = NatureInfo::previousWord(lower);
    return before && (ClosedWordClasses::isFrenchEtreForm(before->word) || before->word == u"être");
}

// « les yeux », « les livres »: a noun written in its plural, whose
// dictionary form ends otherwise (not « le bras », « le fils »).
bool isFrenchPlural(const WordInSentence &word, const QString &lw, const NatureSources &src)
{
    static const QString endings = QStringLiteral("sxz");
    if (lw.isEmpty() || !endings.contains(lw.back()) || !src.lemma)
        return false;
    const std::optional<QString> lemma = src.lemma(word, QStringLiteral("fr"));
    return lemma && !lemma->isEmpty() && lemma->toLower() != lw && !endings.contains(lemma->back());
}

// The word after a sentence's capitalised first word (« Rose est … »,
// "Will is …"); none for a word elsewhere or written lower case.
std::optional<WordInSentence> wordAfterCapitalisedFirst(const WordInSentence &word, const WordInSentence &lower)
{
    if (!word.isPlaced() || word.at >= word.sentence.size() || !word.sentence.at(word.at).isUpper())
        return std::nullopt;
    for (qsizetype i = 0; i < word.at; ++i)
        if (word.sentence.at(i).isLetterOrNumber())
            return std::nullopt;
    return NatureInfo::nextWord(lower);
}

// Only blanks between a word and the next: « Regarde, il pleut » is an
// order before its clause, not a subject before its verb.
bool onlyBlanksBetween(const WordInSentence &word, const WordInSentence &next)
{
    return QStringView(word.sentence).sliced(word.end(), next.at - word.end()).trimmed().isEmpty();
}

// « Rose est une couleur », « Pierre a faim », « Marche après marche »: a
// sentence's capitalised first word right before a conjugated verb is its
// subject, and the first of a noun said again across a preposition is that
// noun; neither is the verb a form of it could be (roser, pierrer). An order
// stays a verb: « Ferme la porte », « Danse avec moi », « Viens manger ».
bool frenchSubjectOrRepeatedNoun(const WordInSentence &word, const WordInSentence &lower, const NatureSources &src)
{
    const std::optional<WordInSentence> next = wordAfterCapitalisedFirst(word, lower);
    if (!next)
        return false;
    if (ClosedWordClasses::isFrenchPreposition(next->word)) {
        const std::optional<WordInSentence> again = NatureInfo::nextWord(*next);
        return again && again->word == lower.word.toLower();
    }
    if (!onlyBlanksBetween(word, *next))
        return false;
    if (ClosedWordClasses::isFrenchEtreForm(next->word) || ClosedWordClasses::isFrenchAvoirForm(next->word))
        return true;
    // Another conjugated verb, not an infinitive an order leads to.
    if (!src.wordClass || src.wordClass(*next, QStringLiteral("fr")) != WordTagger::LexicalClass::Verb)
        return false;
    const std::optional<QString> infinitive = src.frenchInfinitive ? src.frenchInfinitive(*next) : std::nullopt;
    return infinitive && *infinitive != next->word;
}

Nature french(const WordInSentence &word, const WordInSentence &lower, const std::optional<QString> &note,
              const NatureSources &src, const QString &definition)
{
    const QString &lw = lower.word;
    Nature r;
    if (const auto f = NatureInfo::frenchFunctionWord(lower, src.wordClass)) {
        r = {Loc::t(f->key), f->detail};
    } else if (participleAfterEtre(lower, note)) {
        r = {className("adjectif"), std::nullopt};
    } else if (frenchSubjectOrRepeatedNoun(word, lower, src)) {
        r = {note && *note != Loc::t(QStringLiteral("verbe")) ? note : className("nom"), std::nullopt};
    } else if (!afterDeterminer(lower) && !nominalWhereItStands(word, lower, src)
               && (!note || *note == Loc::t(QStringLiteral("verbe")) || *note == Loc::t(QStringLiteral("nom"))
                   || *note == Loc::t(QStringLiteral("nom masculin"))
                   || *note == Loc::t(QStringLiteral("nom féminin")) || afterAvoir(lower)
                   || verbWhereItStands(word, src))) {
        const std::optional<QString> inf = src.frenchInfinitive ? src.frenchInfinitive(word) : std::nullopt;
        if (!inf || *inf == lw) {
            r = {note, std::nullopt};
        } else {
            const QStringList forms = src.frenchForms ? src.frenchForms(word.word, *inf) : QStringList();
            QString tense = forms.isEmpty() ? QString() : forms.first().section(u',', 0, 0);
            // « j'ai fait », « il est parti »: after its auxiliary the form
            // is the compound past's, not the present's it is also written as.
            static const QString compound = QStringLiteral("Passé composé");
            if (afterAuxiliary(lower)
                && std::any_of(forms.cbegin(), forms.cend(), [](const QString &f) { return f.startsWith(compound); }))
                tense = compound;
            r = {className("verbe"), tense.isEmpty() ? *inf : *inf + QStringLiteral(", ") + tense};
        }
    } else {
        r = {note, std::nullopt};
    }
    if (r.nature && *r.nature == Loc::t(QStringLiteral("nom")) && !r.detail
        && FrenchGender::of(definition.left(250)) == FrenchGender::Gender::Both)
        r.detail = NatureInfo::label(QStringLiteral("masculin ou féminin"), QStringLiteral("masculine or feminine"));
    if (r.nature && *r.nature == Loc::t(QStringLiteral("nom masculin")))
        r = {className("nom"), NatureInfo::label(QStringLiteral("masculin"), QStringLiteral("masculine"))};
    if (r.nature && *r.nature == Loc::t(QStringLiteral("nom féminin")))
        r = {className("nom"), NatureInfo::label(QStringLiteral("féminin"), QStringLiteral("feminine"))};
    if (r.nature && *r.nature == Loc::t(QStringLiteral("nom")) && isFrenchPlural(word, lw, src)) {
        const auto L = [](const char *fr, const char *en) {
            return NatureInfo::label(QString::fromUtf8(fr), QString::fromUtf8(en));
        };
        if (!r.detail)
            r.detail = L("pluriel", "plural");
        else if (*r.detail == L("masculin", "masculine"))
            r.detail = L("masculin pluriel", "masculine plural");
        else if (*r.detail == L("féminin", "feminine"))
            r.detail = L("féminin pluriel", "feminine plural");
    }
    return r;
}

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

// At most `limit` characters, cut where a gloss ends ("books, periodicals,
// files" rather than "books, periodicals, files et").
QString cutAtGloss(const QString &input, qsizetype limit)
{
    QString text = input.trimmed();
    for (const char16_t *etc : {u" etc.", u" etc"})
        if (text.endsWith(QStringView(etc)))
            text = text.chopped(QStringView(etc).size()).trimmed();
    if (text.size() <= limit)
        return text;
    for (qsizetype i = limit; i > 0; --i)
        if (text.at(i) == u',' || text.at(i) == u';')
            return text.left(i).trimmed();
    const qsizetype space = text.left(limit + 1).lastIndexOf(u' ');
    return space > 0 ? text.left(space).trimmed() : text.left(limit);
}

// What a classifier gloss counts: "books, periodicals, files" from
// "classifier for books, periodicals, files etc"; none without one.
std::optional<QString> countedThings(const QString &joined)
{
    const qsizetype cl = joined.indexOf(QStringLiteral("classifier for "));
    if (cl < 0)
        return std::nullopt;
    QString rest = joined.mid(cl + 15);
    qsizetype cut = rest.size();
    for (QChar c : {u';', u'(', u')', u'/'}) {
        const qsizetype i = rest.indexOf(c);
        if (i >= 0 && i < cut)
            cut = i;
    }
    rest = rest.left(cut).trimmed();
    return cutAtGloss(rest, 28);
}

// The classifiers of the "CL:" note that starts at `from` in `joined`, in
// its order, each in the forms it is written in ("條|条[tiao2]": 條 and 条,
// the simplified last); none for a note that names none. The note ends
// where its gloss does.
QList<QStringList> classifiersOfNote(const QString &joined, qsizetype from)
{
    static const QRegularExpression reading(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression noteEnd(QStringLiteral("[;/)]"));
    QString note = joined.mid(from + 3);
    note.remove(reading);
    const qsizetype end = note.indexOf(noteEnd);
    if (end >= 0)
        note.truncate(end);
    QList<QStringList> classifiers;
    for (const QString &piece : note.split(u',', Qt::SkipEmptyParts)) {
        QStringList forms;
        for (const QString &form : piece.split(u'|', Qt::SkipEmptyParts)) {
            const QString written = form.trimmed();
            const QList<uint> scalars = written.toUcs4();
            if (!written.isEmpty()
                && std::all_of(scalars.cbegin(), scalars.cend(), [](uint c) { return CEDict::isHan(char32_t(c)); }))
                forms << written;
        }
        if (!forms.isEmpty())
            classifiers << forms;
    }
    return classifiers;
}

// The classifiers a noun's "CL:" note names, two at most ("cl. 本"); an
// empty text for a note that names none, none without a note.
std::optional<QString> nounClassifiers(const QString &joined)
{
    const qsizetype counted = joined.indexOf(QStringLiteral("CL:"));
    if (counted < 0)
        return std::nullopt;
    const QString after = joined.mid(counted + 3);
    qsizetype end = 0;
    while (end < after.size()) {
        const QChar c = after.at(end);
        if (c == u',' || c == u'|') {
            ++end;
            continue;
        }
        const char32_t scalar = c.isHighSurrogate() && end + 1 < after.size()
                                    ? QChar::surrogateToUcs4(c, after.at(end + 1))
                                    : char32_t(c.unicode());
        if (!CEDict::isHan(scalar))
            break;
        end += scalar > 0xFFFF ? 2 : 1;
    }
    QStringList classifiers;
    for (const QString &piece : after.left(end).split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(u'|', Qt::SkipEmptyParts);
        classifiers << (parts.isEmpty() ? piece : parts.last());
    }
    if (classifiers.isEmpty() || classifiers.first().isEmpty())
        return QString();
    return QStringLiteral("cl. ") + classifiers.mid(0, 2).join(QStringLiteral(" / "));
}

// The character just before the word where it stands, blanks skipped;
// none at the sentence's start.
std::optional<char32_t> characterBefore(const WordInSentence &word)
{
    const QString &sentence = word.sentence;
    qsizetype at = word.at;
    while (at > 0 && sentence.at(at - 1).isSpace())
        --at;
    if (at <= 0)
        return std::nullopt;
    const QChar c = sentence.at(at - 1);
    if (c.isLowSurrogate() && at >= 2 && sentence.at(at - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(sentence.at(at - 2), c);
    return char32_t(c.unicode());
}

// One character as text, as the closed classes' tables take it.
QString characterText(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// A numeral: what a classifier follows whatever else the word after it is
// (两行字, 这一行, 说一遍).
bool isNumeral(char32_t c)
{
    return ClosedWordClasses::isChineseNumeral(characterText(c)) || QChar::isDigit(c);
}

// A numeral, a demonstrative or a quantifier: what a classifier follows
// (一只猫, 这本书, 几个人, 每天, 各位), 第 of an ordinal (第三个) and 多 of a
// count about a number (十多个) among them.
bool countsAfter(char32_t c)
{
    return isNumeral(c) || ClosedWordClasses::isChineseDemonstrative(characterText(c)) || c == U'第' || c == U'多';
}

// The classifier the sentence counts the noun with, where the noun's
// entries list it in any of their "CL:" notes (一尾鱼, 两册书, 一条大河,
// 這條魚), as the sentence writes it: a counting word, the classifier, and
// at most a few characters that describe the noun between it and the noun.
std::optional<QString> classifierOfTheSentence(const WordInSentence &placed, const EntryList &entries)
{
    constexpr qsizetype kDescribing = 4;
    QStringList listed;
    for (const Entry &e : entries) {
        const QString joined = e.defs.join(QStringLiteral(" ; "));
        for (qsizetype at = joined.indexOf(QStringLiteral("CL:")); at >= 0;
             at = joined.indexOf(QStringLiteral("CL:"), at + 3))
            for (const QStringList &forms : classifiersOfNote(joined, at))
                listed << forms;
    }
    const QString &sentence = placed.sentence;
    for (qsizetype end = placed.at; end > 0 && placed.at - end <= kDescribing; --end) {
        for (const QString &c : std::as_const(listed)) {
            const qsizetype start = end - c.size();
            if (start < 1 || QStringView(sentence).sliced(start, c.size()) != c)
                continue;
            const WordInSentence counted{c, sentence, start};
            if (const std::optional<char32_t> before = characterBefore(counted); before && countsAfter(*before))
                return c;
        }
        // Only Han characters describe the noun between it and its
        // classifier.
        const QChar c = sentence.at(end - 1);
        if (!c.isSurrogate() && !CEDict::isHan(char32_t(c.unicode())))
            break;
    }
    return std::nullopt;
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
        r = french(word, lower, note, sources, definition);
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
