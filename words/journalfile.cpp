#include "journalfile.h"

#include "datasafety.h"
#include "debuglog.h"
#include "durablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

JournalFile::JournalFile(QString path, QString name, QString unwritableKey)
    : m_path(std::move(path)), m_name(std::move(name)), m_unwritableKey(std::move(unwritableKey))
{
}

JournalFile::Read JournalFile::read(QByteArray *bytes)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    DurableFile::removeLeftovers(m_path);
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return Read::Absent;
    QFile f(m_path);
    bool ok = f.open(QIODevice::ReadOnly);
    if (ok) {
        *bytes = f.readAll();
        ok = f.error() == QFile::NoError;
    }
    if (!ok) {
        // Unreadable is not proof of bad content: the file stays, untouched,
        // and nothing is written over it while the program runs.
        m_blocked = true;
        bytes->clear();
        DataSafety::reportUnopenable(m_path, f.errorString());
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
    QString error;
    if (DurableFile::write(m_path, bytes, &error)) {
        m_toldUnwritable = false;
        return true;
    }
    DebugLog::log(m_name + QStringLiteral(" : écriture impossible : ") + error);
    if (!m_toldUnwritable) {
        m_toldUnwritable = true;
        DataSafety::reportUnwritable(m_unwritableKey, error);
    }
    return false;
}
