/*
 * Finds amounts of money in text and writes them in the user's home currency. conversions handles
 * one looked-up word within its sentence; detect scans a whole text in three passes: signs before
 * a number, names and signs near a number, then pounds that mean money. Both settle a currency
 * code, let Units read the number, and go through convertOrRefresh to convert, which crosses the
 * euro with two rates. When that gives nothing, unconvertedLine may say why. Tables and patterns
 * are built once, but the home currency and the rates are read at each call, so a changed setting
 * takes effect at once.
 */
#include "money.h"

#include "amounttopic.h"
#include "cedict.h"
#include "clock.h"
#include "extrasservices.h"
#include "graphemes.h"
#include "httpclient.h"
#include "loc.h"
#include "localenumbers.h"
#include "onlineservices.h"
#include "platform.h"
#include "referencerates.h"
#include "serverclient.h"
#include "settings.h"
#include "units.h"
#include "usage.h"
#include "userdefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unicode/ucurr.h>

namespace {

const QStringList &yuanWordsLooked()
{
    static const QStringList l{QStringLiteral("元"), QStringLiteral("块"), QStringLiteral("塊"), QStringLiteral("圆"),
                               QStringLiteral("圓")};
    return l;
}

// Punctuation and spaces go from both ends only, and the rest is lowercased because the currency
// tables are searched by exact, lower-case match: «Euros,» becomes «euros».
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

bool isKana(char32_t c)
{
    // Hiragana and katakana, with the phonetic extensions and half-width forms. Kanji are left out
    // because Chinese text shares them, and kana serve here to tell a yen sign from a yuan sign.
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9D);
}

bool holdsKana(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if (isKana(c))
            return true;
    return false;
}

// The text before an occurrence ends where a number may stand.
bool numberMayEndBefore(const QString &text, qsizetype at)
{
    if (at <= 0)
        return false;
    const QChar c = text.at(at - 1);
    // Some digits, such as the mathematical 𝟓, take two UTF-16 units. The pair must be joined
    // before its category can be read, since half of it has none of a number's categories.
    if (c.isLowSurrogate() && at >= 2) {
        const char32_t u = QChar::surrogateToUcs4(text.at(at - 2), c);
        return QChar::isDigit(u) || QChar::category(u) == QChar::Number_Letter
            || QChar::category(u) == QChar::Number_Other;
    }
    if (c.isDigit() || c.category() == QChar::Number_Letter || c.category() == QChar::Number_Other)
        return true;
    // A space proves no number; it only lets the caller go on to the full reading, which may still
    // find none.
    if (c == u' ' || c == QChar(0x00A0))
        return true;
    static const QString chineseNumerals = QStringLiteral("亿億万萬千百十〇零一二两兩三四五六七八九");
    return chineseNumerals.contains(c);
}

// An amount with a scale word that ends right before `at` («3,5 millions
// d'», "2 million "), or none.
std::optional<double> scaledAmountBefore(const QString &text, qsizetype at)
{
    const QString before = text.left(at);
    if (before.isEmpty() || !(before.back() == u'\'' || before.back() == QChar(0x2019) || before.back().isSpace()
                              || before.back() == QChar(0x00A0)))
        return std::nullopt;
    const std::optional<double> plain = Units::parseNumber(before);
    const std::optional<double> scaled = Units::parseAmount(before);
    // Text that already reads as a plain number is refused, so only an amount that needs its scale
    // word to be read comes from here.
    if (!scaled || plain)
        return std::nullopt;
    return scaled;
}

std::optional<double> rateOf(const QString &code, const QHash<QString, double> &rates)
{
    // Rates are units per euro, so the euro is 1 by definition and needs no entry in the stored
    // table.
    if (code == u"EUR")
        return 1.0;
    const auto it = rates.constFind(code);
    if (it == rates.cend())
        return std::nullopt;
    return *it;
}

// Converted text, or none; a missing or zero rate asks for fresh rates. A
// range converts each end.
std::optional<QString> convertOrRefresh(const QString &code, const Units::Number &amount)
{
    if (code == Money::homeCurrency())
        return std::nullopt;
    const std::optional<QString> low = Money::convert(code, amount.value);
    if (!low || !amount.high)
        return low;
    const std::optional<QString> high = Money::convert(code, *amount.high);
    // A range whose upper end cannot be converted gives no text at all, rather than passing its
    // lower end off as the whole amount.
    if (!high)
        return std::nullopt;
    return *low + QStringLiteral(" – ") + *high;
}

QString line(const Units::Number &amount, const QString &code, const QString &converted)
{
    return QStringLiteral("💱 ") + Units::formatAmount(amount) + u' ' + code + QStringLiteral(" ≈ ") + converted;
}

// Said rather than nothing when the stored rates lack one of the two
// currencies: "💱 300 TWD · Pas de taux pour TWD"; or when no rates can come
// at all, since the user switched them off.
QString noRateLine(const Units::Number &amount, const QString &code, const QString &missing)
{
    return QStringLiteral("💱 ") + Units::formatAmount(amount) + u' ' + code + QStringLiteral(" · ")
        + Loc::tf(QStringLiteral("Pas de taux pour %@"), {missing});
}
QString ratesOffLine(const Units::Number &amount, const QString &code)
{
    return QStringLiteral("💱 ") + Units::formatAmount(amount) + u' ' + code + QStringLiteral(" · ")
        + Loc::t(QStringLiteral("Taux de change désactivés dans « Services en ligne »"));
}
// What is said of an amount that cannot be converted; none while rates may
// still come.
std::optional<QString> unconvertedLine(const Units::Number &amount, const QString &code)
{
    // The two cases exclude each other: missingRate answers only when some rates are stored,
    // ratesOff only when none are. The home currency gets no line from either, and neither does an
    // empty store that a source could still fill.
    if (const std::optional<QString> missing = Money::missingRate(code))
        return noRateLine(amount, code, *missing);
    if (code != Money::homeCurrency() && Money::ratesOff())
        return ratesOffLine(amount, code);
    return std::nullopt;
}

// Of how many smaller units one of `code` is made, as a text writes them
// after it in one amount: cents («2 euros 50»), the yuan's 毛 (一块二); the
// yen and the won have none said.
int partsOf(const QString &code, bool yuanWord)
{
    // The yuan word is tested before the code because yuanCurrency may have made it TWD or CNY.
    // With 10 parts the 二 of 一块二 is two tenths, giving 1.2; with 100 the 50 of «2 euros 50» gives
    // 2.5.
    if (yuanWord)
        return 10;
    return code == u"JPY" || code == u"KRW" ? 0 : 100;
}

struct Lines
{
    QStringList list;
    QSet<QString> seen;
    void add(const QString &l)
    {
        // Duplicates are judged on the finished text, so an amount read alike by two passes of
        // detect shows once, at its first position.
        if (seen.contains(l))
            return;
        seen.insert(l);
        list << l;
    }
    // The amount in the home currency, or that a rate is missing.
    void addAmount(const Units::Number &amount, const QString &code)
    {
        if (const std::optional<QString> converted = convertOrRefresh(code, amount))
            add(line(amount, code, *converted));
        else if (const std::optional<QString> unconverted = unconvertedLine(amount, code))
            add(*unconverted);
    }
};

} // namespace

const QList<Money::Cur> &Money::currencies()
{
    // Each list is one string split at «|», so that character cannot be part of an entry. Words
    // must be in lower case, since conversions compares them with a lowercased word. The order of
    // rows counts too: the first row holding a word wins, and signs of equal length keep this
    // order after sorting. Bare 元 and 块 are absent because their currency depends on the text;
    // yuanCurrency settles it.
    static const QList<Cur> table = [] {
        auto l = [](const char *words) { return QString::fromUtf8(words).split(u'|', Qt::SkipEmptyParts); };
        return QList<Cur>{
            {"EUR", l("euro|euros|欧元|歐元|ユーロ|евро|ยูโร"), l("€")},
            {"USD", l("dollar|dollars|美元|美金|ドル|доллар|доллара|долларов|ดอลลาร์"), l("US$|$")},
            {"CNY", l("yuan|yuans|renminbi|rmb|人民币|人民幣"), l("CN¥|RMB|¥|￥")},
            {"TWD", l("新台币|新臺幣|新台幣|台币|臺幣|台幣"), l("NT$")},
            {"HKD", l("港币|港幣|港元"), l("HK$")},
            {"JPY", l("円|日元|日圓|yen|yens|иен|иена"), l("JP¥")},
            {"GBP", l("英镑|英鎊|pound sterling|livres sterling|livre sterling|фунтов стерлингов"), l("£")},
            {"THB", l("บาท|baht|bahts|泰铢|泰銖"), l("฿")},
            {"RUB", l("руб|рубль|рубля|рублей|roubles|rouble|rubles|ruble|卢布|盧布"), l("₽")},
            {"KRW", l("韩元|韓元|won|wons|원"), l("₩")},
            {"CHF", l("francs suisses|franc suisse|瑞士法郎"), l("CHF")},
            {"CAD", l("dollars canadiens|加元|加币|加幣"), l("C$|CA$")},
            {"AUD", l("dollars australiens|澳元|澳币|澳幣"), l("A$|AU$")},
            {"SGD", l("新加坡元|新币|新幣"), l("S$")},
        };
    }();
    return table;
}

const QStringList &Money::supportedCodes()
{
    static const QStringList codes = [] {
        QStringList l;
        for (const Cur &c : currencies())
            l << c.code;
        return l;
    }();
    return codes;
}

QString Money::pickerLabel(const QString &code)
{
    static const QHash<QString, QString> names{
        {"EUR", QStringLiteral("€ euro")},
        {"USD", QStringLiteral("$ dollar US")},
        {"CNY", QStringLiteral("¥ yuan (Chine)")},
        {"TWD", QStringLiteral("NT$ dollar de Taïwan")},
        {"HKD", QStringLiteral("HK$ dollar de Hong Kong")},
        {"JPY", QStringLiteral("円 yen")},
        {"GBP", QStringLiteral("£ livre sterling")},
        {"THB", QStringLiteral("฿ baht")},
        {"RUB", QStringLiteral("₽ rouble")},
        {"KRW", QStringLiteral("₩ won")},
        {"CHF", QStringLiteral("franc suisse")},
        {"CAD", QStringLiteral("C$ dollar canadien")},
        {"AUD", QStringLiteral("A$ dollar australien")},
        {"SGD", QStringLiteral("S$ dollar de Singapour")},
    };
    // A code without a name here stands in for its own label, so it appears on both sides of the
    // dot.
    return code + QStringLiteral(" · ") + Loc::t(names.value(code, code));
}

QString Money::localeCurrency()
{
    QByteArray locale;
    // The first variable that is not empty decides alone; if its value leads to no supported
    // currency, the later ones are not tried.
    for (const char *name : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        locale = qgetenv(name);
        if (!locale.isEmpty())
            break;
    }
    // "fr_FR.UTF-8@euro" → "fr_FR"
    const qsizetype cut = locale.indexOf('.');
    if (cut >= 0)
        locale.truncate(cut);
    const qsizetype at = locale.indexOf('@');
    if (at >= 0)
        locale.truncate(at);
    if (locale.isEmpty() || locale == "C" || locale == "POSIX")
        return QStringLiteral("EUR");
    // Room for three letters and the closing zero; any other length reported by ICU is refused
    // below.
    UChar buffer[4] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucurr_forLocale(locale.constData(), buffer, 4, &status);
    if (U_FAILURE(status) || n != 3)
        return QStringLiteral("EUR");
    const QString code = QString(reinterpret_cast<const QChar *>(buffer), 3);
    // A real currency that the table lacks also ends as the euro: «sv_SE» gives SEK, which is not
    // listed, so EUR is returned.
    return supportedCodes().contains(code) ? code : QStringLiteral("EUR");
}

QString Money::homeCurrency()
{
    const QString chosen = Settings::shared().currency.get();
    // «auto» and a stored code that is not in the table both fall through to the system locale, so
    // the result is one of the supported codes.
    if (chosen != u"auto" && supportedCodes().contains(chosen))
        return chosen;
    return localeCurrency();
}

std::optional<QString> Money::convert(const QString &code, double amount)
{
    const QString home = homeCurrency();
    if (code == home)
        return std::nullopt;
    // One reading serves both currencies, so the two rates come from the same stored table.
    const QHash<QString, double> rates = cachedRates();
    const std::optional<double> from = rateOf(code, rates);
    const std::optional<double> to = rateOf(home, rates);
    if (from && to && *from > 0 && *to > 0) {
        // Dividing by the source rate gives euros, multiplying by the home rate leaves them. With
        // 7.8 CNY and 1.17 USD per euro, 78 CNY is 10 euros, then 11.7 USD. The test above keeps a
        // zero rate out of the division.
        const double converted = amount / *from * *to;
        if (!std::isfinite(converted))
            return std::nullopt;
        return format(home, converted);
    }
    // Reached only when a rate is absent or not positive. This call still returns none; rates that
    // arrive are used by a later call.
    refreshRatesIfStale();
    return std::nullopt;
}

std::optional<QString> Money::missingRate(const QString &code)
{
    const QString home = homeCurrency();
    if (code == home)
        return std::nullopt;
    const QHash<QString, double> rates = cachedRates();
    if (rates.isEmpty())
        return std::nullopt; // none stored yet: a fetch is on its way
    // The amount's own currency is tested first, so it is the one named when both lack a rate. The
    // euro can never be named, because rateOf answers for it without the table.
    for (const QString &c : {code, home})
        if (!rateOf(c, rates))
            return c;
    return std::nullopt;
}

QString Money::format(const QString &code, double amount)
{
    // From 100 upwards decimals are dropped, on either side of zero, so 1234.56 is shown as 1235
    // while 12.34 keeps its cents. The yen and the won have no decimals at any size.
    const int digits = (std::abs(amount) >= 100 || code == u"JPY" || code == u"KRW") ? 0 : 2;
    if (const std::optional<QString> s = LocaleNumbers::currency(code, amount, digits))
        return *s;
    // Used when ICU gives no text; unlike the ICU style it always writes two decimals, as in
    // «12.00 EUR».
    return QString::asprintf("%.2f %s", amount, qPrintable(code));
}

QString Money::yuanCurrency(const QString &text)
{
    const CEDict &dict = CEDict::shared();
    // Converting to simplified characters changes only a text that holds traditional ones, so a
    // difference marks it as traditional. Until the dictionary is loaded the interface language
    // decides alone.
    if (dict.state() == CEDict::State::Loaded
        && dict.convertScript(text, CEDict::Script::Simplified) != text)
        return QStringLiteral("TWD");
    return Loc::lang() == u"zh" && Loc::isTraditional() ? QStringLiteral("TWD") : QStringLiteral("CNY");
}

QStringList Money::conversions(const QString &word, const QString &, const QString &sentence)
{
    const QString w = trimmedWord(word);
    // The length is counted in code points, so a character made of two UTF-16 units counts once.
    if (w.isEmpty() || w.toUcs4().size() > 20)
        return {};
    QString code;
    bool hedged = false;
    bool yuanWord = false;
    for (const Cur &c : currencies())
        if (c.words.contains(w)) {
            code = c.code;
            break;
        }
    if (code.isEmpty()) {
        if (yuanWordsLooked().contains(w)) {
            // The whole sentence is examined, because 元 itself is written alike in both scripts
            // and tells nothing.
            code = yuanCurrency(sentence);
            yuanWord = true;
        } else if (const AmountTopic::Topic topic = AmountTopic::of(WordInSentence::first(w, sentence));
                   AmountTopic::isPoundWord(w) && topic != AmountTopic::Topic::Weight) {
            // A pound may be money or weight. A weight context has already been excluded; a money
            // context gives a plain line, and an undecided one still converts but is worded as a
            // condition.
            code = QStringLiteral("GBP");
            hedged = topic != AmountTopic::Topic::Money;
        } else {
            return {};
        }
    }
    // The word is passed as it was looked up, not in its trimmed, lowercased form, since it is to
    // be found in the sentence.
    const std::optional<Units::Number> amount = Units::numberBefore(word, sentence, partsOf(code, yuanWord));
    if (!amount)
        return {};
    const std::optional<QString> converted = convertOrRefresh(code, *amount);
    if (!converted) {
        if (const std::optional<QString> unconverted = unconvertedLine(*amount, code))
            return {*unconverted};
        return {};
    }
    Usage::bump(QStringLiteral("monnaies"));
    if (hedged)
        return {QStringLiteral("💱 ") + Loc::t(QStringLiteral("Si c'est de l'argent (£)")) + QStringLiteral(" : ")
                + Units::formatAmount(*amount) + QStringLiteral(" GBP ≈ ") + *converted};
    return {line(*amount, code, *converted)};
}

QStringList Money::detect(const QString &text)
{
    Lines lines;
    // Signs.
    static const QList<std::pair<QString, QString>> signs = [] {
        QList<std::pair<QString, QString>> l;
        for (const Cur &c : currencies())
            for (const QString &s : c.symbols)
                l.append({s, c.code});
        sortLongestFirst(l);
        return l;
    }();
    {
        // The signs as one group, longest first.
        static const QString signGroup = [] {
            QStringList escaped;
            for (const auto &p : signs)
                escaped << QRegularExpression::escape(p.first);
            return QStringLiteral("(") + escaped.join(u'|') + u')';
        }();
        // Any space between the sign and the amount («€ 39» with a
        // no-break space): Unicode's, not only ASCII's.
        static const QString amountAfterSign =
            QStringLiteral("[\\s\\x{00A0}\\x{202F}\\x{2009}]?(\\d[\\d\\s\\x{00A0}\\x{202F}.,]*\\d|\\d)");
        // Group 1 is the sign and group 2 the amount, here and in the range pattern. An amount
        // must begin and end with a digit, so the full stop of «€39.» stays outside while the
        // comma of «€3,50» is kept.
        static const QRegularExpression pattern(signGroup + amountAfterSign,
                                                QRegularExpression::UseUnicodePropertiesOption);
        // The upper end of a range after a sign's amount, with the sign again or not.
        static const QRegularExpression rangeEnd(QStringLiteral("\\G\\s*(?:-|–|—|~|〜|～|to|à)\\s*") + signGroup
                                                     + u'?' + amountAfterSign,
                                                 QRegularExpression::UseUnicodePropertiesOption);
        const bool kana = holdsKana(text);
        qsizetype rangeUntil = 0; // "$45" in "$30 to $45" is that range's end, no amount of its own
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // globalMatch knows nothing of the range read below, so it still offers the second
            // sign of «$30 to $45» as a match.
            if (m.capturedStart() < rangeUntil)
                continue;
            const QString sign = m.captured(1);
            QString code;
            for (const auto &p : std::as_const(signs))
                if (p.first == sign) {
                    code = p.second;
                    break;
                }
            const std::optional<double> low = Units::parseNumber(m.captured(2));
            if (!low)
                continue;
            Units::Number amount{*low, false, std::nullopt};
            // "€8–12", "$15 to $20": a range converts both ends.
            qsizetype end = m.capturedEnd(2);
            const QRegularExpressionMatch upper = rangeEnd.match(text, end, QRegularExpression::NormalMatch,
                                                                 QRegularExpression::AnchorAtOffsetMatchOption);
            // The upper end may omit the sign or repeat it; another sign, as in «$30 - €45»,
            // starts an amount of its own.
            if (upper.hasMatch() && (upper.captured(1).isEmpty() || upper.captured(1) == sign)) {
                const std::optional<double> high = Units::parseNumber(upper.captured(2));
                // A second number that is not larger is no upper end. Then end and rangeUntil stay
                // put, so in «$45 - $30» the second amount is read by the next match.
                if (high && *high > *low) {
                    amount.high = high;
                    end = upper.capturedEnd(2);
                    rangeUntil = end;
                }
            }
            // "$3.5 million", "¥5亿".
            if (const std::optional<double> scale = Units::scaleAfter(text, end)) {
                // The scale word is looked for after the last number and applies to both ends:
                // «$3–5 million» becomes 3,000,000 to 5,000,000. Scaling comes after the
                // comparison of the ends, which needs both numbers as written.
                amount.value *= *scale;
                if (amount.high)
                    *amount.high *= *scale;
            }
            // The bare sign serves both yuan and yen. Kana anywhere in the text mark it as
            // Japanese and turn every such sign into yen; «CN¥» is a separate sign and stays yuan.
            if ((sign == u"¥" || sign == u"￥") && kana)
                code = QStringLiteral("JPY");
            if (amount.value > 0)
                lines.addAmount(amount, code);
        }
    }
    // Words. An occurrence inside a longer name already found is skipped:
    // «100 dollars canadiens» is Canadian dollars only.
    const QString lower = text.toLower();
    // Built and sorted once; the bare yuan words carry an empty code that
    // stands for the text's own yuan.
    static const QList<std::pair<QString, QString>> sortedNames = [] {
        QList<std::pair<QString, QString>> names;
        for (const Cur &c : currencies()) {
            for (const QString &s : c.symbols)
                names.append({s.toLower(), c.code});
            for (const QString &w : c.words)
                names.append({w.toLower(), c.code});
        }
        for (const QString &w : {QStringLiteral("元"), QStringLiteral("块"), QStringLiteral("塊")})
            names.append({w, QString()});
        sortLongestFirst(names);
        return names;
    }();
    // The loop below fills the empty codes in a copy. The static list has to keep them empty,
    // since the next text may settle on the other yuan.
    QList<std::pair<QString, QString>> names = sortedNames;
    const QString yuan = yuanCurrency(text);
    for (auto &p : names)
        if (p.second.isEmpty())
            p.second = yuan;
    const QString home = homeCurrency();
    QList<std::pair<qsizetype, qsizetype>> claimed;
    for (const auto &[name, code] : std::as_const(names)) {
        // The bare dollar sign is left to the sign pass above, which reads it in front of its
        // amount.
        if (name == u"$")
            continue;
        const QChar first = name.front();
        // Names starting with an ASCII letter must stand alone, so «won» is not found in «wonder».
        // Other names skip that test: Chinese and Thai put no spaces between words, and a
        // neighbouring letter there says nothing.
        const bool wordLike = first.isLetter() && first.unicode() < 0x80;
        for (qsizetype at = lower.indexOf(name); at >= 0; at = lower.indexOf(name, at + name.size())) {
            const qsizetype end = at + name.size();
            const bool inside = std::any_of(claimed.cbegin(), claimed.cend(), [&](const auto &r) {
                // Ranges exclude their end, so two names that merely touch do not count as
                // overlapping.
                return at < r.second && r.first < end;
            });
            if (inside)
                continue;
            if (wordLike && Units::touchesLetters(lower, at, end))
                continue;
            // «3,5 millions d'euros»: a scale word between number and name.
            const bool yuanWord = yuanWordsLooked().contains(name);
            std::optional<Units::Number> amount;
            // In «10 euros» the space lets amountAround read the number. In «3,5 millions d'euros»
            // the apostrophe fails this test, and the scaled reading takes over.
            if (numberMayEndBefore(lower, at))
                amount = Units::amountAround(lower, at, end, partsOf(code, yuanWord));
            else if (const std::optional<double> scaled = scaledAmountBefore(lower, at))
                amount = Units::Number{*scaled, false, std::nullopt};
            if (!amount)
                continue;
            // Claimed before the tests for zero and the home currency: «100 dollars canadiens»
            // must keep its «dollars» from being read as US dollars even when no line is added for
            // it. A name without an amount claims nothing.
            claimed.append({at, end});
            if (amount->value > 0 && code != home)
                lines.addAmount(*amount, code);
            // Names are tried by length, so the four lines kept follow the order of the passes and
            // names, not that of the text.
            if (lines.list.size() >= 4)
                return lines.list.mid(0, 4);
        }
    }
    // Pounds of money.
    if (home != u"GBP") {
        const QString gbp = QStringLiteral("GBP");
        for (const auto &[start, end] : AmountTopic::pounds(text, AmountTopic::Topic::Money)) {
            // These positions come from the original text, so the amount is read there and not in
            // the lowercased copy.
            const std::optional<Units::Number> amount = Units::amountAround(text, start, end, partsOf(gbp, false));
            if (!amount || !(amount->value > 0))
                continue;
            // Pounds found this way add a line only when converted; the other passes may also say
            // that a rate is lacking.
            if (const std::optional<QString> converted = convertOrRefresh(gbp, *amount))
                lines.add(line(*amount, gbp, *converted));
        }
    }
    if (!lines.list.isEmpty())
        Usage::bump(QStringLiteral("monnaies"));
    return lines.list.mid(0, 4);
}

void sortLongestFirst(QList<std::pair<QString, QString>> &pairs)
{
    // Length is counted in visible characters, and equal lengths keep the table's order: «US$»
    // comes before «C$», and «C$» before «$». The word pass relies on this to claim longer names
    // first.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
        return Graphemes::count(a.first) > Graphemes::count(b.first);
    });
}
