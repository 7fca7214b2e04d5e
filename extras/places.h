#pragma once

#include "keyedlines.h"

#include <QByteArrayView>
#include <QStringView>
#include <QMutex>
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
// once, under its lock, and kept; a lookup waits for a load in progress and
// reads its line's fields then.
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
    void load(); // under m_lock
    void loadCountries();
    std::optional<GeoPlace> find(const QString &key) const;
    // The place a line names; none for a line that names none.
    static std::optional<GeoPlace> placeAt(QByteArrayView line);

    QString m_placesPath;
    QString m_countriesPath;
    QMutex m_lock;
    bool m_loaded = false;
    // "places.tsv": its lines by key (`KeyedLines`).
    KeyedLines m_lines;
    // The countries under their names in each locale, sorted by that name in
    // lower case; of equal names the last locale's. A country's name comes
    // before a place's of the same key.
    struct Country
    {
        QString key;
        GeoPlace place;
    };
    std::vector<Country> m_countries;
};
