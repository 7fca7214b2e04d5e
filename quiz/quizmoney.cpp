/*
 * Gives the conversion questions a home currency, stored exchange rates and amount texts, through
 * one shared service that can be replaced at run time. The default implementation reads the user
 * defaults and the locale on each call and keeps no state of its own.
 */
#include "quizmoney.h"

#include "loc.h"
#include "platform.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>

namespace {
const QStringList &supportedCodes()
{
    static const QStringList l = QStringLiteral("EUR USD CNY TWD HKD JPY GBP THB RUB KRW CHF CAD AUD SGD").split(u' ');
    return l;
}

// A number with at most `decimals` decimals and none written when not needed.
QString trimmed(const QLocale &locale, double value, int decimals)
{
    QString s = locale.toString(value, 'f', decimals);
    if (decimals > 0) {
        const QString point = locale.decimalPoint();
        // Zeros are stripped only after a decimal point, or "100" would shrink to "1". With two
        // decimals 12.50 becomes "12.5", and 3.00 loses its point as well.
        if (s.contains(point)) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(point))
                s.chop(point.size());
        }
    }
    return s;
}
} // namespace

QString LocaleMoney::homeCurrency() const
{
    const QString chosen = Platform::get().defaults->string(QStringLiteral("currency"));
    // An explicit choice is returned as stored, without a look at the supported codes; only the
    // system's currency is checked against them.
    if (!chosen.isEmpty() && chosen != u"auto")
        return chosen;
    const QString local = QLocale::system().currencySymbol(QLocale::CurrencyIsoCode);
    return supportedCodes().contains(local) ? local : QStringLiteral("EUR");
}

QHash<QString, double> LocaleMoney::cachedRates() const
{
    QHash<QString, double> rates;
    const QVariant stored = Platform::get().defaults->object(QStringLiteral("fx.rates"));
    QJsonObject o;
    // Rates may be stored as JSON text or as a map; another type leaves the object empty, and so
    // the result.
    if (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray)
        o = QJsonDocument::fromJson(stored.toByteArray()).object();
    else if (stored.typeId() == QMetaType::QVariantMap)
        o = QJsonObject::fromVariantMap(stored.toMap());
    // Entries that are not finite numbers are dropped one by one, the rest kept.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it->isDouble() && std::isfinite(it->toDouble()))
            rates.insert(it.key(), it->toDouble());
    return rates;
}

QString LocaleMoney::format(const QString &code, double value) const
{
    const QLocale locale(Loc::localeId());
    const int decimals = (std::abs(value) >= 100 || code == u"JPY" || code == u"KRW") ? 0 : 2;
    const QString number = trimmed(locale, value, decimals);
    if (number.isEmpty())
        return QString::asprintf("%.2f %s", value, qPrintable(code));
    // The code rather than a symbol: "$" alone would not tell the dollars apart.
    return number + QChar(0x00A0) + code;
}

QString LocaleMoney::formatNumber(double value) const
{
    const QLocale locale(Loc::localeId());
    const double a = std::abs(value);
    // Decimals shrink as the amount grows: 9.876 is written with two (9.88), 45.67 with one
    // (45.7), 123.4 with none (123).
    return trimmed(locale, value, a >= 100 ? 0 : a >= 10 ? 1 : 2);
}

namespace {
std::shared_ptr<QuizMoney> &installedMoney()
{
    static std::shared_ptr<QuizMoney> money = std::make_shared<LocaleMoney>();
    return money;
}
} // namespace

void QuizMoney::install(std::shared_ptr<QuizMoney> money)
{
    // A null service is ignored, so the one in place stays and installed() has an object to
    // return.
    if (money)
        installedMoney() = std::move(money);
}

std::shared_ptr<QuizMoney> QuizMoney::installed()
{
    return installedMoney();
}
