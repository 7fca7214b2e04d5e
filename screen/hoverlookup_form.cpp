// The dictionary form of the word at a position, and what the dictionaries
// of its language say of it.
#include "hoverlookup.h"

#include "amounttopic.h"
#include "appledict.h"
#include "bilingual.h"
#include "cedict.h"
#include "closedwordclasses.h"
#include "defformat.h"
#include "hoverservices.h"
#include "loc.h"
#include "sentencecapital.h"
#include "snapshot.h"
#include "thaidict.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kDash = QStringLiteral(" — ");
const QString kGlossSeparator = QStringLiteral(" ; ");

// The French name of a word list's part of speech, in the interface language.
QString label(const QString &pos)
{
    return Loc::t(posFrench().value(pos, pos));
}

// The glosses of one sense, each piece once (the first spelling kept).
QString uniqueGlosses(const QString &glosses)
{
    QStringList kept;
    QStringList seen;
    for (const QString &piece : glosses.split(kGlossSeparator)) {
        const QString lower = piece.toLower();
        if (seen.contains(lower))
            continue;
        seen << lower;
        kept << piece;
    }
    return kept.join(kGlossSeparator);
}

// "label — glosses"; a sense without a part of speech is its glosses alone.
QString senseLine(const QString &pos, const QString &glosses)
{
    return pos.isEmpty() ? glosses : label(pos) + kDash + glosses;
}

template<typename Senses>
QStringList senseLines(const Senses &senses)
{
    QStringList lines;
    for (const auto &s : senses)
        lines << senseLine(s.pos, uniqueGlosses(s.glosses));
    return lines;
}

bool isFunctionWordClass(std::optional<WordTagger::LexicalClass> c)
{
    using C = WordTagger::LexicalClass;
    return c && (*c == C::Preposition || *c == C::Determiner || *c == C::Conjunction || *c == C::Pronoun);
}

std::optional<Conjugation> conjugationOf(const HoverServices &s, const QString &lang, const WordInSentence &word)
{
    if (lang == u"fr") {
        const auto inf = s.frenchInfinitive ? s.frenchInfinitive(word) : std::nullopt;
        return inf && s.frenchConjugate ? s.frenchConjugate(*inf) : std::nullopt;
    }
    if (lang == u"en") {
        const auto base = s.englishInfinitive ? s.englishInfinitive(word) : std::nullopt;
        return base && s.englishForms ? s.englishForms(*base) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<HoverResult> thaiRoute(const QString &text, qsizetype index, const QString &sentence)
{
    ThaiDict &dict = ThaiDict::shared();
    const QString token = HoverLookup::wordToken(text, index, QStringLiteral("th")).value_or(QString());
    std::optional<std::pair<QString, ThaiDict::Entry>> found;
    if (!token.isEmpty()) {
        if (auto e = dict.lookup(token))
            found = std::make_pair(token, *e);
        else
            found = dict.segment(token);
    }
    if (!found)
        found = dict.segment(text.mid(index));
    if (!found)
        return std::nullopt;
    const QStringList senses = [&] {
        QStringList lines;
        for (const auto &s : found->second.senses)
            lines << senseLine(s.pos, s.glosses);
        return lines;
    }();
    QStringList labels;
    for (const auto &s : found->second.senses)
        labels << label(s.pos);
    return HoverResult::word(found->first, QStringLiteral("th"), ParsedDef{labels.join(QStringLiteral(" · ")), senses},
                             std::nullopt, std::nullopt, sentence);
}

std::optional<HoverResult> japaneseRoute(const QString &text, qsizetype index, const QString &sentence)
{
    const auto hit = HoverLookup::japaneseWordAt(text, index);
    if (!hit)
        return std::nullopt;
    QString header;
    if (HoverLookup::expandIterationMark(hit->surface) != hit->key)
        header = hit->surface + QStringLiteral(" → ") + hit->key + QStringLiteral("  (")
                 + Loc::t(QStringLiteral("forme du dictionnaire")) + u')';
    if (hit->headword != hit->key)
        header += (header.isEmpty() ? QString() : QStringLiteral("  ")) + QStringLiteral("= ") + hit->headword;
    return HoverResult::word(hit->key, QStringLiteral("ja"), ParsedDef{header, senseLines(hit->entry.senses)},
                             std::nullopt, std::nullopt, sentence);
}

// The system dictionaries' HTML (platform/dictd) writes each part of speech
// as "<p><i>label</i></p><ol>…</ol>", in the record's order ("go": adjective,
// noun, verb). A form read through its dictionary form ("went") shows the
// group of its own class first.
QString classGroupFirst(const QString &html, std::optional<WordTagger::LexicalClass> wordClass)
{
    using C = WordTagger::LexicalClass;
    QString label;
    switch (wordClass.value_or(C::Other)) {
    case C::Noun: label = QStringLiteral("noun"); break;
    case C::Verb: label = QStringLiteral("verb"); break;
    case C::Adjective: label = QStringLiteral("adjective"); break;
    case C::Adverb: label = QStringLiteral("adverb"); break;
    default: return html;
    }
    const QString opening = QStringLiteral("<p><i>");
    const qsizetype at = html.indexOf(opening + label + QStringLiteral("</i></p><ol>"));
    const qsizetype firstGroup = html.indexOf(opening);
    if (at < 0 || firstGroup < 0 || at == firstGroup)
        return html;
    const qsizetype close = html.indexOf(QStringLiteral("</ol>"), at);
    if (close < 0)
        return html;
    const qsizetype end = close + 5;
    return html.left(firstGroup) + html.mid(at, end - at) + html.mid(firstGroup, at - firstGroup) + html.mid(end);
}

// Whether the system dictionaries' HTML (platform/dictd, see
// classGroupFirst) holds noun senses and no other class's.
bool onlyNounSenses(const QString &html)
{
    const QString opening = QStringLiteral("<p><i>");
    if (!html.contains(opening + QStringLiteral("noun</i></p>")))
        return false;
    for (const char *other : {"verb", "adjective", "adverb"})
        if (html.contains(opening + QString::fromLatin1(other) + QStringLiteral("</i></p>")))
            return false;
    return true;
}

// The word of letters or figures that ends at `end` in `text`, lower case; an elided
// one keeps its apostrophe (« l' »).
QString wordEndingAt(const QString &text, qsizetype end)
{
    qsizetype start = end;
    const bool elided = start > 0 && (text.at(start - 1) == u'\'' || text.at(start - 1) == QChar(0x2019));
    if (elided)
        --start;
    while (start > 0 && (text.at(start - 1).isLetter() || text.at(start - 1).isDigit()))
        --start;
    QString w = text.mid(start, end - start).toLower();
    return elided ? w.left(w.size() - 1) + u'\'' : w;
}

// « le bus », « chaque été », « 3 portes »: the word at `index` follows a
// determiner or a number, so it is no verb form (« je la porte »: after a
// subject « la » is a pronoun).
bool followsDeterminer(const QString &text, qsizetype index)
{
    const auto skipBack = [&text](qsizetype i) {
        while (i > 0 && (text.at(i - 1).isLetter() || text.at(i - 1).isDigit()))
            --i;
        return i;
    };
    const auto skipBlanks = [&text](qsizetype i) {
        while (i > 0 && text.at(i - 1).isSpace())
            --i;
        return i;
    };
    const qsizetype start = skipBack(index);
    const qsizetype beforeEnd = skipBlanks(start);
    const QString before = wordEndingAt(text, beforeEnd);
    if (before.isEmpty())
        return false;
    const qsizetype beforeStart = beforeEnd - before.size();
    return ClosedWordClasses::isFrenchNounSlot(before, wordEndingAt(text, skipBlanks(beforeStart)));
}

// Whether the French word list's entry of `word` (as written or in lower
// case) has a verb sense.
bool listsVerbSense(const QString &word)
{
    WikiDict *list = WikiDict::forLanguageWithFrench(QStringLiteral("fr"));
    if (!list)
        return false;
    std::optional<WikiDict::Entry> entry = list->lookup(word);
    if (!entry || entry->senses.isEmpty())
        entry = list->lookup(word.toLower());
    return entry && std::any_of(entry->senses.cbegin(), entry->senses.cend(),
                                [](const WikiDict::Sense &s) { return s.pos == u"verb"; });
}

// Text folded for finding a word whatever its case, accents and apostrophe
// ("L’Été" finds "l'été"), with the offset in the original of each unit.
struct Folded
{
    QString text;
    QList<qsizetype> origin;
};

Folded fold(const QString &text)
{
    Folded f;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        QString piece = text.mid(i, width).normalized(QString::NormalizationForm_D);
        QString kept;
        for (QChar c : std::as_const(piece))
            if (c.category() != QChar::Mark_NonSpacing)
                kept += c == QChar(0x2019) ? QChar(u'\'') : c;
        kept = kept.toCaseFolded();
        for (QChar c : std::as_const(kept)) {
            f.text += c;
            f.origin << i;
        }
        i += width;
    }
    return f;
}

// Where the word stands in the text: as written, else case, accents and
// apostrophe aside.
std::optional<qsizetype> findWord(const QString &text, const QString &word)
{
    const qsizetype exact = text.indexOf(word);
    if (exact >= 0)
        return exact;
    const Folded t = fold(text);
    const Folded w = fold(word);
    if (w.text.isEmpty())
        return std::nullopt;
    const qsizetype at = t.text.indexOf(w.text);
    if (at < 0)
        return std::nullopt;
    return t.origin[at];
}

} // namespace

QString HoverLookup::lemmaLine(const WikiDict::Sense &sense, const QString &lemma)
{
    if (sense.pos.isEmpty())
        return QStringLiteral("→ ") + lemma + kDash + sense.glosses;
    return QStringLiteral("→ ") + lemma + QStringLiteral(" · ") + label(sense.pos) + kDash + sense.glosses;
}

std::optional<HoverResult> HoverLookup::wordListResult(const QString &word, const QString &lang, const QString &text,
                                                       qsizetype index, const Snapshot &snapshot)
{
    WikiDict *dict = WikiDict::forLanguageWithFrench(lang);
    if (!dict)
        return std::nullopt;
    QString shown = word;
    // An entry without senses says nothing: the lower-case word may
    // ("Monsieur" at the start of a sentence).
    const auto withSenses = [](std::optional<WikiDict::Entry> e) {
        return e && !e->senses.isEmpty() ? e : std::nullopt;
    };
    std::optional<WikiDict::Entry> entry = withSenses(dict->lookup(word));
    if (!entry)
        entry = withSenses(dict->lookup(word.toLower()));
    if (!entry && lang == u"ja" && index >= 0 && index < text.size()) {
        if (auto m = dict->longestMatch(text.mid(index), 12)) {
            shown = m->first;
            entry = m->second;
        }
    }
    if (!entry)
        return std::nullopt;
    const auto services = HoverServices::get();
    const std::optional<Conjugation> conj =
        snapshot.conj ? conjugationOf(*services, lang, WordInSentence::placed(shown, text, index)) : std::nullopt;
    const QString sentence = sentenceRange(text, index);
    QStringList lines = senseLines(entry->senses);
    // « 3 livres de pommes »: a word counted as a pound, money or weight,
    // is the pound (la livre), whose sense leads the book's.
    const qsizetype sentenceStart = text.lastIndexOf(sentence, index);
    if (AmountTopic::namesPound(WordInSentence::placed(word, sentence, sentenceStart >= 0 ? index - sentenceStart : -1)))
        std::stable_partition(lines.begin(), lines.end(), AmountTopic::senseNamesPound);
    return HoverResult::word(shown, lang, ParsedDef{QString(), lines}, std::nullopt, conj, sentence);
}

std::optional<HoverResult> HoverLookup::dictionaryForm(const QString &text, qsizetype index, const QString &lang,
                                                       const Snapshot &snapshot)
{
    const QString sentence = sentenceRange(text, index);
    if (lang == u"th") {
        if (auto r = thaiRoute(text, index, sentence))
            return r;
    } else if (lang == u"ja") {
        if (auto r = japaneseRoute(text, index, sentence))
            return r;
    }

    // Reading the word.
    std::optional<ElisionSplit> split;
    QString word;
    if (lang == u"fr")
        split = splitElision(text, index);
    if (split) {
        word = split->onPrefix ? split->prefix : split->word;
    } else {
        const auto token = wordToken(text, index, lang);
        if (!token)
            return std::nullopt;
        word = *token;
    }
    // Dictionaries hold composed text; screens sometimes give decomposed accents.
    word = composedWord(word);
    if (word.isEmpty())
        return std::nullopt;
    const QString choice = snapshot.dicts.value(lang);
    // A capital the sentence gives its first word says nothing of the word
    // ("Mark your answers.", «Rose est une couleur.»): the word is looked
    // up, shown and kept in its dictionary case where the dictionary lists
    // it so; a name's capital stays. Its class is still judged on the word
    // as written, whose capital the taggers read ("March is cold."). So in
    // every language whose writing has capitals («Pies szczeka.», «Кошка
    // спит.»); the others never get here with a capital.
    QString headword = word;
    if (!split && word.size() > 1 && word.front().isUpper()
        && word.mid(1) == word.mid(1).toLower()) {
        const qsizetype start = text.lastIndexOf(word, index);
        const QString lower = word.toLower();
        const auto listed = [&] {
            if (AppleDict::lookup(lower, choice, lang) || AppleDict::definitionParts(lower, choice, lang))
                return true;
            WikiDict *list = WikiDict::forLanguageWithFrench(lang);
            const std::optional<WikiDict::Entry> entry = list ? list->lookup(lower) : std::nullopt;
            return entry && !entry->senses.isEmpty();
        };
        // A word alone (a heading, a sign, a name) has no sentence to give
        // it its capital.
        const bool alone = text.trimmed().size() == word.size();
        if (start >= 0 && start + word.size() > index && !alone && !SentenceCapital::marksName(text, start)
            && listed())
            headword = lower;
    }
    // The result keeps the word as read: its class and form are judged on
    // it, whatever entry shows.
    const auto asWritten = [&word](std::optional<HoverResult> r) {
        if (r && !r->isChinese())
            r->written = word;
        return r;
    };
    if (lang == u"ja") {
        if (auto r = wordListResult(word, lang, text, index, snapshot))
            return r;
    } else if (lang == u"pl") {
        return asWritten(polishResult(headword, text, index, snapshot));
    }

    const auto services = HoverServices::get();
    QString form = split && split->onPrefix ? split->full : headword;
    const bool clitic = split ? followsClitic(*split) : false;
    // The taggers judge the word where it was read, all of `within` (the
    // text or its sentence) around it.
    const auto placedIn = [&](const QString &within) {
        const qsizetype withinStart = text.lastIndexOf(within, index);
        if (withinStart < 0)
            return WordInSentence::first(word, within);
        const qsizetype local = index - withinStart;
        const qsizetype at = within.lastIndexOf(word, local);
        return WordInSentence::placed(word, within, at >= 0 && at + word.size() > local ? at : -1);
    };
    const WordInSentence inText = placedIn(text);

    // Finding the form: the infinitive behind a French verb form.
    std::optional<QString> infinitive;
    std::optional<WordTagger::LexicalClass> wordClass;
    if (lang == u"fr") {
        const WordInSentence inSentence = placedIn(sentence.isEmpty() ? text : sentence);
        if (services->frenchInfinitive)
            infinitive = services->frenchInfinitive(inSentence);
        if (services->tagger)
            wordClass = services->tagger->lexicalClass(inSentence, QStringLiteral("fr"));
        if (infinitive && *infinitive != word.toLower() && !followsDeterminer(text, index)) {
            if (wordClass == WordTagger::LexicalClass::Verb || clitic)
                form = *infinitive;
        }
    }

    // Looking up.
    std::optional<QString> html = AppleDict::lookup(form, choice, lang);
    std::optional<QString> definition;
    if (!html)
        definition = AppleDict::definitionParts(form, choice, lang);
    if (form != headword && !html && !definition) {
        html = AppleDict::lookup(headword, choice, lang);
        if (!html)
            definition = AppleDict::definitionParts(headword, choice, lang);
        form = headword;
    }
    // "a", "I", "it": where the sentence makes such a word an article or a
    // pronoun, an entry of nouns alone is another word's (the unit, the
    // element, the letter); the word shows no entry, as "the" does.
    if (lang == u"en" && html && services->tagger && onlyNounSenses(*html)) {
        using C = WordTagger::LexicalClass;
        const auto c = services->tagger->lexicalClass(placedIn(sentence.isEmpty() ? text : sentence), lang);
        if (c == C::Determiner || c == C::Pronoun)
            html.reset();
    }
    // The senses of the class the word has in its sentence lead, as its
    // badge says: "Mark your answers." shows mark's verb senses first.
    if (lang == u"en" && html && services->tagger) {
        const WordInSentence inSentence = placedIn(sentence.isEmpty() ? text : sentence);
        html = classGroupFirst(*html, services->tagger->lexicalClass(inSentence, lang));
    }
    std::optional<ParsedDef> def;
    bool toWordList = false;
    std::optional<QString> lemma;
    const auto differs = [&word](const std::optional<QString> &other) {
        return other && !other->isEmpty() && other->toLower() != word.toLower();
    };
    // The entry of another form of the word, in the chosen dictionary.
    const auto lookUp = [&](const QString &other) {
        if ((html = AppleDict::lookup(other, choice, lang))) {
            if (services->tagger)
                html = classGroupFirst(*html, services->tagger->lexicalClass(inText, lang));
        } else if (const auto d = AppleDict::definitionParts(other, choice, lang)) {
            def = DefFormat::parse(*d, form);
        }
        return html || def;
    };
    if (html) {
        // The entry as HTML; no parsed definition.
    } else if (definition) {
        def = DefFormat::parse(*definition, form);
    } else if (lang == u"fr" && AppleDict::frenchFunctionWords().contains(word.toLower())) {
        toWordList = true;
    } else {
        lemma = services->tagger ? services->tagger->lemma(inText, lang) : std::nullopt;
        toWordList = !differs(lemma) || !lookUp(*lemma);
    }
    if (toWordList) {
        // « Marche plus lentement », « je la porte »: where the sentence makes
        // the form a verb and its own entry holds no verb sense (marche: a
        // stair), the entry shown is its infinitive's, whose senses are the
        // verb's that the badge names.
        if (lang == u"fr" && wordClass == WordTagger::LexicalClass::Verb && differs(infinitive)
            && !followsDeterminer(text, index) && !listsVerbSense(headword)) {
            if (auto r = wordListResult(*infinitive, lang, text, index, snapshot))
                return asWritten(r);
        }
        if (auto r = wordListResult(headword, lang, text, index, snapshot))
            return asWritten(r);
        // A form the list lacks ("maisons"): the entry of its dictionary form.
        if (differs(lemma)) {
            if (auto r = wordListResult(*lemma, lang, text, index, snapshot))
                return asWritten(r);
        }
        // A form the tagger's word list holds as a word of its own
        // ("answered", "wanted": listed for their "un-" forms) names no other
        // form there, and of two verbs a form may belong to ("ouvrait":
        // ouvrer, ouvrir) it may name the one no dictionary holds: the verb
        // the conjugator reads it as.
        std::optional<QString> verb;
        if (lang == u"fr" && !followsDeterminer(text, index))
            verb = infinitive;
        else if (lang == u"en" && services->englishInfinitive)
            verb = services->englishInfinitive(inText);
        if (differs(verb) && verb != lemma && !lookUp(*verb)) {
            if (auto r = wordListResult(*verb, lang, text, index, snapshot))
                return asWritten(r);
        }
    }

    // Conjugation.
    std::optional<Conjugation> conj;
    if (snapshot.conj) {
        if (lang == u"fr" && infinitive && services->frenchConjugate) {
            const bool table = isFunctionWordClass(wordClass) ? (*infinitive == word.toLower() || clitic) : true;
            if (table)
                conj = services->frenchConjugate(*infinitive);
        } else if (lang == u"en") {
            conj = conjugationOf(*services, lang, inText);
        }
    }
    return asWritten(HoverResult::word(headword, lang, def, html, conj, sentence));
}

std::optional<HoverResult> HoverLookup::resultForWord(const QString &word, const QString &context,
                                                      const QString &lang, const CEDict &dict,
                                                      const Snapshot &snapshot)
{
    if (lang == u"zh") {
        const auto m = dict.longestMatch(word);
        if (!m)
            return std::nullopt;
        return HoverResult::chinese(m->word, m->entries, context);
    }
    const QString text = context.isEmpty() ? word : context;
    // A context that does not hold the word, even case and accents aside,
    // would give its first word instead: then the word is read alone.
    if (const auto index = findWord(text, word)) {
        if (auto r = dictionaryForm(text, *index, lang, snapshot))
            return r;
    }
    return dictionaryForm(word, 0, lang, snapshot);
}
