#pragma once

#include "snapshot.h"

#include <QStringList>

// The languages of a tick with those named on ("zh", "fr", "en", "th", "ja",
// "ru", "pl"), the others off.
inline Snapshot snapshotOf(const QStringList &on)
{
    Snapshot read;
    read.zh = on.contains(QStringLiteral("zh"));
    read.fr = on.contains(QStringLiteral("fr"));
    read.en = on.contains(QStringLiteral("en"));
    read.th = on.contains(QStringLiteral("th"));
    read.ja = on.contains(QStringLiteral("ja"));
    read.ru = on.contains(QStringLiteral("ru"));
    read.pl = on.contains(QStringLiteral("pl"));
    return read;
}
