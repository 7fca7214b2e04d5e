#pragma once

#include <QList>
#include <QString>
#include <functional>

class UserDefaults;

// The services on other machines that the program asks by itself while the
// user reads (a name under the pointer, a map, a translation …). Each has an
// address preference and a switch beside it: a service switched off is sent
// nothing at all. A switch never set is on.
enum class OnlineService {
    Encyclopedia,
    WorkSummaries,
    Geocoder,
    MapTiles,
    Translation,
    ProductServer,
    ExchangeRates,
    LocalModel,
    RemoteConfig
};

namespace OnlineServices {

struct Info
{
    OnlineService service;
    QString label;      // French, through Loc::t when shown
    QString addressKey; // the preference naming its address
};

// In the order the settings show them.
const QList<Info> &all();
// The preference holding the switch: the address key followed by "On".
QString switchKey(OnlineService service);
// Whether the service may be asked, by the installed platform's preferences
// (on without them), or by `defaults`. Safe from any thread.
bool isOn(OnlineService service);
bool isOn(OnlineService service, const UserDefaults &defaults);
void setOn(OnlineService service, bool on);

// Where the service's requests go, as its own subsystem reads the address
// preference; the program sets each reader at start. Without a reader: the
// preference as stored.
void setAddressReader(OnlineService service, std::function<QString()> read);
QString address(OnlineService service);

} // namespace OnlineServices
