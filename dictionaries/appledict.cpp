/*
 * Two lookup paths share the same choice of dictionary and the same spellings of a word. Both
 * start from the sorted list built once from the installed backend, settle on one dictionary by
 * exact name or by keyword, then try the word's variants in order and stop at the first that
 * yields text. One path reads separate records and ranks them by headword; the other takes a whole
 * text definition and checks its first word. Headwords are compared in folded form, loosely at
 * first and strictly for French function words.
 */
#include "appledict.h"

#include "graphemes.h"
#include "systemdictionaries.h"
#include "trim.h"

#include <QRegularExpression>

#include <algorithm>
#include <mutex>

namespace {

// Folding uses canonical decomposition, which leaves superscript digits as they are, so both kinds
// of digit are listed.
const QString kHomographChars = QStringLiteral("¹²³⁴⁵⁶⁷⁸⁹⁰0123456789 ");
const QStringList kMarkers = {QStringLiteral(" ▶"), QStringLiteral(" •"), QStringLiteral(" ■"), QStringLiteral(" ▸")};

} // namespace

QString AppleDict::fold(const QString &text)
{
    // Decomposing first splits an accented letter into its base and its mark, so dropping the
    // marks leaves the base: "É" ends as "e" and "й" as "и". The same step merges Japanese "が"
    // with "か".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out.toCaseFolded().normalized(QString::NormalizationForm_C);
}

QStringList AppleDict::keywords(const QString &lang)
{
    static const QHash<QString, QStringList> table = {
        // After the names of other desktops' dictionaries, those of the dictd
        // databases that Debian ships for English.
        {"fr", {"Le Robert", "Larousse", "langue française", "Dictionnaire français", "Français", "French"}},
        {"en", {"New Oxford American", "Oxford Dictionary of English", "Oxford American",
                "Collaborative International Dictionary of English", "WordNet"}},
        {"th", {"Thai", "ไทย"}},
        {"ja", {"ウィズダム", "Wisdom", "Japanese-English", "Japanese–English", "大辞林", "Daijirin", "Japanese", "日本語"}},
        {"ru", {"Russian-English", "Russian–English", "Oxford Russian", "Русско-английский", "Russian", "Русский",
                "Толковый"}},
        {"zh-Hans", {"现代汉语规范词典", "现代汉语", "规范词典", "Simplified Chinese"}},
        {"zh-Hant", {"五南國語活用辭典", "國語活用辭典", "國語辭典", "Traditional Chinese"}},
    };
    // An unlisted language gets an empty list, so dictionaryFor can then find nothing but an exact
    // preferred name.
    return table.value(lang);
}

const QList<AppleDict::D> &AppleDict::preload()
{
    // The first call fixes the list for the process, even when it is empty, so the backend has to
    // be installed before anything asks for a dictionary.
    static const QList<D> list = [] {
        QList<D> out;
        const auto backend = SystemDictionaries::installed();
        if (!backend)
            return out;
        for (const auto &d : backend->available()) {
            if (!d.name.isEmpty())
                out.append({d.name, d.id});
        }
        std::stable_sort(out.begin(), out.end(),
                         [](const D &a, const D &b) { return QString::localeAwareCompare(a.name, b.name) < 0; });
        return out;
    }();
    return list;
}

bool AppleDict::mentionsOtherLanguage(const QString &name)
{
    static const QStringList fragments = {
        "catal", "españ", "spanish", "deutsch", "german", "ital", "portug", "dutch", "nederl", "svensk", "swedish",
        "norsk", "dansk", "danish", "polsk", "polish", "türk", "turkish", "korean", "한국", "hindi", "arab",
        "hebrew", "vietnam", "indonesia", "suomi", "finnish", "greek", "ελλην", "čeština", "czech", "magyar",
        "român", "ukrain"};
    const QString lower = name.toLower();
    return std::any_of(fragments.begin(), fragments.end(), [&](const QString &f) { return lower.contains(f); });
}

std::optional<AppleDict::D> AppleDict::dictionaryFor(const QString &preferred, const QString &lang)
{
    const QList<D> &list = preload();
    // An exact name skips the filters below, so the user may choose a dictionary that the keywords
    // or the hyphen rule would pass over.
    if (!preferred.isEmpty()) {
        for (const D &d : list) {
            if (d.name == preferred)
                return d;
        }
    }
    static const QStringList hyphenAllowed = {"th", "ja", "ru"};
    // Keywords form the outer loop, so their order outranks the alphabetical order of names: for
    // "fr", "Larousse" is tried only when no name that passes the filters contains "Le Robert".
    for (const QString &keyword : keywords(lang)) {
        for (const D &d : list) {
            if (!d.name.contains(keyword, Qt::CaseInsensitive))
                continue;
            if (d.name.contains(QLatin1String("thesaurus"), Qt::CaseInsensitive))
                continue;
            // Japanese and Russian have keywords with a hyphen in them, such as "Russian-English",
            // which this rule would otherwise make useless.
            if (d.name.contains(u'-') && !hyphenAllowed.contains(lang))
                continue;
            if ((lang == u"fr" || lang == u"en") && mentionsOtherLanguage(d.name))
                continue;
            return d;
        }
    }
    return std::nullopt;
}

QStringList AppleDict::variants(const QString &word)
{
    QStringList out{word, word.toLower()};
    // "L'Arbre" gives "L'Arbre", "l'arbre", "Arbre" and "arbre", in that order. A word that ends
    // in an apostrophe adds nothing, as the rest is empty.
    for (QChar mark : {QChar(u'\''), QChar(u'\u2019')}) {
        const qsizetype at = word.lastIndexOf(mark);
        if (at < 0)
            continue;
        const QString rest = word.mid(at + 1);
        if (!rest.isEmpty())
            out << rest << rest.toLower();
    }
    out.removeDuplicates(); // keeps the first of each
    return out;
}

bool AppleDict::headwordMatches(const QString &headword, const QString &word)
{
    const QString a = fold(headword).trimmed();
    const QString b = fold(word);
    // Nothing to compare counts as a match, so a record or text with a blank headword is not
    // rejected here.
    if (a.isEmpty() || b.isEmpty())
        return true;
    if (a == b || a.contains(b) || b.contains(a))
        return true;
    // "cheval" and "chevaux" pass here on "che", though neither contains the other. Words under
    // three characters have to pass the test above.
    return Graphemes::count(a) >= 3 && Graphemes::count(b) >= 3
        && Graphemes::firstCharacters(a, 3) == Graphemes::firstCharacters(b, 3);
}

bool AppleDict::sameHeadword(const QString &a, const QString &b)
{
    const auto drop = [](QChar c) { return c.isSpace() || kHomographChars.contains(c); };
    return Trim::by(fold(a), drop) == Trim::by(fold(b), drop);
}

const QSet<QString> &AppleDict::frenchFunctionWords()
{
    static const QSet<QString> words = {
        "dans", "sans", "sous", "vers", "chez", "avec", "pour", "par", "sur", "entre", "contre", "depuis",
        "pendant", "après", "avant", "selon", "malgré", "parmi", "hors", "lors", "les", "des", "mes", "tes",
        "ses", "ces", "nos", "vos", "leurs", "aux", "du", "au", "nous", "vous", "ils", "elles", "eux", "lui",
        "leur", "dont", "plus", "moins", "très", "trop", "pas", "puis", "mais", "donc", "alors", "ainsi", "aussi",
        "assez", "jamais", "toujours", "tous", "toutes", "quelques", "plusieurs", "autres", "certains",
        "certaines", "parfois", "ailleurs", "lorsque", "puisque", "quand", "comme", "tandis", "et", "ou", "où",
        "ni", "si", "car", "or", "que", "qui", "quoi"};
    return words;
}

std::optional<QString> AppleDict::lookup(const QString &word, const QString &preferred, const QString &lang)
{
    const auto backend = SystemDictionaries::installed();
    if (!backend || !backend->canSearchRecords())
        return std::nullopt;
    const auto d = dictionaryFor(preferred, lang);
    if (!d)
        return std::nullopt;

    for (const QString &form : variants(word)) {
        const auto records = backend->records(d->ref, form);
        if (!records)
            continue;
        // A short function word can sit inside an unrelated headword: "dans" would accept "danse".
        // For these words a headword that is merely close is refused.
        const bool functionWord = lang == u"fr" && frenchFunctionWords().contains(form.toLower());
        QStringList exact;
        QStringList near;
        // At most six records are read, and k counts the skipped ones too, so a near match has to
        // be among the first two.
        for (qsizetype k = 0; k < records->size() && k < 6; ++k) {
            const auto &record = records->at(k);
            bool isExact = true;
            // A record without a headword cannot be checked and is ranked with the exact ones.
            if (record.headword) {
                const QString &h = *record.headword;
                if (!headwordMatches(h, form))
                    continue;
                if (!sameHeadword(h, form)) {
                    if (functionWord || k >= 2)
                        continue;
                    isExact = false;
                }
            }
            if (!record.text)
                continue;
            (isExact ? exact : near).append(*record.text);
        }
        // Near matches serve only when this form has no exact one. A form with either ends the
        // search, so a later variant is not tried for something better.
        const QStringList &chosen = exact.isEmpty() ? near : exact;
        if (!chosen.isEmpty())
            return chosen.mid(0, 2).join(QStringLiteral("<hr>"));
    }
    return std::nullopt;
}

std::optional<QString> AppleDict::textDefinition(const QString &form, const QString &name, const QString &lang)
{
    const auto backend = SystemDictionaries::installed();
    if (!backend)
        return std::nullopt;
    if (!name.isEmpty()) {
        for (const D &d : preload()) {
            if (d.name != name)
                continue;
            const auto text = backend->textDefinition(d.ref, form);
            // Missing text leaves the loop for the language test below, whereas a wrong headword
            // gives up at once.
            if (!text)
                break;
            static const QRegularExpression cut(QStringLiteral("[\\s|,]+"));
            const QStringList pieces = text->split(cut, Qt::SkipEmptyParts);
            // The first piece stands for the headword: "livre, nom" gives "livre". Blank text
            // gives an empty string, which the loose test accepts.
            const QString first = pieces.isEmpty() ? QString() : pieces.first();
            if (!headwordMatches(first, form))
                return std::nullopt;
            if (lang != u"fr" || !frenchFunctionWords().contains(form.toLower()))
                return text;
            return sameHeadword(first, form) ? text : std::nullopt;
        }
    }
    // Reached when no name was given, the name is not installed or its dictionary had no text.
    // With a language set, the search ends here; without one, the backend is asked with no
    // particular dictionary.
    if (lang.isEmpty())
        return backend->textDefinition(QString(), form);
    return std::nullopt;
}

std::optional<QString> AppleDict::definitionParts(const QString &word, const QString &preferred, const QString &lang)
{
    const auto d = dictionaryFor(preferred, lang);
    // When no dictionary fits, the preferred name is passed on although it matches none in the
    // list, so textDefinition can then answer only for an empty language.
    const QString name = d ? d->name : preferred;
    for (const QString &form : variants(word)) {
        if (const auto text = textDefinition(form, name, lang))
            return breakAtMarkers(*text);
    }
    return std::nullopt;
}

QString AppleDict::breakAtMarkers(const QString &text)
{
    QString out = text;
    // Each marker begins with a space, which the line break replaces: "a ▶ b" becomes "a" and, on
    // the next line, "▶ b". A marker with no space before it stays in place.
    for (const QString &marker : kMarkers)
        out.replace(marker, u'\n' + marker.mid(1));
    return out;
}
