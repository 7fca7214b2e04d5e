#include "frenchnature.h"

#include "closedwordclasses.h"
#include "frenchgender.h"
#include "loc.h"

#include <algorithm>

using Nature = NatureInfo::Nature;
using NatureInfo::className;
using NatureInfo::onlyBlanksBetween;
using NatureInfo::wordAfterCapitalisedFirst;

namespace {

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

} // namespace

Nature FrenchNature::of(const WordInSentence &word, const WordInSentence &lower, const std::optional<QString> &note,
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
