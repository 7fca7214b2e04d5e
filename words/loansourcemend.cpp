/*
 * Finds loan sources glued to the front of translations in a kept Japanese word and cuts them out.
 * mend() collects pointers to the record's texts, runs sourcesIn() over them to build one list of
 * sources, then runs cut() over the same texts with that list. Both split a text with pieces() and
 * look only at the start of a piece. The caller's glosses serve twice: they show where a
 * translation begins, and they protect a piece that is itself a gloss.
 */
#include "loansourcemend.h"

#include "savedword.h"

#include <QList>
#include <algorithm>
#include <utility>

namespace {

// What separates a kept text's senses and glosses ("nom — coffee / café ;
// bistro"): a source runs in at the start of one of them.
const QString kSeparators[] = {QStringLiteral(" / "), QStringLiteral(" ; "), QStringLiteral("; "),
                               QStringLiteral(" — "), QStringLiteral(" · "), QStringLiteral(", ")};

bool isLatin(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

bool isCyrillic(QChar c)
{
    return c.script() == QChar::Script_Cyrillic;
}

// [start, end) of each piece of `text`.
QList<std::pair<qsizetype, qsizetype>> pieces(const QString &text)
{
    // The ranges leave the separators out: "coffee / café ; bistro" gives [0, 6), [9, 13) and [16,
    // 22). The scan goes left to right, so " ; " is met at its space before "; " could match one
    // place later, and no blank stays on the piece.
    QList<std::pair<qsizetype, qsizetype>> out;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype width = 0;
        for (const QString &sep : kSeparators)
            if (QStringView(text).mid(i).startsWith(sep)) {
                width = sep.size();
                break;
            }
        if (width == 0) {
            ++i;
            continue;
        }
        out.append({start, i});
        i += width;
        start = i;
    }
    // The last piece has no separator after it. An empty text gives one empty piece.
    out.append({start, text.size()});
    return out;
}

// A source is Latin letters (with the spaces, apostrophes and hyphens of a
// phrase), starting and ending with a letter.
bool sourceLike(QStringView s)
{
    // The size test comes first because front() and back() need a character to read.
    if (s.size() < 2 || !isLatin(s.front()) || !isLatin(s.back()))
        return false;
    return std::none_of(s.begin(), s.end(), isCyrillic);
}

// What a source runs into: a letter or the opening of a note, no space.
bool runsOn(QStringView text, qsizetype at)
{
    return at < text.size() && (text.at(at).isLetter() || text.at(at) == u'(');
}

// Where `gloss` begins `text` as a whole word.
bool beginsWith(QStringView text, const QString &gloss)
{
    // The character after the gloss must not be a letter: "bread" begins "bread (white)" but not
    // "breads".
    return !gloss.isEmpty() && text.startsWith(gloss)
           && (text.size() == gloss.size() || !text.at(gloss.size()).isLetter());
}

// What is left once a source is cut: a Russian translation, or one of the
// word's glosses today.
bool translationLike(QStringView rest, const QStringList &glosses)
{
    if (!rest.isEmpty() && isCyrillic(rest.front()))
        return true;
    return std::any_of(glosses.begin(), glosses.end(), [rest](const QString &g) { return beginsWith(rest, g); });
}

QString sourceOf(QStringView piece, const QStringList &glosses)
{
    if (glosses.contains(piece.toString()))
        return {};
    // First way: only the first Cyrillic letter counts. In "coffeekoffieкофе" it is at 12, right
    // after a Latin letter, so the source is "coffeekoffie". If a space or another sign comes
    // before it, the search goes on with the glosses.
    for (qsizetype i = 1; i < piece.size(); ++i)
        if (isCyrillic(piece.at(i))) {
            if (isLatin(piece.at(i - 1)) && sourceLike(piece.left(i)))
                return piece.left(i).toString();
            break;
        }
    // Second way: find a gloss glued inside the piece. The earliest cut among the glosses wins,
    // which keeps the longest translation: in "ayusweetfish", "fish" would cut at 8 and
    // "sweetfish" at 3, so the source is "ayu" whatever the order of the glosses.
    qsizetype best = -1;
    for (const QString &gloss : glosses) {
        if (gloss.isEmpty() || !runsOn(gloss, 0))
            continue;
        // Starts at 2, the shortest source sourceLike() accepts. For "coffeekoffiecoffee" and
        // "coffee", the gloss at 0 is thus passed over and the one at 12 is found.
        for (qsizetype k = 2; k + gloss.size() <= piece.size(); ++k) {
            if (!beginsWith(piece.mid(k), gloss) || !isLatin(piece.at(k - 1)))
                continue;
            if (sourceLike(piece.left(k)) && (best < 0 || k < best))
                best = k;
            break;
        }
    }
    return best > 0 ? piece.left(best).toString() : QString();
}

} // namespace

namespace LoanSourceMend {

QStringList sourcesIn(const QString &text, const QStringList &glosses)
{
    QStringList out;
    for (const auto &[start, end] : pieces(text)) {
        const QString source = sourceOf(QStringView(text).mid(start, end - start), glosses);
        if (!source.isEmpty() && !out.contains(source))
            out.append(source);
    }
    return out;
}

QString cut(const QString &text, const QStringList &sources, const QStringList &glosses)
{
    if (sources.isEmpty())
        return text;
    // One source may begin with another; the longer one gets the first try.
    QStringList longestFirst = sources;
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString out;
    qsizetype copied = 0;
    for (const auto &[start, end] : pieces(text)) {
        const QStringView piece = QStringView(text).mid(start, end - start);
        // Nothing is lost by skipping: text not yet copied goes out with the next cut or at the
        // end.
        if (glosses.contains(piece.toString()))
            continue;
        for (const QString &source : longestFirst)
            if (piece.startsWith(source) && runsOn(piece, source.size())
                && (isLatin(source.back()) && translationLike(piece.mid(source.size()), glosses))) {
                // `copied` is the place in `text` up to which everything is either in `out` or
                // cut. For "pãobread" with the source "pão", nothing precedes the piece, `copied`
                // becomes 3, and the last line adds "bread".
                out += QStringView(text).mid(copied, start - copied);
                copied = start + source.size();
                break;
            }
    }
    out += QStringView(text).mid(copied);
    return out;
}

bool mend(SavedWord &w, const QStringList &glosses)
{
    if (w.lang != QLatin1String("ja"))
        return false;
    // These point into the record itself, so no text may be added to or removed from its lists
    // until the last loop is done.
    QList<QString *> texts{&w.definition};
    for (QString &t : w.translations)
        texts.append(&t);
    if (w.taggedSenses)
        for (TaggedSense &s : *w.taggedSenses)
            texts.append(&s.text);
    if (w.senses)
        for (Sense &s : *w.senses)
            texts.append(&s.meaning);
    // Collected from all the texts before the first cut, so a source seen only in a sense is also
    // cut from the definition, which comes first.
    QStringList sources;
    for (const QString *t : texts)
        for (const QString &s : sourcesIn(*t, glosses))
            if (!sources.contains(s))
                sources.append(s);
    bool changed = false;
    for (QString *t : texts) {
        const QString mended = cut(*t, sources, glosses);
        if (mended != *t) {
            *t = mended;
            changed = true;
        }
    }
    return changed;
}

} // namespace LoanSourceMend
