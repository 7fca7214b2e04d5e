#pragma once

#include <QByteArray>
#include <QString>

// The small JSON journals of the kept words (idioms met, passages, own
// definitions) read and write their file the same careful way: a file that
// exists but cannot be read is left alone and never written over; one that
// reads but does not decode is set aside before the journal starts empty;
// every rewrite goes through the durable writer, and a failed one is told to
// the user once while the change stays in memory. Main thread.
class JournalFile
{
public:
    // `name` is used in log lines; `unwritableKey` is the interface text of
    // the notice shown when a change cannot be written.
    JournalFile(QString path, QString name, QString unwritableKey);

    enum class Read { Absent, Unreadable, Bytes };
    // Creates the folder, removes files aside left by a crash, reads the
    // file. An unreadable file blocks every later write and is reported.
    Read read(QByteArray *bytes);
    // The bytes read did not decode: the file is set aside; when even that
    // fails it stays in place and later writes are blocked.
    void setAside();
    // False when the write failed or writes are blocked.
    bool write(const QByteArray &bytes);

    const QString &path() const { return m_path; }
    bool blocked() const { return m_blocked; }

private:
    QString m_path;
    QString m_name;
    QString m_unwritableKey;
    bool m_blocked = false;
    bool m_toldUnwritable = false;
};
