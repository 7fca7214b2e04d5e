/*
 * Turns an XML document of reference rates into a date and a map of rates, or into nothing at all.
 * One pass over the tokens looks only at elements named Cube: one with a time sets the day, and
 * one with a currency adds a rate. The first entry that fails a check ends the parse, so a caller
 * never gets part of a set.
 */
#include "referencerates.h"

#include <QXmlStreamReader>
#include <cmath>

namespace {

bool isCode(QStringView code)
{
    if (code.size() != 3)
        return false;
    for (const QChar c : code)
        if (c < u'A' || c > u'Z')
            return false;
    return true;
}

} // namespace

std::optional<ReferenceRates::Published> ReferenceRates::parse(const QByteArray &xml)
{
    if (xml.isEmpty() || xml.size() > kMaxBytes)
        return std::nullopt;
    QXmlStreamReader reader(xml);
    // No document type: the file never needs one, and none can then make
    // the reader expand entities.
    Published out;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            return std::nullopt;
        if (token != QXmlStreamReader::StartElement || reader.name() != u"Cube")
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.hasAttribute(QStringLiteral("time"))) {
            // One dated block only: a second is a file of several days.
            if (out.day.isValid())
                return std::nullopt;
            out.day = QDate::fromString(attributes.value(QStringLiteral("time")).toString(), Qt::ISODate);
            if (!out.day.isValid())
                return std::nullopt;
            continue;
        }
        if (!attributes.hasAttribute(QStringLiteral("currency")))
            continue;
        const QStringView code = attributes.value(QStringLiteral("currency"));
        bool ok = false;
        const double rate = attributes.value(QStringLiteral("rate")).toDouble(&ok);
        // The day has to come before the rates. EUR is the base and cannot be listed, and a
        // repeated code is refused because inserting it would silently replace the first rate.
        if (!out.day.isValid() || !isCode(code) || code == u"EUR" || !ok || !std::isfinite(rate) || rate < kLowest
            || rate > kHighest || out.rates.contains(code.toString()))
            return std::nullopt;
        out.rates.insert(code.toString(), rate);
    }
    // Malformed or truncated XML also ends the loop, so rates read before the fault are discarded
    // here.
    if (reader.hasError() || !out.day.isValid() || out.rates.size() < 6)
        return std::nullopt;
    return out;
}
