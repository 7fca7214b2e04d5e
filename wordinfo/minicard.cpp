/*
 * Fills a word card from the callbacks in MiniCardSources, choosing the path by the script of the
 * trimmed word. build() tests for Chinese first, then Thai, then Japanese and Russian, and leaves
 * the rest to otherLanguage(), so the order of those tests settles mixed words. Each callback is
 * checked before it is called, which lets a card be built from a partial set of sources.
 * installed() binds the callbacks to the program's shared dictionaries and services.
 */
#include "minicard.h"

#include "appledict.h"
#include "bilingual.h"
#include "cedict.h"
#include "cedictclean.h"
#include "cfdict.h"
#include "defformat.h"
#include "graphemes.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "loc.h"
#include "natureinfo.h"
#include "naturesources.h"
#include "phonetics.h"
#include "pinyin.h"
#include "settings.h"

namespace {

// Takes a full code point because the range from 0x20000 up needs two UTF-16 units; callers must
// pass scalars, not QChars.
bool isHan(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x20000 && c <= 0x2FA1F) ||
           (c >= 0xF900 && c <= 0xFAFF);
}
bool isKana(char32_t c)
{
    return c >= 0x3040 && c <= 0x30FF;
}
bool isThai(char32_t c)
{
    return c >= 0x0E00 && c <= 0x0E7F;
}
bool isCyrillic(char32_t c)
{
    return c >= 0x0400 && c <= 0x04FF;
}

QStringList blankPieces(const QString &text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

// A part of speech listed in posFrench() is passed to Loc::t as its French label; an unlisted one
// is passed as it stands.
QString senseLine(const QString &pos, const QString &glosses)
{
    const auto it = posFrench().constFind(pos);
    return Loc::t(it == posFrench().cend() ? pos : *it) + QStringLiteral(" — ") + glosses;
}

// Works for the Thai and the wiki entries alike, since it needs nothing but `pos` and `glosses`;
// senses after the third are dropped.
template<typename Sense>
QStringList senseLines(const QList<Sense> &senses)
{
    QStringList out;
    for (qsizetype i = 0; i < senses.size() && i < 3; ++i)
        out << senseLine(senses[i].pos, senses[i].glosses);
    return out;
}

// The values follow the declaration order of MiniCardData, so reordering its fields means changing
// this line too.
MiniCardData empty(const QString &w, const QString &lang)
{
    return MiniCardData{w, lang, QString(), std::nullopt, {}, false};
}

MiniCardData chineseWord(const QString &w, const QString &context, const MiniCardSources &s,
                         const std::optional<EntryList> &headword)
{
    EntryList entries;
    // build() has already looked the headword up, so it is reused. Without one, this is reached
    // for a single character, and the longest match is tried instead.
    if (headword)
        entries = *headword;
    else if (s.chinese->longestMatch) {
        if (const auto m = s.chinese->longestMatch(w))
            entries = m->second;
    }
    const QList<CleanEntry> readings = CEDictClean::cleanDefinitions(entries, 4);
    QStringList prons;
    for (qsizetype i = 0; i < readings.size() && i < 2; ++i)
        prons << Pinyin::marked(readings[i].pinyin);
    MiniCardData d = empty(w, QStringLiteral("zh"));
    d.pron = prons.join(QStringLiteral(" · "));
    const std::optional<QString> target = s.definitionLang ? s.definitionLang(QStringLiteral("zh")) : std::nullopt;
    // An unset target compares unequal to "fr". When this step adds nothing, for that reason or
    // because the French dictionary has no entry, the cleaned readings below supply the lines.
    if (target == u"fr" && s.frenchChinese) {
        const EntryList french = s.frenchChinese(w);
        for (qsizetype i = 0; i < french.size() && i < 2; ++i)
            d.lines << french[i].defs.mid(0, 4).join(QStringLiteral(" ; "));
    }
    if (d.lines.isEmpty()) {
        for (qsizetype i = 0; i < readings.size() && i < 2; ++i)
            d.lines << readings[i].defs.join(QStringLiteral(" ; "));
    }
    // The reading shown decides the part of speech.
    const QStringList glosses = NatureInfo::shownReading(entries).glosses;
    if (s.nature)
        d.nature = s.nature(w, context, QStringLiteral("zh"), glosses);
    return d;
}

// Cuts the phrase greedily from the left. If 你好 and 吗 are the longest matches, 你好吗 moves i from 0
// to 2 to 3 and gives two pieces, each with its definition line.
MiniCardData chinesePhrase(const QString &w, const MiniCardSources &s)
{
    const QStringList chars = Graphemes::characters(w);
    QStringList pieces;
    QStringList lines;
    qsizetype i = 0;
    while (i < chars.size()) {
        // Rebuilt from whole characters so that i counts what the reader sees, not UTF-16 units.
        const QString rest = chars.mid(i).join(QString());
        std::optional<std::pair<QString, EntryList>> m;
        if (s.chinese->longestMatch)
            m = s.chinese->longestMatch(rest);
        if (m && !m->first.isEmpty() && !m->second.isEmpty()) {
            const QList<CleanEntry> readings = CEDictClean::cleanDefinitions(m->second, 3);
            if (!readings.isEmpty()) {
                const QString pinyin = Pinyin::marked(readings.first().pinyin);
                pieces << pinyin;
                lines << m->first + QStringLiteral("  ") + pinyin + QStringLiteral(" — ") +
                             readings.first().defs.mid(0, 3).join(QStringLiteral(" ; "));
            } else {
                // A match whose entries clean down to nothing keeps its characters in the reading
                // but adds no definition line.
                pieces << m->first;
            }
            // The minimum of 1 guarantees progress; a step of 0 would loop forever.
            i += std::max(1, Graphemes::count(m->first));
            continue;
        }
        // An unmatched Han character stands for itself in the reading, while punctuation and Latin
        // letters are left out.
        if (isHan(Graphemes::firstScalar(chars[i])))
            pieces << chars[i];
        ++i;
    }
    MiniCardData d = empty(w, QStringLiteral("zh"));
    d.pron = pieces.join(u' ');
    // The cut to five applies to the definitions; the reading still covers the whole phrase.
    d.lines = lines.mid(0, 5);
    d.phrase = true;
    return d;
}

MiniCardData otherLanguage(const QString &w, const QString &context, const MiniCardSources &s)
{
    MiniCardData d = empty(w, QString());
    d.phrase = blankPieces(w).size() >= 2;
    const QString sentence = context.isEmpty() ? w : context;
    // The word itself is asked first. The sentence around it is consulted when the word does not
    // settle the language.
    std::optional<QString> lang = s.enOrFr ? s.enOrFr(w) : std::nullopt;
    d.lang = lang ? *lang : (s.frenchOrEnglish ? s.frenchOrEnglish(sentence) : QStringLiteral("en"));
    const std::optional<QString> lemma = s.lemma ? s.lemma(w, sentence, d.lang) : std::nullopt;
    std::optional<QString> ipa = s.ipa ? s.ipa(w, d.lang) : std::nullopt;
    // An inflected form without its own IPA borrows that of its lemma, so the reading shown may
    // belong to the base form.
    if (!ipa && lemma && s.ipa)
        ipa = s.ipa(*lemma, d.lang);
    d.pron = ipa.value_or(QString());
    if (s.nature)
        d.nature = s.nature(w, sentence, d.lang, {});
    // The first source that gives lines wins.
    if (const auto target = s.definitionLang ? s.definitionLang(d.lang) : std::nullopt; target && s.bilingual)
        d.lines = s.bilingual(w, d.lang, lemma, *target).mid(0, 3);
    if (d.lines.isEmpty() && s.systemDictionary) {
        // The word as written comes before its lemma, so a form with its own article is not
        // replaced by the base form's.
        QStringList candidates{w};
        if (lemma)
            candidates << *lemma;
        for (const QString &c : candidates) {
            d.lines = s.systemDictionary(c, d.lang).mid(0, 3);
            if (!d.lines.isEmpty())
                break;
        }
    }
    if (d.lines.isEmpty() && s.wordList) {
        // The lower-case form catches a word capitalised at the start of a sentence: "Maison" is
        // tried, then "maison", then the lemma. The first entry found ends the search, even if it
        // has no senses.
        QStringList candidates{w, w.toLower()};
        if (lemma)
            candidates << *lemma;
        for (const QString &c : candidates) {
            if (const auto e = s.wordList(d.lang, c, true)) {
                d.lines = senseLines(e->senses);
                break;
            }
        }
    }
    return d;
}

} // namespace

bool MiniCard::accepts(const QString &text)
{
    // A blank text has nothing to show; it would log "" as met again.
    if (text.trimmed().isEmpty())
        return false;
    int han = 0;
    // Counting over UCS-4 makes a Han character beyond U+FFFF count once instead of as two
    // surrogates.
    for (const char32_t c : text.toUcs4()) {
        if (isHan(c))
            ++han;
    }
    const int length = Graphemes::count(text);
    if (han > 0)
        return han < 7 && length < 9;
    return blankPieces(text).size() < 4 && length < 31;
}

MiniCardData MiniCardBuilder::build(const QString &word, const QString &context, const MiniCardSources &s)
{
    const QString w = word.trimmed();
    if (w.isEmpty())
        return empty(w, QStringLiteral("en"));
    const QList<uint> scalars = w.toUcs4();
    const char32_t first = scalars.first();
    // Kana anywhere marks the word as Japanese: 食べる starts with a Han character, but べ keeps it
    // out of the Chinese branch.
    bool anyKana = false;
    for (const uint c : scalars)
        anyKana = anyKana || isKana(c);
    if (isHan(first) && !anyKana && s.chinese) {
        const std::optional<EntryList> headword = s.chinese->headword ? s.chinese->headword(w) : std::nullopt;
        // A single character goes to chineseWord() even when it is no headword; longer text that
        // is no headword is cut up as a phrase.
        if (headword || Graphemes::count(w) < 2)
            return chineseWord(w, context, s, headword);
        return chinesePhrase(w, s);
    }
    if (isThai(first)) {
        const auto e = s.thai ? s.thai(w) : std::nullopt;
        if (!e)
            return empty(w, QStringLiteral("th"));
        MiniCardData d = empty(w, QStringLiteral("th"));
        d.pron = e->paiboon;
        d.lines = senseLines(e->senses);
        return d;
    }
    // A Han word without kana also arrives here when there is no Chinese source, and is then
    // looked up as Japanese.
    if (anyKana || isHan(first) || isCyrillic(first)) {
        const QString lang = isCyrillic(first) ? QStringLiteral("ru") : QStringLiteral("ja");
        if (!s.wordList)
            return empty(w, lang);
        std::optional<WikiDict::Entry> e = s.wordList(lang, w, false);
        // The second try serves capitalised Russian words; kana and Han have no case, so
        // lower-casing leaves them unchanged.
        if (!e)
            e = s.wordList(lang, w.toLower(), false);
        if (!e)
            return empty(w, lang);
        MiniCardData d = empty(w, lang);
        d.pron = e->ipa;
        d.lines = senseLines(e->senses);
        return d;
    }
    return otherLanguage(w, context, s);
}

MiniCardSources MiniCardSources::installed()
{
    MiniCardSources s;
    Chinese zh;
    // The lambdas capture nothing and fetch the shared objects at call time, so copies of the
    // sources stay cheap and own no dictionary.
    zh.headword = [](const QString &w) -> std::optional<EntryList> {
        const CEDict &dict = CEDict::shared();
        // No value means "not a headword", which is what sends build() to the phrase path; an
        // empty list would count as a found headword.
        if (!dict.loaded() || !dict.contains(w))
            return std::nullopt;
        return dict.lookup(w);
    };
    zh.longestMatch = [](const QString &text) -> std::optional<std::pair<QString, EntryList>> {
        const auto m = CEDict::shared().longestMatch(text);
        if (!m)
            return std::nullopt;
        return std::pair{m->word, m->entries};
    };
    s.chinese = zh;
    s.frenchChinese = [](const QString &w) { return CFDict::shared().lookup(w); };
    s.thai = [](const QString &w) { return ThaiDict::shared().lookup(w); };
    s.wordList = [](const QString &lang, const QString &w, bool withFrench) -> std::optional<WikiDict::Entry> {
        // Either factory may give a null pointer, which becomes "no entry".
        WikiDict *d = withFrench ? WikiDict::forLanguageWithFrench(lang) : WikiDict::forLanguage(lang);
        return d ? d->lookup(w) : std::nullopt;
    };
    s.enOrFr = [](const QString &w) { return HoverLookup::enOrFr(w); };
    s.frenchOrEnglish = [](const QString &sentence) {
        const auto services = HoverServices::get();
        if (services && services->recognizer) {
            const auto h = services->recognizer->hypotheses(
                sentence, {QStringLiteral("fr"), QStringLiteral("en")}, 1);
            // English is the default: a missing recognizer, no hypothesis or any first guess other
            // than French ends there.
            if (!h.isEmpty() && h.first().lang == u"fr")
                return QStringLiteral("fr");
        }
        return QStringLiteral("en");
    };
    s.lemma = [](const QString &w, const QString &sentence, const QString &lang) -> std::optional<QString> {
        const auto services = HoverServices::get();
        if (!services || !services->tagger)
            return std::nullopt;
        return services->tagger->lemma(w, sentence, lang);
    };
    s.ipa = [](const QString &w, const QString &lang) -> std::optional<QString> {
        // Made on the first call and kept for the life of the program, so the set is not rebuilt
        // for each word.
        static const Phonetics::Sources sources = Phonetics::Sources::installed();
        const auto line = Phonetics::lines(w, lang, QString(), sources);
        return line ? line->ipa : std::nullopt;
    };
    s.nature = [](const QString &w, const QString &sentence, const QString &lang,
                  const QStringList &glosses) -> std::optional<QString> {
        static const NatureSources sources = NatureSourcesInstalled::make();
        return NatureInfo::detect(w, sentence, lang, sources, QString(), glosses).nature;
    };
    s.bilingual = [](const QString &w, const QString &lang, const std::optional<QString> &lemma,
                     const QString &target) { return Bilingual::lookup(w, lang, lemma, target).lines; };
    s.systemDictionary = [](const QString &candidate, const QString &lang) -> QStringList {
        // French has its own dictionary setting; any other language code uses the English one.
        const QString preferred = lang == u"fr" ? Settings::shared().dictFR.get() : Settings::shared().dictEN.get();
        const auto text = AppleDict::definitionParts(candidate, preferred, lang);
        if (!text)
            return {};
        return DefFormat::essentials(DefFormat::parse(*text, candidate));
    };
    s.definitionLang = [](const QString &lang) { return Loc::definitionLang(lang); };
    return s;
}
