#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// A small disk of its own (a tmpfs mounted on a temporary folder) that a test
// can fill to the last byte, to see what a program does when the disk is
// full. Mounting needs the right to do it (root, as in CI); a test skips
// with a message when `mounted()` is false.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes = 256)
    {
        if (!m_dir.isValid())
            return;
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"),
                                              m_dir.path()});
        m_mounted = mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit
                    && mount.exitCode() == 0;
        if (!m_mounted)
            m_why = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString skipReason() const
    {
        return QStringLiteral("cannot mount a small tmpfs here (") + m_why + QStringLiteral("); run as root");
    }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Takes every free byte with a filler file.
    void fill()
    {
        QFile f(filePath(QStringLiteral(".filler")));
        if (!f.open(QIODevice::Append))
            return;
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
        // What is left is less than a block: take it byte by byte.
        while (f.write("x", 1) == 1 && f.flush()) {
        }
    }
    // Gives the space back.
    void release() { QFile::remove(filePath(QStringLiteral(".filler"))); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
