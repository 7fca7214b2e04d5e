#include "placedetect.h"

#include "calendarnames.h"
#include "cedictclean.h"
#include "hoverservices.h"
#include "places.h"

#include <QStringList>

namespace {

const QStringList &placeHints()
{
    static const QStringList l = QString::fromUtf8(
                                     "city|town|village|region|province|country|capital|state of|county|river|island|"
                                     "prefecture|continent|municipality|district|mountain|lake|sea|ocean|peninsula|"
                                     "département|ville|région|pays|capitale|commune|fleuve|île|état d|montagne|océan|mer ")
                                     .split(u'|');
    return l;
}

// What a landmark's gloss calls it, each a whole word: a proper name the
// dictionary glosses "the Great Wall" or "Temple of Heaven" is a place to see.
const QStringList &landmarkHints()
{
    static const QStringList l = QStringLiteral("wall|palace|temple|pagoda|mausoleum|tomb|grottoes|gate|square|"
                                                "tower|bridge|museum|monument|canal|park|gardens|cathedral")
                                     .split(u'|');
    return l;
}

const QStringList &personHints()
{
    static const QStringList l = QString::fromUtf8("surname|given name|emperor|poet|dynasty|philosopher|writer|painter|"
                                                   "nom de famille|prénom|empereur|poète|dynastie")
                                     .split(u'|');
    return l;
}

// What a proper name's gloss calls it when it names no place: a language
// ("French (language)", "Japanese language") or a people, though the name is
// written with its capital as a country's is.
const QStringList &notPlaceHints()
{
    static const QStringList l = QString::fromUtf8("language|dialect|ethnic group|langue|dialecte|ethnie").split(u'|');
    return l;
}

bool isUpper(QChar c)
{
    return c.isUpper() || (c.toUpper() == c && c.toLower() != c);
}

bool anyOf(const QString &text, const QStringList &keywords)
{
    for (const QString &k : keywords)
        if (PlaceDetect::containsKeyword(text, k))
            return true;
    return false;
}

bool wordLetter(QChar c)
{
    const ushort u = c.unicode();
    return c.isLetter() && (u < 0x0250 || (u >= 0x0400 && u <= 0x04FF) || (u >= 0x1E00 && u <= 0x1EFF));
}

// Whether `text` holds one of `words` standing whole.
bool anyWholeWord(const QString &text, const QStringList &words)
{
    for (const QString &w : words)
        for (qsizetype at = text.indexOf(w); at >= 0; at = text.indexOf(w, at + 1)) {
            const qsizetype end = at + w.size();
            if ((at == 0 || !text.at(at - 1).isLetter()) && (end >= text.size() || !text.at(end).isLetter()))
                return true;
        }
    return false;
}

// Whether a gloss holds a word written with its capital, past the part of
// speech the bubble's gloss opens with ("nom — Tokyo").
bool namesWithCapital(const QString &gloss)
{
    const qsizetype dash = gloss.indexOf(QChar(0x2014));
    const QString meaning = dash >= 0 ? gloss.mid(dash + 1) : gloss;
    for (qsizetype i = 0; i < meaning.size(); ++i) {
        const QChar c = meaning.at(i);
        if (wordLetter(c) && isUpper(c) && (i == 0 || !meaning.at(i - 1).isLetter()))
            return true;
    }
    return false;
}

} // namespace

bool PlaceDetect::containsKeyword(const QString &text, const QString &keyword)
{
    if (keyword.isEmpty())
        return false;
    const bool atWordStart = wordLetter(keyword.front());
    for (qsizetype at = text.indexOf(keyword); at >= 0; at = text.indexOf(keyword, at + 1)) {
        if (!atWordStart || at == 0 || !text.at(at - 1).isLetter())
            return true;
    }
    return false;
}

bool PlaceDetect::isPlace(const QString &word, const QString &lang, const QString &gloss, const EntryList &entries,
                          const QString &sentence)
{
    // 安宁 "peaceful", 太平: a word whose common reading is the one shown
    // names no place, whatever town shares its characters.
    if (lang == u"zh" && commonReadingShown(entries))
        return false;
    if (lang != u"zh" && isCommonWordOpeningSentence(word, lang, sentence))
        return false;
    // "in March", "on Monday": a date, whatever town bears the name.
    if (lang != u"zh" && CalendarNames::isMonthOrDay(word, lang))
        return false;
    if (Places::shared().lookupCapitalized(word))
        return true;
    if (lang == u"zh") {
        for (const Entry &e : entries) {
            if (e.pinyin.isEmpty() || !isUpper(e.pinyin.front()))
                continue;
            const QString text = e.defs.join(QStringLiteral(" ; ")).toLower();
            if (anyOf(text, personHints()) || anyOf(text, notPlaceHints()))
                return false;
            if (anyOf(text, placeHints()) || anyWholeWord(text, landmarkHints()))
                return true;
            if (e.defs.isEmpty())
                return false;
            const QString &first = e.defs.first();
            return !first.isEmpty() && isUpper(first.front()) && first.toUcs4().size() < 31;
        }
        return false;
    }
    if (word.isEmpty())
        return false;
    const QChar first = word.front();
    if (!isUpper(first) && first.isLetter() && lang != u"th" && lang != u"ja")
        return false;
    // A script without capitals: the gloss's own capitals tell a name
    // ("Chugoku region") from a common noun ("foreign country", "one's
    // homeland").
    if ((lang == u"th" || lang == u"ja") && !namesWithCapital(gloss.left(400)))
        return false;
    const QString text = gloss.left(400).toLower();
    if (anyOf(text, personHints()) || anyOf(text, notPlaceHints()))
        return false;
    return anyOf(text, placeHints());
}

bool PlaceDetect::commonReadingShown(const EntryList &entries)
{
    const EntryList ordered = CEDictClean::commonReadingsFirst(entries);
    for (const Entry &e : ordered) {
        if (CEDictClean::isVariantOnly(e))
            continue;
        return !e.pinyin.isEmpty() && !isUpper(e.pinyin.front());
    }
    return false;
}

bool PlaceDetect::isCommonWordOpeningSentence(const QString &word, const QString &lang, const QString &sentence)
{
    if (word.size() < 2 || sentence.isEmpty() || !isUpper(word.front()))
        return false;
    const auto services = HoverServices::get();
    const std::function<bool(const QString &)> &lexicon =
        lang == u"en" ? services->englishLexiconHas : lang == u"fr" ? services->frenchLexiconHas : nullptr;
    if (!lexicon)
        return false;
    // The first occurrence standing whole; a sentence start has no letter
    // or digit before it but for an opening quote or bracket.
    qsizetype at = -1;
    for (qsizetype from = 0;;) {
        const qsizetype i = sentence.indexOf(word, from);
        if (i < 0)
            break;
        const qsizetype end = i + word.size();
        if ((i == 0 || !sentence.at(i - 1).isLetter()) && (end >= sentence.size() || !sentence.at(end).isLetter())) {
            at = i;
            break;
        }
        from = i + 1;
    }
    if (at < 0)
        return false;
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = sentence.at(i);
        if (c == u'.' || c == u'!' || c == u'?')
            break;
        if (c.isLetterOrNumber() || c == u',' || c == u';' || c == u':')
            return false; // inside the sentence: a capital there means a name
    }
    // "Orange County", "Reading Station": more of the name follows.
    qsizetype next = at + word.size();
    while (next < sentence.size() && sentence.at(next).isSpace())
        ++next;
    if (next < sentence.size() && isUpper(sentence.at(next)))
        return false;
    return lexicon(word.toLower());
}
