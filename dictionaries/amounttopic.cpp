#include "amounttopic.h"

#include "closedwordclasses.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

// A word of the sentence: a run of letters (and their marks) outside the
// scripts written without spaces, lower case, where it stands.
struct Word
{
    QString lower;
    qsizetype start = 0, end = 0;
};

bool spaceless(QChar c)
{
    const QChar::Script s = c.script();
    return s == QChar::Script_Han || s == QChar::Script_Hiragana || s == QChar::Script_Katakana;
}

bool inWord(QChar c)
{
    return (c.isLetter() || c.isMark()) && !spaceless(c);
}

QList<Word> wordsOf(const QString &text)
{
    QList<Word> words;
    for (qsizetype i = 0; i < text.size();) {
        if (!inWord(text.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && inWord(text.at(end)))
            ++end;
        words.append({text.mid(i, end - i).toLower(), i, end});
        i = end;
    }
    return words;
}

// Words matched whole, and stems (written with a final '*') that match
// every word they begin, so that one stem holds a verb's every form
// ("pay*": pays, paying, payé, payer).
class WordClass
{
public:
    explicit WordClass(const char *words)
    {
        for (const QString &w : QString::fromUtf8(words).split(u' ', Qt::SkipEmptyParts)) {
            if (w.endsWith(u'*'))
                m_stems.append(w.chopped(1));
            else
                m_whole.insert(w);
        }
    }
    bool holds(const QString &lower) const
    {
        if (m_whole.contains(lower))
            return true;
        return std::any_of(m_stems.cbegin(), m_stems.cend(), [&](const QString &s) { return lower.startsWith(s); });
    }

private:
    QSet<QString> m_whole;
    QStringList m_stems;
};

// Paying, costing and earning, and the names of money, in the languages
// written with spaces. Not buying nor selling: what is bought is counted
// as often as its price (« J'ai acheté deux livres », two books).
const WordClass &payingWords()
{
    static const WordClass words(
        // English
        "pay* paid cost cost* spend* spent owe* owing earn* charg* price* rent* salar* wage* "
        "fee fees tax taxes cash money debt* fare fares bill bills worth sterling* euro* dollar* "
        // French
        "paie* paient coût* cout* dépens* gagn* prix loyer* salaire* dette* argent factur* tarif* "
        "rembours* "
        // Russian
        "плат* заплат* оплат* зарплат* выплат* стоит стоил* стоят стоимост* потрат* трат* заработ* "
        "цена цены цену ценой цене деньг* денег аренд* штраф* стерлинг* евро доллар* рубл* руб "
        // Polish
        "płac* zapłac* opłat* koszt* zarab* zarobi* cena ceny cenę ceną cenie pieniąd* "
        "pieniędz* czynsz* pensj* mandat* szterling* złot* zł dolar*");
    return words;
}

// Weighing and weight.
const WordClass &weighingWords()
{
    static const WordClass words(
        "weigh* heavy heavier heaviest "
        "pes* pès* poids lourd* "
        "вес весит весил* весят весом веса весу взвес* тяжел* тяжёл* "
        "waży* ważą ważył* zważ* waga wagi wagę wagą ciężk* cięża*");
    return words;
}

// Japanese and Chinese, written without spaces, are found inside the
// sentence.
bool holdsPiece(const QString &lower, const char *pieces)
{
    const QStringList list = QString::fromUtf8(pieces).split(u' ', Qt::SkipEmptyParts);
    return std::any_of(list.cbegin(), list.cend(), [&](const QString &p) { return lower.contains(p); });
}

bool paysInside(const QString &lower)
{
    return holdsPiece(lower, "英镑 英鎊 钱 錢 花了 付了 价格 價格 价钱 價錢 工资 工資 房租 费用 費用 "
                             "使った 使って 払った 払って 払う 値段 料金 お金 家賃 給料 代金 円");
}

bool weighsInside(const QString &lower)
{
    return holdsPiece(lower, "体重 體重 重量 很重 太重 多重 称了 稱了 公斤 重さ 重い 重く 重かった 量った 量って 計った "
                             "キロ グラム");
}

bool currencySign(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Symbol_Currency; });
}

bool speaksOfWeight(const QString &lower, const QList<Word> &words)
{
    return weighsInside(lower)
           || std::any_of(words.cbegin(), words.cend(), [](const Word &w) { return weighingWords().holds(w.lower); });
}

bool speaksOfMoney(const QString &text, const QString &lower, const QList<Word> &words)
{
    return currencySign(text) || paysInside(lower)
           || std::any_of(words.cbegin(), words.cend(), [](const Word &w) { return payingWords().holds(w.lower); });
}

const QSet<QString> &russianPolishPounds()
{
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const QString &w : QStringLiteral("фунт фунта фунтов фунты фунту фунтом фунте фунтам фунтами фунтах "
                                               "funt funta funty funtów funtom funtami funtach funcie funtem funtowi")
                                    .split(u' '))
            s.insert(w);
        return s;
    }();
    return words;
}

// A small cardinal in Russian or Polish ("три фунта", "dwa funty"); the
// larger ones are written in figures in the texts read.
bool russianPolishCardinal(const QString &lower)
{
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const QString &w : QStringLiteral("один одна одну два две три четыре пять шесть семь восемь девять десять "
                                               "jeden jedna jedną dwa dwie trzy cztery pięć sześć siedem osiem dziewięć "
                                               "dziesięć")
                                    .split(u' '))
            s.insert(w);
        return s;
    }();
    return words.contains(lower);
}

// Where the number counting the word at `at` begins: figures right before
// it, or a cardinal, « une » or "a" (one pound; « un livre » is a book);
// -1 where nothing counts it.
qsizetype countStart(const QString &text, qsizetype at)
{
    qsizetype end = at;
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    if (end > 0 && text.at(end - 1).isDigit()) {
        qsizetype start = end;
        while (start > 0 && (text.at(start - 1).isDigit() || text.at(start - 1) == u',' || text.at(start - 1) == u'.'))
            --start;
        return start;
    }
    qsizetype start = end;
    while (start > 0 && text.at(start - 1).isLetter() && !spaceless(text.at(start - 1)))
        --start;
    const QString before = text.mid(start, end - start).toLower();
    if (before.isEmpty())
        return -1;
    const bool cardinal = ClosedWordClasses::isFrenchCardinal(before) || ClosedWordClasses::englishCardinalValue(before) > 0
                          || russianPolishCardinal(before) || before == u"une" || before == u"a" || before == u"an";
    return cardinal ? start : -1;
}

// What the partitive of a quantity names: a word that is no adverb of
// degree (« de plus »), and no paying word (« фунтов стерлингов »).
bool namesGoods(const Word &w)
{
    static const QSet<QString> notGoods{QStringLiteral("plus"), QStringLiteral("moins"), QStringLiteral("trop"), QStringLiteral("more"), QStringLiteral("less")};
    return !notGoods.contains(w.lower) && !payingWords().holds(w.lower) && !weighingWords().holds(w.lower);
}

// A quantity of goods after the pound word: "of", « de », « d' », "из",
// "z" and a word; in Russian and Polish also the goods' genitive alone
// ("три фунта муки", "dwa funty mąki"), a word of three letters or more
// (their prepositions and conjunctions are shorter) that is no verb of
// being.
bool quantityOfGoods(const QList<Word> &words, qsizetype index, bool genitiveAlone)
{
    if (index + 1 >= words.size())
        return false;
    const Word &next = words.at(index + 1);
    static const QSet<QString> partitives{QStringLiteral("of"), QStringLiteral("de"), QStringLiteral("du"), QStringLiteral("des"), QStringLiteral("d"), QStringLiteral("из"), QStringLiteral("z"), QStringLiteral("ze")};
    if (partitives.contains(next.lower))
        return index + 2 < words.size() && namesGoods(words.at(index + 2));
    static const QSet<QString> being{QStringLiteral("это"),  QStringLiteral("есть"), QStringLiteral("был"),  QStringLiteral("была"), QStringLiteral("было"), QStringLiteral("были"),
                                     QStringLiteral("будет"), QStringLiteral("jest"), QStringLiteral("są"),   QStringLiteral("był"),  QStringLiteral("była"), QStringLiteral("było"),
                                     QStringLiteral("byli"), QStringLiteral("będzie")};
    return genitiveAlone && next.lower.size() >= 3 && !being.contains(next.lower) && namesGoods(next);
}

// An amount set apart after a comma, a colon, a dash or a bracket: a
// measure of what the sentence speaks of.
bool setApart(const QString &text, qsizetype countAt)
{
    qsizetype i = countAt;
    while (i > 0 && text.at(i - 1).isSpace())
        --i;
    if (i == 0)
        return false;
    const QChar c = text.at(i - 1);
    return c == u',' || c == u':' || c == u';' || c == u'(' || c.category() == QChar::Punctuation_Dash;
}

bool isPound(const QString &lower)
{
    static const QSet<QString> words{QStringLiteral("pound"), QStringLiteral("pounds"), QStringLiteral("livre"), QStringLiteral("livres"), QStringLiteral("ポンド")};
    return words.contains(lower) || russianPolishPounds().contains(lower);
}

// Where the pound words stand in `text`, in reading order: the words of
// letters whole, ポンド wherever it is written.
QList<std::pair<qsizetype, qsizetype>> poundSpans(const QString &text)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (const Word &w : wordsOf(text))
        if (isPound(w.lower))
            spans.append({w.start, w.end});
    const QString katakana = QStringLiteral("ポンド");
    for (qsizetype i = text.indexOf(katakana); i >= 0; i = text.indexOf(katakana, i + katakana.size()))
        spans.append({i, i + katakana.size()});
    std::sort(spans.begin(), spans.end());
    return spans;
}

} // namespace

AmountTopic::Topic AmountTopic::at(const QString &sentence, qsizetype start, qsizetype length)
{
    if (start < 0 || length <= 0 || start + length > sentence.size())
        return Topic::None;
    const QString lower = sentence.toLower();
    const QList<Word> words = wordsOf(sentence);
    qsizetype index = -1;
    for (qsizetype i = 0; i < words.size(); ++i)
        if (words.at(i).start == start)
            index = i;
    const bool genitiveAlone = index >= 0 && russianPolishPounds().contains(words.at(index).lower);
    if (index >= 0 && quantityOfGoods(words, index, genitiveAlone))
        return Topic::Weight;
    if (speaksOfWeight(lower, words))
        return Topic::Weight;
    if (speaksOfMoney(sentence, lower, words))
        return Topic::Money;
    const qsizetype count = countStart(sentence, start);
    if (count >= 0 && setApart(sentence, count))
        return Topic::Weight;
    return Topic::None;
}

AmountTopic::Topic AmountTopic::of(const WordInSentence &placed)
{
    if (!placed.isPlaced() || !isPoundWord(placed.word))
        return Topic::None;
    return at(placed.sentence, placed.at, placed.word.size());
}

AmountTopic::Topic AmountTopic::of(const QString &sentence)
{
    for (const auto &[start, end] : poundSpans(sentence))
        if (countStart(sentence, start) >= 0)
            return at(sentence, start, end - start);
    const QString lower = sentence.toLower();
    const QList<Word> words = wordsOf(sentence);
    if (speaksOfWeight(lower, words))
        return Topic::Weight;
    if (speaksOfMoney(sentence, lower, words))
        return Topic::Money;
    return Topic::None;
}

QList<std::pair<qsizetype, qsizetype>> AmountTopic::pounds(const QString &text, Topic topic)
{
    QList<std::pair<qsizetype, qsizetype>> found;
    for (const auto &span : poundSpans(text))
        if (at(text, span.first, span.second - span.first) == topic)
            found.append(span);
    return found;
}

bool AmountTopic::isPoundWord(const QString &word)
{
    return isPound(word.toLower());
}

bool AmountTopic::namesPound(const WordInSentence &placed)
{
    return placed.isPlaced() && isPoundWord(placed.word) && countStart(placed.sentence, placed.at) >= 0
           && of(placed) != Topic::None;
}

bool AmountTopic::senseNamesPound(const QString &sense)
{
    for (const Word &w : wordsOf(sense))
        if (w.lower == u"pound" || w.lower == u"pounds")
            return true;
    return false;
}
