#include "natureinfo.h"

#include "cedict.h"
#include "cedictclean.h"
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
};

const QHash<QString, Particle> &particles()
{
    static const QHash<QString, Particle> table{
        {QStringLiteral("了"), {"action accomplie / changement", "completed action / change"}},
        {QStringLiteral("吗"), {"question oui / non", "yes/no question"}},
        {QStringLiteral("呢"), {"question en retour / « et… ? »", "“and…?” / ongoing"}},
        {QStringLiteral("吧"), {"suggestion, « …non ? »", "suggestion, “…right?”"}},
        {QStringLiteral("的"), {"possession / liaison", "possessive / linking"}},
        {QStringLiteral("地"), {"manière (→ adverbe)", "manner (→ adverb)"}},
        {QStringLiteral("得"), {"degré / résultat", "degree / result"}},
        {QStringLiteral("过"), {"expérience passée", "past experience"}},
        {QStringLiteral("着"), {"action en cours / état", "ongoing / state"}},
        {QStringLiteral("啊"), {"exclamation", "exclamation"}},
        {QStringLiteral("呀"), {"exclamation", "exclamation"}},
        {QStringLiteral("嘛"), {"évidence, « voyons »", "obviousness"}},
    };
    return table;
}

using Nature = NatureInfo::Nature;

std::optional<QString> t(const char *french)
{
    return Loc::t(QString::fromUtf8(french));
}

// « la porte », « les avions », « l'été »: no conjugated verb follows a
// determiner.
bool afterDeterminer(const QString &lw, const QString &sentence)
{
    const std::optional<QString> before = NatureInfo::previousWord(lw, sentence);
    if (!before || !NatureInfo::isFrenchDeterminer(*before))
        return false;
    // « je la porte »: after a subject or a negation it is an object pronoun.
    const std::optional<QString> earlier = NatureInfo::previousWord(*before, sentence);
    static const QStringList subjects = {"je", "j'", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles",
                                         "ne", "n'"};
    return !earlier || !subjects.contains(*earlier);
}

Nature french(const QString &word, const QString &lw, const QString &sentence, const std::optional<QString> &note,
              const NatureSources &src, const QString &definition)
{
    Nature r;
    if (const auto f = NatureInfo::frenchFunctionWord(lw, sentence, src.wordClass)) {
        r = {Loc::t(f->key), f->detail};
    } else if (!afterDeterminer(lw, sentence)
               && (!note || *note == Loc::t(QStringLiteral("verbe")) || *note == Loc::t(QStringLiteral("nom")))) {
        const std::optional<QString> inf = src.frenchInfinitive ? src.frenchInfinitive(word, sentence) : std::nullopt;
        if (!inf || *inf == lw) {
            r = {note, std::nullopt};
        } else {
            const QStringList forms = src.frenchForms ? src.frenchForms(word, *inf) : QStringList();
            const QString tense = forms.isEmpty() ? QString() : forms.first().section(u',', 0, 0);
            r = {t("verbe"), tense.isEmpty() ? *inf : *inf + QStringLiteral(", ") + tense};
        }
    } else {
        r = {note, std::nullopt};
    }
    if (r.nature && *r.nature == Loc::t(QStringLiteral("nom")) && !r.detail
        && FrenchGender::of(definition.left(250)) == FrenchGender::Gender::Both)
        r.detail = NatureInfo::label(QStringLiteral("masculin ou féminin"), QStringLiteral("masculine or feminine"));
    if (r.nature && *r.nature == Loc::t(QStringLiteral("nom masculin")))
        r = {t("nom"), NatureInfo::label(QStringLiteral("masculin"), QStringLiteral("masculine"))};
    if (r.nature && *r.nature == Loc::t(QStringLiteral("nom féminin")))
        r = {t("nom"), NatureInfo::label(QStringLiteral("féminin"), QStringLiteral("feminine"))};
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

Nature english(const QString &word, const QString &lw, const QString &sentence, const std::optional<QString> &note,
               const NatureSources &src)
{
    if (const auto f = NatureInfo::englishFunctionWord(lw, sentence, src.wordClass))
        return {Loc::t(f->key), f->detail};
    const std::optional<QString> inf = src.englishInfinitive ? src.englishInfinitive(word, sentence) : std::nullopt;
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
        return {t("verbe"), *inf + QStringLiteral(", ") + form};
    }
    if (!note)
        return {};
    if (*note != Loc::t(QStringLiteral("nom")))
        return {note, std::nullopt};
    // "pluriel" only where the lemma is the word's singular: "is" is no
    // plural of "i", nor "news" of anything.
    const std::optional<QString> lemma = src.lemma ? src.lemma(word, sentence, QStringLiteral("en")) : std::nullopt;
    if (!lemma || lemma->toLower() == lw || !isPluralOf(lw, lemma->toLower()))
        return {note, std::nullopt};
    // A singular is a noun: "is" is no plural of the pronoun "i".
    if (src.wordClass) {
        const std::optional<WordTagger::LexicalClass> c = src.wordClass(*lemma, *lemma, QStringLiteral("en"));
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

Nature chinese(const QString &word, const QStringList &glosses, const std::optional<QString> &note,
               const NatureSources &src, bool properName)
{
    const auto p = particles().constFind(word);
    if (p != particles().cend())
        return {t("particule"), QString::fromUtf8(Loc::baseLang() == u"fr" ? p->fr : p->en)};
    // 中国, 北京: a capitalised reading names a person or a place.
    if (properName)
        return {t("nom propre"), std::nullopt};
    if (word.size() == 1 || (word.size() == 2 && word.front().isHighSurrogate())) {
        const auto usedIn = std::find_if(glosses.cbegin(), glosses.cend(),
                                         [](const QString &g) { return g.startsWith(u"used in "); });
        if (usedIn != glosses.cend() && NatureInfo::isCrossReferenceOnly(glosses)) {
            std::optional<QString> detail;
            static const QRegularExpression cuts(QStringLiteral("[|\\[, ]"));
            const QStringList pieces = usedIn->mid(8).split(cuts, Qt::SkipEmptyParts);
            if (!pieces.isEmpty())
                detail = pieces.first();
            return {t("élément de mot"), detail};
        }
    }
    const QString joined = glosses.join(QStringLiteral(" ; "));
    const qsizetype cl = joined.indexOf(QStringLiteral("classifier for "));
    if (cl >= 0) {
        QString rest = joined.mid(cl + 15);
        qsizetype cut = rest.size();
        for (QChar c : {u';', u'(', u')', u'/'}) {
            const qsizetype i = rest.indexOf(c);
            if (i >= 0 && i < cut)
                cut = i;
        }
        rest = rest.left(cut).trimmed();
        return {t("classificateur"), cutAtGloss(rest, 28)};
    }
    const qsizetype counted = joined.indexOf(QStringLiteral("CL:"));
    if (counted >= 0) {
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
        if (!classifiers.isEmpty() && !classifiers.first().isEmpty())
            return {t("nom"), QStringLiteral("cl. ") + classifiers.mid(0, 2).join(QStringLiteral(" / "))};
        return {note, std::nullopt};
    }
    if (const std::optional<QString> g = NatureInfo::fromDictionaryGloss(glosses, src.wordClass))
        return {g, std::nullopt};
    return {note, std::nullopt};
}

// A Russian form's dictionary form as the tagger gives it (книги: книга).
Nature withRussianLemma(const QString &word, const QString &lw, const QString &sentence, const QString &lang,
                        const Nature &found, const NatureSources &src)
{
    if (found.detail || lang != u"ru" || !src.lemma)
        return found;
    const std::optional<QString> lemma = src.lemma(word, sentence.isEmpty() ? word : sentence, lang);
    if (!lemma || lemma->isEmpty() || lemma->toLower() == lw)
        return found;
    return {found.nature, *lemma};
}

// A Polish word the word list has no entry of its own for (most inflected
// forms: domu, czytam, idę) takes the class of its dictionary form, which
// the detail then names.
Nature withPolishLemma(const QString &word, const QString &lw, const QString &sentence, const QString &lang,
                       const Nature &found, const NatureSources &src)
{
    if (found.nature || lang != u"pl" || !src.lemma || !src.wikiNote)
        return found;
    const std::optional<QString> lemma = src.lemma(word, sentence.isEmpty() ? word : sentence, lang);
    if (!lemma || lemma->isEmpty() || lemma->toLower() == lw)
        return found;
    const std::optional<QString> note = src.wikiNote(*lemma, sentence, lang, QString());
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

NatureInfo::Nature NatureInfo::detect(const QString &word, const QString &sentence, const QString &lang,
                                      const NatureSources &sources, const QString &definition,
                                      const QStringList &glosses)
{
    const std::optional<QString> note =
        sources.wikiNote ? sources.wikiNote(word, sentence, lang, definition) : std::nullopt;
    const QString lw = word.toLower();
    Nature r;
    if (lang == u"fr")
        r = french(word, lw, sentence, note, sources, definition);
    else if (lang == u"en")
        r = english(word, lw, sentence, note, sources);
    else if (lang == u"zh")
        r = chinese(word, glosses, note, sources, false);
    else if (lang == u"ru" || lang == u"ja" || lang == u"pl")
        r = withPolishLemma(word, lw, sentence, lang,
                            withRussianLemma(word, lw, sentence, lang, inflected(word, lw, lang, note, sources), sources),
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
    r.properName = !first.pinyin.isEmpty() && first.pinyin.front().isUpper();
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
    const ShownReading shown = shownReading(entries);
    const std::optional<QString> note =
        sources.wikiNote ? sources.wikiNote(word, sentence, QStringLiteral("zh"), QString()) : std::nullopt;
    Nature r = chinese(word, shown.glosses, note, sources, shown.properName);
    if (r.detail && r.detail->isEmpty())
        r.detail.reset();
    return r;
}
