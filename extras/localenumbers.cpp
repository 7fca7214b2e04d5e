/*
 * Writes doubles as text with ICU, in plain or currency style. Both functions borrow a formatter
 * cached for the calling thread and set its digits, and for money its currency, before formatting,
 * because the cached object keeps the settings of the call before. A non-finite value, a formatter
 * ICU could not create, a refused currency or empty output gives no value, so callers need their
 * own fallback.
 */
#include "localenumbers.h"

#include "loc.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>
#include <cmath>
#include <memory>

namespace {

struct Formatters
{
    QString localeId;
    std::unique_ptr<icu::NumberFormat> plain;
    std::unique_ptr<icu::NumberFormat> money;
};

Formatters &formatters()
{
    thread_local Formatters f;
    const QString id = Loc::localeId();
    if (f.localeId != id || !f.plain) {
        const icu::Locale locale(id.toUtf8().constData());
        UErrorCode status = U_ZERO_ERROR;
        f.plain.reset(icu::NumberFormat::createInstance(locale, status));
        if (U_FAILURE(status))
            f.plain.reset();
        // ICU calls return at once when handed a failed status, so a failure above must be cleared
        // before the second formatter is made.
        status = U_ZERO_ERROR;
        f.money.reset(icu::NumberFormat::createCurrencyInstance(locale, status));
        if (U_FAILURE(status))
            f.money.reset();
        f.localeId = id;
    }
    return f;
}

QString toQString(const icu::UnicodeString &s)
{
    // Both types hold UTF-16. The length goes along because ICU's buffer need not end in a zero.
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

} // namespace

std::optional<QString> LocaleNumbers::decimal(double value, int maxFraction)
{
    if (!std::isfinite(value))
        return std::nullopt;
    icu::NumberFormat *f = formatters().plain.get();
    if (!f)
        return std::nullopt;
    f->setMinimumFractionDigits(0);
    f->setMaximumFractionDigits(maxFraction);
    icu::UnicodeString out;
    f->format(value, out);
    const QString s = toQString(out);
    if (s.isEmpty())
        return std::nullopt;
    return s;
}

std::optional<QString> LocaleNumbers::currency(const QString &code, double value, int maxFraction)
{
    if (!std::isfinite(value) || code.size() != 3)
        return std::nullopt;
    icu::NumberFormat *f = formatters().money.get();
    if (!f)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // setCurrency takes a zero-terminated UTF-16 string, which this copy provides.
    const std::u16string iso = code.toStdU16String();
    f->setCurrency(iso.c_str(), status);
    if (U_FAILURE(status))
        return std::nullopt;
    // After the currency: choosing one resets the digits to its own.
    f->setMinimumFractionDigits(0);
    f->setMaximumFractionDigits(maxFraction);
    icu::UnicodeString out;
    f->format(value, out);
    const QString s = toQString(out);
    if (s.isEmpty())
        return std::nullopt;
    return s;
}
