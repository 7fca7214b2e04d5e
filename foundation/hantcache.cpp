/*
 * Converts Chinese text through two independent directions, each pairing a replaceable converter
 * with a memo of its results. Both public conversions go through converted(), and one mutex guards
 * both directions, so callers may come from several threads.
 */
#include "hantcache.h"

#include <QHash>
#include <QMutex>

namespace {

// One direction: its converter and what it gave.
struct Direction
{
    HantCache::Converter converter;
    QHash<QString, QString> memo;
};

QMutex &lock()
{
    static QMutex m;
    return m;
}
Direction &traditional()
{
    static Direction d;
    return d;
}
Direction &simplified()
{
    static Direction d;
    return d;
}

QString converted(Direction &d, const QString &text)
{
    HantCache::Converter convert;
    {
        QMutexLocker l(&lock());
        const auto it = d.memo.constFind(text);
        if (it != d.memo.cend())
            return it.value();
        // Copied under the lock, so a setter can replace the converter while this call still runs
        // its own copy. QMutex is not recursive: holding it during the call would deadlock a
        // converter that came back here.
        convert = d.converter;
    }
    // The lock is not held while converting: a conversion can be slow.
    const std::optional<QString> out = convert ? convert(text) : std::nullopt;
    if (!out)
        return text;
    // Two threads may have converted the same text meanwhile; the later insert simply replaces the
    // earlier one.
    QMutexLocker l(&lock());
    d.memo.insert(text, *out);
    return *out;
}

} // namespace

void HantCache::setConverter(Converter c)
{
    QMutexLocker l(&lock());
    traditional().converter = std::move(c);
}

void HantCache::setSimplifier(Converter c)
{
    QMutexLocker l(&lock());
    simplified().converter = std::move(c);
}

QString HantCache::convert(const QString &text)
{
    return converted(traditional(), text);
}

QString HantCache::toSimplified(const QString &text)
{
    return converted(simplified(), text);
}

void HantCache::resetForTesting()
{
    QMutexLocker l(&lock());
    for (Direction *d : {&traditional(), &simplified()}) {
        d->memo.clear();
        d->converter = nullptr;
    }
}
