#pragma once

#include <QString>

// The desktop side of an export: where to write, and showing the result.
class ExportDesktop
{
public:
    virtual ~ExportDesktop() = default;
    // Brings the program's windows ahead of other programs.
    virtual void raise() = 0;
    // A folder chosen by the user (new folders may be made); empty when cancelled.
    virtual QString chooseFolder(const QString &acceptLabel) = 0;
    // A file to write; `filter` is a name filter such as "CSV (*.csv)". Empty when cancelled.
    virtual QString chooseSaveFile(const QString &proposedName, const QString &filter) = 0;
    // Opens the folder itself in the desktop's file manager, at the user's
    // asking: the folder's path is handed over as an argument, never to a shell.
    virtual void openFolder(const QString &folder) = 0;
};
