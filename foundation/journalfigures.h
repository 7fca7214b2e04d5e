#pragma once

#include <QString>
#include <QStringList>

// The word-journal figures that the usage summary reports, supplied by the
// kept-words subsystem.
class JournalFigures
{
public:
    enum class Period { Day, Week, Month };
    struct Stats
    {
        qint64 consulted = 0;
        qint64 fresh = 0; // words met for the first time
        qint64 fav = 0;   // words kept
    };

    virtual ~JournalFigures() = default;
    // Codes present in the journal or among the kept words, in the fixed order.
    virtual QStringList languagesInUse() const = 0;
    virtual Stats stats(Period period, const QString &lang) const = 0;
    virtual qint64 streak() const = 0;
};
