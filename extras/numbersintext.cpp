#include "units.h"

#include "closedwordclasses.h"
#include "localenumbers.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

// Numbers and amounts as texts write them: figures with their grouping and
// decimal signs, Chinese numerals, English number words, ranges, halves
// and the smaller part of a unit ("12 pounds 50", 三块五).

const QString Units::approximationMarkers = QStringLiteral("多余餘幾几来來+＋");

namespace {

bool isGroupingSpace(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

double multiplierOf(QChar c)
{
    switch (c.unicode()) {
    case 0x5343: return 1000;        // 千
    case 0x4E07: case 0x842C: return 10000; // 万 萬
    case 0x4EBF: case 0x5104: return 100000000; // 亿 億
    default: return 0;
    }
}

// A Chinese digit's value; -1 for 半, which never counts; -2 for none.
int chineseDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x3007: case 0x96F6: return 0; // 〇 零
    case 0x4E00: return 1;
    case 0x4E8C: case 0x5169: case 0x4E24: return 2; // 二 兩 两
    case 0x4E09: return 3;
    case 0x56DB: return 4;
    case 0x4E94: return 5;
    case 0x516D: return 6;
    case 0x4E03: return 7;
    case 0x516B: return 8;
    case 0x4E5D: return 9;
    case 0x534A: return -1; // 半
    default: return -2;
    }
}

int chineseUnit(QChar c)
{
    switch (c.unicode()) {
    case 0x5341: return 10;   // 十
    case 0x767E: return 100;  // 百
    case 0x5343: return 1000; // 千
    case 0x842C: case 0x4E07: return 10000; // 萬 万
    case 0x4EBF: case 0x5104: return 100000000; // 亿 億
    default: return 0;
    }
}

// The value of a scale word written after a number ("3,5 millions",
// "$3.5 million", "2 milliards"); 0 for none.
double scaleOf(const QString &word)
{
    static const QHash<QString, double> scales{
        {QStringLiteral("million"), 1e6},   {QStringLiteral("millions"), 1e6}, {QStringLiteral("milliard"), 1e9},
        {QStringLiteral("milliards"), 1e9}, {QStringLiteral("billion"), 1e9},  {QStringLiteral("billions"), 1e9},
        {QStringLiteral("mln"), 1e6},       {QStringLiteral("mld"), 1e9},      {QStringLiteral("bn"), 1e9},
        {QStringLiteral("миллион"), 1e6},   {QStringLiteral("миллиона"), 1e6}, {QStringLiteral("миллионов"), 1e6},
        {QStringLiteral("миллиард"), 1e9},  {QStringLiteral("миллиарда"), 1e9}, {QStringLiteral("миллиардов"), 1e9},
    };
    return scales.value(word.toLower(), 0);
}

bool isAnySpace(QChar c)
{
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

// Digits with their separators: with both marks the last one is the decimal
// mark; a thousands grouping needs groups of three after a first group that
// does not start with 0 («0.500» is a half).
std::optional<double> readDigits(QString s)
{
    while (!s.isEmpty() && (s.front() == u'.' || s.front() == u','))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == u'.' || s.back() == u','))
        s.chop(1);
    if (s.isEmpty())
        return std::nullopt;
    const bool dot = s.contains(u'.');
    const bool comma = s.contains(u',');
    if (dot && comma) {
        const qsizetype lastDot = s.lastIndexOf(u'.');
        const qsizetype lastComma = s.lastIndexOf(u',');
        const QChar grouping = lastDot > lastComma ? u',' : u'.';
        s.remove(grouping);
        s.replace(u',', u'.');
    } else {
        QStringList groups;
        QString current;
        for (const QChar c : s) {
            if (c == u'.' || c == u',') {
                if (!current.isEmpty())
                    groups << current;
                current.clear();
            } else {
                current += c;
            }
        }
        if (!current.isEmpty())
            groups << current;
        bool thousands = groups.size() >= 2 && !groups.first().startsWith(u'0');
        for (qsizetype i = 1; thousands && i < groups.size(); ++i)
            thousands = groups.at(i).size() == 3;
        if (thousands) {
            s.remove(u'.');
            s.remove(u',');
        } else if (comma) {
            s.replace(u',', u'.');
        }
    }
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// "a 55-inch screen", "a 3-kilo bag": a hyphen ties the number to its unit.
void chopHyphenAfterNumber(QString &before)
{
    static const QString hyphens = QStringLiteral("-\u2010\u2011");
    if (before.size() >= 2 && hyphens.contains(before.back()) && before.at(before.size() - 2).isDigit())
        before.chop(1);
}

// The value of one English number word ("seven", "twenty-five",
// "hundred"), or 0.
int englishNumberWord(const QString &word)
{
    if (!word.contains(u'-'))
        return ClosedWordClasses::englishCardinalValue(word);
    int value = 0;
    for (const QString &piece : word.split(u'-')) {
        const int v = ClosedWordClasses::englishCardinalValue(piece);
        if (v == 0 || v >= 100)
            return 0;
        value += v;
    }
    return value;
}

// The English cardinal in words that ends `text` ("two", "twenty-five",
// "three hundred and fifty", "a thousand"), or 0.
int englishNumberEnding(const QString &text)
{
    // The number words that end the text, "and" between them.
    QStringList words;
    qsizetype end = text.size();
    while (true) {
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        qsizetype start = end;
        while (start > 0 && (text.at(start - 1).isLetter() || text.at(start - 1) == u'-'))
            --start;
        const QString word = text.mid(start, end - start).toLower();
        if (word.isEmpty() || !(englishNumberWord(word) > 0 || (word == u"and" && !words.isEmpty())))
            break;
        words.prepend(word);
        end = start;
    }
    while (!words.isEmpty() && words.front() == u"and")
        words.removeFirst();
    int total = 0, current = 0;
    for (const QString &word : std::as_const(words)) {
        if (word == u"hundred") {
            current = std::max(current, 1) * 100;
        } else if (word == u"thousand") {
            total += std::max(current, 1) * 1000;
            current = 0;
        } else if (word != u"and") {
            current += englishNumberWord(word);
        }
    }
    return total + current;
}

// A number as a range writes its ends: figures with separators and a
// Chinese multiplier (1万), or Chinese numerals.
const QString kRangeEnd = QStringLiteral(
    "(?:\\d[\\d\\x{00A0}\\x{202F}.,]*\\d|\\d)[万萬千亿億]?|[零〇一二两兩三四五六七八九十百千万萬亿億]+");

// The lower end of a range that ends `before` («de 100 à 150», "between 5
// and 8", "20-30", 3000〜5000, 五十到八十), or none.
std::optional<double> rangeLowBefore(const QString &before)
{
    static const QRegularExpression range(
        QStringLiteral("(?<![\\d.,零〇一二两兩三四五六七八九十百千万萬亿億])(") + kRangeEnd + QStringLiteral(")\\s*(?:-|–|—|~|〜|～|到|至|à|to)\\s*(")
            + kRangeEnd + QStringLiteral(")\\s*$"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression between(
        QStringLiteral("\\b(?:entre|between)\\s+(") + kRangeEnd + QStringLiteral(")\\s+(?:et|and)\\s+(") + kRangeEnd
            + QStringLiteral(")\\s*$"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpression *pattern : {&between, &range}) {
        const QRegularExpressionMatch m = pattern->match(before);
        if (!m.hasMatch())
            continue;
        const std::optional<double> low = Units::parseNumber(m.captured(1));
        const std::optional<double> high = Units::parseNumber(m.captured(2));
        if (low && high && *low < *high)
            return low;
    }
    return std::nullopt;
}

// 七八十 (70 to 80), 三四百, 两三千, 十五六: two neighbouring digits said
// together are a range. Its two ends, or none.
std::optional<std::pair<double, double>> neighbourDigitsRange(const QString &before)
{
    qsizetype start = before.size();
    while (start > 0 && (chineseDigit(before.at(start - 1)) >= 0 || chineseUnit(before.at(start - 1)) > 0))
        --start;
    const QString run = before.mid(start);
    for (qsizetype i = 0; i + 1 < run.size(); ++i) {
        const int a = chineseDigit(run.at(i)), b = chineseDigit(run.at(i + 1));
        if (a < 1 || b != a + 1)
            continue;
        // What follows the pair is one unit at most (七八十, not 七八十五).
        const QString rest = run.mid(i + 2);
        if (rest.size() > 1 || (rest.size() == 1 && chineseUnit(rest.front()) == 0))
            return std::nullopt;
        const std::optional<double> low = Units::parseNumber(run.left(i + 1) + rest);
        const std::optional<double> high = Units::parseNumber(run.left(i) + run.mid(i + 1));
        if (low && high && *low < *high)
            return std::make_pair(*low, *high);
        return std::nullopt;
    }
    return std::nullopt;
}

// "two and a half", "3 and a half": the text before the unit without its
// half, or none.
std::optional<QString> withoutHalfBefore(const QString &before)
{
    static const QRegularExpression half(QStringLiteral("\\s+and\\s+a\\s+half\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = half.match(before);
    if (!m.hasMatch())
        return std::nullopt;
    return before.left(m.capturedStart());
}

// What follows a unit's name ending at `end` and adds to its amount: a half
// (两斤半, "a mile and a half"), or the smaller part of which `parts` make
// one; its value in the unit, 0 for none.
double partAfter(const QString &text, qsizetype end, int parts)
{
    if (end >= text.size())
        return 0;
    if (text.at(end) == u'半')
        return 0.5;
    static const QRegularExpression half(QStringLiteral("\\G\\s+and\\s+a\\s+half(?![\\p{L}\\d])"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
    if (half.match(text, end, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
            .hasMatch())
        return 0.5;
    if (parts == 10) {
        // The yuan's tenths and hundredths: 一块二, 三块五毛, 两元五角五分.
        qsizetype i = end;
        if (i < text.size() && (text.at(i) == u'零' || text.at(i) == u'〇'))
            ++i;
        const int tenths = i < text.size() ? chineseDigit(text.at(i)) : -2;
        if (tenths < 0)
            return 0;
        ++i;
        double value = tenths / 10.0;
        // Hundredths follow a written 毛 (三块五毛五); 三块五一斤 is 3.5 a jin.
        if (i < text.size() && (text.at(i) == u'毛' || text.at(i) == u'角')) {
            ++i;
            if (i < text.size() && chineseDigit(text.at(i)) >= 0) {
                value += chineseDigit(text.at(i)) / 100.0;
                ++i;
                if (i < text.size() && text.at(i) == u'分')
                    ++i;
            }
        }
        // 两块三明治 is two pieces of a sandwich: the part ends the amount,
        // or the next count begins.
        static const QString after = QStringLiteral("毛角钱錢分");
        if (i < text.size() && text.at(i).isLetter() && !after.contains(text.at(i)) && chineseDigit(text.at(i)) < 0)
            return 0;
        return value;
    }
    if (parts != 100 && parts != 1000)
        return 0;
    // «2 euros 50», «2 euros et 50 centimes», "4 dollars and 20 cents",
    // «2 kg 300», "2 kg 300 g": a linking word asks for the smaller unit's name.
    static const QRegularExpression smaller(
        QStringLiteral("\\G[\\s\\x{00A0}]+(?:(and|et)\\s+)?(\\d{1,3})(?:[\\s\\x{00A0}]*(cents?|centimes?|pence|p|"
                       "grammes?|grams?|g))?(?![\\p{L}\\d])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m =
        smaller.match(text, end, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch())
        return 0;
    const QString name = m.captured(3).toLower();
    const bool grams = name.startsWith(u'g');
    if ((parts == 100 && grams) || (parts == 1000 && !name.isEmpty() && !grams))
        return 0;
    if (!m.captured(1).isEmpty() && name.isEmpty())
        return 0;
    const QString digits = m.captured(2);
    if (parts == 100 && digits.size() > 2)
        return 0;
    // A number followed by a word of its own counts that («5 dollars 20
    // people»): the part ends the amount, names its unit or comes before a
    // function word ("12 pounds 50 for the tickets", «2 euros 50 le kilo»).
    if (name.isEmpty()) {
        qsizetype j = m.capturedEnd();
        while (j < text.size() && isAnySpace(text.at(j)))
            ++j;
        qsizetype k = j;
        while (k < text.size() && text.at(k).isLetter())
            ++k;
        const QString next = text.mid(j, k - j).toLower();
        using namespace ClosedWordClasses;
        const bool functionWord = isEnglishPreposition(next) || isEnglishDeterminer(next)
                                  || isEnglishCoordinatingConjunction(next) || isFrenchPreposition(next)
                                  || isFrenchDeterminer(next) || isFrenchCoordinatingConjunction(next);
        if (j < text.size() && text.at(j).isLetterOrNumber() && !functionWord)
            return 0;
    }
    return digits.toDouble() / parts;
}

} // namespace

std::optional<double> Units::parseNumber(const QString &input)
{
    QString text = input;
    while (!text.isEmpty() && isGroupingSpace(text.back()))
        text.chop(1);
    double multiplier = 1;
    if (text.size() >= 2 && multiplierOf(text.back()) > 0 && isAsciiDigit(text.at(text.size() - 2))) {
        multiplier = multiplierOf(text.back());
        text.chop(1);
    }
    QString digits;
    int counter = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c)) {
            digits.prepend(c);
            ++counter;
        } else if (c == u'.' || c == u',') {
            digits.prepend(c);
            counter = 0;
        } else if (isGroupingSpace(c) && counter == 3 && i > 0 && isAsciiDigit(text.at(i - 1))) {
            counter = 0;
        } else {
            break;
        }
    }
    if (const std::optional<double> v = readDigits(digits))
        return multiplier * *v;

    qsizetype start = text.size();
    while (start > 0 && (chineseDigit(text.at(start - 1)) != -2 || chineseUnit(text.at(start - 1)) > 0))
        --start;
    const QString run = text.mid(start);
    if (run.isEmpty()) {
        if (const int words = englishNumberEnding(text); words > 0)
            return double(words);
        return std::nullopt;
    }
    if (run == u"半")
        return 0.5;
    qint64 total = 0, section = 0, digit = 0;
    for (const QChar c : run) {
        const int unit = chineseUnit(c);
        if (unit == 100000000) {
            total = (total + section + digit) * 100000000;
            section = digit = 0;
        } else if (unit == 10000) {
            total += (section + digit) * 10000;
            section = digit = 0;
        } else if (unit > 0) {
            section += std::max<qint64>(digit, 1) * unit;
            digit = 0;
        } else if (const int d = chineseDigit(c); d >= 0) {
            digit = d;
        }
    }
    const qint64 value = total + section + digit;
    if (value < 1)
        return std::nullopt;
    return double(value);
}

std::optional<Units::Number> Units::numberBefore(const QString &word, const QString &sentence, int parts)
{
    const qsizetype at = sentence.indexOf(word, 0, Qt::CaseInsensitive);
    if (word.isEmpty() || at < 0)
        return std::nullopt;
    return amountAround(sentence, at, at + word.size(), parts);
}

std::optional<Units::Number> Units::amountAround(const QString &text, qsizetype at, qsizetype end, int parts)
{
    QString before = text.left(at);
    chopHyphenAfterNumber(before);
    bool approximate = false;
    while (!before.isEmpty() && approximationMarkers.contains(before.back())) {
        before.chop(1);
        approximate = true;
    }
    const double after = partAfter(text, end, parts);
    double half = 0;
    if (const std::optional<QString> whole = withoutHalfBefore(before)) {
        before = *whole;
        half = 0.5;
    }
    std::optional<double> v = parseAmount(before);
    // "a mile and a half": the article counts one.
    static const QRegularExpression article(QStringLiteral("(?:^|\\s)an?\\s*$"), QRegularExpression::CaseInsensitiveOption);
    if (!v && after == 0.5 && article.match(before).hasMatch())
        v = 1;
    if (!v)
        return std::nullopt;
    Number n{*v + half + after, approximate, std::nullopt};
    if (half == 0 && after == 0) {
        QString bare = before;
        while (!bare.isEmpty() && isAnySpace(bare.back()))
            bare.chop(1);
        if (const auto pair = neighbourDigitsRange(bare)) {
            n.value = pair->first;
            n.high = pair->second;
        } else if (const std::optional<double> low = rangeLowBefore(bare)) {
            n.high = n.value;
            n.value = *low;
        }
    }
    return n;
}

QString Units::formatAmount(const Number &amount)
{
    if (!amount.high)
        return formatNumber(amount.value);
    return formatNumber(amount.value) + QStringLiteral("–") + formatNumber(*amount.high);
}

std::optional<double> Units::parseAmount(const QString &input)
{
    QString text = input;
    while (!text.isEmpty() && isAnySpace(text.back()))
        text.chop(1);
    // « 3,5 millions d'euros », "3 million of": the linking word first.
    for (const char16_t *link : {u"d'", u"d\u2019", u" de", u" of"}) {
        const QStringView l(link);
        if (text.endsWith(l, Qt::CaseInsensitive) && text.size() > l.size()) {
            const QString cut = text.chopped(l.size());
            if (cut.isEmpty() || !cut.back().isLetter() || l.front() == u' ') {
                text = cut;
                while (!text.isEmpty() && isAnySpace(text.back()))
                    text.chop(1);
                break;
            }
        }
    }
    qsizetype start = text.size();
    while (start > 0 && text.at(start - 1).isLetter())
        --start;
    if (start < text.size()) {
        const double scale = scaleOf(text.mid(start));
        if (scale == 0)
            return parseNumber(input);
        QString number = text.left(start);
        while (!number.isEmpty() && isAnySpace(number.back()))
            number.chop(1);
        if (number.isEmpty() || !number.back().isDigit())
            return std::nullopt;
        const std::optional<double> v = parseNumber(number);
        if (!v)
            return std::nullopt;
        return *v * scale;
    }
    return parseNumber(input);
}

std::optional<double> Units::scaleAfter(const QString &text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size() && isAnySpace(text.at(i)))
        ++i;
    if (i < text.size()) {
        if (const double m = multiplierOf(text.at(i)); m >= 10000 && i == from)
            return m;
    }
    qsizetype j = i;
    while (j < text.size() && text.at(j).isLetter())
        ++j;
    if (j == i || (j < text.size() && text.at(j).isLetterOrNumber()))
        return std::nullopt;
    const double scale = scaleOf(text.mid(i, j - i));
    if (scale == 0)
        return std::nullopt;
    return scale;
}

QString Units::formatNumber(double value)
{
    const double a = std::abs(value);
    const int digits = a >= 100 ? 0 : a >= 10 ? 1 : 2;
    if (const std::optional<QString> s = LocaleNumbers::decimal(value, digits))
        return *s;
    return QString::number(value);
}
