#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// MeCab with the system's dictionary, loaded once on first use and shared by
// every thread (each parse uses its own lattice).
class MecabModel
{
public:
    struct Token
    {
        QString surface;
        qsizetype start = 0;  // UTF-16 offset in the parsed text
        QStringList features; // the dictionary's fields: class, subclasses…, base form, reading
    };

    // The tokens of the text, or none when MeCab or its dictionary is missing.
    static std::optional<QList<Token>> parse(const QString &text);
    static bool available();
};
