/*
 * Walks JSON text by recursive descent and yields positions instead of values. Each skipping
 * function takes an offset and returns the one just past what it read; where the text is not valid
 * the result is -1, which callers pass up at once. `skipValueAt` chooses by the first character,
 * and objects and arrays share `skipContainer`, whose callback reads one member or element and may
 * recurse. No state is kept between calls. `string` is the one place where text is decoded, from a
 * span checked earlier.
 */
#include "jsonskim.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace JsonSkim {

namespace {

// The functions below call one another again for each level of nesting, so this also bounds the
// stack they use.
constexpr int kDeepest = 1024; // as the JSON reader

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHex(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Returns `at` unchanged when no digit stands there, which is how `skipNumber` notices an empty
// run.
qsizetype skipDigits(QByteArrayView text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// Takes "-0.5e+3" but refuses "01", "1.", "1e" and a lone "-". What follows the number is left to
// the caller: of "12x" it passes "12", and `skipContainer` then refuses the "x".
qsizetype skipNumber(QByteArrayView text, qsizetype at)
{
    if (at < text.size() && text[at] == '-')
        ++at;
    const qsizetype digits = at;
    at = skipDigits(text, at);
    if (at == digits || (text[digits] == '0' && at - digits > 1)) // no leading zero
        return -1;
    if (at < text.size() && text[at] == '.') {
        const qsizetype fraction = ++at;
        if ((at = skipDigits(text, at)) == fraction)
            return -1;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const qsizetype exponent = at;
        if ((at = skipDigits(text, at)) == exponent)
            return -1;
    }
    return at;
}

// `at` must lie within the text, as `skipValueAt` has checked, for `sliced` requires it.
qsizetype skipWord(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    return text.sliced(at).startsWith(word) ? at + word.size() : -1;
}

qsizetype skipValueAt(QByteArrayView text, qsizetype at, int depth);

// The members or elements of the object or array opening at `at`, each
// handed to `item` at its start; past the closing bracket, or -1.
template<typename Item>
qsizetype skipContainer(QByteArrayView text, qsizetype at, char close, Item item)
{
    at = skipSpace(text, at + 1);
    // An empty container is accepted here, before the loop. After a comma the loop goes straight
    // to `item`, so in "[1,]" the bracket is read as a value and refused.
    if (at < text.size() && text[at] == close)
        return at + 1;
    while (at < text.size()) {
        at = item(at);
        if (at < 0)
            return -1;
        at = skipSpace(text, at);
        if (at >= text.size())
            return -1;
        if (text[at] == close)
            return at + 1;
        if (text[at] != ',')
            return -1;
        at = skipSpace(text, at + 1);
    }
    // Reached when the text ends right after the opening bracket or after a comma.
    return -1;
}

// `member` may be empty, as it is for nested objects, which are then checked without being
// reported. A callback thus sees the members of the outermost object alone.
qsizetype skipMembers(QByteArrayView text, qsizetype at, int depth,
                      const std::function<bool(Span, Span)> &member)
{
    if (at >= text.size() || text[at] != '{' || depth > kDeepest)
        return -1;
    return skipContainer(text, at, '}', [&](qsizetype name) -> qsizetype {
        const qsizetype nameEnd = skipString(text, name);
        if (nameEnd < 0)
            return -1;
        qsizetype value = skipSpace(text, nameEnd);
        if (value >= text.size() || text[value] != ':')
            return -1;
        value = skipSpace(text, value + 1);
        const qsizetype valueEnd = skipValueAt(text, value, depth + 1);
        // The callback comes after the value was checked to its end, so it can read both spans
        // without checking them again.
        if (valueEnd < 0 || (member && !member({name, nameEnd}, {value, valueEnd})))
            return -1;
        return valueEnd;
    });
}

qsizetype skipElements(QByteArrayView text, qsizetype at, int depth, const std::function<bool(Span)> &element)
{
    if (at >= text.size() || text[at] != '[' || depth > kDeepest)
        return -1;
    return skipContainer(text, at, ']', [&](qsizetype value) -> qsizetype {
        const qsizetype valueEnd = skipValueAt(text, value, depth + 1);
        if (valueEnd < 0 || (element && !element({value, valueEnd})))
            return -1;
        return valueEnd;
    });
}

qsizetype skipValueAt(QByteArrayView text, qsizetype at, int depth)
{
    if (at >= text.size())
        return -1;
    switch (text[at]) {
    case '"':
        return skipString(text, at);
    case '{':
        return skipMembers(text, at, depth, {});
    case '[':
        return skipElements(text, at, depth, {});
    case 't':
        return skipWord(text, at, "true");
    case 'f':
        return skipWord(text, at, "false");
    case 'n':
        return skipWord(text, at, "null");
    default:
        // Any other character is tried as a number, which fails when no digit is found.
        return skipNumber(text, at);
    }
}

} // namespace

// May return the text's size, so callers test the bound before reading there.
qsizetype skipSpace(QByteArrayView text, qsizetype at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

qsizetype skipString(QByteArrayView text, qsizetype at, bool *escaped)
{
    if (escaped)
        *escaped = false;
    if (at >= text.size() || text[at] != '"')
        return -1;
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            return at + 1;
        // The cast matters where `char` is signed: UTF-8 bytes from 0x80 up would be negative and
        // pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            return -1;
        if (c != '\\')
            continue;
        if (escaped)
            *escaped = true;
        // Steps onto the escaped character, so that the quote in `\"` does not close the string.
        if (++at >= text.size())
            return -1;
        switch (text[at]) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
            break;
        case 'u':
            // Leaves `at` on the fourth hex digit; the outer loop moves past it.
            for (int i = 0; i < 4; ++i)
                if (++at >= text.size() || !isHex(text[at]))
                    return -1;
            break;
        default:
            return -1;
        }
    }
    return -1;
}

// Text after the value is not looked at; a caller that wants a whole document checks the rest
// itself.
qsizetype skipValue(QByteArrayView text, qsizetype at)
{
    return skipValueAt(text, at, 0);
}

qsizetype members(QByteArrayView text, qsizetype at, const std::function<bool(Span, Span)> &member)
{
    return skipMembers(text, at, 0, member);
}

qsizetype elements(QByteArrayView text, qsizetype at, const std::function<bool(Span)> &element)
{
    return skipElements(text, at, 0, element);
}

QString string(QByteArrayView quoted)
{
    // Needs both quotes in the span, so at least two bytes.
    const QByteArrayView inner = quoted.sliced(1, quoted.size() - 2);
    if (!inner.contains('\\'))
        return QString::fromUtf8(inner);
    // Escapes are rare in these files: the JSON reader decodes them.
    const QByteArray wrapped = '[' + quoted.toByteArray() + ']';
    // The array is there because a QJsonDocument holds an object or an array at its root, not a
    // bare string.
    return QJsonDocument::fromJson(wrapped).array().at(0).toString();
}

} // namespace JsonSkim
