/*
 * Tests words against fixed closed sets: oneOf looks a single character up in a string, and the
 * set with longer words is searched as a list.
 */
#include "closedwordclasses.h"

#include <algorithm>
#include <array>

namespace {

// Whether `word` is one character of `members`.
bool oneOf(QStringView word, QStringView members)
{
    // The length test comes first: an empty word has no front, and a longer one such as 十二 is no
    // member even though its characters are.
    return word.size() == 1 && members.contains(word.front());
}

} // namespace

bool ClosedWordClasses::isChineseNumeral(QStringView word)
{
    return oneOf(word, u"〇零一二两兩三四五六七八九十百千万萬亿億半几幾");
}

bool ClosedWordClasses::isChineseDemonstrative(QStringView word)
{
    return oneOf(word, u"这這那哪此该該每某各");
}

bool ClosedWordClasses::isChineseDirection(QStringView word)
{
    return oneOf(word, u"前后後左右上下里裡外东東南西北");
}

bool ClosedWordClasses::isChineseTowards(QStringView word)
{
    return oneOf(word, u"往向朝");
}

bool ClosedWordClasses::isChineseDegreeAdverb(QStringView word)
{
    // Compared whole: 非 alone does not match 非常.
    static constexpr std::array<QStringView, 12> adverbs = {
        u"很", u"太", u"挺", u"真", u"最", u"更", u"非常", u"特别", u"特別", u"比较", u"比較", u"十分"};
    return std::find(adverbs.cbegin(), adverbs.cend(), word) != adverbs.cend();
}

bool ClosedWordClasses::isChineseFinalParticle(QStringView word)
{
    return oneOf(word, u"了吗嗎呢吧啊呀嘛啦哦");
}

bool ClosedWordClasses::isJapaneseFinalParticle(QChar c)
{
    return QStringView(u"ねよかなわぞさ").contains(c);
}
