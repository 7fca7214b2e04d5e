#pragma once

#include <QDateTime>
#include <QString>

// What a store does with a data file it cannot decode: the file is moved
// aside under a dated name in its folder, the event is logged, and the user is
// told a few seconds later which copy was kept.
class DataSafety
{
public:
    static constexpr int kNoticeDelayMs = 3000;
    static constexpr double kNoticeSeconds = 8.0;

    // Returns true when the file was moved aside. When it returns false the
    // file is still in place and the caller must not write over it.
    static bool keepBrokenCopy(const QString &path);
    // A file that exists but cannot be opened or read is no proof of bad
    // content: it stays in place, untouched. Logs it and tells the user.
    static void reportUnopenable(const QString &path, const QString &error);
    // A store whose changes cannot be written (a full disk, a folder made
    // read-only) keeps them in memory and tries again; the user is told
    // once, with the system's reason, after the notice delay. `key` is the interface text that says
    // which data waits. Callable from any thread; the notice shows on the main one.
    static void reportUnwritable(const QString &key, const QString &error);
    // The preference store's: called on its writer thread.
    static void reportUnwritableSettings(const QString &path, const QString &error);

    // "name.json" -> "name.broken-2026-01-31-1405.json"; a counter above 1 is
    // added after the time ("…-1405-2.json"); a name without an extension ends
    // with the dot (a hidden file's leading dot starts no extension).
    static QString asideName(const QString &fileName, const QDateTime &when, int counter = 1);
};
