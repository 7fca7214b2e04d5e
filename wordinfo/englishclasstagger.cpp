#include "englishclasstagger.h"

#include "calendarnames.h"
#include "closedwordclasses.h"
#include "datafiles.h"
#include "englishneighbours.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

using C = WordTagger::LexicalClass;
using EnglishNeighbours::opensSentence;
using EnglishNeighbours::wordAfter;
using EnglishNeighbours::wordBefore;
using EnglishNeighbours::wordsBefore;

// The closed classes WordNet leaves out or files under another class ("is"
// a noun, "will" a noun, "very" an adjective), from the one table of them;
// a word of two classes is taken under the one it mostly serves.
std::optional<C> closedClassOf(const QString &word)
{
    using namespace ClosedWordClasses;
    if (isEnglishAuxiliaryVerb(word))
        return C::Verb;
    if (isEnglishDeterminer(word) || isEnglishDeterminerAlsoPronoun(word))
        return C::Determiner;
    if (isEnglishPronoun(word))
        return C::Pronoun;
    if (isEnglishPreposition(word))
        return C::Preposition;
    if (isEnglishCoordinatingConjunction(word) || isEnglishSubordinatingConjunction(word))
        return C::Conjunction;
    if (isEnglishClosedAdverb(word))
        return C::Adverb;
    return std::nullopt;
}

QSet<QString> wordSet(const QString &words)
{
    QSet<QString> s;
    for (const QString &w : words.split(u' ', Qt::SkipEmptyParts))
        s.insert(w);
    return s;
}

// Auxiliaries and modals that are also nouns after a determiner ("the will",
// "a can").
bool auxiliaryNoun(const QString &w)
{
    return w == u"will" || w == u"can" || w == u"may" || w == u"might" || w == u"must";
}

bool isDeterminerBefore(const QString &w)
{
    static const QSet<QString> set =
        wordSet(QStringLiteral("the a an this these those my your his its our their every each another some any no"));
    return set.contains(w);
}

// Words after which a word of several classes is a verb: subject pronouns,
// modals, auxiliaries of the negative and the adverbs that stand before a verb.
bool callsForVerb(const QString &w)
{
    static const QSet<QString> set = wordSet(QStringLiteral(
        "i you he she we they it will would shall should can could may might must do does did don't doesn't didn't "
        "won't can't couldn't wouldn't shouldn't not never always often usually sometimes just already also still "
        "i'll you'll he'll she'll we'll they'll please let's"));
    return set.contains(w);
}

// Words that open a noun phrase or stand for one after a verb: what follows
// an infinitive or an imperative ("to book a table", "Close the door").
bool opensObject(const QString &w)
{
    static const QSet<QString> set =
        wordSet(QStringLiteral("a an the my your his her its our their it him them me us"));
    return set.contains(w);
}

// Verbs and adjectives an infinitive with "to" follows ("want to book").
bool takesInfinitive(const QString &w)
{
    static const QSet<QString> set = wordSet(QStringLiteral(
        "want wants wanted need needs needed like likes liked love loves loved hate hates hated try tries tried "
        "going have has had used able hope hopes hoped plan plans planned decide decides decided learn learns "
        "learned begin begins began start starts started forget forgot remember agree agreed promise promised "
        "ready happy glad easy hard time"));
    return set.contains(w);
}

// Verbs after which an adjective describes the subject ("is early",
// "looks happy") rather than the action.
bool isLinkingVerb(const QString &w)
{
    static const QSet<QString> set = wordSet(QStringLiteral(
        "be am is are was were been being seem seems seemed become becomes became look looks looked feel feels "
        "felt get gets got stay stays stayed remain remains remained sound sounds sounded smell smells taste "
        "tastes appear appears appeared grow grows grew turn turns turned keep keeps kept i'm you're he's "
        "she's it's we're they're that's isn't aren't wasn't weren't"));
    return set.contains(w);
}

// Auxiliaries of the perfect, after which a participle is a verb.
bool isPerfectAuxiliary(const QString &w)
{
    static const QSet<QString> set = wordSet(QStringLiteral("has have had having i've you've we've they've"));
    return set.contains(w);
}

bool isVerbFormEnding(const QString &w)
{
    return w.endsWith(u"ing") || w.endsWith(u"ed");
}

C classFor(QChar letter)
{
    switch (letter.unicode()) {
    case 'n': return C::Noun;
    case 'v': return C::Verb;
    case 'a': return C::Adjective;
    case 'r': return C::Adverb;
    default: return C::Other;
    }
}

struct Rule
{
    QChar part;
    const char *ending;
    const char *replacement;
};

// WordNet's detachment rules (its morphy), by class.
const Rule kRules[] = {
    {u'n', "s", ""},    {u'n', "ses", "s"}, {u'n', "xes", "x"},   {u'n', "zes", "z"},  {u'n', "ches", "ch"},
    {u'n', "shes", "sh"}, {u'n', "men", "man"}, {u'n', "ies", "y"}, {u'v', "s", ""},    {u'v', "ies", "y"},
    {u'v', "es", "e"},  {u'v', "es", ""},   {u'v', "ed", "e"},    {u'v', "ed", ""},    {u'v', "ing", "e"},
    {u'v', "ing", ""},  {u'a', "er", ""},   {u'a', "est", ""},    {u'a', "er", "e"},   {u'a', "est", "e"},
};

} // namespace

EnglishClassTagger::EnglishClassTagger(std::shared_ptr<const WordTagger> base)
    : m_base(std::move(base)), m_wordnet(QStringLiteral("/usr/share/wordnet"))
{
}

EnglishClassTagger::EnglishClassTagger(std::shared_ptr<const WordTagger> base, const QString &filePath,
                                       const QString &wordnetFolder)
    : m_base(std::move(base)), m_path(filePath), m_wordnet(wordnetFolder)
{
}

const EnglishClassTagger::Tables &EnglishClassTagger::tables() const
{
    // The tables are kept as long as the tagger: a reference stays good.
    return *m_tables.get([this](const std::function<bool()> &) {
        auto tables = std::make_shared<Tables>();
        ++m_loads;
        const QString path = m_path.isEmpty() ? DataFiles::path(QStringLiteral("en-class.tsv")) : m_path;
        if (path.isEmpty() || !QFileInfo(path).isReadable())
            return std::shared_ptr<const Tables>(std::move(tables));
        // Of a word listed twice, the later line is the one found.
        (void)tables->classes.load(path, [](QByteArrayView line) -> std::optional<QByteArrayView> {
            const qsizetype tab = line.indexOf('\t');
            if (tab <= 0)
                return std::nullopt;
            return line.first(tab);
        });
        // "form base" lines; a form that is its own base ("is is") says nothing.
        const auto readExceptions = [this](const QString &name, QHash<QString, QString> &into) {
            QFile exc(m_wordnet + u'/' + name);
            if (!exc.open(QIODevice::ReadOnly))
                return;
            for (const QByteArray &line : exc.readAll().split('\n')) {
                const QList<QByteArray> parts = line.trimmed().split(' ');
                if (parts.size() < 2 || parts.at(0) == parts.at(1) || parts.at(0).contains('_'))
                    continue;
                const QString form = QString::fromUtf8(parts.at(0));
                if (!into.contains(form))
                    into.insert(form, QString::fromUtf8(parts.at(1)));
            }
        };
        readExceptions(QStringLiteral("verb.exc"), tables->verbForms);
        readExceptions(QStringLiteral("noun.exc"), tables->plurals);
        return std::shared_ptr<const Tables>(std::move(tables));
    });
}

int EnglishClassTagger::loads() const
{
    (void)tables();
    return m_loads;
}

QString EnglishClassTagger::classesOf(const QString &word) const
{
    const std::optional<QByteArrayView> line = tables().classes.last(word.toUtf8());
    if (!line)
        return {};
    return QString::fromUtf8(line->sliced(line->indexOf('\t') + 1).trimmed());
}

QList<WordTagger::LexicalClass> EnglishClassTagger::candidates(const QString &word) const
{
    // Each class with a rank, lower is likelier: the word's own classes in
    // WordNet's order, an irregular verb form first of all, a regular -ed or
    // -ing form of a verb before its own classes unless it is only an
    // adjective (interesting), an -s form as its base is most used.
    QList<std::pair<double, C>> ranked;
    const QString own = classesOf(word);
    int i = 0;
    for (const QString &c : own.split(u',', Qt::SkipEmptyParts))
        ranked.append({double(i++), classFor(c.front())});
    if (tables().verbForms.contains(word))
        ranked.append({-2, C::Verb});
    if (tables().plurals.contains(word))
        ranked.append({0.5, C::Noun});
    const bool onlyAdjective = own == u"a";
    for (const Rule &r : kRules) {
        const QString ending = QString::fromLatin1(r.ending);
        if (!word.endsWith(ending) || word.size() <= ending.size())
            continue;
        QString base = word.left(word.size() - ending.size()) + QString::fromLatin1(r.replacement);
        QString classes = classesOf(base);
        // "stopped", "running": the doubled consonant of the spelling.
        if (classes.indexOf(r.part) < 0 && r.part == u'v' && r.replacement[0] == 0 && base.size() >= 3
            && base.back() == base.at(base.size() - 2) && isVerbFormEnding(word)) {
            base.chop(1);
            classes = classesOf(base);
        }
        const qsizetype at = classes.indexOf(r.part);
        if (at < 0)
            continue;
        double rank = double(classes.left(at).count(u','));
        if (r.part == u'v' && isVerbFormEnding(word))
            rank = onlyAdjective ? 0.5 : -1;
        else if (!own.isEmpty())
            rank += 0.25; // after the word's own class of the same rank
        ranked.append({rank, classFor(r.part)});
    }
    // Ties go to the verb: "goes" is a verb before the plural of "go".
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second == C::Verb && b.second != C::Verb;
    });
    QList<C> out;
    for (const auto &[rank, c] : std::as_const(ranked))
        if (!out.contains(c))
            out << c;
    return out;
}

std::optional<WordTagger::LexicalClass> EnglishClassTagger::classOf(const QString &input) const
{
    return classIn(input, input);
}

std::optional<WordTagger::LexicalClass> EnglishClassTagger::classIn(const QString &input, const QString &text) const
{
    return classIn(WordInSentence::first(input.trimmed(), text));
}

std::optional<WordTagger::LexicalClass> EnglishClassTagger::classIn(const WordInSentence &placed) const
{
    const QString &input = placed.word;
    const QString word = input.trimmed().toLower().replace(QChar(0x2019), QLatin1Char('\''));
    if (word.isEmpty())
        return std::nullopt;
    const QString &text = placed.sentence;
    const QString lowerText = text.toLower().replace(QChar(0x2019), QLatin1Char('\''));
    // Where the word stands in the lowered text: its place, past any blank
    // the word was given with, where lowering kept the text's length.
    qsizetype at = placed.at;
    if (at >= 0)
        at += input.indexOf(input.trimmed());
    if (lowerText.size() != text.size())
        at = WordInSentence::first(word, lowerText).at;
    const qsizetype end = at < 0 ? -1 : at + word.size();
    qsizetype beforeAt = -1;
    const QString before = wordBefore(lowerText, at, &beforeAt);
    const bool afterDeterminer = isDeterminerBefore(before);
    // "in March", "on Monday", "March is cold": a month or a day written with
    // its capital is the date's noun, not "to march"; opening a question it
    // may still be the modal ("May I come in?").
    const QString written = input.trimmed();
    if (!written.isEmpty() && written.front().isUpper() && CalendarNames::isMonthOrDay(word, QStringLiteral("en"))) {
        const bool question = closedClassOf(word) && opensSentence(text, at)
                              && closedClassOf(wordAfter(lowerText, end)) == C::Pronoun;
        if (!question)
            return C::Noun;
    }
    if (const std::optional<C> closed = closedClassOf(word)) {
        if (!(afterDeterminer && auxiliaryNoun(word)))
            return *closed;
        return C::Noun;
    }
    QList<C> classes = candidates(word);
    if (classes.isEmpty())
        return std::nullopt;
    const QString after = wordAfter(lowerText, end);
    // "is broken", "looks tired", "felt quite content": after a linking
    // verb, and the adverbs that grade what follows it, a participle or a
    // noun that is also an adjective describes the subject. So does one
    // joined to an adjective ("small and compact").
    if (!word.endsWith(u"ing") && classes.contains(C::Adjective) && classesOf(word).contains(u'a')) {
        const QStringList previous = wordsBefore(lowerText, at, 4);
        qsizetype i = 0;
        while (i < previous.size() && closedClassOf(previous.at(i)) == C::Adverb)
            ++i;
        if (i < previous.size() && isLinkingVerb(previous.at(i)))
            return C::Adjective;
        // A verb's conjugated form joined so is another verb ("tired and
        // left").
        const bool conjugated = isVerbFormEnding(word) || tables().verbForms.contains(word);
        if (!conjugated && previous.size() >= 2 && (previous.first() == u"and" || previous.first() == u"or")) {
            const QList<C> joined = candidates(previous.at(1));
            if (!joined.isEmpty() && joined.first() == C::Adjective)
                return C::Adjective;
        }
        // And one joined to a verb the sentence conjugates is another of
        // its verbs ("the door opened and closed again").
        if (conjugated && classes.contains(C::Verb) && previous.size() >= 2
            && (previous.first() == u"and" || previous.first() == u"or")) {
            qsizetype joinAt = -1;
            wordBefore(lowerText, beforeAt, &joinAt);
            const QString &joined = previous.at(1);
            const bool joinedForm = isVerbFormEnding(joined) || tables().verbForms.contains(joined);
            const std::optional<C> joinedClass =
                joinAt >= 0 ? classIn(WordInSentence{joined, lowerText, joinAt}) : std::nullopt;
            if (joinedForm && !isDeterminerBefore(wordBefore(lowerText, joinAt)) && joinedClass == C::Verb)
                return C::Verb;
            // "painted the fence and washed his car": after a verb's object,
            // a form with an object of its own is the subject's next verb.
            if (opensObject(after) && joinAt >= 0 && endsVerbObject(lowerText, joinAt))
                return C::Verb;
            // One joined to a word that describes describes too where it
            // ends the clause, before a preposition other than one of
            // motion, or before its noun ("looked tired and worried",
            // "scared of the dark", "worried after the trip", "the washed
            // and dried cups"); before an object or a motion's way it is
            // the subject's next verb ("was angry and closed the door",
            // "was tired and moved to the sofa").
            if (joinedClass == C::Adjective) {
                static const QSet<QString> motion =
                    wordSet(QStringLiteral("to into onto toward towards up down out away back off over across"));
                const QList<C> next = candidates(after);
                const bool preposition = closedClassOf(after) == C::Preposition && !motion.contains(after);
                if (after.isEmpty() || preposition
                    || (!closedClassOf(after) && !next.isEmpty() && next.first() == C::Noun))
                    return C::Adjective;
                if (opensObject(after) || motion.contains(after))
                    return C::Verb;
            }
        }
    }
    if (afterDeterminer) {
        // "the left", "a walking stick": no conjugated verb after a determiner.
        if (classes.size() > 1)
            classes.removeAll(C::Verb);
        // "Turn on the light.", "the light is on": an adjective wants a noun
        // after it; where the noun phrase ends, it ends on its noun.
        if (classes.first() == C::Adjective && classes.contains(C::Noun)
            && (after.isEmpty() || closedClassOf(after).has_value()))
            return C::Noun;
        // "my best friend", "a fast car": before the noun it qualifies, the
        // adjective.
        if (classes.first() != C::Adjective && classes.contains(C::Adjective) && !after.isEmpty()
            && !closedClassOf(after)) {
            const QList<C> next = candidates(after);
            if (!next.isEmpty() && next.first() == C::Noun)
                return C::Adjective;
        }
        return classes.first();
    }
    // "a bowl of tears", "made of lead", "in use": right after a
    // preposition, the noun it governs. "to" opens infinitives too, and a
    // gerund ("before leaving") is the verb's own form.
    if (closedClassOf(before) == C::Preposition && before != u"to" && !word.endsWith(u"ing")
        && classes.contains(C::Noun) && classes.size() > 1) {
        classes.removeAll(C::Verb);
        return classes.first();
    }
    // "a red rose", "the bus stop", "the old dog barks": inside a noun
    // phrase its determiner opened, past the adjectives and nouns that
    // describe its noun.
    if (classes.contains(C::Verb) && classes.size() > 1) {
        if (const std::optional<bool> verb = verbInNounPhrase(word, lowerText, at)) {
            if (*verb)
                return C::Verb;
            classes.removeAll(C::Verb);
            return classes.first();
        }
    }
    // "He left early", "they work hard": after a verb other than a linking
    // one, a word that is an adjective and an adverb tells how; so it does
    // ending a sentence after anything but a linking verb ("I get up early").
    if (classes.contains(C::Adverb) && classes.contains(C::Adjective) && !before.isEmpty()
        && !isLinkingVerb(before) && !callsForVerb(before) && after.isEmpty())
        return C::Adverb;
    if (classes.contains(C::Adverb) && classes.contains(C::Adjective) && !before.isEmpty()
        && !isLinkingVerb(before) && !closedClassOf(before)) {
        const QList<C> previous = candidates(before);
        const bool verbBefore = tables().verbForms.contains(before)
                                || (previous.contains(C::Verb)
                                    && (previous.first() == C::Verb
                                        || callsForVerb(wordBefore(lowerText, beforeAt))));
        if (verbBefore)
            return C::Adverb;
    }
    if (classes.contains(C::Verb)) {
        // "He left", "I read": a subject, a modal or "not" calls for a verb.
        if (callsForVerb(before))
            return C::Verb;
        // "I want to book a table", "Close the door.": an infinitive, or an
        // imperative opening its sentence, before its object.
        if (before == u"to" && beforeAt >= 0
            && (opensObject(after) || takesInfinitive(wordBefore(lowerText, beforeAt))))
            return C::Verb;
        if (before.isEmpty() && opensObject(after))
            return C::Verb;
        // "has played": the perfect's participle. After "be" an adjective
        // stays one ("I am tired").
        if (isPerfectAuxiliary(before) && (isVerbFormEnding(word) || tables().verbForms.contains(word)))
            return C::Verb;
        // "The bus stopped", "the dog barks": a conjugated form after its
        // subject noun.
        const bool conjugated = word.endsWith(u"ed") || word.endsWith(u's') || tables().verbForms.contains(word);
        if (conjugated && !before.isEmpty() && !closedClassOf(before) && beforeAt > 0) {
            const QList<C> previous = candidates(before);
            if (!previous.isEmpty() && previous.first() == C::Noun
                && isDeterminerBefore(wordBefore(lowerText, beforeAt)))
                return C::Verb;
        }
    }
    return classes.first();
}

bool EnglishClassTagger::endsVerbObject(const QString &lowerText, qsizetype at) const
{
    static const QSet<QString> objectPronouns = wordSet(QStringLiteral("it them him her me us you"));
    const QString last = wordAfter(lowerText, at);
    qsizetype verbAt = -1;
    QString verb;
    if (objectPronouns.contains(last)) {
        // "cleaned it and dried the cups".
        verb = wordBefore(lowerText, at, &verbAt);
    } else {
        // "the fence", "her old bike": a noun, back over the words that
        // describe it to its determiner, and the verb before that.
        if (!candidates(last).contains(C::Noun))
            return false;
        qsizetype wordAt = at;
        for (int words = 0; words < 4 && verb.isEmpty(); ++words) {
            const QString w = wordBefore(lowerText, wordAt, &wordAt);
            if (w.isEmpty() || wordAt < 0)
                return false;
            if (isDeterminerBefore(w) || w == u"her") {
                verb = wordBefore(lowerText, wordAt, &verbAt);
                break;
            }
            if (closedClassOf(w))
                return false;
            const QList<C> classes = candidates(w);
            if (classes.isEmpty() || (classes.first() != C::Adjective && classes.first() != C::Noun))
                return false;
        }
    }
    if (verb.isEmpty() || verbAt < 0 || closedClassOf(verb))
        return false;
    return classIn(WordInSentence{verb, lowerText, verbAt}) == C::Verb;
}

std::optional<bool> EnglishClassTagger::verbInNounPhrase(const QString &word, const QString &lowerText,
                                                         qsizetype at) const
{
    // The describing words back to the determiner: adjectives and nouns,
    // and the adverbs that grade an adjective ("a very old house").
    const QStringList before = wordsBefore(lowerText, at, 4);
    qsizetype opener = -1;
    for (qsizetype i = 0; i < before.size() && opener < 0; ++i) {
        const QString &w = before.at(i);
        if (isDeterminerBefore(w)) {
            opener = i;
            break;
        }
        if (const std::optional<C> closed = closedClassOf(w)) {
            if (*closed != C::Adverb || i == 0)
                return std::nullopt;
            continue;
        }
        const QList<C> classes = candidates(w);
        if (!classes.contains(C::Noun) && !classes.contains(C::Adjective))
            return std::nullopt;
    }
    // Right after the determiner the caller's own rules decide.
    if (opener <= 0)
        return std::nullopt;
    const QString &previous = before.first();
    const QList<C> previousClasses = candidates(previous);
    // An adjective describes a noun still to come ("a new watch"); so does
    // a word that may be one, before a noun of its own ("a red rose", not
    // "rise").
    if (!previousClasses.isEmpty() && previousClasses.first() == C::Adjective)
        return false;
    if (classesOf(previous).contains(u'a') && classesOf(word).contains(u'n'))
        return false;
    // After the noun: its verb where the form is conjugated ("the bus
    // stops") or the noun is a plural ("the children play"); else one more
    // noun of the phrase ("the bus stop").
    const bool plural = tables().plurals.contains(previous)
                        || (previous.endsWith(u's') && !previous.endsWith(QStringLiteral("ss"))
                            && !classesOf(previous).contains(u'n') && previousClasses.contains(C::Noun));
    const bool conjugated = (word.endsWith(u's') && !word.endsWith(QStringLiteral("ss"))) || word.endsWith(u"ed")
                            || tables().verbForms.contains(word);
    return conjugated || plural;
}

std::optional<WordTagger::LexicalClass> EnglishClassTagger::lexicalClass(const WordInSentence &word,
                                                                         const QString &lang) const
{
    if (lang == u"en") {
        const WordInSentence alone = word.sentence.isEmpty() ? WordInSentence::first(word.word, word.word) : word;
        if (const std::optional<LexicalClass> c = classIn(alone))
            return c;
    }
    return m_base ? m_base->lexicalClass(word, lang) : std::nullopt;
}

std::optional<QString> EnglishClassTagger::lemma(const WordInSentence &placed, const QString &lang) const
{
    const QString &word = placed.word;
    std::optional<QString> base = m_base ? m_base->lemma(placed, lang) : std::nullopt;
    const QString lower = word.trimmed().toLower();
    if (lang != u"en" || (base && !base->isEmpty() && base->toLower() != lower))
        return base;
    // A plural WordNet holds neither as a word nor in its list of
    // exceptions ("women"): its singular by WordNet's own noun rules.
    if (!classesOf(lower).isEmpty() || closedClassOf(lower).has_value())
        return base;
    if (const auto plural = tables().plurals.constFind(lower); plural != tables().plurals.cend())
        return *plural;
    for (const Rule &r : kRules) {
        const QString ending = QString::fromLatin1(r.ending);
        if (r.part != u'n' || !lower.endsWith(ending) || lower.size() <= ending.size())
            continue;
        const QString singular = lower.left(lower.size() - ending.size()) + QString::fromLatin1(r.replacement);
        if (singular.size() >= 3 && classesOf(singular).contains(u'n'))
            return singular;
    }
    return base;
}
