/*
 * Turns the dictionary text and the optional character text into an open-addressed hash table from
 * UTF-8 headword to entries, where an entry holds byte offsets into those texts instead of copies.
 * build() drives it in a fixed order: dictionary lines first, since a character line is checked
 * against the entries already there, then the longest headword length, then the word counts, which
 * are stored by slot position and so need a table that no longer grows. readUtf8File() supplies a
 * text beforehand, and mapInPlace() can swap it for the file's mapping because the offsets stay
 * the same.
 */
#include "cedictbuilder.h"

#include "datadamage.h"

#include "cedictbytes.h"
#include "cedicttables.h"
#include "graphemes.h"
#include "nfckey.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

using namespace CEDictBytes;

namespace {

using Tables = CEDict::Tables;

// Fills a Tables that nobody else sees yet.
class Builder
{
public:
    explicit Builder(Tables &t) : t(t)
    {
        // The capacity is a power of two, so that a hash is reduced to a slot by masking, and
        // large enough to hold kReservedKeys keys at the 70 % load that insert() allows before it
        // grows.
        size_t capacity = 1;
        while (capacity < size_t(CEDict::kReservedKeys) * 10 / 7 + 1)
            capacity <<= 1;
        t.buckets.assign(capacity, {});
    }

    // Room for one entry per line of both files, so the table is never copied while it fills.
    void reserveEntries()
    {
        const auto lines = [](const QByteArray &b) {
            size_t n = 1;
            const char *p = b.constData(), *end = p + b.size();
            while ((p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))) != nullptr) {
                ++n;
                ++p;
            }
            return n;
        };
        t.entries.reserve(lines(t.dict) + (t.chars.isEmpty() ? 0 : lines(t.chars)));
    }

    void dictionaryText()
    {
        const QByteArray &d = t.dict;
        qsizetype i = 0;
        const qsizetype n = d.size();
        if (n >= 3 && std::memcmp(d.constData(), "\xEF\xBB\xBF", 3) == 0)
            i = 3;
        while (i < n) {
            qsizetype j = i;
            while (j < n && d[j] != '\n' && d[j] != '\r')
                ++j;
            parseLine(i, j);
            // "\r\n" is stepped over as one line end, while a lone '\r' or '\n' also ends a line;
            // on a last line without one, j is n, so j + 1 leaves the loop.
            i = (j < n && d[j] == '\r' && j + 1 < n && d[j + 1] == '\n') ? j + 2 : j + 1;
        }
    }

    void characterText()
    {
        const QByteArray &c = t.chars;
        qsizetype i = 0;
        const qsizetype n = c.size();
        if (n >= 3 && std::memcmp(c.constData(), "\xEF\xBB\xBF", 3) == 0)
            i = 3;
        while (i < n) {
            qsizetype j = i;
            while (j < n && c[j] != '\n' && c[j] != '\r')
                ++j;
            addCharacterLine(i, j);
            i = (j < n && c[j] == '\r' && j + 1 < n && c[j + 1] == '\n') ? j + 2 : j + 1;
        }
    }

    void finish() { t.maxLen = qBound(1, longest, CEDict::kMaxLenCap); }

    // Lines "headword TAB count" of the word count file, once every
    // headword is in (the slots no longer move).
    void wordCounts(const QByteArray &file)
    {
        t.counts.assign(t.buckets.size(), 0);
        double total = 0;
        quint32 least = 0;
        const char *p = file.constData(), *end = p + file.size();
        while (p < end) {
            const char *eol = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            if (!eol)
                eol = end;
            const char *tab = static_cast<const char *>(std::memchr(p, '\t', size_t(eol - p)));
            if (tab && tab > p) {
                bool ok = false;
                // trimmed() also drops the '\r' of a CRLF line; a count that is not a number or
                // does not fit 32 bits leaves ok false, and the line is skipped.
                const quint32 count = QByteArrayView(tab + 1, eol - tab - 1).trimmed().toUInt(&ok);
                const Tables::Slot *s = ok ? t.find(QByteArrayView(p, tab - p)) : nullptr;
                if (ok)
                    total += count;
                if (ok && count > 0 && (least == 0 || count < least))
                    least = count;
                // A repeated headword keeps its greatest count: 5 then 9 stores 9, although the
                // total gains 14.
                if (s)
                    t.counts[size_t(s - t.buckets.data())] = std::max(t.counts[size_t(s - t.buckets.data())], count);
            }
            p = eol + 1;
        }
        if (total < 1)
            t.counts.clear();
        else
            t.logTotal = std::log(total);
        t.leastCount = std::max<quint32>(1, least);
    }

private:
    Tables &t;
    int longest = 1;

    // One line "trad simp [pin1 yin1] /gloss/gloss/" of the dictionary file.
    void parseLine(qsizetype from, qsizetype to)
    {
        const char *d = t.dict.constData();
        if (from >= to || d[from] == '#')
            return;
        const char *open = static_cast<const char *>(std::memchr(d + from, '[', size_t(to - from)));
        if (!open)
            return;
        const qsizetype lb = open - d;
        const char *close = static_cast<const char *>(std::memchr(open + 1, ']', size_t(to - lb - 1)));
        if (!close)
            return;
        const qsizetype rb = close - d;

        qsizetype pieces[2][2];
        int count = 0;
        for (qsizetype i = from; i < lb && count < 2;) {
            while (i < lb && d[i] == ' ')
                ++i;
            qsizetype j = i;
            while (j < lb && d[j] != ' ')
                ++j;
            if (j > i) {
                pieces[count][0] = i;
                pieces[count][1] = j - i;
                ++count;
            }
            i = j;
        }
        // These three lengths are stored in 16 bits; a longer one would wrap, so the line is left
        // out.
        if (count < 2 || pieces[0][1] > 0xFFFF || pieces[1][1] > 0xFFFF || rb - lb - 1 > 0xFFFF)
            return;

        // Offsets into t.dict. For "中國 中国 [Zhong1 guo2] /China/" at offset 0, each Chinese
        // character takes 3 bytes: trad is 0 with length 6, simp 7 with length 6, '[' is at 14,
        // pinyin is 15 with length 11, and defs start at 27, with the blank before the first '/'
        // that forEachGloss() trims off.
        Tables::Raw r;
        r.trad = quint32(pieces[0][0]);
        r.tradLen = quint16(pieces[0][1]);
        r.simp = quint32(pieces[1][0]);
        r.simpLen = quint16(pieces[1][1]);
        r.pinyin = quint32(lb + 1);
        r.pinyinLen = quint16(rb - lb - 1);
        r.defs = quint32(rb + 1);
        r.defsLen = quint32(to - rb - 1);
        const quint32 index = quint32(t.entries.size());
        t.entries.push_back(r);

        const QByteArrayView trad(d + r.trad, r.tradLen), simp(d + r.simp, r.simpLen);
        insert(trad, false, index);
        // With both forms equal one key is enough; a second insert would list the entry twice
        // under it.
        const bool same = trad == simp;
        if (!same)
            insert(simp, true, index);

        char32_t tradScalar = 0, simpScalar = 0;
        const int tradCount = countIfNeeded(trad, &tradScalar);
        const int simpCount = same ? tradCount : countIfNeeded(simp, &simpScalar);
        // Only single characters feed the conversion tables; a count of 0 from countIfNeeded()
        // fails this test like any longer word.
        if (!same && tradCount == 1 && simpCount == 1)
            pair(trad, tradScalar, simp, simpScalar, variantOnly(QByteArrayView(d + r.defs, r.defsLen)));
    }

    // Every gloss of the line names its headword a variant of another form
    // ("旾 春 /old variant of 春[chun1]/"): an old or rare shape, not the
    // traditional form of the simplified one.
    static bool variantOnly(QByteArrayView defs)
    {
        bool variant = true;
        bool any = false;
        forEachGloss(defs, [&](QByteArrayView gloss) {
            any = true;
            const std::string_view text(gloss.data(), size_t(gloss.size()));
            // The wording may stand anywhere in the gloss. Returning the result stops the walk at
            // the first gloss that lacks it, so variant ends false if even one does; a list with
            // no gloss gives false through any.
            variant = text.find("variant of") != std::string_view::npos;
            return variant;
        });
        return any && variant;
    }

    // Characters of a headword when they matter: for the longest length, or
    // to tell a single character. Returns 0 when neither can change.
    int countIfNeeded(QByteArrayView word, char32_t *single)
    {
        // A headword never has more characters than bytes… but it has at
        // most as many as code points, which is what matters for the bound.
        const int bytes = int(word.size());
        // The byte size bounds the character count from above, so a word of no more bytes than
        // longest cannot raise it: with longest at 20, an 18-byte word is neither counted nor
        // taken for a single character.
        const bool mayRaise = longest < CEDict::kMaxLenCap && bytes > longest;
        const bool maySingle = bytes <= 16;
        if (!mayRaise && !maySingle)
            return 0;
        const int n = characterCount(word.data(), word.size(), single);
        if (n > longest)
            longest = n;
        return n;
    }

    // Records both directions for a pair of single characters. A scalar of 0 means the character
    // is made of several code points, so its text is the key, in the Multi table. With "發 发"
    // before "髮 发", 发 converts to 發, while 發 and 髮 each convert to 发.
    void pair(QByteArrayView trad, char32_t tradScalar, QByteArrayView simp, char32_t simpScalar, bool variant)
    {
        // The first line that gives a pair wins; a variant's line only turns
        // the variant into the simplified form (旾 → 春, never 春 → 旾).
        if (simpScalar && !variant) {
            if (!t.s2tSingle.contains(simpScalar))
                t.s2tSingle.insert(simpScalar, QString::fromUtf8(trad));
        } else if (!variant) {
            const QString key = QString::fromUtf8(simp);
            if (!t.s2tMulti.contains(key))
                t.s2tMulti.insert(key, QString::fromUtf8(trad));
        }
        if (tradScalar) {
            if (!t.t2sSingle.contains(tradScalar))
                t.t2sSingle.insert(tradScalar, QString::fromUtf8(simp));
        } else {
            const QString key = QString::fromUtf8(trad);
            if (!t.t2sMulti.contains(key))
                t.t2sMulti.insert(key, QString::fromUtf8(simp));
        }
    }

    // Linear probing: returns the key's slot, or the first free one from its hash position on,
    // which the caller must fill and count in keyCount. The loop ends because callers grow the
    // table first, which keeps some slots free. The reference is good only until the next grow().
    Tables::Slot &slotFor(QByteArrayView key, quint32 h, bool *found)
    {
        const size_t mask = t.buckets.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Tables::Slot &s = t.buckets[i];
            if (!s.used()) {
                *found = false;
                return s;
            }
            if (s.hash == h && t.keyOf(s) == key) {
                *found = true;
                return s;
            }
        }
    }

    // Doubling keeps the size a power of two. The old keys are all distinct and carry their hash,
    // so each goes to the first free slot without comparing any text; a slot's value points into
    // entries or lists and stays right.
    void grow()
    {
        std::vector<Tables::Slot> old;
        old.swap(t.buckets);
        t.buckets.assign(old.size() * 2, {});
        const size_t mask = t.buckets.size() - 1;
        for (const Tables::Slot &s : old) {
            if (!s.used())
                continue;
            size_t i = s.hash & mask;
            while (t.buckets[i].used())
                i = (i + 1) & mask;
            t.buckets[i] = s;
        }
    }

    // Files an entry under a key. A slot's value is the entry's own index while the key has one
    // entry, and the index of a list, marked kList, from the second on; the list keeps the entries
    // in the order they came.
    void insert(QByteArrayView key, bool isSimp, quint32 index)
    {
        // Grows before the slot is sought, since growing moves the slots. With 1024 slots the
        // limit is 716 keys: 717 × 10 is more than 7168.
        if (size_t(t.keyCount + 1) * 10 > t.buckets.size() * 7)
            grow();
        const quint32 h = hashBytes(key.data(), key.size());
        bool found = false;
        Tables::Slot &s = slotFor(key, h, &found);
        if (!found) {
            s.hash = h;
            s.value = index | (isSimp ? Tables::kSimpKey : 0);
            ++t.keyCount;
            return;
        }
        const quint32 simpFlag = s.value & Tables::kSimpKey;
        if (s.value & Tables::kList) {
            t.lists[s.value & Tables::kIndexMask].push_back(index);
        } else {
            t.lists.push_back({s.value & Tables::kIndexMask, index});
            s.value = Tables::kList | simpFlag | quint32(t.lists.size() - 1);
        }
    }

    // One line "character TAB reading TAB meaning…" of the character table.
    void addCharacterLine(qsizetype from, qsizetype to)
    {
        const char *c = t.chars.constData();
        qsizetype fields[3][2];
        int count = 0;
        // Ends after three fields or at the end of the line, so text after a third tab is dropped.
        // An empty meaning still counts as a field when the tab before it is there: its length is
        // then 0.
        for (qsizetype i = from; count < 3;) {
            qsizetype j = i;
            while (j < to && c[j] != '\t')
                ++j;
            fields[count][0] = i;
            fields[count][1] = j - i;
            ++count;
            if (j >= to)
                break;
            i = j + 1;
        }
        if (count < 3 || fields[0][1] == 0 || fields[0][1] > 64 || fields[1][1] > 0xFFFF || fields[2][1] > 0xFFFF)
            return;
        const QByteArrayView ch(c + fields[0][0], fields[0][1]);
        if (characterCount(ch.data(), ch.size()) != 1)
            return;
        const qsizetype meaningLen = fields[2][1];
        const qsizetype readingLen = fields[1][1];

        const quint32 h = hashBytes(ch.data(), ch.size());
        bool found = false;
        if (size_t(t.keyCount + 1) * 10 > t.buckets.size() * 7)
            grow();
        Tables::Slot &s = slotFor(ch, h, &found);
        if (found) {
            if (meaningLen == 0)
                return;
            bool explained = false;
            t.forEachIndex(s, [&](quint32 i) { explained = explained || t.hasMeaningfulGloss(i); });
            if (explained)
                return;
            // Only the copy under this character gains the gloss.
            const quint32 first = t.firstIndex(s);
            // A copy by value, not a reference, since push_back() may move the entries; the
            // original stays as it is for the other key that may share it.
            Tables::Raw copy = t.entries[first];
            copy.flags |= Tables::HasExtra;
            copy.extra = quint32(fields[2][0]);
            copy.extraLen = quint16(meaningLen);
            const quint32 index = quint32(t.entries.size());
            t.entries.push_back(copy);
            if (s.value & Tables::kList)
                t.lists[s.value & Tables::kIndexMask].front() = index;
            else
                s.value = (s.value & Tables::kSimpKey) | index;
            return;
        }
        if (readingLen == 0 && meaningLen == 0)
            return;
        // These offsets are into t.chars, not t.dict, which FromChars marks. Both forms are the
        // character itself, so the value carries no kSimpKey.
        Tables::Raw r;
        r.flags = Tables::FromChars | (meaningLen ? Tables::SingleGloss : Tables::RareNote);
        r.trad = r.simp = quint32(fields[0][0]);
        r.tradLen = r.simpLen = quint16(fields[0][1]);
        r.pinyin = quint32(fields[1][0]);
        r.pinyinLen = quint16(readingLen);
        r.defs = quint32(fields[2][0]);
        r.defsLen = quint32(meaningLen);
        const quint32 index = quint32(t.entries.size());
        t.entries.push_back(r);
        s.hash = h;
        s.value = index;
        ++t.keyCount;
    }
};

} // namespace

// The whole file, or nothing when it cannot be read or is not UTF-8.
std::optional<CEDictBuilder::FileText> CEDictBuilder::readUtf8File(const QString &path, QString *why)
{
    if (path.isEmpty()) {
        *why = QStringLiteral("fichier absent");
        return std::nullopt;
    }
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::ReadOnly)) {
        *why = f->errorString();
        return std::nullopt;
    }
    QByteArray bytes = f->readAll();
    if (f->error() != QFileDevice::NoError) {
        *why = f->errorString();
        return std::nullopt;
    }
    if (bytes.isEmpty()) {
        *why = QStringLiteral("fichier vide");
        DataDamage::report(path, *why);
        return std::nullopt;
    }
    // A damaged line costs that line alone; the file then no longer matches
    // the bytes kept, so that they are never replaced by its mapping.
    if (DataDamage::keepGoodLines(bytes, path) > 0 && bytes.isEmpty()) {
        *why = QStringLiteral("aucune ligne en UTF-8");
        return std::nullopt;
    }
    return FileText{std::move(bytes), std::move(f)};
}

void CEDictBuilder::mapInPlace(FileText &text, QByteArray &bytes, std::unique_ptr<DataMapping> &mapping)
{
    if (!text.file || bytes.isEmpty())
        return;
    // The same open file, whose bytes were read: a replaced file is another
    // one, so its size alone tells a truncated one apart.
    if (text.file->size() != bytes.size())
        return;
    auto mapped = std::make_unique<DataMapping>();
    if (!mapped->map(*text.file, bytes.size()))
        return;
    // fromRawData() does not copy, so mapping has to live as long as bytes is used. Contents and
    // length are unchanged, which keeps offsets into the text right.
    bytes = QByteArray::fromRawData(mapped->bytes().data(), bytes.size());
    mapping = std::move(mapped);
}

void CEDictBuilder::build(CEDict::Tables &tables, bool withCharacters, const QByteArray *wordCounts)
{
    Builder builder(tables);
    builder.reserveEntries();
    builder.dictionaryText();
    if (withCharacters)
        builder.characterText();
    builder.finish();
    if (wordCounts)
        builder.wordCounts(*wordCounts);
}
