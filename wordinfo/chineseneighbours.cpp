#include "chineseneighbours.h"

#include "cedict.h"
#include "cedictclean.h"
#include "loc.h"
#include "natureglosses.h"

#include <QHash>
#include <QStringList>

namespace {

using Nature = NatureInfo::Nature;

// A word of the sentence next to the one read: the longest the tagged
// lexicon knows (four characters at most), else one character; empty at the
// sentence's edge or at punctuation.
struct Neighbour
{
    QString text;
    QString classes; // the lexicon's letters, empty for a word it does not know
    qsizetype start = 0;
    qsizetype end = 0;

    QChar usual() const { return classes.isEmpty() ? QChar() : classes.front(); }
};

bool isHanAt(const QString &text, qsizetype at)
{
    if (at < 0 || at >= text.size())
        return false;
    const QChar c = text.at(at);
    const char32_t scalar = c.isHighSurrogate() && at + 1 < text.size() ? QChar::surrogateToUcs4(c, text.at(at + 1))
                                                                         : char32_t(c.unicode());
    return CEDict::isHan(scalar);
}

QString classesOf(const QString &word, const NatureSources &src)
{
    const std::optional<QString> c = src.chineseClasses ? src.chineseClasses(word) : std::nullopt;
    return c ? *c : QString();
}

// The word that starts at `from` (after = true) or ends at `from`.
Neighbour neighbourAt(const QString &sentence, qsizetype from, bool after, const NatureSources &src)
{
    Neighbour n;
    for (qsizetype length = 4; length >= 1; --length) {
        const qsizetype start = after ? from : from - length;
        if (start < 0 || start + length > sentence.size())
            continue;
        bool han = true;
        for (qsizetype i = start; i < start + length && han; ++i)
            han = isHanAt(sentence, i) || sentence.at(i).isLowSurrogate();
        if (!han)
            continue;
        const QString piece = sentence.mid(start, length);
        const QString classes = classesOf(piece, src);
        if (!classes.isEmpty() || length == 1) {
            n = {piece, classes, start, start + length};
            if (!classes.isEmpty())
                return n;
        }
    }
    return n;
}

// What a gloss piece says of its word's use in a sentence, and the reading
// that gives it.
struct Uses
{
    QHash<QChar, QString> reading; // 'p' preposition, 'd' adverb, 'v' verb
    QString modal;                 // a reading glossed "must", "to have to"

    bool has(QChar use) const { return reading.contains(use); }
};

QString withoutLeadingNotes(QString gloss)
{
    gloss = gloss.trimmed();
    while (gloss.startsWith(u'(')) {
        const qsizetype close = gloss.indexOf(u')');
        if (close < 0)
            break;
        gloss = gloss.mid(close + 1).trimmed();
    }
    return gloss;
}

Uses usesOf(const EntryList &entries)
{
    static const QStringList prepositions = {"to", "towards", "toward", "from", "at", "for", "with", "by",
                                             "than", "along", "via", "into"};
    static const QStringList modals = {"must", "to have to", "ought to", "have to", "to need to"};
    Uses u;
    const auto add = [&u](QChar use, const QString &pinyin) {
        if (!u.reading.contains(use))
            u.reading.insert(use, pinyin);
    };
    for (const Entry &e : CEDictClean::commonReadingsFirst(entries)) {
        if (CEDictClean::isVariantOnly(e) || NatureInfo::isCrossReferenceOnly(e.defs) || e.pinyin.isEmpty()
            || e.pinyin.front().isUpper())
            continue;
        for (const QString &raw : e.defs) {
            // A use only in compounds or in the classics is none here.
            if (raw.startsWith(u"(bound form)") || raw.startsWith(u"(literary)"))
                continue;
            if (raw.startsWith(u"(negative"))
                add(u'd', e.pinyin);
            for (const QString &piece : withoutLeadingNotes(raw).split(u';', Qt::SkipEmptyParts)) {
                const QString p = piece.trimmed();
                if (prepositions.contains(p))
                    add(u'p', e.pinyin);
                else if (p == u"not")
                    add(u'd', e.pinyin);
                else if (modals.contains(p)) {
                    if (u.modal.isEmpty())
                        u.modal = e.pinyin;
                } else if (p.startsWith(u"to ")) {
                    add(u'v', e.pinyin);
                }
            }
        }
    }
    return u;
}

std::optional<QString> t(const char *french)
{
    return Loc::t(QString::fromUtf8(french));
}

// Words before which a word describes: the degree a complement or an
// adverb gives (说得对, 很近).
bool gradesWhatFollows(const QString &word)
{
    static const QStringList words = {"得", "很", "太", "挺", "真", "最", "更", "非常", "特别", "比较", "十分"};
    return words.contains(word);
}

// Places a preposition points to without a noun: 往前走, 向左拐.
bool isDirection(const QString &word)
{
    static const QString directions = QStringLiteral("前后左右上下里外东西南北");
    return word.size() == 1 && directions.contains(word.front());
}

bool nounLike(const Neighbour &n)
{
    return n.usual() == u'n' || n.usual() == u'r' || isDirection(n.text);
}

} // namespace

std::optional<NatureInfo::Nature> ChineseNeighbours::decide(const QString &word, const QString &sentence,
                                                            const EntryList &entries, const NatureSources &src)
{
    const qsizetype at = sentence.indexOf(word);
    if (at < 0 || word.isEmpty())
        return std::nullopt;
    const QString table = classesOf(word, src);
    const QChar usual = table.isEmpty() ? QChar() : table.front();
    const Uses uses = usesOf(entries);
    const Neighbour before = neighbourAt(sentence, at, false, src);
    const Neighbour after = neighbourAt(sentence, at + word.size(), true, src);

    // 得: after a verb or an adjective the particle of degree (跑得快);
    // elsewhere the verb it also is, "must" before a verb (我得走了),
    // "obtain" before 了 or what is obtained (他得了第一名).
    if (usual == u'u') {
        if (before.usual() == u'v' || before.usual() == u'a')
            return std::nullopt;
        if ((after.text == u"了" || after.usual() == u'n' || after.usual() == u'm') && uses.has(u'v'))
            return Nature{t("verbe"), std::nullopt, uses.reading.value(u'v')};
        if (after.usual() == u'v' && !uses.modal.isEmpty())
            return Nature{t("verbe"), std::nullopt, uses.modal};
        return std::nullopt;
    }
    // 说得对, 很对: what a degree grades describes; a word the lexicon has
    // as a preposition, a classifier or a conjunction, which no degree
    // grades, is there the adjective it also is, where nothing but a particle
    // follows (跑得比我快: 比 still compares).
    const bool closesClause = after.text.isEmpty() || after.usual() == u'u' || after.usual() == u'y';
    if ((usual == u'p' || usual == u'q' || usual == u'c') && gradesWhatFollows(before.text) && closesClause)
        return Nature{t("adjectif"), std::nullopt, std::nullopt};
    // 没去: before a verb, the adverb that negates or qualifies it.
    if (uses.has(u'd') && usual != u'd' && after.usual() == u'v')
        return Nature{t("adverbe"), std::nullopt, uses.reading.value(u'd')};
    // 离学校很近, 往前走: before a noun or a place that its predicate
    // follows, the preposition.
    if (uses.has(u'p') && usual != u'p' && nounLike(after)) {
        const Neighbour next = neighbourAt(sentence, after.end, true, src);
        if (next.usual() == u'v' || next.usual() == u'a' || next.usual() == u'd')
            return Nature{t("préposition"), std::nullopt, uses.reading.value(u'p')};
    }
    // 还你钱, 还书: an adverb takes no object; before the person or the thing,
    // the verb.
    if (uses.has(u'v') && usual == u'd' && (after.usual() == u'r' || after.usual() == u'n')) {
        const Neighbour next = neighbourAt(sentence, after.end, true, src);
        if (next.text.isEmpty() || next.usual() == u'n')
            return Nature{t("verbe"), std::nullopt, uses.reading.value(u'v')};
    }
    return std::nullopt;
}
