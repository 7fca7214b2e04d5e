#pragma once

#include "cedict.h"
#include "cedictbytes.h"
#include "datamapping.h"
#include "nfckey.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <memory>
#include <optional>
#include <vector>

// The immutable snapshot readers see. Texts stay in the two files' UTF-8
// bytes; headwords are keys of an open-addressing table pointing into them,
// and entries are decoded only when asked for. This keeps the dictionary at
// a fraction of the memory of one QString per field and loads it in one pass.
class CEDict::Tables
{
public:
    enum Flag : quint8 {
        FromChars = 1,   // all slices are in the character table's bytes
        SingleGloss = 2, // defs is one gloss, not a slash list
        RareNote = 4,    // defs is rareCharacterNote
        HasExtra = 8,    // one more gloss, "lit. " + the extra slice (character table)
    };
    struct Raw
    {
        quint32 trad = 0, simp = 0, pinyin = 0, defs = 0, extra = 0;
        quint32 defsLen = 0;
        quint16 tradLen = 0, simpLen = 0, pinyinLen = 0, extraLen = 0;
        quint8 flags = 0;
    };
    // A headword of the table: its hash and its entries. The headword's bytes
    // are those of its first entry (the traditional or, with kSimpKey, the
    // simplified form), so a slot is eight bytes.
    struct Slot
    {
        quint32 hash = 0;
        quint32 value = kEmpty; // flags | entry index or index into lists
        bool used() const { return value != kEmpty; }
    };
    static constexpr quint32 kList = 0x80000000u;
    static constexpr quint32 kSimpKey = 0x40000000u; // only for a simplified form unlike its traditional one
    static constexpr quint32 kIndexMask = 0x3FFFFFFFu;
    static constexpr quint32 kEmpty = 0xFFFFFFFFu;

    QByteArray dict;  // the dictionary file: its mapping, else its bytes
    QByteArray chars; // the character table, the same way
    // The files' mappings, when mapped.
    std::unique_ptr<DataMapping> dictMapping, charsMapping;
    std::vector<Raw> entries;
    std::vector<std::vector<quint32>> lists;
    std::vector<Slot> buckets;
    qsizetype keyCount = 0;
    int maxLen = 1;
    QHash<char32_t, QString> s2tSingle, t2sSingle; // keys of one code point
    QHash<QString, QString> s2tMulti, t2sMulti;    // keys of several
    // How often each headword is used (by slot; empty without a word count
    // file) and the log of all counts together.
    std::vector<quint32> counts;
    double logTotal = 0;
    // The least count the file gives a word: it counts every word used more
    // often than that.
    double leastCount = 1;

    quint32 countOf(const Slot *s) const { return counts.empty() ? 0 : counts[size_t(s - buckets.data())]; }

    const char *base(bool fromChars) const { return fromChars ? chars.constData() : dict.constData(); }

    QByteArrayView keyOf(const Slot &s) const
    {
        const Raw &r = entries[firstIndex(s)];
        return (s.value & kSimpKey) ? slice(r, r.simp, r.simpLen) : slice(r, r.trad, r.tradLen);
    }

    const Slot *find(QByteArrayView key) const
    {
        if (keyCount == 0)
            return nullptr;
        const quint32 h = CEDictBytes::hashBytes(key.data(), key.size());
        const size_t mask = buckets.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot &s = buckets[i];
            if (!s.used())
                return nullptr;
            if (s.hash == h && keyOf(s) == key)
                return &s;
        }
    }

    const Slot *find(QStringView word) const
    {
        if (keyCount == 0 || word.isEmpty())
            return nullptr;
        // The keys are composed (the data build writes them so); a query is
        // composed the same way, only for the lookup.
        if (NfcKey::mayChange(word)) {
            const QString composed = NfcKey::of(word);
            if (composed != word)
                return find(QStringView(composed));
        }
        QVarLengthArray<char, 128> utf8;
        if (!CEDictBytes::toUtf8(word, utf8))
            return nullptr;
        return find(QByteArrayView(utf8.constData(), utf8.size()));
    }

    template<typename Fn>
    void forEachIndex(const Slot &s, Fn fn) const
    {
        if (s.value & kList) {
            for (quint32 i : lists[s.value & kIndexMask])
                fn(i);
        } else {
            fn(s.value & kIndexMask);
        }
    }

    quint32 firstIndex(const Slot &s) const
    {
        return (s.value & kList) ? lists[s.value & kIndexMask].front() : s.value & kIndexMask;
    }

    QByteArrayView slice(const Raw &r, quint32 off, quint32 len) const
    {
        return {base(r.flags & FromChars) + off, qsizetype(len)};
    }

    Entry materialize(quint32 index) const
    {
        const Raw &r = entries[index];
        Entry e;
        e.trad = QString::fromUtf8(slice(r, r.trad, r.tradLen));
        e.simp = (r.simp == r.trad && r.simpLen == r.tradLen) ? e.trad : QString::fromUtf8(slice(r, r.simp, r.simpLen));
        e.pinyin = QString::fromUtf8(slice(r, r.pinyin, r.pinyinLen));
        if (r.flags & RareNote) {
            e.defs.append(CEDict::rareCharacterNote);
        } else if (r.flags & SingleGloss) {
            e.defs.append(QString::fromUtf8(slice(r, r.defs, r.defsLen)));
        } else {
            CEDictBytes::forEachGloss(slice(r, r.defs, r.defsLen), [&](QByteArrayView g) {
                e.defs.append(QString::fromUtf8(g));
                return true;
            });
        }
        if (r.flags & HasExtra)
            e.defs.append(QStringLiteral("lit. ") + QString::fromUtf8(chars.constData() + r.extra, r.extraLen));
        return e;
    }

    // Whether what was read is the files': not once one shrank under its
    // mapping.
    bool intact() const
    {
        return (!dictMapping || dictMapping->intact()) && (!charsMapping || charsMapping->intact());
    }

    EntryList entriesOf(const Slot &s) const
    {
        EntryList out;
        forEachIndex(s, [&](quint32 i) { out.append(materialize(i)); });
        return intact() ? out : EntryList{};
    }

    EntryList value(QStringView word) const
    {
        const Slot *s = find(word);
        return s ? entriesOf(*s) : EntryList{};
    }

    bool isWord(QStringView word) const { return find(word) != nullptr; }

    // The other script's form of a word of the dictionary written as `word`
    // in the given script: the first entry written so decides.
    std::optional<QByteArrayView> pairedForm(QStringView word, CEDict::Script towards) const
    {
        const Slot *s = find(word);
        if (!s)
            return std::nullopt;
        QVarLengthArray<char, 64> key;
        if (!CEDictBytes::toUtf8(word, key))
            return std::nullopt;
        const QByteArrayView k(key.constData(), key.size());
        std::optional<QByteArrayView> found;
        forEachIndex(*s, [&](quint32 i) {
            const Raw &r = entries[i];
            if (found || (r.flags & FromChars))
                return;
            const QByteArrayView trad = slice(r, r.trad, r.tradLen), simp = slice(r, r.simp, r.simpLen);
            if (towards == CEDict::Script::Traditional && simp == k)
                found = trad;
            else if (towards == CEDict::Script::Simplified && trad == k)
                found = simp;
        });
        return intact() ? found : std::nullopt;
    }

    // True when the entry has a gloss that explains something itself.
    bool hasMeaningfulGloss(quint32 index) const
    {
        const Raw &r = entries[index];
        if (r.flags & (RareNote | HasExtra))
            return true;
        if (r.flags & SingleGloss)
            return r.defsLen > 0 && !CEDictBytes::isMeaninglessBytes(slice(r, r.defs, r.defsLen));
        bool meaningful = false;
        CEDictBytes::forEachGloss(slice(r, r.defs, r.defsLen), [&](QByteArrayView g) {
            meaningful = !CEDictBytes::isMeaninglessBytes(g);
            return !meaningful;
        });
        return meaningful;
    }
};
