#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The verbs of the conjugation file ("v": infinitive -> [template, gloss]),
// read where they lie in the file's text: an infinitive's template and gloss,
// and the infinitives of a stem, each found by halving over an array of
// offsets sorted once. Seven thousand verbs made into hashes of strings cost
// a French word's first rest hundreds of milliseconds of allocations, and
// seconds on a busy machine; this costs one pass over the bytes and two sorts,
// and a verb's strings are decoded only when asked for. Immutable once read:
// any thread.
class FrenchVerbIndex
{
public:
    struct Verb
    {
        QString templateName;
        QString gloss;
    };
    // How many characters a template's stem leaves off the infinitive; none
    // for a template the tables do not hold (its verbs have no stem).
    using StemCut = std::function<std::optional<int>(const QString &templateName)>;

    // The index of the object `json[begin, end)` (from its "{" to its "}");
    // none unless every member is an array of strings. A member with no
    // string names no verb; of two members naming one verb the later stands.
    static std::optional<FrenchVerbIndex> read(const QByteArray &json, qsizetype begin, qsizetype end,
                                               const StemCut &stemCut);

    // `infinitive` is composed and lowercased as the keys are.
    std::optional<Verb> verb(const QString &infinitive) const;
    bool contains(const QString &infinitive) const;
    // The infinitives whose stem is `stem`, in code-point order.
    QStringList withStem(const QString &stem) const;
    qsizetype size() const { return qsizetype(m_byKey.size()); }

private:
    struct Entry
    {
        quint32 keyAt, keyLen;     // in m_keys
        quint32 valueAt, valueLen; // the array, in m_json
        quint32 stemLen;           // bytes of the key's start
    };
    std::string_view keyOf(const Entry &e) const { return {m_keys.constData() + e.keyAt, e.keyLen}; }
    std::string_view stemOf(const Entry &e) const { return {m_keys.constData() + e.keyAt, e.stemLen}; }
    const Entry *find(const QString &infinitive) const;

    QByteArray m_json;                // the file's text, shared with its reader
    QByteArray m_keys;                // every key, composed, in UTF-8
    std::vector<Entry> m_byKey;       // sorted by key
    std::vector<quint32> m_byStem;    // entries with a stem, sorted by it
};
