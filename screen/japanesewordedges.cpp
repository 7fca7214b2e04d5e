#include "japanesewordedges.h"

#include "cedict.h"
#include "closedwordclasses.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "textcuts.h"

#include <algorithm>

namespace {

bool allHan(QStringView text)
{
    const QList<QStringView> cs = TextCuts::characters(text);
    return !cs.isEmpty() && std::all_of(cs.cbegin(), cs.cend(), [](QStringView c) {
        return CEDict::isHan(c) || c == QStringView(u"々");
    });
}

// A word the list knows only as a prefix or a suffix (毎 "every", 屋 "shop")
// stands alone in no sentence.
bool affixOnly(const WikiDict::Entry &entry)
{
    return !entry.senses.isEmpty() && std::all_of(entry.senses.cbegin(), entry.senses.cend(), [](const WikiDict::Sense &s) {
        return s.pos.startsWith(u"prefix") || s.pos.startsWith(u"suffix");
    });
}

// The cut of a run of kanji the tokenizer made into several words, as a
// reader makes it: the fewest words of the list (an affix standing alone
// counting as two), then the tokenizer's own boundaries, then the longer
// first word. The tokenizer alone takes a cheap name for its cut where a
// reader sees everyday words: 毎|日本 for 毎日|本, 今|日本|屋 for 今日|本屋.
// `cuts` holds the tokenizer's boundaries, offsets in `run`; the answer
// holds the reader's.
QList<qsizetype> readersCut(const QString &run, const QSet<qsizetype> &cuts, WikiDict &dict)
{
    QList<qsizetype> at; // character starts, and the run's end
    for (QStringView c : TextCuts::characters(run))
        at << qsizetype(c.data() - run.data());
    at << run.size();
    const qsizetype m = at.size() - 1;
    struct Best
    {
        qsizetype cost = -1; // -1: no cut from here
        qsizetype astray = 0; // boundaries the tokenizer does not have
        qsizetype next = 0;
    };
    QList<Best> best(m + 1);
    best[m].cost = 0;
    for (qsizetype i = m - 1; i >= 0; --i) {
        for (qsizetype j = m; j > i; --j) {
            if (best[j].cost < 0)
                continue;
            const QString piece = run.mid(at[i], at[j] - at[i]);
            qsizetype cost = 0;
            if (const auto e = dict.lookup(HoverLookup::expandIterationMark(piece)))
                cost = affixOnly(*e) ? 2 : 1;
            else if (cuts.contains(at[i]) && cuts.contains(at[j])
                     && std::none_of(at.cbegin() + i + 1, at.cbegin() + j, [&](qsizetype k) { return cuts.contains(k); }))
                cost = 1; // a word of the tokenizer the list lacks
            else
                continue;
            const qsizetype total = cost + best[j].cost;
            const qsizetype astray = best[j].astray + (j < m && !cuts.contains(at[j]) ? 1 : 0);
            // The longer first piece is tried first: it stays on a tie.
            if (best[i].cost < 0 || total < best[i].cost || (total == best[i].cost && astray < best[i].astray))
                best[i] = Best{total, astray, j};
        }
    }
    QList<qsizetype> out;
    if (best[0].cost < 0)
        return out;
    for (qsizetype i = 0; i < m; i = best[i].next)
        out << at[i];
    out << run.size();
    return out;
}

} // namespace

std::optional<QSet<qsizetype>> JapaneseWordEdges::around(const QString &text, qsizetype index, WikiDict &dict)
{
    const auto services = HoverServices::get();
    if (!services->transcriber)
        return std::nullopt;
    const qsizetype from = TextCuts::floor(text, std::max<qsizetype>(0, index - 32));
    const qsizetype to = TextCuts::ceil(text, std::min(text.size(), index + 48));
    const QString stretch = text.mid(from, to - from);
    const std::optional<QStringList> words = services->transcriber->words(stretch);
    if (!words || words->isEmpty())
        return std::nullopt;
    QList<std::pair<qsizetype, qsizetype>> tokens; // start, end in `stretch`
    qsizetype after = 0;
    for (const QString &w : *words) {
        const qsizetype found = stretch.indexOf(w, after);
        if (w.isEmpty() || found < 0)
            return std::nullopt; // a cut that is not of this text tells nothing
        tokens.append({found, found + w.size()});
        after = found + w.size();
    }
    QSet<qsizetype> edges{from, to};
    for (qsizetype t = 0; t < tokens.size();) {
        // A run of kanji-only words, one after the other.
        qsizetype u = t + 1;
        while (allHan(QStringView(stretch).mid(tokens[t].first, tokens[t].second - tokens[t].first)) && u < tokens.size()
               && tokens[u].first == tokens[u - 1].second
               && allHan(QStringView(stretch).mid(tokens[u].first, tokens[u].second - tokens[u].first)))
            ++u;
        const qsizetype runStart = tokens[t].first;
        const qsizetype runEnd = tokens[u - 1].second;
        QList<qsizetype> cut;
        if (u - t > 1) {
            QSet<qsizetype> cuts;
            for (qsizetype k = t; k < u; ++k)
                cuts << tokens[k].first - runStart << tokens[k].second - runStart;
            cut = readersCut(stretch.mid(runStart, runEnd - runStart), cuts, dict);
        }
        if (cut.isEmpty())
            for (qsizetype k = t; k < u; ++k)
                cut << tokens[k].first - runStart << tokens[k].second - runStart;
        for (qsizetype c : std::as_const(cut))
            edges << from + runStart + c;
        t = u;
    }
    // The tokenizer takes some set phrases whole (そうですね): a final
    // particle after the copula or ます, at a clause's end, is cut off again.
    static const QStringList predicateEnds{QStringLiteral("です"), QStringLiteral("ます"), QStringLiteral("でした"),
                                           QStringLiteral("ました"), QStringLiteral("だ")};
    for (const auto &[first, last] : std::as_const(tokens)) {
        const QStringView token = QStringView(stretch).mid(first, last - first);
        const bool atClauseEnd =
            last < stretch.size() ? !stretch.at(last).isLetterOrNumber() : from + last >= text.size();
        if (token.size() > 2 && atClauseEnd && ClosedWordClasses::isJapaneseFinalParticle(token.back())
            && std::any_of(predicateEnds.cbegin(), predicateEnds.cend(),
                           [&](const QString &e) { return token.chopped(1).endsWith(e); }))
            edges << from + last - 1;
    }
    return edges;
}

bool JapaneseWordEdges::endsOnFinalParticle(const QString &text, qsizetype start, const QString &word, const QSet<qsizetype> &edges)
{
    if (word.size() < 2 || !ClosedWordClasses::isJapaneseFinalParticle(word.back()))
        return false;
    const qsizetype particle = start + word.size() - 1;
    if (!edges.contains(particle))
        return false;
    const qsizetype after = particle + 1;
    return after >= text.size() || !text.at(after).isLetterOrNumber()
           || ClosedWordClasses::isJapaneseFinalParticle(text.at(after));
}
