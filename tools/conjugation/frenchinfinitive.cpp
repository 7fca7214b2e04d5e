#include "frenchconjugator.h"

#include "closedwordclasses.h"
#include "conjugationkey.h"
#include "wordtagger.h"

#include <algorithm>
#include <functional>

using ConjugationKey::key;
using ConjugationKey::lowerKey;

namespace {

bool endsInEr(const QString &s)
{
    return s.endsWith(QLatin1String("er"));
}

// The words of a lowercased sentence, an elided word keeping its
// apostrophe (« m'a »: "m'", "a"), each with where it ends.
QList<std::pair<QString, qsizetype>> wordsOf(const QString &lower)
{
    QList<std::pair<QString, qsizetype>> out;
    for (qsizetype i = 0; i < lower.size();) {
        if (!lower.at(i).isLetter()) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < lower.size() && (lower.at(j).isLetter() || lower.at(j).isMark()))
            ++j;
        if (j < lower.size() && (lower.at(j) == u'\'' || lower.at(j) == QChar(0x2019)))
            ++j;
        out.append({lower.mid(i, j - i).replace(QChar(0x2019), u'\''), j});
        i = j;
    }
    return out;
}

// Where the form stands among the words of its lowercased sentence; where
// lowering changed the sentence's length, its first occurrence. -1 for
// nowhere.
qsizetype formIndex(const QList<std::pair<QString, qsizetype>> &words, const QString &form,
                    const WordInSentence &placed, qsizetype lowerSize)
{
    const bool wherePlaced = lowerSize == placed.sentence.size() && placed.isPlaced();
    for (qsizetype i = 0; i < words.size(); ++i)
        if (words.at(i).first == form && (!wherePlaced || words.at(i).second >= placed.end()))
            return i;
    return -1;
}

// « Ils prennent le bus », « les as », « la mine », « une bonne soupe »:
// after a determiner or a number, and the adjectives that stand before a
// noun, a form the lexicon also has as a noun is that noun, no form of
// boire, avoir, miner or souper (« je le vis »: after a subject « le » is a
// pronoun, and vis is voir's).
bool nounAfterDeterminer(const QString &form, const WordInSentence &placed, const std::function<bool()> &mayBeNoun)
{
    const QString lower = lowerKey(placed.sentence);
    const QList<std::pair<QString, qsizetype>> words = wordsOf(lower);
    const qsizetype at = formIndex(words, form, placed, lower.size());
    QStringList before;
    for (qsizetype i = at - 1; i >= 0 && i >= at - 4; --i)
        before << words.at(i).first;
    return ClosedWordClasses::isFrenchNounPhraseSlot(before) && mayBeNoun();
}

// Verbs that take only the impersonal "il" for subject.
bool isImpersonal(const QString &infinitive)
{
    return infinitive == u"pleuvoir" || infinitive == u"falloir" || infinitive == u"neiger";
}

// "-er" verbs first, then code-point order of the composed texts.
bool preferred(const QString &a, const QString &b)
{
    if (endsInEr(a) != endsInEr(b))
        return endsInEr(a);
    return key(a).toUcs4() < key(b).toUcs4();
}

} // namespace

std::optional<QString> FrenchConjugator::infinitive(const QString &word, const QString &sentence,
                                                    const WordTagger *tagger) const
{
    return infinitive(WordInSentence::first(word, sentence), tagger);
}

std::optional<QString> FrenchConjugator::infinitive(const WordInSentence &placed, const WordTagger *tagger) const
{
    const QString &word = placed.word;
    const QString lower = lowerKey(word);
    std::optional<QString> lemma;
    if (tagger)
        if (const std::optional<QString> l = tagger->lemma(placed, QStringLiteral("fr")); l && !l->isEmpty())
            lemma = lowerKey(*l);
    const std::shared_ptr<const Tables> t = tables();
    if (!t)
        return std::nullopt;
    QStringList candidates = infinitivesOf(*t, lower);
    if (const std::optional<FrenchVerbIndex::Verb> v = t->verbs.verb(lower)) {
        if (!v->gloss.isEmpty())
            return lower;
        const bool onlyItself = std::all_of(candidates.cbegin(), candidates.cend(),
                                            [&](const QString &c) { return c == lower; });
        if (onlyItself)
            return lower;
        candidates.removeAll(lower);
    }
    // A lone candidate too: « en voiture » holds no form of voiturer. Only a
    // form that is also a noun is read as one (« Mon frère en a trois »:
    // « a » is no noun, that « en » the pronoun); the tagger tells, when
    // given, whether the form stands as a noun after a determiner.
    const auto mayBeNoun = [&] {
        if (!tagger)
            return true;
        const std::optional<WordTagger::LexicalClass> c =
            tagger->lexicalClass(word, QStringLiteral("une ") + word, QStringLiteral("fr"));
        return c == WordTagger::LexicalClass::Noun || c == WordTagger::LexicalClass::Adjective;
    };
    // Neither the tables nor the tagger's lemma make a verb of that noun:
    // the tagger tells whether its lexicon has the noun, where it stands.
    const auto nounWhereItStands = [&] {
        if (!tagger)
            return true;
        const std::optional<WordTagger::LexicalClass> c = tagger->lexicalClass(placed, QStringLiteral("fr"));
        return c == WordTagger::LexicalClass::Noun || c == WordTagger::LexicalClass::Adjective;
    };
    if ((!candidates.isEmpty() || lemma) && nounAfterDeterminer(lower, placed, nounWhereItStands))
        return std::nullopt;
    if (!candidates.isEmpty()) {
        candidates = byNeighbours(candidates, lower, placed, mayBeNoun());
        if (candidates.isEmpty())
            return std::nullopt;
    }
    // The tagger's lemma is the word's alone, blind to its sentence: among
    // the verbs a form belongs to, an everyday one outranks a rare lemma
    // (« nous allions »: aller, not allier).
    const auto common = [](const QString &verb) { return commonVerbs().contains(verb); };
    const bool anyCommon = std::any_of(candidates.cbegin(), candidates.cend(), common);
    if (lemma && t->verbs.contains(*lemma) && (candidates.isEmpty() || candidates.contains(*lemma))
        && (!anyCommon || common(*lemma)))
        return lemma;
    if (candidates.isEmpty())
        return std::nullopt;
    if (candidates.size() == 1)
        return candidates.first();
    for (const QString &common : commonVerbs())
        if (candidates.contains(key(common)))
            return key(common);
    std::sort(candidates.begin(), candidates.end(), preferred);
    return candidates.first();
}

QStringList FrenchConjugator::byNeighbours(const QStringList &candidates, const QString &form,
                                           const WordInSentence &placed, bool mayBeNoun) const
{
    const QString lower = lowerKey(placed.sentence);
    const QList<std::pair<QString, qsizetype>> words = wordsOf(lower);
    const qsizetype at = formIndex(words, form, placed, lower.size());
    if (at < 0)
        return candidates;
    QStringList kept = candidates;
    const QString before = at > 0 ? words.at(at - 1).first : QString();
    const QString earlier = at > 1 ? words.at(at - 2).first : QString();
    // « en voiture », « sur place », « de danse »: after a preposition a verb
    // stands only as an infinitive, or as a present participle after « en »
    // (« en mangeant »); « j'en veux », « en avez-vous ? »: that « en » is
    // the pronoun.
    static const QStringList prepositions = {
        QStringLiteral("à"),    QStringLiteral("au"),   QStringLiteral("aux"),    QStringLiteral("de"),
        QStringLiteral("d'"),   QStringLiteral("du"),   QStringLiteral("en"),     QStringLiteral("pour"),
        QStringLiteral("sans"), QStringLiteral("avec"), QStringLiteral("par"),    QStringLiteral("sur"),
        QStringLiteral("sous"), QStringLiteral("dans"), QStringLiteral("chez"),   QStringLiteral("vers"),
        QStringLiteral("contre"), QStringLiteral("depuis")};
    static const QStringList beforePronounEn = {
        QStringLiteral("j'"),  QStringLiteral("je"),  QStringLiteral("tu"),   QStringLiteral("il"),
        QStringLiteral("elle"), QStringLiteral("on"), QStringLiteral("nous"), QStringLiteral("vous"),
        QStringLiteral("ils"), QStringLiteral("elles"), QStringLiteral("ne"), QStringLiteral("n'"),
        QStringLiteral("m'"),  QStringLiteral("t'"),  QStringLiteral("s'"),   QStringLiteral("l'"),
        QStringLiteral("y"),   QStringLiteral("me"),  QStringLiteral("te"),   QStringLiteral("se"),
        QStringLiteral("lui"), QStringLiteral("leur"), QStringLiteral("les")};
    const qsizetype formEnd = words.at(at).second;
    const bool inverted = formEnd < lower.size() && (lower.at(formEnd) == u'-' || lower.at(formEnd) == QChar(0x2011));
    // « Mon frère en a trois »: before a conjugated avoir or être, « en » is
    // the pronoun whatever the subject (« en été » is the season: a participle).
    const auto finiteAuxiliary = [&] {
        for (const QString &auxiliary : {QStringLiteral("avoir"), QStringLiteral("être")}) {
            if (!kept.contains(auxiliary))
                continue;
            const QStringList labels = describeForm(form, auxiliary);
            if (std::any_of(labels.cbegin(), labels.cend(), [](const QString &l) {
                    return !l.startsWith(u"participe") && l != u"infinitif";
                }))
                return true;
        }
        return false;
    };
    const bool pronounEn = before == u"en" && (beforePronounEn.contains(earlier) || inverted || finiteAuxiliary());
    if (mayBeNoun && prepositions.contains(before) && !pronounEn) {
        QStringList after;
        for (const QString &verb : std::as_const(kept)) {
            const QStringList labels = describeForm(form, verb);
            const bool fits = std::any_of(labels.cbegin(), labels.cend(), [&](const QString &l) {
                return l == u"infinitif" || (before == u"en" && l == tenseNames().value(QStringLiteral("pr")));
            });
            if (fits)
                after << verb;
        }
        return after;
    }
    // « Suis-moi ! », « Prends-le »: an imperative before its joined pronoun.
    static const QStringList joined = {QStringLiteral("moi"), QStringLiteral("toi"), QStringLiteral("le"),
                                       QStringLiteral("la"),  QStringLiteral("les"), QStringLiteral("lui"),
                                       QStringLiteral("nous"), QStringLiteral("vous"), QStringLiteral("leur"),
                                       QStringLiteral("en"),  QStringLiteral("y")};
    if (inverted && at + 1 < words.size() && joined.contains(words.at(at + 1).first)) {
        QStringList imperative;
        for (const QString &verb : std::as_const(kept)) {
            const QStringList labels = describeForm(form, verb);
            if (std::any_of(labels.cbegin(), labels.cend(),
                            [](const QString &l) { return l.startsWith(tenseNames().value(QStringLiteral("im"))); }))
                imperative << verb;
        }
        if (!imperative.isEmpty())
            kept = imperative;
    }
    // « Il a plu », « il pleut »: the impersonal verb has "il" just before
    // it or its auxiliary; « ça m'a plu » is plaire.
    static const QStringList auxiliaries = {QStringLiteral("a"), QStringLiteral("avait"), QStringLiteral("aura"),
                                            QStringLiteral("aurait"), QStringLiteral("va"), QStringLiteral("allait"),
                                            QStringLiteral("eut")};
    const bool impersonalSubject = before == u"il" || (auxiliaries.contains(before) && earlier == u"il");
    QStringList fitting;
    for (const QString &verb : std::as_const(kept))
        if (isImpersonal(verb) == impersonalSubject)
            fitting << verb;
    if (!fitting.isEmpty() && std::any_of(kept.cbegin(), kept.cend(), isImpersonal))
        kept = fitting;
    return kept;
}

QStringList FrenchConjugator::infinitivesOf(const Tables &t, const QString &form)
{
    QStringList out;
    for (qsizetype k = 0; k <= std::min(form.size(), t.longestEnding); ++k) {
        const QStringList verbs = t.verbs.withStem(form.chopped(k));
        const QString ending = form.right(k);
        for (const QString &infinitive : verbs) {
            const std::optional<FrenchVerbIndex::Verb> verb = t.verbs.verb(infinitive);
            const auto endings = verb ? t.endings.constFind(verb->templateName) : t.endings.cend();
            if (endings != t.endings.cend() && endings->contains(ending) && !out.contains(infinitive))
                out << infinitive;
        }
    }
    return out;
}
