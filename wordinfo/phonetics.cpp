#include "phonetics.h"

#include "cedict.h"
#include "charscripts.h"
#include "closedwordclasses.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "pronlexicon.h"
#include "textcuts.h"
#include "transliteration.h"

#include <algorithm>
#include <QRegularExpression>
#include <QSet>

namespace {

bool hasIPAChar(const QString &s)
{
    static const QSet<char32_t> chars = [] {
        QSet<char32_t> set;
        for (char32_t c : U"ˈˌːəɛɔæʃʒθðŋɪʊʌɑɒɜɐʁɥøœɲʎçʔɾɹɨʉɯɤʂʐɕʑɟɡ\u0303ʲ")
            set.insert(c);
        return set;
    }();
    for (char32_t c : s.toUcs4())
        if (chars.contains(c))
            return true;
    return false;
}

QString trimBlanks(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && (s.at(a) == u' ' || s.at(a) == u'\t'))
        ++a;
    while (b > a && (s.at(b - 1) == u' ' || s.at(b - 1) == u'\t'))
        --b;
    return s.mid(a, b - a);
}

// Word-list IPA in square brackets is shown between slashes.
QString unwrap(const QString &ipa)
{
    if (ipa.startsWith(u'['))
        return u'/' + ipa.mid(1, ipa.size() - 2) + u'/';
    return ipa;
}

std::optional<QString> nonEmpty(const QString &s)
{
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}

std::optional<Phonetics::Line> finish(Phonetics::Line line)
{
    if (line.ipa && line.ipa->isEmpty())
        line.ipa.reset();
    if (!line.ipa && !line.kana && !line.roman)
        return std::nullopt;
    return line;
}

} // namespace

Phonetics::Sources Phonetics::Sources::installed()
{
    Sources s;
    s.englishIPA = [](const QString &w) { return PronLexicon::english().ipa(w); };
    s.englishReadings = [](const QString &w) { return PronLexicon::english().readings(w); };
    s.englishByClass = [](const QString &w) { return PronLexicon::englishHeteronyms().readings(w); };
    s.englishClass = [](const WordInSentence &w) -> std::optional<WordTagger::LexicalClass> {
        const auto services = HoverServices::get();
        if (!services->tagger)
            return std::nullopt;
        return services->tagger->lexicalClass(w, QStringLiteral("en"));
    };
    s.frenchIPA = [](const QString &w) { return PronLexicon::french().ipa(w); };
    s.wikiEntry = [](const QString &lang, const QString &w) -> std::optional<WikiDict::Entry> {
        if (WikiDict *d = WikiDict::forLanguage(lang))
            return d->lookup(w);
        return std::nullopt;
    };
    s.thaiEntry = [](const QString &w) { return ThaiDict::shared().lookup(w); };
    s.readings = [](const QString &w, const QString &lang) { return HoverLookup::readings(w, lang); };
    s.toLatin = [](const QString &t) { return Transliteration::toLatin(t); };
    return s;
}

std::optional<QString> Phonetics::looksLikeIPA(const QString &text)
{
    static const QList<QRegularExpression> patterns{
        QRegularExpression(QStringLiteral("\\|\\s*([^|\\n]{2,60}?)\\s*\\|")),
        QRegularExpression(QStringLiteral("\\[([^\\]\\n]{1,60})\\]")),
        QRegularExpression(QStringLiteral("/([^/\\n]{1,60})/")),
    };
    const QString head = text.left(400);
    for (const QRegularExpression &re : patterns) {
        if (!re.isValid())
            continue;
        auto it = re.globalMatch(head);
        while (it.hasNext()) {
            const QString candidate = trimBlanks(it.next().captured(1));
            if (hasIPAChar(candidate))
                return u'/' + candidate + u'/';
        }
    }
    return std::nullopt;
}

QString Phonetics::japaneseIPA(const QString &romaji, const QString &written)
{
    QString s = romaji.toLower();
    // A verb's own ending stays a vowel of its own: 思う is o-mo-u.
    QString verbEnding;
    const QList<QStringView> characters = TextCuts::characters(written);
    if (characters.size() >= 2 && characters.last() == u"う" && CEDict::isHan(characters.at(characters.size() - 2))
        && s.endsWith(u'u')) {
        s.chop(1);
        verbEnding = QStringLiteral("ɯ");
    }
    const char *doubled[][2] = {{"ou", "ō"}, {"oo", "ō"}, {"ei", "ē"}, {"ee", "ē"},
                                {"aa", "ā"}, {"ii", "ī"}, {"uu", "ū"}};
    for (const auto &r : doubled)
        s.replace(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
    const char *longVowels[][2] = {{"ā", "aː"}, {"ī", "iː"}, {"ū", "ɯː"}, {"ē", "eː"},
                                   {"ō", "oː"}, {"â", "aː"}, {"ô", "oː"}, {"û", "ɯː"}};
    for (const auto &r : longVowels)
        s.replace(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
    for (const char *d : {"kk", "ss", "tt", "pp", "cch", "ssh", "tch"}) {
        const QString from = QString::fromLatin1(d);
        s.replace(from, from.mid(1) + QStringLiteral("ˑ"));
    }
    const char *subs[][2] = {{"shi", "ɕi"}, {"chi", "tɕi"}, {"tsu", "tsɯ"}, {"fu", "ɸɯ"}, {"ji", "dʑi"},
                             {"sh", "ɕ"},   {"ch", "tɕ"},   {"j", "dʑ"},    {"hi", "çi"}, {"y", "j"},
                             {"r", "ɾ"},    {"u", "ɯ"},     {"g", "ɡ"},     {"n'", "ɴ"}};
    for (const auto &r : subs)
        s.replace(QString::fromUtf8(r[0]), QString::fromUtf8(r[1]));
    static const QRegularExpression beforeLabial(QStringLiteral("n(?=[pbm])"));
    static const QRegularExpression syllabicN(QStringLiteral("n(?![aeiouɯoː])"));
    s.replace(beforeLabial, QStringLiteral("m"));
    s.replace(syllabicN, QStringLiteral("ɴ"));
    s.replace(QStringLiteral("ˑ"), QStringLiteral("ː"));
    s.remove(u' ');
    return u'/' + s + verbEnding + u'/';
}

QString Phonetics::russianIPA(const QString &word)
{
    static const QHash<QChar, QString> letters = [] {
        QHash<QChar, QString> h;
        const char *rows[][2] = {{"а", "a"}, {"б", "b"}, {"в", "v"},  {"г", "ɡ"}, {"д", "d"},  {"ж", "ʐ"},
                                 {"з", "z"}, {"й", "j"}, {"к", "k"},  {"л", "l"}, {"м", "m"},  {"н", "n"},
                                 {"о", "o"}, {"п", "p"}, {"р", "r"},  {"с", "s"}, {"т", "t"},  {"у", "u"},
                                 {"ф", "f"}, {"х", "x"}, {"ц", "ts"}, {"ч", "tɕ"}, {"ш", "ʂ"}, {"щ", "ɕː"},
                                 {"ъ", ""},  {"ы", "ɨ"}, {"ь", "ʲ"},  {"э", "e"}};
        for (const auto &r : rows)
            h.insert(QString::fromUtf8(r[0]).at(0), QString::fromUtf8(r[1]));
        h.insert(QChar(0x0301), QString());
        return h;
    }();
    static const QHash<QChar, QString> iotated{{u'е', QStringLiteral("e")},
                                               {u'ё', QStringLiteral("o")},
                                               {u'ю', QStringLiteral("u")},
                                               {u'я', QStringLiteral("a")}};
    static const QHash<QChar, QString> devoiced{{u'б', QStringLiteral("p")}, {u'в', QStringLiteral("f")},
                                                {u'г', QStringLiteral("k")}, {u'д', QStringLiteral("t")},
                                                {u'ж', QStringLiteral("ʂ")}, {u'з', QStringLiteral("s")}};
    static const QString vowels = QStringLiteral("аеёиоуыэюя");
    const QString w = word.toLower();
    QString out;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QChar c = w.at(i);
        const std::optional<QChar> prev = i > 0 ? std::optional<QChar>(w.at(i - 1)) : std::nullopt;
        const bool last = i + 1 == w.size();
        if (const auto v = iotated.constFind(c); v != iotated.cend()) {
            const bool soft = prev && !vowels.contains(*prev) && *prev != u'ъ' && *prev != u'ь';
            out += (soft ? QStringLiteral("ʲ") : QStringLiteral("j")) + *v;
            continue;
        }
        if (c == u'и' && prev && !vowels.contains(*prev) && *prev != u'ж' && *prev != u'ш' && *prev != u'ц') {
            out += QStringLiteral("ʲi");
            continue;
        }
        if (last && devoiced.contains(c)) {
            out += devoiced.value(c);
            continue;
        }
        if (c == u'и')
            out += u'i';
        else if (const auto l = letters.constFind(c); l != letters.cend())
            out += *l;
        else
            out += c;
    }
    out.replace(QStringLiteral("ʲʲ"), QStringLiteral("ʲ"));
    return u'/' + out + u'/';
}

namespace {

QString unstressed(QString ipa)
{
    ipa.remove(QChar(0x02C8));
    ipa.remove(QChar(0x02CC));
    return ipa;
}

// Homographs whose class the class list does not tell apart: "lead" the
// metal is a noun of its own, read there as the verb (the readings without
// stress marks).
struct Homograph
{
    const char16_t *word;
    WordTagger::LexicalClass wordClass;
    const char16_t *ipa;
};
constexpr Homograph kHomographs[] = {
    {u"lead", WordTagger::LexicalClass::Verb, u"lid"},
    {u"lead", WordTagger::LexicalClass::Noun, u"lɛd"},
};

// Where the primary stress falls in a reading, counted in characters; -1
// for a reading without one (a weak form: "ðə").
qsizetype stressAt(const QString &ipa)
{
    return ipa.indexOf(QChar(0x02C8));
}

// The word before `word` in `sentence`, lower case; empty at its start. The
// occurrence that begins at `at`, else the first.
QString wordBefore(const QString &word, const QString &sentence, qsizetype at = -1)
{
    static const QRegularExpression words(QStringLiteral("[\\p{L}']+"));
    const QString lower = sentence.toLower().replace(QChar(0x2019), u'\'');
    const bool placed = WordInSentence::placed(word, sentence, at).at == at && at >= 0;
    QString previous;
    for (auto it = words.globalMatch(lower); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == word.toLower() && (!placed || m.capturedStart() == at))
            return previous;
        previous = m.captured(0);
    }
    return QString();
}

} // namespace

namespace {

// The French lexicon gives one reading a word, at times that of a use
// running text rarely has: "y" is the letter's name (/iɡʁɛk/) where a
// sentence has the pronoun /i/, "as" the ace (/as/) where it mostly has
// avoir's "tu as" /a/, unless a determiner makes it the noun.
std::optional<QString> frenchRunningReading(const QString &word, const QString &sentence, qsizetype at)
{
    const QString w = word.toLower();
    if (sentence.trimmed().compare(word, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    if (w == u"y")
        return QStringLiteral("i");
    if (w == u"as") {
        // « un as », « quel as », « un grand as »: the noun.
        const QString before = wordBefore(word, sentence, at);
        if (ClosedWordClasses::isFrenchDeterminer(before) || ClosedWordClasses::isFrenchInterrogativeDeterminer(before)
            || ClosedWordClasses::isFrenchPrenominalAdjective(before) || before == u"vrai")
            return std::nullopt;
        return QStringLiteral("a");
    }
    return std::nullopt;
}

// Whether the sentence names a past time ("yesterday", "two days ago",
// "last night"), which tells the tense of a verb that does not show it.
bool namesPastTime(const QString &sentence)
{
    static const QRegularExpression past(
        QStringLiteral("\\b(yesterday|ago|last (night|week|weekend|month|year|time|summer|winter|spring|autumn|fall))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return !sentence.isEmpty() && past.match(sentence).hasMatch();
}

// The class list's readings of an English word (Sources::englishByClass),
// or of the word its -s form is made on, with that ending ("records": the
// noun's /ˈɹɛkɚdz/, the verb's /ɹəˈkɔɹdz/) where the word's own readings
// hold both; empty for a word whose reading does not follow its class.
QStringList classReadings(const QString &word, const QStringList &readings, const Phonetics::Sources &src)
{
    if (!src.englishByClass)
        return {};
    const QString lower = word.toLower();
    if (const QStringList own = src.englishByClass(lower); own.size() == 2 || own.size() == 3)
        return own;
    if (!lower.endsWith(u's') || lower.size() < 3)
        return {};
    // An adjective has no -s form: the noun's and the verb's readings only.
    const QStringList base = src.englishByClass(lower.chopped(1)).mid(0, 2);
    if (base.size() != 2)
        return {};
    for (const QChar ending : {u'z', u's'}) {
        const QStringList formed{base[0] + ending, base[1] + ending};
        if (readings.contains(formed[0]) && readings.contains(formed[1]))
            return formed;
    }
    return {};
}

} // namespace

QStringList Phonetics::englishReadings(const QString &word, const QStringList &readings,
                                       std::optional<WordTagger::LexicalClass> wordClass, const QString &before,
                                       const QString &sentence, const QStringList &byClass)
{
    using C = WordTagger::LexicalClass;
    if (readings.size() <= 1)
        return readings;
    const QString lower = word.toLower();
    const auto reading = [&readings](const QString &plain) -> QString {
        for (const QString &r : readings)
            if (unstressed(r) == plain)
                return r;
        return QString();
    };
    // "read": the present after "to", a modal or "do", the participle after
    // "have" or "be"; a subject alone does not tell the tense.
    if (lower == u"read") {
        const QString present = reading(QStringLiteral("ɹid")), past = reading(QStringLiteral("ɹɛd"));
        if (!present.isEmpty() && !past.isEmpty()) {
            static const QStringList presentBefore = QStringLiteral(
                "to will would can could shall should may might must do does don't doesn't didn't did let's cannot "
                "won't can't")
                                                         .split(u' ');
            static const QStringList pastBefore = QStringLiteral(
                "have has had was were been is are be being i've you've we've they've he's she's")
                                                      .split(u' ');
            if (presentBefore.contains(before))
                return {present};
            if (pastBefore.contains(before) || namesPastTime(sentence))
                return {past};
            return {present, past};
        }
    }
    // "a record", "to record"; "the refuse", "to refuse": the class list's
    // reading of the class, each one once where the sentence does not tell.
    // An adjective is said as the noun unless the list gives it a reading
    // of its own ("content with it"), and so is an adverb of the same
    // spelling ("come close", "broadcast live").
    if (byClass.size() >= 2 && std::all_of(byClass.begin(), byClass.end(),
                                           [&readings](const QString &r) { return readings.contains(r); })) {
        const QString &adjective = byClass.size() > 2 ? byClass[2] : byClass[0];
        if (wordClass == C::Verb)
            return {byClass[1]};
        if (wordClass == C::Noun)
            return {byClass[0]};
        if (wordClass == C::Adjective || wordClass == C::Adverb)
            return {adjective};
        QStringList each;
        for (const QString &r : byClass)
            if (!each.contains(r))
                each << r;
        return each;
    }
    QStringList ofClass, all;
    for (const Homograph &h : kHomographs) {
        // The -s form says the same sound with its ending ("tears": the
        // noun's /tɪɹz/, the verb's /tɛɹz/).
        const QString base = QString::fromUtf16(h.word);
        QString r;
        if (lower == base)
            r = reading(QString::fromUtf16(h.ipa));
        else if (lower == base + u's')
            for (const QChar ending : {u'z', u's'})
                if (r.isEmpty())
                    r = reading(QString::fromUtf16(h.ipa) + ending);
        if (r.isEmpty())
            continue;
        all << r;
        if (wordClass == h.wordClass)
            ofClass << r;
    }
    if (all.size() > 1)
        return ofClass.isEmpty() ? all : ofClass;
    // "record", "present", "object": the noun and the adjective stressed on
    // the first syllable, the verb on a later one.
    qsizetype earliest = -1, latest = -1;
    for (qsizetype i = 0; i < readings.size(); ++i) {
        if (stressAt(readings[i]) < 0)
            continue;
        if (earliest < 0 || stressAt(readings[i]) < stressAt(readings[earliest]))
            earliest = i;
        if (latest < 0 || stressAt(readings[i]) > stressAt(readings[latest]))
            latest = i;
    }
    const bool stressPair = earliest >= 0 && stressAt(readings[earliest]) == 0 && stressAt(readings[latest]) > 0;
    if (!stressPair)
        return {readings.first()};
    if (wordClass == C::Noun || wordClass == C::Adjective)
        return {readings[earliest]};
    if (wordClass == C::Verb)
        return {readings[latest]};
    return {readings[earliest], readings[latest]};
}

std::optional<Phonetics::Line> Phonetics::lines(const QString &word, const QString &lang, const QString &text,
                                                const Sources &src, const QString &sentence, qsizetype at)
{
    Line line;
    if (lang == u"en" && src.englishReadings) {
        const QStringList readings = src.englishReadings(word);
        if (!readings.isEmpty()) {
            const std::optional<WordTagger::LexicalClass> c =
                src.englishClass && !sentence.isEmpty() ? src.englishClass(WordInSentence::placed(word, sentence, at))
                                                        : std::nullopt;
            QStringList shown;
            for (const QString &r : englishReadings(word, readings, c, wordBefore(word, sentence, at), sentence,
                                                    classReadings(word, readings, src)))
                shown << u'/' + r + u'/';
            line.ipa = shown.join(QStringLiteral(", "));
            return finish(line);
        }
    }
    if (lang == u"fr") {
        if (const std::optional<QString> ipa = frenchRunningReading(word, sentence, at)) {
            line.ipa = u'/' + *ipa + u'/';
            return finish(line);
        }
    }
    if (lang == u"en" || lang == u"fr") {
        const auto &lexicon = lang == u"en" ? src.englishIPA : src.frenchIPA;
        if (const std::optional<QString> ipa = lexicon ? lexicon(word) : std::nullopt)
            line.ipa = u'/' + *ipa + u'/';
        else
            line.ipa = looksLikeIPA(text);
        return finish(line);
    }
    if (lang == u"ja") {
        const std::optional<WikiDict::Entry> entry = src.wikiEntry ? src.wikiEntry(lang, word) : std::nullopt;
        const auto system = src.readings ? src.readings(word, QStringLiteral("ja")) : std::nullopt;
        // The line follows the kana shown: the word list's IPA is that of
        // its first reading (私 atashi, 人 jin), not always the one the
        // sentence has (わたし, ひと).
        if (system && !system->second.isEmpty()) {
            line.kana = nonEmpty(system->first);
            line.roman = system->second;
            line.ipa = japaneseIPA(system->second, word);
            line.approx = !entry;
            return finish(line);
        }
        if (entry && !entry->ipa.isEmpty()) {
            line.ipa = unwrap(entry->ipa);
            bool entryHasKana = false;
            for (qsizetype i = 0; i < entry->reading.size() && !entryHasKana; ++i)
                entryHasKana = isKana(QStringView(entry->reading).mid(i, 1));
            if (entryHasKana) {
                line.kana = entry->reading;
                line.roman = system ? std::optional<QString>(system->second) : std::nullopt;
            } else if (!system) {
                line.roman = nonEmpty(entry->reading);
            } else {
                line.kana = nonEmpty(system->first);
                line.roman = system->second;
            }
            return finish(line);
        }
        if (!system)
            return std::nullopt;
        line.kana = nonEmpty(system->first);
        line.roman = system->second;
        line.ipa = japaneseIPA(system->second);
        line.approx = true;
        return finish(line);
    }
    if (lang == u"ru") {
        const std::optional<WikiDict::Entry> entry =
            src.wikiEntry ? src.wikiEntry(lang, word.toLower()) : std::nullopt;
        const auto system = src.readings ? src.readings(word, QStringLiteral("ru")) : std::nullopt;
        line.roman = system ? std::optional<QString>(system->second) : std::nullopt;
        if (entry && !entry->ipa.isEmpty()) {
            line.ipa = unwrap(entry->ipa);
            line.kana = nonEmpty(entry->reading);
            return finish(line);
        }
        line.ipa = looksLikeIPA(text);
        if (!line.ipa) {
            line.ipa = russianIPA(word);
            line.approx = true;
        }
        return finish(line);
    }
    if (lang == u"th") {
        if (const std::optional<ThaiDict::Entry> entry = src.thaiEntry ? src.thaiEntry(word) : std::nullopt) {
            line.ipa = nonEmpty(entry->ipa);
            QStringList romans;
            for (const QString &r : {entry->paiboon, entry->rtgs})
                if (!r.isEmpty())
                    romans << r;
            if (!romans.isEmpty())
                line.roman = romans.join(QStringLiteral(" · "));
            return line; // a dictionary entry is returned even when empty
        }
        line.ipa = looksLikeIPA(text);
        if (src.toLatin) {
            const QString latin = src.toLatin(word);
            if (latin != word)
                line.roman = latin;
        }
        return finish(line);
    }
    line.ipa = looksLikeIPA(text);
    return finish(line);
}

std::optional<Phonetics::Line> Phonetics::linesAsRead(const QString &word, const QString &written, const QString &lang,
                                                      const QString &text, const Sources &src, const QString &sentence,
                                                      qsizetype at)
{
    if (!written.isEmpty() && written.compare(word, Qt::CaseInsensitive) != 0) {
        // The entry's text holds the entry's transcription, not the form's.
        const bool known = (lang == u"en" && src.englishReadings && !src.englishReadings(written).isEmpty())
                           || (lang == u"fr" && src.frenchIPA && src.frenchIPA(written));
        if (known)
            return lines(written, lang, QString(), src, sentence, at);
    }
    return lines(word, lang, text, src, sentence, at);
}
