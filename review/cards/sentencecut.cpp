/*
 * Splits a sentence into tokens that can be cut apart, and judges which gaps between them make
 * good cuts. `tokens` comes first: `isAdvisedCut` and `cutPosition` both take its list and the
 * index of the token that would open the second half. Splitting follows grapheme boundaries, and
 * `cutPosition` counts in the same unit, so an index turns into a character position without
 * splitting a character.
 */
#include "sentencecut.h"

#include "cedict.h"
#include "charscripts.h"
#include "graphemes.h"

#include <QSet>

namespace {

bool isCjk(const QString &lang)
{
    return lang == QLatin1String("zh") || lang == QLatin1String("ja");
}

QString trimBlanks(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s.at(b) == u' ' || s.at(b) == u'\t'))
        ++b;
    while (e > b && (s.at(e - 1) == u' ' || s.at(e - 1) == u'\t'))
        --e;
    return s.mid(b, e - b);
}

} // namespace

SentenceCut::LongestWord SentenceCut::chineseDictionary()
{
    return [](const QString &text) -> QString {
        const CEDict &dict = CEDict::shared();
        // Without the dictionary the answer is empty, which `tokens` takes as no match: it falls
        // back to single characters.
        if (!dict.loaded())
            return {};
        const std::optional<CEDict::Match> m = dict.longestMatch(text);
        return m ? m->word : QString();
    };
}

QStringList SentenceCut::tokens(const QString &sentence, const QString &lang, const LongestWord &longest)
{
    const QList<qsizetype> bounds = Graphemes::boundaries(sentence);
    QStringList out;
    if (isCjk(lang)) {
        qsizetype i = 0; // index into bounds
        while (i + 1 < bounds.size()) {
            const qsizetype at = bounds.at(i);
            const QString c = sentence.mid(at, bounds.at(i + 1) - at);
            if (CEDict::isHan(QStringView(c)) && longest) {
                const QString rest = sentence.mid(at);
                const QString match = longest(rest);
                // The match must be a literal prefix of the remaining text, or its length could
                // not be used to find where the token ends.
                if (!match.isEmpty() && rest.startsWith(match)) {
                    const qsizetype end = at + match.size();
                    qsizetype j = i + 1;
                    // With boundaries 0, 1, 2, 3 and a two-unit match at 0, `end` is 2 and `j`
                    // stops at 2: the token is the first two characters and the scan resumes at
                    // the third. As `j` starts at `i + 1`, each match moves the scan forward.
                    while (j < bounds.size() && bounds.at(j) < end)
                        ++j;
                    // A match that ends inside a character keeps the whole character.
                    out.append(sentence.mid(at, bounds.at(std::min(j, bounds.size() - 1)) - at));
                    i = std::min(j, bounds.size() - 1);
                    continue;
                }
            }
            out.append(c);
            ++i;
        }
        return out;
    }
    QString token;
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i) {
        const QString c = sentence.mid(bounds.at(i), bounds.at(i + 1) - bounds.at(i));
        token += c;
        // The space closes the token it follows, so "a  b" gives "a ", " " and "b".
        if (c == QLatin1String(" ")) {
            out.append(token);
            token.clear();
        }
    }
    if (!token.isEmpty())
        out.append(token);
    return out;
}

bool SentenceCut::isLong(const QString &sentence, const QString &lang)
{
    if (isCjk(lang)) {
        int n = 0;
        for (const QString &c : Graphemes::characters(sentence))
            if (CEDict::isHan(QStringView(c)) || isKana(QStringView(c)))
                ++n;
        // Exactly 12 is not long; punctuation, digits and Latin letters are left out of the count.
        return n > 12;
    }
    return sentence.split(u' ', Qt::SkipEmptyParts).size() > 10;
}

const QStringList &SentenceCut::connectors()
{
    static const QStringList words{
        QStringLiteral("但是"), QStringLiteral("可是"), QStringLiteral("不过"), QStringLiteral("不過"),
        QStringLiteral("因为"), QStringLiteral("因為"), QStringLiteral("所以"), QStringLiteral("如果"),
        QStringLiteral("虽然"), QStringLiteral("雖然"), QStringLiteral("而且"), QStringLiteral("然后"),
        QStringLiteral("然後"), QStringLiteral("mais"), QStringLiteral("parce"), QStringLiteral("que"),
        QStringLiteral("qui"), QStringLiteral("quand"), QStringLiteral("donc"), QStringLiteral("car"),
        QStringLiteral("lorsque"), QStringLiteral("puis"), QStringLiteral("but"), QStringLiteral("because"),
        QStringLiteral("when"), QStringLiteral("which"), QStringLiteral("that"), QStringLiteral("while"),
        QStringLiteral("so"), QStringLiteral("although")};
    return words;
}

bool SentenceCut::isAdvisedCut(const QStringList &tokens, int i)
{
    // Index 0 has no token before it and so no gap to cut.
    if (i <= 0 || i >= tokens.size())
        return false;
    static const QString marks = QStringLiteral("，,、；;：:。.!?！？");
    const QString before = trimBlanks(tokens.at(i - 1));
    if (!before.isEmpty() && marks.contains(before.back()))
        return true;
    // The whole token must equal a connector: "Mais " matches once trimmed and lowered, but a
    // two-character Chinese connector matches only if `tokens` kept it as one word.
    return connectors().contains(trimBlanks(tokens.at(i)).toLower());
}

int SentenceCut::cutPosition(const QStringList &tokens, int i)
{
    // For "Je ", "viens " and "ici", token 2 begins at 3 + 6 = 9. An index past the end gives the
    // full length.
    int position = 0;
    for (int t = 0; t < i && t < tokens.size(); ++t)
        position += Graphemes::count(tokens.at(t));
    return position;
}
