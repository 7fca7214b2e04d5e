#include "chineseneighbours.h"

#include "cedict.h"
#include "cedictclean.h"
#include "closedwordclasses.h"
#include "loc.h"
#include "natureglosses.h"

#include <QHash>
#include <QStringList>

namespace {

using Nature = NatureInfo::Nature;
using NatureInfo::className;

// A word of the sentence next to the one read: the longest the tagged
// lexicon knows (four characters at most), else one character; empty at the
// sentence's edge or at punctuation.
struct Neighbour
{
    QString text;
    QString classes; // the lexicon's letters, empty for a word it does not know
    qsizetype start = 0;
    qsizetype end = 0;

    QChar usualClass() const { return classes.isEmpty() ? QChar() : classes.front(); }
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

// A gloss of a free use of a word and its reading, the commonest reading
// first: a use only in compounds or in the classics is none here, nor a
// name's, a variant's or a pointer elsewhere.
struct FreeGloss
{
    QString pinyin;
    QString gloss;
};
QList<FreeGloss> freeGlosses(const EntryList &entries)
{
    QList<FreeGloss> out;
    for (const Entry &e : CEDictClean::commonReadingsFirst(entries)) {
        if (CEDictClean::isVariantOnly(e) || NatureInfo::isCrossReferenceOnly(e.defs) || e.pinyin.isEmpty() || e.isName())
            continue;
        for (const QString &raw : e.defs)
            if (!raw.startsWith(u"(bound form)") && !raw.startsWith(u"(literary)"))
                out.append({e.pinyin, raw});
    }
    return out;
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
    for (const auto &[pinyin, raw] : freeGlosses(entries)) {
        if (raw.startsWith(u"(negative"))
            add(u'd', pinyin);
        for (const QString &piece : withoutLeadingNotes(raw).split(u';', Qt::SkipEmptyParts)) {
            const QString p = piece.trimmed();
            if (prepositions.contains(p))
                add(u'p', pinyin);
            else if (p == u"not")
                add(u'd', pinyin);
            else if (modals.contains(p)) {
                if (u.modal.isEmpty())
                    u.modal = pinyin;
            } else if (p.startsWith(u"to ")) {
                add(u'v', pinyin);
            }
        }
    }
    return u;
}

// Words before which a word describes: the degree a complement or an
// adverb gives (说得对, 很近).
bool gradesWhatFollows(const QString &word)
{
    return word == u"得" || ClosedWordClasses::isChineseDegreeAdverb(word);
}

// Where a noun phrase ends: at the sentence's end or a final particle, or
// where its predicate begins (a verb, an adverb, a preposition).
bool endsNounPhrase(const Neighbour &after)
{
    if (after.text.isEmpty() || ClosedWordClasses::isChineseFinalParticle(after.text))
        return true;
    const QChar c = after.usualClass();
    return c == u'v' || c == u'd' || c == u'p';
}

// A numeral or a demonstrative, which a classifier follows (一棵, 这张, 3个).
bool opensCount(const QString &counter)
{
    return !counter.isEmpty()
           && (ClosedWordClasses::isChineseNumeral(counter) || ClosedWordClasses::isChineseDemonstrative(counter)
               || counter.front().isDigit());
}

// The classifier that a numeral or a demonstrative puts right before `at`
// (一棵树, 这张纸, 3个人); empty where none does.
QString countedBy(const QString &sentence, qsizetype at, const NatureSources &src)
{
    if (at < 2 || !isHanAt(sentence, at - 1) || sentence.at(at - 1).isSurrogate())
        return {};
    const QString classifier = sentence.mid(at - 1, 1);
    if (!classesOf(classifier, src).contains(u'q'))
        return {};
    return opensCount(sentence.mid(at - 2, 1)) ? classifier : QString();
}

// An aspect particle on the word before `after`: 着, 过, or 了 where the
// sentence goes on (学会了游泳; 我有一个想法了。 ends on the final 了).
bool isAspectAt(const QString &sentence, const Neighbour &after)
{
    if (ClosedWordClasses::isChineseAspectParticle(after.text))
        return true;
    return after.text == u"了" && after.end < sentence.size() && isHanAt(sentence, after.end);
}

// The reading of the word's first free sense that reads as `nature` by
// itself; none where no sense does.
std::optional<QString> senseReading(const EntryList &entries, const NatureSources &src,
                                    const std::optional<QString> &nature)
{
    for (const auto &[pinyin, raw] : freeGlosses(entries))
        for (const QString &piece : raw.split(u';', Qt::SkipEmptyParts))
            if (NatureInfo::fromDictionaryGloss({piece}, src.wordClass) == nature)
                return pinyin;
    return std::nullopt;
}

bool nounLike(const Neighbour &n)
{
    return n.usualClass() == u'n' || n.usualClass() == u'r' || ClosedWordClasses::isChineseDirection(n.text);
}

// 把 earlier in the clause that ends at `at`, as the preposition that puts
// the object before its verb (我把钱还给你), not a classifier after a
// numeral or a demonstrative (一把伞).
bool disposalBefore(const QString &sentence, qsizetype at)
{
    for (qsizetype i = at - 1; i >= 0 && (isHanAt(sentence, i) || sentence.at(i).isLowSurrogate()); --i) {
        if (sentence.at(i) != u'把')
            continue;
        if (!opensCount(i > 0 ? sentence.mid(i - 1, 1) : QString()))
            return true;
    }
    return false;
}

// A word first an adverb and also a verb (还 hái, huán) is the verb where
// the sentence's structure gives it what a verb takes and an adverb never
// does: before 给 and the person it hands to, with nothing after them that
// it could qualify (还给他; 他还给我买了书 stays the adverb of 买); before 了
// (还了); after the object 把 put before it (把书还回去), unless a verb, an
// adverb or an adjective follows that it qualifies (把书还没看完).
bool verbByStructure(const QString &sentence, qsizetype end, const Neighbour &after, const NatureSources &src)
{
    if (end < sentence.size() && sentence.at(end) == u'给') {
        const Neighbour person = neighbourAt(sentence, end + 1, true, src);
        if (person.usualClass() == u'r' || person.usualClass() == u'n') {
            const Neighbour next = neighbourAt(sentence, person.end, true, src);
            const QChar c = next.usualClass();
            return c != u'v' && c != u'a' && c != u'd' && c != u'p';
        }
    }
    if (after.text == u"了")
        return true;
    if (!disposalBefore(sentence, end))
        return false;
    const QChar c = after.usualClass();
    return after.text.startsWith(u'回') || (c != u'v' && c != u'a' && c != u'd');
}

} // namespace

std::optional<NatureInfo::Nature> ChineseNeighbours::decide(const WordInSentence &placed, const EntryList &entries,
                                                            const NatureSources &src)
{
    const QString &word = placed.word;
    const QString &sentence = placed.sentence;
    const qsizetype at = placed.at;
    if (at < 0 || word.isEmpty())
        return std::nullopt;
    const QString table = classesOf(word, src);
    const QChar usualClass = table.isEmpty() ? QChar() : table.front();
    const Uses uses = usesOf(entries);
    const Neighbour before = neighbourAt(sentence, at, false, src);
    const Neighbour after = neighbourAt(sentence, at + word.size(), true, src);

    // 看一看, 等一等: a verb said again after 一 is tried a little; the verb,
    // whatever the lexicon lists first (等 "etc.", after a verb too).
    if (const QString doubled = word + u'一' + word; uses.has(u'v') && sentence.mid(at, doubled.size()) == doubled)
        return Nature{className("verbe"), std::nullopt, uses.reading.value(u'v')};
    // 得: after a verb or an adjective the particle of degree (跑得快);
    // elsewhere the verb it also is, "must" before a verb (我得走了),
    // "obtain" before 了 or what is obtained (他得了第一名).
    if (usualClass == u'u') {
        if (before.usualClass() == u'v' || before.usualClass() == u'a')
            return std::nullopt;
        if ((after.text == u"了" || after.usualClass() == u'n' || after.usualClass() == u'm') && uses.has(u'v'))
            return Nature{className("verbe"), std::nullopt, uses.reading.value(u'v')};
        if (after.usualClass() == u'v' && !uses.modal.isEmpty())
            return Nature{className("verbe"), std::nullopt, uses.modal};
        return std::nullopt;
    }
    // 谢谢你的帮助, 他的决定是对的: after 的, where the noun phrase ends, the
    // word is its head, a noun where one of its senses is one, though the
    // lexicon has the verb or the adjective first (他的成功).
    if (before.text == u"的" && (usualClass == u'v' || usualClass == u'a') && endsNounPhrase(after))
        if (const std::optional<QString> reading = ChineseNeighbours::nounSenseReading(entries, src))
            return Nature{className("nom"), std::nullopt, reading};
    // 一棵树, 这张桌子: what a numeral and its classifier count is a noun,
    // where the word has a noun's sense and takes neither an object nor an
    // aspect (三天学会了游泳); the classifier is shown with it.
    if (usualClass == u'v' && after.usualClass() != u'n' && after.usualClass() != u'r'
        && !isAspectAt(sentence, after)) {
        const QString classifier = countedBy(sentence, at, src);
        if (!classifier.isEmpty())
            if (const std::optional<QString> reading = ChineseNeighbours::nounSenseReading(entries, src))
                return Nature{className("nom"), QStringLiteral("cl. ") + classifier, reading};
    }
    // 这块肉是生的, 瓶子是空的: between 是 and the 的 that ends the clause, a
    // word with an adjective's sense describes the subject, whatever the
    // lexicon lists first (生 "to give birth", 空 kòng "free time").
    if (before.text == u"是" && after.text == u"的" && usualClass != u'a') {
        const Neighbour next = neighbourAt(sentence, after.end, true, src);
        if (next.text.isEmpty() || ClosedWordClasses::isChineseFinalParticle(next.text))
            if (const std::optional<QString> reading = ChineseNeighbours::adjectiveSenseReading(entries, src))
                return Nature{className("adjectif"), std::nullopt, reading};
    }
    // 他们种树, 我信你, 他病了: right after a subject pronoun, a word the
    // lexicon has as a noun or a classifier first (or as none) is the verb
    // it also is, where it takes an object or an aspect (not 我们家, 他信里).
    if ((usualClass == u'n' || usualClass == u'q' || usualClass == u'-') && uses.has(u'v')
        && ClosedWordClasses::isChinesePersonalPronoun(before.text)
        && (after.usualClass() == u'n' || after.usualClass() == u'r' || after.text == u"了"
            || ClosedWordClasses::isChineseAspectParticle(after.text)))
        return Nature{className("verbe"), std::nullopt, uses.reading.value(u'v')};
    // 说得对, 很对: what a degree grades describes; a word the lexicon has
    // as a preposition, a classifier or a conjunction, which no degree
    // grades, is there the adjective it also is, where nothing but a particle
    // follows (跑得比我快: 比 still compares). Speech writes 的 for that 得
    // (你说的对).
    const bool closesClause = after.text.isEmpty() || after.usualClass() == u'u' || after.usualClass() == u'y';
    if ((usualClass == u'p' || usualClass == u'q' || usualClass == u'c')
        && (gradesWhatFollows(before.text) || before.text == u"的") && closesClause)
        return Nature{className("adjectif"), std::nullopt, std::nullopt};
    // 没去: before a verb, the adverb that negates or qualifies it.
    if (uses.has(u'd') && usualClass != u'd' && after.usualClass() == u'v')
        return Nature{className("adverbe"), std::nullopt, uses.reading.value(u'd')};
    // 离学校很近, 往前走: before a noun or a place that its predicate
    // follows, the preposition.
    if (uses.has(u'p') && usualClass != u'p' && nounLike(after)) {
        const Neighbour next = neighbourAt(sentence, after.end, true, src);
        if (next.usualClass() == u'v' || next.usualClass() == u'a' || next.usualClass() == u'd')
            return Nature{className("préposition"), std::nullopt, uses.reading.value(u'p')};
    }
    // 还你钱, 还书: an adverb takes no object; before the person or the thing,
    // the verb.
    if (uses.has(u'v') && usualClass == u'd' && (after.usualClass() == u'r' || after.usualClass() == u'n')) {
        const Neighbour next = neighbourAt(sentence, after.end, true, src);
        if (next.text.isEmpty() || next.usualClass() == u'n')
            return Nature{className("verbe"), std::nullopt, uses.reading.value(u'v')};
    }
    if (uses.has(u'v') && usualClass == u'd' && verbByStructure(sentence, at + word.size(), after, src))
        return Nature{className("verbe"), std::nullopt, uses.reading.value(u'v')};
    return std::nullopt;
}

std::optional<QString> ChineseNeighbours::nounSenseReading(const EntryList &entries, const NatureSources &src)
{
    return senseReading(entries, src, className("nom"));
}

std::optional<QString> ChineseNeighbours::adjectiveSenseReading(const EntryList &entries, const NatureSources &src)
{
    return senseReading(entries, src, className("adjectif"));
}
