#pragma once

#include <QString>
#include <QStringList>

// A system dictionary's definition cut for display: a short headline and
// the sense items in text order. An item may begin with a part-of-speech
// label carried over ("[noun] ") and may hold line breaks before "•", "▸"
// and "▶".
struct ParsedDef
{
    QString header;
    QStringList senses;
    bool operator==(const ParsedDef &) const = default;
};
