#include "ocrlinebuilder.h"

#include "cedict.h"
#include "charscripts.h"
#include "textcuts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

bool isPunctuation(QStringView c)
{
    return QChar::isPunct(TextCuts::scalarAt(c, 0));
}

bool isWordCharacter(QStringView c)
{
    const char32_t s = TextCuts::scalarAt(c, 0);
    return QChar::isLetterOrNumber(s);
}

struct Piece
{
    QString text;
    QRectF box;
    QList<double> confidences; // one per character of `text`
};

// Two words of a spaced script the recogniser read as one ("Il écrivait"
// read "ILécrivait"): inside a word's box, an ink gap as wide as the line's
// own blanks parts it, between the two characters whose cut lies
// nearest the gap. The line's blanks are the measure, whatever its font and
// size; a line of fewer than three words tells none.
QList<Piece> splitJoinedWords(const QList<Piece> &words, const QList<std::pair<double, double>> &inkRuns,
                              const std::function<bool(const Piece &)> &isWide)
{
    QList<double> blanks;
    for (qsizetype i = 1; i < words.size(); ++i)
        if (!isWide(words[i]) && !isWide(words[i - 1]) && words[i].box.left() > words[i - 1].box.right())
            blanks << words[i].box.left() - words[i - 1].box.right();
    if (blanks.size() < 2)
        return words;
    std::sort(blanks.begin(), blanks.end());
    // As wide as the narrowest blank, and near the usual one: small print
    // leaves gaps of a few pixels inside its words too.
    const double least = std::max(blanks.first(), 0.8 * blanks[blanks.size() / 2]);
    QList<std::pair<double, double>> runs = inkRuns;
    std::sort(runs.begin(), runs.end());
    QList<Piece> out;
    for (const Piece &w : words) {
        const QList<QStringView> chars = TextCuts::characters(w.text);
        std::optional<std::pair<double, double>> gap; // the widest inside the box
        for (qsizetype r = 1; r < runs.size(); ++r) {
            const double from = runs[r - 1].second, to = runs[r].first;
            const bool inside = from > w.box.left() && to < w.box.right();
            if (inside && to - from >= least && (!gap || to - from > gap->second - gap->first))
                gap = std::pair(from, to);
        }
        if (isWide(w) || chars.size() < 2 || !gap || w.confidences.size() != chars.size()) {
            out << w;
            continue;
        }
        QList<double> widths;
        for (QStringView c : chars)
            widths << OcrLineBuilder::usualWidth(c);
        const QList<double> cuts = OcrLineBuilder::gapCuts(w.box.left(), w.box.right(), widths, runs);
        // The characters before the cut nearest the gap: the usual widths
        // only guess where a character ends, and a blank the recogniser
        // missed is no gap between its characters to them.
        const double middle = (gap->first + gap->second) / 2;
        qsizetype at = -1;
        for (qsizetype c = 0; c < cuts.size(); ++c)
            if (at < 0 || std::abs(cuts[c] - middle) < std::abs(cuts[at - 1] - middle))
                at = c + 1;
        const auto hasWordCharacter = [&](qsizetype from, qsizetype to) {
            return std::any_of(chars.cbegin() + from, chars.cbegin() + to, isWordCharacter);
        };
        if (at < 0 || !hasWordCharacter(0, at) || !hasWordCharacter(at, chars.size())) {
            out << w;
            continue;
        }
        qsizetype split = 0;
        for (qsizetype c = 0; c < at; ++c)
            split += chars[c].size();
        out << Piece{w.text.left(split), QRectF(w.box.topLeft(), QPointF(gap->first, w.box.bottom())),
                     w.confidences.mid(0, at)};
        out << Piece{w.text.mid(split), QRectF(QPointF(gap->second, w.box.top()), w.box.bottomRight()),
                     w.confidences.mid(at)};
    }
    return out;
}

} // namespace

bool OcrLineBuilder::isCjk(QStringView c)
{
    const char32_t s = TextCuts::scalarAt(c, 0);
    return CEDict::isHan(c) || isKana(c) || (s >= 0x3000 && s <= 0x303F) || (s >= 0xFF00 && s <= 0xFFEF) ||
           s == 0x30FC;
}

double OcrLineBuilder::usualWidth(QStringView c)
{
    if (isCjk(c))
        return 1.0;
    if (isThai(c)) {
        const char32_t base = TextCuts::scalarAt(c, 0);
        if (base == 0x0E40 || base == 0x0E42 || base == 0x0E43 || base == 0x0E44 || base == 0x0E30)
            return 0.35; // เ โ ใ ไ ะ
        if (base == 0x0E32 || base == 0x0E33)
            return 0.45; // า ำ
        return 0.6;
    }
    const char32_t s = TextCuts::scalarAt(c, 0);
    if (s < 0x80 && QStringLiteral("iljtfrI1!.,:;'|()[]").contains(QChar(s)))
        return 0.3;
    if (QStringLiteral("mwMWшщжюыШЩЖЮЫ").contains(QChar(s)))
        return 0.9;
    if (QChar::isUpper(s))
        return 0.7;
    return 0.55;
}

QRectF OcrLineBuilder::normalised(const QRectF &p, QSize size)
{
    const double w = size.width(), h = size.height();
    return QRectF(p.left() / w, 1 - p.bottom() / h, p.width() / w, p.height() / h);
}

QList<double> OcrLineBuilder::cuts(double left, double right, const QList<double> &widths,
                                   const QList<std::pair<double, double>> &inkRuns, const QList<double> &inked)
{
    const int k = int(widths.size());
    if (k <= 1)
        return {};
    double total = 0;
    for (double w : widths)
        total += std::abs(w);
    const double unit = (right - left) / std::max(total, 1e-9);

    // The runs of ink inside the stretch. Glyphs that touch make one run of
    // several characters (吧 and the full stop after it): a run wider than
    // most of a character is cut into pieces half a character wide, and a
    // cut between two pieces of one run costs a little more than a cut in a
    // gap.
    const double average = (right - left) / k;
    QList<std::pair<double, double>> runs;
    QList<bool> inner; // whether the cut after piece i goes through ink
    for (const auto &r : inkRuns) {
        const double from = std::max(r.first, left), to = std::min(r.second, right);
        if (to <= from)
            continue;
        const int pieces = to - from > 0.6 * average ? int(std::lround(2 * (to - from) / average)) : 1;
        for (int p = 0; p < pieces; ++p) {
            runs.append({from + (to - from) * p / pieces, from + (to - from) * (p + 1) / pieces});
            inner.append(p + 1 < pieces);
        }
    }
    // Each character takes the next whole runs of ink (a blank takes none),
    // at the cost of how far its width strays from its usual width; the
    // cheapest way through all runs wins. Each character is weighed on its
    // own, so one misjudged width does not shift every cut after it.
    const int m = int(runs.size());
    const double inf = std::numeric_limits<double>::infinity();
    QList<QList<double>> cost(k + 1, QList<double>(m + 1, inf));
    QList<QList<int>> back(k + 1, QList<int>(m + 1, -1));
    cost[0][0] = 0;
    for (int j = 0; j < k; ++j) {
        const double expected = std::max(std::abs(widths[j]) * unit * (j < inked.size() ? inked[j] : 1.0), 1e-9);
        const bool blank = widths[j] < 0;
        for (int r = 0; r <= m; ++r) {
            if (cost[j][r] == inf)
                continue;
            if (blank && cost[j][r] + 0.5 < cost[j + 1][r]) {
                cost[j + 1][r] = cost[j][r] + 0.5;
                back[j + 1][r] = r;
            }
            for (int e = r + 1; e <= m; ++e) {
                const double width = runs[e - 1].second - runs[r].first;
                if (width > 3 * expected + unit)
                    break;
                const double d = (width - expected) / expected;
                const double c = cost[j][r] + d * d + (inner[e - 1] ? 0.2 : 0);
                if (c < cost[j + 1][e]) {
                    cost[j + 1][e] = c;
                    back[j + 1][e] = r;
                }
            }
        }
    }
    QList<double> out(k - 1);
    if (m > 0 && cost[k][m] != inf) {
        QList<int> end(k + 1);
        end[k] = m;
        for (int j = k; j > 0; --j)
            end[j - 1] = back[j][end[j]];
        for (int j = 1; j < k; ++j) {
            const int e = end[j];
            // Between the last run of one character and the first of the next.
            const double before = e > 0 ? runs[e - 1].second : left;
            const double after = e < m ? runs[e].first : right;
            out[j - 1] = (before + after) / 2;
        }
        for (int j = 1; j < k - 1; ++j)
            out[j] = std::max(out[j], out[j - 1]);
        return out;
    }
    // Touching glyphs leave fewer runs than characters: cut by the usual
    // widths alone.
    double sum = 0;
    for (int j = 0; j + 1 < k; ++j) {
        sum += std::abs(widths[j]);
        out[j] = left + sum * unit;
    }
    return out;
}

QList<double> OcrLineBuilder::gapCuts(double left, double right, const QList<double> &widths,
                                      const QList<std::pair<double, double>> &inkRuns)
{
    const int k = int(widths.size());
    QList<double> out;
    if (k <= 1)
        return out;
    double total = 0;
    for (double w : widths)
        total += w;
    const double unit = (right - left) / std::max(total, 1e-9);
    QList<double> target;
    double sum = 0;
    for (int j = 0; j + 1 < k; ++j) {
        sum += widths[j];
        target.append(left + sum * unit);
    }
    // The middles of the gaps between ink runs inside the stretch.
    QList<double> gaps;
    for (qsizetype i = 0; i + 1 < inkRuns.size(); ++i) {
        const double g = (inkRuns[i].second + inkRuns[i + 1].first) / 2;
        if (g > left && g < right)
            gaps.append(g);
    }

    // Each cut either takes a gap (in order, each gap at most once) at the
    // cost of its distance, or stays where the widths put it at a fixed
    // cost: glyphs that touch have no gap between them.
    const int m = int(gaps.size());
    const double freeCost = 0.35 * unit;
    const double inf = std::numeric_limits<double>::infinity();
    QList<QList<double>> best(k, QList<double>(m + 1, inf));
    QList<QList<int>> from(k, QList<int>(m + 1, -1)); // previous g, or -2 - g for a cut left in place
    best[0].fill(0);
    for (int j = 0; j + 1 < k; ++j) {
        for (int g = 0; g <= m; ++g) {
            if (best[j][g] == inf)
                continue;
            if (best[j][g] + freeCost < best[j + 1][g]) {
                best[j + 1][g] = best[j][g] + freeCost;
                from[j + 1][g] = -2 - g;
            }
            for (int t = g; t < m; ++t) {
                const double c = best[j][g] + std::abs(gaps[t] - target[j]);
                if (c < best[j + 1][t + 1]) {
                    best[j + 1][t + 1] = c;
                    from[j + 1][t + 1] = g;
                }
            }
        }
    }
    int g = int(std::min_element(best[k - 1].begin(), best[k - 1].end()) - best[k - 1].begin());
    out.resize(k - 1);
    for (int j = k - 1; j >= 1; --j) {
        const int prev = from[j][g];
        if (prev <= -2) {
            out[j - 1] = target[j - 1];
            g = -2 - prev;
        } else {
            out[j - 1] = gaps[g - 1];
            g = prev;
        }
    }
    for (int j = 1; j < k - 1; ++j)
        out[j] = std::max(out[j], out[j - 1]);
    return out;
}

std::optional<OcrLineBuilder::Built> OcrLineBuilder::build(const TextRecognizer::Line &line, QSize imageSize)
{
    QList<Piece> words;
    for (const TextRecognizer::Word &w : line.words) {
        // Thai sara am is read as nikhahit and sara aa.
        QString text = w.text;
        text.replace(QStringLiteral("\u0E4D\u0E32"), QStringLiteral("\u0E33"));
        text = text.trimmed();
        if (text.isEmpty())
            continue;
        // The recogniser's symbols are the word's characters when they
        // match in number; else nothing is told per character.
        const qsizetype count = TextCuts::count(text);
        QList<double> confidences = w.symbolConfidences;
        if (confidences.size() != count)
            confidences = QList<double>(count, -1);
        words.append({text, w.box, confidences});
    }
    // CJK or Thai words: the recogniser gives a "word" per character or
    // per mark, and their characters are cut over the run they make.
    const auto isPunctuationOnly = [](const Piece &p) {
        const QList<QStringView> chars = TextCuts::characters(p.text);
        return std::all_of(chars.cbegin(), chars.cend(), [](QStringView c) { return isPunctuation(c); });
    };
    const auto isWide = [](const Piece &p) {
        const QList<QStringView> chars = TextCuts::characters(p.text);
        return std::any_of(chars.cbegin(), chars.cend(), [](QStringView c) { return isCjk(c) || isThai(c); });
    };
    bool wide = false;
    for (const Piece &w : words)
        wide |= isWide(w);
    // Word boxes of a spaced script sometimes reach over their neighbour: a
    // word ends where the next begins, and both ends sit on the word's own
    // ink.
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (isWide(words[i]))
            continue;
        QRectF &b = words[i].box;
        if (i + 1 < words.size() && words[i + 1].box.left() > b.left())
            b.setRight(std::min(b.right(), words[i + 1].box.left()));
        double from = b.right(), to = b.left();
        for (const auto &r : line.inkRuns) {
            const double a = std::max(r.first, b.left()), z = std::min(r.second, b.right());
            if (z > a) {
                from = std::min(from, a);
                to = std::max(to, z);
            }
        }
        if (to > from) {
            b.setLeft(from);
            b.setRight(to);
        }
    }
    words = splitJoinedWords(words, line.inkRuns, isWide);
    // Glyphs cut by the capture's edge come back as stray symbols.
    const double em = std::max(1.0, line.box.height());
    auto junk = [&](const Piece &p) {
        const bool nearEdge = p.box.left() < em / 2 || p.box.right() > imageSize.width() - em / 2;
        if (!nearEdge)
            return false;
        for (QStringView c : TextCuts::characters(p.text))
            if (isWordCharacter(c))
                return false;
        return true;
    };
    while (!words.isEmpty() && junk(words.first()))
        words.removeFirst();
    while (!words.isEmpty() && junk(words.last()))
        words.removeLast();
    if (words.isEmpty())
        return std::nullopt;

    const double top = line.box.top();
    const double height = line.box.height();
    // Joining the words: the recogniser cuts CJK and Thai into one "word"
    // per character or per mark; those blanks are not in the text. A Thai
    // blank is kept only where the ink leaves a real gap.
    QString text;
    QList<double> confidences;
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QList<QStringView> chars = TextCuts::characters(words[i].text);
        if (i > 0) {
            const QStringView before = TextCuts::characters(words[i - 1].text).last();
            const QStringView after = chars.first();
            const bool mark = QChar::category(TextCuts::scalarAt(after, 0)) == QChar::Mark_NonSpacing;
            const bool cjk = (isCjk(before) || isCjk(after)) &&
                             (isCjk(before) || isPunctuation(before)) && (isCjk(after) || isPunctuation(after));
            const bool thai = isThai(before) || isThai(after);
            const double gap = words[i].box.left() - words[i - 1].box.right();
            const bool blank = !mark && !cjk && (!thai || gap >= 0.4 * height);
            if (blank) {
                text += QLatin1Char(' ');
                confidences << -1;
            }
        }
        starts << text.size();
        text += words[i].text;
        confidences << words[i].confidences;
    }

    // ... also when the two came as words of their own: the words no longer
    // hold the text's characters, which are cut over the whole line then.
    const qsizetype joined = text.size();
    if (wide)
        text.replace(QStringLiteral("\u0E4D\u0E32"), QStringLiteral("\u0E33"));
    const bool wordsHoldText = text.size() == joined;

    {
        // A comma the recogniser read between CJK characters is theirs, and
        // as wide: "，".
        const QList<QStringView> read = TextCuts::characters(text);
        QString fixed;
        for (qsizetype i = 0; i < read.size(); ++i) {
            const bool between = i > 0 && i + 1 < read.size() && isCjk(read[i - 1]) && isCjk(read[i + 1]);
            fixed += read[i] == u"," && between ? QStringLiteral("，") : read[i].toString();
        }
        text = fixed;
    }

    Built built;
    const QList<QStringView> chars = TextCuts::characters(text);
    // Each spaced word's box is cut at its own ink gaps; a run of CJK or
    // Thai words joined without blanks is cut over its own stretch, so that
    // Latin words beside it, whose widths are only guessed, move no cut of
    // it; a blank spans the gap between the boxes on its sides.
    qsizetype at = 0;
    for (qsizetype w = 0; wordsHoldText && w < words.size();) {
        if (w > 0 && starts[w] > at) {
            const double from = built.boxes.isEmpty() ? words[w - 1].box.right() : built.boxes.last().right();
            built.boxes.append(QRectF(from, top, std::max(0.0, words[w].box.left() - from), height));
            at = starts[w];
        }
        // Punctuation joined to the run without a blank is the run's too.
        qsizetype last = w;
        if (isWide(words[w]))
            while (last + 1 < words.size() && (isWide(words[last + 1]) || isPunctuationOnly(words[last + 1]))
                   && starts[last + 1] == starts[last] + words[last].text.size())
                ++last;
        const qsizetype end = starts[last] + words[last].text.size();
        QList<double> widths;
        QList<double> inked;
        for (qsizetype o = at; o < end; o += TextCuts::characterAt(text, o).size()) {
            const QStringView c = TextCuts::characterAt(text, o);
            widths.append(usualWidth(c));
            inked.append(isCjk(c) && isPunctuation(c) ? kCjkPunctuationInk : 1.0);
        }
        const double left = words[w].box.left();
        double right = left;
        for (qsizetype k = w; k <= last; ++k)
            right = std::max(right, words[k].box.right());
        QList<double> cut;
        if (isWide(words[w])) {
            // CJK punctuation inks only part of its cell, a full stop at the
            // run's end leaves the rest of the cell blank: the run ends with
            // the cell, short of the next word.
            const QStringView final = TextCuts::characterAt(text, TextCuts::floor(text, end - 1));
            if (isCjk(final) && isPunctuation(final) && widths.size() > 1) {
                double total = 0;
                for (double width : std::as_const(widths))
                    total += width;
                right = std::max(right, left + (right - left) * total / (total - widths.last() * 0.5));
                if (last + 1 < words.size() && words[last + 1].box.left() > left)
                    right = std::min(right, std::max(words[last].box.right(), words[last + 1].box.left()));
            }
            cut = cuts(left, right, widths, line.inkRuns, inked);
        } else {
            cut = gapCuts(left, right, widths, line.inkRuns);
        }
        for (qsizetype c = 0; c < widths.size(); ++c) {
            const double from = c == 0 ? left : cut[c - 1];
            const double to = c + 1 == widths.size() ? right : cut[c];
            built.boxes.append(QRectF(from, top, std::max(0.0, to - from), height));
        }
        at = end;
        w = last + 1;
    }
    if (built.boxes.size() != chars.size()) {
        // The ink's columns matched in order to the characters' usual widths,
        // over the whole line.
        built.boxes.clear();
        QList<double> widths;
        QList<double> inked;
        for (QStringView c : chars) {
            widths.append(c.trimmed().isEmpty() ? -0.3 : usualWidth(c));
            inked.append(isCjk(c) && isPunctuation(c) ? kCjkPunctuationInk : 1.0);
        }
        const double left = words.first().box.left();
        double right = left;
        for (const Piece &w : words)
            right = std::max(right, w.box.right());
        // CJK punctuation inks only part of its cell, a full stop at the end
        // leaves the rest of the cell blank: the line ends with the cell.
        if (isCjk(chars.last()) && isPunctuation(chars.last()) && chars.size() > 1) {
            double total = 0;
            for (double w : widths)
                total += std::abs(w);
            right = std::max(right, left + (right - left) * total / (total - widths.last() * 0.5));
        }
        const QList<double> cut = cuts(left, right, widths, line.inkRuns, inked);
        for (qsizetype c = 0; c < chars.size(); ++c) {
            const double from = c == 0 ? left : cut[c - 1];
            const double to = c + 1 == chars.size() ? right : cut[c];
            built.boxes.append(QRectF(from, top, std::max(0.0, to - from), height));
        }
    }
    built.text = text;
    // A Thai vowel joined above leaves the counts apart: none is told then.
    built.confidences = confidences.size() == chars.size() ? confidences : QList<double>(chars.size(), -1);
    built.box = QRectF(QPointF(built.boxes.first().left(), top), QPointF(built.boxes.last().right(), top + height));
    return built;
}
