#pragma once

#include <QString>
#include <memory>

class JournalFigures;

// Anonymous counts of how often each feature is used, kept in the user
// defaults under "usage", with the date of the first count in "usageSince".
class Usage
{
public:
    // Adds one to the named counter. Safe from any thread.
    static void bump(const QString &name);
    static qint64 count(const QString &name);
    // The plain-text statistics the user may copy and send.
    static QString summaryText();

    // The journal whose figures the summary includes; none until set.
    static void setJournal(std::shared_ptr<const JournalFigures> journal);
};
