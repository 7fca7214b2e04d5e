/*
 * Hands out one identifier per installation, replacing a stored value that does not parse as a
 * UUID; the lock keeps two first callers from making different ones.
 */
#include "deviceid.h"

#include "platform.h"

#include <QMutex>
#include <QUuid>

namespace DeviceId {

QString get()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    UserDefaults &d = *Platform::get().defaults;
    const QString key = QStringLiteral("deviceId");
    const QString stored = d.string(key);
    if (!QUuid::fromString(stored).isNull())
        return stored;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    d.setString(key, made);
    return made;
}

} // namespace DeviceId
