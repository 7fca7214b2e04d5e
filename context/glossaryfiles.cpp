/*
 * Turns the glossary and the versions record into JSON bytes and back. Decoding runs from parsed
 * object to typed maps and gives up on a value of the wrong type, so a caller gets a whole result
 * or none. Strings are put in composed form on the way in, while the encoders write what they are
 * given. decodePair chains both directions: it decodes the two members, then encodes them again as
 * separate files' bytes.
 */
#include "glossaryfiles.h"

#include "storedjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

namespace GlossaryFiles {
namespace {

std::optional<QJsonObject> object(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = StoredJson::parse(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// One element that is not a string rejects the whole list. An empty array is valid and gives an
// empty list, which differs from none.
std::optional<QStringList> strings(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue &v : value.toArray()) {
        if (!v.isString())
            return std::nullopt;
        out << composed(v.toString());
    }
    return out;
}

std::optional<TermLists> termLists(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    TermLists out;
    const QJsonObject works = value.toObject();
    for (auto w = works.begin(); w != works.end(); ++w) {
        if (!w.value().isObject())
            return std::nullopt;
        // operator[] creates the entry even when the work has no terms, so an empty work survives
        // a load. Two keys with the same composed form, such as "é" as one code point and as "e"
        // plus U+0301, share this map, and for an equal term the one iterated later wins.
        QMap<QString, QStringList> &terms = out[composed(w.key())];
        const QJsonObject o = w.value().toObject();
        for (auto t = o.begin(); t != o.end(); ++t) {
            std::optional<QStringList> list = strings(t.value());
            if (!list)
                return std::nullopt;
            terms.insert(composed(t.key()), *list);
        }
    }
    return out;
}

std::optional<Glossary> glossaryOf(const QJsonObject &root)
{
    Glossary out;
    for (auto w = root.begin(); w != root.end(); ++w) {
        if (!w.value().isObject())
            return std::nullopt;
        QMap<QString, QString> &terms = out[composed(w.key())];
        const QJsonObject o = w.value().toObject();
        for (auto t = o.begin(); t != o.end(); ++t) {
            if (!t.value().isString())
                return std::nullopt;
            terms.insert(composed(t.key()), composed(t.value().toString()));
        }
    }
    return out;
}

std::optional<Versions> versionsOf(const QJsonObject &root)
{
    // A missing member reads as an undefined value, which is neither object nor array, so each of
    // the three has to be present. Other members of the root are ignored.
    std::optional<TermLists> variants = termLists(root.value(QLatin1String("variants")));
    std::optional<QStringList> chosen = strings(root.value(QLatin1String("chosen")));
    std::optional<TermLists> banned = termLists(root.value(QLatin1String("banned")));
    if (!variants || !chosen || !banned)
        return std::nullopt;
    return Versions{std::move(*variants), std::move(*chosen), std::move(*banned)};
}

// The files are written as compact JSON straight from the maps, in their
// key order: building JSON objects first costs most of a save of a long
// glossary. Strings are UTF-8 with the escapes JSON requires, and U+FEFF
// escaped.
void appendString(QByteArray &out, const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    qsizetype plain = 0; // start of the run not yet copied
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // 0xEF also starts other characters (U+FF01 is EF BC 81), so all three bytes are compared
        // before the mark is escaped.
        if (c == 0xEF && QByteArrayView(utf8).sliced(i).startsWith("\xEF\xBB\xBF")) {
            // A byte-order mark goes escaped: decoding a string from UTF-8
            // drops one at its start, and a term would lose it at each load.
            out.append(utf8.constData() + plain, i - plain);
            out += "\\ufeff";
            // With the loop's own ++i this steps over the mark's three bytes: a mark at 0 leaves i
            // at 2 and the next plain run starting at 3.
            i += 2;
            plain = i + 1;
            continue;
        }
        // Bytes of multi-byte characters are 0x80 or more, so they stay in the plain run and are
        // copied whole.
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(utf8.constData() + plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    // Copies the run after the last escape, which is the whole text when nothing needed one.
    out.append(utf8.constData() + plain, utf8.size() - plain);
    out += '"';
}

void appendStrings(QByteArray &out, const QStringList &list)
{
    out += '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ',';
        appendString(out, list.at(i));
    }
    out += ']';
}

// {"work":{"term":value,…},…}, each value written by `value`.
template<typename Inner, typename Write>
void appendWorks(QByteArray &out, const QMap<QString, QMap<QString, Inner>> &works, Write value)
{
    out += '{';
    bool firstWork = true;
    for (auto w = works.cbegin(); w != works.cend(); ++w) {
        // exchange returns the old flag and clears it, so the comma is skipped before the first
        // entry alone.
        if (!std::exchange(firstWork, false))
            out += ',';
        appendString(out, w.key());
        out += ":{";
        bool firstTerm = true;
        for (auto t = w.value().cbegin(); t != w.value().cend(); ++t) {
            if (!std::exchange(firstTerm, false))
                out += ',';
            appendString(out, t.key());
            out += ':';
            value(out, t.value());
        }
        out += '}';
    }
    out += '}';
}

QString escaped(const QString &part)
{
    QString out = part;
    // Backslashes are doubled before "|" is escaped. In the other order the backslash added for
    // "|" would be doubled too, and "a|b" would become "a\\|b" instead of "a\|b".
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'|', QStringLiteral("\\|"));
    return out;
}

} // namespace

// Gives the NFC form. Text wholly below U+0300 holds no combining mark and is already in that
// form; anything from there up, surrogates included, goes through normalisation. "e" plus U+0301
// becomes U+00E9.
QString composed(const QString &text)
{
    // Most titles and terms are already composed; skip the copy then.
    for (const QChar c : text)
        if (c.unicode() >= 0x300)
            return text.normalized(QString::NormalizationForm_C);
    return text;
}

std::optional<Glossary> decodeGlossary(const QByteArray &bytes)
{
    const std::optional<QJsonObject> root = object(bytes);
    return root ? glossaryOf(*root) : std::nullopt;
}

std::optional<Versions> decodeVersions(const QByteArray &bytes)
{
    const std::optional<QJsonObject> root = object(bytes);
    return root ? versionsOf(*root) : std::nullopt;
}

QByteArray encode(const Glossary &glossary)
{
    QByteArray out;
    out.reserve(4096);
    appendWorks(out, glossary, &appendString);
    return out;
}

QByteArray encode(const Versions &versions)
{
    QByteArray out;
    out.reserve(4096);
    // The member names are plain ASCII, so they are written by hand without escaping, in
    // alphabetical order like the map keys.
    out += "{\"banned\":";
    appendWorks(out, versions.banned, &appendStrings);
    out += ",\"chosen\":";
    appendStrings(out, versions.chosen);
    out += ",\"variants\":";
    appendWorks(out, versions.variants, &appendStrings);
    out += '}';
    return out;
}

// Both arguments are inserted as they are, so each must already be a complete JSON object. An
// empty byte array would give a text that decodePair refuses.
QByteArray encodePair(const QByteArray &glossary, const QByteArray &versions)
{
    return QByteArrayLiteral("{\"glossary\":") + glossary + QByteArrayLiteral(",\"versions\":") + versions + '}';
}

std::optional<std::pair<QByteArray, QByteArray>> decodePair(const QByteArray &bytes)
{
    const std::optional<QJsonObject> root = object(bytes);
    if (!root || !root->value(u"glossary").isObject() || !root->value(u"versions").isObject())
        return std::nullopt;
    // Written again by this file's own writer, never by a JSON library's: it
    // would write a leading byte-order mark raw, and the next load drop it.
    const std::optional<Glossary> glossary = glossaryOf(root->value(u"glossary").toObject());
    const std::optional<Versions> versions = versionsOf(root->value(u"versions").toObject());
    if (!glossary || !versions)
        return std::nullopt;
    // The bytes can differ from those given to encodePair: strings are now composed and keys
    // follow the maps' order.
    return std::pair{encode(*glossary), encode(*versions)};
}

// Work "a|b" with term "c" gives "a\|b|c", while work "a" with term "b|c" gives "a|b\|c". The
// parts are not composed here, so callers pass them in the form the maps use.
QString chosenKey(const QString &work, const QString &term)
{
    return escaped(work) + u'|' + escaped(term);
}

} // namespace GlossaryFiles
