/*
 * Makes a sorted index over the verbs of a JSON object and answers lookups by binary search.
 * `read` has JsonSkim check and walk the object, copies the composed keys into one buffer and
 * notes where each value lies; it then sorts the entries by key, drops repeated keys, and sorts a
 * second list of positions by stem. `find`, behind `verb` and `contains`, searches the first list,
 * and `withStem` the second. Entries hold offsets into `m_json` and `m_keys`, so neither buffer
 * may change once the index is built.
 */
#include "frenchverbindex.h"

#include "graphemes.h"
#include "jsonskim.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Borrows the bytes: the view holds only while `bytes` lives unchanged.
std::string_view view(const QByteArray &bytes, JsonSkim::Span s)
{
    return {bytes.constData() + s.begin, size_t(s.end - s.begin)};
}

bool isAscii(std::string_view s)
{
    return std::all_of(s.cbegin(), s.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The strings of an array `JsonSkim` checked to hold only strings.
QStringList strings(const QByteArray &json, JsonSkim::Span array)
{
    QStringList out;
    JsonSkim::elements(QByteArrayView(json), array.begin, [&](JsonSkim::Span s) {
        out << JsonSkim::string(view(json, s));
        return true;
    });
    return out;
}

// Bytes of the start of `key` (UTF-8, composed) left once `cut` characters
// are taken off its end; none when it has no more than that.
quint32 stemBytes(std::string_view key, int cut)
{
    // In ASCII a byte is a character, so nothing is decoded: "parler" with a cut of 2 leaves 4
    // bytes.
    if (isAscii(key))
        return cut >= int(key.size()) ? 0 : quint32(key.size() - size_t(cut));
    const QString text = QString::fromUtf8(key.data(), qsizetype(key.size()));
    // The boundaries include both ends of the text, hence one more than the characters. For
    // "céder" with a cut of 2 there are 5 characters, the text is cut at boundary 3, and "céd"
    // gives 4 bytes, since "é" takes two.
    const QList<qsizetype> b = Graphemes::boundaries(text);
    const int chars = int(b.size()) - 1;
    if (cut >= chars)
        return 0;
    return quint32(QStringView(text).left(b.at(chars - cut)).toUtf8().size());
}

} // namespace

std::optional<FrenchVerbIndex> FrenchVerbIndex::read(const QByteArray &json, qsizetype begin, qsizetype end,
                                                     const StemCut &stemCut)
{
    FrenchVerbIndex index;
    index.m_json = json;
    // The keys, composed (as a rest's words are), one after the other; and
    // each key's stem, once its template's cut is known.
    QByteArray &keys = index.m_keys;
    keys.reserve(end - begin);
    std::vector<std::optional<int>> cuts;
    std::unordered_map<std::string_view, std::optional<int>> cutOf; // by template name: a few hundred
    // The view starts at the file's first byte, not at `begin`, so that the spans handed back are
    // offsets into `m_json` as they stand.
    const QByteArrayView text(json.constData(), end);
    const qsizetype past = JsonSkim::members(text, begin, [&](JsonSkim::Span name, JsonSkim::Span value) {
        // Refusing a member makes `members` return -1, and the whole read then gives none.
        if (text[value.begin] != '[')
            return false;
        std::optional<JsonSkim::Span> first;
        const bool onlyStrings = JsonSkim::elements(text, value.begin, [&](JsonSkim::Span s) {
            if (!first)
                first = s;
            return text[s.begin] == '"';
        }) >= 0;
        if (!onlyStrings)
            return false;
        if (!first)
            return true;
        std::string_view key = view(json, name);
        key = key.substr(1, key.size() - 2);
        // Declared outside the branch because `key` may point into it until the bytes are appended
        // to `keys`. Plain ASCII keys without an escape are already composed and are copied
        // straight from the text.
        QByteArray composed;
        if (key.find('\\') != std::string_view::npos || !isAscii(key)) {
            composed = JsonSkim::string(view(json, name)).normalized(QString::NormalizationForm_C).toUtf8();
            key = std::string_view(composed.constData(), size_t(composed.size()));
        }
        // The raw text, quotes included, serves as the map's key, so a name is decoded and
        // `stemCut` asked once for each spelling.
        const std::string_view templateName = view(json, *first);
        auto cut = cutOf.find(templateName);
        if (cut == cutOf.end())
            cut = cutOf.emplace(templateName, stemCut(JsonSkim::string(templateName))).first;
        // The key's offset is the buffer's size before the append below. The stem length stays 0
        // until all keys are in.
        index.m_byKey.push_back({quint32(keys.size()), quint32(key.size()), quint32(value.begin),
                                 quint32(value.end - value.begin), 0});
        keys.append(key.data(), qsizetype(key.size()));
        cuts.push_back(cut->second);
        return true;
    });
    if (past < 0)
        return std::nullopt;
    for (size_t i = 0; i < index.m_byKey.size(); ++i) {
        Entry &e = index.m_byKey[i];
        // A verb without a cut keeps length 0, as does one whose cut takes the whole key. That is
        // why `cuts`, and not the length, decides below who enters `m_byStem`.
        if (cuts[i])
            e.stemLen = stemBytes(index.keyOf(e), *cuts[i]);
    }
    // Of two members naming one verb, the later stands.
    const std::vector<Entry> all = std::move(index.m_byKey);
    std::vector<quint32> order(all.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = quint32(i);
    // The sort must be stable: equal keys keep the file's order, so the last of a run is the later
    // member. Sorting positions rather than entries keeps `cuts` matched to them through `order`.
    std::stable_sort(order.begin(), order.end(),
                     [&](quint32 a, quint32 b) { return index.keyOf(all[a]) < index.keyOf(all[b]); });
    index.m_byKey.clear();
    index.m_byKey.reserve(all.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const Entry &e = all[order[i]];
        if (i + 1 < order.size() && index.keyOf(e) == index.keyOf(all[order[i + 1]]))
            continue;
        // The size before the push is the position this entry is about to take in `m_byKey`.
        if (cuts[order[i]])
            index.m_byStem.push_back(quint32(index.m_byKey.size()));
        index.m_byKey.push_back(e);
    }
    // Being stable, this leaves the verbs of one stem in key order, which `withStem` hands on.
    // Bytes compare as unsigned, so UTF-8 sorts by code point.
    std::stable_sort(index.m_byStem.begin(), index.m_byStem.end(), [&](quint32 a, quint32 b) {
        return index.stemOf(index.m_byKey[a]) < index.stemOf(index.m_byKey[b]);
    });
    return index;
}

// The pointer leads into `m_byKey` and is good while the index lives; null when the verb is
// absent.
const FrenchVerbIndex::Entry *FrenchVerbIndex::find(const QString &infinitive) const
{
    const QByteArray wanted = infinitive.toUtf8();
    const std::string_view w(wanted.constData(), size_t(wanted.size()));
    const auto it = std::lower_bound(m_byKey.cbegin(), m_byKey.cend(), w,
                                     [this](const Entry &e, std::string_view k) { return keyOf(e) < k; });
    return it != m_byKey.cend() && keyOf(*it) == w ? &*it : nullptr;
}

std::optional<FrenchVerbIndex::Verb> FrenchVerbIndex::verb(const QString &infinitive) const
{
    const Entry *e = find(infinitive);
    if (!e)
        return std::nullopt;
    // The array has at least one string, or it would have no entry; a missing gloss comes out
    // empty.
    const QStringList s = strings(m_json, {e->valueAt, e->valueAt + e->valueLen});
    return Verb{s.value(0), s.value(1)};
}

bool FrenchVerbIndex::contains(const QString &infinitive) const
{
    return find(infinitive) != nullptr;
}

QStringList FrenchVerbIndex::withStem(const QString &stem) const
{
    const QByteArray wanted = stem.toUtf8();
    const std::string_view w(wanted.constData(), size_t(wanted.size()));
    // Finds the first verb with this stem; those sharing it lie side by side, so the loop below
    // stops at the first that differs.
    auto it = std::lower_bound(m_byStem.cbegin(), m_byStem.cend(), w,
                               [this](quint32 e, std::string_view s) { return stemOf(m_byKey[e]) < s; });
    QStringList out;
    for (; it != m_byStem.cend() && stemOf(m_byKey[*it]) == w; ++it) {
        const std::string_view k = keyOf(m_byKey[*it]);
        out << QString::fromUtf8(k.data(), qsizetype(k.size()));
    }
    return out;
}
