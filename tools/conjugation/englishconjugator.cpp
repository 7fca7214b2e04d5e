/*
 * Finds the base of an English verb met in a sentence and builds its tables of forms, from a list
 * of irregular verbs and a few spelling rules. infinitive() asks a tagger whether the word is a
 * verb; baseOf() then undoes its ending and keeps a candidate only if ingForm(), pastForm() or
 * thirdPerson() gives the word again. These three rules thus serve both directions, and changing
 * one also changes which forms are recognised. forms() labels its tables mostly in English, and
 * tenseTitle() and formLine() find the interface's words by those exact labels.
 */
#include "englishconjugator.h"

#include "loc.h"

#include "wordtagger.h"

#include <QStringList>

namespace {

// Knows lower-case letters only, and y counts as a consonant; the spelling rules below rely on
// both.
bool isVowel(QChar c)
{
    return QStringView(u"aeiou").contains(c);
}

} // namespace

// Base form to past and past participle, with variants joined by a slash, as in "was/were".
// baseOf() splits the variants, while forms() shows them joined.
const QHash<QString, QPair<QString, QString>> &EnglishConjugator::irregulars()
{
    static const QHash<QString, QPair<QString, QString>> table = [] {
        // Each row is exactly three fields parted by single spaces. A shorter row would be read
        // out of range below, and a space after a semicolon would give an empty key. The string
        // pieces are joined as they stand, so each but the last must end with its semicolon.
        const QString rows = QStringLiteral(
            "be was/were been;have had had;do did done;go went gone;say said said;get got got/gotten;make made made;"
            "know knew known;think thought thought;take took taken;see saw seen;come came come;give gave given;"
            "find found found;tell told told;become became become;leave left left;feel felt felt;"
            "bring brought brought;begin began begun;keep kept kept;hold held held;write wrote written;"
            "stand stood stood;hear heard heard;let let let;mean meant meant;set set set;meet met met;run ran run;"
            "pay paid paid;sit sat sat;speak spoke spoken;lie lay lain;lead led led;read read read;grow grew grown;"
            "lose lost lost;fall fell fallen;send sent sent;build built built;understand understood understood;"
            "draw drew drawn;break broke broken;spend spent spent;cut cut cut;rise rose risen;drive drove driven;"
            "buy bought bought;wear wore worn;choose chose chosen;seek sought sought;throw threw thrown;"
            "catch caught caught;deal dealt dealt;win won won;forget forgot forgotten;sell sold sold;"
            "fight fought fought;teach taught taught;eat ate eaten;sing sang sung;drink drank drunk;swim swam swum;"
            "fly flew flown;sleep slept slept;put put put;hit hit hit;shut shut shut;hurt hurt hurt;cost cost cost;"
            "beat beat beaten;bite bit bitten;blow blew blown;burn burnt/burned burnt/burned;"
            "dream dreamt/dreamed dreamt/dreamed;learn learnt/learned learnt/learned;dig dug dug;feed fed fed;"
            "forgive forgave forgiven;freeze froze frozen;hide hid hidden;lend lent lent;light lit lit;"
            "ride rode ridden;ring rang rung;shake shook shaken;shine shone shone;shoot shot shot;show showed shown;"
            "sink sank sunk;slide slid slid;spread spread spread;steal stole stolen;stick stuck stuck;"
            "strike struck struck;swear swore sworn;sweep swept swept;swing swung swung;tear tore torn;"
            "wake woke woken;weep wept wept;bend bent bent;bet bet bet;bind bound bound;bleed bled bled;"
            "breed bred bred;creep crept crept;forbid forbade forbidden;hang hung hung;kneel knelt knelt;"
            "lay laid laid;quit quit quit;shrink shrank shrunk;spin spun spun;split split split;"
            "spring sprang sprung;sting stung stung;stink stank stunk;upset upset upset;"
            "withdraw withdrew withdrawn;overcome overcame overcome;undertake undertook undertaken;"
            "arise arose arisen;awake awoke awoken;bear bore born/borne;flee fled fled;fit fit/fitted fit/fitted;"
            "prove proved proven;smell smelt/smelled smelt/smelled;spell spelt/spelled spelt/spelled;"
            "spill spilt/spilled spilt/spilled;spoil spoilt/spoiled spoilt/spoiled;string strung strung");
        QHash<QString, QPair<QString, QString>> out;
        for (const QString &row : rows.split(QLatin1Char(';'))) {
            const QStringList p = row.split(QLatin1Char(' '));
            out.insert(p.at(0), {p.at(1), p.at(2)});
        }
        return out;
    }();
    return table;
}

// True for a word with a single vowel that ends in consonant, vowel, consonant: "stop" gives
// "stopped". "visit" and "rain" have two vowels and keep a single consonant, as do "fix" and
// "play" through the exclusion of w, x and y.
bool EnglishConjugator::doublesFinalConsonant(const QString &base)
{
    const qsizetype n = base.size();
    // The last three letters are read below, so shorter words must leave here.
    if (n < 3)
        return false;
    int vowels = 0;
    for (const QChar c : base)
        vowels += isVowel(c) ? 1 : 0;
    if (vowels != 1)
        return false;
    const QChar last = base.at(n - 1);
    return !isVowel(base.at(n - 3)) && isVowel(base.at(n - 2)) && !isVowel(last)
        && !QStringView(u"wxy").contains(last);
}

QString EnglishConjugator::thirdPerson(const QString &base)
{
    if (base == u"be")
        return QStringLiteral("is");
    if (base == u"have")
        return QStringLiteral("has");
    // "try" gives "tries", but "play", with a vowel before the y, falls through to a plain s.
    if (base.size() >= 2 && base.endsWith(u'y') && !isVowel(base.at(base.size() - 2)))
        return base.chopped(1) + QStringLiteral("ies");
    // The "o" ending covers "do" and "go", which therefore need no case of their own.
    for (const char *end : {"s", "x", "z", "ch", "sh", "o"})
        if (base.endsWith(QLatin1String(end)))
            return base + QStringLiteral("es");
    return base + QStringLiteral("s");
}

// Regular verbs only: "like" gives "liked", "try" "tried" and "stop" "stopped". It doesn't consult
// the irregular list, so forms() looks there first and comes here only for verbs not listed.
QString EnglishConjugator::pastForm(const QString &base)
{
    if (base.endsWith(u'e'))
        return base + QStringLiteral("d");
    if (base.size() >= 2 && base.endsWith(u'y') && !isVowel(base.at(base.size() - 2)))
        return base.chopped(1) + QStringLiteral("ied");
    if (doublesFinalConsonant(base))
        return base + base.back() + QStringLiteral("ed");
    return base + QStringLiteral("ed");
}

QString EnglishConjugator::ingForm(const QString &base)
{
    if (base == u"be")
        return QStringLiteral("being");
    // Must come before the rule for a final e, which would turn "lie" into "liing" instead of
    // "lying".
    if (base.endsWith(QLatin1String("ie")))
        return base.chopped(2) + QStringLiteral("ying");
    // "make" loses its e, while "see", "dye" and "hoe" keep theirs. "be" is handled above because
    // it is too short for this rule and ends in a single e that must stay.
    if (base.endsWith(u'e') && !base.endsWith(QLatin1String("ee")) && !base.endsWith(QLatin1String("ye"))
        && !base.endsWith(QLatin1String("oe")) && base.size() >= 3)
        return base.chopped(1) + QStringLiteral("ing");
    if (doublesFinalConsonant(base))
        return base + base.back() + QStringLiteral("ing");
    return base + QStringLiteral("ing");
}

// The base of `form`, or none when no candidate passes. `isWord` has the last say on candidates
// made by the spelling rules; verbs of the irregular list are returned without asking it.
std::optional<QString> EnglishConjugator::baseOf(const QString &form, const std::function<bool(const QString &)> &isWord)
{
    const QString w = form.toLower();
    // A listed base wins over a form of another verb: "lay" stays "lay", although it is also the
    // past of "lie".
    if (irregulars().contains(w))
        return w;
    for (auto it = irregulars().cbegin(); it != irregulars().cend(); ++it) {
        // Cells are compared variant by variant, so both "was" and "were" lead to "be".
        for (const QString &cell : {it->first, it->second})
            if (cell.split(u'/').contains(w))
                return it.key();
    }
    // The spelling rules run backwards: a base is one that gives the form
    // again ("stopped" from "stop", not "stopp"; "making" from "make").
    QStringList bases;
    // Adds a candidate only if at least two letters remain before the ending. "used" may give "us"
    // and "use", but "sing" is not cut down to "s".
    const auto chop = [&](const char *ending, const char *replacement) {
        const QString e = QString::fromLatin1(ending);
        if (w.endsWith(e) && w.size() > e.size() + 1)
            bases << w.chopped(e.size()) + QString::fromLatin1(replacement);
    };
    // The order sets which candidate is tried first, and the first to pass is the answer. For
    // "hoping", "hop" comes before "hope" but fails, because its own -ing form is "hopping".
    chop("ing", "");
    chop("ing", "e");
    chop("ying", "ie");
    chop("ed", "");
    chop("ed", "e");
    chop("ied", "y");
    chop("es", "");
    chop("ies", "y");
    chop("s", "");
    for (const QString &b : std::as_const(bases)) {
        if (b.size() >= 3 && b.back() == b.at(b.size() - 2) && doublesFinalConsonant(b.chopped(1)))
            bases << b.chopped(1);
    }
    for (const QString &b : std::as_const(bases)) {
        // One matching rule is enough. Spelling alone cannot always decide: "tied" can be built
        // from both "ti" and "tie", and `isWord` has to tell them apart.
        if (ingForm(b) != w && pastForm(b) != w && thirdPerson(b) != w)
            continue;
        if (isWord(b))
            return b;
    }
    return std::nullopt;
}

std::optional<QString> EnglishConjugator::infinitive(const QString &word, const QString &sentence,
                                                     const WordTagger *tagger)
{
    return infinitive(WordInSentence::first(word, sentence), tagger);
}

// None when the word is empty, is not in the sentence, or is neither tagged as a verb nor a listed
// irregular base. Every result is in lower case, as the lookup in forms() needs.
std::optional<QString> EnglishConjugator::infinitive(const WordInSentence &placed, const WordTagger *tagger)
{
    // Both texts are composed before they are compared, so an accented letter matches whether it
    // was written as one character or two.
    const QString w = placed.word.normalized(QString::NormalizationForm_C);
    const QString s = placed.sentence.normalized(QString::NormalizationForm_C);
    if (w.isEmpty() || !s.contains(w))
        return std::nullopt;
    // The word where it stands, unless composing moved it.
    const WordInSentence at = w == placed.word && s == placed.sentence ? placed : WordInSentence::first(w, s);
    const QString en = QStringLiteral("en");
    // Without a tagger the class stays empty and the verb branch is skipped. Only listed bases are
    // then recognised: "go" is found, "went" is not.
    const std::optional<WordTagger::LexicalClass> cls = tagger ? tagger->lexicalClass(at, en) : std::nullopt;
    if (cls == WordTagger::LexicalClass::Verb) {
        const QString lower = w.toLower();
        // The base the spelling rules give back first: "lives" is a form of
        // "live" here, whatever plural the dictionary also knows it as, and a
        // form listed as its own headword (walking, played) still has a base.
        // A base counts where the tagger takes it for a verb after a subject.
        const auto isVerb = [tagger, &en](const QString &b) {
            return tagger->lexicalClass(b, QStringLiteral("they ") + b, en) == WordTagger::LexicalClass::Verb;
        };
        if (const std::optional<QString> base = baseOf(lower, isVerb))
            return *base;
        // The tagger's lemma serves when no spelling candidate was accepted. If that is missing
        // too, the word itself is returned, so a word tagged as a verb always has an answer.
        const std::optional<QString> lemma = tagger->lemma(at, en);
        if (lemma && !lemma->isEmpty())
            return lemma->toLower();
        return lower;
    }
    // A listed base counts even where it was not tagged as a verb, as "run" in "a run"; its other
    // forms do not.
    if (irregulars().contains(w.toLower()))
        return w.toLower();
    return std::nullopt;
}

// `base` must be a lower-case base form: the irregular list is searched by exact text, and a form
// such as "went" would be conjugated as if it were regular.
Conjugation EnglishConjugator::forms(const QString &base)
{
    const auto row = irregulars().constFind(base);
    const QString past = row != irregulars().cend() ? row->first : pastForm(base);
    const QString participle = row != irregulars().cend() ? row->second : pastForm(base);
    const QString ing = ingForm(base);
    const QString third = thirdPerson(base);
    const bool be = base == u"be";
    Conjugation c;
    c.infinitive = base;
    // formLine() recognises these lines by their beginnings, up to the space after the colon, so a
    // label changed here must change there too.
    c.tenses << qMakePair(QStringLiteral("Formes"),
                          QStringList{QStringLiteral("infinitive: to ") + base, QStringLiteral("past: ") + past,
                                      QStringLiteral("past participle: ") + participle,
                                      QStringLiteral("-ing: ") + ing, QStringLiteral("3rd person: ") + third});
    c.tenses << qMakePair(QStringLiteral("Present"),
                          be ? QStringList{QStringLiteral("I am"), QStringLiteral("you are"),
                                           QStringLiteral("he/she is"), QStringLiteral("we are"),
                                           QStringLiteral("they are")}
                             : QStringList{QStringLiteral("I ") + base, QStringLiteral("you ") + base,
                                           QStringLiteral("he/she ") + third, QStringLiteral("we ") + base,
                                           QStringLiteral("they ") + base});
    // Past forms other than those of "be" are the same for all persons, so three lines are enough.
    c.tenses << qMakePair(QStringLiteral("Past"),
                          be ? QStringList{QStringLiteral("I was"), QStringLiteral("you were"),
                                           QStringLiteral("he/she was"), QStringLiteral("we were"),
                                           QStringLiteral("they were")}
                             : QStringList{QStringLiteral("I ") + past, QStringLiteral("you ") + past,
                                           QStringLiteral("he/she ") + past});
    c.tenses << qMakePair(QStringLiteral("Present perfect"),
                          QStringList{QStringLiteral("I have ") + participle, QStringLiteral("he/she has ") + participle});
    c.tenses << qMakePair(QStringLiteral("Future"), QStringList{QStringLiteral("I will ") + base});
    c.tenses << qMakePair(QStringLiteral("Conditional"), QStringList{QStringLiteral("I would ") + base});
    c.tenses << qMakePair(QStringLiteral("Continuous"),
                          QStringList{QStringLiteral("I am ") + ing, QStringLiteral("I was ") + ing});
    return c;
}

QString EnglishConjugator::tenseTitle(const QString &name)
{
    // The tables name their tenses in English: the verb's nature is read
    // from these names, so the interface's words are given only here.
    static const QHash<QString, QString> titles{
        {QStringLiteral("Present"), QStringLiteral("Présent")},
        {QStringLiteral("Past"), QStringLiteral("Prétérit")},
        {QStringLiteral("Present perfect"), QStringLiteral("Présent parfait")},
        {QStringLiteral("Future"), QStringLiteral("Futur")},
        {QStringLiteral("Conditional"), QStringLiteral("Conditionnel")},
        {QStringLiteral("Continuous"), QStringLiteral("Forme progressive")},
    };
    // A name without an entry comes back unchanged, as "Formes" does, being in French already.
    return titles.value(name, name);
}

QString EnglishConjugator::formLine(const QString &line)
{
    // As with the tenses, the lines keep the table's English names; each
    // interface writes the name and its colon its own way.
    static const QList<QPair<QString, QString>> names{
        {QStringLiteral("infinitive: "), QStringLiteral("infinitif : %@")},
        {QStringLiteral("past participle: "), QStringLiteral("participe passé : %@")},
        {QStringLiteral("past: "), QStringLiteral("prétérit : %@")},
        {QStringLiteral("-ing: "), QStringLiteral("forme en -ing : %@")},
        {QStringLiteral("3rd person: "), QStringLiteral("3e personne : %@")},
    };
    for (const auto &[english, french] : names)
        if (line.startsWith(english))
            return Loc::tf(french, {line.mid(english.size())});
    return line;
}
