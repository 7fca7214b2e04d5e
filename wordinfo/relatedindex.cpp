#include "relatedindex.h"

#include "cedict.h"
#include "cedictclean.h"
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

int senseCount(const Entry &e)
{
    int n = 0;
    for (const QString &g : e.defs)
        n += RelatedIndex::isCrossReference(g) ? 0 : 1;
    return n;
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
    std::vector<Entry> entries;
    entries.reserve(120000);
    QSet<QString> seen;
    dictionary.map().forEach([&](const QString &headword, const EntryList &list) {
        for (const Entry &e : list) {
            if (e.trad != headword)
                continue;
            const int length = Graphemes::count(e.trad);
            if (length < 2 || length > 6)
                continue;
            if (e.pinyin.isEmpty() || e.pinyin.front().isUpper())
                continue;
            if (senseCount(e) == 0)
                continue;
            const QString key = e.trad + QLatin1Char('|') + e.pinyin;
            if (seen.contains(key))
                continue;
            seen.insert(key);
            entries.push_back(e);
        }
        return true;
    });
    // Each entry is listed once under each of its distinct characters, so a
    // character's list length is also its count of entries.
    QHash<QString, std::vector<qint32>> byChar;
    byChar.reserve(24000);
    for (qint32 i = 0; i < qint32(entries.size()); ++i)
        for (const QString &c : distinctCharacters(entries[size_t(i)].trad + entries[size_t(i)].simp))
            byChar[c].push_back(i);
    m_entries = std::move(entries);
    m_byChar = std::move(byChar);
}

QList<RelatedWord> RelatedIndex::answer(const CEDict &dictionary, const QString &word, bool trad, bool french)
{
    std::lock_guard lock(m_mutex);
    build(dictionary);
    if (word.isEmpty())
        return {};
    const QStringList wordChars = Graphemes::characters(word);
    const auto list = m_byChar.constFind(wordChars.first());
    if (list == m_byChar.cend())
        return {};
    const QSet<QString> own(wordChars.cbegin(), wordChars.cend());

    struct Candidate
    {
        double score;
        const Entry *entry;
    };
    std::vector<Candidate> candidates;
    for (const qint32 i : *list) {
        const Entry &e = m_entries[size_t(i)];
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
            const auto count = m_byChar.constFind(c);
            frequency += std::log(1.0 + (count == m_byChar.cend() ? 0.0 : double(count->size())));
            ++rest;
        }
        double score = rest == 0 ? 0.0 : 8.0 * frequency / rest;
        score += 1.5 * std::min(senseCount(e), 6);
        if (chars.size() > 2)
            score -= 7.0 * (chars.size() - 2);
        if (matched.startsWith(word))
            score += 2.0;
        if (chars.size() == 4) {
            for (const QString &g : e.defs) {
                if (g.toLower().contains(QStringLiteral("idiom"))) {
                    score += 3.0;
                    break;
                }
            }
        }
        candidates.push_back({score, &e});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.score > b.score; });

    QList<RelatedWord> out;
    QSet<QString> shown;
    for (const Candidate &c : candidates) {
        const Entry &e = *c.entry;
        const QString form = trad ? e.trad : e.simp;
        if (shown.contains(form))
            continue;
        shown.insert(form);
        QString gloss;
        for (const QString &g : e.defs) {
            if (!isCrossReference(g)) {
                gloss = g;
                break;
            }
        }
        if (gloss.isEmpty() && !e.defs.isEmpty())
            gloss = e.defs.first();
        gloss = CEDictClean::cleanGloss(gloss);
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
