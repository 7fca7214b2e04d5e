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
#include <algorithm>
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
// characters do.
bool isCrossReferenceBytes(QByteArrayView gloss)
{
    static const QList<QByteArray> prefixes = [] {
        QList<QByteArray> out;
        for (const QString &p : crossReferencePrefixes())
            out << p.toUtf8();
        return out;
    }();
    for (const QByteArray &p : prefixes)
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

// Appends the code points of a text when each is a character by itself
// (the usual case for dictionary words); false, leaving `out` unspecified,
// when some code point joins another.
bool standaloneScalars(const QString &text, std::vector<char32_t> &out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        if (!Graphemes::isStandalone(c))
            return false;
        out.push_back(c);
    }
    return true;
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
    std::lock_guard lock(m_mutex);
    return m_built;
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

void RelatedIndex::build(const CEDict &dictionary)
{
    if (m_built)
        return;
    m_built = true;
    m_tables = dictionary.tables();
    if (!m_tables)
        return;
    const CEDict::Tables &t = *m_tables;
    using Tables = CEDict::Tables;
    // Read from the snapshot's bytes: only the forms and the reading of a
    // word are decoded; its glosses are scanned as they are stored.
    std::vector<Item> items;
    items.reserve(120000);
    // A word and reading once: their bytes in the snapshot, which outlives this.
    QSet<std::pair<QByteArrayView, QByteArrayView>> seen;
    seen.reserve(130000);
    for (const Tables::Slot &slot : t.buckets) {
        if (!slot.used())
            continue;
        const QByteArrayView key = t.keyOf(slot);
        t.forEachIndex(slot, [&](quint32 index) {
            const Tables::Raw &r = t.entries[index];
            // Each word once, under its traditional form.
            if (t.slice(r, r.trad, r.tradLen) != key)
                return;
            // Fewer than two code points: fewer than two characters.
            if (utf8Scalars(key) < 2)
                return;
            const QString trad = QString::fromUtf8(key);
            const int length = Graphemes::count(trad);
            if (length < 2 || length > 6)
                return;
            const QByteArrayView pinyinBytes = t.slice(r, r.pinyin, r.pinyinLen);
            if (pinyinBytes.isEmpty() || (pinyinBytes.front() >= 'A' && pinyinBytes.front() <= 'Z'))
                return;
            const QString pinyin = QString::fromUtf8(pinyinBytes);
            if (pinyin.front().isUpper())
                return;
            Item item{trad, {}, pinyin, index, 0, false};
            const auto gloss = [&item](QByteArrayView g) {
                if (!isCrossReferenceBytes(g))
                    ++item.senses;
                if (!item.idiom && containsIdiom(g))
                    item.idiom = true;
                return true;
            };
            if (r.flags & Tables::RareNote) {
                const QByteArray note = CEDict::rareCharacterNote.toUtf8();
                gloss(note);
            } else if (r.flags & Tables::SingleGloss) {
                gloss(t.slice(r, r.defs, r.defsLen));
            } else {
                CEDictBytes::forEachGloss(t.slice(r, r.defs, r.defsLen), gloss);
            }
            if (r.flags & Tables::HasExtra)
                ++item.senses; // "lit. …"
            if (item.senses == 0)
                return;
            const std::pair<QByteArrayView, QByteArrayView> seenKey(key, pinyinBytes);
            if (seen.contains(seenKey))
                return;
            seen.insert(seenKey);
            const QByteArrayView simp = t.slice(r, r.simp, r.simpLen);
            item.simp = simp == t.slice(r, r.trad, r.tradLen) ? trad : QString::fromUtf8(simp);
            items.push_back(std::move(item));
        });
    }
    // Each word is listed once under each of its distinct characters, so a
    // character's list length is also its count of words. Counted first,
    // then filled into one list.
    QHash<char32_t, Run> byScalar;
    byScalar.reserve(24000);
    QHash<QString, std::vector<qint32>> byCluster;
    std::vector<char32_t> scalars;
    // The distinct characters of word i: code points in `scalars`; true when
    // some character is more than one code point, whose texts `clusters` has.
    QStringList clusters;
    const auto characters = [&](qint32 i) {
        const Item &item = items[size_t(i)];
        scalars.clear();
        clusters.clear();
        if (standaloneScalars(item.trad, scalars) && standaloneScalars(item.simp, scalars)) {
            size_t kept = 0;
            for (size_t k = 0; k < scalars.size(); ++k)
                if (std::find(scalars.begin(), scalars.begin() + qsizetype(kept), scalars[k])
                    == scalars.begin() + qsizetype(kept))
                    scalars[kept++] = scalars[k];
            scalars.resize(kept);
            return;
        }
        scalars.clear();
        for (const QString &c : distinctCharacters(item.trad + item.simp)) {
            const QList<uint> u = c.toUcs4();
            if (u.size() == 1)
                scalars.push_back(char32_t(u.first()));
            else
                clusters << c;
        }
    };
    for (qint32 i = 0; i < qint32(items.size()); ++i) {
        characters(i);
        for (const char32_t c : scalars)
            ++byScalar[c].size;
        for (const QString &c : std::as_const(clusters))
            byCluster[c].push_back(i);
    }
    qint32 total = 0;
    for (Run &run : byScalar) {
        run.begin = total;
        total += run.size;
        run.size = 0;
    }
    std::vector<qint32> lists(size_t(total), 0);
    for (qint32 i = 0; i < qint32(items.size()); ++i) {
        characters(i);
        for (const char32_t c : scalars) {
            Run &run = byScalar[c];
            lists[size_t(run.begin + run.size++)] = i;
        }
    }
    m_items = std::move(items);
    m_byScalar = std::move(byScalar);
    m_scalarLists = std::move(lists);
    m_byCluster = std::move(byCluster);
}

std::span<const qint32> RelatedIndex::holding(const QString &character) const
{
    const QList<uint> u = character.toUcs4();
    if (u.size() == 1) {
        const auto it = m_byScalar.constFind(char32_t(u.first()));
        if (it == m_byScalar.cend())
            return {};
        return std::span<const qint32>(m_scalarLists).subspan(size_t(it->begin), size_t(it->size));
    }
    const auto it = m_byCluster.constFind(character);
    return it == m_byCluster.cend() ? std::span<const qint32>() : std::span<const qint32>(*it);
}

QString RelatedIndex::firstGloss(const Item &item) const
{
    const QStringList defs = m_tables->materialize(item.raw).defs;
    for (const QString &g : defs)
        if (!isCrossReference(g))
            return g;
    return defs.isEmpty() ? QString() : defs.first();
}

QList<RelatedWord> RelatedIndex::answer(const CEDict &dictionary, const QString &word, bool trad, bool french)
{
    std::lock_guard lock(m_mutex);
    build(dictionary);
    if (word.isEmpty())
        return {};
    const QStringList wordChars = Graphemes::characters(word);
    const std::span<const qint32> list = holding(wordChars.first());
    if (list.empty())
        return {};
    const QSet<QString> own(wordChars.cbegin(), wordChars.cend());

    struct Candidate
    {
        double score;
        const Item *item;
    };
    std::vector<Candidate> candidates;
    for (const qint32 i : list) {
        const Item &e = m_items[size_t(i)];
        if (e.trad == word || e.simp == word)
            continue;
        QString matched;
        if (e.trad.contains(word))
            matched = e.trad;
        else if (e.simp.contains(word))
            matched = e.simp;
        else
            continue;
        const QStringList chars = Graphemes::characters(matched);
        double frequency = 0;
        int rest = 0;
        for (const QString &c : chars) {
            if (own.contains(c))
                continue;
            frequency += std::log(1.0 + double(holding(c).size()));
            ++rest;
        }
        double score = rest == 0 ? 0.0 : 8.0 * frequency / rest;
        score += 1.5 * std::min(e.senses, 6);
        if (chars.size() > 2)
            score -= 7.0 * (chars.size() - 2);
        if (matched.startsWith(word))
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
        const QString form = trad ? e.trad : e.simp;
        if (shown.contains(form))
            continue;
        shown.insert(form);
        QString gloss = CEDictClean::cleanGloss(firstGloss(e));
        if (french && m_sources.frenchGloss) {
            const QString fr = m_sources.frenchGloss(form);
            if (!fr.isEmpty())
                gloss = fr;
        }
        out << RelatedWord{form + QLatin1Char('|') + e.pinyin, form, Pinyin::marked(e.pinyin), gloss};
        if (out.size() >= kMaxResults)
            break;
    }
    return out;
}
