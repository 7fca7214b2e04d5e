// Polish: a form's dictionary forms in the order the sentence makes
// likeliest, and the past forms a verb and an adjective share.
#include "hunspelltagger.h"

#include "closedwordclasses.h"
#include "hunspelldictionary.h"
#include "polishpastforms.h"
#include "polishstems.h"

#include <algorithm>

QStringList HunspellTagger::polishLemmas(const Dictionary &d, const WordInSentence &placed, const QString &lower,
                                         const QString &before) const
{
    // Before the shipped list, whose przyszła is przyjść's: "moja przyszła
    // żona" is the adjective's.
    if (const QStringList past = polishPastLemmas(d, placed, lower, before); !past.isEmpty())
        return past;
    QStringList stems = d.stems(placed.word);
    if (stems.isEmpty() && lower != placed.word)
        stems = d.stems(lower);
    QStringList out = PolishStems::ordered(stems, lower, before);
    // A verb's form no affix rule gives (mają: mieć) leads, unless the words
    // before call for the noun spelt so too ("nasze mamy": mama).
    if (const auto s = m_irregular.suppletive(QStringLiteral("pl"), lower)) {
        out.removeAll(*s);
        const bool noun = PolishStems::isInfinitive(*s) && !out.isEmpty() && !PolishStems::isInfinitive(out.first())
                          && out.first().toLower() != lower && PolishStems::callsForNoun(before);
        out.insert(noun ? 1 : 0, *s);
    }
    return out;
}

QStringList HunspellTagger::polishPastLemmas(const Dictionary &d, const WordInSentence &placed, const QString &lower,
                                             const QString &before) const
{
    if (!PolishPastForms::hasPastEnding(lower))
        return {};
    QStringList stems = d.stems(lower);
    if (stems.isEmpty() && lower != placed.word)
        stems = d.stems(placed.word);
    // Infinitives end in -ć or -c (móc, piec); adjectives in -y or -i.
    QStringList verbs, adjectives;
    for (const QString &stem : std::as_const(stems)) {
        const QString s = stem.toLower();
        if (s == lower)
            continue;
        if (PolishStems::isInfinitive(s))
            verbs << stem;
        else if (s.endsWith(u'y') || s.endsWith(u'i'))
            adjectives << stem;
        else
            return {}; // a noun's form too (stali: stal): the dictionary's order decides
    }
    // The -szedł forms of the -jść verbs the dictionary lists as words of
    // their own (przeszedł, zeszła).
    if (verbs.isEmpty())
        for (const QString &infinitive : PolishPastForms::goVerbInfinitives(lower))
            if (d.spell(infinitive)) {
                verbs << infinitive;
                break;
            }
    if (verbs.isEmpty())
        return {};
    // A past form spelt as an adjective is the verb's unless the sentence
    // makes it the adjective: "Podeszła do okna", "moja przyszła żona".
    if (!adjectives.isEmpty()) {
        qsizetype beforeAt = -1;
        wordBefore(placed.sentence, placed.at, &beforeAt);
        const QString earlier = before.isEmpty() ? QString() : wordBefore(placed.sentence, beforeAt);
        if (ClosedWordClasses::isPolishAdjectiveSlot(before, earlier))
            return {adjectives.first()};
        // Opening its clause before a noun, it is that noun's adjective
        // where the clause's verb comes later ("Przyszła żona Marka jest
        // lekarką", "Dojrzała gruszka spadła"); without one it is the verb,
        // its subject after it ("Przyszła wiosna").
        if ((before.isEmpty() || ClosedWordClasses::isPolishConjunction(before))
            && polishClauseHasVerbAfter(d, placed.sentence, placed.at + placed.word.size()))
            return {adjectives.first()};
    }
    return verbs;
}

bool HunspellTagger::polishClauseHasVerbAfter(const Dictionary &d, const QString &text, qsizetype from) const
{
    bool first = true;
    qsizetype i = std::max<qsizetype>(from, 0);
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (QStringView(u".!?;:,\u2026").contains(c))
            return false; // the clause ends
        if (!c.isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end).isLetter())
            ++end;
        const QString w = text.mid(i, end - i).toLower();
        i = end;
        if (ClosedWordClasses::isPolishConjunction(w))
            return false;
        // Right after the form, a preposition or "się" goes with the verb
        // ("Podeszła do okna", "Rozeszła się").
        if (first && (ClosedWordClasses::isPolishPreposition(w) || w == u"się" || w == u"nie"))
            return false;
        first = false;
        if (ClosedWordClasses::isPolishBycForm(w) && w != u"być")
            return true;
        // A conjugated form: every reading the dictionary has is a verb's
        // (an infinitive's stem is itself), or it is a past form the
        // dictionary also reads as an adjective (spadła: spaść, spadły),
        // which after the noun is its verb.
        const QStringList stems = d.stems(w);
        const auto isVerbStem = [&](const QString &stem) {
            const QString s = stem.toLower();
            return s != w && PolishStems::isInfinitive(s);
        };
        if (!stems.isEmpty() && std::all_of(stems.cbegin(), stems.cend(), isVerbStem))
            return true;
        if (PolishPastForms::hasPastEnding(w) && std::any_of(stems.cbegin(), stems.cend(), isVerbStem))
            return true;
    }
    return false;
}
