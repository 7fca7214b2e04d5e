/*
 * Turns a word, its sentence and what the conjugators or the dictionary found into short remarks
 * in French, one string per display line. Fixed tables explain function words, tenses and
 * particles; the conjugators name the verb forms, and the tagger gives the word class where it is
 * needed. The French and English notes straighten apostrophes and lowercase the word before any
 * table look-up, while the Chinese notes look the text up as it stands. Each of the three builders
 * ends with a fallback line, so a caller gets at least one line. The tables are constant, and
 * nothing is kept between calls.
 */
#include "grammarnotes.h"

#include "frenchgender.h"

#include "englishconjugator.h"
#include "frenchconjugator.h"
#include "pinyin.h"
#include "wordtagger.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

namespace {

// Shared by the French and the English notes, and added only when no other line was produced.
const QString kNoFrench = QStringLiteral("Pas de remarque de grammaire particulière pour ce mot.");

// The keys are lowercase and use the straight apostrophe, because the word is brought to that
// shape before the look-up. A key with a capital or a ’ would never match.
const QHash<QString, QString> &frenchWords()
{
    static const QHash<QString, QString> t = {
        {"je", "pronom personnel sujet (1re pers. du singulier)."},
        {"j'", "pronom personnel sujet (je), élidé devant une voyelle."},
        {"tu", "pronom personnel sujet (2e pers. du singulier)."},
        {"il", "pronom personnel sujet (3e pers. masculin) — ou sujet « impersonnel » (il faut, il pleut) qui ne remplace rien."},
        {"elle", "pronom sujet (3e pers. féminin) ou pronom tonique (avec elle)."},
        {"on", "pronom sujet indéfini : « les gens » ou, à l'oral, « nous ». Le verbe est à la 3e pers. du singulier."},
        {"nous", "pronom sujet, complément ou tonique (1re pers. du pluriel)."},
        {"vous", "pronom sujet, complément ou tonique (2e pers. du pluriel ou vouvoiement)."},
        {"ils", "pronom personnel sujet (3e pers. du pluriel, masculin ou mixte)."},
        {"elles", "pronom sujet ou tonique (3e pers. du pluriel, féminin)."},
        {"me", "pronom complément (COD ou COI) ou réfléchi, 1re pers. : « il me voit », « il me parle »."},
        {"m'", "pronom complément « me » élidé devant une voyelle."},
        {"te", "pronom complément (COD ou COI) ou réfléchi, 2e pers."},
        {"t'", "pronom complément « te » élidé devant une voyelle."},
        {"se", "pronom réfléchi (verbe pronominal) : « il se lave »."},
        {"s'", "pronom réfléchi « se » élidé devant une voyelle."},
        {"le", "article défini (le livre) ou pronom COD masculin (je le vois)."},
        {"la", "article défini (la table) ou pronom COD féminin (je la vois)."},
        {"les", "article défini pluriel ou pronom COD pluriel (je les vois)."},
        {"l'", "article ou pronom COD (le/la) élidé devant une voyelle."},
        {"lui", "pronom COI (je lui parle = je parle à lui/à elle) ou pronom tonique masculin (avec lui)."},
        {"leur", "pronom COI pluriel (je leur parle) — ou déterminant possessif (leur maison)."},
        {"moi", "pronom tonique : après une préposition (avec moi), pour insister (moi, je…), ou après un impératif affirmatif (donne-moi)."},
        {"toi", "pronom tonique : après une préposition (pour toi), pour insister, ou après un impératif (assieds-toi)."},
        {"soi", "pronom tonique indéfini (chacun pour soi)."},
        {"eux", "pronom tonique masculin pluriel (avec eux)."},
        {"y", "pronom qui remplace « à + chose » ou un lieu : « j'y pense », « j'y vais »."},
        {"en", "pronom qui remplace « de + chose » ou une quantité (j'en veux deux) — ou préposition (en France)."},
        {"qui", "pronom relatif sujet (l'homme qui parle) ou interrogatif (qui est là ?)."},
        {"que", "pronom relatif COD (le livre que je lis), conjonction (je pense que…) ou interrogatif."},
        {"qu'", "« que » élidé devant une voyelle."},
        {"dont", "pronom relatif qui remplace « de + nom » (le livre dont je parle)."},
        {"où", "pronom relatif de lieu ou de temps (la ville où j'habite) ou interrogatif."},
        {"ce", "déterminant démonstratif (ce livre) ou pronom (c'est, ce que…)."},
        {"du", "article contracté (de + le) ou article partitif (du pain)."},
        {"des", "article indéfini pluriel ou article contracté (de + les)."},
        {"au", "article contracté : à + le."},
        {"aux", "article contracté : à + les."},
        {"ne", "première partie de la négation (ne… pas / plus / jamais / rien)."},
        {"pas", "deuxième partie de la négation (ne… pas)."},
    };
    return t;
}

// The keys are tense names as they stand before the first comma of a conjugator label. A tense
// without a key still appears in the verb line but gets no explanation of its own.
const QHash<QString, QString> &frenchTenses()
{
    static const QHash<QString, QString> t = {
        {"indicatif présent", "action actuelle, habitude ou vérité générale."},
        {"indicatif imparfait", "décor, habitude ou action en cours dans le passé."},
        {"futur simple", "action à venir, ou ordre atténué."},
        {"passé simple", "action passée achevée, surtout à l'écrit (récits)."},
        {"conditionnel présent", "hypothèse (si…), souhait, demande polie, ou information non confirmée."},
        {"subjonctif présent", "après une expression de volonté, de sentiment, de doute ou de nécessité (il faut que…)."},
        {"impératif", "ordre, conseil ou invitation, sans sujet exprimé."},
        {"participe passé", "temps composés (avec avoir/être), voix passive ou adjectif."},
        {"participe présent", "action simultanée ou cause, souvent à l'écrit."},
    };
    return t;
}

// Compared as whole lowercase words with the pieces just before a participle, so an elided pronoun
// has to be removed from the piece first.
const QStringList kAuxiliaries = QStringLiteral(
    "ai as a avons avez ont suis es est sommes êtes sont avais avait étais était aurai serai aurais serais eu été")
                                     .split(u' ');

// Lowercase keys, as in the French table. A word such as « have » can get this line and also the
// verb line, since the two are decided separately.
const QHash<QString, QString> &englishWords()
{
    static const QHash<QString, QString> t = {
        {"i", "pronom sujet « je »."},
        {"me", "pronom complément « me / moi » (après un verbe ou une préposition)."},
        {"my", "déterminant possessif « mon / ma / mes »."},
        {"mine", "pronom possessif « le mien »."},
        {"the", "article défini « le / la / les »."},
        {"a", "article indéfini « un / une » (devant un son consonne)."},
        {"an", "article indéfini « un / une » (devant un son voyelle)."},
        {"do", "auxiliaire des questions et négations au présent (do you…? / I don't…)."},
        {"does", "auxiliaire « do » à la 3e pers. du singulier."},
        {"did", "auxiliaire des questions et négations au passé."},
        {"will", "auxiliaire du futur."},
        {"would", "auxiliaire du conditionnel (ou habitude passée)."},
        {"could", "pouvoir au passé ou au conditionnel (possibilité, demande polie)."},
        {"should", "conseil : « devrait »."},
        {"must", "obligation forte : « doit »."},
        {"have", "verbe « avoir » ou auxiliaire du present perfect (I have done)."},
        {"has", "« have » à la 3e pers. du singulier."},
        {"been", "participe passé de « be » (present perfect, passif)."},
        {"its", "possessif « son / sa » pour une chose (sans apostrophe)."},
        {"it's", "contraction de « it is » ou « it has »."},
    };
    return t;
}

// Some traditional characters have their own key. Others are reached through the simplified form
// of the first dictionary entry: 因為 is no key, but an entry whose `simp` is 因为 leads to its
// explanation.
const QHash<QString, QString> &chineseWords()
{
    static const QHash<QString, QString> t = {
        {"了", "particule d'aspect : action accomplie (après le verbe) ou changement de situation (en fin de phrase)."},
        {"过", "particule d'expérience : avoir déjà fait quelque chose (我去过中国)."},
        {"過", "particule d'expérience (= 过)."},
        {"着", "particule de durée : action ou état qui se prolonge (他笑着说)."},
        {"著", "particule de durée (= 着)."},
        {"的", "relie un complément au nom (我的书, 红色的车) ; marque aussi l'insistance (是…的)."},
        {"得", "relie le verbe à un complément de degré ou de résultat (他跑得很快)."},
        {"地", "forme un adverbe de manière devant le verbe (慢慢地走)."},
        {"把", "met le complément d'objet avant le verbe pour insister sur ce qu'on en fait (把门关上)."},
        {"被", "marque la voix passive : sujet + 被 + agent + verbe (他被老师批评了)."},
        {"吗", "particule finale qui fait d'une phrase une question fermée (你好吗？)."},
        {"嗎", "particule interrogative finale (= 吗)."},
        {"呢", "particule finale : « et… ? » (你呢？) ou action en cours (他在看书呢)."},
        {"吧", "particule finale de suggestion ou de supposition (我们走吧)."},
        {"在", "« être à » (lieu) ou, devant un verbe, action en cours (他在吃饭)."},
        {"是", "verbe « être » entre deux noms ; ne s'emploie pas devant un adjectif (on dit 很好, pas 是好)."},
        {"就", "« alors, dès, justement » : insiste sur la rapidité ou la certitude (我马上就来)."},
        {"才", "« seulement, pas avant » : insiste sur le retard ou la petite quantité (他十点才来)."},
        {"都", "« tous, tout » : reprend ce qui précède (我们都去)."},
        {"也", "« aussi » : toujours placé avant le verbe (我也去)."},
        {"还", "« encore, toujours » ou « en plus » (他还在睡)."},
        {"還", "« encore, en plus » (= 还)."},
        {"又", "« de nouveau » pour une action déjà répétée (他又来了)."},
        {"再", "« de nouveau » pour une action à venir (明天再来)."},
        {"要", "« vouloir », « devoir » ou futur proche (要下雨了)."},
        {"会", "« savoir faire » (appris) ou probabilité future (明天会下雨)."},
        {"會", "« savoir faire » ou probabilité (= 会)."},
        {"能", "« pouvoir » : capacité ou possibilité (我能帮你)."},
        {"可以", "« pouvoir » (permission ou possibilité)."},
        {"给", "« donner » ou « pour, à » devant le bénéficiaire (给你打电话)."},
        {"給", "« donner », « pour » (= 给)."},
        {"跟", "« avec » ; aussi « et » entre deux noms (我跟他去)."},
        {"和", "« et » entre deux noms (pas entre deux phrases) ; aussi « avec »."},
        {"比", "comparaison : A + 比 + B + adjectif (他比我高)."},
        {"让", "« laisser, faire faire » : causatif (让我看看)."},
        {"讓", "« laisser, faire faire » (= 让)."},
        {"从", "« depuis, à partir de » (从北京来)."},
        {"從", "« depuis » (= 从)."},
        {"对", "« envers, pour » devant une personne ou une chose ; aussi « correct »."},
        {"對", "« envers », « correct » (= 对)."},
        {"因为", "« parce que » — souvent en paire avec 所以."},
        {"所以", "« donc, c'est pourquoi » — souvent après 因为."},
        {"但是", "« mais » en tête de la seconde proposition."},
        {"虽然", "« bien que » — souvent en paire avec 但是 ou 可是."},
        {"如果", "« si » (hypothèse) — souvent avec 就 dans la suite."},
        {"不", "négation du présent, du futur et des habitudes ; devient bú devant un 4e ton."},
        {"没", "négation de 有 et des actions passées (我没去)."},
        {"沒", "négation de 有 et du passé (= 没)."},
        {"很", "« très » — souvent obligatoire devant un adjectif prédicat (她很高)."},
        {"太", "« trop » — souvent avec 了 en fin de phrase (太好了)."},
    };
    return t;
}

// Searched inside each definition with the parentheses and the case as written, so the plain word
// "old" in a definition gives no label while "(old)" does.
const QList<QPair<QString, QString>> kUsageMarkers = {
    {"(particle)", "particule"},       {"(adverb)", "adverbe"},
    {"(conjunction)", "conjonction"},  {"(prep.)", "préposition"},
    {"(coll.)", "registre familier"},  {"(literary)", "registre littéraire"},
    {"(Tw)", "usage taïwanais"},       {"(old)", "vieilli"},
};

// French web text writes the apostrophe as ’.
QString plainApostrophes(QString text)
{
    // One character replaces one character, so lengths and positions in the text do not change.
    return text.replace(u'\u2019', u'\'');
}

// Gives no class without a tagger or when the sentence does not contain the word. When the word
// occurs several times, the first occurrence is the one classified.
std::optional<WordTagger::LexicalClass> classOf(const WordTagger *tagger, const QString &word, const QString &sentence,
                                                const QString &lang)
{
    if (!tagger)
        return std::nullopt;
    // The tagger looks for the word as written; the notes look for it case ignored.
    const qsizetype at = sentence.indexOf(word, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    // The slice comes from the sentence and not from `word`, so it has the sentence's capitals:
    // for « mange » in « Mange ta soupe », the tagger is asked about « Mange ».
    return tagger->lexicalClass(sentence.mid(at, word.size()), sentence, lang);
}

QString titleCase(const QString &name)
{
    // Splitting keeps empty parts, so two spaces in a row give an empty string, which has no first
    // character to raise. The check skips it, and the join restores the spacing. « participe passé
    // » becomes « Participe Passé ».
    QStringList words = name.split(u' ');
    for (QString &w : words)
        if (!w.isEmpty())
            w[0] = w.at(0).toUpper();
    return words.join(u' ');
}

} // namespace

GrammarNotes::Gender GrammarNotes::genderOf(const QString &gloss)
{
    // There is no default case, so a compiler that checks enum switches can point out a gender
    // added later. The return after the switch covers a value outside the enumerators.
    switch (FrenchGender::of(gloss)) {
    case FrenchGender::Gender::Both: return Gender::Both;
    case FrenchGender::Gender::Feminine: return Gender::Feminine;
    case FrenchGender::Gender::Masculine: return Gender::Masculine;
    case FrenchGender::Gender::None: return Gender::None;
    }
    return Gender::None;
}

// The number is cast back to the tagger's enum. A number outside it gives no name, just as `Other`
// does, and the callers then leave out the « Nature » line.
std::optional<QString> GrammarNotes::className(int lexicalClass)
{
    using C = WordTagger::LexicalClass;
    switch (C(lexicalClass)) {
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

// `infinitive` decides the path: with one, the word is explained as a verb form; without one, the
// tagger's class is named, unless the function word table has already described the word. The
// gender follows in either case when its own conditions hold.
QStringList GrammarNotes::french(const QString &rawWord, const QString &rawSentence,
                                 const std::optional<QString> &infinitive, const std::optional<QString> &gloss,
                                 const FrenchConjugator &conjugator, const WordTagger *tagger)
{
    // Word and sentence are straightened together, otherwise a word with one kind of apostrophe
    // would not be found in a sentence with the other. `word` keeps its capitals for display, and
    // `w` serves the table look-up.
    const QString word = plainApostrophes(rawWord);
    const QString sentence = plainApostrophes(rawSentence);
    const QString w = word.toLower();
    QStringList lines;
    const bool function = frenchWords().contains(w);
    if (function)
        lines << QStringLiteral("« ") + word + QStringLiteral(" » : ") + frenchWords().value(w);
    // Asked before the branch because the gender test further down needs the class of verb forms
    // too.
    const std::optional<WordTagger::LexicalClass> cls = classOf(tagger, word, sentence, QStringLiteral("fr"));
    if (!infinitive) {
        if (cls && !function)
            if (const std::optional<QString> name = className(int(*cls)))
                lines << QStringLiteral("Nature : ") + *name + QStringLiteral(".");
    } else {
        // All readings go on one line, joined by « ou ». With no label the line ends right after
        // the infinitive.
        const QStringList labels = conjugator.describeForm(word, *infinitive);
        lines << QStringLiteral("Verbe « ") + *infinitive + QStringLiteral(" »")
                     + (labels.isEmpty() ? QStringLiteral(".")
                                         : QStringLiteral(" — ") + labels.join(QStringLiteral(" ou ")) + u'.');
        // The first two readings are often two persons of one tense (je
        // paye, il paye): that tense is explained once.
        QStringList tenses;
        for (const QString &label : labels.mid(0, 2)) {
            // Keeps what stands before the first comma, so a label that starts « indicatif
            // présent, » is reduced to the key « indicatif présent ».
            QString tense = label.section(u',', 0, 0).trimmed();
            // The table knows only the bare name, so anything that follows it before the comma is
            // dropped: « participe passé féminin » would not be found as it is.
            if (tense.startsWith(QStringLiteral("participe passé")))
                tense = QStringLiteral("participe passé");
            // Only tenses with an explanation enter the list, so the loop below can read the table
            // without testing again.
            if (frenchTenses().contains(tense) && !tenses.contains(tense))
                tenses << tense;
        }
        for (const QString &tense : std::as_const(tenses))
            lines << QStringLiteral("→ ") + titleCase(tense) + QStringLiteral(" : ") + frenchTenses().value(tense);
        // Looks at all labels and not just the first two, so a participle in third place still
        // leads to the search for an auxiliary.
        const bool participle = std::any_of(labels.cbegin(), labels.cend(), [](const QString &l) {
            return l.startsWith(QStringLiteral("participe passé"));
        });
        if (participle) {
            const qsizetype at = sentence.indexOf(word, 0, Qt::CaseInsensitive);
            if (at >= 0) {
                const QStringList before = sentence.left(at).split(u' ', Qt::SkipEmptyParts);
                // Takes the last two words before the participle, which leaves room for one word
                // in between: in « il a bien mangé » they are « a » and « bien », and « a »
                // matches. The start stays at 0 when fewer than two words come before.
                for (const QString &piece : before.mid(std::max<qsizetype>(0, before.size() - 2))) {
                    // Lowercasing has to come first so that « J'ai » also loses its pronoun and
                    // becomes « ai ».
                    const QString p = piece.toLower().remove(QStringLiteral("j'"));
                    if (kAuxiliaries.contains(p)) {
                        lines << QStringLiteral(
                            "→ Ici, temps composé (ex. passé composé) : auxiliaire avoir/être + participe passé.");
                        // One auxiliary is enough. In « a été mangé » both « a » and « été » are
                        // in the list, and without the break the remark would appear twice.
                        break;
                    }
                }
            }
        }
        // Tests the infinitive and not the word, so « faut » and « faudrait » both get the remark.
        if (*infinitive == u"falloir")
            lines << QStringLiteral(
                "→ Verbe impersonnel : toujours avec « il » qui ne remplace rien (il faut, il faudrait).");
    }
    // A word without an infinitive gets its gender from the gloss whatever its class. One that is
    // also a verb form, such as « marche » from « marcher », gets it only when the tagger calls it
    // a noun here. An absent class never equals `Noun`, so without a tagger a verb form has no
    // gender line.
    if (gloss && (!infinitive || cls == WordTagger::LexicalClass::Noun)) {
        switch (genderOf(*gloss)) {
        case Gender::Masculine: lines << QStringLiteral("Genre : masculin (un / le)."); break;
        case Gender::Feminine: lines << QStringLiteral("Genre : féminin (une / la)."); break;
        case Gender::Both: lines << QStringLiteral("Genre : masculin ou féminin (un / une, le / la)."); break;
        case Gender::None: break;
        }
    }
    if (lines.isEmpty())
        lines << kNoFrench;
    return lines;
}

// With a `base` the word is compared with the forms of that verb, and the tagger is not asked.
// Without one, the tagger's class is named only if the function word table had nothing to say.
QStringList GrammarNotes::english(const QString &rawWord, const QString &sentence, const std::optional<QString> &base,
                                  const WordTagger *tagger)
{
    const QString word = plainApostrophes(rawWord);
    const QString w = word.toLower();
    QStringList lines;
    const bool function = englishWords().contains(w);
    if (function)
        lines << QStringLiteral("« ") + word + QStringLiteral(" » : ") + englishWords().value(w);
    if (base) {
        // The table is keyed by base form and holds the past and the participle as a pair. `row`
        // may be read only when `irregular` is true, since otherwise it is the end iterator.
        const auto row = EnglishConjugator::irregulars().constFind(*base);
        const bool irregular = row != EnglishConjugator::irregulars().cend();
        const QString past = irregular ? row->first : EnglishConjugator::pastForm(*base);
        // For a regular verb both forms come from the same call, so a word that matches one
        // matches the other, and both descriptions appear.
        const QString participle = irregular ? row->second : EnglishConjugator::pastForm(*base);
        // An irregular cell may list alternatives separated by a slash: with « got/gotten », the
        // word « gotten » matches after the split, though it differs from the whole cell.
        const auto piece = [&](const QString &cell) {
            return w == cell || (irregular && cell.split(u'/').contains(w));
        };
        // Collects every description that fits, since one spelling can serve several forms. They
        // are joined with « ; » on a single line. The comparisons use the lowercased word, so
        // `base` must be lowercase as well.
        QStringList d;
        if (w == *base)
            d << QStringLiteral("base verbale (infinitif, présent, impératif)");
        if (w == EnglishConjugator::thirdPerson(*base))
            d << QStringLiteral("présent, 3e pers. du singulier (he/she/it)");
        if (piece(past))
            d << QStringLiteral("prétérit (passé simple) : action passée terminée");
        if (piece(participle))
            d << QStringLiteral("participe passé : present perfect (have + …) ou passif (be + …)");
        if (w == EnglishConjugator::ingForm(*base))
            d << QStringLiteral("forme en -ing : action en cours (be + -ing) ou gérondif (nom)");
        lines << QStringLiteral("Verbe « to ") + *base + QStringLiteral(" »")
                     + (d.isEmpty() ? QStringLiteral(".") : QStringLiteral(" — ") + d.join(QStringLiteral(" ; ")) + u'.');
        // The cells are shown unsplit, so a verb with two participles keeps both, with the slash
        // between them.
        if (irregular)
            lines << QStringLiteral("→ Verbe irrégulier : ") + *base + QStringLiteral(" – ") + past
                         + QStringLiteral(" – ") + participle + u'.';
    } else if (!function) {
        if (const auto cls = classOf(tagger, word, sentence, QStringLiteral("en")))
            if (const std::optional<QString> name = className(int(*cls)))
                lines << QStringLiteral("Nature : ") + *name + QStringLiteral(".");
    }
    if (lines.isEmpty())
        lines << kNoFrench;
    return lines;
}

// The entries serve three purposes in turn: the simplified form for the particle table, the
// classifiers, and the usage labels. With no entries, only the table can supply a line.
QStringList GrammarNotes::chinese(const QString &text, const EntryList &entries)
{
    QStringList lines;
    QString explanation = chineseWords().value(text);
    // Only the first entry's simplified form is tried. The line still shows `text` as it was
    // given, so the reader sees the script they looked up.
    if (explanation.isEmpty() && !entries.isEmpty())
        explanation = chineseWords().value(entries.first().simp);
    if (!explanation.isEmpty())
        lines << QStringLiteral("« ") + text + QStringLiteral(" » : ") + explanation;
    QStringList classifiers;
    for (const Entry &e : entries)
        for (const QString &def : e.defs) {
            if (!def.startsWith(QLatin1String("CL:")))
                continue;
            // The three characters "CL:" are cut off and the rest is split at commas:
            // "CL:本[ben3],册[ce4]" gives the pieces "本[ben3]" and "册[ce4]".
            for (const QString &piece : def.mid(3).split(u',', Qt::SkipEmptyParts)) {
                const qsizetype bracket = piece.indexOf(u'[');
                const QString chars = bracket < 0 ? piece : piece.left(bracket);
                QString pinyin;
                // From "本[ben3]" this takes "ben3]" and drops the closing bracket. The size check
                // makes sure there is a character to drop; a piece that ends at the opening
                // bracket gets no pinyin.
                if (bracket >= 0 && bracket + 1 < piece.size())
                    pinyin = Pinyin::marked(piece.mid(bracket + 1).chopped(1));
                // Takes the part after the last bar, so "個|个" gives 个, and a piece without a bar
                // stays whole.
                QString c = chars.section(u'|', -1).trimmed();
                if (!pinyin.isEmpty())
                    c += QStringLiteral(" (") + pinyin + u')';
                classifiers << c;
            }
        }
    // The sample phrase takes only the first character of the first classifier, which leaves out
    // the pinyin added above: « 本 (běn) » and the text 书 give « 一本书 ».
    if (!classifiers.isEmpty())
        lines << QStringLiteral("Classificateur(s) : ") + classifiers.join(QStringLiteral(", ")) + QStringLiteral(" — ex. 一")
                     + classifiers.first().left(1) + text;
    QStringList labels;
    // Goes through the definitions of all entries but keeps each label once, however many
    // definitions carry its marker.
    for (const Entry &e : entries)
        for (const QString &def : e.defs)
            for (const auto &m : kUsageMarkers)
                if (def.contains(m.first) && !labels.contains(m.second))
                    labels << m.second;
    // Sorting by code point makes the order independent of the order of the entries and of the
    // user's locale: « particule » comes before « vieilli » wherever their markers were found.
    std::sort(labels.begin(), labels.end(), [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); });
    if (!labels.isEmpty())
        lines << QStringLiteral("Indications : ") + labels.join(QStringLiteral(", ")) + u'.';
    // Chinese has its own fallback, which sends the reader to the example sentences.
    if (labels.isEmpty() && lines.isEmpty())
        lines << QStringLiteral("Mot plein : pas de règle de grammaire particulière. Regarde les exemples pour voir "
                                "comment il s'emploie.");
    return lines;
}
