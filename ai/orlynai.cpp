/*
 * Sends one question to the product server and turns its JSON reply into an answer text with a
 * failed flag. `ask` leaves the sending and the trying of addresses to `ServerClient::askAI`, so
 * `done` hears once the address chain has ended.
 */
#include "orlynai.h"

#include "deviceid.h"
#include "loc.h"
#include "remoteconfig.h"
#include "serverclient.h"

namespace OrlynAI {

void ask(const QString &user, const QString &system, int maxTokens, Done done)
{
    const QJsonObject body{{QStringLiteral("device"), DeviceId::get()},
                           {QStringLiteral("user"), user},
                           {QStringLiteral("system"), system},
                           {QStringLiteral("maxTokens"), maxTokens}};
    ServerClient::askAI(body, [done = std::move(done)](const QJsonObject &reply) {
        const QJsonValue ok = reply.value(u"ok");
        const QJsonValue text = reply.value(u"text");
        // Both types are checked first: an "ok" that is not a boolean, or an empty text, counts as
        // a failure like an offline reply.
        if (ok.isBool() && ok.toBool() && text.isString() && !text.toString().isEmpty()) {
            done(text.toString(), false);
            return;
        }
        done(QStringLiteral("⚠️ ") + Loc::t(QStringLiteral("IA Orlyn ne répond pas pour le moment. Réessaie dans un instant.")),
             true);
    });
}

bool isAvailable()
{
    // Screen text goes only to a server the user set up.
    return !RemoteConfig::isDisabled(QStringLiteral("orlyn")) && !ServerClient::productBases().isEmpty();
}

} // namespace OrlynAI
