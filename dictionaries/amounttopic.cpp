#include "amounttopic.h"

#include "closedwordclasses.h"

#include <QSet>
#include <QStringList>

namespace {

QSet<QString> wordSet(const char *words)
{
    QSet<QString> s;
    for (const QString &w : QString::fromUtf8(words).split(u' ', Qt::SkipEmptyParts))
        s.insert(w);
    return s;
}

// Words of letters with case are matched whole, lower case; Chinese and
// Japanese, written without spaces, are found inside the sentence.
struct Cues
{
    QSet<QString> words;
    QStringList inside;

    bool heardIn(const QString &lower) const
    {
        for (const QString &piece : inside)
            if (lower.contains(piece))
                return true;
        QString run;
        for (qsizetype i = 0; i <= lower.size(); ++i) {
            const QChar c = i < lower.size() ? lower.at(i) : QChar(u' ');
            if (c.isLetter() && c.script() != QChar::Script_Han && c.script() != QChar::Script_Hiragana
                && c.script() != QChar::Script_Katakana) {
                run += c;
                continue;
            }
            if (!run.isEmpty() && words.contains(run))
                return true;
            run.clear();
        }
        return false;
    }
};

const Cues &moneyCues()
{
    static const Cues cues{
        wordSet("prix coût coûte coûtent coûtait coûté payé payée payés payer paie paye payons payez paient salaire "
                "loyer dette amende argent gagne gagné gagner dépensé dépenser dépense dépenses rente banque euros "
                "dollars sterling price prices cost costs paid pay pays paying salary rent money debt fine earn earns "
                "earned spent spend spends spending worth bank fee fees cash tax wage wages owe owes owed budget "
                "charged savings"),
        QString::fromUtf8("£ 英镑 英鎊 钱 錢 花了 付了 价格 價格 价钱 價錢 工资 工資 房租 费用 費用 "
                          "使った 使って 払った 払って 払う 値段 料金 お金 家賃 給料 代金 円")
            .split(u' ', Qt::SkipEmptyParts)};
    return cues;
}

const Cues &weightCues()
{
    static const Cues cues{
        wordSet("pèse pèsent pesait pesé pesée peser pesant poids kg kilo kilos lourd lourde lourds lourdes gramme "
                "grammes weigh weighs weighed weighing weight heavy heavier lbs lb oz ounce ounces"),
        QString::fromUtf8("体重 體重 重量 很重 太重 多重 称了 稱了 公斤 重さ 重い 重く 重かった 体重 量った 量って 計った "
                          "キロ グラム")
            .split(u' ', Qt::SkipEmptyParts)};
    return cues;
}

} // namespace

AmountTopic::Topic AmountTopic::of(const QString &sentence)
{
    const QString lower = sentence.toLower();
    if (weightCues().heardIn(lower))
        return Topic::Weight;
    if (moneyCues().heardIn(lower))
        return Topic::Money;
    return Topic::None;
}

bool AmountTopic::isPoundWord(const QString &word)
{
    static const QSet<QString> words = wordSet("livre livres pound pounds ポンド");
    return words.contains(word.toLower());
}

namespace {

// Whether a number counts the word starting at `at`: figures right before
// it, or a cardinal, « une » or "a" (one pound; « un livre » is a book).
bool countedAt(const QString &text, qsizetype at)
{
    qsizetype end = at;
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    if (end > 0 && text.at(end - 1).isDigit())
        return true;
    qsizetype start = end;
    while (start > 0 && text.at(start - 1).isLetter())
        --start;
    const QString before = text.mid(start, end - start).toLower();
    return ClosedWordClasses::isFrenchCardinal(before) || ClosedWordClasses::englishCardinalValue(before) > 0
           || before == u"une" || before == u"a" || before == u"an";
}

} // namespace

bool AmountTopic::namesPound(const WordInSentence &placed)
{
    return placed.at >= 0 && isPoundWord(placed.word) && countedAt(placed.sentence, placed.at)
           && of(placed.sentence) != Topic::None;
}
