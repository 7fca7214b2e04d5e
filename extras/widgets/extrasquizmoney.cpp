/*
 * Answers the quiz's money questions by passing each call on to the free functions of Money and
 * Units; the object adds no state or caching of its own.
 */
#include "extrasquizmoney.h"

#include "money.h"
#include "units.h"

QString ExtrasQuizMoney::homeCurrency() const
{
    return Money::homeCurrency();
}

QHash<QString, double> ExtrasQuizMoney::cachedRates() const
{
    return Money::cachedRates();
}

QString ExtrasQuizMoney::format(const QString &code, double value) const
{
    return Money::format(code, value);
}

QString ExtrasQuizMoney::formatNumber(double value) const
{
    return Units::formatNumber(value);
}

void ExtrasQuizMoney::refreshRatesIfStale()
{
    Money::refreshRatesIfStale();
}
