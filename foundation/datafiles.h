#pragma once

#include <QString>
#include <QStringList>

// Where the data files shipped with the program (dictionaries, word lists,
// character data…) are found: $ORLYN_DATA_DIR, then the installed
// share/orlyn/data beside the program, then the source tree's built data.
class DataFiles
{
public:
    // The full path of an existing data file ("cedict.txt"), or an empty
    // string when no folder holds it. An empty file is told of as damaged
    // and passed over for the next folder's.
    static QString path(const QString &fileName);
    static QStringList folders();
    // The installed share/orlyn/data beside the program; empty without an
    // application object.
    static QString installedFolder();
    // Whether `path` lies in a data folder whose files are only ever replaced
    // whole, a new file renamed over the old one, and never rewritten in
    // place: the installed folder (the package manager's) and the build's own
    // data folder (each data step writes a file beside it and renames it). A
    // mapping of such a file keeps the old one's bytes when it is replaced.
    static bool replacedWhole(const QString &path);
};
