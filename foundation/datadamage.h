#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>

// What the program tells of a shipped data file (a dictionary, a lexicon, a
// word list) that it found damaged: its loaders keep what is good in it and
// tell here, once for each file, which file it is and what of it is lost,
// in the diagnostic log and in the settings' diagnostics. The data folders
// are the package's or the build's own: such a file is never moved or
// rewritten by the program.
class DataDamage : public QObject
{
    Q_OBJECT
public:
    static DataDamage &shared();

    // Tells that the file at `path` is damaged and what is lost; a file
    // already told of is not told again. Callable from any thread.
    static void report(const QString &path, const QString &lost);
    // Tells of what a loader met in the file at `path`: `notUtf8` lines that
    // are not UTF-8, left out, and a file that does not end in a line feed
    // (`noFinalLineFeed`): a copy that stopped, whose last line may be cut.
    // Nothing is told when there is neither.
    static void reportLines(const QString &path, qsizetype notUtf8, bool noFinalLineFeed);
    // Leaves out of a file's `bytes` the lines that are not UTF-8 and tells
    // of them, and of a last line without its line feed (kept when it is
    // UTF-8); the other lines stay as they are. The number of lines left out.
    static qsizetype keepGoodLines(QByteArray &bytes, const QString &path);

    // Every damaged file told of so far, one "file : what is lost" each, in
    // the order told.
    static QStringList reports();
    static void clearForTesting();

signals:
    // A damaged file was told of (emitted on the thread that told it).
    void reported();

private:
    DataDamage() = default;

    std::mutex m_lock;
    QStringList m_paths;
    QStringList m_reports;
};
