#include "wordnote.h"

#include "amounttopic.h"
#include "frenchgender.h"
#include "loc.h"
#include "thaidict.h"
#include "wikidict.h"

#include <QHash>
#include <algorithm>

namespace {

// The gender the French word list gives a noun, of the word as written or
// of its dictionary form ("maisons": maison's f); the definition text of
// most entries names none.
FrenchGender::Gender listedGender(const WordInSentence &placed, const WordTagger *tagger)
{
    const QString &word = placed.word;
    QStringList keys{word, word.toLower()};
    if (tagger)
        if (const auto lemma = tagger->lemma(placed.sentence.isEmpty() ? WordInSentence{word, word, 0} : placed,
                                             QStringLiteral("fr"));
            lemma && !lemma->isEmpty())
            keys << *lemma;
    for (const QString &key : std::as_const(keys)) {
        const std::optional<WikiDict::Entry> e = WikiDict::fr().lookup(key);
        if (e && e->tag == u"f")
            return FrenchGender::Gender::Feminine;
        if (e && e->tag == u"m")
            return FrenchGender::Gender::Masculine;
    }
    return FrenchGender::Gender::None;
}

} // namespace

std::optional<QString> WordNote::frenchName(const QString &englishPos)
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        const char *rows[][2] = {
            {"noun", "nom"}, {"n", "nom"}, {"verb", "verbe"}, {"v", "verbe"}, {"adj", "adjectif"},
            {"adjective", "adjectif"}, {"adv", "adverbe"}, {"adverb", "adverbe"}, {"pron", "pronom"},
            {"pronoun", "pronom"}, {"prep", "préposition"}, {"preposition", "préposition"}, {"postp", "préposition"},
            {"conj", "conjonction"}, {"conjunction", "conjonction"}, {"intj", "interjection"},
            {"interjection", "interjection"}, {"det", "déterminant"}, {"determiner", "déterminant"},
            {"article", "article"}, {"num", "nombre"}, {"numeral", "nombre"}, {"particle", "particule"},
            {"phrase", "expression"}, {"proverb", "expression"}, {"name", "nom propre"},
            {"proper noun", "nom propre"}, {"classifier", "classificateur"}, {"counter", "classificateur"},
        };
        for (const auto &r : rows)
            t.insert(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
        return t;
    }();
    const auto it = table.constFind(englishPos.trimmed().toLower());
    if (it == table.cend())
        return std::nullopt;
    return *it;
}

std::optional<QString> WordNote::frenchName(WordTagger::LexicalClass c)
{
    using C = WordTagger::LexicalClass;
    switch (c) {
    case C::Noun: return QStringLiteral("nom");
    case C::Verb: return QStringLiteral("verbe");
    case C::Adjective: return QStringLiteral("adjectif");
    case C::Adverb: return QStringLiteral("adverbe");
    case C::Pronoun: return QStringLiteral("pronom");
    case C::Determiner: return QStringLiteral("déterminant");
    case C::Preposition: return QStringLiteral("préposition");
    case C::Conjunction: return QStringLiteral("conjonction");
    case C::Particle: return QStringLiteral("particule");
    case C::Other: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> WordNote::note(const WordInSentence &placed, const QString &lang, const QString &definition,
                                      const WordTagger *tagger)
{
    const QString &word = placed.word;
    const QString &sentence = placed.sentence;
    std::optional<QString> name;
    if (lang == u"th") {
        if (const auto e = ThaiDict::shared().lookup(word); e && !e->senses.isEmpty())
            name = frenchName(e->senses.first().pos);
    } else if (lang == u"ja" || lang == u"ru" || lang == u"pl") {
        if (WikiDict *d = WikiDict::forLanguage(lang)) {
            std::optional<WikiDict::Entry> e = d->lookup(word);
            if (!e)
                e = d->lookup(word.toLower());
            if (e && !e->senses.isEmpty()) {
                // A one-letter word's first sense is often the letter itself
                // ("w": noun, "w"); its other senses say what it is in a
                // sentence (the preposition).
                const auto letterName = [&word](const WikiDict::Sense &s) {
                    return word.size() == 1 && s.pos == u"noun" && s.glosses.trimmed().compare(word, Qt::CaseInsensitive) == 0;
                };
                const auto shown = std::find_if_not(e->senses.cbegin(), e->senses.cend(), letterName);
                name = frenchName(shown != e->senses.cend() ? shown->pos : e->senses.first().pos);
                // は, へ, と: a particle where the tagger reads one in the
                // sentence, though the list first gives a homograph ("tooth",
                // "if"). The copula and the polite ending, which the tagger
                // files with the particles, keep the list's verb (だ, ます).
                const QString &firstPos = e->senses.first().pos;
                if (lang == u"ja" && tagger && !sentence.isEmpty() && !firstPos.startsWith(u"verb")
                    && !firstPos.startsWith(u"auxiliary")
                    && tagger->lexicalClass(placed, lang) == WordTagger::LexicalClass::Particle)
                    name = frenchName(WordTagger::LexicalClass::Particle);
            }
        }
    }
    if (!name && tagger) {
        std::optional<WordTagger::LexicalClass> c;
        if (!sentence.isEmpty())
            c = tagger->lexicalClass(placed, lang);
        if (!c || *c == WordTagger::LexicalClass::Other)
            c = tagger->lexicalClass(word, word, lang);
        if (c)
            name = frenchName(*c);
    }
    // A French word the tagger gives no class ("vrai"): its word list's
    // first sense that names one.
    if (!name && lang == u"fr") {
        std::optional<WikiDict::Entry> e = WikiDict::fr().lookup(word);
        if (!e)
            e = WikiDict::fr().lookup(word.toLower());
        if (e)
            for (const WikiDict::Sense &sense : std::as_const(e->senses))
                if ((name = frenchName(sense.pos)))
                    break;
    }
    if (!name)
        return std::nullopt;
    if (lang == u"fr" && *name == u"nom") {
        // A noun of both genders keeps the plain "nom"; its detail says both.
        // A definition that names no gender leaves it to the word list.
        FrenchGender::Gender gender = FrenchGender::of(definition.left(250));
        if (gender == FrenchGender::Gender::None)
            gender = listedGender(placed, tagger);
        // The list gives livre one gender, the book's; the pound of money or
        // of weight, which a sentence that speaks of either names, is la livre.
        if (AmountTopic::namesPound(placed))
            gender = FrenchGender::Gender::Feminine;
        switch (gender) {
        case FrenchGender::Gender::Feminine: return Loc::t(QStringLiteral("nom féminin"));
        case FrenchGender::Gender::Masculine: return Loc::t(QStringLiteral("nom masculin"));
        case FrenchGender::Gender::Both:
        case FrenchGender::Gender::None: break;
        }
    }
    return Loc::t(*name);
}
