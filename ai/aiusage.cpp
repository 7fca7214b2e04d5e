/*
 * Turns the token counts of a provider's reply into an estimated cost and adds them up in the user
 * defaults, under one key for the day and one for the month. The sums are worked out on the
 * calling thread, and only the two additions are queued to the main thread. The reading side
 * builds its keys with the same functions, then words the records it finds for display.
 */
#include "aiusage.h"

#include "loc.h"
#include "platform.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <cmath>

namespace AIUsage {

namespace {

// A missing or non-numeric field counts as 0, so the field names of both reply formats can be
// summed without asking which provider answered.
double count(const QJsonObject &usage, const char *key)
{
    const QJsonValue v = usage.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : 0;
}

bool isNumber(const QVariant &v)
{
    // Booleans and strings are refused although QVariant could convert them. NaN and infinity are
    // refused too, since adding to them would spoil a total for good.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return std::isfinite(v.toDouble());
    default:
        return false;
    }
}

// Reads, adds and writes back the whole record without a lock, so two calls must not overlap;
// record() ensures this by queuing them to the main thread. Entries that read() leaves out are
// dropped from storage at the next write.
void add(const QString &key, const Record &delta)
{
    UserDefaults &d = *Platform::get().defaults;
    Record r = read(key);
    // A key not stored yet starts at 0, so the first reply of a day or month creates its record.
    for (auto it = delta.begin(); it != delta.end(); ++it)
        r[it.key()] += it.value();
    QVariantMap stored;
    for (auto it = r.begin(); it != r.end(); ++it)
        stored.insert(it.key(), it.value());
    d.setObject(key, stored);
}

QDateTime nowLocal()
{
    return Platform::get().clock->now().toLocalTime();
}

} // namespace

void record(AIProvider provider, const QJsonObject &reply)
{
    if (provider == AIProvider::apple || reply.isEmpty())
        return;
    const QJsonValue usageValue = reply.value(u"usage");
    if (!usageValue.isObject())
        return;
    const QJsonObject usage = usageValue.toObject();
    // Cache tokens join the input total and are charged at the plain input rate, which is one
    // reason the cost is an estimate.
    const double in = count(usage, "input_tokens") + count(usage, "cache_creation_input_tokens")
                      + count(usage, "cache_read_input_tokens") + count(usage, "prompt_tokens");
    const double out = count(usage, "output_tokens") + count(usage, "completion_tokens");
    // A reply that reports no tokens does not count as a call either.
    if (in + out <= 0)
        return;
    const QJsonValue modelValue = reply.value(u"model");
    // The model is the one named in the reply, not the one asked for. Without a name, price() gets
    // an empty string and returns the provider's fallback rate.
    const Price p = price(provider, modelValue.isString() ? modelValue.toString() : QString());
    // Rates are per million tokens: 1000 in and 500 out at 0.4 and 1.6 give (400 + 800) / 1000000
    // = 0.0012 dollars.
    const double cost = (in * p.input + out * p.output) / 1000000.0;
    const QString name = AIProviders::displayName(provider);
    const QDateTime now = nowLocal();
    // Both keys are fixed here, before queuing, so a reply counted just before midnight stays on
    // its day even if the addition runs after it.
    const QString day = dayKey(now);
    const QString month = monthKey(now);
    const Record delta{{QStringLiteral("calls"), 1},         {QStringLiteral("in"), in},
                       {QStringLiteral("out"), out},         {QStringLiteral("usd"), cost},
                       {QStringLiteral("usd.") + name, cost}, {QStringLiteral("calls.") + name, 1}};
    // Every change runs on the main thread, one after the other, so two
    // replies counted at once both land.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [day, month, delta] {
            add(day, delta);
            add(month, delta);
        },
        Qt::QueuedConnection);
}

// Matches fragments of the lowercased model name, so the order of the tests decides when several
// fit. "claude-3-5-haiku" gives 0.8 and 4, "claude-sonnet-4-5" gives 3 and 15, and a Claude name
// with no known fragment gives 1 and 5. Providers without a case cost 0, but their calls and
// tokens are still counted.
Price price(AIProvider provider, const QString &model)
{
    const QString m = model.toLower();
    const auto has = [&m](const char *s) { return m.contains(QLatin1String(s)); };
    switch (provider) {
    case AIProvider::deepseek:
        return has("pro") ? Price{1.32, 3.96} : Price{0.3, 1.2};
    case AIProvider::openai:
        if (has("nano"))
            return {0.1, 0.4};
        if (has("mini"))
            return {0.4, 1.6};
        return {2, 8};
    case AIProvider::claude:
        if (has("haiku"))
            return has("3-5") ? Price{0.8, 4} : Price{1, 5};
        if (has("sonnet"))
            return (has("sonnet-4") || has("4-5") || has("4-6")) ? Price{3, 15} : Price{2, 10};
        if (has("opus"))
            return has("5-5") ? Price{4, 20} : Price{5, 25};
        if (has("fable") || has("mythos"))
            return {10, 50};
        return {1, 5};
    default:
        return {0, 0};
    }
}

QString dayKey(const QDateTime &local)
{
    return QStringLiteral("aiu.d.") + local.date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString monthKey(const QDateTime &local)
{
    return QStringLiteral("aiu.m.") + local.date().toString(QStringLiteral("yyyy-MM"));
}

Record read(const QString &key)
{
    const QVariant v = Platform::get().defaults->object(key);
    Record r;
    if (v.typeId() != QMetaType::QVariantMap)
        return r;
    const QVariantMap map = v.toMap();
    for (auto it = map.begin(); it != map.end(); ++it)
        if (isNumber(it.value()))
            r.insert(it.key(), it.value().toDouble());
    return r;
}

Record today()
{
    return read(dayKey(nowLocal()));
}

Record thisMonth()
{
    return read(monthKey(nowLocal()));
}

Record lastMonth()
{
    const QDateTime now = nowLocal();
    // addMonths() clamps to the last valid day, so 31 March leads to the end of February and not
    // back into March. Only the year and month reach the key.
    const QDate d = now.date().addMonths(-1);
    return read(monthKey(d.isValid() ? QDateTime(d, now.time()) : now));
}

QString formatUSD(double amount)
{
    // Below half a cent, "%.2f" would print 0.00, so a small cost such as 0.004 is shown as less
    // than a cent instead of as nothing.
    if (amount < 0.005)
        return amount == 0 ? QStringLiteral("0 $") : QStringLiteral("< 0,01 $");
    QString text = QString::asprintf("%.2f $", amount);
    const QString lang = Loc::lang();
    if (lang == u"fr" || lang == u"ru" || lang == u"pl")
        text.replace(u'.', u',');
    return text;
}

QString line(const Record &record)
{
    const double callsValue = record.value(QStringLiteral("calls"));
    // Only whole counts are ever stored; anything out of range reads as none.
    const qint64 calls = (std::isfinite(callsValue) && std::fabs(callsValue) < 9.0e15) ? qint64(callsValue) : 0;
    if (calls <= 0)
        return Loc::t(QStringLiteral("rien pour l'instant"));
    QString text = Loc::tf(QStringLiteral("%d questions"), {calls}) + QStringLiteral(" · ≈ ")
                   + formatUSD(record.value(QStringLiteral("usd")));
    QStringList parts;
    for (const char *n : {"Claude", "ChatGPT", "DeepSeek"}) {
        const QString name = QString::fromLatin1(n);
        const QString usd = QStringLiteral("usd.") + name;
        const QString callsKey = QStringLiteral("calls.") + name;
        if (record.contains(usd) && record.contains(callsKey) && record.value(callsKey) > 0)
            parts << name + u' ' + formatUSD(record.value(usd));
    }
    // With a single provider the share would only repeat the total, so the breakdown needs at
    // least two.
    if (parts.size() >= 2)
        text += QStringLiteral(" (") + parts.join(QStringLiteral(" · ")) + u')';
    return text;
}

QString summary()
{
    return Loc::t(QStringLiteral("IA aujourd'hui")) + QStringLiteral(" : ") + line(today()) + u'\n'
           + Loc::t(QStringLiteral("IA ce mois-ci")) + QStringLiteral(" : ") + line(thisMonth()) + u'\n'
           + Loc::t(QStringLiteral("IA le mois dernier")) + QStringLiteral(" : ") + line(lastMonth());
}

} // namespace AIUsage
