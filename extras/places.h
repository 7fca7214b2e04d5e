#pragma once

#include <QByteArrayView>
#include <QHash>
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
// of a name) and "countries.tsv" (names from ICU in eight languages). Loaded
// once, under its lock, and kept; a lookup waits for a load in progress.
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
    std::optional<GeoPlace> find(const QString &key) const;

    QString m_placesPath;
    QString m_countriesPath;
    QMutex m_lock;
    bool m_loaded = false;
    std::vector<GeoPlace> m_places;
    // Every key, once, in one buffer; `m_keys` sorted by its text, each
    // pointing at its row. One block instead of a string per key keeps the
    // table small and quick to build.
    struct Key
    {
        quint32 at;
        quint32 length;
        qint32 row;
    };
    void addKey(QStringView key, qint32 row);
    void addKey(QByteArrayView utf8, qint32 row);
    void sortKeys(size_t placeKeys);
    QStringView keyText(const Key &k) const { return QStringView(m_keyText).mid(k.at, k.length); }
    QString m_keyText;
    std::vector<Key> m_keys;
};
