/*
 * Keeps one file's bytes on disk and holds the newest unwritten bytes in memory until a write
 * succeeds. The owner calls read() first, then setAside() if the bytes do not decode; either may
 * set m_blocked, which makes write() refuse. write() stores the bytes in m_pending and flush()
 * hands them to tryWrite(); a failure leaves them there for the timer, the next write or the quit.
 */
#include "journalfile.h"

#include "datasafety.h"
#include "debuglog.h"
#include "durablefile.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

JournalFile::JournalFile(QString path, QString name, QString unwritableKey)
    : m_path(std::move(path)), m_name(std::move(name)), m_unwritableKey(std::move(unwritableKey))
{
    // A change that is still waiting for room on the disk must not be lost
    // when the program quits.
    if (QCoreApplication::instance())
        m_quitConnection = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                            [this] { retry(); });
}

JournalFile::~JournalFile()
{
    // The connection has no receiver object and its lambda holds `this`, so Qt would not drop it
    // by itself.
    QObject::disconnect(m_quitConnection);
}

JournalFile::Read JournalFile::read(QByteArray *bytes)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    DurableFile::removeLeftovers(m_path);
    const QFileInfo info(m_path);
    // A link whose target is missing does not count as absent: the read decides.
    if (!info.exists() && !info.isSymLink())
        return Read::Absent;
    QString error;
    if (!DurableFile::read(m_path, bytes, &error)) {
        // Unreadable is not proof of bad content: the file stays, untouched,
        // and nothing is written over it while the program runs.
        m_blocked = true;
        DataSafety::reportUnopenable(m_path, error);
        return Read::Unreadable;
    }
    return Read::Bytes;
}

void JournalFile::setAside()
{
    m_blocked = !DataSafety::keepBrokenCopy(m_path);
}

bool JournalFile::write(const QByteArray &bytes)
{
    if (m_blocked)
        return false;
    // Stored before the try, so a failure has nothing left to save.
    m_pending = bytes;
    return flush();
}

bool JournalFile::flush()
{
    if (!m_pending || m_blocked)
        return !m_pending;
    if (tryWrite(*m_pending))
        return true;
    m_retry.schedule([this] { retry(); });
    return false;
}

void JournalFile::retry()
{
    // The owner's action replaces flush(), so the bytes keep waiting unless it leads to a write.
    if (m_retryAction && m_pending)
        m_retryAction();
    else
        flush();
}

bool JournalFile::tryWrite(const QByteArray &bytes)
{
    QString error;
    if (DurableFile::write(m_path, bytes, &error)) {
        m_toldUnwritable = false;
        // Coming from flush(), `bytes` refers to the content of m_pending: do not use it after
        // this reset.
        m_pending.reset();
        m_retry.cancel();
        return true;
    }
    DebugLog::log(m_name + QStringLiteral(" : écriture impossible : ") + error);
    if (!m_toldUnwritable) {
        m_toldUnwritable = true;
        DataSafety::reportUnwritable(m_unwritableKey, error);
    }
    return false;
}
