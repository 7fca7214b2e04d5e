#pragma once

#include <QString>
#include <functional>
#include <optional>

// A place the configured search service found for a name.
struct GeocodedPlace
{
    double lat = 0;
    double lon = 0;
    QString label;
    double spanMeters = 2500000;
};

// The place search of the map view, for names the gazetteer does not hold.
namespace Geocoder {

// `done` once on the main thread with the first place found, or none (no
// connection, no answer, nothing found).
void search(const QString &query, const QString &lang, std::function<void(std::optional<GeocodedPlace>)> done);
// The first place of a search answer (a JSON array of places with "lat",
// "lon", "display_name" and "boundingbox" [south, north, west, east]).
std::optional<GeocodedPlace> parse(const QByteArray &body);

} // namespace Geocoder
