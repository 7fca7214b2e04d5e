/*
 * Recognises units of measure in text and writes the quantities in the units the user's settings
 * call for. One static table gives each unit its names, languages, dimension and factor to a base
 * unit (m², m, kg or L); symbol() then renders the base quantity for each wanted system.
 * conversions() starts from one word and its sentence, scan() from a whole text, and both treat
 * feet with inches as a single length. Temperatures bypass the factors, since Fahrenheit also
 * needs an offset. An empty string from symbol() means there is nothing to convert to, and callers
 * have to test for it.
 */
#include "units.h"

#include "amounttopic.h"
#include "loc.h"
#include "money.h"
#include "settings.h"
#include "usage.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>


namespace {

// Words that, right before a unit, speak of one such unit, as in "3 € le kilo". isPerUnit()
// compares the last whole word with them.
const QStringList &perUnitWords()
{
    static const QStringList l{QStringLiteral("per"), QStringLiteral("par"), QStringLiteral("a"),
                               QStringLiteral("an"),  QStringLiteral("each"), QStringLiteral("le"),
                               QStringLiteral("la"),  QStringLiteral("за")};
    return l;
}

// "(Pounds," becomes "pounds", the form the table is written in. The degree sign is a symbol and
// not punctuation, so "°F" keeps it and matches "°f".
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

qsizetype characterCount(const QString &s)
{
    return s.toUcs4().size();
}

bool isCyrillic(QChar c)
{
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
}

// The systems symbol() writes a quantity in. Several can be set at once; with none set its result
// is empty.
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
    // A metric source is not repeated in metric. Where no other system is wanted either, every
    // flag is false and the unit gets no conversion.
    const bool notMetric = !metricSource;
    const bool zh = Loc::lang() == u"zh";
    const bool traditional = zh && Loc::isTraditional();
    switch (system) {
    // Setting 0 follows the interface: Chinese chooses by script, and English adds imperial units.
    // Outside Chinese, a zhScript of 2 turns on the Taiwanese ones.
    case 0: {
        const bool taiwan = zh ? traditional : Settings::shared().zhScript.get() == 2;
        return {notMetric, Loc::lang() == u"en", taiwan, zh && !traditional};
    }
    // The one setting that leaves metric out even when the source is not metric.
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
    // In the base unit of its dimension (m², m, kg or L), so that it compares directly with a
    // converted quantity.
    double reference;
    const char *label;
};

const QList<Familiar> &familiarSizes(UnitDim dim)
{
    // The labels are French source texts that comparison() passes through Loc::t. The lists are
    // static because a reference to one of them is returned.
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
    // 68 °F gives (68 - 32) · 5 / 9 = 20 °C. Each end of a range is converted on its own.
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
    // The factor brings the number to the base unit: 3 acres become 12140.58 m², which the metric
    // part then writes in hectares.
    const QString low = Units::symbol(row.dim, row.metric, n.value * row.si);
    // An empty low end is passed on as it is, so that callers can tell there is no conversion; a
    // dash added to it would hide that.
    if (!n.high || low.isEmpty())
        return low;
    return low + QStringLiteral(" – ") + Units::symbol(row.dim, row.metric, *n.high * row.si);
}

} // namespace







QList<Units::FeetInches> Units::feetAndInches(const QString &text)
{
    // The lookahead at the end refuses an inch unit that is only the start of a word, as in "5 ft
    // 11 inside". Signs work like words, so 5'11" is matched too.
    static const QRegularExpression pair(
        QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*(?:ft|feet|foot|pieds?|\u2032|')\\s*"
                       "(\\d+(?:[.,]\\d+)?)\\s*(?:inches|inch|in|pouces?|\u2033|\")(?![\\p{L}\\d])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<FeetInches> out;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::optional<double> feet = parseNumber(m.captured(1));
        const std::optional<double> inches = parseNumber(m.captured(2));
        // The pattern has no boundary on its left, so a number glued to a letter, as in "A5 ft 11
        // in", is dropped here.
        if (!feet || !inches || (m.capturedStart() > 0 && text.at(m.capturedStart() - 1).isLetterOrNumber()))
            continue;
        out.append({m.capturedStart(), m.capturedEnd(), *feet, *inches});
    }
    return out;
}

QString Units::feetAndInchesLine(const FeetInches &p)
{
    // 5 ft 11 in gives 1.524 + 0.2794 = 1.8034 m. The false passed to symbol() marks the source as
    // not metric, which allows a metric part.
    const double q = p.feet * 0.3048 + p.inches * 0.0254;
    return QStringLiteral("📏 ") + formatNumber(p.feet) + QStringLiteral(" ft ") + formatNumber(p.inches)
        + QStringLiteral(" in = ") + symbol(UnitDim::Length, false, q);
}

bool Units::isPerUnit(const QString &word, const QString &sentence)
{
    // Only the first occurrence of the word in the sentence is examined.
    const qsizetype at = sentence.indexOf(word, 0, Qt::CaseInsensitive);
    if (word.isEmpty() || at < 0)
        return false;
    const QString before = sentence.left(at).toLower().trimmed();
    // These two signs can touch the unit with no space between, as in 每公斤 or €/kg, so the end of
    // the text is tested instead of a whole word.
    if (before.endsWith(u"每") || before.endsWith(u'/'))
        return true;
    QString spaced = before;
    // The split below cuts at plain spaces only, so a no-break space would glue two words together
    // and hide the last one.
    spaced.replace(QChar(0x00A0), u' ');
    const QStringList pieces = spaced.split(u' ', Qt::SkipEmptyParts);
    return perUnitWords().contains(pieces.isEmpty() ? QString() : pieces.last());
}


const QList<UnitDef> &Units::table()
{
    using D = UnitDim;
    // Built once and never changed, so callers can hold pointers to its rows. Names must be in
    // lower case, since they are compared with lower-cased text. An empty language list fits every
    // language; otherwise the language picks the row: 里 is 500 m in "zh" and 3927 m in "ja".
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
    // The quantity is in the base unit of its dimension. Each wanted system adds at most one part,
    // in a unit chosen by size: 5000 m² in metric and imperial gives a part in m² and one in
    // acres.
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
        // Below 300 m², less than half a 亩, the part is left out, so a metric area can end up with
        // no conversion.
        if (p.chinese && q >= 300)
            parts << part(q / 666.67, " 亩");
        break;
    case UnitDim::Length:
        if (p.metric)
            parts << (q >= 1000 ? part(q / 1000, " km") : q < 1 ? part(q * 100, " cm") : part(q, " m"));
        // 0.2 m is written in inches and 1.8 m in feet; miles start at 1609 m, just under one
        // mile, so that a mile rounded down still counts as one.
        if (p.imperial)
            parts << (q >= 1609 ? part(q / 1609.34, " mi") : q < 0.3 ? part(q / 0.0254, " in") : part(q / 0.3048, " ft"));
        // This part is for lengths under 10 m and the next for those from 500 m. A metric length
        // outside the range of its system gets nothing.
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
    // Volume has no Taiwanese or Chinese part, so a metric volume gives an empty string when only
    // those systems are wanted.
    case UnitDim::Volume:
        if (p.metric)
            parts << (q < 1 ? part(q * 1000, " ml") : part(q, " L"));
        if (p.imperial)
            parts << (q < 0.47 ? part(q / 0.0296, " fl oz") : part(q / 3.785, " gal"));
        break;
    // A factor alone cannot convert a temperature; fahrenheitLine() does that, and callers branch
    // to it before coming here.
    case UnitDim::Temp: break;
    }
    parts.removeDuplicates();
    return parts.join(QStringLiteral("  ·  "));
}

std::optional<QString> Units::comparison(UnitDim dim, double q)
{
    const QList<Familiar> &sizes = familiarSizes(dim);
    // Written as a negation so that NaN is refused with zero and negative quantities, which have
    // no usable logarithm.
    if (sizes.isEmpty() || !(q > 0))
        return std::nullopt;
    const Familiar *best = nullptr;
    double bestDistance = 0;
    for (const Familiar &f : sizes) {
        // On a logarithmic scale, twice as large and half as large are equally far. For 20 m², the
        // reference of 25 lies at 0.22 and that of 10 at 0.69, so 25 is chosen.
        const double d = std::abs(std::log(f.reference / q));
        if (!best || d < bestDistance) {
            best = &f;
            bestDistance = d;
        }
    }
    const double ratio = q / best->reference;
    const QString label = Loc::t(QString::fromUtf8(best->label));
    // Close enough to be named without a number: 20 m² against 25 has a ratio of 0.8.
    if (ratio >= 0.75 && ratio <= 1.35)
        return label;
    if (ratio > 1.35 && ratio <= 60) {
        // 3 kg is nearest to 1.5 kg and gives "2 ×". From ten upwards the ratio is rounded down,
        // so 12.7 gives 12.
        const double n = ratio < 10 ? std::round(ratio) : std::floor(ratio);
        return formatNumber(n) + QStringLiteral(" × ") + label;
    }
    if (ratio >= 0.1 && ratio < 0.75) {
        // 0.01 m against the nearest reference of 0.03 has a ratio of one third, which is written
        // "1/3".
        const double m = std::round(1 / ratio);
        return QStringLiteral("1/") + formatNumber(m) + u' ' + Loc::t(QStringLiteral("de")) + u' ' + label;
    }
    // Reached when the quantity is over 60 times the nearest reference or under a tenth of it.
    return std::nullopt;
}

bool Units::touchesLetters(const QString &text, qsizetype from, qsizetype to)
{
    // The range excludes its end. Digits are not letters, so the unit in "5kg" counts as standing
    // free, and so does one at either end of the text.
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
            // The first row that has the name and fits the language wins, so the order of the
            // table matters for a name listed twice.
            def = &row;
            break;
        }
    if (!def)
        return {};
    if (const WordInSentence placed = WordInSentence::first(w, sentence); isPoundMoney(w, sentence, placed.at))
        return {};
    // "5 ft 11 in": one length, whichever of its units is read.
    if (def->dim == UnitDim::Length && def->symbol.size() == 2 && (def->symbol == u"ft" || def->symbol == u"in")) {
        // Reading either "ft" or "in" of "5 ft 11 in" falls inside the matched pair and gives the
        // same line for 1.8034 m, not one for 5 ft or 11 in.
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
    // Units whose names are also common words need a sign that a measure is meant: "foot" alone
    // gives nothing, while "per foot" passes and is shown for one foot.
    if (!number && def->needsNumber && !isPerUnit(word, sentence))
        return {};
    Usage::bump(QStringLiteral("unités"));
    // Has to come before the factor is used, since the table's 1 for °F is no real conversion.
    // Without a number there is nothing to convert.
    if (def->dim == UnitDim::Temp)
        return number ? QStringList{fahrenheitLine(*number)} : QStringList{};
    // Avoids a line such as "1 kg = " with nothing after it, for a user who already reads metric.
    // The test is made on one unit, not on the number read.
    if (def->metric && symbol(def->dim, true, def->si).isEmpty())
        return {};
    QStringList lines;
    double q;
    // A plain 1 takes the other branch, which writes "1 unit =". A range starting at 1 stays here
    // so that its upper end is not lost.
    if (number && (number->value != 1 || number->high)) {
        // For a range, the low end alone is used for the everyday comparison further down.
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
    // Longer names go first so that they claim their text before names they contain: 平方公里 before
    // 公里, and 台斤 before 斤.
    std::stable_sort(entries.begin(), entries.end(), [](const Name &a, const Name &b) {
        return characterCount(a.name) > characterCount(b.name);
    });
    QStringList lines;
    QSet<QString> seen;
    // Stretches of text already used, each with its end excluded. A later name that overlaps one
    // of them is skipped.
    QList<std::pair<qsizetype, qsizetype>> claimed;
    // "5 ft 11 in" is one length, not five feet and then eleven inches.
    for (const FeetInches &p : feetAndInches(lower)) {
        // Claimed even when the line is a repeat or the list is full, so its feet and inches are
        // not read again one by one below.
        claimed.append({p.start, p.end});
        const QString line = feetAndInchesLine(p);
        if (!seen.contains(line) && lines.size() < 4) {
            seen.insert(line);
            lines << line;
        }
    }
    // Lines therefore come out by length of unit name, after the pairs of feet and inches, and not
    // in the order of the text.
    for (const Name &entry : std::as_const(entries)) {
        const QChar first = entry.name.front();
        // Latin and Cyrillic names must stand as whole words. Chinese, Japanese and Thai are
        // written without spaces, so a letter beside the unit says nothing there.
        const bool wordLike = (first.isLetter() && first.unicode() < 0x80) || isCyrillic(first);
        for (qsizetype at = lower.indexOf(entry.name); at >= 0; at = lower.indexOf(entry.name, at + entry.name.size())) {
            const qsizetype end = at + entry.name.size();
            const bool overlaps = std::any_of(claimed.cbegin(), claimed.cend(), [&](const auto &r) {
                return at < r.second && r.first < end;
            });
            if (overlaps)
                continue;
            // Keeps "ft" from being found inside "after".
            if (wordLike && touchesLetters(lower, at, end))
                continue;
            const std::optional<Number> v = amountAround(lower, at, end, entry.row->parts);
            // A unit without an amount claims nothing, so a shorter name inside it can still be
            // tried.
            if (!v)
                continue;
            // Claimed before the tests below, so that a name dropped as money or for want of a
            // conversion is not read again through a shorter one.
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
            // The finished lines are compared, so "5 ft" and "5 feet", which share a row and its
            // symbol, are shown once.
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
