/*
 * Turns the plain text of a dictionary record into a headword, pronunciation, gender and senses,
 * and writes these out as flat text or as HTML. parse() trims blank lines, picks one of three
 * layouts from the first line or two, and hands the lines to that layout's reader. The readers
 * collect the senses first and clean braces and blanks from them afterwards. A record without a
 * known layout, a headword or a sense gives none, and DictdDictionaries then falls back to the raw
 * text.
 */
#include "dictdentry.h"

#include <QHash>
#include <QRegularExpression>

namespace {

using Sense = DictdEntry::Sense;

QString simplified(const QString &s)
{
    return s.simplified();
}

// "{body of water}" is a cross-reference in every dictd layout: the words
// stay, the braces go.
QString withoutBraces(QString s)
{
    s.remove(u'{');
    s.remove(u'}');
    return s;
}

// Splits at commas: "{a}, {body of water}, {a}" gives "a" and "body of water", as empty pieces and
// repeats are dropped.
QStringList listItems(const QString &inner)
{
    QStringList out;
    for (const QString &piece : inner.split(u',', Qt::SkipEmptyParts)) {
        const QString item = simplified(withoutBraces(piece));
        if (!item.isEmpty() && !out.contains(item))
            out << item;
    }
    return out;
}

// A sense keeps one list per label, in the order the labels first came: a second "[syn: ...]" adds
// its new words to the first list. Empty lists are not stored, so the writers never meet a label
// without words.
void addList(Sense &sense, const QString &label, const QStringList &items)
{
    if (items.isEmpty())
        return;
    for (auto &list : sense.lists) {
        if (list.first == label) {
            for (const QString &i : items) {
                if (!list.second.contains(i))
                    list.second << i;
            }
            return;
        }
    }
    sense.lists.append({label, items});
}

// Several spellings share one label so that addList() can merge them. The patterns of both callers
// admit only tags found in this table.
QString listLabel(const QString &tag)
{
    static const QHash<QString, QString> names = {
        {"syn", "synonyms"},     {"synonym", "synonyms"}, {"synonyms", "synonyms"}, {"ant", "antonyms"},
        {"antonym", "antonyms"}, {"antonyms", "antonyms"}, {"also", "see also"},     {"see", "see also"},
        {"see also", "see also"}};
    return names.value(tag.toLower().trimmed());
}

// Takes "[syn: {a}, {b}]" and its kind out of a WordNet sense.
void takeBracketLists(Sense &sense)
{
    static const QRegularExpression list(QStringLiteral(R"(\[(syn|ant|also|see also):\s*([^\]]*)\])"));
    QString text = sense.text;
    auto it = list.globalMatch(text);
    // Cuts are noted first and made from the back, so that removing one leaves the positions of
    // the earlier ones valid.
    QList<std::pair<qsizetype, qsizetype>> cuts;
    while (it.hasNext()) {
        const auto m = it.next();
        addList(sense, listLabel(m.captured(1)), listItems(m.captured(2)));
        cuts.append({m.capturedStart(), m.capturedLength()});
    }
    for (auto c = cuts.crbegin(); c != cuts.crend(); ++c)
        text.remove(c->first, c->second);
    sense.text = simplified(withoutBraces(text));
}

QString posName(const QString &code)
{
    static const QHash<QString, QString> names = {
        {"n", "noun"},          {"v", "verb"},           {"adj", "adjective"},      {"a", "adjective"},
        {"adv", "adverb"},      {"pron", "pronoun"},     {"prep", "preposition"},   {"conj", "conjunction"},
        {"interj", "exclamation"}, {"int", "exclamation"}, {"art", "determiner"},   {"det", "determiner"},
        {"vt", "verb"},         {"vi", "verb"},          {"v. t", "verb"},          {"v. i", "verb"}};
    // Dots are taken off the end only: "V. t." becomes the key "v. t", a verb. An unknown code
    // gives an empty name, which the writers treat as no label.
    QString key = code.trimmed().toLower();
    while (key.endsWith(u'.'))
        key.chop(1);
    return names.value(key);
}

// WordNet: the headword alone on the first line, then "n 1: gloss",
// "2: gloss" ... with continuation lines indented further.
std::optional<DictdEntry> parseWordNet(const QStringList &lines)
{
    static const QRegularExpression start(QStringLiteral(R"(^\s+(?:(n|v|adj|adv)\s+)?(\d+)?\s*:\s?(.*)$)"));
    DictdEntry e;
    e.headword = lines.first().trimmed();
    // Carried from sense to sense: after "n 1: gloss", the line "2: gloss" is a noun too.
    QString pos;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto m = start.match(lines[i]);
        // The pattern alone also fits an indented line that merely begins with a colon; a new
        // sense needs a part of speech or a number before it. Other lines continue the last sense.
        if (m.hasMatch() && (!m.captured(1).isEmpty() || !m.captured(2).isEmpty())) {
            if (!m.captured(1).isEmpty())
                pos = posName(m.captured(1));
            e.senses.append({pos, m.captured(3), {}, {}});
        } else if (!e.senses.isEmpty()) {
            e.senses.last().text += u' ' + lines[i].trimmed();
        }
    }
    for (Sense &s : e.senses) {
        // Done before the examples are split off: in 'gloss; "example" [syn: {a}]' the bracket
        // would otherwise end up in the note.
        takeBracketLists(s);
        // WordNet writes its examples after the gloss: 'gloss; "example"'.
        const qsizetype quote = s.text.indexOf(QStringLiteral("; \""));
        if (quote > 0) {
            // Skips the semicolon and the blank but keeps the quote mark, by which noteHtml()
            // knows examples: 'a liquid; "drink water"' leaves 'a liquid' and the note '"drink
            // water"'.
            s.notes.prepend(s.text.mid(quote + 2));
            s.text = s.text.left(quote);
        } else if (s.text.startsWith(u'"')) {
            s.notes.prepend(s.text);
            s.text.clear();
        }
    }
    return e;
}

bool isWordNet(const QStringList &lines)
{
    static const QRegularExpression first(QStringLiteral(R"(^\s+(n|v|adj|adv)\s+(\d+\s*)?:)"));
    return lines.size() > 1 && !lines.first().startsWith(u' ') && first.match(lines[1]).hasMatch();
}

// GCIDE: "Water \Wa"ter\ (pron), n. [etymology]" then numbered senses
// indented by three, each followed by its source line ("[1913 Webster]"),
// notes ("Note: ..."), quotations indented further and phrases ("{To water
// stock}, ..."), which belong to no sense.
bool isGcide(const QStringList &lines)
{
    static const QRegularExpression head(QStringLiteral(R"(^[^\s\\][^\\]*\s\\[^\\]+\\)"));
    return !lines.isEmpty() && head.match(lines.first()).hasMatch();
}

std::optional<DictdEntry> parseGcide(const QStringList &lines)
{
    static const QRegularExpression head(
        QStringLiteral(R"(^([^\\]*?)\s*\\[^\\]+\\\s*(?:\([^)]*\))?\s*,?\s*((?:(?:n|v|a|adv|pron|prep|conj|interj|t|i)\.\s*)*))"));
    static const QRegularExpression source(QStringLiteral(R"(^\s*\[[^\]]*\]\s*$)"));
    static const QRegularExpression numbered(QStringLiteral(R"(^ {3}(\d+)\.\s+(.*)$)"));
    static const QRegularExpression note(QStringLiteral(R"(^ {3}Note:\s*(.*)$)"));
    static const QRegularExpression syn(QStringLiteral(R"(^ {3}Syn(?:onyms)?:\s*(?:Syn\.\s*--\s*)?(.*)$)"));
    static const QRegularExpression phrase(QStringLiteral(R"(^ {3}\{)"));

    const auto m = head.match(lines.first());
    if (!m.hasMatch())
        return std::nullopt;
    DictdEntry e;
    e.headword = m.captured(1).trimmed();
    // Only the part before the first dot counts: "v. t." is looked up as "v". Every sense of the
    // record gets this part of speech.
    const QString pos = posName(m.captured(2).section(u'.', 0, 0));

    // The header runs on while its etymology bracket is open.
    int depth = 0;
    qsizetype i = 0;
    for (; i < lines.size(); ++i) {
        const QString &l = lines[i];
        // On the first line the count begins behind the matched head. A surplus "]" cannot take
        // the depth below zero; a bracket that never closes uses up all lines, so no sense is
        // found and parse() gives none.
        for (qsizetype k = (i == 0 ? m.capturedEnd() : 0); k < l.size(); ++k) {
            if (l[k] == u'[')
                ++depth;
            else if (l[k] == u']')
                depth = std::max(0, depth - 1);
        }
        if (depth == 0)
            break;
    }

    // Says which text an unmarked line continues. A blank line resets it to None, and once a sense
    // exists unmarked lines are then dropped, which keeps separate quotations out.
    enum class Target { None, Text, Note, Synonyms, Skip };
    Target target = Target::None;
    bool inPhrases = false; // the phrases close the entry; their notes are no sense's
    QString synonyms;
    for (++i; i < lines.size(); ++i) {
        const QString &l = lines[i];
        if (l.trimmed().isEmpty()) {
            target = Target::None;
            continue;
        }
        // A source line is dropped without touching `target`, so it does not end the text it
        // stands in.
        if (source.match(l).hasMatch())
            continue;
        // Tested before inPhrases, because a numbered sense is the one thing that ends the
        // phrases.
        if (const auto n = numbered.match(l); n.hasMatch()) {
            e.senses.append({pos, n.captured(2), {}, {}});
            target = Target::Text;
            inPhrases = false;
        } else if (inPhrases) {
            continue;
        } else if (const auto t = note.match(l); t.hasMatch()) {
            // A note ahead of any sense gets a sense without text to hold it; parse() keeps that
            // one because its notes are not empty.
            if (e.senses.isEmpty())
                e.senses.append({pos, QString(), {}, {}});
            e.senses.last().notes << t.captured(1);
            target = Target::Note;
        } else if (const auto s = syn.match(l); s.hasMatch()) {
            // Collected over the whole record and split into items at the end, so a wrapped item
            // comes out whole. The first sense gets them, whichever sense they stood under.
            synonyms += u' ' + s.captured(1);
            target = Target::Synonyms;
        } else if (phrase.match(l).hasMatch()) {
            target = Target::Skip;
            inPhrases = true;
        } else if (target == Target::None && e.senses.isEmpty()) {
            // A word with one sense: its text stands unnumbered.
            e.senses.append({pos, l.trimmed(), {}, {}});
            target = Target::Text;
        } else if (target == Target::Text) {
            e.senses.last().text += u' ' + l.trimmed();
        } else if (target == Target::Note) {
            e.senses.last().notes.last() += u' ' + l.trimmed();
        } else if (target == Target::Synonyms) {
            synonyms += u' ' + l.trimmed();
        }
        // Quotations and phrases (Target::None, Target::Skip) are left out.
    }
    for (Sense &s : e.senses) {
        s.text = simplified(withoutBraces(s.text));
        for (QString &n : s.notes)
            n = simplified(withoutBraces(n));
    }
    if (!e.senses.isEmpty())
        addList(e.senses.first(), QStringLiteral("synonyms"), listItems(synonyms));
    return e;
}

// FreeDict: "word /pron/ <n, fem>", then the senses, numbered "1. ..." when
// there are several. A sense's first line holds the translations, further
// lines explain them. Some editions leave the next sense's number at the
// end of a line (" 2.") or alone on one: those are dropped.
bool isFreeDict(const QStringList &lines)
{
    static const QRegularExpression head(QStringLiteral(R"(^\S.*?(\s/[^/]+/|\s<[^>]+>)\s*$)"));
    return lines.size() > 1 && head.match(lines.first()).hasMatch();
}

std::optional<DictdEntry> parseFreeDict(const QStringList &lines)
{
    static const QRegularExpression pron(QStringLiteral(R"(\s(/[^/]+/))"));
    static const QRegularExpression gram(QStringLiteral(R"(<([^>]*)>)"));
    static const QRegularExpression numbered(QStringLiteral(R"(^(\d+)\.\s+(.*)$)"));
    static const QRegularExpression loneNumber(QStringLiteral(R"(^\s*\d+\.\s*$)"));
    static const QRegularExpression trailingNumber(QStringLiteral(R"(\s+\d+\.\s*$)"));
    static const QRegularExpression list(QStringLiteral(R"(^(see|see also|synonyms?|antonyms?):\s*(.*)$)"),
                                         QRegularExpression::CaseInsensitiveOption);

    DictdEntry e;
    const QString first = lines.first();
    // The headword ends where the earlier of the two marks begins: in "eau /o/ <n, fem>" that is
    // 3, so the headword is "eau", the gender feminine and the part of speech noun.
    qsizetype end = first.size();
    if (const auto p = pron.match(first); p.hasMatch()) {
        e.pronunciation = p.captured(1);
        end = std::min(end, p.capturedStart());
    }
    QString pos;
    if (const auto g = gram.match(first); g.hasMatch()) {
        end = std::min(end, g.capturedStart());
        for (const QString &part : g.captured(1).split(u',', Qt::SkipEmptyParts)) {
            // The first part with a known name sets the part of speech; posName() gives an empty
            // string for others, so the search goes on.
            const QString p = part.trimmed();
            if (p == u"fem")
                e.gender = QStringLiteral("feminine");
            else if (p == u"masc")
                e.gender = QStringLiteral("masculine");
            else if (pos.isEmpty())
                pos = posName(p);
        }
    }
    e.headword = first.left(end).trimmed();

    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString l = lines[i];
        if (l.trimmed().isEmpty() || loneNumber.match(l).hasMatch())
            continue;
        l.remove(trailingNumber);
        l = l.trimmed();
        if (const auto n = numbered.match(l); n.hasMatch()) {
            e.senses.append({pos, n.captured(2), {}, {}});
            continue;
        }
        // A list line needs a sense to belong to; before the first one it falls through and
        // becomes that sense's text.
        if (const auto x = list.match(l); x.hasMatch() && !e.senses.isEmpty()) {
            addList(e.senses.last(), listLabel(x.captured(1)), listItems(x.captured(2)));
            continue;
        }
        if (e.senses.isEmpty())
            e.senses.append({pos, l, {}, {}});
        else
            e.senses.last().notes << l;
    }
    for (Sense &s : e.senses) {
        s.text = simplified(withoutBraces(s.text));
        for (QString &n : s.notes)
            n = simplified(withoutBraces(n));
    }
    return e;
}

bool endsSentence(const QString &s)
{
    static const QString marks = QStringLiteral(".;:)]»|!?");
    // The empty check must come first, as back() may not be called on an empty string.
    return !s.isEmpty() && marks.contains(s.back());
}

QString escaped(const QString &s)
{
    return s.toHtmlEscaped();
}

// A note of quoted usage examples ('"ex one"; "ex two"', as WordNet writes
// them): each example's words in italics, as a dictionary sets its examples,
// with the quotes and what stands between them upright. Other notes as they are.
QString noteHtml(const QString &note)
{
    if (!note.startsWith(u'"'))
        return escaped(note);
    // Quote marks are looked for in the raw text and each piece is escaped afterwards, since
    // escaping turns a quote mark into an entity.
    QString out;
    qsizetype from = 0;
    while (from < note.size()) {
        const qsizetype open = note.indexOf(u'"', from);
        const qsizetype close = open < 0 ? -1 : note.indexOf(u'"', open + 1);
        if (close < 0) {
            out += escaped(note.mid(from));
            break;
        }
        out += escaped(note.mid(from, open + 1 - from)) + QStringLiteral("<i>")
            + escaped(note.mid(open + 1, close - open - 1)) + QStringLiteral("</i>") + escaped(QStringLiteral("\""));
        from = close + 1;
    }
    return out;
}

} // namespace

std::optional<DictdEntry> DictdEntry::parse(const QString &record)
{
    QString text = record;
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    // The layout tests look at the first and second line, so blank lines ahead would hide the
    // layout.
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    std::optional<DictdEntry> e;
    // The first test that fits decides; no other layout is tried if its reader finds nothing.
    if (isWordNet(lines))
        e = parseWordNet(lines);
    else if (isGcide(lines))
        e = parseGcide(lines);
    else if (isFreeDict(lines))
        e = parseFreeDict(lines);
    if (!e || e->headword.isEmpty())
        return std::nullopt;
    // A sense that holds word lists but neither text nor notes goes too.
    e->senses.removeIf([](const Sense &s) { return s.text.isEmpty() && s.notes.isEmpty(); });
    if (e->senses.isEmpty())
        return std::nullopt;
    return e;
}

// Joins the records of one word: the headword and gender of the first stay. Added senses with the
// same part of speech as the last one continue its numbering.
void DictdEntry::append(const DictdEntry &other)
{
    senses += other.senses;
    if (pronunciation.isEmpty())
        pronunciation = other.pronunciation;
}

QString DictdEntry::flatText() const
{
    // Numbers restart with each part of speech, and a sense ends with a
    // stop so that the next number reads as a number, not as text.
    QString out = headword;
    if (!pronunciation.isEmpty())
        out += u' ' + pronunciation;
    QString pos;
    int number = 0;
    // Two noun senses and a verb give "water noun 1 a liquid. 2 a sea verb 1 pour".
    for (qsizetype i = 0; i < senses.size(); ++i) {
        const Sense &s = senses[i];
        // The test for the first sense matters when it has no part of speech: it then equals the
        // empty `pos`, and the gender would be left out.
        if (i == 0 || s.pos != pos) {
            pos = s.pos;
            number = 0;
            if (!pos.isEmpty())
                out += u' ' + pos;
            if (i == 0 && !gender.isEmpty())
                out += u' ' + gender;
        }
        QString item = s.text;
        for (const QString &n : s.notes)
            item += (item.isEmpty() ? QString() : QStringLiteral(" • ")) + n;
        for (const auto &list : s.lists)
            item += QStringLiteral(" • ") + list.first + QStringLiteral(": ") + list.second.join(QStringLiteral(", "));
        const bool nextInGroup = i + 1 < senses.size() && senses[i + 1].pos == pos;
        if (nextInGroup && !endsSentence(item))
            item += u'.';
        out += u' ' + QString::number(++number) + u' ' + item;
    }
    return out;
}

QString DictdEntry::html() const
{
    QString out = QStringLiteral("<p><b>") + escaped(headword) + QStringLiteral("</b>");
    if (!pronunciation.isEmpty())
        out += u' ' + escaped(pronunciation);
    out += QStringLiteral("</p>");
    QString pos;
    bool open = false;
    for (qsizetype i = 0; i < senses.size(); ++i) {
        const Sense &s = senses[i];
        // The first sense must pass even without a part of speech, or its item would be written
        // with no list open.
        if (i == 0 || s.pos != pos) {
            if (open)
                out += QStringLiteral("</ol>");
            pos = s.pos;
            QString label = pos;
            if (i == 0 && !gender.isEmpty())
                label += (label.isEmpty() ? QString() : QStringLiteral(" ")) + gender;
            if (!label.isEmpty())
                out += QStringLiteral("<p><i>") + escaped(label) + QStringLiteral("</i></p>");
            out += QStringLiteral("<ol>");
            open = true;
        }
        // Text from the record is escaped piece by piece, so the tags in the result are those
        // written by this code.
        out += QStringLiteral("<li>") + escaped(s.text);
        for (const QString &n : s.notes)
            out += QStringLiteral("<br>") + noteHtml(n);
        for (const auto &list : s.lists)
            out += QStringLiteral("<br><small>") + escaped(list.first) + QStringLiteral(": ")
                + escaped(list.second.join(QStringLiteral(", "))) + QStringLiteral("</small>");
        out += QStringLiteral("</li>");
    }
    if (open)
        out += QStringLiteral("</ol>");
    return out;
}
