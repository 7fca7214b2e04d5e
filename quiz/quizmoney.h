#pragma once

#include <QHash>
#include <QString>
#include <memory>

// What the conversion questions ask of the money and units services: the
// user's currency, the cached exchange rates (units of each currency per
// euro), the amount texts in the interface locale, and a refresh of stale
// rates. The money subsystem installs its own; until then the stand-in
// (`LocaleMoney`) formats in the interface locale and reads the rates kept
// under "fx.rates", and nothing fetches them.
class QuizMoney
{
public:
    virtual ~QuizMoney() = default;
    virtual QString homeCurrency() const = 0;
    virtual QHash<QString, double> cachedRates() const = 0;
    virtual QString format(const QString &code, double value) const = 0;
    virtual QString formatNumber(double value) const = 0;
    virtual void refreshRatesIfStale() = 0;

    // The program's money services; `LocaleMoney` until one is installed. Main thread.
    static void install(std::shared_ptr<QuizMoney> money);
    static std::shared_ptr<QuizMoney> installed();
};

class LocaleMoney : public QuizMoney
{
public:
    QString homeCurrency() const override;
    QHash<QString, double> cachedRates() const override;
    QString format(const QString &code, double value) const override;
    QString formatNumber(double value) const override;
    void refreshRatesIfStale() override {}
};
