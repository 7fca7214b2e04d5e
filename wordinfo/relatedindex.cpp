#include "relatedindex.h"

#include "cedict.h"
#include "cedictbytes.h"
#include "cedictclean.h"
#include "cedicttables.h"
#include "cfdict.h"
#include "graphemes.h"
#include "loc.h"
#include "pinyin.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QStringList &crossReferencePrefixes()
{
    static const QStringList prefixes{QStringLiteral("variant of"), QStringLiteral("old variant"),
                                      QStringLiteral("see "),       QStringLiteral("used in"),
                                      QStringLiteral("surname "),   QStringLiteral("CL:"),
                                      QStringLiteral("erhua variant")};
    return prefixes;
}

// The same test on a gloss as the dictionary stores it (UTF-8): the
// prefixes are ASCII, so their bytes start the gloss exactly when their
// characters do. Run on every gloss of the dictionary: a gloss whose first
// byte starts no prefix (most) is passed at once.
bool isCrossReferenceBytes(QByteArrayView gloss)
{
    struct Prefixes
    {
        QList<QByteArray> texts;
        std::array<bool, 256> first{};
    };
    static const Prefixes prefixes = [] {
        Prefixes out;
        for (const QString &p : crossReferencePrefixes()) {
            out.texts << p.toUtf8();
            out.first[uchar(out.texts.last().front())] = true;
        }
        return out;
    }();
    if (gloss.isEmpty() || !prefixes.first[uchar(gloss.front())])
        return false;
    for (const QByteArray &p : prefixes.texts)
        if (gloss.startsWith(p))
            return true;
    return false;
}

// "idiom" in any letter case (ASCII letters: no other letter lowers to one
// of these).
bool containsIdiom(QByteArrayView gloss)
{
    static constexpr char kWord[] = "idiom";
    for (qsizetype i = 0; i + 5 <= gloss.size(); ++i) {
        qsizetype k = 0;
        while (k < 5 && (gloss[i + k] | 0x20) == kWord[k])
            ++k;
        if (k == 5)
            return true;
    }
    return false;
}

// Code points of UTF-8 text: its bytes that do not continue a sequence.
qsizetype utf8Scalars(QByteArrayView text)
{
    qsizetype n = 0;
    for (const char c : text)
        n += (uchar(c) & 0xC0) != 0x80;
    return n;
}

// Appends the code points of valid UTF-8 text when each is a character by
// itself (the usual case for dictionary words); false, leaving `out`
// unspecified, when some code point joins another.
bool standaloneScalars(QByteArrayView text, std::vector<char32_t> &out)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        const char32_t c = CEDictBytes::nextScalar(p);
        if (!Graphemes::isStandalone(c))
            return false;
        out.push_back(c);
    }
    return true;
}

// The code point of a character of one code point, as its UCS-4 form reads
// it (a lone surrogate reads as U+FFFD); false for a character of several
// (or none). Asked for every character a query scores: no allocation.
bool singleScalar(QStringView character, char32_t &out)
{
    if (character.size() == 1) {
        out = character[0].isSurrogate() ? char32_t(QChar::ReplacementCharacter) : char32_t(character[0].unicode());
        return true;
    }
    if (character.size() == 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate()) {
        out = QChar::surrogateToUcs4(character[0], character[1]);
        return true;
    }
    return false;
}

// Whether a reading (valid UTF-8, not empty) begins with a capital, as its
// first UTF-16 unit tells: a proper noun's. A code point beyond the first
// plane begins with a surrogate, never a capital.
bool startsWithCapital(QByteArrayView reading)
{
    const auto *p = reinterpret_cast<const unsigned char *>(reading.data());
    if (*p < 0x80)
        return *p >= 'A' && *p <= 'Z';
    const char32_t c = CEDictBytes::nextScalar(p);
    return c < 0x10000 && QChar::isUpper(c);
}

// The distinct characters of a text, in order of first appearance.
QStringList distinctCharacters(const QString &text)
{
    QStringList out;
    for (const QString &c : Graphemes::characters(text))
        if (!out.contains(c))
            out << c;
    return out;
}

} // namespace

bool RelatedIndex::isCrossReference(const QString &gloss)
{
    for (const QString &p : crossReferencePrefixes())
        if (gloss.startsWith(p))
            return true;
    return false;
}

RelatedIndex::RelatedIndex(Sources sources) : m_sources(std::move(sources)), m_worker(std::make_unique<QThreadPool>())
{
    // One thread: the build and the queries run in the order they were asked.
    m_worker->setMaxThreadCount(1);
    m_worker->setObjectName(QStringLiteral("orlyn.related"));
}

RelatedIndex::~RelatedIndex()
{
    m_worker->waitForDone();
}

RelatedIndex &RelatedIndex::shared()
{
    static RelatedIndex *index = new RelatedIndex(Sources{
        [] {
            const CEDict &d = CEDict::shared();
            return d.loaded() ? &d : nullptr;
        },
        [] { return Loc::definitionLang(QStringLiteral("zh")) == QStringLiteral("fr"); },
        [](const QString &form) {
            const EntryList found = CFDict::shared().lookup(form);
            if (found.isEmpty() || found.first().defs.isEmpty())
                return QString();
            return found.first().defs.first();
        }});
    return *index;
}

bool RelatedIndex::isBuilt() const
{
    return m_index.built();
}

void RelatedIndex::words(const QString &word, bool trad, Completion done)
{
    const CEDict *dictionary = m_sources.dictionary ? m_sources.dictionary() : nullptr;
    if (!dictionary || word.isEmpty()) {
        done({});
        return;
    }
    const bool french = m_sources.frenchGlosses && m_sources.frenchGlosses();
    QPointer<QCoreApplication> app = QCoreApplication::instance();
    m_worker->start([this, dictionary, word, trad, french, app, done = std::move(done)] {
        QList<RelatedWord> found = answer(*dictionary, word, trad, french);
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app, [done, found = std::move(found)] { done(found); }, Qt::QueuedConnection);
    });
}

std::shared_ptr<const RelatedIndex::Index> RelatedIndex::build(const CEDict &dictionary)
{
    auto index = std::make_shared<Index>();
    index->m_tables = dictionary.tables();
    if (!index->m_tables)
        return index;
    const CEDict::Tables &t = *index->m_tables;
    using Tables = CEDict::Tables;
    static const QByteArray rareNote = CEDict::rareCharacterNote.toUtf8();
    // Read from the snapshot's bytes, with nothing decoded and no allocation
    // per word: a word is its entry's number and what its glosses say.
    std::vector<Item> items;
    items.reserve(120000);
    // Each word is listed under each of its distinct characters. Those of
    // one code point (nearly all) are gathered as (code point, word) pairs
    // while the word's bytes are at hand, in word order.
    struct Holder
    {
        char32_t scalar;
        qint32 item;
    };
    std::vector<Holder> holders;
    holders.reserve(400000);
    QHash<QString, std::vector<qint32>> byCluster;
    std::vector<char32_t> scalars;
    const auto hold = [&](QByteArrayView trad, QByteArrayView simp, qint32 i) {
        scalars.clear();
        if (standaloneScalars(trad, scalars) && (simp == trad || standaloneScalars(simp, scalars))) {
            for (size_t k = 0; k < scalars.size(); ++k)
                if (std::find(scalars.begin(), scalars.begin() + qsizetype(k), scalars[k])
                    == scalars.begin() + qsizetype(k))
                    holders.push_back({scalars[k], i});
            return;
        }
        // Some character is more than one code point: its text is its key.
        for (const QString &c : distinctCharacters(QString::fromUtf8(trad) + QString::fromUtf8(simp))) {
            char32_t scalar = 0;
            if (singleScalar(c, scalar))
                holders.push_back({scalar, i});
            else
                byCluster[c].push_back(i);
        }
    };
    // The readings kept under the current headword: a word and reading once.
    // Every word kept under a headword is written as that headword, and
    // headwords differ, so only words of one headword can repeat a pair.
    QVarLengthArray<QByteArrayView, 8> readings;
    // The table is met in hash order, while a headword's entry and bytes lie
    // anywhere in the snapshot: two cache misses in a row per headword, most
    // of the build's time when waited for one by one. They are asked for
    // ahead instead: the entry of the headword some slots on, and the bytes
    // of a nearer one, whose entry was asked for earlier. (A headword of
    // several entries is left to the ordinary path: they are few.)
    const std::vector<Tables::Slot> &headwords = t.buckets;
    // A headword of one entry found by its simplified form: the builder
    // marks a form so only when it differs from the entry's traditional
    // one, so the entry is met under its traditional headword, not here.
    // Passed by the slot alone, without reading the entry. The headword of
    // any other slot of one entry is that entry's traditional form.
    const auto otherScriptOnly = [](const Tables::Slot &s) {
        return (s.value & (Tables::kList | Tables::kSimpKey)) == Tables::kSimpKey;
    };
    const auto entryOf = [&](size_t b) -> const Tables::Raw * {
        if (b >= headwords.size() || !headwords[b].used() || (headwords[b].value & Tables::kList)
            || otherScriptOnly(headwords[b]))
            return nullptr;
        return &t.entries[headwords[b].value & Tables::kIndexMask];
    };
    constexpr size_t kEntryAhead = 32, kBytesAhead = 16;
    for (size_t b = 0; b < headwords.size(); ++b) {
        if (const Tables::Raw *r = entryOf(b + kEntryAhead)) {
            __builtin_prefetch(r);
            __builtin_prefetch(&r->flags);
        }
        if (const Tables::Raw *r = entryOf(b + kBytesAhead))
            __builtin_prefetch(t.base(r->flags & Tables::FromChars) + r->trad); // the headword
        const Tables::Slot &slot = headwords[b];
        if (!slot.used() || otherScriptOnly(slot))
            continue;
        const QByteArrayView key = t.keyOf(slot);
        // Fewer than two code points: fewer than two characters.
        if (utf8Scalars(key) < 2)
            continue;
        int length = -1; // the headword's characters, once a word needs them
        readings.clear();
        t.forEachIndex(slot, [&](quint32 index) {
            const Tables::Raw &r = t.entries[index];
            // Each word once, under its traditional form.
            if (t.slice(r, r.trad, r.tradLen) != key)
                return;
            if (length < 0)
                length = CEDictBytes::characterCount(key.data(), key.size());
            if (length < 2 || length > 6)
                return;
            const QByteArrayView pinyin = t.slice(r, r.pinyin, r.pinyinLen);
            if (pinyin.isEmpty() || startsWithCapital(pinyin))
                return;
            Item item{index, 0, false};
            const auto gloss = [&item](QByteArrayView g) {
                if (!isCrossReferenceBytes(g))
                    ++item.senses;
                if (!item.idiom && containsIdiom(g))
                    item.idiom = true;
                return true;
            };
            if (r.flags & Tables::RareNote)
                gloss(rareNote);
            else if (r.flags & Tables::SingleGloss)
                gloss(t.slice(r, r.defs, r.defsLen));
            else
                CEDictBytes::forEachGloss(t.slice(r, r.defs, r.defsLen), gloss);
            if (r.flags & Tables::HasExtra)
                ++item.senses; // "lit. …"
            if (item.senses == 0)
                return;
            if (std::find(readings.cbegin(), readings.cend(), pinyin) != readings.cend())
                return;
            readings.append(pinyin);
            hold(key, t.slice(r, r.simp, r.simpLen), qint32(items.size()));
            items.push_back(item);
        });
    }
    index->m_items = std::move(items);

    // The pairs ordered by code point into one list, by counting: a code
    // point's count is also its count of words. Runs keep word order.
    char32_t top = 0;
    for (const Holder &h : holders)
        top = std::max(top, h.scalar);
    std::vector<qint32> at(size_t(top) + 1, 0);
    for (const Holder &h : holders)
        ++at[h.scalar];
    qint32 total = 0;
    for (char32_t c = 0; c <= top; ++c) {
        if (at[c] == 0)
            continue;
        index->m_scalars.push_back(c);
        index->m_scalarStarts.push_back(total);
        const qint32 n = at[c];
        at[c] = total;
        total += n;
    }
    index->m_scalarStarts.push_back(total);
    index->m_scalarLists.resize(holders.size());
    for (const Holder &h : holders)
        index->m_scalarLists[size_t(at[h.scalar]++)] = h.item;
    index->m_byCluster = std::move(byCluster);
    return index;
}

std::span<const qint32> RelatedIndex::Index::holding(const QString &character) const
{
    char32_t scalar = 0;
    if (singleScalar(character, scalar)) {
        const auto it = std::lower_bound(m_scalars.cbegin(), m_scalars.cend(), scalar);
        if (it == m_scalars.cend() || *it != scalar)
            return {};
        const size_t k = size_t(it - m_scalars.cbegin());
        return std::span<const qint32>(m_scalarLists)
            .subspan(size_t(m_scalarStarts[k]), size_t(m_scalarStarts[k + 1] - m_scalarStarts[k]));
    }
    const auto it = m_byCluster.constFind(character);
    return it == m_byCluster.cend() ? std::span<const qint32>() : std::span<const qint32>(*it);
}

QByteArrayView RelatedIndex::Index::tradOf(const Item &item) const
{
    const CEDict::Tables::Raw &r = m_tables->entries[item.raw];
    return m_tables->slice(r, r.trad, r.tradLen);
}

QByteArrayView RelatedIndex::Index::simpOf(const Item &item) const
{
    const CEDict::Tables::Raw &r = m_tables->entries[item.raw];
    return m_tables->slice(r, r.simp, r.simpLen);
}

QByteArrayView RelatedIndex::Index::pinyinOf(const Item &item) const
{
    const CEDict::Tables::Raw &r = m_tables->entries[item.raw];
    return m_tables->slice(r, r.pinyin, r.pinyinLen);
}

QString RelatedIndex::Index::firstGloss(const Item &item) const
{
    const QStringList defs = m_tables->materialize(item.raw).defs;
    for (const QString &g : defs)
        if (!isCrossReference(g))
            return g;
    return defs.isEmpty() ? QString() : defs.first();
}

QList<RelatedWord> RelatedIndex::answer(const CEDict &dictionary, const QString &word, bool trad, bool french)
{
    if (word.isEmpty())
        return {};
    // Built by its first query, whichever thread asks: one waits for
    // another's build only at its own priority or above.
    const std::shared_ptr<const Index> built = m_index.get([&dictionary](const auto &) { return build(dictionary); });
    const Index &index = *built;
    const QStringList wordChars = Graphemes::characters(word);
    const std::span<const qint32> list = index.holding(wordChars.first());
    if (list.empty())
        return {};
    const QSet<QString> own(wordChars.cbegin(), wordChars.cend());

    // The word as the snapshot writes it: in valid UTF-8, bytes match where
    // characters do. A lone surrogate is in no word.
    QVarLengthArray<char, 64> utf8;
    if (!CEDictBytes::toUtf8(word, utf8))
        return {};
    const QByteArrayView wordBytes(utf8.constData(), utf8.size());

    struct Candidate
    {
        double score;
        const Item *item;
    };
    std::vector<Candidate> candidates;
    for (const qint32 i : list) {
        const Item &e = index.m_items[size_t(i)];
        const QByteArrayView tradForm = index.tradOf(e), simpForm = index.simpOf(e);
        if (tradForm == wordBytes || simpForm == wordBytes)
            continue;
        QByteArrayView matched;
        if (tradForm.contains(wordBytes))
            matched = tradForm;
        else if (simpForm.contains(wordBytes))
            matched = simpForm;
        else
            continue;
        const QStringList chars = Graphemes::characters(QString::fromUtf8(matched));
        double frequency = 0;
        int rest = 0;
        for (const QString &c : chars) {
            if (own.contains(c))
                continue;
            frequency += std::log(1.0 + double(index.holding(c).size()));
            ++rest;
        }
        double score = rest == 0 ? 0.0 : 8.0 * frequency / rest;
        score += 1.5 * std::min(e.senses, 6);
        if (chars.size() > 2)
            score -= 7.0 * (chars.size() - 2);
        if (matched.startsWith(wordBytes))
            score += 2.0;
        if (chars.size() == 4 && e.idiom)
            score += 3.0;
        candidates.push_back({score, &e});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.score > b.score; });

    QList<RelatedWord> out;
    QSet<QString> shown;
    for (const Candidate &c : candidates) {
        const Item &e = *c.item;
        const QString form = QString::fromUtf8(trad ? index.tradOf(e) : index.simpOf(e));
        if (shown.contains(form))
            continue;
        shown.insert(form);
        QString gloss = CEDictClean::cleanGloss(index.firstGloss(e));
        if (french && m_sources.frenchGloss) {
            const QString fr = m_sources.frenchGloss(form);
            if (!fr.isEmpty())
                gloss = fr;
        }
        const QString pinyin = QString::fromUtf8(index.pinyinOf(e));
        out << RelatedWord{form + QLatin1Char('|') + pinyin, form, Pinyin::marked(pinyin), gloss};
        if (out.size() >= kMaxResults)
            break;
    }
    return out;
}
