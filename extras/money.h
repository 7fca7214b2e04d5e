#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// Money seen on screen, converted into the user's own currency at the rates
// the product server or the central bank's reference file gives (units of
// each currency per euro), kept in the preferences under "fx.rates",
// "fx.date" and "fx.day". Fixed tables are built once;
// the rates are read anew at each call, so a fetch that lands is seen at once.
namespace Money {

struct Cur
{
    QString code;
    QStringList words;   // lower case where the script has case
    QStringList symbols;
};

const QList<Cur> &currencies();
const QStringList &supportedCodes();
// "GBP · £ livre sterling" in the interface language.
QString pickerLabel(const QString &code);
// The system locale's currency (LC_ALL, LC_MONETARY, LANG) when supported, else "EUR".
QString localeCurrency();
QString homeCurrency();
// Whether a rate per euro is one a currency can have (1e-4 to 1e7).
bool saneRate(double rate);
// The cached rates; members that are not numbers or not sane rates are left out.
QHash<QString, double> cachedRates();
// Starts a fetch when the rates are more than 12 hours old; after a failed
// fetch the next one waits an hour. Main thread.
void refreshRatesIfStale();
// Tries the product server's bases in turn, then the reference rates file,
// and stores the first valid rates with the day they were published.
void fetchRates();
// The day the cached rates were published; invalid when unknown.
QDate ratesDay();
// "Taux du 11/12/2026" in the interface language, empty when the day is unknown.
QString ratesDayLine();
// Whether a rates object may be stored: at least 6 members, each a finite
// number within the bounds any currency has against the euro.
bool acceptRates(const QVariantMap &rates);
// `amount` of `code` in the home currency, or none (the home currency, a rate missing or 0).
std::optional<QString> convert(const QString &code, double amount);
QString format(const QString &code, double amount);
// Which of `code` and the home currency the stored rates lack (the reference
// file publishes neither TWD nor RUB); none when both have one, when they are
// the same currency, or while no rates are stored yet.
std::optional<QString> missingRate(const QString &code);
// Whether rates can come from nowhere: none stored, and every source of them
// switched off or unset; an amount then says so instead of nothing.
bool ratesOff();

// The currency of bare yuan words: "TWD" for a traditional text or interface, else "CNY".
QString yuanCurrency(const QString &text);

// At most one line for a looked-up currency word.
QStringList conversions(const QString &word, const QString &lang, const QString &sentence);
// At most 4 lines for the amounts of a whole text.
QStringList detect(const QString &text);

inline const QString kRatesKey = QStringLiteral("fx.rates");
inline const QString kRatesDateKey = QStringLiteral("fx.date");
// The day the cached rates were published ("2026-12-11").
inline const QString kRatesDayKey = QStringLiteral("fx.day");

} // namespace Money

// Orders pairs by the character count of their first text, longest first; stable.
void sortLongestFirst(QList<std::pair<QString, QString>> &pairs);
