/*
 * Turns the running text of a dictionary entry into a header and a list of senses, then picks and
 * shortens senses for a brief view. parse strips side matter, lets headline split off the headword
 * and its grammar labels, and cuts the rest at sense numbers that pass a check of sequence and
 * context. essentials takes the result of parse and leans on the bracketed word class that parse
 * puts before a sense. Length limits count characters as Graphemes does, not code units.
 */
#include "defformat.h"

#include "appledict.h"
#include "graphemes.h"
#include "poslabel.h"
#include "trim.h"

#include <QRegularExpression>

namespace {

// Stands where a line began with a sense number, while the text is read
// (a private-use character, found in no dictionary text).
constexpr QChar kLineSense(u'\uE000');

bool isBlankOrBreak(QChar c)
{
    const char16_t u = c.unicode();
    return Trim::isBlank(c) || (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

int chars(const QString &s)
{
    return Graphemes::count(s);
}

// What follows the first n characters.
// At least n characters, counting no further than that.
bool hasAtLeast(const QString &s, int n)
{
    return Graphemes::leading(s, n).size() > n;
}

QString dropChars(const QString &s, int n)
{
    return s.mid(Graphemes::leading(s, n).last());
}

QStringList words(const QString &s)
{
    return s.split(u' ', Qt::SkipEmptyParts);
}

const QString kSuperscripts = QStringLiteral("¹²³⁴⁵⁶⁷⁸⁹⁰");

bool isSuperscript(QChar c)
{
    return kSuperscripts.contains(c);
}

bool startsWithAt(const QString &text, qsizetype at, const QString &what)
{
    return QStringView(text).mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0
        && at + what.size() <= text.size();
}

// The stretch of text a sense number takes: the sense before it stops at start, its own text
// begins at end.
struct Accepted
{
    qsizetype start;
    qsizetype end;
};

} // namespace

// Longest first matters to labelEnd, which takes the first label that fits: a short label would
// otherwise win over a longer one that it begins. The stable sort leaves equal lengths in their
// given order.
void sortByLengthDescending(QStringList &list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const QString &a, const QString &b) { return chars(a) > chars(b); });
}

const QSet<QString> &DefFormat::posWords()
{
    // "object]" is listed because splitHead looks at words cut at blanks, where "[no object]"
    // arrives as "[no" and "object]".
    static const QSet<QString> set = {
        "noun", "verb", "adjective", "adverb", "pronoun", "preposition", "conjunction", "exclamation",
        "determiner", "nom", "verbe", "adjectif", "adverbe", "pronom", "préposition", "conjonction",
        "interjection", "masculin", "féminin", "transitif", "intransitif", "pronominal", "invariable",
        "[no object]", "object]"};
    return set;
}

const QStringList &DefFormat::labels()
{
    static const QStringList list = [] {
        QStringList out;
        const auto add = [&out](const QString &label) {
            const QString l = label.toLower();
            if (!out.contains(l))
                out << l;
        };
        QStringList pos = posWords().values();
        pos.sort(); // a fixed order before the length sort
        for (const QString &w : pos) {
            if (!w.contains(u']'))
                add(w);
        }
        QStringList keys = PosLabel::table().keys();
        keys.sort();
        for (const QString &key : keys) {
            const PosLabel::Labels &l = PosLabel::table()[key];
            for (const QString &s : {key, l.french, l.english, l.simplified, l.traditional})
                add(s);
        }
        for (const char *s : {"transitive", "intransitive", "masculine", "feminine", "indirect", "impersonnel",
                              "impersonal", "abbreviation", "n. m.", "n. f.", "v. tr.", "v. intr.", "v. pron."})
            add(QString::fromUtf8(s));
        sortByLengthDescending(out);
        return out;
    }();
    return list;
}

const QStringList &DefFormat::sectionMarkers()
{
    // Matched with their capitals and leading blank, so an ordinary "origin" in a definition cuts
    // nothing.
    static const QStringList list = {" PHRASES", " PHRASAL VERBS", " DERIVATIVES", " ORIGIN", " USAGE",
                                     " DERIVATIVE", " ÉTYM.", " ÉTYMOLOGIE", " CONTR.", " HOM.", " ➙ CONTR",
                                     " SYNONYMS", " SYN."};
    return list;
}

ParsedDef DefFormat::parse(const QString &input, const QString &word)
{
    QString text = input;
    // A line of related words ("synonyms: foot, ft", as a system dictionary's
    // entry lists them under a sense) is no part of the definition: joined to
    // it, the cut at its colon would leave its label at the sense's end.
    static const QRegularExpression wordList(QStringLiteral(R"((?:^|\n)[ \t]*(?:synonyms|antonyms|see also): [^\n]*)"));
    text.remove(wordList);
    // A number that begins a line is a sense's, whatever ends the line
    // before it (an entry's list writes no stop after a sense): a mark the
    // number check below takes for a boundary, dropped from every piece.
    static const QRegularExpression lineSense(
        QStringLiteral(R"(\n(?=[ \t]*(?:[IVX]{1,4}\.?\s+)?\d{1,2}[\.\)]?\s))"));
    // Must run while the line breaks are still there. The break before "2 a unit" becomes blank,
    // mark, blank: the number can still match after a blank, and the mark is what the backward
    // check below meets first.
    text.replace(lineSense, QStringLiteral(" ") + kLineSense + u' ');
    text.replace(u'\n', u' ');
    for (const QString &marker : sectionMarkers()) {
        const qsizetype at = text.indexOf(marker);
        // Breaks are blanks by now, so a marker that opened a line matches too. With fewer than 21
        // characters before it, nothing is cut, as next to nothing of the entry would remain.
        if (at >= 0 && chars(text.left(at)) >= 21)
            text = text.left(at);
    }
    text = Trim::blanks(text);

    QString prefix;
    // Labels found by headline go to the header. Failing that, a text that opens with the word
    // just loses it, along with a short lower-case form after a comma: "beau, belle qui plaît"
    // becomes "qui plaît".
    if (const auto head = headline(text, word)) {
        prefix = head->first;
        text = head->second;
    } else if (text.toLower().startsWith(word.toLower())) {
        text = Trim::blanks(dropChars(text, chars(word)));
        static const QRegularExpression commaLabel(QStringLiteral("^,\\s*\\p{Ll}{1,6}(?=\\s)"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
        const auto m = commaLabel.match(text);
        if (m.hasMatch())
            text = Trim::blanks(text.mid(m.capturedEnd()));
    }

    // Compiled at each call, as cheap as the parse itself; results are the same.
    const QRegularExpression senseNumber(
        QStringLiteral(R"re((?:^|\s)(?:[IVX]{1,4}\.?\s+)?(\d{1,2})[\.\)]?\s+(?=[\p{L}(\[«“'"]))re"),
        QRegularExpression::UseUnicodePropertiesOption);
    if (!senseNumber.isValid())
        return {text, {}};

    static const QString boundaryMarks = QStringLiteral(".;:)]»|!?") + kLineSense;
    QList<Accepted> accepted;
    int expected = 1;
    auto it = senseNumber.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString digits = m.captured(1);
        if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const int number = digits.toInt();
        // What stands before the match, read backwards from it: copying the
        // whole prefix at every number would make long texts quadratic.
        qsizetype last = m.capturedStart() - 1;
        while (last >= 0 && Trim::isBlank(text.at(last)))
            --last;
        // A number counts only at the text's start, after a boundary mark or after a word class:
        // "noun 1 a limb" passes, while in "about 3 km" the word "about" rules the 3 out.
        if (last >= 0 && !boundaryMarks.contains(text.at(last))) {
            qsizetype first = text.lastIndexOf(u' ', last) + 1;
            if (first == 0) {
                while (first < last && Trim::isBlank(text.at(first)))
                    ++first;
            }
            if (!posWords().contains(text.mid(first, last + 1 - first).toLower()))
                continue;
        }
        // Numbers must run on from 1, so a stray 5 after sense 2 is passed over. A later 1 opens a
        // new series, as when verb senses follow the noun's, and 2 is awaited next.
        if (number == expected) {
            accepted.append({m.capturedStart(), m.capturedEnd()});
            ++expected;
        } else if (number == 1 && !accepted.isEmpty()) {
            accepted.append({m.capturedStart(), m.capturedEnd()});
            expected = 2;
        }
    }

    if (accepted.isEmpty()) {
        text = Trim::blanks(text.remove(kLineSense));
        QStringList pieces;
        for (const QString &p : text.split(QStringLiteral(" • "))) {
            const QString t = Trim::blanks(p);
            if (!t.isEmpty())
                pieces << t;
        }
        if (pieces.size() > 1)
            return {prefix, pieces};
        return {prefix, {text}};
    }

    ParsedDef out;
    const QString headPart = Trim::blanks(text.left(accepted.first().start).remove(kLineSense));
    const QString head = prefix.isEmpty() ? headPart
        : headPart.isEmpty()              ? prefix
                                          : prefix + u' ' + headPart;
    // A definition may stand before the first number; it becomes the first sense and leaves only
    // its label in the header.
    if (const auto split = splitHead(head)) {
        out.header = split->first;
        out.senses << split->second;
    } else {
        out.header = head;
    }

    // A word class at a sense's end belongs to the sense after it. For "dog noun 1 an animal. verb
    // 1 to follow" and the word "dog", the header is "noun", the first piece gives up "verb", and
    // the senses are "an animal." and "[verb] to follow".
    QString carried;
    for (qsizetype i = 0; i < accepted.size(); ++i) {
        const qsizetype from = accepted[i].end;
        const qsizetype to = i + 1 < accepted.size() ? accepted[i + 1].start : text.size();
        QString item = to > from ? text.mid(from, to - from) : QString();
        item = Trim::blanks(item.remove(kLineSense));
        // What follows these signs goes on lines of its own; clean keeps only the first line and
        // so leaves it out.
        item.replace(QStringLiteral(" • "), QStringLiteral("\n• "));
        item.replace(QStringLiteral(" ▸ "), QStringLiteral("\n▸ "));
        item.replace(QStringLiteral(" ▶"), QStringLiteral("\n▶"));

        QString label;
        const QStringList w = words(item);
        if (!w.isEmpty() && posWords().contains(w.last().toLower())) {
            label = w.last();
            item.chop(label.size());
            item = Trim::blanks(item);
        }
        if (!carried.isEmpty())
            item = u'[' + carried + QStringLiteral("] ") + item;
        carried = label;
        if (!item.isEmpty() && !isNoise(item))
            out.senses << item;
    }
    return out;
}

// Gives the words up to the first word class and the definition after them: "noun (plural feet)
// the lower part of the human leg" yields "noun" and "the lower part of the human leg", the
// bracket skipped.
std::optional<std::pair<QString, QString>> DefFormat::splitHead(const QString &head)
{
    const QStringList w = words(head);
    qsizetype at = -1;
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (posWords().contains(w[i].toLower())) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return std::nullopt;
    QString rest = w.mid(at + 1).join(u' ');
    if (rest.startsWith(u'(') && rest.contains(u')'))
        rest = Trim::blanks(rest.mid(rest.indexOf(u')') + 1));
    const qsizetype bar = rest.indexOf(QStringLiteral(" | "));
    if (bar >= 0) {
        rest = rest.left(bar);
        if (rest.contains(u' '))
            rest = rest.left(rest.lastIndexOf(u' '));
    }
    rest = Trim::blanks(rest);
    // Fewer than 25 characters, a single word, or a text ending in a label is taken for more
    // header, not for a definition.
    if (chars(rest) < 25 || !rest.contains(u' '))
        return std::nullopt;
    const QStringList restWords = words(rest);
    if (restWords.isEmpty() || labels().contains(restWords.last().toLower()))
        return std::nullopt;
    return std::pair{w.mid(0, at + 1).join(u' '), rest};
}

bool DefFormat::isNoise(const QString &item)
{
    const QString s = Trim::by(item, isBlankOrBreak);
    if (s.isEmpty())
        return true;
    for (const QChar c : {QChar(u'|'), QChar(u'\u02C8'), QChar(u'\u02CC'), QChar(u'/')}) {
        if (s.startsWith(c))
            return true;
    }
    const qsizetype bar = s.indexOf(QStringLiteral(" | "));
    if (bar < 0)
        return false;
    // One short word and a bar is a headword with its pronunciation, unless a later piece has four
    // words or more: "feet | fiːt |" is noise, "foot | the end of the leg" is not.
    const QString head = s.left(bar);
    if (chars(head) > 24 || head.contains(u' '))
        return false;
    const QStringList pieces = s.split(u'|', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (words(Trim::blanks(pieces[i])).size() >= 4)
            return false;
    }
    return true;
}

// Reads the headword, superscripts, an optional second form, an optional bracketed part and at
// least one label, moving pos along. Gives the label text and the rest, or nothing once a required
// step fails; parse then falls back on dropping the word.
std::optional<std::pair<QString, QString>> DefFormat::headline(const QString &text, const QString &word)
{
    if (word.isEmpty())
        return std::nullopt;
    const qsizetype size = text.size();
    const auto isBoundary = [](QChar c) { return c == u' ' || c == u',' || isSuperscript(c); };

    qsizetype pos = 0;
    // The boundary keeps the word "cat" from matching the start of "category".
    if (text.startsWith(word, Qt::CaseInsensitive) && (word.size() == size || isBoundary(text.at(word.size())))) {
        pos = word.size();
    } else {
        qsizetype end = 0;
        // Otherwise the first token may be a form that AppleDict matches to the word; a token of
        // one character or a word with a blank is refused.
        while (end < size && !isBoundary(text.at(end)))
            ++end;
        const QString token = text.left(end);
        if (!hasAtLeast(token, 2) || word.contains(u' ') || !AppleDict::headwordMatches(token, word))
            return std::nullopt;
        pos = end;
    }

    while (pos < size && isSuperscript(text.at(pos)))
        ++pos;

    QString extra;
    // In "beau, belle adjectif" the suffix is "belle", and the prefix becomes "beau, belle ·
    // adjectif". A suffix that is not one to six lower-case letters before a blank ends the
    // attempt; one that completeForm cannot join is merely left out.
    if (pos < size && text.at(pos) == u',') {
        const QString headword = Trim::by(text.left(pos), isSuperscript);
        ++pos;
        while (pos < size && text.at(pos) == u' ')
            ++pos;
        const qsizetype suffixStart = pos;
        while (pos < size && text.at(pos).isLetter())
            ++pos;
        const QString suffix = text.mid(suffixStart, pos - suffixStart);
        const bool lower = std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLower(); });
        if (suffix.isEmpty() || chars(suffix) > 6 || !lower || pos >= size || text.at(pos) != u' ')
            return std::nullopt;
        if (const auto full = completeForm(headword, suffix))
            extra = headword + QStringLiteral(", ") + *full;
    } else if (pos < size && text.at(pos) != u' ') {
        return std::nullopt;
    }

    while (pos < size && text.at(pos) == u' ')
        ++pos;
    // Set before the bracketed part is skipped, so that part stays in the label text.
    const qsizetype labelStart = pos;
    if (pos < size && (text.at(pos) == u'[' || text.at(pos) == u'|' || text.at(pos) == u'/')) {
        const QChar close = text.at(pos) == u'[' ? QChar(u']') : text.at(pos);
        const qsizetype closing = text.indexOf(close, pos + 1);
        if (closing >= 0) {
            pos = closing + 1;
            while (pos < size && text.at(pos) == u' ')
                ++pos;
        }
    }

    const auto end = labelEnd(text, pos);
    if (!end)
        return std::nullopt;
    const QString rest = Trim::by(text.mid(*end), [](QChar c) { return c == u' ' || c == u','; });
    if (rest.isEmpty())
        return std::nullopt;
    const QString labelText = Trim::blanks(text.mid(labelStart, *end - labelStart));
    const QString prefix = extra.isEmpty() ? labelText : extra + QStringLiteral(" · ") + labelText;
    return std::pair{prefix, rest};
}

// Follows a chain of labels from start, such as "nom masculin et féminin", and gives the end of
// the last one. A connector counts only when a label follows it: in "noun or thing" the end is
// right after "noun".
std::optional<qsizetype> DefFormat::labelEnd(const QString &text, qsizetype start)
{
    const qsizetype size = text.size();
    if (start >= size)
        return std::nullopt;
    static const QString followers = QStringLiteral(" ,.;:)");
    static const QStringList connectors = {"et ", "ou ", "and ", "or ", "& "};

    std::optional<qsizetype> result;
    qsizetype cur = start;
    while (true) {
        bool found = false;
        for (const QString &label : labels()) {
            if (!startsWithAt(text, cur, label))
                continue;
            const qsizetype after = cur + label.size();
            // Keeps "verb" from matching inside "verbose".
            if (after == size || followers.contains(text.at(after))) {
                result = after;
                found = true;
                break;
            }
        }
        if (!found)
            return result;
        qsizetype p = *result;
        while (p < size && (text.at(p) == u' ' || text.at(p) == u','))
            ++p;
        for (const QString &c : connectors) {
            if (startsWithAt(text, p, c)) {
                p += c.size();
                break;
            }
        }
        cur = p;
        if (cur >= size)
            return result;
    }
}

// Builds the full second form from its printed ending: "e" is added unless already there ("grand"
// gives "grande"), an ending of three characters or more that starts like the headword is a whole
// word ("belle" for "beau"), and others are grafted on.
std::optional<QString> DefFormat::completeForm(const QString &headword, const QString &suffix)
{
    if (suffix.isEmpty() || !hasAtLeast(headword, 2))
        return std::nullopt;
    if (suffix == u"e")
        return headword.endsWith(u'e') ? headword : headword + u'e';
    const QStringList h = Graphemes::characters(headword);
    const QStringList s = Graphemes::characters(suffix);
    if (s.size() >= 3 && AppleDict::fold(s[0] + s[1]) == AppleDict::fold(h[0] + h[1]))
        return suffix;
    const QString first = AppleDict::fold(s[0]);
    // Searched from the end, so the graft is at the last letter that folds like the ending's
    // first: "heureux" with "euse" keeps "heur" and gives "heureuse". A match at the first letter
    // would keep nothing of the headword and is refused.
    for (qsizetype i = h.size() - 1; i >= 0; --i) {
        if (AppleDict::fold(h[i]) != first)
            continue;
        if (i == 0)
            return std::nullopt;
        return h.mid(0, i).join(QString()) + suffix;
    }
    return std::nullopt;
}

namespace {

// The full stop of ". " that ends a sense's first sentence: not one inside
// brackets ("water (esp. cool, fresh water, e.g. drinking water)") nor one
// of an abbreviation ("approx. 3 km", "i.e. the"). -1 when none.
qsizetype sentenceEnd(const QString &s)
{
    static const QSet<QString> abbreviations{
        QStringLiteral("esp"),  QStringLiteral("e.g"),  QStringLiteral("i.e"),    QStringLiteral("etc"),
        QStringLiteral("lit"),  QStringLiteral("fig"),  QStringLiteral("cf"),     QStringLiteral("approx"),
        QStringLiteral("abbr"), QStringLiteral("usu"),  QStringLiteral("sb"),     QStringLiteral("sth"),
        QStringLiteral("vs"),   QStringLiteral("incl"), QStringLiteral("a.k.a"),  QStringLiteral("orig"),
        QStringLiteral("mr"),   QStringLiteral("mrs"),  QStringLiteral("dr"),     QStringLiteral("st"),
        QStringLiteral("no"),   QStringLiteral("ca"),   QStringLiteral("colloq"), QStringLiteral("pl")};
    int depth = 0;
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'(' || c == u'[' || c == u'（')
            ++depth;
        else if ((c == u')' || c == u']' || c == u'）') && depth > 0)
            --depth;
        if (c != u'.' || s.at(i + 1) != u' ' || depth > 0)
            continue;
        qsizetype from = i;
        while (from > 0 && (s.at(from - 1).isLetter() || s.at(from - 1) == u'.'))
            --from;
        const QString word = s.mid(from, i - from).toLower();
        // "etc." often ends its sentence: a quotation or a capital after it
        // starts the next one ("lakes, seas, etc. \"We will drink water.\"").
        const QChar next = i + 2 < s.size() ? s.at(i + 2) : QChar();
        if (!abbreviations.contains(word) || (word == u"etc" && !next.isLower()))
            return i;
    }
    return -1;
}

} // namespace

// Each cut works on what the one before left and needs enough text ahead of it: 9 characters for a
// marker, 16 for a sentence. "Law: a binding rule" keeps its colon, with 3 characters before it,
// while "a large vessel: it sails" becomes "a large vessel".
QString DefFormat::clean(const QString &item)
{
    QString s = Trim::by(item, isBlankOrBreak);
    const qsizetype nl = s.indexOf(u'\n');
    if (nl >= 0)
        s = s.left(nl);
    for (const char *marker : {": ", " ➙", " «", " | "}) {
        const qsizetype at = s.indexOf(QString::fromUtf8(marker));
        if (at >= 0 && chars(s.left(at)) >= 9)
            s = s.left(at);
    }
    const qsizetype stop = sentenceEnd(s);
    if (stop >= 0 && chars(s.left(stop)) >= 16)
        s = s.left(stop + 1);
    s = Trim::by(s, [](QChar c) { return c == u' ' || c == u';' || c == u','; });
    // Up to 150 characters pass whole; 151 or more become 150 and an ellipsis.
    if (chars(s) >= 151)
        s = Graphemes::firstCharacters(s, 150) + QStringLiteral("…");
    return s;
}

QStringList DefFormat::essentials(const ParsedDef &def)
{
    QStringList taken;
    for (qsizetype i = 0; i < def.senses.size(); ++i) {
        const QString &sense = def.senses[i];
        // Judged before cleaning, since clean may cut at the very bar that shows the noise:
        // "footballer | ˈfʊt |" would leave a plain "footballer".
        if (isNoise(sense))
            continue;
        // The first three places are taken, noise aside; later ones only with a bracket in front,
        // as parse puts a carried word class, and while fewer than six are taken.
        if (i >= 3 && (!sense.startsWith(u'[') || taken.size() >= 6))
            continue;
        taken << clean(sense);
    }
    QStringList out;
    for (const QString &s : taken) {
        if (!s.isEmpty() && !isNoise(s))
            out << s;
    }
    return out;
}
