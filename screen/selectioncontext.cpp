/*
 * Finds the text around a selection on screen and cuts from it what to look up, with its sentence
 * and paragraph. The public capture trims the selection, gets a context text from surrounding and
 * passes it to cut; without a context the trimmed selection comes back alone. surrounding tries
 * the accessibility reader first and captures the screen for recognition only when no probe yields
 * a text holding the selection. Both halves rely on contains: surrounding accepts a text by it,
 * and cut starts from its offsets, which count characters, not UTF-16 units.
 */
#include "selectioncontext.h"

#include "capturewait.h"
#include "cedict.h"
#include "graphemes.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "linemodels.h"
#include "regionrecognition.h"

#include <algorithm>

namespace {

bool isBlank(const QString &c)
{
    const char32_t s = Graphemes::firstScalar(c);
    return s != 0xFFFFFFFF && QChar::isSpace(s);
}

bool isLetter(const QString &c)
{
    const char32_t s = Graphemes::firstScalar(c);
    return s != 0xFFFFFFFF && QChar::isLetter(s);
}

bool anyHan(const QString &text)
{
    const QStringList chars = Graphemes::characters(text);
    return std::any_of(chars.cbegin(), chars.cend(), [](const QString &c) { return CEDict::isHan(c); });
}

QString trimmedOf(const QString &text, const QString &extra)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && (text.at(b).isSpace() || extra.contains(text.at(b))))
        ++b;
    while (e > b && (text.at(e - 1).isSpace() || extra.contains(text.at(e - 1))))
        --e;
    return text.mid(b, e - b);
}

} // namespace

// Both texts are reduced to their non-blank characters, and offsets maps each kept one back to its
// place in the text. "ab c" in "x a bc" matches from kept character 1 and gives {2, 6}. A sample
// of blanks alone finds nothing.
std::optional<std::pair<qsizetype, qsizetype>> SelectionContext::contains(const QString &sample, const QString &text)
{
    const QStringList chars = Graphemes::characters(text);
    QList<qsizetype> offsets;
    QStringList kept;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (!isBlank(chars.at(i))) {
            offsets << i;
            kept << chars.at(i);
        }
    }
    QStringList needle;
    for (const QString &c : Graphemes::characters(sample)) {
        if (!isBlank(c))
            needle << c;
    }
    if (needle.isEmpty() || needle.size() > kept.size())
        return std::nullopt;
    for (qsizetype s = 0; s + needle.size() <= kept.size(); ++s) {
        if (std::equal(needle.cbegin(), needle.cend(), kept.cbegin() + s))
            return std::pair{offsets.at(s), offsets.at(s + needle.size() - 1) + 1};
    }
    return std::nullopt;
}

QList<RegionLine> SelectionContext::ordered(QList<RegionLine> lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const RegionLine &a, const RegionLine &b) {
        if (std::abs(a.rect.top() - b.rect.top()) > 6.0)
            return a.rect.top() < b.rect.top();
        return a.rect.left() < b.rect.left();
    });
    return lines;
}

QString SelectionContext::surrounding(QPointF point, const QString &sample, const Readers &readers)
{
    const QPointF q = HoverLookup::cocoaToScreen(point);
    if (readers.desktop) {
        // Probes at the point, then 4, 12 and 24 to its left; a text that lacks the sample is
        // passed over, so a neighbouring element's text is not taken as context.
        for (const double dx : {0.0, -4.0, -12.0, -24.0}) {
            const auto at = HoverLookup::axText(QPointF(q.x() + dx, q.y()), *readers.desktop);
            if (at && contains(sample, at->text))
                return at->text;
        }
    }
    if (!readers.recognizer)
        return {};
    // The models of the languages read that read such a text: none the
    // reader switched off.
    const QStringList every = LineModels::ofPass(QStringLiteral("zh")) + LineModels::ofPass(QStringLiteral("ja"))
                              + LineModels::ofPass(QStringLiteral("latin"));
    const QStringList languages =
        RegionRecognition::lineLanguages(sample, readers.languages.isEmpty() ? every : readers.languages);
    if (languages.isEmpty())
        return {};
    RegionRecognizer &recognizer = *readers.recognizer;
    const auto band = CaptureWait::bandAround(q, recognizer.displays());
    if (!band)
        return {};
    const auto image = CaptureWait::capture(recognizer, band->rect, band->scale);
    if (!image)
        return {};
    const bool han = anyHan(sample);
    QStringList texts;
    for (const RegionLine &line : ordered(recognizer.lines(*image, languages, band->rect)))
        texts << line.text;
    // The match ignores blanks, so the separator matters to cut: a space keeps Latin words of two
    // lines apart, while Han lines join directly so that a word broken across them can still be
    // found in the dictionary.
    const QString joined = texts.join(han ? QString() : QStringLiteral(" "));
    return contains(sample, joined) ? joined : QString();
}

SelectionContext::Result SelectionContext::cut(const QString &sel, const QString &ctx, const CEDict *dict)
{
    const Result none{sel, {}, {}};
    const auto match = contains(sel, ctx);
    if (!match)
        return none;
    auto [S, E] = *match;
    const QStringList C = Graphemes::characters(ctx);
    const qsizetype n = C.size();

    // A start inside a word: a few letters of a word that mostly lies before
    // the selection are dropped, otherwise the whole word is taken.
    if (S > 0 && isLetter(C.at(S - 1)) && isLetter(C.at(S)) && !CEDict::isHan(C.at(S))) {
        // back to fwd spans the word up to the selection's end at most; inside counts its selected
        // letters. "lo world" in "hello world" has 2 of 5, so "lo" is dropped; "llo world" has 3,
        // so S moves back to take "hello". "at" of "cat" lacks one letter only and is completed
        // too.
        qsizetype fwd = S;
        while (fwd < E && isLetter(C.at(fwd)))
            ++fwd;
        qsizetype back = S - 1;
        while (back > 0 && isLetter(C.at(back - 1)))
            --back;
        const qsizetype inside = fwd - S;
        const qsizetype word = fwd - back;
        S = (inside <= 2 && inside + 1 < word) ? fwd : back;
    }
    if (E < n && S < E && isLetter(C.at(E - 1)) && isLetter(C.at(E)) && !CEDict::isHan(C.at(E - 1))) {
        qsizetype j = E - 1;
        while (j > S && isLetter(C.at(j - 1)))
            --j;
        qsizetype fwd = E;
        while (fwd < n && isLetter(C.at(fwd)))
            ++fwd;
        const qsizetype inside = E - j;
        const qsizetype word = fwd - j;
        E = (inside <= 2 && inside + 1 < word) ? j : fwd;
    }
    // Selecting just "lo" in "hello" drops both letters above, which leaves nothing; the selection
    // then comes back unchanged, without sentence or paragraph.
    const qsizetype L = E - S;
    if (L <= 0)
        return none;

    // Tries starts from four characters before S up to S, and the first whose longest dictionary
    // word reaches E and is longer than the selection wins. With 书馆 selected in 图书馆, the match 图书馆
    // from 图 has 3 characters against 2 and replaces it.
    if (dict && CEDict::isHan(C.at(S))) {
        for (qsizetype i = std::max<qsizetype>(S - 4, 0); i <= S; ++i) {
            const auto w = dict->longestMatch(C.mid(i).join(QString()));
            if (!w)
                continue;
            const qsizetype len = Graphemes::count(w->word);
            if (i + len >= E && len > L) {
                S = i;
                E = i + len;
                break;
            }
        }
    }
    if (S >= E)
        return none;

    const QString text = trimmedOf(C.mid(S, E - S).join(QString()), QStringLiteral(":：;；,，-–—"));

    const qsizetype mid = (S + E) / 2;
    // S and E count characters, but the offset handed on is in UTF-16 units, where one character
    // may take several.
    const qsizetype offset16 = C.mid(0, mid).join(QString()).size();
    QString sentence = HoverLookup::sentenceRange(ctx, offset16);
    sentence.replace(QLatin1Char('\n'), QLatin1Char(' '));
    sentence = sentence.trimmed();
    const qsizetype sentenceLength = Graphemes::count(sentence);
    if (sentenceLength > kMaxSentence)
        sentence.clear();

    // The length is taken from the clamped start: S = 100, E = 110 in a long text gives characters
    // 0 to 360.
    QString paragraph = C.mid(std::max<qsizetype>(S - kParagraphSide, 0),
                              std::min(E + kParagraphSide, n) - std::max<qsizetype>(S - kParagraphSide, 0))
                            .join(QString());
    // Line breaks become blanks first, so that a break next to a space is then reduced to a single
    // space.
    paragraph.replace(QLatin1Char('\n'), QLatin1Char(' '));
    paragraph.replace(QStringLiteral("  "), QStringLiteral(" "));
    paragraph = paragraph.trimmed();

    QString chosen = text.isEmpty() ? sel : text;
    // A selection covering about 70% of its sentence stands for all of it; the product is cut to a
    // whole number, so 7 characters suffice for a sentence of 11. Sentences of 301 to 400
    // characters remain context but never replace the selection.
    if (!sentence.isEmpty() && Graphemes::count(text) >= qsizetype(sentenceLength * 0.7)
        && sentenceLength <= kMaxWholeSentence)
        chosen = sentence;
    return {chosen, sentence, paragraph};
}

SelectionContext::Result SelectionContext::capture(const QString &selection, QPointF point)
{
    const std::shared_ptr<const HoverServices> services = HoverServices::get();
    std::unique_ptr<AccessibleDesktop> desktop;
    if (services && services->accessibleDesktop && *services->accessibleDesktop)
        desktop = (*services->accessibleDesktop)();
    // Readers carries plain pointers, so desktop and this shared copy must live until the inner
    // capture returns; an install on another thread cannot destroy the recogniser meanwhile.
    const std::shared_ptr<RegionRecognizer> recognizer = RegionRecognizer::installed();
    const CEDict &dict = CEDict::shared();
    return capture(selection, point,
                   {desktop.get(), recognizer.get(), dict.loaded() ? &dict : nullptr, LineModels::ofLanguagesReadNow()});
}

SelectionContext::Result SelectionContext::capture(const QString &selection, QPointF point, const Readers &readers)
{
    const QString sel = selection.trimmed();
    // An empty or one-character selection returns before anything on screen is read.
    if (Graphemes::count(sel) < 2)
        return {sel, {}, {}};
    const QString ctx = surrounding(point, sel, readers);
    if (ctx.isEmpty())
        return {sel, {}, {}};
    return cut(sel, ctx, readers.dict);
}
