/*
 * Turns a JSON file of verb templates into tables, and builds or recognises French verb forms from
 * them by joining a verb's stem to its template's endings. Loading runs from `load` through
 * `loadData` to `parse`, which returns complete tables or nothing; only then is the shared pointer
 * replaced. A query first takes its own copy of that pointer, then goes from the infinitive to its
 * verb entry, from there to the template, and cuts the stem that the endings are added to.
 * `conjugate` lays the results out as titled sections, while `describeForm` compares a given form
 * with the same stem and endings to name its tense and person. The endings gathered per template
 * and the order of the common verbs serve the opposite search, from a form to its infinitive.
 */
#include "frenchconjugator.h"
#include "conjugationkey.h"

#include "cedictbytes.h"
#include "debuglog.h"
#include "graphemes.h"
#include "jsonskim.h"
#include "loc.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <functional>

using ConjugationKey::key;
using ConjugationKey::lowerKey;

namespace {

// The slot number is the person throughout: `kAvoir` and `kEtre` are read with the same index, so
// the three lists must keep the same order and length. `elide` also counts on the third persons
// beginning with "il" when it writes "qu'il".
const QStringList kPronouns = {QStringLiteral("je"),   QStringLiteral("tu"),   QStringLiteral("il/elle"),
                               QStringLiteral("nous"), QStringLiteral("vous"), QStringLiteral("ils/elles")};
const QStringList kAvoir = {QStringLiteral("ai"),    QStringLiteral("as"),  QStringLiteral("a"),
                            QStringLiteral("avons"), QStringLiteral("avez"), QStringLiteral("ont")};
const QStringList kEtre = {QStringLiteral("suis"),   QStringLiteral("es"),    QStringLiteral("est"),
                           QStringLiteral("sommes"), QStringLiteral("êtes"), QStringLiteral("sont")};
// Compared with the first character of the composed form, case counting. The "h" is here because a
// mute h elides; `elide` makes the exception for the aspirated one.
const QString kElisionLetters = QStringLiteral("aeiouéèêhâîôûœ");

// In the slot order of the "im" tense, which has three slots instead of six.
const QStringList kImperativeLabels = {QStringLiteral("2e pers. du singulier (tu)"),
                                       QStringLiteral("1re pers. du pluriel (nous)"),
                                       QStringLiteral("2e pers. du pluriel (vous)")};
// In the slot order of the "pp" tense; `conjugate` relies on the masculine singular coming first.
const QStringList kParticipleLabels = {QStringLiteral("masculin singulier"), QStringLiteral("masculin pluriel"),
                                       QStringLiteral("féminin singulier"), QStringLiteral("féminin pluriel")};

// The small members of the file ("t", "a", "h"), built by the JSON reader;
// none when the member is absent or not of `kind`.
QJsonValue small(const QByteArray &json, std::optional<JsonSkim::Span> member, char kind)
{
    // Undefined converts to an empty object or array, so a caller can loop over an absent member
    // without testing for it.
    if (!member || json.at(member->begin) != kind)
        return QJsonValue::Undefined;
    // Only the member's own bytes are handed to the reader. Text it can't parse gives a null
    // document, which ends up here as an empty array, and as an empty object once the caller asks
    // for one.
    const QJsonDocument doc = QJsonDocument::fromJson(json.sliced(member->begin, member->end - member->begin));
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

// Strict about the templates and the verbs, lenient about the rest: a template that is no object
// or a tense that is no array refuses the whole file, while odd entries among the aspirated verbs
// or the other spellings are passed over or read as empty.
std::optional<FrenchConjugator::Tables> parse(const QByteArray &json)
{
    // The root's members are found without building them: the verbs, most
    // of the file, are then read where they lie (`FrenchVerbIndex`).
    if (!CEDictBytes::isValidUtf8(json.constData(), json.size()))
        return std::nullopt;
    std::optional<JsonSkim::Span> templatesAt, alternatesAt, aspiratedAt, verbsAt;
    // The labels carry their quotes because the name's span is compared as raw JSON text, quotes
    // included. A member given twice keeps its last span.
    const std::pair<QByteArrayView, std::optional<JsonSkim::Span> *> named[] = {
        {"\"t\"", &templatesAt}, {"\"a\"", &alternatesAt}, {"\"h\"", &aspiratedAt}, {"\"v\"", &verbsAt}};
    int count = 0;
    const auto member = [&](JsonSkim::Span name, JsonSkim::Span value) {
        const QByteArrayView n = QByteArrayView(json).sliced(name.begin, name.end - name.begin);
        for (const auto &[label, span] : named)
            if (n == label)
                *span = value;
        ++count;
        return true;
    };
    // The root object must be well formed up to its end and be followed by nothing but white
    // space, so a file with trailing text is refused.
    const qsizetype past = JsonSkim::members(json, JsonSkim::skipSpace(json, 0), member);
    if (past < 0 || JsonSkim::skipSpace(json, past) != json.size() || count == 0)
        return std::nullopt;
    if (!templatesAt || json.at(templatesAt->begin) != '{' || !verbsAt || json.at(verbsAt->begin) != '{')
        return std::nullopt;
    FrenchConjugator::Tables t;
    const QJsonObject templates = small(json, templatesAt, '{').toObject();
    for (auto it = templates.begin(); it != templates.end(); ++it) {
        if (!it.value().isObject())
            return std::nullopt;
        const QJsonObject tenses = it.value().toObject();
        FrenchConjugator::Tenses out;
        for (auto tt = tenses.begin(); tt != tenses.end(); ++tt) {
            if (!tt.value().isArray())
                return std::nullopt;
            QList<std::optional<QString>> cells;
            // A cell that is no string still takes its place as an empty slot. Dropping it would
            // shift the later ones: with the first slot missing, the "tu" form would be shown
            // under "je".
            for (const QJsonValue &v : tt.value().toArray())
                cells << (v.isString() ? std::optional<QString>(key(v.toString())) : std::nullopt);
            out.insert(tt.key(), cells);
        }
        t.templates.insert(it.key(), out);
    }
    for (const QJsonValue &v : small(json, aspiratedAt, '[').toArray())
        if (v.isString())
            t.aspiratedH.insert(key(v.toString()));
    // Files of an older build have no other spellings: their forms still work.
    const QJsonObject alternates = small(json, alternatesAt, '{').toObject();
    // Indexed by slot like the templates, so a slot without other spellings still adds an empty
    // list to keep the following ones in place.
    for (auto it = alternates.begin(); it != alternates.end(); ++it) {
        const QJsonObject tenses = it.value().toObject();
        QHash<QString, QList<QStringList>> &out = t.alternates[it.key()];
        for (auto tt = tenses.begin(); tt != tenses.end(); ++tt) {
            QList<QStringList> spellingsBySlot;
            for (const QJsonValue &slot : tt.value().toArray()) {
                QStringList spellings;
                for (const QJsonValue &v : slot.toArray())
                    if (v.isString())
                        spellings << key(v.toString());
                spellingsBySlot << spellings;
            }
            out.insert(tt.key(), spellingsBySlot);
        }
    }
    // Gathers the endings of each template over all its tenses, other spellings included, so that
    // "paye" finds its verb as "paie" does. Spellings filed under a name that is no template are
    // not reached. `longestEnding` counts UTF-16 units, as `infinitivesOf` does when it cuts a
    // form, and bounds the number of cuts tried there.
    for (auto it = t.templates.cbegin(); it != t.templates.cend(); ++it) {
        QSet<QString> &endings = t.endings[it.key()];
        for (const auto &cells : *it)
            for (const std::optional<QString> &ending : cells)
                if (ending) {
                    endings.insert(*ending);
                    t.longestEnding = std::max(t.longestEnding, ending->size());
                }
        for (const QList<QStringList> &others : t.alternates.value(it.key()))
            for (const QStringList &spellings : others)
                for (const QString &ending : spellings) {
                    endings.insert(ending);
                    t.longestEnding = std::max(t.longestEnding, ending.size());
                }
    }
    // The templates must be complete before this call, since the callback looks names up in them.
    // It answers how many characters a verb of that template loses, 2 for a name ending in ":er",
    // and must count as `stem` does, or verbs would be filed under stems that their forms are not
    // built on.
    std::optional<FrenchVerbIndex> verbs =
        FrenchVerbIndex::read(json, verbsAt->begin, verbsAt->end, [&t](const QString &name) -> std::optional<int> {
            if (!t.templates.contains(name))
                return std::nullopt;
            return Graphemes::count(name.section(QLatin1Char(':'), -1));
        });
    if (!verbs)
        return std::nullopt;
    t.verbs = std::move(*verbs);
    return t;
}

} // namespace

FrenchConjugator &FrenchConjugator::shared()
{
    // Built on first use; the language makes that initialisation happen once even when several
    // threads arrive together.
    static FrenchConjugator instance;
    return instance;
}

bool FrenchConjugator::load(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        DebugLog::log(QStringLiteral("conjugaison : fichier introuvable (%1)").arg(path));
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    if (!loadData(file.readAll())) {
        DebugLog::log(QStringLiteral("conjugaison : fichier illisible (%1)").arg(path));
        return false;
    }
    // The pointer can't be null here: `loadData` has just installed tables, and a later load only
    // replaces them with others. The time covers reading the file as well as parsing it.
    DebugLog::log(QStringLiteral("conjugaison chargée : %1 verbes en %2 ms").arg(tables()->verbs.size()).arg(timer.elapsed()));
    return true;
}

bool FrenchConjugator::loadData(const QByteArray &json)
{
    // Parsing and building happen before the lock is taken, so queries on other threads go on with
    // the old tables meanwhile and wait only for the pointer's exchange. A failed parse leaves
    // those in place.
    std::optional<Tables> parsed = parse(json);
    if (!parsed)
        return false;
    auto built = std::make_shared<const Tables>(std::move(*parsed));
    QMutexLocker locker(&m_lock);
    m_tables = std::move(built);
    return true;
}

bool FrenchConjugator::loaded() const
{
    return bool(tables());
}

// The returned copy keeps its tables alive. A query must hold on to that one copy to its end,
// because its iterators point into it and a load may replace the member at any moment.
std::shared_ptr<const FrenchConjugator::Tables> FrenchConjugator::tables() const
{
    QMutexLocker locker(&m_lock);
    return m_tables;
}

// Cuts by whole characters, not UTF-16 units, so an accent written as a separate mark isn't split
// from its letter. "aimer" with a template name ending in ":er" has 5 characters and loses 2,
// leaving "aim". When the last piece is as long as the infinitive or longer, the stem is empty and
// the endings are then whole forms. A name without ":" counts in full.
QString FrenchConjugator::stem(const QString &infinitive, const QString &templateName)
{
    const QString last = templateName.section(QLatin1Char(':'), -1);
    const QList<qsizetype> b = Graphemes::boundaries(infinitive);
    const int chars = int(b.size()) - 1;
    const int cut = Graphemes::count(last);
    if (cut >= chars)
        return QString();
    return infinitive.left(b.at(chars - cut));
}

// Tries every slot of every listed tense, since one form often fills several: "aime" is both the
// first and the third person of the present. An unknown verb, or no tables, gives an empty list.
// The infinitive itself gets its single label at once, without a look at the tenses.
QStringList FrenchConjugator::describeForm(const QString &form, const QString &infinitive) const
{
    const std::shared_ptr<const Tables> t = tables();
    if (!t)
        return {};
    const QString inf = key(infinitive);
    const std::optional<FrenchVerbIndex::Verb> verb = t->verbs.verb(inf);
    if (!verb)
        return {};
    const auto tpl = t->templates.constFind(verb->templateName);
    if (tpl == t->templates.cend())
        return {};
    const QString low = lowerKey(form);
    if (low == inf)
        return {QStringLiteral("infinitif")};
    const QString st = stem(inf, verb->templateName);
    QStringList labels;
    for (const QString &k : tenseKeys()) {
        const auto cells = tpl->constFind(k);
        if (cells == tpl->cend())
            continue;
        const QList<QStringList> others = t->alternates.value(verb->templateName).value(k);
        for (int i = 0; i < cells->size(); ++i) {
            const std::optional<QString> &ending = cells->at(i);
            const bool first = ending && st + *ending == low;
            const bool other = std::any_of(others.value(i).cbegin(), others.value(i).cend(),
                                           [&](const QString &e) { return st + e == low; });
            if (!first && !other)
                continue;
            // These texts are more than display: `byNeighbours` recognises imperatives and
            // participles by how the labels begin, so a change of wording here or in `tenseNames`
            // changes which verbs it keeps.
            const QString name = tenseNames().value(k);
            QString label;
            // The `std::min` calls keep an index inside its label list when a tense has more slots
            // than labels; the surplus slots share the last label.
            if (k == u"im")
                label = name + QStringLiteral(", ") + kImperativeLabels.at(std::min(i, 2));
            else if (k == u"pp")
                label = name + QLatin1Char(' ') + kParticipleLabels.at(std::min(i, 3));
            else if (k == u"pr")
                label = name;
            else
                label = name + QStringLiteral(", ") + personLabels().at(std::min(i, 5));
            // Repeats come from slots that share a label, as with several present participle
            // cells, which are all named alike.
            if (!labels.contains(label))
                labels << label;
        }
    }
    return labels;
}

QSet<QString> FrenchConjugator::allForms(const QString &infinitive) const
{
    // The infinitive goes in as the caller wrote it, so the set is never empty, even for an
    // unknown verb or before a load.
    QSet<QString> out{infinitive};
    const std::shared_ptr<const Tables> t = tables();
    if (!t)
        return out;
    const QString inf = key(infinitive);
    const std::optional<FrenchVerbIndex::Verb> verb = t->verbs.verb(inf);
    if (!verb)
        return out;
    const auto tpl = t->templates.constFind(verb->templateName);
    if (tpl == t->templates.cend())
        return out;
    const QString st = stem(inf, verb->templateName);
    for (const auto &cells : *tpl)
        for (const std::optional<QString> &ending : cells)
            if (ending && !ending->isEmpty())
                out.insert(st + *ending);
    for (const QList<QStringList> &others : t->alternates.value(verb->templateName))
        for (const QStringList &spellings : others)
            for (const QString &ending : spellings)
                out.insert(st + ending);
    return out;
}

// Absent slots stay absent instead of being dropped, so the index still tells the person. A tense
// the template lacks gives an empty list.
QList<std::optional<QString>> FrenchConjugator::tenseForms(const QString &k, const Tenses &tenses, const QString &stem)
{
    QList<std::optional<QString>> out;
    for (const std::optional<QString> &ending : tenses.value(k))
        out << (ending ? std::optional<QString>(stem + *ending) : std::nullopt);
    return out;
}

// Writes one line for each form present, up to six. Only the first slot can elide: "aime" gives
// "j'aime", "habite" gives "j'habite", but "hais" with `aspirated` set gives "je hais". Missing
// persons are left out, so a line's place in the result no longer tells its person.
QStringList FrenchConjugator::elide(const QList<std::optional<QString>> &forms, bool subjunctive,
                                    const QStringList &pronouns, bool aspirated)
{
    QStringList lines;
    for (int i = 0; i < forms.size() && i < 6; ++i) {
        const std::optional<QString> &form = forms.at(i);
        if (!form || form->isEmpty())
            continue;
        QString pronoun = pronouns.value(i);
        if (i == 0) {
            const QChar first = form->normalized(QString::NormalizationForm_C).at(0);
            if (kElisionLetters.contains(first) && !(aspirated && first == u'h'))
                pronoun = QStringLiteral("j'");
        }
        // The apostrophe takes the place of the space.
        QString line = pronoun == u"j'" ? pronoun + *form : pronoun + QLatin1Char(' ') + *form;
        if (subjunctive) {
            line = QStringLiteral("que ") + line;
            // Has to follow the prefixing, as it rewrites the joined text: "que il/elle aime"
            // becomes "qu'il/elle aime", and "que ils/elles" likewise "qu'ils/elles".
            line.replace(QStringLiteral("que il"), QStringLiteral("qu'il"));
        }
        lines << line;
    }
    return lines;
}

// Gives nothing without tables, for an unknown verb or for one whose template is absent. The
// result carries the infinitive as the caller spelled it, though the lookups use its key.
std::optional<Conjugation> FrenchConjugator::conjugate(const QString &infinitive) const
{
    const std::shared_ptr<const Tables> t = tables();
    if (!t)
        return std::nullopt;
    const QString inf = key(infinitive);
    const std::optional<FrenchVerbIndex::Verb> verb = t->verbs.verb(inf);
    if (!verb)
        return std::nullopt;
    const auto tpl = t->templates.constFind(verb->templateName);
    if (tpl == t->templates.cend())
        return std::nullopt;
    const QString st = stem(inf, verb->templateName);
    const bool aspirated = t->aspiratedH.contains(inf);
    const auto forms = [&](const char *k) { return tenseForms(QLatin1String(k), *tpl, st); };
    const auto plain = [&](const char *k) { return elide(forms(k), false, kPronouns, aspirated); };

    const QList<std::optional<QString>> pp = forms("pp");
    // The compound past and the participle line both rest on the first cell, the masculine
    // singular. Without it both are left out, and the other tenses are still shown.
    const std::optional<QString> participle = pp.isEmpty() ? std::nullopt : pp.first();
    QStringList compound;
    if (participle && !participle->isEmpty()) {
        const bool etre = etreVerbs().contains(inf);
        for (int i = 0; i < 6; ++i) {
            // With être the participle agrees in the plural, from index 3 on: "allé" gives "je
            // suis allé" but "nous sommes allés". With avoir it stays as it is, and the first
            // person is written apart because "je" elides before "ai".
            if (etre)
                compound << kPronouns.at(i) + QLatin1Char(' ') + kEtre.at(i) + QLatin1Char(' ') + *participle
                        + (i >= 3 ? QStringLiteral("s") : QString());
            else if (i == 0)
                compound << QStringLiteral("j'ai ") + *participle;
            else
                compound << kPronouns.at(i) + QLatin1Char(' ') + kAvoir.at(i) + QLatin1Char(' ') + *participle;
        }
    }
    QStringList imperative;
    // Imperatives are listed bare, since French gives them no subject pronoun.
    for (const std::optional<QString> &f : forms("im"))
        if (f && !f->isEmpty())
            imperative << *f;
    QStringList participles;
    const QList<std::optional<QString>> pr = forms("pr");
    if (!pr.isEmpty() && pr.first() && !pr.first()->isEmpty())
        participles << Loc::t(QStringLiteral("présent")) + QStringLiteral(" : ") + *pr.first();
    if (participle && !participle->isEmpty())
        participles << Loc::t(QStringLiteral("passé")) + QStringLiteral(" : ") + *participle;

    // The order here is the order of the table. Sections left empty are dropped below, so a verb
    // without an imperative shows no such heading.
    const QList<QPair<QString, QStringList>> sections = {
        {QStringLiteral("Présent"), plain("ip")},
        {QStringLiteral("Passé composé"), compound},
        {QStringLiteral("Imparfait"), plain("ii")},
        {QStringLiteral("Futur"), plain("if")},
        {QStringLiteral("Conditionnel"), plain("cp")},
        {QStringLiteral("Subjonctif"), elide(forms("sp"), true, kPronouns, aspirated)},
        {QStringLiteral("Passé simple"), plain("ps")},
        {QStringLiteral("Impératif"), imperative},
        {QStringLiteral("Participes"), participles},
    };
    Conjugation c;
    c.infinitive = infinitive;
    c.gloss = verb->gloss;
    for (const auto &s : sections)
        if (!s.second.isEmpty())
            c.tenses << s;
    return c;
}

// The tense keys as the JSON file writes them; their order is that of the labels `describeForm`
// returns. A tense of the file not listed here still helps a form find its verb, but is never
// named.
const QStringList &FrenchConjugator::tenseKeys()
{
    static const QStringList keys = {QStringLiteral("ip"), QStringLiteral("ii"), QStringLiteral("if"),
                                     QStringLiteral("ps"), QStringLiteral("cp"), QStringLiteral("sp"),
                                     QStringLiteral("im"), QStringLiteral("pp"), QStringLiteral("pr")};
    return keys;
}

const QHash<QString, QString> &FrenchConjugator::tenseNames()
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("ip"), QStringLiteral("indicatif présent")},
        {QStringLiteral("ii"), QStringLiteral("indicatif imparfait")},
        {QStringLiteral("if"), QStringLiteral("futur simple")},
        {QStringLiteral("ps"), QStringLiteral("passé simple")},
        {QStringLiteral("cp"), QStringLiteral("conditionnel présent")},
        {QStringLiteral("sp"), QStringLiteral("subjonctif présent")},
        {QStringLiteral("im"), QStringLiteral("impératif")},
        {QStringLiteral("pp"), QStringLiteral("participe passé")},
        {QStringLiteral("pr"), QStringLiteral("participe présent")},
    };
    return names;
}

const QStringList &FrenchConjugator::personLabels()
{
    static const QStringList labels = {
        QStringLiteral("1re pers. du singulier (je)"),   QStringLiteral("2e pers. du singulier (tu)"),
        QStringLiteral("3e pers. du singulier (il/elle/on)"), QStringLiteral("1re pers. du pluriel (nous)"),
        QStringLiteral("2e pers. du pluriel (vous)"),    QStringLiteral("3e pers. du pluriel (ils/elles)")};
    return labels;
}

// The order is a ranking. Among the verbs a form may belong to, `infinitive` takes the first one
// found here: "suis" gives être before suivre. Being listed also lets a verb outrank a tagger's
// lemma that is not. Each piece of the literal but the last must end in a space, or two verbs
// would run together.
const QStringList &FrenchConjugator::commonVerbs()
{
    static const QStringList verbs = QStringLiteral(
        "être avoir faire dire pouvoir aller voir savoir vouloir venir falloir devoir croire trouver donner prendre "
        "parler aimer passer mettre demander tenir sembler laisser rester penser entendre regarder répondre rendre "
        "connaître paraître arriver sentir attendre vivre chercher sortir comprendre porter entrer devenir revenir "
        "écrire appeler tomber reprendre commencer suivre montrer partir mourir ouvrir lire servir recevoir perdre "
        "jouer boire manger dormir courir offrir pleuvoir asseoir valoir plaire rire conduire construire craindre "
        "peindre joindre vaincre")
                                         .split(QLatin1Char(' '));
    return verbs;
}

// The verbs `conjugate` joins to être in the compound past; the others take avoir. Prefixed verbs
// need their own entry, as the match is on the whole infinitive. Verbs that French uses with both
// auxiliaries, such as monter or sortir, are shown with être alone.
const QStringList &FrenchConjugator::etreVerbs()
{
    static const QStringList verbs = QStringLiteral(
        "aller arriver descendre redescendre devenir redevenir entrer rentrer monter remonter mourir naître renaître "
        "partir repartir rester retourner revenir sortir ressortir tomber retomber venir parvenir survenir "
        "intervenir advenir décéder éclore")
                                         .split(QLatin1Char(' '));
    return verbs;
}
