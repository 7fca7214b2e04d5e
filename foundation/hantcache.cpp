#include "hantcache.h"

#include <QHash>
#include <QMutex>

namespace {
QMutex &lock()
{
    static QMutex m;
    return m;
}
QHash<QString, QString> &memo()
{
    static QHash<QString, QString> m;
    return m;
}
HantCache::Converter &converter()
{
    static HantCache::Converter c;
    return c;
}
}

void HantCache::setConverter(Converter c)
{
    QMutexLocker l(&lock());
    converter() = std::move(c);
}

QString HantCache::convert(const QString &simplified)
{
    Converter convert;
    {
        QMutexLocker l(&lock());
        const auto it = memo().constFind(simplified);
        if (it != memo().cend())
            return it.value();
        convert = converter();
    }
    // The lock is not held while converting: a conversion can be slow.
    const std::optional<QString> traditional = convert ? convert(simplified) : std::nullopt;
    if (!traditional)
        return simplified;
    QMutexLocker l(&lock());
    memo().insert(simplified, *traditional);
    return *traditional;
}

void HantCache::resetForTesting()
{
    QMutexLocker l(&lock());
    memo().clear();
    converter() = nullptr;
}
