#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <utility>

// The pin line that AI answers about a real place end with, and the maps
// service's web link for its name.
namespace MapsLink {

extern const QString placeInstruction;
// The answer without its first usable pin line, and the place it names.
std::pair<QString, std::optional<QString>> extractPlace(const QString &answer);
// The maps service's web address for a place: https, the fixed host, path
// "/" and the place in the query item "q".
QUrl url(const QString &place);
// Opens that address with the desktop's handler and counts the use.
void open(const QString &place);

inline const QString kHost = QStringLiteral("maps.google.com");

} // namespace MapsLink
