#include "quizgloss.h"

#include "cedict.h"
#include "cedictclean.h"
#include "graphemes.h"
#include "shownentry.h"

#include <QVarLengthArray>
#include <algorithm>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

const QStringList &QuizGloss::excludedWords()
{
    static const QStringList l{QStringLiteral("sex"),     QStringLiteral("vulgar"),    QStringLiteral("derog"),
                               QStringLiteral("slang"),   QStringLiteral("obscene"),   QStringLiteral("penis"),
                               QStringLiteral("vagina"),  QStringLiteral("genital"),   QStringLiteral("erotic"),
                               QStringLiteral("prostitut"), QStringLiteral("fuck"),   QStringLiteral("porn"),
                               QStringLiteral("bloodbath")};
    return l;
}

const QStringList &QuizGloss::referencePrefixes()
{
    // The dictionary's own conventions, lower-cased as they are matched
    // here, and classifier notes, which a tile never shows either.
    static const QStringList l = [] {
        QStringList out;
        for (const QString &p : CEDictClean::referencePrefixes())
            out << p.toLower();
        out << QStringLiteral("cl:");
        return out;
    }();
    return l;
}

namespace {

using Lowered = QVarLengthArray<char, 256>;

// A definition lower-cased into `out` when it is all ASCII, where lower
// case changes only A to Z; false (and `out` unusable) otherwise. Most
// dictionary definitions are, and the table build reads a hundred thousand.
template<typename Unit>
bool asciiLower(const Unit *text, qsizetype size, Lowered &out)
{
    out.resize(size);
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<char16_t>(text[i]);
        if (c >= 0x80)
            return false;
        out[i] = char(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
    }
    return true;
}

bool asciiLower(const QString &text, Lowered &out)
{
    return asciiLower(text.utf16(), text.size(), out);
}

// UTF-8 is ASCII exactly where its bytes are: read as unsigned.
bool asciiLower(QByteArrayView utf8, Lowered &out)
{
    return asciiLower(reinterpret_cast<const unsigned char *>(utf8.data()), utf8.size(), out);
}

std::string_view viewOf(const Lowered &text)
{
    return {text.constData(), size_t(text.size())};
}

// One of the ASCII lists above as bytes.
std::vector<std::string> asciiBytes(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &w : list)
        out.push_back(w.toStdString());
    return out;
}

// The excluded words as bytes, and the pairs of letters they start with:
// a definition is scanned once, and only where such a pair stands is a word
// compared.
struct ExcludedWords
{
    std::vector<std::string> words;
    std::bitset<65536> starts;

    ExcludedWords() : words(asciiBytes(QuizGloss::excludedWords()))
    {
        for (const std::string &w : words)
            starts.set(pairAt(w, 0));
    }
    static size_t pairAt(std::string_view text, size_t i)
    {
        return size_t(static_cast<unsigned char>(text[i])) << 8 | static_cast<unsigned char>(text[i + 1]);
    }
};

bool hasExcludedWord(std::string_view lower)
{
    static const ExcludedWords excluded;
    // Every excluded word has at least two letters.
    for (size_t i = 0; i + 1 < lower.size(); ++i) {
        if (!excluded.starts.test(ExcludedWords::pairAt(lower, i)))
            continue;
        for (const std::string &w : excluded.words)
            if (lower.substr(i, w.size()) == w)
                return true;
    }
    return false;
}

bool hasReferencePrefix(std::string_view lower)
{
    static const std::vector<std::string> prefixes = asciiBytes(QuizGloss::referencePrefixes());
    for (const std::string &p : prefixes)
        if (lower.substr(0, p.size()) == p)
            return true;
    return false;
}

// QChar::isSpace over ASCII, as QString::trimmed applies it.
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

bool QuizGloss::isExcluded(const QString &definition)
{
    Lowered ascii;
    if (asciiLower(definition, ascii))
        return hasExcludedWord(viewOf(ascii));
    const QString lower = definition.toLower();
    for (const QString &w : excludedWords())
        if (lower.contains(w))
            return true;
    return false;
}

bool QuizGloss::isReference(const QString &definition)
{
    Lowered ascii;
    if (asciiLower(definition, ascii))
        return hasReferencePrefix(viewOf(ascii));
    const QString lower = definition.toLower();
    for (const QString &p : referencePrefixes())
        if (lower.startsWith(p))
            return true;
    return false;
}

bool QuizGloss::isExcludedUtf8(QByteArrayView definition)
{
    Lowered ascii;
    if (asciiLower(definition, ascii))
        return hasExcludedWord(viewOf(ascii));
    return isExcluded(QString::fromUtf8(definition));
}

bool QuizGloss::isReferenceUtf8(QByteArrayView definition)
{
    Lowered ascii;
    if (asciiLower(definition, ascii))
        return hasReferencePrefix(viewOf(ascii));
    return isReference(QString::fromUtf8(definition));
}

QByteArray QuizGloss::shortGlossUtf8(QByteArrayView text, int max)
{
    qsizetype cut = text.size();
    for (const char c : {';', '/'})
        if (const qsizetype i = text.indexOf(c); i >= 0)
            cut = std::min(cut, i);
    QByteArrayView part = text.first(cut);
    // In ASCII without a carriage return (which may join a line feed), a
    // byte is a character: the text is built once, already cut.
    const bool plain = std::all_of(part.begin(), part.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != '\r';
    });
    if (!plain)
        return shortGloss(QString::fromUtf8(text), max).toUtf8();
    while (!part.isEmpty() && isAsciiSpace(part.front()))
        part = part.sliced(1);
    while (!part.isEmpty() && isAsciiSpace(part.back()))
        part.chop(1);
    if (part.size() <= max)
        return part.toByteArray();
    return part.first(std::max(max, 0)).toByteArray() + "…";
}

QString QuizGloss::shortGloss(const QString &text, int max)
{
    qsizetype cut = text.size();
    for (const QChar c : {QChar(u';'), QChar(u'/')})
        if (const qsizetype i = text.indexOf(c); i >= 0)
            cut = std::min(cut, i);
    const QString part = text.left(cut).trimmed();
    if (Graphemes::count(part) <= max)
        return part;
    return Graphemes::firstCharacters(part, max) + QStringLiteral("…");
}

QString QuizGloss::senseGloss(const QString &definition, int max)
{
    return shortGloss(CEDictClean::shownGloss(definition), max);
}

namespace {

// Whether the bubble's cleaning changes anything in a definition that a
// short gloss keeps: a note it removes or rewrites, a doubled blank, or a
// semicolon or comma at an end (cleaning trims them, a short gloss cuts at
// the first semicolon).
bool hasNotes(QByteArrayView d)
{
    // One pass: the table build asks this of every sound word's meaning.
    for (qsizetype i = 0; i < d.size(); ++i) {
        switch (d[i]) {
        case '[':
        case '|': return true;
        case ' ':
            if (i + 1 < d.size() && d[i + 1] == ' ')
                return true;
            break;
        case '(':
            if (d.sliced(i).startsWith("(bound form)"))
                return true;
            break;
        case 'T':
            if (d.sliced(i).startsWith("Taiwan pr."))
                return true;
            break;
        default: break;
        }
    }
    if (d.startsWith("CL:"))
        return true;
    QByteArrayView t = d;
    while (!t.isEmpty() && isAsciiSpace(t.front()))
        t = t.sliced(1);
    while (!t.isEmpty() && isAsciiSpace(t.back()))
        t.chop(1);
    return !t.isEmpty() && (t.front() == ';' || t.front() == ',' || t.back() == ';' || t.back() == ',');
}

} // namespace

QByteArray QuizGloss::senseGlossUtf8(QByteArrayView definition, int max)
{
    if (!hasNotes(definition))
        return shortGlossUtf8(definition, max);
    return senseGloss(QString::fromUtf8(definition), max).toUtf8();
}

QString QuizGloss::cleanGloss(const QString &word, const CEDict &dict, const QString &keptPinyin)
{
    // The meaning the word's bubble shows first: the dictionary lists 书's
    // book title before "book" and 和's old variant before "and", and a
    // learner hears the character of the common word.
    const EntryList entries = dict.lookup(word);
    const std::optional<ShownEntry::Shown> shown =
        ShownEntry::of(word, entries, ShownEntry::keptReading(entries, keptPinyin));
    return shown ? senseGloss(ShownEntry::meaning(*shown), 28) : QString();
}

QString QuizGloss::everydayGloss(const QString &word, const CEDict &dict)
{
    const std::optional<ShownEntry::Shown> shown = ShownEntry::of(word, dict.lookup(word));
    if (!shown)
        return {};
    const QString meaning = ShownEntry::meaning(*shown);
    static const QStringList marks{"(Cant.)", "(HK)", "(dialect)", "(archaic)", "(old)", "(literary)", "(Tw)",
                                   "(Taiwan)", "(slang)", "(Internet slang)", "(vulgar)"};
    if (meaning.isEmpty() || CEDictClean::isPointer(meaning) || isExcluded(meaning))
        return {};
    for (const QString &mark : marks)
        if (meaning.startsWith(mark))
            return {};
    return senseGloss(meaning, 28);
}

bool QuizGloss::allHan(const QString &text)
{
    for (const QString &c : Graphemes::characters(text))
        if (!CEDict::isHan(QStringView(c)))
            return false;
    return true;
}
