#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

// Part-of-speech names as dictionary texts write them, in English and in
// French, with their labels in the interface's languages. Kept beside the
// dictionaries because definition parsing reads every name and label.
class PosLabel
{
public:
    struct Labels
    {
        QString french;
        QString english;
        QString simplified;
        QString traditional;
    };

    // Lowercase name -> labels; 48 rows.
    static const QHash<QString, Labels> &table();
    // The 22 English names.
    static const QSet<QString> &englishNames();
    // The label of a name in the interface's base language; none when the
    // name has no row or its label is the text itself.
    static std::optional<QString> localized(const QString &text);
};
