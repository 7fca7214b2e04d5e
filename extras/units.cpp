#include "units.h"

#include "amounttopic.h"
#include "closedwordclasses.h"
#include "loc.h"
#include "localenumbers.h"
#include "money.h"
#include "settings.h"
#include "usage.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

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

const QStringList &perUnitWords()
{
    static const QStringList l{QStringLiteral("per"), QStringLiteral("par"), QStringLiteral("a"),
                               QStringLiteral("an"),  QStringLiteral("each"), QStringLiteral("le"),
                               QStringLiteral("la"),  QStringLiteral("за")};
    return l;
}

QString trimmedWord(const QString &word)
{
    qsizetype from = 0, to = word.size();
    auto strip = [](QChar c) { return c.isSpace() || c.isPunct(); };
    while (from < to && strip(word.at(from)))
        ++from;
    while (to > from && strip(word.at(to - 1)))
        --to;
    return word.mid(from, to - from).toLower();
}

// "a 55-inch screen", "a 3-kilo bag": a hyphen ties the number to its unit.
void chopHyphenAfterNumber(QString &before)
{
    static const QString hyphens = QStringLiteral("-\u2010\u2011");
    if (before.size() >= 2 && hyphens.contains(before.back()) && before.at(before.size() - 2).isDigit())
        before.chop(1);
}

qsizetype characterCount(const QString &s)
{
    return s.toUcs4().size();
}

bool isCyrillic(QChar c)
{
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
}

struct Parts
{
    bool metric;
    bool imperial;
    bool taiwan;
    bool chinese;
};

Parts partsFor(bool metricSource)
{
    const qint64 system = Settings::shared().unitSystem.get();
    const bool notMetric = !metricSource;
    const bool zh = Loc::lang() == u"zh";
    const bool traditional = zh && Loc::isTraditional();
    switch (system) {
    case 0: {
        const bool taiwan = zh ? traditional : Settings::shared().zhScript.get() == 2;
        return {notMetric, Loc::lang() == u"en", taiwan, zh && !traditional};
    }
    case 2: return {false, true, false, false};
    case 3: return {notMetric, true, false, false};
    case 4: return {notMetric, false, true, false};
    case 5: return {notMetric, false, false, true};
    default: return {notMetric, false, false, false};
    }
}

QString part(double value, const QString &sign)
{
    return Units::formatNumber(value) + sign;
}

struct Familiar
{
    double reference;
    const char *label;
};

const QList<Familiar> &familiarSizes(UnitDim dim)
{
    static const QList<Familiar> area{{1, "une place assise"},      {10, "une chambre"},
                                      {25, "un studio"},            {70, "un appartement familial"},
                                      {420, "un terrain de basket"}, {7140, "un terrain de foot"},
                                      {1000000, "un petit village"}};
    static const QList<Familiar> length{{0.03, "un doigt"},          {0.3, "une règle d'écolier"},
                                        {1.8, "une personne"},       {4.5, "une voiture"},
                                        {100, "un terrain de foot"}, {1000, "12 minutes à pied"},
                                        {40000, "une heure de voiture"}};
    static const QList<Familiar> mass{{0.05, "un œuf"},      {0.2, "une pomme"}, {1.5, "une grande bouteille d'eau"},
                                      {10, "un seau d'eau"}, {70, "un adulte"},  {1500, "une voiture"}};
    static const QList<Familiar> volume{{0.03, "une cuillère à soupe"}, {0.25, "un verre"},
                                        {1.5, "une grande bouteille"},  {10, "un seau"},
                                        {150, "une baignoire"}};
    static const QList<Familiar> none;
    switch (dim) {
    case UnitDim::Area: return area;
    case UnitDim::Length: return length;
    case UnitDim::Mass: return mass;
    case UnitDim::Volume: return volume;
    default: return none;
    }
}

// Whether the unit name at `at` of `text` is a pound of money, which the
// money reader converts.
bool isPoundMoney(const QString &name, const QString &text, qsizetype at)
{
    return AmountTopic::isPoundWord(name) && AmountTopic::at(text, at, name.size()) == AmountTopic::Topic::Money;
}

QString fahrenheitLine(const Units::Number &n)
{
    const auto celsius = [](double f) { return (f - 32) * 5 / 9; };
    Units::Number c{celsius(n.value), false, std::nullopt};
    if (n.high)
        c.high = celsius(*n.high);
    return QStringLiteral("📏 ") + Units::formatAmount(n) + QStringLiteral(" °F = ") + Units::formatAmount(c)
        + QStringLiteral(" °C");
}

// The quantity of `n` units of `row` in the user's units, each end of a range.
QString inUsersUnits(const UnitDef &row, const Units::Number &n)
{
    const QString low = Units::symbol(row.dim, row.metric, n.value * row.si);
    if (!n.high || low.isEmpty())
        return low;
    return low + QStringLiteral(" – ") + Units::symbol(row.dim, row.metric, *n.high * row.si);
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

QList<Units::FeetInches> Units::feetAndInches(const QString &text)
{
    static const QRegularExpression pair(
        QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*(?:ft|feet|foot|pieds?|\u2032|')\\s*"
                       "(\\d+(?:[.,]\\d+)?)\\s*(?:inches|inch|in|pouces?|\u2033|\")(?![\\p{L}\\d])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<FeetInches> out;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::optional<double> feet = parseNumber(m.captured(1));
        const std::optional<double> inches = parseNumber(m.captured(2));
        if (!feet || !inches || (m.capturedStart() > 0 && text.at(m.capturedStart() - 1).isLetterOrNumber()))
            continue;
        out.append({m.capturedStart(), m.capturedEnd(), *feet, *inches});
    }
    return out;
}

QString Units::feetAndInchesLine(const FeetInches &p)
{
    const double q = p.feet * 0.3048 + p.inches * 0.0254;
    return QStringLiteral("📏 ") + formatNumber(p.feet) + QStringLiteral(" ft ") + formatNumber(p.inches)
        + QStringLiteral(" in = ") + symbol(UnitDim::Length, false, q);
}

bool Units::isPerUnit(const QString &word, const QString &sentence)
{
    const qsizetype at = sentence.indexOf(word, 0, Qt::CaseInsensitive);
    if (word.isEmpty() || at < 0)
        return false;
    const QString before = sentence.left(at).toLower().trimmed();
    if (before.endsWith(u"每") || before.endsWith(u'/'))
        return true;
    QString spaced = before;
    spaced.replace(QChar(0x00A0), u' ');
    const QStringList pieces = spaced.split(u' ', Qt::SkipEmptyParts);
    return perUnitWords().contains(pieces.isEmpty() ? QString() : pieces.last());
}

QString Units::formatNumber(double value)
{
    const double a = std::abs(value);
    const int digits = a >= 100 ? 0 : a >= 10 ? 1 : 2;
    if (const std::optional<QString> s = LocaleNumbers::decimal(value, digits))
        return *s;
    return QString::number(value);
}

const QList<UnitDef> &Units::table()
{
    using D = UnitDim;
    static const QList<UnitDef> rows = [] {
        auto l = [](const char *words) { return QString::fromUtf8(words).split(u'|', Qt::SkipEmptyParts); };
        const QString n;
        return QList<UnitDef>{
            {l("坪|tsubo"), {}, D::Area, 3.30579, "坪", false, n, false},
            {l("ping|pings"), {}, D::Area, 3.30579, "坪", true, n, false},
            {l("畝|亩"), {"zh"}, D::Area, 666.67, "畝", false, "Chine : 1 畝 = 666,7 m²", false},
            {l("甲"), {"zh"}, D::Area, 9699, "甲", true, "Taïwan : 1 甲 ≈ 0,97 ha", false},
            {l("公頃|公顷|hectare|hectares|гектар|гектара|гектаров|ヘクタール"), {}, D::Area, 10000, "ha", false, n,
             false},
            {l("acre|acres"), {}, D::Area, 4046.86, "acre", false, n, false},
            {l("畳|帖"), {"ja"}, D::Area, 1.62, "畳", true, n, false},
            {l("ไร่"), {"th"}, D::Area, 1600, "ไร่", false, n, false},
            {l("งาน"), {"th"}, D::Area, 400, "งาน", true, n, false},
            {l("ตารางวา"), {"th"}, D::Area, 4, "ตารางวา", false, n, false},
            {l("平方米|平方公尺|平米"), {"zh"}, D::Area, 1, "m²", false, n, true},
            {l("平方公里|平方千米"), {"zh"}, D::Area, 1000000, "km²", true, n, true},
            {l("公里|千米"), {"zh"}, D::Length, 1000, "km", true, n, true},
            {l("公尺"), {"zh"}, D::Length, 1, "m", true, n, true},
            {l("公分|厘米|釐米"), {"zh"}, D::Length, 0.01, "cm", true, n, true},
            {l("里"), {"zh"}, D::Length, 500, "里", true, n, false},
            {l("里"), {"ja"}, D::Length, 3927, "里", true, n, false},
            {l("尺"), {"zh"}, D::Length, 0.3333, "尺", true, "Taïwan : 1 台尺 ≈ 30,3 cm", false},
            {l("寸"), {"zh"}, D::Length, 0.03333, "寸", true, n, false},
            {l("丈"), {"zh"}, D::Length, 3.333, "丈", true, n, false},
            {l("英里|mile|miles|миля|мили|миль|マイル"), {}, D::Length, 1609.34, "mile", false, n, false},
            {l("英尺|foot|feet|ft|pied|pieds|фут|фута|футов|フィート"), {}, D::Length, 0.3048, "ft", true, n, false},
            {l("英寸|吋|inch|inches|pouce|pouces|дюйм|дюйма|дюймов|インチ"), {}, D::Length, 0.0254, "in", true, n,
             false},
            {l("碼|码|yard|yards|ярд|ярда|ярдов|ヤード"), {}, D::Length, 0.9144, "yd", true, n, false},
            {l("верста|версты|вёрст|верст"), {"ru"}, D::Length, 1066.8, "верста", false, n, false},
            {l("วา"), {"th"}, D::Length, 2, "วา", true, n, false},
            {l("間"), {"ja"}, D::Length, 1.818, "間", true, n, false},
            {l("公斤|千克"), {"zh"}, D::Mass, 1, "kg", true, n, true},
            {l("kg|kilo|kilos|kilogram|kilograms|kilogramme|kilogrammes|кг|килограмм|килограмма|килограммов"), {},
             D::Mass, 1, "kg", true, n, true, 1000},
            {l("km|kilometre|kilometres|kilometer|kilometers|kilomètre|kilomètres|км|километр|километра|километров"),
             {}, D::Length, 1000, "km", true, n, true},
            {l("斤"), {"zh"}, D::Mass, 0.5, "斤", false, "Taïwan : 1 台斤 = 600 g ; Chine : 1 斤 = 500 g", false},
            {l("台斤"), {"zh"}, D::Mass, 0.6, "台斤", false, n, false},
            {l("兩|两"), {"zh"}, D::Mass, 0.05, "兩", true, "Taïwan : 1 兩 = 37,5 g ; Chine : 50 g", false},
            {l("磅|pound|pounds|lb|lbs|livre|livres|фунт|фунта|фунтов|фунты|funt|funta|funty|funtów|ポンド"), {}, D::Mass, 0.45359, "lb", true, n,
             false},
            {l("盎司|ounce|ounces|oz|once|onces|унция|унции|オンス"), {}, D::Mass, 0.02835, "oz", true, n, false},
            {l("stone|stones"), {"en"}, D::Mass, 6.35, "st", true, n, false},
            {l("пуд|пуда|пудов"), {"ru"}, D::Mass, 16.38, "пуд", false, n, false},
            {l("貫"), {"ja"}, D::Mass, 3.75, "貫", true, n, false},
            {l("ชั่ง"), {"th"}, D::Mass, 0.6, "ชั่ง", true, n, false},
            {l("公升"), {"zh"}, D::Volume, 1, "L", true, n, true},
            {l("加侖|加仑|gallon|gallons|gal|галлон|галлона|галлонов|ガロン"), {}, D::Volume, 3.785, "gal", false, n,
             false},
            {l("pint|pints|pinte|pintes|пинта|пинты"), {}, D::Volume, 0.473, "pt", true, n, false},
            {l("quart|quarts"), {"en"}, D::Volume, 0.946, "qt", true, n, false},
            {l("cup|cups"), {"en"}, D::Volume, 0.24, "cup", true, n, false},
            {l("合"), {"ja"}, D::Volume, 0.18, "合", true, n, false},
            {l("升"), {"ja"}, D::Volume, 1.8, "升", true, n, false},
            {l("°f|fahrenheit|華氏|华氏|фаренгейт|фаренгейта"), {}, D::Temp, 1, "°F", true, n, false},
        };
    }();
    return rows;
}

QString Units::symbol(UnitDim dim, bool metricSource, double q)
{
    const Parts p = partsFor(metricSource);
    QStringList parts;
    switch (dim) {
    case UnitDim::Area:
        if (p.metric)
            parts << (q >= 10000 ? part(q / 10000, " ha") : part(q, " m²"));
        if (p.imperial)
            parts << (q >= 4046.86 ? part(q / 4046.86, " acres") : part(q / 0.092903, " ft²"));
        if (p.taiwan)
            parts << part(q / 3.30579, " 坪");
        if (p.chinese && q >= 300)
            parts << part(q / 666.67, " 亩");
        break;
    case UnitDim::Length:
        if (p.metric)
            parts << (q >= 1000 ? part(q / 1000, " km") : q < 1 ? part(q * 100, " cm") : part(q, " m"));
        if (p.imperial)
            parts << (q >= 1609 ? part(q / 1609.34, " mi") : q < 0.3 ? part(q / 0.0254, " in") : part(q / 0.3048, " ft"));
        if (p.taiwan && q < 10)
            parts << part(q / 0.30303, " 台尺");
        if (p.chinese && q >= 500)
            parts << part(q / 500, " 里");
        break;
    case UnitDim::Mass:
        if (p.metric)
            parts << (q < 1 ? part(q * 1000, " g") : part(q, " kg"));
        if (p.imperial)
            parts << (q < 0.45 ? part(q / 0.02835, " oz") : part(q / 0.45359, " lb"));
        if (p.taiwan)
            parts << part(q / 0.6, " 台斤");
        if (p.chinese)
            parts << part(q * 2, " 斤");
        break;
    case UnitDim::Volume:
        if (p.metric)
            parts << (q < 1 ? part(q * 1000, " ml") : part(q, " L"));
        if (p.imperial)
            parts << (q < 0.47 ? part(q / 0.0296, " fl oz") : part(q / 3.785, " gal"));
        break;
    case UnitDim::Temp: break;
    }
    parts.removeDuplicates();
    return parts.join(QStringLiteral("  ·  "));
}

std::optional<QString> Units::comparison(UnitDim dim, double q)
{
    const QList<Familiar> &sizes = familiarSizes(dim);
    if (sizes.isEmpty() || !(q > 0))
        return std::nullopt;
    const Familiar *best = nullptr;
    double bestDistance = 0;
    for (const Familiar &f : sizes) {
        const double d = std::abs(std::log(f.reference / q));
        if (!best || d < bestDistance) {
            best = &f;
            bestDistance = d;
        }
    }
    const double ratio = q / best->reference;
    const QString label = Loc::t(QString::fromUtf8(best->label));
    if (ratio >= 0.75 && ratio <= 1.35)
        return label;
    if (ratio > 1.35 && ratio <= 60) {
        const double n = ratio < 10 ? std::round(ratio) : std::floor(ratio);
        return formatNumber(n) + QStringLiteral(" × ") + label;
    }
    if (ratio >= 0.1 && ratio < 0.75) {
        const double m = std::round(1 / ratio);
        return QStringLiteral("1/") + formatNumber(m) + u' ' + Loc::t(QStringLiteral("de")) + u' ' + label;
    }
    return std::nullopt;
}

bool Units::touchesLetters(const QString &text, qsizetype from, qsizetype to)
{
    return (from > 0 && text.at(from - 1).isLetter()) || (to < text.size() && text.at(to).isLetter());
}

QStringList Units::conversions(const QString &word, const QString &lang, const QString &sentence)
{
    const QString w = trimmedWord(word);
    if (w.isEmpty() || characterCount(w) > 12)
        return {};
    const UnitDef *def = nullptr;
    for (const UnitDef &row : table())
        if (row.names.contains(w) && (row.langs.isEmpty() || row.langs.contains(lang))) {
            def = &row;
            break;
        }
    if (!def)
        return {};
    if (const WordInSentence placed = WordInSentence::first(w, sentence); isPoundMoney(w, sentence, placed.at))
        return {};
    // "5 ft 11 in": one length, whichever of its units is read.
    if (def->dim == UnitDim::Length && def->symbol.size() == 2 && (def->symbol == u"ft" || def->symbol == u"in")) {
        const qsizetype at = sentence.indexOf(word, 0, Qt::CaseInsensitive);
        for (const FeetInches &p : feetAndInches(sentence))
            if (at >= p.start && at < p.end) {
                Usage::bump(QStringLiteral("unités"));
                QStringList lines{feetAndInchesLine(p)};
                if (const std::optional<QString> c = comparison(UnitDim::Length, p.feet * 0.3048 + p.inches * 0.0254))
                    lines << QStringLiteral("≈ ") + *c;
                return lines;
            }
    }
    const std::optional<Number> number = numberBefore(word, sentence, def->parts);
    if (!number && def->needsNumber && !isPerUnit(word, sentence))
        return {};
    Usage::bump(QStringLiteral("unités"));
    if (def->dim == UnitDim::Temp)
        return number ? QStringList{fahrenheitLine(*number)} : QStringList{};
    if (def->metric && symbol(def->dim, true, def->si).isEmpty())
        return {};
    QStringList lines;
    double q;
    if (number && (number->value != 1 || number->high)) {
        q = number->value * def->si;
        lines << QStringLiteral("📏 ") + formatAmount(*number) + (number->approximate ? QStringLiteral("+") : QString())
                + u' ' + def->symbol + QStringLiteral(" ≈ ") + inUsersUnits(*def, *number);
    } else {
        q = def->si;
        lines << QStringLiteral("📏 1 ") + def->symbol + QStringLiteral(" = ") + symbol(def->dim, def->metric, q);
    }
    if (const std::optional<QString> c = comparison(def->dim, q))
        lines << QStringLiteral("≈ ") + *c;
    if (!def->note.isEmpty())
        lines << Loc::t(def->note);
    return lines;
}

QStringList Units::scan(const QString &text, const QString &lang)
{
    const QString lower = text.toLower();
    struct Name
    {
        QString name;
        const UnitDef *row;
    };
    QList<Name> entries;
    for (const UnitDef &row : table())
        if (row.langs.isEmpty() || row.langs.contains(lang))
            for (const QString &name : row.names)
                entries.append({name, &row});
    std::stable_sort(entries.begin(), entries.end(), [](const Name &a, const Name &b) {
        return characterCount(a.name) > characterCount(b.name);
    });
    QStringList lines;
    QSet<QString> seen;
    QList<std::pair<qsizetype, qsizetype>> claimed;
    // "5 ft 11 in" is one length, not five feet and then eleven inches.
    for (const FeetInches &p : feetAndInches(lower)) {
        claimed.append({p.start, p.end});
        const QString line = feetAndInchesLine(p);
        if (!seen.contains(line) && lines.size() < 4) {
            seen.insert(line);
            lines << line;
        }
    }
    for (const Name &entry : std::as_const(entries)) {
        const QChar first = entry.name.front();
        const bool wordLike = (first.isLetter() && first.unicode() < 0x80) || isCyrillic(first);
        for (qsizetype at = lower.indexOf(entry.name); at >= 0; at = lower.indexOf(entry.name, at + entry.name.size())) {
            const qsizetype end = at + entry.name.size();
            const bool overlaps = std::any_of(claimed.cbegin(), claimed.cend(), [&](const auto &r) {
                return at < r.second && r.first < end;
            });
            if (overlaps)
                continue;
            if (wordLike && touchesLetters(lower, at, end))
                continue;
            const std::optional<Number> v = amountAround(lower, at, end, entry.row->parts);
            if (!v)
                continue;
            claimed.append({at, end});
            if (isPoundMoney(entry.name, text, at))
                continue;
            QString line;
            if (entry.row->dim == UnitDim::Temp) {
                line = fahrenheitLine(*v);
            } else {
                const QString s = inUsersUnits(*entry.row, *v);
                if (s.isEmpty())
                    continue;
                line = QStringLiteral("📏 ") + formatAmount(*v) + (v->approximate ? QStringLiteral("+") : QString())
                    + u' ' + entry.row->symbol + (v->approximate ? QStringLiteral(" ≈ ") : QStringLiteral(" = ")) + s;
            }
            if (!seen.contains(line)) {
                seen.insert(line);
                lines << line;
            }
            if (lines.size() >= 4)
                return lines;
        }
    }
    if (!lines.isEmpty())
        Usage::bump(QStringLiteral("unités"));
    return lines;
}
