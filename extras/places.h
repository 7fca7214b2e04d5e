#pragma once

#include "builtonce.h"
#include "keyedlines.h"

#include <QByteArrayView>
#include <QStringView>
#include <QString>
#include <optional>
#include <vector>

// One gazetteer row: a country ("n"), a region ("r") or a locality.
struct GeoPlace
{
    QChar kind = u'c';
    double lat = 0;
    double lon = 0;
    qint64 pop = 0;
    QString name;
    QString cc;
    QString admin;
    double area = 0; // km², countries only

    // "name · admin · country" in the interface language, repeats dropped.
    QString label() const;
    // The width and height of the map region shown around the place.
    double spanMeters() const;
};

// The offline table of place names: "places.tsv" (one line per written form
// of a name) and "countries.tsv" (names from ICU in eight languages). Indexed
// once and kept (`BuiltOnce`): a lookup waits for a load in progress at its
// own priority or above, and reads its line's fields then.
class Places
{
public:
    // Empty paths: the data files found by `DataFiles`.
    explicit Places(QString placesPath = {}, QString countriesPath = {});
    static Places &shared();

    void ensureLoaded();
    std::optional<GeoPlace> lookup(const QString &text);
    // `lookup` behind a test that the text is written like a proper name.
    std::optional<GeoPlace> lookupCapitalized(const QString &text);
    qsizetype count();

private:
    // The countries under their names in each locale, sorted by that name in
    // lower case; of equal names the last locale's. A country's name comes
    // before a place's of the same key.
    struct Country
    {
        QString key;
        GeoPlace place;
    };
    struct Tables
    {
        // "places.tsv": its lines by key (`KeyedLines`).
        KeyedLines lines;
        std::vector<Country> countries;
    };

    std::shared_ptr<const Tables> tables();
    std::vector<Country> loadCountries() const;
    static std::optional<GeoPlace> find(const Tables &tables, const QString &key);
    // The place a line names; none for a line that names none.
    static std::optional<GeoPlace> placeAt(QByteArrayView line);

    QString m_placesPath;
    QString m_countriesPath;
    // A missing file is never tried again.
    BuiltOnce<Tables> m_tables;
};
