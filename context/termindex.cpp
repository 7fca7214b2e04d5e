/*
 * Holds one flat list of the glossary's terms and answers questions about it. rebuild() makes a
 * new list and swaps it in, while each reader takes a shared pointer to the list of the moment and
 * scans it without the lock. Because the list is sorted with the chosen work first, then by
 * length, readers that stop at the first hit get the preferred term. candidateTerms() and
 * applyOfficialTerms() are the two halves of one translation: the first puts official names into
 * the source and returns pinyin forms, the second looks for those forms in the translated text.
 */
#include "termindex.h"

#include "cedict.h"
#include "debuglog.h"
#include "graphemes.h"

#include <QTextBoundaryFinder>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <mutex>

namespace TermIndex {
namespace {

// A standard mutex: sanitizers see it, and the lock is held only to take or
// swap the list.
std::mutex g_lock;
// Starts as an empty list, not as null, so readers may dereference it before the first rebuild().
std::shared_ptr<const QList<Term>> g_terms = std::make_shared<const QList<Term>>();

bool isBlank(QChar c)
{
    // The space category takes in the no-break space and the ideographic space U+3000. A tab is a
    // control character, so it is named apart; line breaks are not blanks here.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

bool hasAsciiLetter(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128 && c.isLetter(); });
}

// The first syllable of a character's first dictionary entry, without its
// tone digit, "u:" written "ü", lower case; empty when there is none.
QString syllable(const CEDict::Map &map, const QString &character)
{
    // Example: an entry read "lu:4 se4" gives the piece "lu:4", then "lu:" without its digit, then
    // "lü".
    const EntryList entries = map.value(character);
    if (entries.isEmpty())
        return {};
    const QStringList pieces = entries.first().pinyin.split(u' ', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return {};
    QString s;
    for (const QChar c : pieces.first())
        if (!c.isDigit() && c.category() != QChar::Number_Letter && c.category() != QChar::Number_Other)
            s += c;
    return s.replace(QStringLiteral("u:"), QStringLiteral("ü")).toLower();
}

} // namespace

int characterCount(const QString &text)
{
    // The finder starts at 0 and gives -1 after the last boundary, so each step is one cluster and
    // an empty text counts 0.
    int n = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        ++n;
    return n;
}

bool hasHan(const QString &text)
{
    // Goes through UTF-32 because the rarer Han characters take two UTF-16 units, neither of which
    // is Han by itself.
    for (const char32_t c : text.toUcs4())
        if (CEDict::isHan(c))
            return true;
    return false;
}

void rebuild(const Glossary &glossary, const QString &current)
{
    struct Sorted
    {
        Term term;
        // Counted once for the filter and kept, so that the sort need not cut the term into
        // clusters at each comparison.
        int length;
    };
    QList<Sorted> list;
    for (auto w = glossary.cbegin(); w != glossary.cend(); ++w) {
        for (auto t = w.value().cbegin(); t != w.value().cend(); ++t) {
            const int length = characterCount(t.key());
            if (length < 2 || !hasHan(t.key()))
                continue;
            list.append({Term{t.key(), t.value(), w.key(), w.key() == current}, length});
        }
    }
    // The chosen work outranks length: its 2-character term comes before a 3-character term of
    // another work. Ties keep the order of the maps, by work and then by term, so the same
    // glossary gives the same list.
    std::stable_sort(list.begin(), list.end(), [](const Sorted &a, const Sorted &b) {
        if (a.term.current != b.term.current)
            return a.term.current;
        return a.length > b.length;
    });
    auto fresh = std::make_shared<QList<Term>>();
    fresh->reserve(list.size());
    int chosen = 0;
    for (const Sorted &s : list) {
        chosen += s.term.current ? 1 : 0;
        fresh->append(s.term);
    }
    // Read before the move below, which leaves `fresh` null.
    const qsizetype count = fresh->size();
    {
        std::lock_guard<std::mutex> guard(g_lock);
        // Readers that still hold the former list keep it alive; it is freed when the last of them
        // lets go.
        g_terms = std::move(fresh);
    }
    DebugLog::log(QStringLiteral("termes des œuvres : %1 (œuvre choisie « %2 » : %3)").arg(count).arg(current).arg(chosen));
}

std::shared_ptr<const QList<Term>> terms()
{
    std::lock_guard<std::mutex> guard(g_lock);
    // The pointer is copied under the lock, and that copy keeps the list valid for as long as the
    // caller scans it.
    return g_terms;
}

bool contains(const QString &word)
{
    return lookup(word).has_value();
}

std::optional<Term> lookup(const QString &word)
{
    const std::shared_ptr<const QList<Term>> list = terms();
    // When two works share a term, the chosen work's entry is found first because of the list's
    // order.
    for (const Term &t : *list)
        if (t.term == word)
            return t;
    return std::nullopt;
}

std::optional<Term> findInText(const QString &text, qsizetype offset, const CEDict *dictionary)
{
    const std::shared_ptr<const QList<Term>> list = terms();
    if (list->isEmpty() || offset < 0 || offset >= text.size())
        return std::nullopt;
    const CEDict::Map map = dictionary ? dictionary->map() : CEDict::Map();
    // Without a dictionary, or with one whose map is empty, no term yields and those of all works
    // are tried.
    const bool haveMap = !map.isEmpty();
    // The winner is the first in list order, not the leftmost in the text, so within one group a
    // longer term beats a shorter one nested in it.
    for (const Term &t : *list) {
        if (!t.current && haveMap && map.contains(t.term))
            continue;
        const qsizetype n = t.term.size();
        // Occurrences that could cover the offset start at most n - 1 units before it.
        qsizetype from = std::max<qsizetype>(0, offset - n + 1);
        // For a term of 3 units and offset 5 the search starts at 3, as only occurrences at 3, 4
        // or 5 cover the offset; one found past the offset ends the search for this term.
        while (from <= offset) {
            const qsizetype at = text.indexOf(t.term, from);
            if (at < 0 || at > offset)
                break;
            if (offset < at + n)
                return t;
            from = at + 1;
        }
    }
    return std::nullopt;
}

std::pair<QString, QList<Candidate>> candidateTerms(const QString &text, const CEDict *dictionary)
{
    const std::shared_ptr<const QList<Term>> list = terms();
    if (list->isEmpty() || !hasHan(text))
        return {text, {}};
    const CEDict::Map map = dictionary ? dictionary->map() : CEDict::Map();
    QString out = text;
    QList<Candidate> candidates;
    for (const Term &t : *list) {
        // Looks in `out`, not in `text`: once a longer term has been replaced, a shorter one that
        // stood only inside it is no longer found and cannot break up the name.
        if (!out.contains(t.term))
            continue;
        if (!t.current && dictionary && !map.isEmpty() && map.contains(t.term))
            continue;
        const QString official = trimBlanks(t.official);
        // A name that is blank, longer than 40 characters or without an ASCII letter is not put
        // in, and the term stays as written.
        if (official.isEmpty() || characterCount(official) > 40 || !hasAsciiLetter(official))
            continue;
        out.replace(t.term, official);
        // The replacement needs no dictionary but the pinyin does, so without one the text changes
        // and no candidate is returned.
        if (!dictionary)
            continue;
        const QStringList characters = Graphemes::characters(t.term);
        QStringList syllables;
        for (const QString &c : characters) {
            const QString s = syllable(map, c);
            if (!s.isEmpty())
                syllables << s;
        }
        // A character without a reading makes the two sizes differ. The term then gets no
        // candidate, since forms with a syllable missing would not spell its name.
        if (syllables.size() == characters.size() && syllables.size() >= 2)
            candidates.append({official,
                               {syllables.join(u' '), syllables.join(u'-'), syllables.join(QString())}});
    }
    return {out, candidates};
}

QString applyOfficialTerms(const QString &translation, const QList<Candidate> &candidates)
{
    if (candidates.isEmpty())
        return translation;
    QString out = translation;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    // Without word boundaries a form can't be told from a part of a longer word, so the
    // translation goes back unchanged.
    if (U_FAILURE(status))
        return translation;
    for (const Candidate &c : candidates) {
        for (const QString &form : c.forms) {
            // Counts the form itself, separators included: for the syllables "a" and "yi", "a yi"
            // has 4 characters and is tried, while "ayi" has 3 and is skipped.
            if (characterCount(form) < 4)
                continue;
            // A form stands for the name only as whole words: "lian" is no
            // name inside "brilliant".
            const icu::UnicodeString u(reinterpret_cast<const UChar *>(out.utf16()), int32_t(out.size()));
            // The iterator refers to `u` without copying it, so `u` must live unchanged through
            // the loop. It is made anew for each form because the previous one may have changed
            // `out`. Both libraries count UTF-16 units, so Qt's positions serve as ICU's.
            words->setText(u);
            QString next;
            qsizetype copied = 0;
            qsizetype from = 0;
            // With the form "lian" in "brilliant lian", the hit at 4 is not on a boundary and the
            // search resumes at 5; the hit at 10 to 14 is, so `next` becomes "brilliant " and the
            // official name. `out` stays as it is until the loop ends, which keeps the positions
            // and boundaries valid.
            while (true) {
                const qsizetype at = out.indexOf(form, from, Qt::CaseInsensitive);
                if (at < 0)
                    break;
                const qsizetype end = at + form.size();
                if (words->isBoundary(int32_t(at)) && words->isBoundary(int32_t(end))) {
                    next += QStringView(out).mid(copied, at - copied);
                    next += c.official;
                    copied = end;
                    from = end;
                } else {
                    from = at + 1;
                }
            }
            // Still 0 when nothing was replaced; after a replacement it is the end of a form,
            // hence above 0.
            if (copied > 0) {
                next += QStringView(out).mid(copied);
                out = next;
            }
        }
    }
    return out;
}

} // namespace TermIndex
