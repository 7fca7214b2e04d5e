#include "hunspelltagger.h"

#include "closedwordclasses.h"
#include "hunspelldictionary.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The dictionary file names per language, the first found is used.
QStringList namesOf(const QString &lang)
{
    static const QHash<QString, QStringList> names = {
        {"fr", {"fr_FR", "fr"}}, {"pl", {"pl_PL"}}, {"ru", {"ru_RU"}}, {"en", {"en_US", "en_GB"}}};
    return names.value(lang);
}

// One reading of a French form: its stem and whether it is a verb, a noun
// or an adjective.
struct Reading
{
    QString stem;
    bool verb = false;
    bool nominal = false;
};

QList<Reading> frenchReadings(const QStringList &analyses)
{
    QList<Reading> out;
    for (const QString &a : analyses) {
        Reading r;
        for (const QString &field : a.split(u' ', Qt::SkipEmptyParts)) {
            if (field.startsWith(u"st:"))
                r.stem = field.mid(3);
            else if (field.startsWith(u"po:v"))
                r.verb = true;
            else if (field.startsWith(u"po:nom") || field.startsWith(u"po:adj"))
                r.nominal = true;
        }
        if (!r.stem.isEmpty())
            out << r;
    }
    return out;
}

// The stems of the readings in the order the sentence makes likeliest: only
// those of the class the words before call for when there are any ("l'est"
// stays est), être and avoir before other verbs (suis, avions), the
// dictionary's order otherwise.
QStringList frenchStemsInContext(const QList<Reading> &readings, bool wantVerb, bool wantNominal)
{
    const auto rank = [&](const Reading &r) {
        int k = 0;
        if ((wantVerb && !r.verb) || (wantNominal && !r.nominal))
            k += 4;
        if (r.verb && r.stem != u"être" && r.stem != u"avoir")
            k += 1;
        return k;
    };
    QList<Reading> sorted = readings;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Reading &a, const Reading &b) { return rank(a) < rank(b); });
    const bool fitting = !sorted.isEmpty() && rank(sorted.first()) < 4;
    QStringList out;
    for (const Reading &r : std::as_const(sorted))
        if (!out.contains(r.stem) && (!fitting || rank(r) < 4))
            out << r.stem;
    return out;
}

} // namespace

QString HunspellTagger::wordBefore(const QString &text, qsizetype at, qsizetype *start)
{
    if (at <= 0 || at > text.size())
        return {};
    qsizetype end = at;
    while (end > 0 && text[end - 1].isSpace())
        --end;
    qsizetype from = end;
    const auto isApostrophe = [](QChar c) { return c == u'\'' || c == u'\u2019'; };
    if (from > 0 && isApostrophe(text[from - 1]) && from == at)
        --from; // "j'avais": the apostrophe belongs to the word before
    // « 3 livres »: an amount in figures is the word before too.
    while (from > 0 && (text[from - 1].isLetter() || text[from - 1].isDigit()))
        --from;
    if (start)
        *start = from;
    QString before = text.mid(from, end - from).toLower();
    before.replace(u'\u2019', u'\'');
    return before;
}


HunspellTagger::HunspellTagger(const QString &folder, const QString &wordnetFolder)
    : m_folder(folder), m_irregular(wordnetFolder)
{
}

HunspellTagger::~HunspellTagger() = default;

const HunspellTagger::Dictionary *HunspellTagger::dictionary(const QString &lang) const
{
    std::shared_ptr<BuiltOnce<Dictionary>> loaded;
    {
        const std::lock_guard guard(m_lock);
        std::shared_ptr<BuiltOnce<Dictionary>> &entry = m_loaded[lang];
        if (!entry)
            entry = std::make_shared<BuiltOnce<Dictionary>>();
        loaded = entry;
    }
    // A load takes up to half a second (Polish): a question in another
    // language, such as the word under the pointer while the reading
    // warm-up loads the next language, must not wait behind it; one in the
    // same language waits only for a load at its own priority, never for a
    // lowered preparing thread's.
    return loaded
        ->get([&](const auto &) -> BuiltOnce<Dictionary>::Table {
            for (const QString &name : namesOf(lang)) {
                const QString aff = m_folder + u'/' + name + QStringLiteral(".aff");
                const QString dic = m_folder + u'/' + name + QStringLiteral(".dic");
                if (QFileInfo::exists(aff) && QFileInfo::exists(dic))
                    return std::make_shared<const Dictionary>(aff, dic);
            }
            return nullptr;
        })
        .get(); // entries are kept as long as the tagger
}

std::optional<QString> HunspellTagger::lemma(const WordInSentence &placed, const QString &lang) const
{
    const QString &word = placed.word;
    if (word.trimmed().isEmpty())
        return std::nullopt;
    const Dictionary *d = dictionary(lang);
    if (!d)
        return std::nullopt;
    const QString lower = word.toLower();
    const QString before = wordBefore(placed.sentence, placed.at);
    if (lang == u"pl") {
        const QStringList all = polishLemmas(*d, placed, lower, before);
        return all.isEmpty() ? std::nullopt : std::optional(all.first());
    }
    if (const auto s = m_irregular.suppletive(lang, lower))
        return s;
    if (lang == u"en")
        return englishLemma(*d, word, lower, before);
    QStringList stems;
    if (lang == u"fr") {
        QList<Reading> readings = frenchReadings(d->analyses(word));
        if (readings.isEmpty() && lower != word)
            readings = frenchReadings(d->analyses(lower));
        const FrenchContext context = frenchContext(placed, *d);
        stems = frenchStemsInContext(readings, context.wantVerb, context.wantNominal);
        // « le bus », « les as »: where the words before call for a noun, a
        // form the lexicon has as a noun of its own is that noun, its own
        // dictionary form, though a verb's participle is spelt so too.
        if (context.wantNominal && std::any_of(readings.cbegin(), readings.cend(), [&](const Reading &r) {
                return r.nominal && !r.verb && r.stem.toLower() == lower;
            }))
            return lower;
    }
    if (stems.isEmpty())
        stems = d->stems(word);
    if (stems.isEmpty() && lower != word)
        stems = d->stems(lower);
    for (const QString &s : std::as_const(stems)) {
        if (s.toLower() != lower)
            return s;
    }
    if (!stems.isEmpty())
        return stems.first();
    return std::nullopt;
}

QStringList HunspellTagger::lemmas(const WordInSentence &placed, const QString &lang) const
{
    if (lang != u"pl") {
        const auto one = lemma(placed, lang);
        return one ? QStringList{*one} : QStringList();
    }
    const Dictionary *d = placed.word.trimmed().isEmpty() ? nullptr : dictionary(lang);
    if (!d)
        return {};
    return polishLemmas(*d, placed, placed.word.toLower(), wordBefore(placed.sentence, placed.at));
}


std::optional<QString> HunspellTagger::englishLemma(const Dictionary &d, const QString &word, const QString &lower,
                                                    const QString &before) const
{
    // Irregular forms are words of their own to Hunspell (went, has).
    if (!ClosedWordClasses::isEnglishDeterminer(before))
        if (const auto v = m_irregular.englishVerb(lower))
            return v;
    if (const auto n = m_irregular.englishNoun(lower))
        return n;
    // Only an inflection gives another dictionary form: "read" is no "re-"
    // of "ad", "report" no "re-" of "port".
    QStringList analyses = d.analyses(lower);
    if (analyses.isEmpty() && lower != word)
        analyses = d.analyses(word);
    std::optional<QString> inflected;
    for (const QString &a : std::as_const(analyses)) {
        QString stem, flag;
        bool prefixed = false;
        for (const QString &field : a.split(u' ', Qt::SkipEmptyParts)) {
            if (field.startsWith(u"st:"))
                stem = field.mid(3);
            else if (field.startsWith(u"fl:"))
                flag = field.mid(3);
            else if (!field.contains(u':'))
                prefixed = true; // a prefix before the stem
        }
        if (stem.isEmpty() || prefixed)
            continue;
        // A headword keeps itself (building, played as its own entry).
        if (flag.isEmpty() && stem.toLower() == lower)
            return lower;
        if (inflected)
            continue;
        // The affix file's inflections: -s, -ed, -ing, -er, -est, 's; -ings
        // and -ers are plurals of an -ing or -er noun.
        if (flag == u"J" || flag == u"Z")
            inflected = lower.chopped(1);
        else if (flag.size() == 1 && QStringView(u"SDGRTM").contains(flag.front()))
            inflected = stem;
    }
    if (inflected)
        return inflected;
    if (d.spell(lower) || d.spell(word))
        return lower;
    return std::nullopt;
}


bool HunspellTagger::knows(const QString &word, const QString &lang) const
{
    if (word.trimmed().isEmpty())
        return false;
    const Dictionary *d = dictionary(lang);
    return d && d->spell(word);
}

std::optional<WordTagger::LexicalClass> HunspellTagger::lexicalClass(const WordInSentence &placed,
                                                                     const QString &lang) const
{
    const QString &word = placed.word;
    // Only the French dictionary writes word classes.
    if (lang != u"fr" || word.trimmed().isEmpty())
        return std::nullopt;
    const Dictionary *d = dictionary(lang);
    if (!d)
        return std::nullopt;
    const QList<FrenchAnalysis> analyses = frenchAnalyses(*d, word);
    if (analyses.isEmpty())
        return std::nullopt;
    const QString lower = word.toLower();
    const FrenchContext context = frenchContext(placed, *d);
    const auto any = [&](LexicalClass c) {
        return std::any_of(analyses.cbegin(), analyses.cend(), [c](const FrenchAnalysis &a) { return a.classes.contains(c); });
    };
    // « je la porte », « ils volent »: a subject before calls for a verb.
    if (context.wantVerb && any(LexicalClass::Verb))
        return LexicalClass::Verb;
    // « La robe rose est jolie », « Un café crème »: the noun's adjective.
    if (context.wantAdjective && any(LexicalClass::Adjective))
        return LexicalClass::Adjective;
    // « la porte », « les avions », « l'été »: no conjugated verb after a
    // determiner; « une belle maison »: an adjective before a noun.
    if (context.wantNominal) {
        if (any(LexicalClass::Adjective) && context.nextIsNoun)
            return LexicalClass::Adjective;
        if (any(LexicalClass::Noun))
            return LexicalClass::Noun;
        if (any(LexicalClass::Adjective))
            return LexicalClass::Adjective;
    }
    // One class in every reading.
    std::optional<LexicalClass> found;
    bool agree = true;
    for (const FrenchAnalysis &a : analyses) {
        if (found && *found != a.classes.first())
            agree = false;
        found = a.classes.first();
    }
    if (agree && found && *found == LexicalClass::Noun && any(LexicalClass::Adjective) && !context.wantNominal)
        return LexicalClass::Adjective; // « elle est belle », « rouge »
    if (agree)
        return found;
    // Several classes: the readings of the word as written (« dans », not
    // the plural of « dan »), a closed class or an adverb first (« vite »).
    QList<FrenchAnalysis> own;
    for (const FrenchAnalysis &a : analyses)
        if (a.stem.toLower() == lower)
            own << a;
    for (LexicalClass c : {LexicalClass::Preposition, LexicalClass::Conjunction, LexicalClass::Determiner,
                           LexicalClass::Pronoun, LexicalClass::Adverb})
        for (const FrenchAnalysis &a : std::as_const(own))
            if (a.classes.first() == c)
                return c;
    // Without a sentence that decides, a word of several classes ("porte")
    // stays open.
    return std::nullopt;
}

QList<HunspellTagger::FrenchAnalysis> HunspellTagger::frenchAnalyses(const Dictionary &d, const QString &word) const
{
    QStringList analyses = d.analyses(word);
    if (analyses.isEmpty() && word.toLower() != word)
        analyses = d.analyses(word.toLower());
    static const QList<std::pair<QString, LexicalClass>> classes = {
        {"po:nom", LexicalClass::Noun},        {"po:v", LexicalClass::Verb},
        {"po:adj", LexicalClass::Adjective},   {"po:adv", LexicalClass::Adverb},
        {"po:pro", LexicalClass::Pronoun},     {"po:det", LexicalClass::Determiner},
        {"po:prep", LexicalClass::Preposition}, {"po:cj", LexicalClass::Conjunction},
        {"po:loc", LexicalClass::Other},       {"po:interj", LexicalClass::Other},
    };
    QList<FrenchAnalysis> out;
    for (const QString &a : std::as_const(analyses)) {
        FrenchAnalysis r;
        bool imperativeMood = false;
        bool secondPerson = false;
        for (const QString &field : a.split(u' ', Qt::SkipEmptyParts)) {
            if (field.startsWith(u"st:")) {
                r.stem = field.mid(3);
                continue;
            }
            r.thirdSingular = r.thirdSingular || field == u"po:3sg";
            r.thirdPlural = r.thirdPlural || field == u"po:3pl";
            r.singular = r.singular || field == u"is:sg" || field == u"is:inv";
            r.plural = r.plural || field == u"is:pl" || field == u"is:inv";
            imperativeMood = imperativeMood || field == u"po:impe";
            secondPerson = secondPerson || field == u"po:2sg" || field == u"po:2pl";
            for (const auto &[tag, cls] : classes) {
                if (field.startsWith(tag)) {
                    if (!r.classes.contains(cls))
                        r.classes << cls;
                    break;
                }
            }
        }
        r.imperative = imperativeMood && secondPerson && r.classes.contains(LexicalClass::Verb);
        if (!r.classes.isEmpty())
            out << r;
    }
    return out;
}

bool HunspellTagger::frenchOrderOpening(const WordInSentence &word, const Dictionary &d) const
{
    using namespace ClosedWordClasses;
    if (!word.isPlaced())
        return false;
    const QString &text = word.sentence;
    // Nothing but blanks and opening quotes since the sentence began.
    for (qsizetype i = word.at - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == u'.' || c == u'!' || c == u'?' || c == QChar(0x2026))
            break;
        if (!c.isSpace() && c != u'«' && c != u'"' && c != QChar(0x201C) && c != u'(')
            return false;
    }
    const QList<FrenchAnalysis> own = frenchAnalyses(d, word.word);
    if (std::none_of(own.cbegin(), own.cend(), [](const FrenchAnalysis &a) { return a.imperative; }))
        return false;
    qsizetype i = word.end();
    // « Montre-moi », « Prends-le »: the order's pronoun joined to it (not
    // a compound's next word: « Porte-monnaie »).
    if (i + 1 < text.size() && (text.at(i) == u'-' || text.at(i) == QChar(0x2011))) {
        qsizetype end = i + 1;
        while (end < text.size() && text.at(end).isLetter())
            ++end;
        // An object pronoun, or the stressed moi and toi an order takes
        // in place of me and te.
        const QString joined = text.mid(i + 1, end - i - 1).toLower();
        return isFrenchObjectPronoun(joined) || joined == u"moi" || joined == u"toi";
    }
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    // « Porte ! » alone says nothing of its class: an order or a call.
    if (i >= text.size() || !text.at(i).isLetter())
        return false;
    qsizetype j = i;
    while (j < text.size() && text.at(j).isLetter())
        ++j;
    QString next = text.mid(i, j - i).toLower();
    if (j < text.size() && (text.at(j) == u'\'' || text.at(j) == QChar(0x2019)))
        next += u'\'';
    // « Ferme la fenêtre », « Range ta chambre »: before its object's
    // determiner; « Marche plus lentement »: before the adverb that tells how.
    if (isFrenchDeterminer(next))
        return true;
    const QList<FrenchAnalysis> after = frenchAnalyses(d, next);
    return std::any_of(after.cbegin(), after.cend(),
                       [](const FrenchAnalysis &a) { return a.classes.first() == LexicalClass::Adverb; });
}

HunspellTagger::FrenchContext HunspellTagger::frenchContext(const WordInSentence &word, const Dictionary &d) const
{
    using namespace ClosedWordClasses;
    FrenchContext c;
    const QString &text = word.sentence;
    qsizetype beforeAt = -1;
    const QString before = wordBefore(text, word.at, &beforeAt);
    if (before.isEmpty()) {
        c.wantVerb = frenchOrderOpening(word, d);
        return c;
    }
    qsizetype earlierAt = -1;
    const QString earlier = wordBefore(text, beforeAt, &earlierAt);
    if (isFrenchVerbSlot(before, earlier)) {
        c.wantVerb = true;
        return c;
    }
    // The readings of the word after this one in its sentence.
    const auto nextAnalyses = [&]() -> QList<FrenchAnalysis> {
        if (!word.isPlaced())
            return {};
        qsizetype i = word.end();
        while (i < text.size() && !text.at(i).isLetter())
            ++i;
        qsizetype j = i;
        while (j < text.size() && text.at(j).isLetter())
            ++j;
        return j > i ? frenchAnalyses(d, text.mid(i, j - i)) : QList<FrenchAnalysis>();
    };
    // « Grande table »: after an adjective that opens a noun phrase at the
    // clause's start, its noun.
    const auto opensClause = [](const QString &w) {
        return w.isEmpty() || isFrenchCoordinatingConjunction(w) || isFrenchSubordinatingConjunction(w);
    };
    if (isFrenchPrenominalAdjective(before) && opensClause(earlier)) {
        c.wantNominal = true;
        return c;
    }
    // « la porte », « une bonne soupe », « une belle grande maison »: after
    // a determiner or a number and the adjectives before a noun, the noun.
    QStringList phrase{before, earlier};
    for (qsizetype at = earlierAt; phrase.size() < 4 && at > 0;)
        phrase << wordBefore(text, at, &at);
    if (isFrenchNounPhraseSlot(phrase)) {
        c.wantNominal = true;
        // The next word a noun only: « une belle maison ».
        const QList<FrenchAnalysis> next = nextAnalyses();
        c.nextIsNoun = !next.isEmpty() && std::all_of(next.cbegin(), next.cend(), [](const FrenchAnalysis &a) {
            return a.classes == QList<LexicalClass>{LexicalClass::Noun};
        });
        return c;
    }
    // « Le magasin ferme à midi », « La petite boutique ouvre »: after a
    // noun that a determiner opens at the clause's start, a conjugated form
    // of its number is the clause's verb, not an adjective of the noun.
    QString opener = earlier;
    qsizetype openerAt = earlierAt;
    for (int adjectives = 0; adjectives < 2 && isFrenchPrenominalAdjective(opener); ++adjectives)
        opener = wordBefore(text, openerAt, &openerAt);
    if (!isFrenchDeterminer(opener) || !opensClause(wordBefore(text, openerAt)))
        return c;
    const QList<FrenchAnalysis> nouns = frenchAnalyses(d, before);
    const QList<FrenchAnalysis> own = frenchAnalyses(d, word.word);
    const auto agrees = [&](const FrenchAnalysis &verb) {
        return std::any_of(nouns.cbegin(), nouns.cend(), [&](const FrenchAnalysis &noun) {
            return noun.classes.contains(LexicalClass::Noun)
                   && ((verb.thirdSingular && noun.singular) || (verb.thirdPlural && noun.plural));
        });
    };
    const auto conjugated = [](const FrenchAnalysis &a) {
        return a.classes.contains(LexicalClass::Verb) && (a.thirdSingular || a.thirdPlural);
    };
    c.wantVerb = std::any_of(own.cbegin(), own.cend(), [&](const FrenchAnalysis &a) { return conjugated(a) && agrees(a); });
    // « La robe rose est belle »: where the clause's verb comes next, a form
    // that is also an adjective is the noun's, and so it is in a heading or
    // a menu line, which no full stop ends (« Un café crème »).
    if (c.wantVerb && std::any_of(own.cbegin(), own.cend(), [](const FrenchAnalysis &a) {
            return a.classes.contains(LexicalClass::Adjective);
        })) {
        const QList<FrenchAnalysis> next = nextAnalyses();
        const bool heading = word.isPlaced() && QStringView(text).sliced(word.end()).trimmed().isEmpty();
        c.wantVerb = !heading && std::none_of(next.cbegin(), next.cend(), conjugated);
        c.wantAdjective = !c.wantVerb;
    }
    return c;
}
