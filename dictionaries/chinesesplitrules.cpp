#include "chinesesplitrules.h"

#include "closedwordclasses.h"

#include <cmath>

namespace {

using ClosedWordClasses::isChineseDemonstrative;
using ClosedWordClasses::isChineseDirection;
using ClosedWordClasses::isChineseTowards;

// The coverbs that put the object (把) or the doer (被) before the verb:
// what follows them up to the verb is a noun phrase, never part of them.
// 被 is one only after the subject it makes the verb's object (他被…); at a
// clause's start, after 的 or after 把 it begins a noun (被子 "quilt", 被单
// "sheet"), whose object-verb reading would cut it.
bool isObjectCoverb(QChar c, QChar classBefore)
{
    return c == u'把' || (c == u'被' && (classBefore == u'n' || classBefore == u'r'));
}

// A numeral and its classifier are two words, as the counts of running text
// count them; a few of them are a word of their own all the same (一些
// "some", 一点 "a bit", 这个 "this"), which the counts give far more often
// than their characters apart would make them. Before a noun, after a
// demonstrative or as a verb's count, the phrase is taken unless the word
// is used ten times as often as its parts together.
const double kPhraseOdds = std::log(10.0);

} // namespace

CEDict::Segmentation ChineseSplitRules::apply(const CEDict::Segmentation &split, const Run &run)
{
    if (!run.classes)
        return split;
    const auto classesOf = [&](const CEDict::Segment &s) {
        return run.classes(run.text(s.start, s.length)).value_or(QString());
    };
    // The class the lexicon gives a word first, and whether it gives it a
    // class at all.
    const auto usualClass = [](const QString &classes) { return classes.isEmpty() ? QChar() : classes.front(); };
    const auto hasClass = [](const QString &classes, char16_t c) { return classes.contains(QChar(c)); };

    CEDict::Segmentation out;
    out.reserve(split.size() + 4);
    for (qsizetype i = 0; i < split.size(); ++i) {
        const CEDict::Segment &s = split.at(i);
        if (s.length != 2) {
            out.append(s);
            continue;
        }
        const CEDict::Segment first{s.start, 1}, second{s.start + 1, 1};
        const QString word = run.text(s.start, 2);
        const QChar a = word.front();
        // The word before, as now cut, and the word after, as the split cut it.
        const std::optional<CEDict::Segment> before =
            out.isEmpty() ? std::nullopt : std::optional<CEDict::Segment>(out.back());
        const std::optional<CEDict::Segment> after =
            i + 1 < split.size() ? std::optional<CEDict::Segment>(split.at(i + 1)) : std::nullopt;
        const QString beforeClasses = before ? classesOf(*before) : QString();
        const QString afterClasses = after ? classesOf(*after) : QString();
        const QString aClasses = classesOf(first), bClasses = classesOf(second);

        bool phrase = false;
        if ((usualClass(aClasses) == u'm' || isChineseDemonstrative(word.first(1))) && run.classifier(second.start)) {
            // A numeral or demonstrative and a classifier, one that counts
            // things (块, 种, 遍; not 天 "day"): before a noun, after a
            // demonstrative (这一行), or counting a verb's times at the
            // clause's end (说一遍). The word weighs what the counts give it.
            const bool counted = (after && usualClass(afterClasses) == u'n')
                                 || (before && isChineseDemonstrative(run.text(before->start, before->length)))
                                 || (before && !after && usualClass(beforeClasses) == u'v');
            const auto one = run.score(first.start, 1), other = run.score(second.start, 1);
            phrase = counted && one && other && *one + *other + kPhraseOdds >= run.countedScore(s.start, 2);
        } else if (isObjectCoverb(a, usualClass(beforeClasses)) && usualClass(bClasses) == u'n' && after
                   && hasClass(afterClasses, u'v')) {
            // 把门关上: the coverb, its object, the verb.
            phrase = true;
        } else if (isChineseTowards(word.first(1)) && isChineseDirection(word.last(1)) && after
                   && hasClass(afterClasses, u'v')) {
            // 往前走: towards the front, then the verb.
            phrase = true;
        } else if (usualClass(aClasses) == u'd' && hasClass(bClasses, u'v')) {
            // 再说一遍: an adverb and a verb that a count or an aspect
            // particle follows, where the word of both characters is no
            // verb (再说 "moreover").
            const QChar whole = usualClass(classesOf(s));
            phrase = whole != u'v' && whole != u'd' && whole != u'a' && after
                     && (usualClass(afterClasses) == u'm' || usualClass(afterClasses) == u'u');
        }
        if (phrase) {
            out.append(first);
            out.append(second);
        } else {
            out.append(s);
        }
    }
    return out;
}
