/*
 * Keeps one official translation per term for each work, and beside it the other translations met,
 * the refused ones and the terms given a translation through `setTermTranslation`. Lookups read
 * `m_glossary` and `m_extra`. Edits change `m_extra` in place, hand an altered copy of the
 * glossary to `setGlossary`, then call `saveGlossary`, which encodes both tables whole and writes
 * them as two files, with a pair file as safeguard when both change. `loadGlossary` has to run
 * before the first edit, since a save writes what is in memory. Terms and translations go through
 * `composed()` before they are stored or compared.
 */
#include "sourcecontext.h"

#include "activewindow.h"
#include "ai.h"
#include "aiavailability.h"
#include "ailabel.h"
#include "debuglog.h"
#include "httpclient.h"
#include "onlineservices.h"
#include "localmodel.h"
#include "journalfile.h"
#include "loc.h"
#include "platform.h"
#include "termindex.h"
#include "termlines.h"
#include "usage.h"
#include "userdefaults.h"
#include "workemoji.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>

namespace {

using GlossaryFiles::composed;

// A value already present keeps its place. The order counts for variants: `refuseVariant` takes
// the first one left as the new official translation.
template <typename List>
void appendOnce(List &list, const QString &value)
{
    if (!list.contains(value))
        list.append(value);
}

} // namespace

// --- Terms ---

std::optional<QString> SourceContext::officialTerm(const QString &term) const
{
    // No chosen work, an unknown work and an unknown term give the same empty result, so a caller
    // cannot tell them apart.
    if (m_current.isEmpty())
        return std::nullopt;
    const auto w = m_glossary.constFind(m_current);
    if (w == m_glossary.cend())
        return std::nullopt;
    const auto t = w->constFind(composed(term));
    if (t == w->cend())
        return std::nullopt;
    return *t;
}

QList<std::pair<QString, QString>> SourceContext::termsIn(const QString &text) const
{
    QList<std::pair<QString, QString>> out;
    if (m_current.isEmpty())
        return out;
    const auto w = m_glossary.constFind(m_current);
    if (w == m_glossary.cend())
        return out;
    QList<std::pair<int, std::pair<QString, QString>>> found;
    for (auto t = w->cbegin(); t != w->cend(); ++t)
        if (text.contains(t.key()))
            found.append({TermIndex::characterCount(t.key()), {t.key(), t.value()}});
    // Longer terms come first, so a name is listed before a shorter one it contains. The stable
    // sort keeps the map's key order between equal lengths: counts 2, 4, 2 come out as 4, then the
    // two 2s as they were.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &f : found)
        out.append(f.second);
    return out;
}

// The official translation comes first, then the stored variants in the order they were added.
// With Y official and X, Y stored, the result is Y, X: the official one is usually stored as a
// variant too, and `appendOnce` keeps it from showing twice.
QStringList SourceContext::variants(const QString &term, const QString &work) const
{
    const QString w = composed(work);
    const QString t = composed(term);
    QStringList out;
    if (const auto g = m_glossary.constFind(w); g != m_glossary.cend() && g->contains(t))
        out << g->value(t);
    for (const QString &v : m_extra.variants.value(w).value(t))
        appendOnce(out, v);
    return out;
}

bool SourceContext::isBanned(const QString &term, const QString &translation, const QString &work) const
{
    // `value()` gives an empty default at each level, so asking about an unknown work or term
    // answers false and adds no entry to the tables.
    return m_extra.banned.value(composed(work)).value(composed(term)).contains(composed(translation));
}

bool SourceContext::isChosen(const QString &term, const QString &work) const
{
    return m_extra.chosen.contains(GlossaryFiles::chosenKey(composed(work), composed(term)));
}

void SourceContext::addVariant(const QString &term, const QString &translation, const QString &work)
{
    // Unlike the lookups, `[]` creates the work and the term when they are missing. This changes
    // memory only; the caller has to save.
    QStringList &list = m_extra.variants[composed(work)][composed(term)];
    appendOnce(list, composed(translation));
}

void SourceContext::setTermTranslation(const QString &term, const QString &translation, const QString &work)
{
    const QString t = composed(translation.trimmed());
    // A blank translation changes nothing; removing a term is the work of `forgetTerm`.
    if (t.isEmpty())
        return;
    const QString w = composed(work);
    const QString k = composed(term);
    Glossary g = m_glossary;
    // The translation being replaced is kept as a variant before it is overwritten. Changing X to
    // Y leaves Y official and both X and Y among the variants, so X can still be offered or fallen
    // back on.
    if (const auto old = g.constFind(w); old != g.cend() && old->contains(k))
        addVariant(k, old->value(k), w);
    addVariant(k, t, w);
    // Setting a translation lifts an earlier refusal of it, otherwise the same pair would be both
    // official and banned. `find` is used so that no empty entry is created.
    if (auto b = m_extra.banned.find(w); b != m_extra.banned.end())
        if (auto list = b->find(k); list != b->end())
            list->removeAll(t);
    g[w][k] = t;
    setGlossary(std::move(g));
    appendOnce(m_extra.chosen, GlossaryFiles::chosenKey(w, k));
    saveGlossary();
}

void SourceContext::refuseVariant(const QString &term, const QString &translation, const QString &work)
{
    const QString w = composed(work);
    const QString k = composed(term);
    const QString t = composed(translation);
    // The variant has to go before the fallback is picked below, or the refused translation could
    // be chosen again.
    if (auto v = m_extra.variants.find(w); v != m_extra.variants.end())
        if (auto list = v->find(k); list != v->end())
            list->removeAll(t);
    appendOnce(m_extra.banned[w][k], t);
    // Refusing the official translation promotes the first variant left. With X official and
    // variants X, Y, refusing X makes Y official; refusing Y as well leaves no variant, and the
    // term goes.
    if (m_glossary.value(w).contains(k) && m_glossary.value(w).value(k) == t) {
        Glossary g = m_glossary;
        const QStringList left = m_extra.variants.value(w).value(k);
        if (!left.isEmpty()) {
            g[w][k] = left.first();
        } else {
            g[w].remove(k);
            // A work without terms is dropped rather than kept as an empty map.
            if (g[w].isEmpty())
                g.remove(w);
        }
        setGlossary(std::move(g));
    }
    saveGlossary();
    // The snapshot carries the refusals, and these have changed even when the official translation
    // has not and `setGlossary` was not called.
    publishSnapshot();
}

void SourceContext::forgetTerm(const QString &term, const QString &work)
{
    const QString w = composed(work);
    const QString k = composed(term);
    QStringList list = m_extra.banned.value(w).value(k);
    // Forgetting also refuses: the official translation and the variants join the ones already
    // banned, so `learnTerms` will not bring them back from a later answer. They are gathered
    // here, before the variants and the glossary entry are removed.
    for (const QString &v : variants(k, w))
        appendOnce(list, v);
    m_extra.banned[w][k] = list;
    if (auto v = m_extra.variants.find(w); v != m_extra.variants.end())
        v->remove(k);
    m_extra.chosen.removeAll(GlossaryFiles::chosenKey(w, k));
    Glossary g = m_glossary;
    if (g.contains(w)) {
        g[w].remove(k);
        if (g[w].isEmpty())
            g.remove(w);
    }
    setGlossary(std::move(g));
    saveGlossary();
}

void SourceContext::learnTerms(const QString &answer, const QString &source)
{
    if (m_current.isEmpty() || AI::isUnusableAnswer(answer))
        return;
    const QString w = m_current;
    for (const auto &[rawTerm, rawTranslation] : TermLines::parse(answer)) {
        const QString term = composed(rawTerm);
        const QString translation = composed(rawTranslation);
        // The limits are inclusive: a term of 30 characters and a translation of 80 still pass.
        // Longer ones are more likely sentences than names.
        if (TermIndex::characterCount(term) > 30 || TermIndex::characterCount(translation) > 80)
            continue;
        if (isBanned(term, translation, w))
            continue;
        // With a source given, a term that does not occur in it is dropped, which stops the AI
        // from adding names of its own. An empty source turns this check off.
        if (!source.isEmpty() && !source.contains(term))
            continue;
        // The prompts ask the AI to write « (incertain) » when it is unsure; such pairs, and those
        // with a question mark or an opening bracket, are not learned.
        const QString lower = translation.toLower();
        if (lower.contains(QLatin1String("incertain")) || lower.contains(QLatin1String("uncertain"))
            || translation.contains(u'?') || translation.contains(u'['))
            continue;
        addVariant(term, translation, w);
        // The first translation learned stays official; later ones only become variants. Learning
        // A = X and then A = Y keeps X official, with X, Y as variants.
        if (!m_glossary.value(w).contains(term)) {
            Glossary g = m_glossary;
            g[w][term] = translation;
            setGlossary(std::move(g));
        }
    }
    saveGlossary();
}

void SourceContext::learnTermLines(const QString &answer)
{
    if (m_current.isEmpty())
        return;
    const QString w = m_current;
    for (const auto &[term, translation] : TermLines::parse(answer))
        refuseVariant(term, translation, w);
}

// --- Files ---

void SourceContext::loadGlossary()
{
    QByteArray bytes;
    // A pair file left means the program stopped while writing the two
    // files: it holds the newest pair, which replaces whatever half was
    // written.
    std::optional<std::pair<QByteArray, QByteArray>> pair;
    if (m_pairFile->read(&bytes) == JournalFile::Read::Bytes) {
        pair = GlossaryFiles::decodePair(bytes);
        if (!pair)
            m_pairFile->setAside();
    }
    Glossary glossary;
    // A file that exists but cannot be read stays in place and is never
    // written over (the journal file blocks it); one that does not decode
    // is set aside and the user told.
    bytes.clear();
    const JournalFile::Read glossaryRead = m_glossaryFile->read(&bytes);
    // Records what the file itself held, before the pair's bytes take their place, because
    // `saveGlossary` compares against this to see what changed.
    m_glossaryOnDisk = bytes;
    if (pair)
        bytes = pair->first;
    if (pair || glossaryRead == JournalFile::Read::Bytes) {
        if (auto decoded = GlossaryFiles::decodeGlossary(bytes))
            glossary = std::move(*decoded);
        else
            m_glossaryFile->setAside();
    }
    setGlossary(std::move(glossary));
    bytes.clear();
    m_extra = {};
    const JournalFile::Read versionsRead = m_versionsFile->read(&bytes);
    m_versionsOnDisk = bytes;
    if (pair)
        bytes = pair->second;
    if (pair || versionsRead == JournalFile::Read::Bytes) {
        if (auto decoded = GlossaryFiles::decodeVersions(bytes))
            m_extra = std::move(*decoded);
        else
            m_versionsFile->setAside();
    }
    if (pair) {
        DebugLog::log(QStringLiteral("glossaire : la paire interrompue est reprise"));
        writeGlossaryFiles(pair->first, pair->second);
    }
    TermIndex::rebuild(m_glossary, m_current);
    publishSnapshot();
}

void SourceContext::saveGlossary()
{
    const QByteArray glossary = GlossaryFiles::encode(m_glossary);
    const QByteArray versions = GlossaryFiles::encode(m_extra);
    // The pair first: a stop between the two files' writes leaves it for the
    // next start. Until it is on disk the files are left as they are, a
    // consistent older pair; it waits in memory and is written again later.
    // A file that could not be read is never written, so no pair is kept
    // with it. When one file keeps its bytes, its rewrite changes nothing:
    // either order of the two writes leaves a consistent pair, and the pair
    // file's cost is spared.
    const bool bothChange = glossary != m_glossaryOnDisk && versions != m_versionsOnDisk;
    const bool paired =
        bothChange && !m_pairFile->blocked() && !m_glossaryFile->blocked() && !m_versionsFile->blocked();
    // Only a failed write of the pair ends the save here. When no pair is called for, the two
    // files are written directly.
    if (paired && !m_pairFile->write(GlossaryFiles::encodePair(glossary, versions)))
        return;
    writeGlossaryFiles(glossary, versions);
}

void SourceContext::writeGlossaryFiles(const QByteArray &glossary, const QByteArray &versions)
{
    // Each file's known bytes move forward only when its own write succeeded, so a failed one
    // still counts as changed at the next save.
    const bool glossaryWritten = m_glossaryFile->write(glossary);
    if (glossaryWritten)
        m_glossaryOnDisk = glossary;
    const bool versionsWritten = m_versionsFile->write(versions);
    if (versionsWritten)
        m_versionsOnDisk = versions;
    // The pair stays unless both writes succeeded, so that `loadGlossary` can finish the job at
    // the next start.
    if (glossaryWritten && versionsWritten && !m_pairFile->blocked() && QFileInfo(m_pairFile->path()).isFile())
        QFile::remove(m_pairFile->path());
}
