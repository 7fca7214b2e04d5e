#pragma once

#include "quizmoney.h"

// The quiz's conversion questions over the money subsystem: the home
// currency, the cached rates, ICU amounts and the rates' refresh.
class ExtrasQuizMoney : public QuizMoney
{
public:
    QString homeCurrency() const override;
    QHash<QString, double> cachedRates() const override;
    QString format(const QString &code, double value) const override;
    QString formatNumber(double value) const override;
    void refreshRatesIfStale() override;
};
