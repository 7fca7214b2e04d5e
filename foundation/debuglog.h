#pragma once

#include <QString>

// The program's diagnostic channel. Every message joins an in-memory list of
// the 400 most recent; while the user has switched the log file on, it is
// also appended to ~/Applications/Orlyn/debug.log as "HH:mm:ss  message".
// Logging never blocks on file work and never fails visibly.
class DebugLog
{
public:
    static constexpr int kCapacity = 400;
    static constexpr qint64 kMaxFileBytes = 300000;
    static constexpr double kRecentDefaultSeconds = 180;

    // Callable from any thread; returns at once.
    static void log(const QString &message);
    // The entries of the last `seconds`, one "HH:mm:ss  message" per line.
    // Waits until earlier messages have been recorded.
    static QString recent(double seconds = kRecentDefaultSeconds);
    static QString filePath();

    // Follows the user's log-file switch; read on every logging thread.
    static void setFileEnabled(bool on);
    static bool fileEnabled();

    // Waits until every message logged so far has been recorded and written.
    static void waitForQueue();
    // Records and writes every message logged so far, then ends the worker
    // thread; later messages are recorded on the thread that logs them. The
    // program calls it when it quits.
    static void shutdown();
    static void clearForTesting();
};
