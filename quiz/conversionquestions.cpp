// Conversion questions: a foreign amount or unit, and four converted values,
// one right and three off by a plain factor.
#include "loc.h"
#include "quizengine.h"
#include "userdefaults.h"

#include <QVariantMap>

namespace {

// One currency that can be asked about, for learners of the language in `learned`. The name is
// given in both scripts, and moneyItems() picks one by the user's script; rows outside Chinese
// mostly repeat the same name.
struct MoneyRow
{
    const char *learned; // "zh", "ja", "th" or "fr/en"
    QString simp;
    QString trad;
    // The key into the cached rates, also compared with the home currency.
    const char *code;
    // Must not be empty: one element is drawn at random by index. Whole numbers only, since
    // plainDigits() drops a fraction.
    QList<double> amounts;
};

// Built on the first call and shared afterwards; callers get a reference to the same list.
const QList<MoneyRow> &moneyTable()
{
    static const QList<MoneyRow> t{
        {"zh", QStringLiteral("人民币"), QStringLiteral("人民幣"), "CNY", {10, 50, 100, 500}},
        {"zh", QStringLiteral("新台币"), QStringLiteral("新臺幣"), "TWD", {100, 300, 500, 1000}},
        {"zh", QStringLiteral("港币"), QStringLiteral("港幣"), "HKD", {20, 50, 100, 500}},
        {"zh", QStringLiteral("日元"), QStringLiteral("日圓"), "JPY", {500, 1000, 3000, 10000}},
        {"zh", QStringLiteral("韩元"), QStringLiteral("韓元"), "KRW", {5000, 10000, 50000}},
        {"zh", QStringLiteral("美元"), QStringLiteral("美元"), "USD", {5, 20, 50, 100}},
        {"zh", QStringLiteral("欧元"), QStringLiteral("歐元"), "EUR", {5, 20, 50, 100}},
        {"zh", QStringLiteral("英镑"), QStringLiteral("英鎊"), "GBP", {10, 20, 50}},
        {"ja", QStringLiteral("円"), QStringLiteral("円"), "JPY", {500, 1000, 5000}},
        {"th", QStringLiteral("บาท"), QStringLiteral("บาท"), "THB", {100, 500, 1000}},
        {"fr/en", QStringLiteral("dollars"), QStringLiteral("dollars"), "USD", {10, 50, 100}},
        {"fr/en", QStringLiteral("euros"), QStringLiteral("euros"), "EUR", {10, 50, 100}},
        {"fr/en", QStringLiteral("livres sterling"), QStringLiteral("livres sterling"), "GBP", {10, 50}},
    };
    return t;
}

// One unit to convert. An amount in `label` times `factor` gives the value in `unit`: 10 斤 times
// 0.5 is 5 kg.
struct UnitRow
{
    const char *learned;
    // Also the key under which unitItems() stores how often the unit came up, so changing a label
    // restarts its count, and two rows with one label would share it.
    QString label;
    double factor;
    QString unit;
    // The language the label is spoken in, which is separate from `learned`: "fr/en" rows are
    // spoken in English.
    QString lang;
};

const QList<UnitRow> &unitTable()
{
    static const QList<UnitRow> t{
        {"zh", QStringLiteral("坪"), 3.30579, QStringLiteral("m²"), QStringLiteral("zh")},
        {"zh", QStringLiteral("斤"), 0.5, QStringLiteral("kg"), QStringLiteral("zh")},
        {"zh", QStringLiteral("台斤"), 0.6, QStringLiteral("kg"), QStringLiteral("zh")},
        {"zh", QStringLiteral("畝"), 666.67, QStringLiteral("m²"), QStringLiteral("zh")},
        {"zh", QStringLiteral("里"), 500, QStringLiteral("m"), QStringLiteral("zh")},
        {"zh", QStringLiteral("尺"), 33.33, QStringLiteral("cm"), QStringLiteral("zh")},
        {"zh", QStringLiteral("英里"), 1.60934, QStringLiteral("km"), QStringLiteral("zh")},
        {"zh", QStringLiteral("磅"), 0.45359, QStringLiteral("kg"), QStringLiteral("zh")},
        {"ja", QStringLiteral("畳"), 1.62, QStringLiteral("m²"), QStringLiteral("ja")},
        {"fr/en", QStringLiteral("miles"), 1.60934, QStringLiteral("km"), QStringLiteral("en")},
        {"fr/en", QStringLiteral("pounds"), 0.45359, QStringLiteral("kg"), QStringLiteral("en")},
        {"fr/en", QStringLiteral("feet"), 0.3048, QStringLiteral("m"), QStringLiteral("en")},
        {"fr/en", QStringLiteral("inches"), 2.54, QStringLiteral("cm"), QStringLiteral("en")},
        {"fr/en", QStringLiteral("gallons"), 3.785, QStringLiteral("L"), QStringLiteral("en")},
    };
    return t;
}

bool takesPart(const char *learned, const QuizSources &src)
{
    // Without a way to tell what is learned, no row takes part, and both item lists come out
    // empty.
    if (!src.isLearned)
        return false;
    const QString l = QString::fromLatin1(learned);
    // The double tag is no language code of its own; learning either language is enough.
    if (l == u"fr/en")
        return src.isLearned(QStringLiteral("fr")) || src.isLearned(QStringLiteral("en"));
    return src.isLearned(l);
}

QString plainDigits(double amount)
{
    // Gives speech a bare run of digits, where the label goes through formatNumber().
    return QString::number(qint64(amount));
}

} // namespace

// No factor may be 1, which would repeat the right answer. There are more than the three needed
// because values that format to the same text are dropped.
const QList<double> &QuizEngine::wrongFactors()
{
    static const QList<double> f{10, 0.1, 2, 0.5, 100, 0.01, 3};
    return f;
}

// Right and wrong values both pass through here, so they look alike and can be compared as text.
// Only moneyItems() sets `money`; an item without it is shown with its unit.
QString QuizEngine::amountText(const ConvItem &item, double value, const QuizSources &src)
{
    if (item.money)
        return src.money->format(*item.money, value);
    return src.money->formatNumber(value) + u' ' + item.unit;
}

QList<QuizEngine::ConvItem> QuizEngine::moneyItems(const QuizSources &src)
{
    QList<ConvItem> items;
    if (!src.money)
        return items;
    const QString home = src.money->homeCurrency();
    const QHash<QString, double> rates = src.money->cachedRates();
    // Rates are counted per euro, so the euro itself is 1 and is not looked up. A currency missing
    // from the cache gives 0.
    const double homeRate = home == u"EUR" ? 1.0 : rates.value(home, 0.0);
    // Written as a negation so that NaN is refused along with zero and negative rates; the same
    // test below protects the division.
    if (!(homeRate > 0))
        return items;
    for (const MoneyRow &row : moneyTable()) {
        if (!takesPart(row.learned, src))
            continue;
        const QString code = QString::fromLatin1(row.code);
        // Converting the home currency into itself would put the answer in the prompt.
        if (code == home)
            continue;
        const double rate = code == u"EUR" ? 1.0 : rates.value(code, 0.0);
        if (!(rate > 0))
            continue;
        const double amount = row.amounts.at(src.random->below(int(row.amounts.size())));
        const QString name = src.traditionalScript() ? row.trad : row.simp;
        ConvItem item;
        item.label = src.money->formatNumber(amount) + u' ' + name;
        const QString learned = QString::fromLatin1(row.learned);
        if (learned == u"zh" || learned == u"ja") {
            // Digits and name are joined without the space that the label has.
            item.say = plainDigits(amount) + name;
            // The yen of the Japanese list is spoken in Japanese, also for a
            // learner of Chinese.
            item.lang = learned;
        } else if (learned == u"th") {
            // Thai amounts are spoken by the Thai voice, digits then บาท.
            item.say = plainDigits(amount) + name;
            item.lang = QStringLiteral("th");
        } else {
            item.say = item.label;
            item.lang = QStringLiteral("en");
        }
        // Goes through the euro: 100 units at 1.25 per euro are 80 euros, and at a home rate of
        // 0.8 that makes 64.
        item.value = amount / rate * homeRate;
        item.money = home;
        items.append(item);
    }
    return items;
}

// Uses `src.money` without a test, so the caller must have checked it, as conversionQuestions()
// does. The defaults are optional: without them each unit counts as new.
QList<QuizEngine::ConvItem> QuizEngine::unitItems(const QuizSources &src)
{
    QList<ConvItem> items;
    QVariantMap seen;
    if (src.defaults) {
        const QVariant stored = src.defaults->object(QStringLiteral("conv.seen"));
        if (UserDefaults::kindOf(stored) == UserDefaults::Kind::Dictionary) {
            const QVariantMap m = stored.toMap();
            // The stored counts are taken whole or not at all: one value that is not an integer
            // makes every count start again from zero.
            bool allIntegers = true;
            for (const QVariant &v : m)
                allIntegers = allIntegers && UserDefaults::kindOf(v) == UserDefaults::Kind::Integer;
            if (allIntegers)
                seen = m;
        }
    }
    for (const UnitRow &row : unitTable()) {
        if (!takesPart(row.learned, src))
            continue;
        const qint64 n = seen.value(row.label, qint64(0)).toLongLong();
        static const QList<double> amounts{1, 10, 100};
        // A unit starts with 1, which shows the plain factor, then 10, and from the third time on
        // a random choice of 1, 10 or 100.
        const double amount = n == 0 ? 1 : n == 1 ? 10 : amounts.at(src.random->below(3));
        seen.insert(row.label, n + 1);
        ConvItem item;
        item.label = src.money->formatNumber(amount) + u' ' + row.label;
        // English needs the space between number and unit; the other languages join them.
        item.say = row.lang == u"en" ? item.label : src.money->formatNumber(amount) + row.label;
        item.value = amount * row.factor;
        item.unit = row.unit;
        item.lang = row.lang;
        items.append(item);
    }
    // Written once after the loop, with the counts of units that took no part this time carried
    // over from `seen`.
    if (src.defaults)
        src.defaults->setObject(QStringLiteral("conv.seen"), seen);
    return items;
}

QList<QuizQuestion> QuizEngine::conversionQuestions(int count, const QuizSources &src)
{
    QList<QuizQuestion> out;
    if (!src.money)
        return out;
    // Both kinds are mixed before the cut to `count`, so neither is favoured by its place in the
    // list.
    QList<ConvItem> items = moneyItems(src) + unitItems(src);
    src.random->shuffle(items);
    items = items.mid(0, count);
    for (const ConvItem &item : items) {
        const QString right = amountText(item, item.value, src);
        QStringList texts{right};
        QList<double> factors = wrongFactors();
        src.random->shuffle(factors);
        // Takes shuffled factors until there are four texts. For 5 kg, factors 2, 10 and 0.5 give
        // 10, 50 and 2.5 kg. A small value may round to a text already present, and the next
        // factor is tried.
        for (const double f : factors) {
            if (texts.size() >= 4)
                break;
            const QString t = amountText(item, item.value * f, src);
            if (!texts.contains(t))
                texts << t;
        }
        // Too few distinct texts means no question, so the result can hold fewer than `count`.
        if (texts.size() < 4)
            continue;
        QList<QuizOption> options;
        for (const QString &t : texts) {
            // Comparing texts is enough, because no text appears twice in the list.
            const bool isRight = t == right;
            options.append({t, QString(), QString(), isRight ? QStringLiteral("✓") : QStringLiteral(" "),
                            isRight ? item.say : QString(), QString()});
        }
        src.random->shuffle(options);
        QuizQuestion q;
        // No kept word stands behind a conversion, so the question gets a fresh identifier.
        q.wordID = QUuid::createUuid();
        q.prompt = item.label;
        q.context = item.money ? Loc::t(QStringLiteral("dans ta monnaie"))
                               : Loc::tf(QStringLiteral("en %@"), {item.unit});
        q.options = options;
        // The right option's index is known only after the shuffle.
        for (int i = 0; i < options.size(); ++i) {
            if (options.at(i).text == right) {
                q.correct = i;
                break;
            }
        }
        q.explain = item.label + QStringLiteral(" ≈ ") + right;
        q.lang = item.lang;
        out.append(q);
    }
    return out;
}
