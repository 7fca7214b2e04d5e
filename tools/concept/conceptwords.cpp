/*
 * Writes the request for a line of related words and takes that line back out of the answer.
 * prompt() asks for the very marks that the parsers look for: « ; » between items, « = » before
 * the meaning, parentheses around the reading. extract() goes through the answer line by line,
 * gives 📚 lines to parseList() until one yields a word, and joins the other lines as the text.
 * parseList() cuts a line into items and parse() reads each one, dropping those it cannot read.
 */
#include "conceptwords.h"

#include "cedict.h"
#include "graphemes.h"
#include "loc.h"

#include <QRegularExpression>

namespace {

// Line breaks count as content here, so trimming stops at them.
bool isBlank(QChar c)
{
    return c.isSpace() && c != u'\n' && c != u'\r';
}

// Blanks and `chars` may be mixed at either end, so « mot » loses its quotes and inner spaces in
// one pass. Text made only of dropped characters gives an empty string.
QString trimmedOf(const QString &s, const QString &chars)
{
    qsizetype a = 0, b = s.size();
    const auto drop = [&](QChar c) { return isBlank(c) || chars.contains(c); };
    while (a < b && drop(s.at(a)))
        ++a;
    while (b > a && drop(s.at(b - 1)))
        --b;
    return s.mid(a, b - a);
}

QString trimBlanks(const QString &s)
{
    return trimmedOf(s, QString());
}

// The earliest position of any of `chars`, whatever their order in the list; -1 when none occurs.
qsizetype firstOf(const QString &s, std::initializer_list<char16_t> chars)
{
    qsizetype best = -1;
    for (const char16_t c : chars) {
        const qsizetype i = s.indexOf(QChar(c));
        if (i >= 0 && (best < 0 || i < best))
            best = i;
    }
    return best;
}

bool holdsHan(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if (CEDict::isHan(c))
            return true;
    return false;
}

} // namespace

ConceptWords::ScriptConverter ConceptWords::dictionaryConverter()
{
    return [](const QString &text, bool toTraditional) -> std::optional<QString> {
        // Whether the dictionary is loaded is asked at each conversion, so a converter may be made
        // before loading ends.
        const CEDict &dict = CEDict::shared();
        if (!dict.loaded())
            return std::nullopt;
        return dict.convertScript(text, toTraditional ? CEDict::Script::Traditional : CEDict::Script::Simplified);
    };
}

const QHash<QString, QString> &ConceptWords::languageNames()
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("zh"), QStringLiteral("chinois")}, {QStringLiteral("fr"), QStringLiteral("français")},
        {QStringLiteral("en"), QStringLiteral("anglais")}, {QStringLiteral("th"), QStringLiteral("thaï")},
        {QStringLiteral("ja"), QStringLiteral("japonais")}, {QStringLiteral("ru"), QStringLiteral("russe")},
        {QStringLiteral("pl"), QStringLiteral("polonais")},
    };
    return names;
}

QString ConceptWords::prompt(const QString &word, const QString &lang)
{
    // A code outside the table puts a generic phrase in the sentence instead of an empty name.
    const QString name = languageNames().value(lang, QStringLiteral("la langue du mot"));
    const QString reading = lang == u"zh"   ? QStringLiteral(" avec le pinyin entre parenthèses")
                            : lang == u"ja" ? QStringLiteral(" avec la lecture en kana entre parenthèses")
                                            : QString();
    const QString example = lang == u"zh"
        ? QStringLiteral("« 📚 回收 (huíshōu) = recycler ; 垃圾 (lājī) = déchets ; 再生紙 (zàishēngzhǐ) = papier recyclé »")
        : QStringLiteral("« 📚 mot = sens ; mot = sens ; mot = sens »");
    QString p = QStringLiteral("\nAjoute enfin une ligne qui commence par « 📚 » : 3 mots ou expressions en ") + name
                + QStringLiteral(", courants et utiles à apprendre, liés à ce concept (pas « ") + word
                + QStringLiteral(" » lui-même), chacun") + reading + QStringLiteral(" puis « = » et son sens court en ")
                + Loc::languageName() + QStringLiteral(", séparés par « ; » (ex. ") + example + QStringLiteral(").");
    if (lang == u"zh")
        p += QStringLiteral(" Écris-les dans la même écriture que « ") + word
             + QStringLiteral(" » (simplifié ou traditionnel).");
    return p;
}

std::optional<ConceptWord> ConceptWords::parse(const QString &item)
{
    const QString s = trimBlanks(item);
    if (s.isEmpty())
        return std::nullopt;
    // The first equals sign, plain or full-width, ends the word's side; later ones stay in the
    // meaning.
    const qsizetype eq = firstOf(s, {u'=', u'＝'});
    if (eq < 0)
        return std::nullopt;
    const QString left = trimBlanks(s.left(eq));
    const QString meaning = trimmedOf(s.mid(eq + 1), QStringLiteral(".。«»\"“”"));
    QString word = left, reading;
    // From "回收 (huíshōu) = recycler." come the word 回收, the reading huíshōu and the meaning
    // recycler. A missing closing parenthesis does no harm, since it is only trimmed off the end.
    if (const qsizetype p = firstOf(left, {u'(', u'（'}); p >= 0) {
        word = trimBlanks(left.left(p));
        reading = trimmedOf(left.mid(p + 1), QStringLiteral(")）"));
    }
    word = trimmedOf(word, QStringLiteral("«»\"“”"));
    // A missing reading is accepted, but not a missing word or meaning. The length limit turns
    // away whole sentences that happen to hold an equals sign.
    if (word.isEmpty() || Graphemes::count(word) > 30 || meaning.isEmpty())
        return std::nullopt;
    return ConceptWord{word, reading, meaning};
}

QList<ConceptWord> ConceptWords::parseList(const QString &text, int limit)
{
    QString s = trimBlanks(text);
    // Cuts a short lead-in such as "Mots liés :". When an equals sign comes before the colon, the
    // colon belongs to an item, as in "mot = sens : détail", and nothing is cut.
    if (const qsizetype colon = firstOf(s, {u':', u'：'}); colon >= 0) {
        const QString head = s.left(colon);
        if (Graphemes::count(head) <= 29 && !head.contains(u'=') && !head.contains(u'＝'))
            s = s.mid(colon + 1);
    }
    static const QRegularExpression separators(QStringLiteral("[;；|]"));
    QList<ConceptWord> out;
    for (const QString &item : s.split(separators)) {
        // Only items that parsed count towards the limit.
        if (out.size() >= limit)
            break;
        if (const std::optional<ConceptWord> w = parse(item))
            out << *w;
    }
    return out;
}

ConceptWords::Split ConceptWords::extract(const QString &answer, const QString &reference,
                                          const ScriptConverter &convert)
{
    Split out;
    QStringList textLines;
    bool found = false;
    for (const QString &line : answer.split(u'\n')) {
        // Bold marks are removed from this copy only, so a line that stays in the text keeps them.
        const QString t = trimBlanks(QString(line).remove(QStringLiteral("**")));
        if (!found && t.startsWith(QStringLiteral("📚"))) {
            const QList<ConceptWord> words = parseList(t.mid(QStringLiteral("📚").size()), 4);
            // A 📚 line without a readable word stays in the text, and a later one may still be
            // taken.
            if (!words.isEmpty()) {
                out.words = words;
                found = true;
                continue;
            }
        }
        textLines << line;
    }
    // The reference's script is found by converting it. 環境 changes when simplified, so it is
    // traditional and the words are made traditional; 环境 changes only the other way, so they are
    // made simplified. A reference that neither conversion changes tells nothing, and the words
    // stay as they came.
    if (!reference.isEmpty() && convert && holdsHan(reference) && !out.words.isEmpty()) {
        std::optional<bool> toTraditional;
        const std::optional<QString> simplified = convert(reference, false);
        if (simplified && *simplified != reference) {
            toTraditional = true;
        } else if (const std::optional<QString> traditional = convert(reference, true);
                   traditional && *traditional != reference) {
            toTraditional = false;
        }
        // A word that cannot be converted keeps its form.
        if (toTraditional)
            for (ConceptWord &w : out.words)
                if (const std::optional<QString> c = convert(w.word, *toTraditional))
                    w.word = *c;
    }
    out.text = textLines.join(u'\n').trimmed();
    return out;
}
